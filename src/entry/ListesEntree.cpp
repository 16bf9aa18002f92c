#include "Chemins.h"
#include "ListesEntree.h"

#include <algorithm>
#include <cstdio>

#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "Listes.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::entree {
namespace {

// Records 1 to the count of the file, never past its end.
template <class T, class Visiteur>
void parcourirCompte(const Compteur& c, Visiteur&& visiter) {
  const FichierEnregistrements<T> f{std::string(c.fichier)};
  f.parcourir(dernierEnregistrement(c), visiter);
}

}  // namespace

std::vector<Element> listeReference(const char* cheminDonnees, bool telQueStocke, bool avecNumero) {
  std::vector<Element> l;
  for (const auto& r : lireListe(cheminDonnees)) {
    Element e{telQueStocke ? completerA(r.Libelle, 40) : rogner(r.Libelle), std::nullopt};
    if (avecNumero) e.donnee = r.Numero;
    l.push_back(std::move(e));
  }
  return l;
}

Races listeRaces(bool telQueStocke, int raceParDefaut) {
  Races r;
  for (const auto& ligne : lireListe(chemins::Races)) {
    std::string texte = telQueStocke ? completerA(ligne.Libelle, 40) : rogner(ligne.Libelle);
    if (nombreEnTete(ligne.Code) == static_cast<double>(raceParDefaut)) r.parDefaut = texte;
    r.elements.push_back({std::move(texte), std::nullopt});
  }
  return r;
}

std::vector<Element> listeTiers(const Compteur& c, bool avecReference) {
  std::vector<Element> l;
  parcourirFichesTiers(c, [&](const EnrTiers& t) {
    std::string texte = avecReference ? rogner(t.Reference) + " " + rogner(t.Libelle) : rogner(t.Libelle);
    l.push_back({std::move(texte), t.Numero});
  });
  return l;
}

std::string texteLot(int numLot, const std::string& nomLot) {
  char tampon[16];
  if (numLot < 0)
    std::snprintf(tampon, sizeof tampon, "-%04d", -numLot);
  else
    std::snprintf(tampon, sizeof tampon, "%04d", numLot);
  return std::string(tampon) + " " + rogner(nomLot);
}

std::vector<Element> listeLots() {
  std::vector<Element> l;
  parcourirCompte<EnrLot>(compteurs::Lots, [&](int, const EnrLot& lot) {
    if (estSupprime(lot.NomLot)) return;
    l.push_back({texteLot(lot.NumLot, lot.NomLot), lot.NumLot});
  });
  return l;
}

std::optional<EnrLot> lireLot(int numero) {
  const FichierEnregistrements<EnrLot> f{std::string(compteurs::Lots.fichier)};
  if (numero < 1 || numero > f.nombreEnregistrements()) return std::nullopt;
  return f.lire(numero);
}

int raceParDefaut() { return static_cast<int>(entierParametre(lireParametres(chemins::Affichages, 9), 5)); }
int destinationParDefaut() { return static_cast<int>(entierParametre(lireParametres(chemins::Affichages, 9), 7)); }

}  // namespace korvel::entree
