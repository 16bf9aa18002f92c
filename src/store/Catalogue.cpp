#include "Catalogue.h"

#include <algorithm>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

FichierEnregistrements<EnrPropMedic> fichierCatalogue() {
  return FichierEnregistrements<EnrPropMedic>{std::string(compteurs::SanitMedic.fichier)};
}

bool numeroDuCatalogue(int numero) { return numero >= 1 && numero <= dernierEnregistrement(compteurs::SanitMedic); }

Resultat refusNumero(int numero) {
  return Resultat::echec("Le médicament n° " + std::to_string(numero) + " n'existe pas dans le fichier " +
                         nomAffiche(compteurs::SanitMedic.fichier) + " : rien n'a été enregistré.");
}

}  // namespace

std::vector<MedicamentCatalogue> lireCatalogue() {
  const CatalogueEnBloc bloc = lireCatalogueEnBloc();
  std::vector<MedicamentCatalogue> liste;
  liste.reserve(bloc.taille());
  for (std::size_t i = 0; i < bloc.taille(); ++i) liste.push_back({std::string(bloc.nom(i)), bloc.numero(i)});
  return liste;
}

CatalogueEnBloc lireCatalogueEnBloc() {
  CatalogueEnBloc bloc;
  const int dernier = dernierEnregistrement(compteurs::SanitMedic);
  const auto places = static_cast<std::size_t>(std::clamp(dernier, 0, kNumeroMax));
  bloc.lignes_.reserve(places);
  // Room for the names at their stored width (40): only what they fill is ever touched.
  bloc.noms_.reserve(places * 40);
  const auto& d = dispositionReduite<EnrPropMedic>({"Nom"});
  EnrPropMedic m{};
  fichierCatalogue().parcourirOctets(dernier, [&](int n, const char* slot) {
    d.decoder(slot, m);
    if (estSupprime(m.Nom)) return;
    // The name as written (up to a zero byte), without its padding blanks on the right.
    std::string_view nom = texteEcrit(m.Nom);
    const auto fin = nom.find_last_not_of(' ');
    nom = fin == std::string_view::npos ? std::string_view() : nom.substr(0, fin + 1);
    CatalogueEnBloc::Ligne ligne{static_cast<std::uint32_t>(bloc.noms_.size()), static_cast<std::uint32_t>(nom.size()), n, {0, 0}};
    for (std::size_t i = 0; i < 16; ++i)
      ligne.tete[i / 8] = (ligne.tete[i / 8] << 8) | (i < nom.size() ? static_cast<unsigned char>(nom[i]) : 0u);
    bloc.lignes_.push_back(ligne);
    bloc.noms_.append(nom);
  });
  // By name (bytes compared as lireCatalogue's strings compare), one name in number order (the
  // numbers are unique: no sort buffer needed to keep the record order). The names' heads settle
  // the comparison when they differ; past them the names are compared whole.
  const std::string_view noms = bloc.noms_;
  std::sort(bloc.lignes_.begin(), bloc.lignes_.end(), [noms](const auto& a, const auto& b) {
    if (a.tete[0] != b.tete[0]) return a.tete[0] < b.tete[0];
    if (a.tete[1] != b.tete[1]) return a.tete[1] < b.tete[1];
    const int c = noms.substr(a.debut, a.longueur).compare(noms.substr(b.debut, b.longueur));
    return c != 0 ? c < 0 : a.numero < b.numero;
  });
  return bloc;
}

bool lireMedicament(int numero, EnrPropMedic& medicament) {
  if (!numeroDuCatalogue(numero)) return false;
  medicament = fichierCatalogue().lire(numero);
  return !estSupprime(medicament.Nom);
}

Resultat ajouterMedicament(EnrPropMedic medicament, int& numero) {
  return ajouterEnregistrement<EnrPropMedic>(
      compteurs::SanitMedic,
      [&](int n) {
        medicament.Numero = static_cast<std::int16_t>(n);
        return medicament;
      },
      numero);
}

Resultat reecrireMedicament(int numero, EnrPropMedic medicament) {
  if (!numeroDuCatalogue(numero)) return refusNumero(numero);
  medicament.Numero = static_cast<std::int16_t>(numero);
  return fichierCatalogue().ecrire(numero, medicament);
}

Resultat supprimerMedicament(int numero, EnrPropMedic affiche) {
  affiche.Nom = std::string(kMarqueSupprime) + affiche.Nom;
  return reecrireMedicament(numero, std::move(affiche));
}

std::int16_t codeUsage(bool preventif, bool curatif) {
  if (preventif && curatif) return 2;
  return preventif ? 0 : 1;
}

bool usagePreventif(std::int16_t usage) { return usage == 0 || usage == 2; }
bool usageCuratif(std::int16_t usage) { return usage == 1 || usage == 2; }

std::int16_t codeModeFrequence(bool tousLes) { return tousLes ? 1 : 0; }
bool frequenceTousLes(std::int16_t mode) { return mode != 0; }

}  // namespace korvel
