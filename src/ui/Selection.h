#pragma once
// Choosing rows in the grids of the registers and lists, and the selection grids that gather the
// animals for a sheet.
#include <QColor>

namespace korvel::ui {

class Grille;

// The mark of the cell chosen by a double-click: white text on dark blue.
inline const QColor kFondCelluleChoisie(0, 0, 100);

// The cell double-clicked in a list grid: every data cell black on white again, rows 1, 3, 5, ...
// shaded, then that one cell white on dark blue.
void marquerCelluleChoisie(Grille& grille, int ligne, int colonne);

// A key in a selection grid (RetirerDeSelection): Backspace, Delete or Cancel removes the row where
// the selection ends; when that is row 1 the current row is emptied instead, so the grid keeps its
// one line. Other keys, and a selection on the title row, do nothing. True when it acted.
bool RetirerDeSelection(Grille& grille, int cle);

}  // namespace korvel::ui
