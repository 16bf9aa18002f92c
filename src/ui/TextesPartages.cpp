#include "TextesPartages.h"

#include <cstdint>
#include <cstring>
#include <functional>

namespace korvel::ui {

TextesPartages::TextesPartages(std::size_t maximum) : maximum_(maximum), masque_(63), entrees_(64) {}

void TextesPartages::agrandir() {
  std::vector<Entree> anciennes(entrees_.size() * 2);
  anciennes.swap(entrees_);
  masque_ = entrees_.size() - 1;
  for (Entree& e : anciennes) {
    if (e.empreinte == 0) continue;
    std::size_t i = e.empreinte & masque_;
    while (entrees_[i].empreinte != 0) i = (i + 1) & masque_;
    entrees_[i] = std::move(e);
  }
}

std::size_t TextesPartages::empreinte(std::string_view s) {
  // Short texts (places, dates) are mixed from two words at once; longer ones by the library.
  if (s.size() > 16) return std::hash<std::string_view>{}(s) | 1;
  std::uint64_t a = 0, b = 0;
  if (s.size() >= 8) {
    std::memcpy(&a, s.data(), 8);
    std::memcpy(&b, s.data() + s.size() - 8, 8);
  } else {
    std::memcpy(&a, s.data(), s.size());
  }
  std::uint64_t h = (a ^ 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
  h ^= (b + s.size()) * 0x94D049BB133111EBull;
  h ^= h >> 29;
  return static_cast<std::size_t>(h) | 1;
}

}  // namespace korvel::ui
