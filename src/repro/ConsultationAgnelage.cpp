/*
 * Turns one stored lambing record into display texts, reading files without writing any. The
 * record number is checked first, then the record itself, and its fields are copied. The lamb list
 * then gives the lambs, and its first slot leads to a scan of the animal register for a birth
 * weight, from which the total follows.
 */
#include "ConsultationAgnelage.h"

#include "ChampsBruts.h"
#include "Compteur.h"
#include "EnrIdentite.h"
#include "EnrRepro.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {

std::string poidsNaissanceDuNumeroCourt(const std::string& numeroCourt) {
  const FichierEnregistrements<EnrIdentite> animaux{std::string(compteurs::Identites.fichier)};
  const auto& cNumero = champ<EnrIdentite>("NumNational");
  const auto& cPoids = champ<EnrIdentite>("PoidsNaissance");
  std::string poids;
  bool trouve = false;
  animaux.parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int, const char* slot) {
    // The walk goes on after a match, so this test is what keeps the first animal found.
    if (trouve) return;
    const std::string_view numero = texteBrut(slot, cNumero, true);
    // The length test must come before the subtraction, which would wrap around on a number
    // shorter than the suffix.
    if (estSupprime(numero) || numero.size() < numeroCourt.size() ||
        numero.substr(numero.size() - numeroCourt.size()) != numeroCourt)
      return;
    // Set apart from the weight, so a matching animal with a blank weight still ends the search.
    trouve = true;
    poids = std::string(texteBrut(slot, cPoids, true));
  });
  return poids;
}

std::optional<ConsultationAgnelage> lireConsultationAgnelage(int numero) {
  if (numero < 1 || numero > dernierEvenementRepro()) return std::nullopt;
  const EnrRepro e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(numero);
  if (estSupprime(e.NumNational) || e.TypeEvenement != Agnelage) return std::nullopt;

  ConsultationAgnelage c;
  c.numero = numero;
  c.brebis = std::string(texteEcrit(e.NumNational));
  c.lot = std::string(texteEcrit(e.Lot));
  c.categorie = std::string(texteEcrit(e.Categorie));
  c.rang = std::to_string(e.RangAgnelage);
  c.date = std::string(texteEcrit(e.DateEvenement));
  c.intervenant = std::string(texteEcrit(e.Intervenant));
  c.observation = std::string(texteEcrit(e.Observation));
  c.nbAgneaux = std::to_string(e.NbAgneaux);
  c.belier = std::string(texteEcrit(e.NumNationalPere));
  c.raceBelier = std::string(texteEcrit(e.RacePere));

  const std::string liste = std::string(texteEcrit(e.IdentitesAgneaux));
  c.agneaux = agneauxNonSevres(liste);
  // The weights come from the first slot only: a first lamb "00000" (or blank) has none.
  const std::string premier = emplacementsAgneaux(liste)[0];
  if (valeurNumerique(premier) > 0) c.poidsIndividuel = poidsNaissanceDuNumeroCourt(premier);
  const double unitaire = valeurNumerique(c.poidsIndividuel);
  // Multiplies by the lambs listed, not by NbAgneaux: weight 4 with three listed gives 12.
  if (unitaire > 0) c.poidsTotal = texteNombre(unitaire * static_cast<double>(c.agneaux.size()));
  return c;
}

}  // namespace korvel::repro
