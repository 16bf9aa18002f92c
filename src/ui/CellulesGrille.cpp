#include "CellulesGrille.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "Conversions.h"

namespace korvel::ui {

CellulesGrille::CellulesGrille(int colonnes, std::vector<bool> partagees)
    : colonnes_(std::max(0, colonnes)), partagees_(std::move(partagees)), tables_(static_cast<std::size_t>(colonnes_)) {
  partagees_.resize(static_cast<std::size_t>(colonnes_), false);
}

void CellulesGrille::ajouter(std::span<const std::string> ligne) {
  for (int c = 0; c < colonnes_; ++c)
    cellules_.push_back(static_cast<std::size_t>(c) < ligne.size() ? texte(c, ligne[static_cast<std::size_t>(c)]) : QString());
  ++lignes_;
}

void CellulesGrille::ajouter(std::span<const std::string_view> ligne) {
  for (int c = 0; c < colonnes_; ++c)
    cellules_.push_back(static_cast<std::size_t>(c) < ligne.size() ? texte(c, ligne[static_cast<std::size_t>(c)]) : QString());
  ++lignes_;
}

void CellulesGrille::inverser() {
  const auto n = static_cast<std::ptrdiff_t>(colonnes_);
  for (int i = 0, j = lignes_ - 1; i < j; ++i, --j)
    std::swap_ranges(cellules_.begin() + i * n, cellules_.begin() + (i + 1) * n, cellules_.begin() + j * n);
}

std::vector<QString> CellulesGrille::prendre() {
  lignes_ = 0;
  std::vector<QString> r = std::move(cellules_);
  cellules_.clear();
  return r;
}

namespace {

// A hash of the text taken eight bytes at a time (the cells' texts are mostly 3 to 40 bytes long);
// never 0 (0 marks a free place).
std::uint32_t empreinte(std::string_view s) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  for (std::size_t i = 0; i + 8 <= s.size(); i += 8) {
    std::uint64_t x;
    std::memcpy(&x, s.data() + i, 8);
    h = (h ^ x) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  // The last bytes: the last eight of the text when it has as many (read whole, overlapping the
  // ones taken above), else gathered in a register.
  std::uint64_t x = 0;
  if (s.size() >= 8) {
    std::memcpy(&x, s.data() + s.size() - 8, 8);
  } else {
    for (std::size_t k = 0; k < s.size(); ++k) x |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])) << (8 * k);
  }
  h = (h ^ x) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 29;
  const auto r = static_cast<std::uint32_t>(h ^ (h >> 32));
  return r ? r : 1u;
}

QString enQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString CellulesGrille::texte(int c, std::string_view s) {
  if (s.empty()) return {};
  if (!partagees_[static_cast<std::size_t>(c)] || s.size() > kLongueurPartagee) return enQString(s);
  Table& t = tables_[static_cast<std::size_t>(c)];
  if (t.derniere && t.entrees[t.derniere - 1].cle == s) return t.entrees[t.derniere - 1].texte;
  if (t.empreintes.empty()) {
    t.empreintes.assign(kTaille, 0);
    t.places.assign(kTaille, 0);
  }
  const std::uint32_t h = empreinte(s);
  // The place from the hash's high bits, well mixed.
  for (std::size_t i = (h * 2654435769u) >> 20;; i = (i + 1) & (kTaille - 1)) {
    const std::uint32_t e = t.empreintes[i];
    if (e == h) {
      const Table::Entree& x = t.entrees[t.places[i] - 1];
      if (x.cle == s) {
        t.derniere = t.places[i];
        return x.texte;
      }
    } else if (e == 0) {
      QString r = enQString(s);
      if (t.entrees.size() < kPartagesMax) {
        t.entrees.push_back({std::string(s), r});
        t.empreintes[i] = h;
        t.places[i] = static_cast<std::uint32_t>(t.entrees.size());
        t.derniere = t.entrees.size();
      }
      return r;
    }
  }
}

}  // namespace korvel::ui
