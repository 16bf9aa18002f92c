// The health interventions on buildings driven offscreen on small farms: the list window opened from
// the health window's menu "Bâtiments" (its titles, cells, widths, order and shading, the mark of a
// double-click, the deletion and the sorts), and the entry sheet opened from the list's menu (its
// two lists, the bytes of the records and of TotBat.fic a save writes, a count file missing, a full
// file and a failed write, the date and cost boxes).
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <filesystem>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrTiers.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "Lisibilite.h"
#include "InterventionsBatiments.h"
#include "Listes.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "SanitaireBatEnr.h"
#include "SanitaireBatiments.h"
#include "Selection.h"

namespace korvel {
namespace {

using sanitaire::Sanitaire_Bat_Enr;
using sanitaire::Sanitaire_Batiments;

// Background of the odd rows of the list: rows 1 and 3 carry it, row 2 is white. A cell that loses
// its mark must get back the colour of its own row, so the tests compare with this value as well
// as with white.
const QColor kOmbre(255, 255, 225);

// One intervention as a save writes it, at the next number.
int ajouterInterventionBat(const std::string& batiment, const std::string& intervention, const std::string& date,
                           const std::string& cout, const std::string& observation = "") {
  // The save hands back the number it gave through n, which starts at 0. The check is an EXPECT
  // because the fatal ASSERT macros of GoogleTest work only in functions returning void.
  int n = 0;
  EXPECT_TRUE(enregistrerInterventionBatiment({batiment, intervention, date, cout, observation}, n));
  return n;
}

// A building card: its site and its building or place.
int ajouterBatimentFerme(const std::string& site, const std::string& nom) {
  // Starts from a blank card of the layout, so the fields left unset hold the layout's blanks and
  // not leftover memory. The number returned is the one the deletion of a card takes.
  EnrTiers t = EnrTiers::disposition().vierge();
  t.Libelle = site;
  t.Nom = nom;
  int n = 0;
  EXPECT_TRUE(creerFicheTiers(compteurs::ExplBat, t, n));
  return n;
}

// The bytes of a saved intervention.
std::string octetsIntervention(const std::string& batiment, const std::string& intervention, const std::string& date,
                               const std::string& cout, const std::string& observation) {
  // The fields in file order: 40 + 40 + 10 + 10 + 200 characters, a two-byte integer 0, then 10 +
  // 40 blank characters, 352 bytes in all. A change to the record's layout must be followed here
  // and in slotBat.
  return test::Octets().t(batiment, 40).t(intervention, 40).t(date, 10).t(cout, 10).t(observation, 200).e(0).t("", 10).t("", 40).str();
}

// The names mislead: "fichier" is the path of the records, "chemin" the path of the count file.
// Swapping them would compare record bytes with a count such as "1\r\n".
std::string batimentsFic() { return test::octets(compteurs::Batiments.fichier); }
std::string totBat() { return test::octets(compteurs::Batiments.chemin); }
// Slots are numbered from 1, as the records are: slot 1 is bytes 0 to 351 and slot 2 starts at
// byte 352.
std::string slotBat(int n) { return test::enregistrement(std::string(compteurs::Batiments.fichier), n, 352); }

// Opens the windows by the path the breeder takes, through the menus, and gathers the helpers that
// read or click their lists and grid. The helpers are static and keep nothing between calls; the
// windows are looked up by name in the application's directory of windows.
class BatimentsFenetre : public test::EssaiFenetres {
 protected:
  BatimentsFenetre() {
    // The modules are registered before a window is asked for by name, since ouvrirListe starts
    // from the name "Sanitaire" alone.
    app::enregistrerModules();
    // A fixed day makes the date that the sheet proposes predictable: the tests that leave the
    // date box alone expect "15/03/2010" in the saved record.
    partage::DateDuJour = "15/03/2010";
  }

  // The list, opened from the health window's menu "Bâtiments".
  static Sanitaire_Batiments* ouvrirListe() {
    QWidget* sante = ui::OuvrirFenetre(QStringLiteral("Sanitaire"));
    EXPECT_NE(sante, nullptr);
    EXPECT_TRUE(test::cliquer(sante, "MenuBâtiments"));
    // The menu's work may be queued, so pending events run before the window is looked up by its
    // name.
    test::traiterEvenements();
    // The cast gives null if the window is absent or of another class. The check below it does not
    // stop the helper, hence the guard before the grid is filled, and the callers assert on the
    // result themselves.
    auto* f = qobject_cast<Sanitaire_Batiments*>(ui::fenetre(sanitaire::kBatiments));
    EXPECT_NE(f, nullptr);
    // What the window's activation does.
    if (f) f->RemplirGrilleBatiments();
    return f;
  }

