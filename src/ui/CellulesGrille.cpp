#include "CellulesGrille.h"

#include <algorithm>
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

QString CellulesGrille::texte(int c, const std::string& s) {
  if (s.empty()) return {};
  if (!partagees_[static_cast<std::size_t>(c)] || s.size() > kLongueurPartagee) return q(s);
  Table& t = tables_[static_cast<std::size_t>(c)];
  if (t.entrees.empty()) t.entrees.resize(kTaille);
  const std::size_t h = std::hash<std::string>{}(s) | 1;  // 0 marks a free place
  for (std::size_t i = h & (kTaille - 1);; i = (i + 1) & (kTaille - 1)) {
    Table::Entree& e = t.entrees[i];
    if (e.empreinte == h && e.cle == s) return e.texte;
    if (e.empreinte == 0) {
      QString r = q(s);
      if (t.tenues < kPartagesMax) {
        e.empreinte = h;
        e.cle = s;
        e.texte = r;
        ++t.tenues;
      }
      return r;
    }
  }
}

}  // namespace korvel::ui
