#pragma once
// Texts of a grid column where the same values come back (places, dates, categories): the stored
// text (UTF-8) becomes one QString shared by every cell that shows it, instead of a copy per
// cell. Filling a grid of 32,767 rows then makes few strings and frees few when it is refilled.
// Up to `maximum` distinct texts are kept; past that each new text is its own string.
#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "Conversions.h"
#include "NumerosTextes.h"

namespace korvel::ui {

class TextesPartages {
 public:
  explicit TextesPartages(std::size_t maximum = 2048);

  // The QString of `utf8`.
  QString texte(std::string_view utf8) {
    return texte(utf8, [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); });
  }
  // The QString that `fabriquer(cle)` makes of `cle`, made once for equal keys.
  template <class Fabrique>
  QString texte(std::string_view cle, Fabrique&& fabriquer) {
    if (cle.empty()) return vide_;
    if (const int k = numeros_.trouver(cle); k >= 0) return textes_[static_cast<std::size_t>(k)];
    QString t = fabriquer(cle);
    if (textes_.size() < maximum_) {
      numeros_.numero(cle);
      textes_.push_back(t);
    }
    return t;
  }

 private:
  std::size_t maximum_;
  NumerosTextes numeros_;  // the keys kept, numbered as their texts in textes_
  std::vector<QString> textes_;
  QString vide_;
};

}  // namespace korvel::ui
