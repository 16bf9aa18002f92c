#pragma once
// The selection grids: the animals chosen for the next event or intervention (the "Grid2" of the
// reproduction, health, milk and growth windows), filled from a pick list, searched, sorted, and
// emptied row by row. What every window does with one:
//  - AjouterASelection: the right button on a pick list copies the rows selected there;
//  - RetirerDeSelection: Backspace, Delete or Cancel removes the selected row (row 1 is emptied
//    instead, so that the grid keeps its first data row);
//  - RepeindreSelection: black on white, some columns in red, rows 1, 3, 5 ... shaded;
//  - MarquerCellule: the cell double-clicked, white on dark blue;
//  - RemplirEtatFemelles: the search of a grid of females (EtatFemelles.h) on one column.
#include <QColor>
#include <QString>
#include <map>
#include <vector>

#include "EtatFemelles.h"

class QWidget;

namespace korvel {
class EnsembleRecherche;
}

namespace korvel::ui {

class Grille;
class PanneauxRecherche;

// A marked cell: white text on RGB(0, 0, 100).
inline const QColor kFondMarque(0, 0, 100);
void MarquerCellule(Grille& grille, int ligne, int colonne);

// Rows 1 to the last: white background and black text, the columns of `colonnesRouges` in red;
// then rows 1, 3, 5 ... shaded light yellow.
void RepeindreSelection(Grille& selection, const std::vector<int>& colonnesRouges = {});

// The right button on the pick list `liste`: when the row where its selection ends holds a record
// number in column 0, the rows from the list's current row down to that row (none when the
// selection was made upwards) are copied, every column as text, into `selection`: into its row 1
// while that is its only, empty row (column 0 worth 0), else into a new last row. The row where
// the selection ends becomes the list's current row. The selection is then repainted
// (RepeindreSelection). Returns the number of rows copied; -1 when the selection ends on the title
// row or on an empty row (nothing is done).
int AjouterASelection(Grille& liste, Grille& selection, const std::vector<int>& colonnesRouges = {});

// Key codes of the keys that remove a row: Backspace (8), Delete (46), Cancel (3).
bool estToucheRetrait(int cleQt);
// RetirerDeSelection: with one of those keys, the row where the grid's selection ends is removed;
// row 1 is emptied instead (every cell of the current row), and the title row is left alone.
// True when the key acted.
bool RetirerDeSelection(Grille& selection, int cleQt);
// Makes those keys run RetirerDeSelection on the grid.
void installerRetraitSelection(Grille* selection);

// The record numbers in column 0 of the grid's rows (numbers above 0 only), in row order.
std::vector<int> numerosDeGrille(const Grille& grille, int colonne = 0);

// The values of a window's search panels, as the females search reads them.
ValeursRechercheFemelles valeursFemelles(const PanneauxRecherche& panneaux);

// Which criterion each searchable column of a grid of females uses.
using CriteresFemelles = std::map<int, CritereFemelle>;

// RemplirEtatFemelles: searches the females grid `grille` on `colonne` with the values of the
// panels. The candidates are the females the grid lists (column 0) when it lists any, else the
// set `ensemble` that the last search kept or examined. Found: the grid shows them, in candidate
// order, one row each (17 columns laid out with the widths of the female grids, column 4 untitled),
// rows 1, 3, 5 ... shaded, and they become the set. None: the message with the criterion, a
// carriage return and " Rien en fichier pour cette période", the grid left with its titles and one
// empty row, the set unchanged. Returns the number of females found.
int RemplirEtatFemelles(Grille& grille, EnsembleRecherche& ensemble, const CriteresFemelles& criteres, int colonne,
                        const ValeursRechercheFemelles& valeurs, const QString& dateDuJour, QWidget* parent);

// Lays the 17 columns of a grid of females out: titles centred at the top, cells left-aligned,
// the widths of largeursFemelles(), the titles of titresFemelles() (`ordreTitre` false: column 4
// untitled).
void disposerGrilleFemelles(Grille& grille, bool ordreTitre);

// Fills a grid of females with these rows, in order (at least one data row), shading rows 1, 3, 5...
void afficherFemelles(Grille& grille, const std::vector<LigneFemelle>& lignes);

inline const QString kRienEnFichierPeriode = QStringLiteral(" Rien en fichier pour cette période");

}  // namespace korvel::ui
