#pragma once
// The cells of a register's rows, gathered as texts of the grid before the grid is filled in one go
// (Grille::remplir). In the columns whose values come back from row to row (breeds, categories,
// lots, dates, ages), a text met again shares the first one's storage instead of holding a copy,
// which keeps a register of 32,767 rows quick to build and small.
#include <QString>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "NumerosTextes.h"

namespace korvel::ui {

class CellulesGrille {
 public:
  // `partagees[c]`: the texts of column c are shared (columns beyond the list are not).
  CellulesGrille(int colonnes, std::vector<bool> partagees);

  // Adds a row from its cells in UTF-8 (as many as the grid has columns).
  void ajouter(std::span<const std::string> ligne);
  // The same from views of the cells' texts (no text of their own to build first).
  void ajouter(std::span<const std::string_view> ligne);
  template <std::size_t N>
  void ajouter(const std::array<std::string, N>& ligne) {
    ajouter(std::span<const std::string>(ligne.data(), N));
  }
  // Replaces one cell of a row already added, its text shared as ajouter() shares it (a builder
  // that learns some cells of its rows later: the figures of another file).
  void ecrire(int ligne, int colonne, const std::string& texte) {
    cellule(ligne, colonne) = this->texte(colonne, texte);
  }
  // Rows in reverse order.
  void inverser();
  int lignes() const { return lignes_; }
  int colonnes() const { return colonnes_; }
  const QString& cellule(int ligne, int colonne) const {
    return cellules_[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(colonnes_) + static_cast<std::size_t>(colonne)];
  }
  // The cell itself, for a builder that takes each row once (it may move the text out).
  QString& cellule(int ligne, int colonne) {
    return cellules_[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(colonnes_) + static_cast<std::size_t>(colonne)];
  }
  // The cells, row after row, for Grille::remplir (the builder is then empty).
  std::vector<QString> prendre();
  // Room for `lignes` rows, and for the title row the grid puts in front of them when it is filled
  // (so that it never moves the cells to a larger place).
  void reserver(std::size_t lignes) { cellules_.reserve((lignes + 1) * static_cast<std::size_t>(colonnes_)); }

 private:
  // The texts met in one column, at most kPartagesMax of them, numbered in the order met, with
  // their QStrings.
  struct Table {
    NumerosTextes numeros;
    std::vector<QString> textes;
    std::size_t derniere = 0;  // 1 + the number of the text met last: rows in a row often repeat a value
  };
  static constexpr std::size_t kPartagesMax = 2048;
  static constexpr std::size_t kLongueurPartagee = 40;  // longer texts are rarely met twice

  QString texte(int c, std::string_view s);

  int colonnes_;
  std::vector<bool> partagees_;
  std::vector<QString> cellules_;
  std::vector<Table> tables_;
  int lignes_ = 0;
};

}  // namespace korvel::ui