  // The sheet, opened from the list's menu "Enregistrement".
  static Sanitaire_Bat_Enr* ouvrirFiche(Sanitaire_Batiments* liste) {
    // The list must be open, as its menu is what opens the sheet. The reading of the two lists is
    // then called directly, standing for the activation, as in ouvrirListe.
    EXPECT_TRUE(test::cliquer(liste, "MenuEnregistrement"));
    test::traiterEvenements();
    auto* f = qobject_cast<Sanitaire_Bat_Enr*>(ui::fenetre(sanitaire::kBatimentsEnr));
    EXPECT_NE(f, nullptr);
    if (f) f->ChargerListes();
    return f;
  }

  static void doubleCliquer(QListWidget* l, int i) {
    // The row is made current first, as a real click would do, then the signal is emitted by hand.
    // No mouse position is involved, so the item need not be visible.
    l->setCurrentRow(i);
    emit l->itemDoubleClicked(l->item(i));
  }

  static QStringList textes(QListWidget* l) {
    QStringList t;
    // The texts are taken as they are, without trimming, so that the trailing blanks of the
    // intervention labels can be checked.
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
  }

  // Row 0 is the header, so the first record is on row 1.
  static QStringList ligne(ui::Grille* g, int r) { return test::textesLigne(g, r); }
  // The record numbers come from column 0, which has no width on screen but still holds its text.
  // Read from top to bottom, they give the order of the list in one comparison.
  static std::vector<int> numeros(ui::Grille* g) { return test::numerosGrille(g); }

  // Double-clicks cell (ligne, colonne) as the breeder does: a click, then the double-click.
  static void doubleCliquer(ui::Grille* g, int ligne, int colonne) {
    test::doubleCliquerCellule(g, ligne, colonne);
    test::traiterEvenements();
  }

  // Double-clicks a cell and chooses an item of the pop-up menu.
  static void choisir(Sanitaire_Batiments* f, int ligne, int colonne, const char* item) {
    // Emits the grid's signal directly, which goes straight to the window's handler without any
    // mouse event. The cell also sets the column to sort on and the row to delete.
    emit f->grille()->doubleClic(ligne, colonne);
    ASSERT_TRUE(f->menuFlot()->isVisible());
    // The menu is hidden before its item is triggered, so that no pop-up stays open for the steps
    // that follow.
    f->menuFlot()->hide();
    // The item is found by its object name, not by the French text shown. An ASSERT failing here
    // leaves this helper only: the test that called it goes on.
    QAction* a = f->menuFlot()->findChild<QAction*>(QString::fromUtf8(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    test::traiterEvenements();
  }
};

// --- A fresh folder, the first saves ------------------------------------------------------------------

TEST_F(BatimentsFenetre, AFreshFolderListsNothingAndTheFirstSavesWriteRecordsOneAndTwo) {
  // Both files must be absent at the start, otherwise the first save would not take number 1 and
  // the sizes checked below would be wrong.
  ASSERT_FALSE(existe(compteurs::Batiments.chemin));
  ASSERT_FALSE(existe(compteurs::Batiments.fichier));
  ajouterBatimentFerme("Ferme", "Bergerie été");
  ASSERT_TRUE(ecrireListe(chemins::InterventionsBatiments,
                          {ligneListe("Désinfection", "", 1), ligneListe("Dératisation", "", 2)}));

  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->windowTitle(), "Trevane - Korvel - Interventions sanitaires sur les bâtiments");
  ui::Grille* g = liste->grille();
  // An empty list still has two rows, the header and one blank row, so the grid is never reduced
  // to its header here.
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(ligne(g, 0), (QStringList{"", "Date", "Bâtiment", "Intervention", "Cout", "Observation"}));
  EXPECT_EQ(ligne(g, 1), QStringList(6, ""));
  EXPECT_EQ(g->couleurFond(1, 3), kOmbre);
  // A double-click on the empty row opens nothing.
  emit g->doubleClic(1, 2);
  EXPECT_FALSE(liste->menuFlot()->isVisible());
  EXPECT_EQ(g->couleurFond(1, 2), kOmbre);

  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  // The sheet's place is given in twips and the window's in pixels, hence the conversion before
  // comparing.
  EXPECT_EQ(fiche->y(), ui::twipsEnPixels(5000));
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "MaskEdBoxDate_0")), "15/03/2010");
  doubleCliquer(fiche->batiments(), 0);
  doubleCliquer(fiche->interventions(), 1);
  // Digits alone are typed; the mask supplies the slashes, so "02012010" is stored as
  // "02/01/2010".
  test::saisir(test::controle(fiche, "MaskEdBoxDate_0"), "02012010");
  test::saisir(test::controle(fiche, "TextNb_0"), "125,50");
  test::controle<QTextEdit>(fiche, "RichTextBox")->setPlainText("Produit à base de chlore\nrecommencer");
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();

