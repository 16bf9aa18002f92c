#include "EnsembleRecherche.h"

namespace korvel {

std::vector<int> EnsembleRecherche::restreindre(const std::function<bool(int)>& garder) {
  std::vector<int> retenus;  // in the order met, from the last number to the first
  for (auto it = numeros_.rbegin(); it != numeros_.rend(); ++it)
    if (garder(*it)) retenus.push_back(*it);
  if (retenus.empty()) return {};
  std::vector<int> affiches(retenus.rbegin(), retenus.rend());
  numeros_ = std::move(retenus);
  return affiches;
}

}  // namespace korvel
