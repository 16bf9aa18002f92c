#pragma once
// The row a new animal gets in the register when its pedigree is saved.
#include <QString>

#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "Grille.h"

namespace korvel::genealogie {

// --- The register row of a new animal -----------------------------------------------------------
// The cells that the save of a new animal writes into its register row, as (column, text); the
// columns left untouched (the exit columns, an age that cannot be computed, the "*" of an empty
// remark) are not in the list.
ui::CellulesLigne cellulesNouvelAnimal(const EnrIdentite& identite, const EnrGenea& genea, const QString& dateDuJour);
// Writes the new animal's row into the register grid, the row naming the animal's record: into its
// last row when that row's column 1 is empty, else into a row added at the end; then shades rows 1,
// 3, 5, ... light yellow and makes row 1, column 1 current. Returns the row written.
int ajouterAuRegistre(ui::Grille& grille, const EnrIdentite& identite, const EnrGenea& genea, const QString& dateDuJour);

}  // namespace korvel::genealogie
