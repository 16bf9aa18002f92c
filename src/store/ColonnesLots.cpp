#include "ColonnesLots.h"

#include <vector>

#include "Chemins.h"
#include "Parametres.h"
#include "Texte.h"

namespace korvel {

ColonnesLots lireColonnesLots() {
  const auto v = lireParametres(chemins::MvtsParametres);
  ColonnesLots r{};
  for (std::size_t i = 1; i <= kColonnesLots; ++i)
    r[i] = i <= v.size() && !rogner(v[i - 1]).empty() ? static_cast<int>(entierParametre(v, i)) : 1;
  return r;
}

Resultat ecrireColonnesLots(const ColonnesLots& valeurs) {
  std::vector<ValeurParametre> v;
  for (std::size_t i = 1; i <= kColonnesLots; ++i) v.push_back(ValeurParametre::nombre(valeurs[i]));
  return ecrireParametres(chemins::MvtsParametres, v);
}

}  // namespace korvel
