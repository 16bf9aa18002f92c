#pragma once
// One column of a register's grid as the register's rules describe it, once: its title and width
// on screen, where its texts stand, the record field its text is made of (which its sort key and
// its search read), whether it sorts, the search panel it opens, and whether and how it prints.
// A register's rules give the table of its columns; the window lays its grid out, opens its search
// panels, sorts and prints from that table.
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Impression.h"

namespace korvel::ui {

class Grille;

// Whether a sort orders a register's rows on a column, and on what key, taken from the cell the
// column shows (LignesTableau): the text trimmed, the value of a figure in four digits ("0000",
// halves away from zero), a date as yyyymmdd (a cell without a date, of value 0, gets no key). A
// column of the record number (Numero) shows it and does not sort. `true` is a sort on the text,
// `false` none, as a register whose row rule makes its own keys gives them.
struct Tri {
  enum Cle : unsigned char { Non, Texte, Nombre, Date, Numero };
  Cle cle = Non;
  constexpr Tri() = default;
  constexpr Tri(bool trie) : cle(trie ? Texte : Non) {}  // NOLINT: a table entry writes `true` or `false`
  constexpr Tri(Cle c) : cle(c) {}                       // NOLINT
  constexpr explicit operator bool() const { return cle != Non && cle != Numero; }
};

struct ColonneRegistre {
  const char* titre = "";       // title on screen (UTF-8)
  int largeur = 0;              // design width in twips; 0: a hidden column; below 0: kept as it is
  bool aDroite = false;         // figures stand at the right of their cells
  std::string_view champ = {};  // the record field the text is made of (empty: none)
  Tri triable = false;          // whether and on what key a sort orders the rows on this column
  int panneau = 0;              // the search panel it opens (PanneauxRecherche's index); 0: none
  // Printed: the heading (nullptr: not printed), the width in twips, the text cut to that width.
  const char* titreImprime = nullptr;
  int largeurImprimee = 0;
  bool coupee = true;
  // The place of the column among the printed ones, when the print orders them otherwise than the
  // grid (the printed columns in increasing rangImprime, the table's order among equal ones).
  int rangImprime = 0;
  // Where the texts stand in their cells, when not at the left (or the right for the figures),
  // vertically centred.
  Qt::Alignment alignement = {};
};

using ColonnesRegistre = std::vector<ColonneRegistre>;

// The column of that index, or nullptr outside the table.
const ColonneRegistre* colonneDe(const ColonnesRegistre& colonnes, int colonne);
// The sort key of a cell of a column sorted so (nothing for Non and Numero).
std::optional<std::string> cleDeTri(Tri tri, std::string_view cellule);
// A copy of the table with the titles, or the widths, of some columns (by their index) changed.
ColonnesRegistre avecTitres(ColonnesRegistre colonnes, std::initializer_list<std::pair<int, const char*>> titres);
ColonnesRegistre avecLargeurs(ColonnesRegistre colonnes, std::initializer_list<std::pair<int, int>> largeurs);
// The titles, or the widths, of the table's first N columns in an array ("" and 0 past its end).
template <std::size_t N>
std::array<const char*, N> titresDe(const ColonnesRegistre& colonnes) {
  std::array<const char*, N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = i < colonnes.size() ? colonnes[i].titre : "";
  return t;
}
template <std::size_t N>
std::array<int, N> largeursDe(const ColonnesRegistre& colonnes) {
  std::array<int, N> l{};
  for (std::size_t i = 0; i < N; ++i) l[i] = i < colonnes.size() ? colonnes[i].largeur : 0;
  return l;
}

// The titles of the columns, in order.
QStringList titresColonnes(const ColonnesRegistre& colonnes);
// Lays the grid's columns out: titles centred at the top, texts left (right for the figures) or
// as the column's alignment says, design widths; the titles written in the title row unless
// `ecrireTitres` is false (a new layout of the widths keeps the titles shown).
void disposerColonnes(Grille& grille, const ColonnesRegistre& colonnes, bool ecrireTitres = true);
// The titles alone, written in the title row (the alignments and widths left as they are).
void ecrireTitres(Grille& grille, const ColonnesRegistre& colonnes);
// The printed columns, in the order of the table (or of their rangImprime): heading, column of the
// grid, width, cut.
std::vector<ColonneImprimee> colonnesImprimees(const ColonnesRegistre& colonnes);

}  // namespace korvel::ui
