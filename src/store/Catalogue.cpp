#include "Catalogue.h"

#include <algorithm>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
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
  std::vector<MedicamentCatalogue> liste;
  fichierCatalogue().parcourirChamps(dernierEnregistrement(compteurs::SanitMedic), {"Nom"},
                                     [&](int n, const EnrPropMedic& m) {
                                       if (!estSupprime(m.Nom)) liste.push_back({rognerDroite(texteEcrit(m.Nom)), n});
                                     });
  std::stable_sort(liste.begin(), liste.end(),
                   [](const MedicamentCatalogue& a, const MedicamentCatalogue& b) { return a.nom < b.nom; });
  return liste;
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
