/*
 * Holds the file work and date arithmetic behind the prescription sheets. A new line is appended
 * to the provisional file, while a saved line is read, merged with what must survive and written
 * back at its own number. Both paths blank the reserves through one helper, so records from either
 * sheet have the same form.
 */
#include "ReglesOrdonnance.h"

#include <cmath>

#include "AjoutEnregistrement.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrProposition.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// A line as the prescription sheets store it: the reserves blank.
void viderReservesOrdo(EnrOrdo& l) {
  l.ReserveLong1.clear();
  l.ReserveLong2.clear();
  l.ReserveCourt1.clear();
  l.ReserveCourt2.clear();
}

}  // namespace

ListesOrdonnance lireListesOrdonnance() {
  struct Liste {
    const char* fichier;
    FinDeListe fin;
  };
  // The order here is a contract: entry i fills choix[i], and the health contacts then take index
  // 5.
  static constexpr Liste kListes[5] = {
      {chemins::ModeAdministration, FinDeListe::SousZero}, {chemins::Conditionnement, FinDeListe::CaractereNul},
      {chemins::Unites, FinDeListe::CaractereNul},         {chemins::UnitesPar, FinDeListe::CaractereNul},
      {chemins::Affections, FinDeListe::CaractereNul},
  };
  ListesOrdonnance l;
  for (std::size_t i = 0; i < 5; ++i)
    for (EnrProposition& r : lireListe(kListes[i].fichier, kListes[i].fin))
      l.choix[i].push_back({std::move(r.Libelle), r.Numero});
  for (LibelleFiche& f : libellesFichesTiers(compteurs::TiersSanit)) l.choix[5].push_back({std::move(f.texte), f.numero});
  l.medicaments = lireCatalogue();
  return l;
}

// The line is taken by value so its fields can be reset without touching the caller's copy. The
// builder ignores the number it is offered, which is why NumEnr stays 0 in the record.
Resultat ajouterLigneProvisoire(EnrOrdo ligne, int& numero) {
  ligne.NumEnr = 0;
  ligne.NumOrdonnance.clear();
  viderReservesOrdo(ligne);
  return ajouterEnregistrement<EnrOrdo>(compteurs::ProvOrdo, [&](int) { return ligne; }, numero);
}

bool ligneEnregistreeExiste(int numero) {
  return numero >= 1 && numero <= dernierEnregistrement(compteurs::Ordo);
}

std::optional<EnrOrdo> lireLigneEnregistree(int numero) {
  if (!ligneEnregistreeExiste(numero)) return std::nullopt;
  return FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).lire(numero);
}

// The stored record is read first, both to refuse a number without a line and to recover its
// prescription number, which `ligne` would otherwise overwrite. `ecrite` is assigned after the
// write succeeds, so a refusal or a failed write leaves it untouched.
Resultat reecrireLigneEnregistree(int numero, EnrOrdo ligne, EnrOrdo& ecrite) {
  const std::optional<EnrOrdo> lue = lireLigneEnregistree(numero);
  if (!lue)
    return Resultat::echec("La ligne n° " + std::to_string(numero) + " n'existe pas dans le fichier " +
                           nomAffiche(compteurs::Ordo.fichier) + " : rien n'a été enregistré.");
  ligne.NumEnr = static_cast<std::int16_t>(numero);
  ligne.NumOrdonnance = lue->NumOrdonnance;
  viderReservesOrdo(ligne);
  if (Resultat r = FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrire(numero, ligne); !r)
    return r;
  ecrite = std::move(ligne);
  return Resultat::reussite();
}

std::optional<std::string> finTraitement(std::string_view debut, std::string_view jours) {
  const std::optional<DateCivile> d = lireDate(debut);
  if (!d) return std::nullopt;
  // Rounds down, so 5.7 counts as 5 days: a start on 01/03/2024 gives 06/03/2024. The negated test
  // that follows also turns away a NaN, and it comes before the cast to long.
  const double duree = std::floor(nombreEnTete(jours));
  // Beyond some four million days no end can fall before the year 9999.
  if (!(std::fabs(duree) < 4e6)) return std::nullopt;
  const DateCivile fin = depuisNumeroJour(numeroJour(*d) + static_cast<long>(duree));
  if (fin.annee < 1900 || fin.annee > 9999) return std::nullopt;
  return formaterDate(fin);
}

}  // namespace korvel::sanitaire
