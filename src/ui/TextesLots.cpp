/*
 * Gathers the lots' texts into one block, each with its lot number.
 */
#include "TextesLots.h"

#include <algorithm>
#include <string_view>

#include "ListesEntree.h"
#include "Lots.h"

namespace korvel::ui {

TextesEnBloc textesLots() {
  TextesEnBloc textes;
  // A negative count cast to size_t would become huge, hence the floor at 0.
  const auto n = static_cast<std::size_t>(std::max(0, dernierLot()));
  textes.reserver(n, n * 48);
  parcourirTextesLots([&](std::string_view texte, int numLot) { textes.ajouter(texte, numLot); });
  return textes;
}

}  // namespace korvel::ui
