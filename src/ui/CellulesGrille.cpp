#include "CellulesGrille.h"

#include <algorithm>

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

QString enQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString CellulesGrille::texte(int c, std::string_view s) {
  if (s.empty()) return {};
  if (!partagees_[static_cast<std::size_t>(c)] || s.size() > kLongueurPartagee) return enQString(s);
  Table& t = tables_[static_cast<std::size_t>(c)];
  if (t.derniere && t.numeros.texte(static_cast<int>(t.derniere) - 1) == s) return t.textes[t.derniere - 1];
  if (const int k = t.numeros.trouver(s); k >= 0) {
    t.derniere = static_cast<std::size_t>(k) + 1;
    return t.textes[static_cast<std::size_t>(k)];
  }
  QString r = enQString(s);
  if (t.textes.size() < kPartagesMax) {
    t.numeros.numero(s);
    t.textes.push_back(r);
    t.derniere = t.textes.size();
  }
  return r;
}

}  // namespace korvel::ui
