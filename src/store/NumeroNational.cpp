#include "NumeroNational.h"

#include <algorithm>
#include <cstring>

#include "Texte.h"

namespace korvel {
namespace {

std::string sansSeparateursNumero(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != '_' && c != ' ') r.push_back(c);
  return r;
}

}  // namespace

std::string numeroComplet(std::string_view pays, std::string_view numero) {
  const std::string p = sansSeparateursNumero(pays), n = sansSeparateursNumero(numero);
  return n.compare(0, p.size(), p) == 0 ? n : p + n;
}

bool numeroCompletEgal(std::string_view pays, std::string_view numero, std::string_view cherche) {
  // Both parts taken whole into the stack for numbers of usual length, without a string made.
  char p[64], n[64];
  std::size_t lp = 0, ln = 0;
  for (char c : pays)
    if (c != '_' && c != ' ') {
      if (lp == sizeof p) return numeroComplet(pays, numero) == cherche;
      p[lp++] = c;
    }
  for (char c : numero)
    if (c != '_' && c != ' ') {
      if (ln == sizeof n) return numeroComplet(pays, numero) == cherche;
      n[ln++] = c;
    }
  if (ln >= lp && std::memcmp(n, p, lp) == 0) return std::string_view(n, ln) == cherche;
  return lp + ln == cherche.size() && std::memcmp(cherche.data(), p, lp) == 0 &&
         std::memcmp(cherche.data() + lp, n, ln) == 0;
}

std::string numeroAffiche(std::string_view pays, std::string_view numero) {
  const std::string p = rogner(pays), n = rogner(numero);
  if (p.empty() || n.compare(0, p.size(), p) == 0) return n;
  return n.empty() ? p : p + " " + n;
}

bool longueurNumeroCorrecte(std::string_view numero, int longueur) {
  // Without a length in the settings, any number but an empty one is searched.
  return longueur > 0 ? static_cast<int>(longueurCaracteres(numero)) == longueur : !rogner(numero).empty();
}

int longueurBoiteNumero(int longueur) { return std::max(longueur, static_cast<int>(kMasqueNumeroNational.size())); }

bool numeroRecherchable(std::string_view pays, std::string_view numero, int longueur) {
  if (longueurNumeroCorrecte(numero, longueur)) return true;
  // The mask's places without its separators: the country letters and the digits.
  static const std::size_t places = sansSeparateursNumero(kMasqueNumeroNational).size();
  return !rogner(numero).empty() && longueurCaracteres(numeroComplet(pays, numero)) == places;
}

}  // namespace korvel
