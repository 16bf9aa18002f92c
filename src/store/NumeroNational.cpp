#include "NumeroNational.h"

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

std::string numeroAffiche(std::string_view pays, std::string_view numero) {
  const std::string p = rogner(pays), n = rogner(numero);
  if (p.empty() || n.compare(0, p.size(), p) == 0) return n;
  return n.empty() ? p : p + " " + n;
}

bool longueurNumeroCorrecte(std::string_view numero, int longueur) {
  // Without a length in the settings, any number but an empty one is searched.
  return longueur > 0 ? static_cast<int>(longueurCaracteres(numero)) == longueur : !rogner(numero).empty();
}

}  // namespace korvel
