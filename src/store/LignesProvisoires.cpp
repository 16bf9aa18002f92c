#include "LignesProvisoires.h"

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

std::vector<LigneOrdonnance> lignesProvisoires() {
  std::vector<LigneOrdonnance> lignes;
  fichierProvisoire().parcourir(nombreLisible(compteurs::ProvOrdo), [&](int n, const EnrOrdo& o) {
    if (!estSupprime(o.NumOrdonnance)) lignes.push_back({n, o});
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
  if (Resultat r = ecrireCompteur(compteurs::ProvOrdo, 0); !r) return r;
  (void)supprimerFichier(compteurs::ProvOrdo.fichier);
  return Resultat::reussite();
}

}  // namespace korvel
