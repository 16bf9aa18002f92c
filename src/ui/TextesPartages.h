#pragma once
// Texts of a grid column where the same values come back (places, dates, categories): the stored
// text (UTF-8) becomes one QString shared by every cell that shows it, instead of a copy per
// cell. Filling a grid of 32,767 rows then makes few strings and frees few when it is refilled.
// Up to `maximum` distinct texts are kept; past that each new text is its own string.
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Conversions.h"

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
    const std::size_t h = empreinte(cle);
    for (std::size_t i = h & masque_;; i = (i + 1) & masque_) {
      Entree& e = entrees_[i];
      if (e.empreinte == h && e.cle == cle) return e.texte;
      if (e.empreinte == 0) {
        QString t = fabriquer(cle);
        if (tenues_ < maximum_) {
          e.empreinte = h;
          e.cle.assign(cle);
          e.texte = t;
          // The table doubles when half full, so that probes stay short.
          if (++tenues_ * 2 > entrees_.size()) agrandir();
        }
        return t;
      }
    }
  }

 private:
  struct Entree {
    std::size_t empreinte = 0;  // 0: free place
    std::string cle;
    QString texte;
  };
  static std::size_t empreinte(std::string_view s);
  void agrandir();

  std::size_t maximum_;
  std::size_t masque_;
  std::size_t tenues_ = 0;
  std::vector<Entree> entrees_;
  QString vide_;
};

}  // namespace korvel::ui
