#include "ReglesMouvements.h"

#include <algorithm>

#include "ListeTriee.h"
#include "Lots.h"
#include "Texte.h"

namespace korvel::mouvements {
namespace {

std::string quatreChiffres(int n) {
  const std::string t = texteLot(n, "");
  return t.substr(0, t.size() - 1);
}

}  // namespace

Cellules cellulesLot(int numero, const EnrLot& r) {
  return {std::to_string(numero),   quatreChiffres(r.NumLot), rogner(r.NomLot), rogner(r.Localisation1),
          rogner(r.Localisation2), completerA(r.Du, 10),     completerA(r.Au, 10), rogner(r.Observation)};
}

const std::array<const char*, kColonnes>& titresLots() {
  static const std::array<const char*, kColonnes> t = {"",   "N°Lot", "Nom Lot", "Localisation 1", "Localisation 2",
                                                       "Du", "Au",    "Observation"};
  return t;
}

const std::array<int, kColonnes>& largeursLots() {
  static const std::array<int, kColonnes> l = {0, 500, 3000, 3000, 3000, 1000, 1000, 3000};
  return l;
}

std::vector<Cellules> lignesLots() {
  ListeTriee liste;
  std::vector<Cellules> parNumero;
  parcourirLots([&](int n, const EnrLot& r) {
    liste.ajouter(texteLot(r.NumLot, r.NomLot), static_cast<int>(parNumero.size()));
    parNumero.push_back(cellulesLot(n, r));
  });
  std::vector<Cellules> lignes;
  lignes.reserve(parNumero.size());
  const auto& tries = liste.elements();
  for (auto it = tries.rbegin(); it != tries.rend(); ++it)
    lignes.push_back(std::move(parNumero[static_cast<std::size_t>(it->valeur)]));
  return lignes;
}

const std::array<const char*, kColonnes>& titresHistorique() {
  static const std::array<const char*, kColonnes> t = {"",   "N° Lot", "Nom du Lot", "Localisation 1", "Localisation 2",
                                                       "Du", "Au",     "Observation"};
  return t;
}

const std::array<int, kColonnes>& largeursHistoriqueLot() {
  static const std::array<int, kColonnes> l = {0, 0, 0, 2000, 2000, 1000, 1000, 2000};
  return l;
}

const std::array<int, kColonnes>& largeursHistoriqueTroupeau() {
  static const std::array<int, kColonnes> l = {0, 500, 2000, 2000, 2000, 1000, 1000, 2000};
  return l;
}

Historique historiqueLot(const std::string& cle) {
  Historique h;
  parcourirSejours([&](int n, const EnrLot& r) {
    if (quatreChiffres(r.NumLot) != cle) return;
    // Rows are written newest first, so the caption ends on the oldest stay listed.
    if (h.lignes.empty()) h.legende = texteLot(r.NumLot, r.NomLot);
    h.lignes.push_back(cellulesLot(n, r));
  });
  std::reverse(h.lignes.begin(), h.lignes.end());
  return h;
}

Historique historiqueTroupeau() {
  Historique h;
  parcourirSejours([&](int n, const EnrLot& r) { h.lignes.push_back(cellulesLot(n, r)); });
  std::reverse(h.lignes.begin(), h.lignes.end());
  return h;
}

}  // namespace korvel::mouvements