  EXPECT_FALSE(ui::estChargee(sanitaire::kBatimentsEnr)) << "the sheet closes after its save";
  EXPECT_TRUE(messages().journal.empty());
  // What is stored differs from what was typed: the comma of the cost becomes a point, and the
  // single line feed of the observation becomes a carriage return and a line feed. The building is
  // its site and its name joined with no blank between them.
  const std::string un = octetsIntervention("FermeBergerie été", "Dératisation", "02/01/2010", "125.50",
                                            "Produit à base de chlore\r\nrecommencer");
  ASSERT_EQ(un.size(), 352u);
  EXPECT_EQ(batimentsFic(), un);
  // Byte 41 is the second letter of the intervention, whose field starts at byte 40: the "é" of
  // "Dératisation". One byte 0xE9 proves the code page, since UTF-8 would take two bytes and shift
  // the rest of the field.
  EXPECT_EQ(static_cast<unsigned char>(batimentsFic()[41]), 0xE9u) << "é in the 8-bit code page";
  EXPECT_EQ(totBat(), "1\r\n");

  liste->RemplirGrilleBatiments();
  EXPECT_EQ(ligne(g, 1), (QStringList{"1", "02/01/2010", "FermeBergerie été", "Dératisation", "125.50",
                                       "Produit à base de chlore\r\nrecommencer"}));

  // The next save: record 2, a fresh sheet; nothing chosen, the date emptied, no cost.
  fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  // The grey box is empty again: the building chosen for record 1 does not carry over to the next
  // sheet.
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "TextGris_0")), "");
  test::saisir(test::controle(fiche, "MaskEdBoxDate_0"), "");
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  // An emptied date is saved as the ten characters of the empty mask, not as blanks, and the list
  // shows it that way too. The part from byte 352 on is the whole of record 2, so nothing may
  // follow it.
  EXPECT_EQ(batimentsFic().substr(352), octetsIntervention("", "", "__/__/____", "", ""));
  EXPECT_EQ(totBat(), "2\r\n");
  liste->RemplirGrilleBatiments();
  // The newest record comes first even though its date is empty: the list follows the record
  // numbers, not the dates.
  EXPECT_EQ(numeros(g), (std::vector<int>{2, 1}));
  EXPECT_EQ(ligne(g, 1), (QStringList{"2", "__/__/____", "", "", "", ""}));
}

TEST_F(BatimentsFenetre, WithoutItsCountFileTheListShowsTheRecordsAndASaveAppendsAfterThem) {
  ajouterInterventionBat("FermeTunnel", "Paillage", "01/02/2009", "40");
  ajouterInterventionBat("FermeHangar", "Curage", "03/02/2009", "300");
  // Only the count goes; the two records stay, 704 bytes. The number of records then has to come
  // from the size of the file, 704 / 352 = 2, which makes the next save number 3.
  ASSERT_TRUE(supprimerFichier(compteurs::Batiments.chemin));
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(numeros(liste->grille()), (std::vector<int>{2, 1}));

  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  EXPECT_EQ(batimentsFic().size(), 3u * 352u);
  // Slot 1 is read again to show that the save did not start over at number 1 and write on the old
  // record.
  EXPECT_EQ(slotBat(1),
            octetsIntervention("FermeTunnel", "Paillage", "01/02/2009", "40", ""));
  // The save also brings the count file back, with the right number.
  EXPECT_EQ(totBat(), "3\r\n");
}

// --- The list -----------------------------------------------------------------------------------------

