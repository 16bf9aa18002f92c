#pragma once
// What the lots grid and the two history grids do alike: filling them from their rows, and
// rewriting the row of one record after a save.
#include <array>
#include <vector>

#include "ReglesMouvements.h"

namespace korvel::ui {
class Grille;
}

namespace korvel::mouvements {

// Empties the grid and writes its titles, widths (twips) and rows; with no row it keeps one empty
// row. Rows 1, 3, 5 ... are shaded; row 1, column 1 becomes the current cell.
void remplirGrille(ui::Grille& g, const std::array<const char*, kColonnes>& titres,
                   const std::array<int, kColonnes>& largeurs, const std::vector<Cellules>& lignes);

// The row whose hidden column 0 holds `numero` gets `cellules`; false (nothing written) when no row
// holds that number.
bool reecrireLigne(ui::Grille& g, int numero, const Cellules& cellules);

}  // namespace korvel::mouvements
