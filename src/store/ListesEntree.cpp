#include "Chemins.h"
#include "ListesEntree.h"

#include "ChampsBruts.h"
#include "Codec.h"
#include "FichesTiers.h"
#include "Listes.h"
#include "Lots.h"
#include "Parametres.h"
#include "ParcoursCompte.h"
#include "Texte.h"

namespace korvel {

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
  for (LibelleFiche& f : libellesFichesTiers(c, avecReference)) l.push_back({std::move(f.texte), f.numero});
  return l;
}

std::vector<Element> listeLots() {
  std::vector<Element> l;
  parcourirTextesLots([&](std::string_view texte, int numLot) { l.push_back({std::string(texte), numLot}); });
  return l;
}

void parcourirTextesLots(const std::function<void(std::string_view, int)>& visiter) {
  static const Champ<EnrLot>& nom = champ<EnrLot>("NomLot");
  static const Champ<EnrLot>& numero = champ<EnrLot>("NumLot");
  std::string decode;
  // Room for the text of any lot: its number, a blank and its name, each stored byte three bytes
  // at most in UTF-8.
  std::string texte(kTexteLotSansNom + 3 * static_cast<std::size_t>(nom.largeur), ' ');
  parcourirLotsBruts([&](int, const char* slot) {
    // The name as the record's reader decodes it: without its padding blanks, in UTF-8.
    const char* p = slot + nom.position;
    bool haut = false;
    std::string_view n(p, analyserTexte(p, static_cast<std::size_t>(nom.largeur), haut));
    if (haut) {
      depuisCp1252Dans(n, decode);
      n = decode;
    }
    const int numLot = entierBrut(slot, numero);
    visiter(std::string_view(texte.data(), texteLotDans(numLot, n, texte.data())), numLot);
  });
}

int raceParDefaut() { return static_cast<int>(entierParametre(lireParametres(chemins::Affichages, 9), 5)); }
int destinationParDefaut() { return static_cast<int>(entierParametre(lireParametres(chemins::Affichages, 9), 7)); }

std::vector<std::string> referencesTiers(const Compteur& c) {
  std::vector<std::string> r;
  parcourirFichesTiers(c, [&](const EnrTiers& f) { r.push_back(completerA(f.Reference, 10)); });
  return r;
}

}  // namespace korvel
