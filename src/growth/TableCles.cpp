/*
 * Gives each distinct key a rank in order of first insertion, through a hash table probed
 * linearly. A key is first turned into its words and fingerprint; the fingerprint's low bits
 * choose the starting place, and insertion and look-up share the same probe. The number of places
 * stays a power of two and at least twice the number of keys, so masks replace divisions and a
 * probe always meets a free place.
 */
#include "TableCles.h"

#include <algorithm>
#include <cstring>

namespace korvel::croissance {

std::uint64_t TableCles::melanger(const std::uint64_t* mots, std::uint32_t longueur) {
  std::uint64_t h = (mots[0] ^ 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 31) ^ mots[1]) * 0x94D049BB133111EBull;
  // The length goes into the top byte so that a key and the same key followed by zero bytes, whose
  // words are equal, mix differently.
  h = (h ^ (h >> 29) ^ mots[2] ^ (static_cast<std::uint64_t>(longueur) << 56)) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 32);
}

TableCles::Forme TableCles::former(std::string_view cle) {
  Forme f{{0, 0, 0}, static_cast<std::uint32_t>(cle.size()), 0};
  if (cle.size() <= kCourte) {
    std::memcpy(f.mots, cle.data(), cle.size());
    f.empreinte = melanger(f.mots, f.longueur);
  } else {
    // Eight bytes at a time, the last eight read from the key's end.
    std::uint64_t h = cle.size() * 0x9E3779B97F4A7C15ull;
    std::uint64_t m;
    std::size_t i = 0;
    for (; i + 8 <= cle.size(); i += 8) {
      std::memcpy(&m, cle.data() + i, 8);
      h = (h ^ m) * 0xBF58476D1CE4E5B9ull;
      h ^= h >> 31;
    }
    // The tail may overlap bytes already mixed: for 25 bytes the loop takes 0 to 23, then this
    // reads 17 to 24.
    std::memcpy(&m, cle.data() + cle.size() - 8, 8);
    h = (h ^ m) * 0x94D049BB133111EBull;
    f.empreinte = h ^ (h >> 32);
    f.mots[0] = f.empreinte;
  }
  return f;
}

void TableCles::reserver(std::size_t cles) {
  std::size_t capacite = 64;
  while (capacite < 2 * cles) capacite *= 2;
  if (capacite > places_.size()) redistribuer(capacite);
}

std::vector<std::vector<TableCles::Place>>& TableCles::placesLibres() {
  thread_local std::vector<std::vector<Place>> libres;
  return libres;
}

TableCles::~TableCles() {
  constexpr std::size_t kGardees = 4, kPlacesMin = 4096;
  auto& libres = placesLibres();
  if (places_.capacity() >= kPlacesMin && libres.size() < kGardees) libres.push_back(std::move(places_));
}

void TableCles::redistribuer(std::size_t capacite) {
  std::vector<Place> anciennes;
  auto& libres = placesLibres();
  const auto assez = std::find_if(libres.begin(), libres.end(), [&](const std::vector<Place>& p) { return p.capacity() >= capacite; });
  if (assez != libres.end()) {
    anciennes = std::move(*assez);
    libres.erase(assez);
  }
  // Every place must be cleared, since a recycled vector could bring the size and entries of
  // another table.
  anciennes.assign(capacite, Place{{0, 0, 0}, 0, 0});
  anciennes.swap(places_);
  const std::size_t masque = capacite - 1;
  for (const Place& p : anciennes) {
    if (p.rang == 0) continue;
    // A long key's first word is its fingerprint, so it moves without its bytes being read again.
    const std::uint64_t h = p.longueur <= kCourte ? melanger(p.mots, p.longueur) : p.mots[0];
    std::size_t i = h & masque;
    while (places_[i].rang != 0) i = (i + 1) & masque;
    places_[i] = p;
  }
}

// Needs at least one place allocated, as the mask comes from their number.
std::pair<std::size_t, bool> TableCles::chercher(std::string_view c, const Forme& f) const {
  const std::size_t masque = places_.size() - 1;
  const bool courte = f.longueur <= kCourte;
  for (std::size_t i = f.empreinte & masque;; i = (i + 1) & masque) {
    const Place& p = places_[i];
    if (p.rang == 0) return {i, false};
    if (p.longueur != f.longueur || p.mots[0] != f.mots[0]) continue;
    if (courte) {
      if (p.mots[1] == f.mots[1] && p.mots[2] == f.mots[2]) return {i, true};
    } else if (std::string_view(arene_).substr(static_cast<std::size_t>(p.mots[1]), p.longueur) == c) {
      return {i, true};
    }
  }
}

std::pair<int, bool> TableCles::inserer(std::string_view c, const Forme& forme) {
  // Growth comes before the probe because it would invalidate the place found; with 64 places, the
  // 33rd key triggers it.
  if (2 * (taille_ + 1) > places_.size()) redistribuer(std::max<std::size_t>(64, 2 * places_.size()));
  Forme f = forme;
  const auto [place, trouvee] = chercher(c, f);
  if (trouvee) return {static_cast<int>(places_[place].rang - 1), false};
  if (f.longueur > kCourte) {
    // An offset, unlike a pointer, stays right when the arena reallocates.
    f.mots[1] = arene_.size();
    arene_.append(c);
  }
  const auto rang = static_cast<int>(taille_++);
  Place& p = places_[place];
  std::memcpy(p.mots, f.mots, sizeof p.mots);
  p.longueur = f.longueur;
  p.rang = static_cast<std::uint32_t>(rang + 1);
  return {rang, true};
}

int TableCles::trouver(std::string_view c, const Forme& f) const {
  if (taille_ == 0) return -1;
  const auto [place, trouvee] = chercher(c, f);
  return trouvee ? static_cast<int>(places_[place].rang - 1) : -1;
}

}  // namespace korvel::croissance
