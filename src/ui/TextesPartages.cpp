#include "TextesPartages.h"

#include <bit>
#include <functional>

namespace korvel::ui {

TextesPartages::TextesPartages(std::size_t maximum) : maximum_(maximum) {
  // Twice the texts kept, so that probes stay short; a power of two.
  const std::size_t places = std::bit_ceil(std::max<std::size_t>(16, maximum * 2));
  masque_ = places - 1;
  entrees_.resize(places);
}

std::size_t TextesPartages::empreinte(std::string_view s) { return std::hash<std::string_view>{}(s) | 1; }

}  // namespace korvel::ui
