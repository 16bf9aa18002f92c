#include "TableCles.h"

#include <algorithm>

namespace korvel::croissance {

std::uint64_t TableCles::empreinte(std::string_view cle) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : cle) h = (h ^ c) * 1099511628211ull;
  return h;
}

void TableCles::reserver(std::size_t cles) {
  std::size_t capacite = 64;
  while (capacite < 2 * cles) capacite *= 2;
  if (capacite > places_.size()) redistribuer(capacite);
  empreintes_.reserve(cles);
  debuts_.reserve(cles + 1);
  arene_.reserve(cles * 16);
}

void TableCles::redistribuer(std::size_t capacite) {
  places_.assign(capacite, 0);
  const std::size_t masque = capacite - 1;
  for (std::size_t rang = 0; rang < empreintes_.size(); ++rang) {
    std::size_t i = (empreintes_[rang] * 0x9E3779B97F4A7C15ull) >> 32 & masque;
    while (places_[i] != 0) i = (i + 1) & masque;
    places_[i] = static_cast<std::uint32_t>(rang + 1);
  }
}

std::pair<std::size_t, bool> TableCles::chercher(std::string_view c, std::uint64_t h) const {
  const std::size_t masque = places_.size() - 1;
  for (std::size_t i = (h * 0x9E3779B97F4A7C15ull) >> 32 & masque;; i = (i + 1) & masque) {
    if (places_[i] == 0) return {i, false};
    const std::size_t rang = places_[i] - 1;
    if (empreintes_[rang] == h && cle(rang) == c) return {i, true};
  }
}

std::pair<int, bool> TableCles::inserer(std::string_view c) {
  if (2 * (empreintes_.size() + 1) > places_.size()) redistribuer(std::max<std::size_t>(64, 2 * places_.size()));
  const std::uint64_t h = empreinte(c);
  const auto [place, trouvee] = chercher(c, h);
  if (trouvee) return {static_cast<int>(places_[place] - 1), false};
  const auto rang = static_cast<int>(empreintes_.size());
  empreintes_.push_back(h);
  arene_.append(c);
  debuts_.push_back(static_cast<std::uint32_t>(arene_.size()));
  places_[place] = static_cast<std::uint32_t>(rang + 1);
  return {rang, true};
}

int TableCles::trouver(std::string_view c) const {
  if (empreintes_.empty()) return -1;
  const auto [place, trouvee] = chercher(c, empreinte(c));
  return trouvee ? static_cast<int>(places_[place] - 1) : -1;
}

}  // namespace korvel::croissance
