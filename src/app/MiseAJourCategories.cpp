/*
 * Moves young animals to the category their age calls for. A first pass over the identity file
 * collects the numbers of the animals to change; a second looks up their exit date, then reads and
 * rewrites the records of those still present.
 */
#include "MiseAJourCategories.h"

#include "Compteur.h"
#include "Dates.h"
#include "EnrIdentite.h"
#include "EnrSortie.h"
#include "FichierEnregistrements.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

const char* categorieJeune(long ageJours) {
  if (ageJours < 60) return kAgneauxMoins60Jours;
  if (ageJours < 365) return kAgneauxMoins1An;
  return nullptr;
}

Resultat mettreAJourCategoriesJeunes(const std::string& dateDuJour, int* changes) {
  if (changes) *changes = 0;
  if (!datePresente(dateDuJour)) return Resultat::reussite();
  const int n = lireCompteur(compteurs::Identites);
  FichierEnregistrements<EnrIdentite> identites(std::string(compteurs::Identites.fichier));
  FichierEnregistrements<EnrSortie> sorties("\\Identite\\Sorties.fic");
  std::vector<int> aChanger;
  identites.parcourir(n, [&](int numero, const EnrIdentite& a) {
    if (estSupprime(a.NumNational) || !datePresente(a.DateNaissance)) return;
    const std::string categorie = rogner(a.Categorie);
    if (categorie != kAgneauxMoins60Jours && categorie != kAgneauxMoins1An) return;
    const auto age = ecartJours(a.DateNaissance, dateDuJour);
    // A birth date later than the given day gives a negative age and is skipped.
    if (!age || *age < 0) return;
    const char* voulue = categorieJeune(*age);
    if (voulue && categorie != voulue) aChanger.push_back(numero);
  });
  for (int numero : aChanger) {
    if (datePresente(sorties.lire(numero).DateSortie)) continue;  // gone out: its record is history
    EnrIdentite a = identites.lire(numero);
    // Relies on the first pass, which kept only animals with a known age and a young category.
    a.Categorie = categorieJeune(*ecartJours(a.DateNaissance, dateDuJour));
    // A failed write stops the run; the animals already written stay changed and counted.
    if (Resultat r = identites.ecrire(numero, a); !r) return r;
    if (changes) ++*changes;
  }
  return Resultat::reussite();
}

}  // namespace korvel