TEST_F(BatimentsFenetre, TheListShowsTheLiveRecordsNewestFirstShadedWithTheirWidths) {
  // The blanks around these texts are stored but must not show in the list: row 3 below expects
  // "FermeTunnel", "Paillage" and "paille neuve".
  ajouterInterventionBat("  FermeTunnel", "Paillage   ", "15/12/2005", "40", "  paille neuve  ");
  ajouterInterventionBat("FermeHangar", "Curage", "02/01/2006", "300");
  ajouterInterventionBat("FermeBergerie", "Chaulage", "10/06/2004", "20");
  // Record 2 is deleted before the next one is added. The number 2 is not used again: the next
  // intervention is record 4.
  ASSERT_TRUE(effacerInterventionBatiment(2));
  ajouterInterventionBat("FermeBergerie", "Désinfection", "01/01/2003", "100");
  // A slot marked deleted by an earlier program: every other field blank.
  EnrBatiment marque{};
  marque.Batiment = "@@@ ancien";
  // Slot 5 is written directly, past the usual save, so the count has to be raised to 5 by hand.
  // The mark is recognised by the "@@@" that begins the building, whatever text follows it.
  ASSERT_TRUE(FichierEnregistrements<EnrBatiment>(std::string(compteurs::Batiments.fichier)).ecrire(5, marque));
  ASSERT_TRUE(ecrireCompteur(compteurs::Batiments, 5));

  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  // The header and records 4, 3 and 1; slots 2 and 5 are marked deleted and take no row, so the
  // shading alternates over the rows shown and not over the record numbers.
  EXPECT_EQ(g->lignes(), 4);
  EXPECT_EQ(ligne(g, 1), (QStringList{"4", "01/01/2003", "FermeBergerie", "Désinfection", "100", ""}));
  EXPECT_EQ(ligne(g, 2), (QStringList{"3", "10/06/2004", "FermeBergerie", "Chaulage", "20", ""}));
  EXPECT_EQ(ligne(g, 3), (QStringList{"1", "15/12/2005", "FermeTunnel", "Paillage", "40", "paille neuve"}));
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(g->couleurFond(1, c), kOmbre);
    EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(3, c), kOmbre);
  }
  // Least widths of the columns, in twips. A column may be wider when its text or the font needs
  // it, hence "at least" below, but column 0 must be exactly 0: it holds the record number, hidden
  // from the breeder.
  const int dessin[6] = {0, 1000, 2000, 2000, 1000, 5000};
  EXPECT_EQ(g->largeurColonne(0), 0);
  for (int c = 1; c < 6; ++c) EXPECT_GE(g->largeurColonne(c), dessin[c]) << c;
  // The grid gives its widths in twips while the font measures in pixels, so the width is
  // converted first. A date of ten characters must fit whatever font the machine has.
  EXPECT_GE(ui::twipsEnPixels(g->largeurColonne(1)), g->fontMetrics().horizontalAdvance("00/00/0000"));
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);

  // Every record deleted: one empty shaded row; the count keeps the last number written.
  for (int n : {1, 3, 4}) ASSERT_TRUE(effacerInterventionBatiment(n));
  liste->RemplirGrilleBatiments();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(ligne(g, 1), QStringList(6, ""));
  EXPECT_EQ(g->couleurFond(1, 0), kOmbre);
  EXPECT_EQ(totBat(), "5\r\n");
}

