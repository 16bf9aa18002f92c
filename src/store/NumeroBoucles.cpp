#include "NumeroBoucles.h"

#include <cstdio>

#include "Chemins.h"
#include "Listes.h"
#include "Texte.h"

namespace korvel {

std::optional<long> lireNumeroBoucle() {
  std::optional<long> dernier;
  for (const EnrProposition& r : lireListe(chemins::Boucles, FinDeListe::CaractereNul)) {
    const double n = nombreEnTete(r.Libelle);
    if (n < 1) break;
    dernier = static_cast<long>(n);
  }
  return dernier;
}

std::string texteNumeroBoucle(std::optional<long> numero) {
  if (!numero) return {};
  char t[24];
  std::snprintf(t, sizeof t, "%05ld", *numero);
  return t;
}

bool numeroBoucleCorrect(std::string_view saisi) { return rogner(saisi).size() == 5; }

Resultat ecrireNumeroBoucle(std::string_view numero) {
  return ecrireListe(chemins::Boucles, {ligneListe(std::string(numero), std::string(4, '\0'), 1)});
}

}  // namespace korvel
