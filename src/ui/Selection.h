#pragma once
// Choosing rows in the grids of the registers and lists, and the selection grids that gather the
// animals for a sheet (the "Grid2" of the reproduction, health, milk and growth windows): filled
// from a pick list, emptied row by row, repainted.
#include <QColor>
#include <QString>
#include <vector>

class QMenu;

namespace korvel::ui {

class Grille;

// The mark of the cell chosen by a double-click: white text on dark blue.
inline const QColor kFondCelluleChoisie(0, 0, 100);

// That one cell white on dark blue; the other cells keep their colours.
void marquerCellule(Grille& grille, int ligne, int colonne);

// The cell double-clicked in a list grid: every data cell black on white again, rows 1, 3, 5, ...
// shaded, then that one cell white on dark blue.
void marquerCelluleChoisie(Grille& grille, int ligne, int colonne);

// Rows 1 to the last: white background and black text, the columns of `colonnesRouges` in red;
// then rows 1, 3, 5 ... shaded light yellow.
void RepeindreSelection(Grille& selection, const std::vector<int>& colonnesRouges = {});

// AjouterASelection, the right button on the pick list `liste`: when the row where its selection
// ends holds a record number in column 0, the rows from the list's current row down to that row
// (none when the selection was made upwards) are copied, every column as text, into `selection`:
// into its row 1 while that is its only row and names no animal, else into a new last row. The
// selection shows its rows' animals in column 0 (Grille::setColonneNumero(0), set here when it is
// not yet): each row copied names the animal its column 0 shows. The
// row where the selection ends becomes the list's current row. The selection is then repainted
// (RepeindreSelection). Returns the number of rows copied; -1 when the selection ends on the title
// row or on an empty row (nothing is done). The selection's last row becomes its current row.
// `lignesVidesCopiees` false: a row of the range that names no animal (the list's number of the row
// is 0; the list's column 0 is its number column, set here when it is not yet) is passed over (a
// sheet that records one act per row of the selection would otherwise record acts on no animal).
int AjouterASelection(Grille& liste, Grille& selection, const std::vector<int>& colonnesRouges = {},
                      bool lignesVidesCopiees = true);

// A key in a selection grid (RetirerDeSelection): Backspace, Delete or Cancel removes the row where
// the selection ends; when that is row 1 the current row is emptied instead, so the grid keeps its
// one line. Other keys, and a selection on the title row, do nothing. True when it acted.
bool RetirerDeSelection(Grille& grille, int cle);
// Makes those keys of the grid run RetirerDeSelection.
void installerRetraitSelection(Grille* selection);

// SelectionnerAnimalGrille, the double-click on a row of a register or herd list: the row of the
// cell double-clicked (the end of the selection) becomes the current row, at column 0. The grid's
// number of that row is returned (its column 0, which shows it, being its number column, set here
// when it is not yet); when it is 0 (the title row, a row without animal) nothing more happens.
// Otherwise the grid is repainted and that one cell marked (marquerCelluleChoisie), it becomes the
// current cell and `menu` (when given) opens at the mouse. The window keeps `colonne` as the column chosen for its
// sorts and searches.
int SelectionnerAnimalGrille(Grille& liste, int ligne, int colonne, QMenu* menu = nullptr);

// SaisirPourSelection, the right button on a selection grid: its row 1, column 0 becomes the current
// cell; when that row names an animal (the grid's number of the row, its column 0 being the number
// column, set here when it is not yet) the pick list `listeTroupeau` is
// unloaded and the sheet `feuille` shown, which takes its animals from the grid. A sheet that is not
// built leaves everything as it is. True when the sheet was shown.
bool SaisirPourSelection(Grille& selection, const QString& listeTroupeau, const QString& feuille);

// The record numbers that column `colonne` of the grid's rows shows, read from their texts (numbers
// 1 to 32767 only), in row order. The windows ask the grid for its rows' numbers instead.
std::vector<int> numerosDeGrille(const Grille& grille, int colonne = 0);

}  // namespace korvel::ui