TEST_F(BatimentsFenetre, ADoubleClickMarksTheCellAloneAndOpensTheMenu) {
  ajouterInterventionBat("FermeTunnel", "Paillage", "15/12/2005", "40");
  ajouterInterventionBat("FermeHangar", "Curage", "02/01/2006", "300");
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  QMenu* menu = liste->menuFlot();
  QStringList items;
  // A separator has no text of its own worth comparing, so it is written "-" to check its place
  // too.
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, (QStringList{"Effacer l'enregistrement", "-", "Tri croissant", "Tri décroissant"}));
  EXPECT_EQ(menu->title(), "MenuFlottant");

  doubleCliquer(g, 2, 3);
  EXPECT_TRUE(menu->isVisible());
  // The menu is hidden after each double-click. Left open, it would also spoil the later check
  // that the right button opens nothing.
  menu->hide();
  EXPECT_EQ(liste->colonneChoisie(), 3);
  EXPECT_EQ(g->couleurFond(2, 3), QColor(0, 0, 100));
  EXPECT_EQ(g->couleurTexte(2, 3), QColor(Qt::white));
  // Column 3 is left out of the loop, as it is the marked cell; the rest of row 2 keeps its white.
  // The shade of the cell above is checked next, so the mark spills neither along the row nor
  // along the column.
  for (int c : {0, 1, 2, 4, 5}) EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white)) << c;
  EXPECT_EQ(g->couleurFond(1, 3), kOmbre);

  // Another cell: the first mark goes.
  doubleCliquer(g, 1, 1);
  menu->hide();
  // The cell goes back to white because it is on row 2; on an odd row it would go back to the
  // shade.
  EXPECT_EQ(g->couleurFond(2, 3), QColor(Qt::white));
  EXPECT_EQ(g->couleurTexte(2, 3), QColor(Qt::black));
  EXPECT_EQ(g->couleurFond(1, 1), QColor(0, 0, 100));

  // The right button opens nothing; "Imprimer" does nothing.
  test::boutonDroitCellule(g, 1, 2);
  test::traiterEvenements();
  EXPECT_FALSE(menu->isVisible());
  const std::string avant = batimentsFic();
  // The menu must exist and accept the click, yet show no message and change no byte of the
  // records.
  ASSERT_TRUE(test::cliquer(liste, "MenuImprimer"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(batimentsFic(), avant);
}

// --- The deletion -------------------------------------------------------------------------------------

TEST_F(BatimentsFenetre, TheDeletionMarksTheSlotAfterYesAndTheNextSaveTakesTheNextNumber) {
  ajouterInterventionBat("FermeTunnel", "Paillage", "15/12/2005", "40", "paille");
  ajouterInterventionBat("FermeHangar", "Curage", "02/01/2006", "300", "fumier");
  ajouterInterventionBat("FermeBergerie", "Chaulage", "10/06/2004", "20");
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  const std::string avant = batimentsFic();

  // No: the files as they were.
  choisir(liste, 2, 4, "MenuFlotEffacer");
  // No answer was prepared for this question, and the unchanged files below show that it then
  // counts as No.
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un enregistrement sanitaire (Bâtiments)");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(batimentsFic(), avant);
  EXPECT_EQ(totBat(), "3\r\n");

  // Yes: the slot of the row's record, "@@@" and blanks then zero bytes; the list newest first again.
  choisir(liste, 1, 1, "MenuFlotTriCroissant");
  // Sorted on the date as text: "02/01/2006", "10/06/2004", "15/12/2005". Record 2 is now on row
  // 1, so the deletion that follows proves it goes by the hidden number and not by the place of
  // the row.
  EXPECT_EQ(numeros(g), (std::vector<int>{2, 3, 1}));
  // The answer is queued before the menu item is chosen, because the question is asked while the
  // item runs.
  messages().reponses = {true};
  choisir(liste, 1, 4, "MenuFlotEffacer");
  // The "@@@" and 37 blanks fill the 40 characters of the building, then 312 zero bytes replace
  // all the other fields: 3 + 37 + 312 = 352. The slot keeps its size, so the records after it
  // keep their numbers.
  const std::string efface = std::string("@@@") + std::string(37, ' ') + std::string(312, '\0');
  EXPECT_EQ(slotInterventionBatimentEffacee(), efface);
  EXPECT_EQ(slotBat(2), efface);
  // The neighbours are compared byte for byte: record 1 before byte 352, record 3 from byte 704
  // on. The count stays at 3, as it is the last number given and not the number of live records.
  EXPECT_EQ(batimentsFic().substr(0, 352), avant.substr(0, 352));
  EXPECT_EQ(batimentsFic().substr(704), avant.substr(704));
  EXPECT_EQ(totBat(), "3\r\n");
  EXPECT_EQ(numeros(g), (std::vector<int>{3, 1}));

  // A save after the deletion: number 4.
  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  EXPECT_EQ(totBat(), "4\r\n");
  // The new record takes slot 4, leaving the deleted slot as it was.
  EXPECT_EQ(slotBat(2), efface);
  liste->RemplirGrilleBatiments();
  EXPECT_EQ(numeros(g), (std::vector<int>{4, 3, 1}));
}

TEST_F(BatimentsFenetre, ARowWithoutARecordNumberOfTheFileDeletesNothing) {
  ajouterInterventionBat("FermeTunnel", "Paillage", "15/12/2005", "40");
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  const std::string avant = batimentsFic();
  // Numbers outside the file, which holds one record: zero, an empty cell, the number just past
  // the end, and one too large for a signed 16-bit integer.
  for (const QString& n : {QString("0"), QString(""), QString("2"), QString("40000")}) {
    g->setTexte(1, 0, n);
    // The deletion works on the grid's current row, which is set here since no double-click has
    // chosen one. Yes is answered each time, so it is the number that stops the deletion, not the
    // breeder.
    g->setLigne(1);
    messages().reponses = {true};
    liste->SupprimerEnregistrement();
    EXPECT_EQ(batimentsFic(), avant) << n.toStdString();
    EXPECT_EQ(totBat(), "1\r\n");
  }
  // Four messages for four tries: the confirmation alone, with no error message after it.
  EXPECT_EQ(messages().journal.size(), 4u) << "asked each time, then nothing";
  EXPECT_FALSE(effacerInterventionBatiment(0));
  EXPECT_FALSE(effacerInterventionBatiment(2));
  EXPECT_EQ(batimentsFic(), avant);
}

// --- The sorts ----------------------------------------------------------------------------------------

TEST_F(BatimentsFenetre, TheSortsOrderTheCellTextsAsShown) {
  // Records 1 and 3 share a date, 2 and 4 a cost, 3 and 4 a building, so the sorts meet equal
  // keys. The small "c" of "curage" and the accent of "Désinfection" test the comparison of
  // letters.
  ajouterInterventionBat("FermeTunnel", "Paillage", "15/12/2005", "20");    // 1
  ajouterInterventionBat("FermeHangar", "curage", "02/01/2006", "100");     // 2
  ajouterInterventionBat("FermeBergerie", "Chaulage", "15/12/2005", "9");   // 3
  ajouterInterventionBat("FermeBergerie", "Désinfection", "01/03/2004", "100");  // 4
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  struct Cas {
    int colonne;
    std::vector<int> croissant;
  };
  // Equal keys keep the order of the list (newest first); the descending order is the exact reverse.
  const Cas cas[] = {
      {1, {4, 2, 3, 1}},  // "Date": the day first, 02/01/2006 before 15/12/2005
      {4, {4, 2, 1, 3}},  // "Cout" as text: "100" before "20" before "9"
      {2, {4, 3, 2, 1}},  // "Bâtiment"
      {3, {3, 2, 4, 1}},  // "Intervention", letter case ignored, é with e
  };
  for (const Cas& c : cas) {
    // The list is rebuilt before each case, so equal keys start from 4, 3, 2, 1 and the result
    // does not depend on the sort of the case before.
    liste->RemplirGrilleBatiments();
    choisir(liste, 1, c.colonne, "MenuFlotTriCroissant");
    EXPECT_EQ(numeros(g), c.croissant) << c.colonne;
    // The sort ends with the plain colours of the rows, the chosen cell included, and with row 1
    // as the current row. The header is not sorted with the records.
    EXPECT_EQ(g->couleurFond(1, c.colonne), kOmbre) << "the mark is cleared";
    EXPECT_EQ(g->couleurFond(2, c.colonne), QColor(Qt::white));
    EXPECT_EQ(g->ligne(), 1);
    EXPECT_EQ(g->texte(0, 1), "Date");
    choisir(liste, 2, c.colonne, "MenuFlotTriDecroissant");
    // Equal keys are reversed too: on the date, the descending order is 1, 3, 2, 4. A stable
    // descending sort would leave 3 before 1 and fail here.
    EXPECT_EQ(numeros(g), std::vector<int>(c.croissant.rbegin(), c.croissant.rend())) << c.colonne;
  }
  EXPECT_EQ(ligne(g, 1), (QStringList{"1", "15/12/2005", "FermeTunnel", "Paillage", "20", ""}));
  EXPECT_EQ(g->largeurColonne(0), 0);

  // A rebuild brings back the order of entry.
  liste->RemplirGrilleBatiments();
  EXPECT_EQ(numeros(g), (std::vector<int>{4, 3, 2, 1}));
  // A row naming no record of the file is left out of a sort.
  g->setTexte(2, 0, "77");
  // Row 2 held record 3, whose number has just been replaced by 77. The three others sort as
  // curage, Désinfection, Paillage, which gives 2, 4, 1. The column chosen earlier has outlived
  // the rebuild.
  liste->TrierGrille(true);  // on "Intervention", the column double-clicked last
  EXPECT_EQ(numeros(g), (std::vector<int>{2, 4, 1}));
}

TEST_F(BatimentsFenetre, EveryCellReadsWholeWhateverItsWidestText) {
  // The first intervention's texts are the longest and narrow, the second's wider with fewer
  // characters: a column as wide as its text of the most characters would cut the second's.
  const std::string i(34, 'i'), w(20, 'W');
  ajouterInterventionBat("Ferme" + i, i, "15/12/2005", "1111111111", i + i);
  ajouterInterventionBat("Ferme" + w, w, "02/01/2006", "20", w + w);
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  EXPECT_EQ(numeros(g), (std::vector<int>{2, 1}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  // The sort refills the rows, so the widths are checked a second time after it.
  choisir(liste, 1, 3, "MenuFlotTriCroissant");
  EXPECT_EQ(numeros(g), (std::vector<int>{1, 2}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "the sort";
}

TEST_F(BatimentsFenetre, AnAccentedTextWiderThanALongerOneReadsWhole) {
  // Stored in Windows-1252: a text of ligatures, fewer characters but wider than the longest one,
  // is measured as the list shows it; a text cut at a zero byte is measured up to it, the wide
  // letters past it making it the widest of none.
  std::string l;
  // Each ligature is two bytes in UTF-8 but one in Windows-1252, so the 40 of them take 80 bytes
  // in this string and 40 in the record. A count of bytes would measure the wrong length.
  for (int k = 0; k < 40; ++k) l += "Œ";
  ajouterInterventionBat("FermeTunnel", "Paillage", "15/12/2005", "1", std::string(120, 'i'));
  ajouterInterventionBat("FermeTunnel", "Paillage", "02/01/2006", "2", l);
  ajouterInterventionBat("FermeTunnel", "Paillage", "03/01/2006", "3", std::string("x") + '\0' + std::string(150, 'W'));
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille();
  // Row 1 is record 3, the newest: its text stops at the zero byte, and the 150 letters after it
  // are neither shown nor measured.
  EXPECT_EQ(ligne(g, 1)[5], QStringLiteral("x"));
  EXPECT_EQ(ligne(g, 2)[5], QString::fromStdString(l));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

// --- The entry sheet ----------------------------------------------------------------------------------

TEST_F(BatimentsFenetre, TheSheetListsTheLiveBuildingsAndTheInterventionsUpToTheirEnd) {
  ajouterBatimentFerme("Moulin", "Tunnel");
  ajouterBatimentFerme(" Ferme ", " Bergerie 2 ");
  const int efface = ajouterBatimentFerme("Ferme", "Vieux hangar");
  // Card 3 is deleted but stays within the count, so the sheet has to skip it by its mark; card 5,
  // written below without touching the count, has to be left out by the count instead.
  ASSERT_TRUE(supprimerFicheTiers(compteurs::ExplBat, efface));
  ajouterBatimentFerme("ferme", "Abri");
  // A card past the count is not listed.
  EnrTiers apres = EnrTiers::disposition().vierge();
  apres.Numero = 5;
  apres.Libelle = "Ferme";
  apres.Nom = "Grange";
  ASSERT_TRUE(FichierEnregistrements<EnrTiers>(std::string(compteurs::ExplBat.fichier)).ecrire(5, apres));
  ASSERT_TRUE(ecrireListe(chemins::InterventionsBatiments,
                          {ligneListe("Désinfection", "", 1), ligneListe("Curage", "", 2), ligneListe(" Caché", "", 3),
                           ligneListe("Après", "", 4)}));

  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  // Site and name are trimmed, then joined. The order ignores letter case: by plain character
  // codes "fermeAbri" would come last, as small letters follow capitals.
  EXPECT_EQ(textes(fiche->batiments()), (QStringList{"fermeAbri", "FermeBergerie 2", "MoulinTunnel"}));
  // Each item carries the number of its card, which differs from its place once the list is
  // sorted: item 1, counted from 0, is card 2.
  EXPECT_EQ(fiche->batiments()->item(1)->data(Qt::UserRole).toInt(), 2);
  const QString desinfection = QString("Désinfection").leftJustified(40);
  // The list stops at the entry that begins with a blank: neither " Caché" nor "Après", which
  // follows it, is shown. The labels keep their full 40 characters.
  EXPECT_EQ(textes(fiche->interventions()), (QStringList{desinfection, QString("Curage").leftJustified(40)}));
  EXPECT_EQ(fiche->interventions()->item(1)->data(Qt::UserRole).toInt(), 2);

  // Each double-click replaces the grey box; the label keeps its trailing blanks.
  doubleCliquer(fiche->batiments(), 2);
  doubleCliquer(fiche->batiments(), 1);
  doubleCliquer(fiche->interventions(), 0);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "TextGris_0")), "FermeBergerie 2");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "TextGris_1")), desinfection);
  // The grey box is disabled, so a building gets there by a double-click and not by typing.
  EXPECT_FALSE(test::controle(fiche, "TextGris_0")->isEnabled());

  // The lists read again (the activation): the choices lost, the boxes kept; a new building shows.
  ajouterBatimentFerme("Ferme", "Bergerie 1");
  test::saisir(test::controle(fiche, "TextNb_0"), "12");
  fiche->ChargerListes();
  // The three buildings already listed and the new one. No row is selected after the reading, yet
  // the box still holds the building chosen before, and it is the box that the save must use.
  EXPECT_EQ(fiche->batiments()->count(), 4);
  EXPECT_EQ(fiche->batiments()->currentRow(), -1);
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "TextGris_0")), "FermeBergerie 2");
  EXPECT_EQ(test::texteBoite(test::controle(fiche, "TextNb_0")), "12");

  // An observation of 250 characters keeps 200; the label as listed, blanks included.
  test::controle<QTextEdit>(fiche, "RichTextBox")->setPlainText(QString(250, 'o'));
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  // The label padded to 40 characters gives the same bytes as the trimmed one, since the field is
  // filled with blanks to the same width. The date is the proposed one, left untouched.
  EXPECT_EQ(batimentsFic(), octetsIntervention("FermeBergerie 2", "Désinfection", "15/03/2010", "12", std::string(200, 'o')));
}

