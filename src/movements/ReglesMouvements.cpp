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

// Visits every lot number from kPlusPetit to the highest in the order of their texts "number
// blank" as the grid sorts order texts: a blank comes before "-", "-" before the digits and the
// digits in their order, as in the bytes. So the negative numbers come first, and among numbers of
// one sign, a number of four digits "abcd" comes just before the five-digit numbers "abcde" it
// begins (its blank before their last digit): 0000, 0001, ..., 1000, 10000, 10001, ..., 10009,
// 1001, 10010 ...
template <class Visiteur>
void parOrdreDesTextes(Visiteur&& visiter) {
  // The numbers of one sign up to `plusGrand` (in absolute value; "-0000" is no number's text).
  const auto signe = [&](int plusGrand, int facteur) {
    const auto voir = [&](int v) {
      if (v <= plusGrand && (v != 0 || facteur > 0)) visiter(facteur * v);
    };
    for (int debut = 0; debut <= 9999; ++debut) {
      voir(debut);
      if (debut >= 1000 && debut * 10 <= plusGrand)
        for (int fin = 0; fin <= 9; ++fin) voir(debut * 10 + fin);
    }
  };
  signe(-kPlusPetit, -1);
  signe(kPlusPetit + kValeurs - 1, 1);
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
  // The lots of each number, in the order they were visited: a chain from the first, found by the
  // number's place among the 65,536.
  const auto place = [](int n) {
    return static_cast<std::size_t>(std::clamp(n, kPlusPetit, kPlusPetit + kValeurs - 1) - kPlusPetit);
  };
  std::vector<int> premier(kValeurs, -1), suivant(numeros.size(), -1);
  for (std::size_t i = numeros.size(); i-- > 0;) {
    int& p = premier[place(numeros[i])];
    suivant[i] = p;
    p = static_cast<int>(i);
  }
  // The lots by the texts of their numbers, in the order they were visited within one number.
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  parOrdreDesTextes([&](int n) {
    for (int i = premier[place(n)]; i >= 0; i = suivant[static_cast<std::size_t>(i)]) ordre.push_back(i);
  });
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
