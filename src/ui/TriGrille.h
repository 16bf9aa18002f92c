#pragma once
// The sort of a register or list grid on one column ("Tri croissant", "Tri décroissant").
// The sort moves no cell: it takes the record number n of every shown data row from column 0,
// asks the window for the key of that record on the chosen column, orders the keys in a hidden
// sorted list, clears the grid and rebuilds one row per listed record in that order (first to last
// ascending, last to first descending) through the window's own row builder, the grid filled in one
// go. A record for which
// the window gives no key (an absent date on a date column) is left out of the rebuilt grid.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::ui {

class Grille;
class SourceLignes;

// Key of record n on a column (UTF-8); nothing when the record has no key there.
using CleDeTri = std::function<std::optional<std::string>(int n, int colonne)>;
// Writes the cells of the row of record n: `cellules` holds the grid's columns, all empty.
using ConstructeurLigne = std::function<void(int n, QString* cellules)>;

// Sorts the grid's data rows on `colonneChoisie`. Rows whose column 0 holds no record number
// above 0 (the empty row of an empty register) are not records and are left out. Afterwards:
// titles written in row 0 from `titres` (column c gets titres[c]), one data row per listed record
// (at least one row, empty when none is listed), widths and hidden columns as before, rows 1, 3,
// 5, ... shaded when a record is listed, and the current row on the last rebuilt row (0 when
// none). Returns the number of records listed.
int TrierGrille(Grille& grille, int colonneChoisie, bool croissant, const CleDeTri& cle,
                const ConstructeurLigne& remplirLigne, const QStringList& titres);

// The two halves of the sort, for a window that reads its keys and builds its rows itself (a
// register whose rows come from a source):
// the values (record numbers, or rows) of `cles` in the order of the sort: the sorted list's order,
// first to last ascending, last to first descending;
std::vector<int> ordreDeTri(const std::vector<std::pair<std::string, int>>& cles, bool croissant);
// the sorted rows shown as the sort leaves a grid: titles, one row per record (one empty row when
// none), rows 1, 3, 5, ... shaded when a record is listed, the current row on the last one.
// Returns the number of records listed.
int afficherTri(Grille& grille, std::shared_ptr<const SourceLignes> lignes, const QStringList& titres);

// The record numbers of the grid's data rows, in their order: those its rows keep when they come
// untouched from kept records (LignesEnregistrements), else those the grid was given with its rows
// (Grille::numero), else, for a grid filled without them, the number column 0 begins with; rows
// without a number above 0 left out. TrierGrille reads the records of the rows the same way and
// gives the grid the numbers of the rows it rebuilds.
std::vector<int> numerosDesLignes(const Grille& grille);

}  // namespace korvel::ui