TEST_F(BatimentsFenetre, WithoutItsListsTheSheetListsNothingAndStillSaves) {
  // The building file is removed and the list of interventions was never written, so both lists of
  // the sheet come out empty. Neither choice is required for a save.
  ASSERT_TRUE(supprimerFichier(compteurs::ExplBat.fichier));
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->batiments()->count(), 0);
  EXPECT_EQ(fiche->interventions()->count(), 0);
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  EXPECT_EQ(totBat(), "1\r\n");
}

TEST_F(BatimentsFenetre, TheDateAndCostBoxesRefuseWhatIsWrong) {
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  auto* date = test::controle<ui::BoiteMasquee>(fiche, "MaskEdBoxDate_0");
  // April has 30 days, so 31/04/2009 is refused: the box returns to its empty mask and beeps.
  test::saisir(date, "31042009");
  EXPECT_EQ(test::texteBoite(date), "__/__/____");
  EXPECT_GT(messages().bips, 0);
  auto* cout = test::controle<QLineEdit>(fiche, "TextNb_0");
  test::saisir(cout, "12,5");
  EXPECT_EQ(cout->text(), "12.5");
  // One wrong letter empties the box; the "12" before it is not kept.
  test::saisir(cout, "12a");
  EXPECT_EQ(cout->text(), "");
  test::saisir(cout, "7");
  EXPECT_FALSE(existe(compteurs::Batiments.fichier)) << "nothing written before the save";
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  // The refused date is saved as the empty mask, and the last cost typed, "7", is the one written.
  EXPECT_EQ(batimentsFic(), octetsIntervention("", "", "__/__/____", "7", ""));
}

