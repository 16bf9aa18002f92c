#pragma once
// A window's grid (ui::Grille) and list boxes driven with the mouse as a user drives them, and
// read back. Grid rows count as the windows count them: row 0 is the title row, row 1 the first
// data row (model row 0).
#include <QPoint>
#include <QStringList>
#include <vector>

class QListWidget;
class QMenu;

namespace korvel::ui {
class Grille;
}

namespace korvel::test {

// The centre of a data cell in the grid's viewport, the cell scrolled into view first.
QPoint centreCellule(ui::Grille* g, int ligne, int colonne);

// A click of the left button on a data cell.
void cliquerCellule(ui::Grille* g, int ligne, int colonne = 1);

// A double-click as a user's: a click on the cell, then the double-click event (QTest's
// double-click alone sends no press before it, and the current row would stay where the last
// press left it).
void doubleCliquerCellule(ui::Grille* g, int ligne, int colonne = 1);

// What a double-click does to a column of width 0 (hidden by the column settings).
enum class ColonneCachee {
  Laissee,  // left hidden: the click lands where its zero width puts it
  Montree,  // shown for the time of the double-click, hidden again after it
};

// A double-click on a data cell (doubleCliquerCellule); whether it opened `menu`, the window's
// pop-up menu, which is closed again.
bool doubleCliquerMenu(ui::Grille* g, QMenu* menu, int ligne, int colonne,
                       ColonneCachee cachee = ColonneCachee::Laissee);

// A press of the right button on a data cell.
void boutonDroitCellule(ui::Grille* g, int ligne, int colonne = 1);

// The record numbers of column 0 of the data rows, row after row (empty cells left out).
std::vector<int> numerosGrille(const ui::Grille* g);
// The data row whose column 0 holds `numero` (0 when none).
int ligneDuNumero(const ui::Grille* g, int numero);
// The texts of every column of row `ligne`.
QStringList textesLigne(const ui::Grille* g, int ligne);
// The texts of column `colonne`, rows 1 to the last.
QStringList textesColonne(const ui::Grille* g, int colonne);
// Every cell, the title row included, row after row, then each column's needed width: what a
// window opened again over the same rows shows alike.
QStringList cellulesEtLargeurs(const ui::Grille* g);
// Whether a data cell's text holds `texte`.
bool montreTexte(const ui::Grille* g, const QString& texte);

// A click of the left button on row `i` of a list box (0 the first).
void cliquerLigne(QListWidget* l, int i);
// A double-click on row `i` of a list box as a user's: its click, then the double-click.
void doubleCliquerLigne(QListWidget* l, int i);

}  // namespace korvel::test
