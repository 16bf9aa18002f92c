/*
 * Lists, marks and discards the lines being typed on an entry sheet; a line taken out keeps its
 * record, so the numbers the sheet holds stay valid.
 */
#include "LignesProvisoires.h"

#include <set>

#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Suppression.h"

namespace korvel {
namespace {

FichierEnregistrements<EnrOrdo> fichierProvisoire() {
  return FichierEnregistrements<EnrOrdo>(std::string(compteurs::ProvOrdo.fichier));
}

}  // namespace

std::vector<LigneOrdonnance> lignesProvisoires(const std::vector<int>& numeros) {
  std::vector<LigneOrdonnance> lignes;
  if (numeros.empty()) return lignes;
  const std::set<int> listees(numeros.begin(), numeros.end());
  fichierProvisoire().parcourir(nombreLisible(compteurs::ProvOrdo), [&](int n, const EnrOrdo& o) {
    if (listees.count(n) && !estSupprime(o.NumOrdonnance)) lignes.push_back({n, o});
  });
  return lignes;
}

Resultat retirerLigneProvisoire(int n) {
  if (n < 1 || n > nombreLisible(compteurs::ProvOrdo)) return Resultat::reussite();
  const auto f = fichierProvisoire();
  EnrOrdo o = f.lire(n);
  o.NumOrdonnance = std::string(kMarqueSupprime);
  return f.ecrire(n, o);
}

Resultat abandonnerLignesProvisoires() {
  // A failure stops here, so that the file is not deleted while its count may still announce
  // lines.
  if (Resultat r = ecrireCompteur(compteurs::ProvOrdo, 0); !r) return r;
  (void)supprimerFichier(compteurs::ProvOrdo.fichier);
  return Resultat::reussite();
}

}  // namespace korvel