// --- Failures -----------------------------------------------------------------------------------------

TEST_F(BatimentsFenetre, AFailedSaveIsShownAndLeavesTheCountAndTheSheet) {
  ajouterInterventionBat("FermeTunnel", "Paillage", "15/12/2005", "40");
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  test::saisir(test::controle(fiche, "TextNb_0"), "55");
  const std::string avant = batimentsFic();
  // The record's write fails, then the count's.
  for (int k : {1, 2}) {
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(fiche, "Command3"));
    test::traiterEvenements();
    // Zero turns the forced failure off, so that it cannot reach a later write.
    essai::echouerALEcriture(0);
    // The journal is not emptied between the two passes: one message after the first, two after
    // the second, the latest at the back.
    ASSERT_EQ(messages().journal.size(), static_cast<std::size_t>(k)) << k;
    const auto& m = messages().journal.back();
    EXPECT_EQ(m.icone, ui::Icone::Critique);
    EXPECT_TRUE(m.texte.contains("Batiments.fic") || m.texte.contains("TotBat.fic")) << m.texte.toStdString();
    EXPECT_EQ(totBat(), "1\r\n") << k;
    EXPECT_EQ(batimentsFic(), avant) << k;
    ASSERT_TRUE(ui::estChargee(sanitaire::kBatimentsEnr)) << "the sheet stays open";
    EXPECT_EQ(test::texteBoite(test::controle(fiche, "TextNb_0")), "55");
  }
  // Then a sound save: record 2.
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  // The failed tries used up no number, so this save is record 2 and not 4. The same sheet served
  // for all three clicks, with the cost typed once.
  EXPECT_EQ(totBat(), "2\r\n");
  EXPECT_EQ(slotBat(2),
            octetsIntervention("", "", "15/03/2010", "55", ""));
}

