#include "ReglesMouvements.h"

#include <algorithm>
#include <cstdint>

#include "Dates.h"
#include "ListeTriee.h"
#include "Lots.h"
#include "Texte.h"

namespace korvel::mouvements {
namespace {

// A lot number as texteLot writes it, without the blank and name: at least four digits, "-"
// before a negative number.
std::string quatreChiffres(int n) {
  char tampon[8];
  char* fin = tampon + sizeof tampon;
  char* p = fin;
  long v = n < 0 ? -static_cast<long>(n) : n;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (fin - p < 4) *--p = '0';
  if (n < 0) *--p = '-';
  return std::string(p, fin);
}

constexpr int kPlusPetit = -32768;
constexpr int kValeurs = 65536;

// The key of a lot number among the texts "number blank": the bytes of its text (at most seven),
// the first the highest, 0 past its end. In the grid sorts' order of texts a blank comes before
// "-", "-" before the digits and the digits in their order, as in the bytes, so two numbers
// compare as their keys.
std::uint64_t cleNumero(int n) {
  const std::string t = quatreChiffres(n) + " ";
  std::uint64_t cle = 0;
  for (std::size_t i = 0; i < 8; ++i) cle = (cle << 8) | (i < t.size() ? static_cast<unsigned char>(t[i]) : 0u);
  return cle;
}

}  // namespace

Cellules cellulesLot(int numero, const EnrLot& r) {
  return {std::to_string(numero),   quatreChiffres(r.NumLot), rogner(r.NomLot), rogner(r.Localisation1),
          rogner(r.Localisation2), std::string(dateAffichee(completerA(r.Du, 10))),
          std::string(dateAffichee(completerA(r.Au, 10))), rogner(r.Observation)};
}

const ui::ColonnesRegistre& colonnesLots() {
  // Title, width.
  static const ui::ColonnesRegistre c = {{"", 0},
                                         {"N°Lot", 500},
                                         {"Nom Lot", 3000},
                                         {"Localisation 1", 3000},
                                         {"Localisation 2", 3000},
                                         {"Du", 1000},
                                         {"Au", 1000},
                                         {"Observation", 3000}};
  return c;
}

const ui::ColonnesRegistre& colonnesHistoriqueTroupeau() {
  // Title, width.
  static const ui::ColonnesRegistre c = {{"", 0},
                                         {"N° Lot", 500},
                                         {"Nom du Lot", 2000},
                                         {"Localisation 1", 2000},
                                         {"Localisation 2", 2000},
                                         {"Du", 1000},
                                         {"Au", 1000},
                                         {"Observation", 2000}};
  return c;
}

const ui::ColonnesRegistre& colonnesHistoriqueLot() {
  // The lot is the frame's caption.
  static const ui::ColonnesRegistre c = ui::avecLargeurs(colonnesHistoriqueTroupeau(), {{1, 0}, {2, 0}});
  return c;
}

const std::array<const char*, kColonnes>& titresHistorique() {
  static const std::array<const char*, kColonnes> t = ui::titresDe<kColonnes>(colonnesHistoriqueTroupeau());
  return t;
}

std::vector<int> ordreLots(const std::vector<int>& numeros, const std::function<std::string(int)>& nom) {
  // The lots by the key of their number, in the order they were visited within one number.
  std::vector<std::pair<std::uint64_t, int>> parCle(numeros.size());
  for (std::size_t i = 0; i < numeros.size(); ++i)
    parCle[i] = {cleNumero(std::clamp(numeros[i], kPlusPetit, kPlusPetit + kValeurs - 1)), static_cast<int>(i)};
  std::sort(parCle.begin(), parCle.end());
  std::vector<int> ordre(numeros.size());
  for (std::size_t i = 0; i < parCle.size(); ++i) ordre[i] = parCle[i].second;
  // Lots that share a number follow their names.
  for (std::size_t a = 0; a < ordre.size();) {
    std::size_t b = a + 1;
    while (b < ordre.size() && numeros[static_cast<std::size_t>(ordre[b])] == numeros[static_cast<std::size_t>(ordre[a])]) ++b;
    if (b - a > 1) {
      std::vector<std::pair<std::string, int>> cles;
      for (std::size_t k = a; k < b; ++k) cles.emplace_back(cleCollation(rogner(nom(ordre[k]))), ordre[k]);
      std::stable_sort(cles.begin(), cles.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
      for (std::size_t k = a; k < b; ++k) ordre[k] = cles[k - a].second;
    }
    a = b;
  }
  std::reverse(ordre.begin(), ordre.end());
  return ordre;
}

std::optional<int> lotDeLaCle(const std::string& cle) {
  if (cle.empty() || cle.size() > 6) return std::nullopt;
  const long v = cle[0] == '-' ? -entierEnTete(cle.substr(1)) : entierEnTete(cle);
  if (v < kPlusPetit || v >= kPlusPetit + kValeurs || quatreChiffres(static_cast<int>(v)) != cle) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace korvel::mouvements
