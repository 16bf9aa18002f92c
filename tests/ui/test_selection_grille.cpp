// The selection grids every module window keeps (AjouterASelection, RetirerDeSelection, the
// repaint and the marked cell), and the choices of the search panels' list and lot grid.
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "EnrLot.h"
#include "Essai.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Compteur.h"
#include "Chemins.h"
#include "Grille.h"
#include "PanneauxRecherche.h"
#include "GrilleFemelles.h"
#include "AnnuaireFenetres.h"
#include "FenetresTypes.h"
#include "Selection.h"

namespace korvel {
namespace {

// Both grids of a copy get the same 17 columns here, so a cell keeps its column from the pick list
// to the selection. The tests drive the free functions of ui directly and read the results back
// from the grids.
class SelectionGrille : public test::EssaiFenetres {
 protected:
  // A pick list of `n` rows of 17 columns: cell (r, c) "r.c", column 0 the row's number.
  static void remplirListe(ui::Grille& g, int n) {
    g.setColonnes(17);
    // Row 0 is the title row, so n animals need n + 1 rows. Numbers start at 101, which keeps a
    // row's index from being mistaken for its animal: row 3 is animal 103.
    g.setLignes(n + 1);
    for (int r = 1; r <= n; ++r) {
      g.setTexte(r, 0, QString::number(100 + r));
      for (int c = 1; c < 17; ++c) g.setTexte(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    }
  }
  // An empty selection is the title row plus one blank row, never the title alone. Only the sizes
  // are set and no text is written, so a grid already used keeps what row 1 held.
  static void selectionVide(ui::Grille& g) {
    g.setColonnes(17);
    g.setLignes(2);
  }
};

TEST_F(SelectionGrille, RowsGoIntoTheEmptyFirstRowThenAfterTheLast) {
  ui::Grille liste, selection;
  remplirListe(liste, 6);
  selectionVide(selection);
  // setLigne gives the start of the selected rows and setLigneSel their end, in that order. Rows 3
  // to 5 make three copies; the first takes the blank row 1, hence 1 + 3 = 4 rows afterwards.
  liste.setLigne(3);
  liste.setLigneSel(5);
  EXPECT_EQ(ui::AjouterASelection(liste, selection, {14}), 3);
  ASSERT_EQ(selection.lignes(), 4);
  EXPECT_EQ(selection.texte(1, 0), "103");
  EXPECT_EQ(selection.texte(3, 16), "5.16");
  // The copy also moves the list's current row, from 3 to the last row copied.
  EXPECT_EQ(liste.ligne(), 5);
  EXPECT_EQ(selection.ligne(), 3) << "the selection's last row current";
  liste.setLigne(1);
  liste.setLigneSel(2);
  // Row 1 is taken now, so animals 101 and 102 are added below as rows 4 and 5, and the rows go
  // from 4 to 6.
  EXPECT_EQ(ui::AjouterASelection(liste, selection, {14}), 2);
  ASSERT_EQ(selection.lignes(), 6);
  EXPECT_EQ(selection.texte(4, 0), "101");
  EXPECT_EQ(selection.texte(5, 0), "102");
  EXPECT_EQ(selection.ligne(), 5);
  // Repainted: red in the columns asked for, rows 1, 3, 5 shaded.
  EXPECT_EQ(selection.couleurTexte(2, 14), QColor(255, 0, 0));
  EXPECT_EQ(selection.couleurTexte(2, 13), QColor(0, 0, 0));
  EXPECT_EQ(selection.couleurFond(1, 0), QColor(255, 255, 225));
  EXPECT_EQ(selection.couleurFond(2, 0), QColor(Qt::white));
  EXPECT_EQ(selection.couleurFond(5, 0), QColor(255, 255, 225));
}

TEST_F(SelectionGrille, AnUpwardSelectionOrAnEmptyRowCopiesNothing) {
  ui::Grille liste, selection;
  remplirListe(liste, 6);
  selectionVide(selection);
  // The start lies below the end, so there is nothing to walk through: the result is 0, not the -1
  // of a refused row.
  liste.setLigne(5);
  liste.setLigneSel(3);
  EXPECT_EQ(ui::AjouterASelection(liste, selection), 0);
  EXPECT_EQ(selection.lignes(), 2);
  EXPECT_EQ(selection.texte(1, 0), "");
  // A number made of one blank counts as none. Row 4 ends the selection, and the whole copy is
  // refused: rows 2 and 3, which do name animals, are not copied either.
  liste.setTexte(4, 0, " ");
  liste.setLigne(2);
  liste.setLigneSel(4);
  EXPECT_EQ(ui::AjouterASelection(liste, selection), -1);
  // The title row as current row is refused with the same -1.
  liste.setLigne(0);
  EXPECT_EQ(ui::AjouterASelection(liste, selection), -1);
  EXPECT_EQ(selection.texte(1, 0), "");
}

TEST_F(SelectionGrille, RowsNamingNoAnimalPassedOverWhenTheSheetRecordsOneActPerRow) {
  ui::Grille liste, selection;
  remplirListe(liste, 5);
  selectionVide(selection);
  liste.setTexte(2, 0, "");
  liste.setTexte(3, 0, "0");
  liste.setLigne(1);
  liste.setLigneSel(5);
  // With false as last argument, rows 2 and 3 are skipped, whether their number is empty or "0",
  // and leave no gap: 5 selected rows give 3 copies.
  EXPECT_EQ(ui::AjouterASelection(liste, selection, {}, false), 3);
  EXPECT_EQ(ui::numerosDeGrille(selection), (std::vector<int>{101, 104, 105}));
  // Copied as empty rows otherwise.
  selectionVide(selection);
  // Row 1 still holds an animal of the first copy, since selectionVide writes no text; its number
  // is cleared so that the next copy starts there and ends with 1 + 5 rows.
  selection.setTexte(1, 0, "");
  liste.setLigne(1);
  liste.setLigneSel(5);
  EXPECT_EQ(ui::AjouterASelection(liste, selection), 5);
  EXPECT_EQ(selection.lignes(), 6);
  EXPECT_EQ(selection.texte(2, 0), "");
  EXPECT_EQ(selection.texte(3, 0), "0");
}

TEST_F(SelectionGrille, KeysThatRemoveARow) {
  ui::Grille liste, selection;
  remplirListe(liste, 4);
  selectionVide(selection);
  liste.setLigne(1);
  liste.setLigneSel(4);
  ui::AjouterASelection(liste, selection);
  // From here key presses sent to the grid itself reach the removal; the direct calls below show
  // the result it returns.
  ui::installerRetraitSelection(&selection);
  selection.setLigne(3);
  QTest::keyClick(&selection, Qt::Key_A);
  EXPECT_EQ(selection.lignes(), 5);
  EXPECT_FALSE(ui::RetirerDeSelection(selection, Qt::Key_Escape));
  // Row 3 holds animal 103, and the rows below it move up.
  QTest::keyClick(&selection, Qt::Key_Delete);
  EXPECT_EQ(ui::numerosDeGrille(selection), (std::vector<int>{101, 102, 104}));
  selection.setLigne(1);
  // Row 1 is blanked instead of taken out, so the count stays at 4 and numerosDeGrille passes over
  // the blank row.
  EXPECT_TRUE(ui::RetirerDeSelection(selection, Qt::Key_Cancel));
  EXPECT_EQ(selection.lignes(), 4);
  EXPECT_EQ(selection.texte(1, 5), "");
  EXPECT_EQ(ui::numerosDeGrille(selection), (std::vector<int>{102, 104}));
  selection.setLigne(0);
  EXPECT_FALSE(ui::RetirerDeSelection(selection, Qt::Key_Backspace));
  EXPECT_EQ(selection.lignes(), 4);
}

TEST_F(SelectionGrille, AMarkedCellIsWhiteOnDarkBlue) {
  ui::Grille g;
  selectionVide(g);
  ui::marquerCellule(g, 1, 5);
  EXPECT_EQ(g.couleurFond(1, 5), QColor(0, 0, 100));
  EXPECT_EQ(g.couleurTexte(1, 5), QColor(255, 255, 255));
  // The mark lasts only until the next repaint, which gives row 1 its odd-row shading and black
  // text again.
  ui::RepeindreSelection(g);
  EXPECT_EQ(g.couleurFond(1, 5), QColor(255, 255, 225));
  EXPECT_EQ(g.couleurTexte(1, 5), QColor(0, 0, 0));
}

TEST_F(SelectionGrille, ThePanelListChosenBySelectionAndTheLotsLastFirst) {
  QWidget parent;
  ui::PanneauxRecherche p(&parent);
  p.ajouterListe(false);
  EnrProposition a = EnrProposition::disposition().vierge(), b = a;
  a.Libelle = "Brebis lait";
  b.Libelle = "Béliers";
  p.remplirListe({a, b});
  EXPECT_EQ(p.liste()->item(0)->text(), "Brebis lait                             ");
  EXPECT_FALSE(p.liste()->item(0)->flags() & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(p.lignesChoisies().isEmpty());
  // Selected in reverse on purpose: the choices come back in the list's order, without the
  // trailing blanks the items show.
  p.liste()->item(1)->setSelected(true);
  p.liste()->item(0)->setSelected(true);
  EXPECT_EQ(p.lignesChoisies(), (QStringList{"Brebis lait", "Béliers"}));

  test::ajouterLot(1, "Lot 1");
  // A lot named "@@@" is left out of the grid, so three lots give the title row and two lots.
  test::ajouterLot(2, "@@@");
  test::ajouterLot(3, "Lot 3");
  p.ajouterLots();
  p.remplirLots(true);
  ASSERT_EQ(p.grilleLots()->lignes(), 3);
  EXPECT_EQ(p.grilleLots()->texte(1, 2), "Lot 3");
  EXPECT_EQ(p.grilleLots()->texte(2, 1), "0001");
  // No row was chosen by hand: after filling, the first lot shown is the choice, given as its
  // four-digit number and its name.
  EXPECT_EQ(p.lotChoisi(), "0003 Lot 3");
}

TEST_F(SelectionGrille, ADoubleClickOnAHerdListChoosesTheAnimalOfTheRow) {
  ui::Grille liste;
  remplirListe(liste, 4);
  liste.setTexte(4, 0, "");  // a row without animal
  // A cell marked earlier serves as witness: it stays dark blue while nothing is repainted and
  // turns white once an animal is chosen.
  liste.setCouleurFond(2, 5, QColor(0, 0, 100));
  QMenu menu;
  // The title row and a row without animal: nothing repainted, no menu.
  for (int r : {0, 4}) {
    EXPECT_EQ(ui::SelectionnerAnimalGrille(liste, r, 3, &menu), 0) << r;
    EXPECT_EQ(liste.ligne(), r);
    EXPECT_EQ(liste.colonne(), 0);
    EXPECT_EQ(liste.couleurFond(2, 5), QColor(0, 0, 100)) << r;
    EXPECT_FALSE(menu.isVisible());
  }
  // A row of an animal: every cell back to its shading, that cell marked, the menu opened.
  EXPECT_EQ(ui::SelectionnerAnimalGrille(liste, 3, 6, &menu), 103);
  // The menu is still open once the call has returned, so the call does not wait for the user's
  // answer.
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  EXPECT_EQ(liste.ligne(), 3);
  EXPECT_EQ(liste.colonne(), 6);
  EXPECT_EQ(liste.couleurFond(2, 5), QColor(Qt::white));
  EXPECT_EQ(liste.couleurFond(1, 5), QColor(255, 255, 225));
  EXPECT_EQ(liste.couleurFond(3, 6), ui::kFondCelluleChoisie);
  EXPECT_EQ(liste.couleurTexte(3, 6), QColor(Qt::white));
  EXPECT_EQ(liste.couleurFond(3, 5), QColor(255, 255, 225));
}

// The grid of chosen animals keeps the animal of each row: the rows copied into it give theirs,
// they follow the rows removed, and an emptied row names none.
TEST_F(SelectionGrille, TheAnimalsOfTheRowsCopiedAreKeptByTheSelectionGrid) {
  ui::Grille liste, selection;
  remplirListe(liste, 5);
  selectionVide(selection);
  liste.setLigne(2);
  liste.setLigneSel(4);
  ASSERT_EQ(ui::AjouterASelection(liste, selection), 3);
  EXPECT_EQ(selection.colonneNumero(), 0) << "a grid given animals shows them in column 0";
  EXPECT_EQ(selection.numero(1), 102);
  EXPECT_EQ(selection.numero(2), 103);
  EXPECT_EQ(selection.numero(3), 104);
  selection.setLigne(2);
  ASSERT_TRUE(ui::RetirerDeSelection(selection, Qt::Key_Delete));
  EXPECT_EQ(selection.numero(2), 104) << "the numbers follow the rows";
  // Animal 104 is now in row 2. Removing row 1 only blanks it, so 104 stays where it is and the
  // next animal goes to row 3.
  selection.setLigne(1);
  ASSERT_TRUE(ui::RetirerDeSelection(selection, Qt::Key_Delete));
  EXPECT_EQ(selection.numero(1), 0) << "row 1 emptied names no animal";
  EXPECT_EQ(selection.numero(2), 104);
  // The next row copied goes into the emptied row 1 only while it is the grid's only row.
  liste.setLigne(5);
  liste.setLigneSel(5);
  ASSERT_EQ(ui::AjouterASelection(liste, selection), 1);
  EXPECT_EQ(selection.lignes(), 4);
  EXPECT_EQ(selection.numero(3), 105);
}

// An empty sheet is enough for both windows, as only which of the two names is loaded matters.
class FeuilleSelection : public ui::Feuille {};

TEST_F(SelectionGrille, TheRightButtonOfASelectionOpensItsSheetWhenRowOneHoldsAnAnimal) {
  ui::enregistrerFenetre("EssaiSelectionListe", [] { return new FeuilleSelection; });
  ui::enregistrerFenetre("EssaiSelectionFeuille", [] { return new FeuilleSelection; });
  ui::Grille selection;
  selectionVide(selection);
  selection.setLignes(3);
  selection.setTexte(2, 0, "12");  // an animal below an empty first row
  ui::afficher("EssaiSelectionListe");
  // Only row 1 decides: animal 12 in row 2 does not open the sheet, and the cursor is put back on
  // the blank first row.
  EXPECT_FALSE(ui::SaisirPourSelection(selection, "EssaiSelectionListe", "EssaiSelectionFeuille"));
  EXPECT_EQ(selection.ligne(), 1);
  EXPECT_EQ(selection.colonne(), 0);
  EXPECT_TRUE(ui::estChargee("EssaiSelectionListe"));
  EXPECT_FALSE(ui::estChargee("EssaiSelectionFeuille"));

  selection.setTexte(1, 0, "7");
  // This name was never registered, so no sheet can be made; the pick list must close only once
  // the sheet has opened.
  EXPECT_FALSE(ui::SaisirPourSelection(selection, "EssaiSelectionListe", "EssaiSelectionFeuillePasConstruite"))
      << "a sheet not built leaves the pick list open";
  EXPECT_TRUE(ui::estChargee("EssaiSelectionListe"));
  EXPECT_TRUE(ui::SaisirPourSelection(selection, "EssaiSelectionListe", "EssaiSelectionFeuille"));
  EXPECT_FALSE(ui::estChargee("EssaiSelectionListe"));
  EXPECT_TRUE(ui::estChargee("EssaiSelectionFeuille"));
  EXPECT_EQ(selection.lignes(), 3) << "the selection stays";
}

}  // namespace
}  // namespace korvel