TEST_F(BatimentsFenetre, AFullFileRefusesTheSaveBeforeAnyWrite) {
  // The largest value of a signed 16-bit integer, beyond which no number can be given. The count
  // is set alone, with no records behind it, so the data file must still be absent after the
  // refusal.
  ASSERT_TRUE(ecrireCompteur(compteurs::Batiments, 32767));
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  Sanitaire_Bat_Enr* fiche = ouvrirFiche(liste);
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(test::cliquer(fiche, "Command3"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("plein")) << messages().journal[0].texte.toStdString();
  EXPECT_FALSE(existe(compteurs::Batiments.fichier));
  EXPECT_EQ(totBat(), "32767\r\n");
  // The sheet stays open after the refusal, as it does after a failed write, so what was typed is
  // not lost.
  EXPECT_TRUE(ui::estChargee(sanitaire::kBatimentsEnr));
}

// --- Between windows ----------------------------------------------------------------------------------

TEST_F(BatimentsFenetre, ClosingTheListOrTheHealthWindowLeavesTheSheetOpen) {
  Sanitaire_Batiments* liste = ouvrirListe();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(ouvrirFiche(liste), nullptr);
  ui::FermerFenetre(liste);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kBatiments));
  EXPECT_TRUE(ui::estChargee(sanitaire::kBatimentsEnr));

  // The list is opened again while the sheet is still there. Closing the health window then takes
  // the list with it but not the sheet, which depends on neither of them.
  ASSERT_NE(ouvrirListe(), nullptr);
  ui::FermerFenetre(ui::fenetre(QStringLiteral("Sanitaire")));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kBatiments));
  EXPECT_TRUE(ui::estChargee(sanitaire::kBatimentsEnr));
}

}  // namespace
}  // namespace korvel
