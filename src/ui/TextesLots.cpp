#include "TextesLots.h"

#include <algorithm>
#include <string>

#include "Lots.h"

namespace korvel::ui {

TextesEnBloc textesLots() {
  TextesEnBloc textes;
  const auto n = static_cast<std::size_t>(std::max(0, dernierLot()));
  textes.reserver(n, n * 48);
  std::string t;
  parcourirLots(
      [&](int, const EnrLot& lot) {
        texteLotDans(lot.NumLot, lot.NomLot, t);
        textes.ajouter(t, lot.NumLot);
      },
      true);
  return textes;
}

}  // namespace korvel::ui
