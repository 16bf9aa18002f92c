#pragma once
// The rows the sheets of other modules write into the animal register after a save, without the
// register reading its files again: the row of a new animal (the entry sheet, its pedigree sheet,
// the group entry) and the row of a corrected one (the consultation sheets). Each row names its
// animal's record, as the register's own rows do, so that a double-click on it, a sort or a search
// finds that animal.
#include "Grille.h"

namespace korvel::ui {

// The register's grid while the register is loaded, else nullptr (it is not loaded for it).
Grille* grilleRegistre();

// The row of new animal `numero`: the last row when its column 1 is empty (the empty row of a
// register that lists no animal), else a row added at the end; its cells written, then rows 1, 3,
// 5, ... shaded and row 1, column 1 made current (ombrerRegistre). Returns the row written.
int ajouterLigneRegistre(Grille& g, int numero, const CellulesLigne& cellules);

// The cells of the row that names animal `numero` written again; false when no row names it.
bool reecrireLigneRegistre(Grille& g, int numero, const CellulesLigne& cellules);

// Shades rows 1, 3, 5, ... of the register's grid light yellow, then makes row 1, column 1 current.
void ombrerRegistre(Grille& g);

}  // namespace korvel::ui
