#pragma once
// What the grids of animals (the register, the lot animal lists, the flock list) do alike with
// their rows: the cells gathered before one fill of the grid, and the sort on a column, each row's
// key and cells read again from the animal files.
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "CellulesGrille.h"
#include "ReglesRegistre.h"

namespace korvel::ui {
class Grille;
}

namespace korvel::registre {

// The cells of such a grid's rows: the texts of the columns whose values come back from row to
// row are shared; the record number and the national numbers (columns 0, 1, 7 and 10) are each
// their own.
ui::CellulesGrille cellulesAnimaux();

// The key of an animal on a column (nothing: the animal leaves the grid), and the cells of its row.
using CleAnimal = std::function<std::optional<std::string>(const Animal& a, int colonne)>;
using LigneAnimal = std::function<void(const Animal& a, int n, Ligne& cellules)>;

// "Tri croissant" / "Tri décroissant" on `colonne`: the animals of the grid's rows (column 0) are
// read again from the files with the fields of `lecture`; each gets its key and its row, rows
// naming no animal, deleted animals and animals without a key leave the grid; the grid is rebuilt
// in key order with `titres` in row 0 (ui::TrierGrille). Returns the number of rows listed.
int TrierGrilleAnimaux(ui::Grille& grille, int colonne, bool croissant, const LectureAnimaux& lecture, const CleAnimal& cle,
                       const LigneAnimal& ligne, const QStringList& titres);

}  // namespace korvel::registre
