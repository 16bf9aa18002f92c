#pragma once
// The current set of a list window's searches: the record numbers of the rows listed, which the
// next search narrows. The reload of the list sets it to the rows in the order of the grid; each
// search that keeps something replaces it by what it kept, so that searches narrow cumulatively.
//
// The order follows the way these windows always searched: the candidates are walked from the last
// to the first and the rows kept are shown by walking that walk backwards, so a search shows its rows
// in the order of the set it started from, while the set it leaves holds them in the reverse order
// (the next search on top of it shows them reversed).
#include <functional>
#include <vector>

namespace korvel {

class EnsembleRecherche {
 public:
  // The rows listed by a reload, in the order of the grid.
  void remplacer(std::vector<int> numeros) { numeros_ = std::move(numeros); }
  void vider() { numeros_.clear(); }
  const std::vector<int>& numeros() const { return numeros_; }
  bool estVide() const { return numeros_.empty(); }

  // Keeps the numbers for which `garder(n)` is true. Nothing kept: the set is left as it was and
  // the result is empty. Otherwise the set becomes the numbers kept, in the order the search met
  // them (last to first), and the result holds them in the order to show them.
  std::vector<int> restreindre(const std::function<bool(int)>& garder);

 private:
  std::vector<int> numeros_;
};

}  // namespace korvel
