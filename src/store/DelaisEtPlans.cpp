/*
 * Turns two parameter files into typed settings and writes the plan switches back as 1 or 0.
 */
#include "DelaisEtPlans.h"

#include "Chemins.h"
#include "Parametres.h"

namespace korvel {

PropViande lirePropViande() {
  const auto v = lireParametres(chemins::PropViande, 5);
  const auto valeur = [&](std::size_t i) { return static_cast<int>(entierParametre(v, i)); };
  return {valeur(1), valeur(2), valeur(3), valeur(4), valeur(5)};
}

Plans lirePlans() {
  const auto v = lireParametres(chemins::Plans, 4);
  Plans p{};
  // Values are numbered from 1 and the array from 0, so p[3] comes from value 4.
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = entierParametre(v, i + 1) > 0;
  return p;
}

Resultat ecrirePlans(const Plans& p) {
  std::vector<ValeurParametre> v;
  for (bool b : p) v.push_back(ValeurParametre::nombre(b ? 1 : 0));
  return ecrireParametres(chemins::Plans, v);
}

}  // namespace korvel
