// The register window driven offscreen on small farms: its grid, herd options, sorts, column
// chooser, deletion, printing, searches, double-click and right button, menus and caption clock.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Grilles.h"
#include "Horloge.h"
#include "IdentNotification.h"
#include "IdentParametres.h"
#include "Identification.h"
#include "Impressions.h"
#include "ModuleRegistre.h"
#include "Partage.h"
#include "Lisibilite.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using registre::Identification;

// Builds small farms on disk, opens the register window on them and checks what its grid, menus,
// searches and printing make of the records. A test starts from the complete ewe given here,
// changes the fields that matter and adds it; the number returned by ajouterAnimal is the one the
// grid keeps in its column 0, so rows are compared as lists of numbers. The herd filter and the
// day are shared state read at the opening and must be set before it. Later changes to the files
// reach the grid through a reload or a sort. A non-empty exit date makes the animal one that has
// left.
test::Animal brebis(const char* num, int destination = 0, const char* sortie = "") {
  auto a = test::animalVierge(num);
  a.identite.Destination = static_cast<std::int16_t>(destination);
  a.identite.Race = "Lacaune Lait";
  a.identite.Categorie = "Brebis lait";
  a.identite.Sexe = "F";
  a.identite.DateEntree = "07/03/2009";
  a.identite.DateNaissance = "01/01/2009";
  a.identite.NbAnimaux = "1";
  a.identite.Lot = "0001 Brebis";
  a.identite.Localisation2 = "Bergerie";
  a.genea.Ascendant[0].NumNational = "FR0000000001";
  a.genea.Ascendant[0].Nom = "Mère";
  a.genea.Ascendant[1].Race = "Texel";
  a.sortie.DateSortie = sortie;
  return a;
}

// A window that stands for a sheet of another module (a plain window of the program).
class FeuilleEssai : public ui::Feuille {};

class RegistreFenetre : public test::EssaiFenetres {
 protected:
  // The day is fixed so that the ages never depend on the real date: an animal born on 01/01/2009
  // is 45 days old in the tests that keep this day.
  RegistreFenetre() {
    registre::enregistrerFenetres();
    partage::DateDuJour = "15/02/2009";
  }

  // Shows the register by name and lets its events run. After an unloading the earlier pointer is
  // dead, so tests that reopen the window take the one returned here.
  Identification* ouvrir() {
    auto* f = qobject_cast<Identification*>(ui::afficher("Identification"));
    EXPECT_NE(f, nullptr);
    test::traiterEvenements();
    return f;
  }

  // Row 0 holds the titles, so reading starts at 1. An empty cell converts to 0: a register
  // without animals gives {0}, not an empty list.
  static std::vector<int> numeros(Identification* f) {
    std::vector<int> r;
    for (int l = 1; l < f->grille()->lignes(); ++l) r.push_back(f->grille()->texte(l, 0).toInt());
    return r;
  }

  // Double-clicks a cell; the pop-up menu it opens is closed again.
  static bool doubleCliquer(Identification* f, int ligne, int colonne) {
    // True when the menu opened, false when the row names no animal.
    return test::doubleCliquerMenu(f->grille(), f->menuFlot(), ligne, colonne);
  }

  // Double-clicks a cell of column `colonne` of the first row, then triggers an item of the menu.
  static void commande(Identification* f, int colonne, const QString& item, int appel = __builtin_LINE()) {
    // A failed assertion leaves this helper but not the test. The default argument
    // __builtin_LINE() is evaluated at the call, so the message gives the line of the test that
    // called.
    ASSERT_TRUE(doubleCliquer(f, 1, colonne)) << "called from line " << appel;
    ASSERT_TRUE(test::cliquer(f, item)) << item.toStdString();
  }

  // "Recherche" on a column: through the grid's menu when the column is shown; a column the
  // register always hides ("Bande") is reached by its command.
  static void rechercher(Identification* f, int colonne) {
    // A column of width 0 has no cell to double-click.
    if (f->grille()->largeurColonne(colonne) > 0) commande(f, colonne, "MenuFlotRecherche");
    else f->OuvrirRecherche(colonne);
  }
};

// --- The grid ---------------------------------------------------------------------------------------

TEST_F(RegistreFenetre, CellsOfAPresentAnExitedAndADeletedAnimal) {
  auto a = brebis("FR1000000001");
  // A band of 7 must show as "07", in two digits; the other animal's band of 0 shows as an empty
  // cell.
  a.identite.Bande = 7;
  a.identite.Sevre = 1;
  // With this flag the notification date appears in column 24; the second animal has a date
  // without the flag, and its cell stays empty.
  a.identite.Notification = 1;
  a.identite.DateNotification = "10/01/2009";
  a.identite.Reserve3 = "photo.jpg";
  const int present = test::ajouterAnimal(a);
  auto b = brebis("FR1000000002", 1, "10/02/2009");
  b.sortie.CategorieSortie = "B  Sortie Boucherie";
  b.sortie.Destination = "Abattoir du Lot";
  // The blank of a date box, separators included, must come out as an empty cell and not as
  // slashes.
  b.sortie.DatePasseport = "  /  /    ";
  b.identite.DateNotification = "11/01/2009";  // not notified: not shown
  const int sorti = test::ajouterAnimal(b);
  auto c = brebis("FR1000000003");
  // This number marks a deleted record, the same mark that the deletion writes. The record stays
  // in the file but gets no row.
  c.identite.NumNational = "@@@";
  test::ajouterAnimal(c);
  // Both herds (0) with the animals gone included (1); with 0 in second place the first row
  // expected below would be missing.
  partage::FiltreTroupeau = {0, 1};

  Identification* f = ouvrir();
  ui::Grille* g = f->grille();
  ASSERT_EQ(g->colonnes(), 35);
  // The title row and two animals: the deleted one is not counted.
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(numeros(f), (std::vector<int>{sorti, present}));
  // One text per column, from 0 to 34. The age is counted to the day of the program and not to the
  // exit: from 01/01/2009 to 15/02/2009 is 45 days, where the exit on 10/02/2009 would give 40.
  // "AS" in column 3 is the text of an animal whose Sevre is 0.
  const QStringList attenduSorti = {QString::number(sorti), "FR1000000002", "", "AS", "F", "Lacaune Lait", "Brebis lait",
                                    "FR0000000001", "Mère", "", "", "", "Texel", "Engraissement", "", "1", "0001 Brebis",
                                    "", "Bergerie", "", "07/03/2009", "", "", "01/01/2009", "", "", "", "45 jours",
                                    "B  Sortie Boucherie", "10/02/2009", "Abattoir du Lot", "", "", "", ""};
  for (int col = 0; col < 35; ++col) EXPECT_EQ(g->texte(1, col), attenduSorti[col]) << col;
  EXPECT_EQ(g->texte(2, 2), "07");
  EXPECT_EQ(g->texte(2, 3), "");
  EXPECT_EQ(g->texte(2, 13), "Repro");
  EXPECT_EQ(g->texte(2, 24), "10/01/2009");
  EXPECT_EQ(g->texte(2, 29), "");
  EXPECT_EQ(g->texte(2, 34), "*");
  // Titles, widths, shading of rows 2, 4, ...
  EXPECT_EQ(g->texte(0, 1), "N° Identification");
  EXPECT_EQ(g->texte(0, 3), "Sevr");
  EXPECT_EQ(g->texte(0, 18), "Localisation 2");
  // The record number is kept in a column of width 0, out of sight, yet it is what links a row to
  // its animal.
  EXPECT_EQ(g->largeurColonne(0), 0);
  EXPECT_EQ(g->largeurColonne(1), 2000);
  EXPECT_EQ(g->largeurColonne(3), 450);
  EXPECT_EQ(g->largeurColonne(14), 0);
  EXPECT_EQ(g->couleurFond(2, 5), ui::kJauneClair);
  EXPECT_EQ(g->couleurFond(1, 5), QColor(Qt::white));
  // Green as long as the column chooser hides nothing; the chooser's own test sees it turn red.
  EXPECT_EQ(test::controle<QLabel>(f, "Label0")->palette().color(QPalette::Window), ui::kVertClair);
}

TEST_F(RegistreFenetre, EveryDateAgeTitleAndTextReadsWholeInItsColumn) {
  // Full data: long texts in the columns the design keeps narrow.
  auto a = brebis("FR1234567890");
  a.identite.DateEntree = "17/12/2008";
  a.identite.DateNaissance = "20/04/2005";  // 45 months on 15/02/2009
  a.identite.Categorie = "Agneaux < 60 jours";
  a.identite.Lot = "0004 Agneaux d'engraissement";
  a.identite.Origine = "EARL des Causses du Larzac";
  a.identite.Observation = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir";
  test::ajouterAnimal(a);
  test::ajouterAnimal(brebis("FR1234567891"));
  Identification* f = ouvrir();
  ui::Grille* g = f->grille();
  ASSERT_EQ(g->lignes(), 3);
  const QFontMetrics cellules = g->fontMetrics(), titres = g->horizontalHeader()->fontMetrics();
  // Row 2: the older animal (newest first).
  EXPECT_EQ(g->texte(2, 27), "45 mois");
  // columnWidth is the real width in pixels, compared with the texts measured in the fonts in use.
  // The comparison is strict, so a text exactly as wide as its column fails.
  for (int c = 1; c < g->colonnes(); ++c) {
    if (g->isColumnHidden(c)) continue;
    EXPECT_GT(g->columnWidth(c), titres.horizontalAdvance(g->texte(0, c))) << "title of column " << c;
    for (int l = 1; l < g->lignes(); ++l)
      EXPECT_GT(g->columnWidth(c), cellules.horizontalAdvance(g->texte(l, c))) << "row " << l << " column " << c;
  }
  // Widening a column to fit its texts changes the real width only; largeurColonne must still give
  // the design's value.
  EXPECT_EQ(g->largeurColonne(20), 1000) << "the design's width stays the column's own";
}

TEST_F(RegistreFenetre, AWideTextOfFewerCharactersThanTheLongestIsNotCut) {
  // The longest texts of the fields are narrow ones ("iii..."); the other animal's are wider in
  // pixels with fewer characters ("WWW...").
  const auto remplir = [](test::Animal& a, char lettre, int longueur) {
    const std::string t(static_cast<std::size_t>(longueur), lettre);
    // Pointers to the fields let one loop fill them all with the same text.
    for (std::string* champ : {&a.identite.Ordre, &a.identite.Race, &a.identite.TypeEntree, &a.identite.Intervenant,
                               &a.identite.Origine, &a.identite.Categorie, &a.identite.Localisation1,
                               &a.identite.Localisation2, &a.identite.OrigineAchat, &a.identite.Transporteur})
      *champ = t;
    // The lot keeps its four digits and space before the text, as in the other records.
    a.identite.Lot = "0004 " + t;
    a.identite.Observation = t + t;
    a.genea.Ascendant[0].Nom = t;
    a.sortie.Destination = t;
  };
  auto etroite = brebis("FR1234567890");
  // 34 narrow letters against 20 wide ones: a column sized on the text with the most characters
  // would take the first and cut the second.
  remplir(etroite, 'i', 34);
  test::ajouterAnimal(etroite);
  auto large = brebis("FR1234567891");
  remplir(large, 'W', 20);
  test::ajouterAnimal(large);
  Identification* f = ouvrir();
  ui::Grille* g = f->grille();
  ASSERT_EQ(g->lignes(), 3);
  ASSERT_EQ(g->texte(1, 5), QString(20, u'W')) << "the wide breed, newest first";
  // The helper lists the cells whose text does not fit, so an empty list means that none is cut.
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  // Sorted again, the rows come from another set: still whole.
  f->TrierGrille(true);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

TEST_F(RegistreFenetre, AnEmptyRegisterKeepsOneEmptyRow) {
  Identification* f = ouvrir();
  // The title row plus one blank row.
  EXPECT_EQ(f->grille()->lignes(), 2);
  EXPECT_EQ(f->grille()->texte(1, 0), "");
  // The row names no animal: the double-click does nothing.
  partage::NumAnimalCourant = 5;
  EXPECT_FALSE(doubleCliquer(f, 1, 1));
  // The number set just before must be gone: a double-click that finds no animal clears the
  // current one instead of leaving the old choice in place.
  EXPECT_EQ(partage::NumAnimalCourant, 0);
}

TEST_F(RegistreFenetre, HerdOptionsAndTheSortisBox) {
  const int repro = test::ajouterAnimal(brebis("FR1000000001", 0));
  const int engr = test::ajouterAnimal(brebis("FR1000000002", 1));
  const int reproSorti = test::ajouterAnimal(brebis("FR1000000003", 0, "01/02/2009"));
  const int engrSorti = test::ajouterAnimal(brebis("FR1000000004", 1, "02/02/2009"));
  Identification* f = ouvrir();
  // The default state: both herds, animals gone left out, hence two rows out of four.
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_0")->isChecked());
  EXPECT_FALSE(test::controle<QCheckBox>(f, "CheckSortis")->isChecked());
  EXPECT_EQ(numeros(f), (std::vector<int>{engr, repro}));

  struct Cas {
    const char* controle;
    // First the index of the herd option, then the "Sortis" box as 0 or 1.
    std::array<int, 2> filtre;
    std::vector<int> attendu;
  };
  // The cases are a sequence and depend on their order, since each click starts from the state
  // left by the one before. The box is toggled twice: {1, 0} becomes {1, 1}, and later {3, 1}
  // becomes {3, 0}.
  const Cas cas[] = {
      {"Option1_1", {1, 0}, {repro}},
      {"CheckSortis", {1, 1}, {reproSorti, repro}},
      {"Option1_2", {2, 1}, {engrSorti, engr}},
      {"Option1_0", {0, 1}, {engrSorti, reproSorti, engr, repro}},
      {"Option1_3", {3, 1}, {engrSorti, reproSorti}},
      {"CheckSortis", {3, 0}, {engrSorti, reproSorti}},  // "ETAT SORTIS" lists the animals gone whatever the box
      {"Option1_2", {2, 0}, {engr}},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(test::cliquer(f, c.controle));
    EXPECT_EQ(partage::FiltreTroupeau, c.filtre) << c.controle;
    EXPECT_EQ(numeros(f), c.attendu) << c.controle;
  }
}

TEST_F(RegistreFenetre, LoadingTakesTheSharedFilterAndSetsTheCaption) {
  test::ajouterAnimal(brebis("FR1000000001"));
  const int sorti = test::ajouterAnimal(brebis("FR1000000002", 0, "01/02/2009"));
  // Set before the opening: the window must take its option and its box from here instead of
  // imposing its own defaults.
  partage::FiltreTroupeau = {3, 1};
  partage::SuffixeTitre = " - GAEC des Sources";
  // Values other than 0, so that the clearing done by the loading can be seen.
  partage::NumAnimalCourant = 4;
  partage::NbAnimalCourant = 3;
  // 12/01/2009 is a Monday, which gives the day name checked below, trailing space included.
  partage::DateDuJour = "12/01/2009";
  Identification* f = ouvrir();
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_3")->isChecked());
  EXPECT_TRUE(test::controle<QCheckBox>(f, "CheckSortis")->isChecked());
  EXPECT_EQ(numeros(f), (std::vector<int>{sorti}));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_EQ(partage::NbAnimalCourant, 0);
  // This caption has two spaces before "Registre" and the clock's caption has one; both are
  // compared to the character.
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel -  Registre d'Identification des animaux - GAEC des Sources");
  EXPECT_EQ(f->nomJour(), "Lundi ");
  auto* horloge = f->findChild<ui::HorlogeTitre*>();
  ASSERT_NE(horloge, nullptr);
  // The caption is asked for a given moment, so the test neither waits for the clock nor depends
  // on the real time.
  EXPECT_EQ(horloge->titreA(QDateTime(QDate(2009, 1, 12), QTime(14, 5, 9))),
            "Trevane - Korvel - Registre d'Identification des animaux  -  Lundi   12/01/2009 14:05:09 - GAEC des Sources");
}

TEST_F(RegistreFenetre, ComingBackFromAnotherWindowReloadsButNotFromADialog) {
  test::ajouterAnimal(brebis("FR1000000001"));
  // A plain sheet registered under a test name: for the register it counts as another window of
  // the program, which the QDialog below does not.
  ui::enregistrerFenetre("EssaiRegistreFeuille", [] { return new FeuilleEssai; });
  Identification* f = ouvrir();
  // The register must be active once before it is left, so that the activations that follow are
  // returns to it.
  test::activer(f);
  test::traiterEvenements();
  ASSERT_EQ(f->grille()->lignes(), 2);
  // Added behind the open window. The row count then tells what happened: 2 means the grid is as
  // it was, 3 means it was read again.
  test::ajouterAnimal(brebis("FR1000000002"));

  QDialog boite;
  boite.show();
  test::activer(&boite);
  boite.hide();
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille()->lignes(), 2) << "a message box or dialog does not reload";

  test::activer(ui::afficher("EssaiRegistreFeuille"));
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille()->lignes(), 3);
}

// The register opened again: while the animal files are as they were read, the rows of the last
// reload serve again for the same herd option, "Sortis" box and day (the same rows, cells and
// widths); written since, by this program or by another one (another size, or the same size at
// another time), or after a sort or another option, they are read again.
TEST_F(RegistreFenetre, OpenedAgainTheRegisterServesItsRowsUntilAFileChanges) {
  // The second animal has left, so the filter must include the animals gone for both rows to
  // appear.
  partage::FiltreTroupeau = {0, 1};
  test::Animal a = brebis("FR1000000001");
  // A breed found in this record alone; its seven letters are replaced at the end by seven others,
  // which keeps the file's size.
  a.identite.Race = "Rosette";
  test::ajouterAnimal(a);
  test::Animal b = brebis("FR1000000002", 0, "01/02/2009");
  // A wide text makes the column widths specific to these rows, so widths that were not restored
  // would be noticed.
  b.identite.Race = std::string(20, 'W');
  test::ajouterAnimal(b);
  Identification* f = ouvrir();
  ASSERT_TRUE(test::montreTexte(f->grille(), "Rosette"));
  const QStringList avant = test::cellulesEtLargeurs(f->grille());
  // The address of the row source is kept, because equal cells alone would not tell rows served
  // again from rows read again.
  const ui::SourceLignes* lignes = f->grille()->modele().source();
  ASSERT_NE(lignes, nullptr);
  ASSERT_EQ(numeros(f), (std::vector<int>{2, 1}));
  ui::decharger("Identification");
  f = ouvrir();
  EXPECT_EQ(f->grille()->modele().source(), lignes) << "the rows of the last reload";
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille()), avant);
  // Sorted, then opened again: the register as the reload shows it.
  commande(f, 3, "MenuTitresTriPlus");
  // The sort reverses the reload's order, so the next opening shows whether the sorted rows were
  // wrongly kept.
  ASSERT_EQ(numeros(f), (std::vector<int>{1, 2}));
  ui::decharger("Identification");
  f = ouvrir();
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille()), avant);
  // Another herd option ("Sortis" unticked leaves the animal gone out), then the first one again.
  partage::FiltreTroupeau[1] = 0;
  ui::decharger("Identification");
  f = ouvrir();
  // Animal 2 has left and the box is now off; rows kept for the former filter would still show it.
  EXPECT_EQ(numeros(f), (std::vector<int>{1}));
  partage::FiltreTroupeau[1] = 1;
  ui::decharger("Identification");
  f = ouvrir();
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille()), avant);

  // Written by this program.
  ui::decharger("Identification");
  test::ajouterAnimal(brebis("FR1000000003"));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{3, 2, 1}));
  // By another program: the last record cut off (another size).
  ui::decharger("Identification");
  // Cuts exactly one record, the identity of animal 3, by the length the record layout gives.
  test::couperFin(chemins::Identites, static_cast<std::size_t>(EnrIdentite::disposition().longueur()));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{2, 1}));
  // The same size at another time: the breed of animal 1 written over.
  ui::decharger("Identification");
  // Neither size nor record count changes here, so the time of writing is what tells that the file
  // is different.
  ASSERT_TRUE(test::recrireALaMemeTaille(chemins::Identites, "Rosette", "Blanche"));
  f = ouvrir();
  EXPECT_TRUE(test::montreTexte(f->grille(), "Blanche"));
  EXPECT_FALSE(test::montreTexte(f->grille(), "Rosette"));
}

// --- Sort ---------------------------------------------------------------------------------------------

TEST_F(RegistreFenetre, SortTheTrickiestRows) {
  // Entry dates across a year end, one animal without a date; counts as text; ages.
  auto a = brebis("FR1000000001");
  // Chosen against a comparison of texts: "01/01/2009" comes before "31/12/2008" as text but after
  // it as a date.
  a.identite.DateEntree = "01/01/2009";
  a.identite.NbAnimaux = "10";
  a.identite.DateNaissance = "01/01/2009";  // 45 days
  const int n1 = test::ajouterAnimal(a);
  auto b = brebis("FR1000000002");
  b.identite.DateEntree = "31/12/2008";
  b.identite.NbAnimaux = "2";
  b.identite.DateNaissance = "15/08/2008";  // 184 days
  // Shows in column 3 after a sort, where the reload shows the weaning text.
  b.identite.Ordre = "Rosette";
  const int n2 = test::ajouterAnimal(b);
  auto c = brebis("FR1000000003");
  c.identite.DateEntree = "";
  c.identite.NbAnimaux = "1";
  c.identite.DateNaissance = "";
  const int n3 = test::ajouterAnimal(c);
  Identification* f = ouvrir();
  ui::Grille* g = f->grille();
  // The reload's order is newest record first, whatever the dates say.
  ASSERT_EQ(numeros(f), (std::vector<int>{n3, n2, n1}));

  commande(f, 20, "MenuTitresTriPlus");
  EXPECT_EQ(f->colonneChoisie(), 20);
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1})) << "the animal without an entry date is left out";
  // A sort lays the grid out differently from a reload: column 3 goes from "Sevr" to "Ordre" and
  // column 18 from "Localisation 2" to "Site - Bâtiment".
  EXPECT_EQ(g->texte(0, 3), "Ordre");
  EXPECT_EQ(g->texte(0, 18), "Site - Bâtiment");
  EXPECT_EQ(g->texte(1, 3), "Rosette");
  // A band of 0 reads "00" after a sort, where the reload leaves the cell empty.
  EXPECT_EQ(g->texte(1, 2), "00");
  // The shading also starts on row 1 here; after a reload it starts on row 2.
  EXPECT_EQ(g->couleurFond(1, 4), ui::kJauneClair);
  EXPECT_EQ(g->couleurFond(2, 4), QColor(Qt::white));
  EXPECT_EQ(g->largeurColonne(3), 450) << "widths stay";
  commande(f, 20, "MenuTitresTriMoins");
  EXPECT_EQ(numeros(f), (std::vector<int>{n1, n2}));

  // "Ensemble du Troupeau" brings every animal back.
  commande(f, 1, "MenuFlotEnsemble");
  // The animal without an entry date returns, so the sort had dropped it from the list and not
  // from the files.
  EXPECT_EQ(numeros(f), (std::vector<int>{n3, n2, n1}));
  commande(f, 15, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(f), (std::vector<int>{n3, n1, n2})) << "1, 10, 2 as texts";
  commande(f, 27, "MenuTitresTriPlus");
  // The animal without a birth date has no age and is left out, like the one without an entry date
  // in the date sort.
  EXPECT_EQ(numeros(f), (std::vector<int>{n1, n2})) << "45 days before 6 months";
  EXPECT_EQ(g->texte(2, 27), "6 mois");
}

// A sort reads the animals again: a row changed on disk since the reload shows its new texts, and
// the columns are sized on the rows the sort shows (an animal left out takes its wide texts away).
TEST_F(RegistreFenetre, ASortShowsTheRowsAsTheFilesNowHoldThemSizedOnThoseRows) {
  auto a = brebis("FR1000000001");
  a.identite.DateEntree = "01/01/2009";
  const int n1 = test::ajouterAnimal(a);
  auto b = brebis("FR1000000002");
  b.identite.DateEntree = "31/12/2008";
  b.identite.Bande = 7;
  const int n2 = test::ajouterAnimal(b);
  auto c = brebis("FR1000000003");
  c.identite.DateEntree = "";  // no key on "Date Entrée"
  // The widest breed belongs to the animal that the date sort leaves out, so that sort has to
  // narrow the column.
  c.identite.Race = std::string(40, 'W');
  c.identite.Bande = 12345;
  const int n3 = test::ajouterAnimal(c);
  Identification* f = ouvrir();
  ui::Grille* g = f->grille();
  // Real widths in pixels, for every column, hidden ones included.
  const auto largeurs = [g] {
    std::vector<int> w;
    for (int k = 0; k < g->colonnes(); ++k) w.push_back(g->columnWidth(k));
    return w;
  };
  const std::vector<int> toutes = largeurs();

  commande(f, 20, "MenuTitresTriPlus");
  ASSERT_EQ(numeros(f), (std::vector<int>{n2, n1}));
  const std::vector<int> triees = largeurs();
  // The column is narrower than with all three animals, so its width was worked out again on the
  // two rows left.
  EXPECT_LT(triees[5], toutes[5]) << "the wide breed is no longer shown";
  EXPECT_EQ(g->texte(1, 2), "07");
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  commande(f, 20, "MenuTitresTriMoins");
  EXPECT_EQ(numeros(f), (std::vector<int>{n1, n2}));
  // The opposite order shows the same rows, and the widths depend on the rows and not on their
  // order.
  EXPECT_EQ(largeurs(), triees);

  // Animal 1's breed changed on disk: the next sort shows it.
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  // Written straight to the file while the window is open; the grid learns of it only by reading
  // the records again.
  EnrIdentite i = identites.lire(n1);
  i.Race = "Texel";
  ASSERT_TRUE(identites.ecrire(n1, i));
  commande(f, 20, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));
  // In ascending order animal 1 is on row 2, entered on 01/01/2009 after the other on 31/12/2008.
  EXPECT_EQ(g->texte(2, 5), "Texel");
  // "Texel" replaces "Lacaune Lait" in one row, but the other row still holds the longer breed, so
  // no width moves.
  EXPECT_EQ(largeurs(), triees);

  // Animal 3 given an entry date, the whole flock shown again: sorted in, its wide breed widens
  // its column again.
  EnrIdentite k = identites.lire(n3);
  k.DateEntree = "01/02/2009";
  ASSERT_TRUE(identites.ecrire(n3, k));
  commande(f, 1, "MenuFlotEnsemble");
  commande(f, 20, "MenuTitresTriPlus");
  // 31/12/2008, then 01/01/2009, then 01/02/2009: with a date the third animal now has a place in
  // the sort.
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1, n3}));
  EXPECT_EQ(g->columnWidth(5), toutes[5]);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  // Sorted again on another column, its rows unchanged: the same widths.
  const std::vector<int> avecTrois = largeurs();
  commande(f, 1, "MenuTitresTriMoins");
  EXPECT_EQ(numeros(f), (std::vector<int>{n3, n2, n1}));
  EXPECT_EQ(largeurs(), avecTrois);
  // Two digits is a minimum for the band, not a limit: 12345 shows whole.
  EXPECT_EQ(g->texte(1, 2), "12345");
}

// --- Column chooser -----------------------------------------------------------------------------------

TEST_F(RegistreFenetre, TheColumnChooserWritesTheFileAndLaysTheRegisterOut) {
  test::ajouterAnimal(brebis("FR1000000001"));
  Identification* f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  auto* choix = qobject_cast<registre::Ident_Parametres*>(ui::fenetre("Ident_Paramètres"));
  ASSERT_NE(choix, nullptr);
  EXPECT_EQ(choix->windowTitle(), "Trevane - Korvel - Paramètres d'affichage d' Identité des animaux");
  // Box i governs column i. Box 35 is not a column: it is the option for the animals gone, and it
  // starts unticked.
  for (int i = 1; i <= 34; ++i) EXPECT_TRUE(choix->check(i)->isChecked()) << i;
  EXPECT_FALSE(choix->check(35)->isChecked());
  EXPECT_EQ(choix->check(5)->text(), "Race");

  choix->check(5)->setChecked(false);
  ASSERT_TRUE(test::cliquer(choix, "Command1"));
  test::traiterEvenements();
  // Saving also closes the chooser.
  EXPECT_FALSE(ui::estChargee("Ident_Paramètres"));
  // One line of 35 values of 0 or 1 in the order of the boxes, ended by CR LF. The fifth is 0 for
  // the breed just unticked, the last is 0 for box 35.
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\IdentParamètres.fic"),
            "1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0\r\n");
  ui::Grille* g = f->grille();
  EXPECT_EQ(g->largeurColonne(5), 0);
  // The chooser and the reload set different widths for the same column: 1300 here, 2000 after the
  // reload below. Hidden columns stay at 0 in both.
  EXPECT_EQ(g->largeurColonne(16), 1300) << "the chooser's widths";
  // Red warns that at least one column is hidden.
  EXPECT_EQ(test::controle<QLabel>(f, "Label0")->palette().color(QPalette::Window), ui::kRougeClair);
  // The reload keeps the column hidden.
  f->Recharge();
  EXPECT_EQ(g->largeurColonne(5), 0);
  EXPECT_EQ(g->largeurColonne(16), 2000);

  // Reopened: the boxes as saved. Only "Voir les animaux sortis" changed: Label0 green.
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  // The first chooser was unloaded when it saved, so its pointer must be replaced.
  choix = qobject_cast<registre::Ident_Parametres*>(ui::fenetre("Ident_Paramètres"));
  ASSERT_NE(choix, nullptr);
  EXPECT_FALSE(choix->check(5)->isChecked());
  choix->check(5)->setChecked(true);
  choix->check(35)->setChecked(true);
  // Already ticked, so nothing changes in the file; it shows that a tick cannot bring out a column
  // whose own width is 0.
  choix->check(8)->setChecked(true);
  ASSERT_TRUE(test::cliquer(choix, "Command1"));
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\IdentParamètres.fic"),
            "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  // All the columns are ticked again, hence green; box 35 does not count as a column.
  EXPECT_EQ(test::controle<QLabel>(f, "Label0")->palette().color(QPalette::Window), ui::kVertClair);
  EXPECT_EQ(g->largeurColonne(8), 0) << "a column of width 0 in the table stays invisible";
}

// --- Deletion ---------------------------------------------------------------------------------------

TEST_F(RegistreFenetre, DeletionAsksThenDeletesTheAnimalOfTheRow) {
  const int garde = test::ajouterAnimal(brebis("FR1000000001"));
  const int n = test::ajouterAnimal(brebis("FR1000000002"));
  Identification* f = ouvrir();
  // The whole file is kept, to prove that a refusal writes nothing and that a deletion touches one
  // record.
  const std::string avant = test::octets("\\Identite\\Identites.fic");

  // The answer is prepared before the click, since the question is put while the command runs.
  messages().reponses = {false};
  commande(f, 1, "MenuFlotEffacer");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  // Refused: not one byte of the file differs and both rows stay.
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic"), avant);
  EXPECT_EQ(numeros(f), (std::vector<int>{n, garde}));

  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  const std::string apres = test::octets("\\Identite\\Identites.fic");
  // A record takes 1288 bytes, so the first animal is bytes 0 to 1287 and the second starts at
  // 1288.
  EXPECT_EQ(apres.substr(0, 1288), avant.substr(0, 1288)) << "the other animal is untouched";
  // The number starts 4 bytes into the record and fills 20 characters: "@@@" and 17 spaces. The
  // record is marked in place and not removed, so the numbers of the other animals do not shift.
  EXPECT_EQ(apres.substr(1288 + 4, 20), "@@@                 ");
  EXPECT_EQ(numeros(f), (std::vector<int>{garde}));
  // The double-click had made this animal the current one; after its deletion nothing may point to
  // it any more.
  EXPECT_EQ(partage::NumAnimalCourant, 0);
}

// --- Printing ---------------------------------------------------------------------------------------

TEST_F(RegistreFenetre, PrintsTheShownColumnsUnderItsTitle) {
  auto a = brebis("FR1000000001");
  a.identite.Lot = "0007 Agnelles";
  test::ajouterAnimal(a);
  // Written before the opening, so that the window loads with the column already hidden. The array
  // has 36 places so that a column's number is its index, as with 16 for the lot.
  registre::ecrireColonnesVisibles([] {
    std::array<int, 36> v{};
    v.fill(1);
    v[16] = 0;  // "Lot" hidden
    return v;
  }());
  Identification* f = ouvrir();
  // The print is captured as text. The assertion sits in a lambda, so its failure ends the lambda
  // and the checks below still run.
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  EXPECT_TRUE(texte.contains("Registre d'Identification des animaux 15/02/2009")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("FR1000000001"));
  EXPECT_TRUE(texte.contains("Lacaune Lait"));
  // This word occurs in the lot alone, so finding it would mean that the hidden column was
  // printed.
  EXPECT_FALSE(texte.contains("Agnelles")) << "a hidden column is not printed";
  EXPECT_TRUE(messages().journal.empty());
}

// --- Searches -----------------------------------------------------------------------------------------

TEST_F(RegistreFenetre, SearchesNarrowTheListedAnimals) {
  auto a = brebis("FR1000000001");
  // Animals 1 and 3 share the band and animals 2 and 3 the breed, so a wrong criterion gives a
  // different pair.
  a.identite.Bande = 12;
  a.identite.DateNaissance = "10/01/2009";  // 36 days
  const int n1 = test::ajouterAnimal(a);
  auto b = brebis("FR1000000002", 1);
  b.identite.Race = "Texel";
  b.identite.DateEntree = "20/01/2009";
  b.identite.DateNaissance = "15/02/2008";  // 366 days
  const int n2 = test::ajouterAnimal(b);
  auto c = brebis("FR1000000003");
  c.identite.Race = "Texel";
  c.identite.Bande = 12;
  // Without an entry date this animal must be absent from every period searched on column 20.
  c.identite.DateEntree = "";
  const int n3 = test::ajouterAnimal(c);
  Identification* f = ouvrir();
  const std::vector<int> tous = {n3, n2, n1};
  ASSERT_EQ(numeros(f), tous);

  struct Cas {
    const char* nom;
    int colonne;
    std::function<void()> saisir;
    // The panel is not tied to one column: breed (5) and destination (13) both use panel 3.
    int panneau;
    std::vector<int> attendu;  // empty: nothing found
    QString message;
  };
  auto boite = [&](const char* nom) { return test::controle<QLineEdit>(f, nom); };
  auto date = [&](const char* nom) { return test::controle<ui::BoiteMasquee>(f, nom); };
  // One window serves every case, so the values typed in one remain for the next unless they are
  // put back at the end of the loop. The text searches ignore spaces around the value but not its
  // case, and "0012" finds band 12 because bands are compared as numbers.
  const std::vector<Cas> cas = {
      {"numéro", 1, [&] { boite("TextNb_1")->setText("1000000002"); }, 1, {n2}, {}},
      {"numéro absent", 1, [&] { boite("TextNb_1")->setText("1000000009"); }, 1, {}, "FR 1000000009\r Rien en fichier"},
      {"pays", 1, [&] {
         // The digits exist, but under "FR": the country must match as well.
         boite("Text_1")->setText("BE");
         boite("TextNb_1")->setText("1000000002");
       }, 1, {}, "BE 1000000002\r Rien en fichier"},
      {"bande", 2, [&] { boite("TextNb_2")->setText("12"); }, 2, {n3, n1}, {}},
      {"bande zéros", 2, [&] { boite("TextNb_2")->setText("0012"); }, 2, {n3, n1}, {}},
      {"race", 5, [&] { boite("Text_3")->setText("Texel"); }, 3, {n3, n2}, {}},
      {"race casse", 5, [&] { boite("Text_3")->setText("texel"); }, 3, {}, "texel\r Rien en fichier"},
      {"destination", 13, [&] { boite("Text_3")->setText(" Engraissement "); }, 3, {n2}, {}},
      {"période", 20, [&] {
         // Animal 2 entered on 20/01/2009. Animal 1 entered on 07/03/2009, after the end, and
         // animal 3 has no date.
         date("MaskEdBoxDate_0")->setTexte("01/01/2009");
         date("MaskEdBoxDate_1")->setTexte("31/01/2009");
       }, 8, {n2}, {}},
      {"période ouverte", 20, [&] {
         // With no end the period stays open, so the entry on 07/03/2009 is found even though it
         // is later than the day of the program.
         date("MaskEdBoxDate_0")->setTexte("01/01/2009");
         date("MaskEdBoxDate_1")->vider();
       }, 8, {n2, n1}, {}},
      {"âge en jours", 27, [&] {
         // Both limits are included: animal 3 is exactly 45 days old and animal 1 is 36, while
         // animal 2 is 366.
         boite("TextNb_9")->setText("0");
         boite("TextNb_10")->setText("45");
       }, 9, {n3, n1}, {}},
      {"âge en années", 27, [&] {
         // The first option button counts in years. From 15/02/2008 to 15/02/2009 is one full
         // year, and the empty second box sets no upper limit.
         boite("TextNb_9")->setText("1");
         boite("TextNb_10")->clear();
         test::controle<QRadioButton>(f, "Option9_0")->setChecked(true);
       }, 9, {n2}, {}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    // A search looks among the rows listed, so the full list is restored first or a case would
    // depend on the one before.
    f->Recharge();
    f->MasquerCadresRecherche();  // an open panel lies over the grid's first rows
    messages().journal.clear();
    rechercher(f, x.colonne);
    QGroupBox* cadre = f->cadreRecherche(x.panneau);
    ASSERT_TRUE(cadre && cadre->isVisible());
    // Panels are shared between columns, so the title has to follow the column searched.
    EXPECT_EQ(cadre->title(), f->grille()->texte(0, x.colonne));
    x.saisir();
    ASSERT_TRUE(test::cliquer(f, QString("CommandChercher_%1").arg(x.panneau)));
    if (x.attendu.empty()) {
      ASSERT_EQ(messages().journal.size(), 1u);
      EXPECT_EQ(messages().journal[0].texte, x.message);
      EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
      // A search that finds nothing leaves the list as it was and its panel open, so the value can
      // be corrected.
      EXPECT_EQ(numeros(f), tous) << "the grid is unchanged";
      EXPECT_TRUE(cadre->isVisible());
    } else {
      // The text after << is evaluated only when the check fails, so the first message is not read
      // from an empty journal.
      EXPECT_TRUE(messages().journal.empty()) << messages().journal[0].texte.toStdString();
      EXPECT_EQ(numeros(f), x.attendu);
      EXPECT_FALSE(cadre->isVisible());
    }
    // The country and the age unit were changed by some cases; without this, the next ones would
    // search under "BE" or in years.
    test::controle<QLineEdit>(f, "Text_1")->setText("FR");
    test::controle<QRadioButton>(f, "Option9_2")->setChecked(true);
  }

  // A search looks among the animals listed: after the race search, the band search finds only
  // the Texel of band 12.
  f->Recharge();
  commande(f, 5, "MenuFlotRecherche");
  boite("Text_3")->setText("Texel");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_3"));
  ASSERT_EQ(numeros(f), (std::vector<int>{n3, n2}));
  rechercher(f, 2);
  boite("TextNb_2")->setText("12");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_2"));
  // Animal 1 is also in band 12 but was already out of the list after the breed search.
  EXPECT_EQ(numeros(f), (std::vector<int>{n3}));
}

TEST_F(RegistreFenetre, AMalformedSearchValueIsRefusedAndChangesNothing) {
  test::ajouterAnimal(brebis("FR1000000001"));
  const int n = test::ajouterAnimal(brebis("FR1000000002"));
  Identification* f = ouvrir();
  const auto tous = numeros(f);

  // The number part must have the length of Affichages.fic's value 2 (10 at first run).
  commande(f, 1, "MenuFlotRecherche");
  auto* numero = test::controle<QLineEdit>(f, "TextNb_1");
  EXPECT_EQ(numero->maxLength(), 10);
  // Nine digits where ten are wanted. The value is refused by its length, before any search, and
  // the box is emptied.
  numero->setText("100000000");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect");
  EXPECT_EQ(numero->text(), "");
  EXPECT_EQ(numeros(f), tous);

  // A period ending before it starts.
  f->MasquerCadresRecherche();
  commande(f, 23, "MenuFlotRecherche");
  auto* debut = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  auto* fin = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_1");
  EXPECT_EQ(fin->texte(), "15/02/2009") << "the period ends today";
  // Later than the end already filled in, 15/02/2009. The refusal clears the start box back to its
  // empty mask.
  debut->setTexte("01/03/2009");
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Consultations - Dates Début et Fin");
  EXPECT_EQ(debut->texte(), "__/__/____");
  EXPECT_EQ(numeros(f), tous);

  // A band that is not a whole number.
  f->MasquerCadresRecherche();
  rechercher(f, 2);
  // A decimal must be refused outright, not cut down to band 1.
  test::controle<QLineEdit>(f, "TextNb_2")->setText("1.5");
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_2"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "BANDE - Nombre incorrect");
  EXPECT_EQ(numeros(f), tous);

  // The calendar fills the start box and hides itself; its "X" does nothing in the register.
  f->MasquerCadresRecherche();
  commande(f, 23, "MenuFlotRecherche");
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  // This button ties the calendar to the start box, which is why the day clicked below lands
  // there.
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_0"));
  EXPECT_TRUE(cadre->isVisible());
  ASSERT_TRUE(test::cliquer(f, "CommandCalend"));
  EXPECT_TRUE(cadre->isVisible());
  // The signal stands in for a click on a day; 5 January must come out with its zeros, as
  // "05/01/2009".
  emit cadre->calendrier()->clicked(QDate(2009, 1, 5));
  EXPECT_FALSE(cadre->isVisible());
  EXPECT_EQ(debut->texte(), "05/01/2009");
  // Column 0 has no search.
  f->MasquerCadresRecherche();
  f->OuvrirRecherche(0);
  // These are all the panels used by the searches above; not one may open for the record number
  // column.
  for (int i : {1, 2, 3, 8, 9}) EXPECT_FALSE(f->cadreRecherche(i)->isVisible()) << i;
  (void)n;
}

// --- Mouse, menus, windows ----------------------------------------------------------------------------

TEST_F(RegistreFenetre, DoubleClickChoosesTheAnimalOfTheRow) {
  auto a = brebis("FR1000000001");
  // Stored as text in the record, and expected as the number 12 in the shared state.
  a.identite.NbAnimaux = "12";
  const int n1 = test::ajouterAnimal(a);
  const int n2 = test::ajouterAnimal(brebis("FR1000000002"));
  Identification* f = ouvrir();
  ASSERT_EQ(numeros(f), (std::vector<int>{n2, n1}));
  EXPECT_TRUE(doubleCliquer(f, 2, 5));
  EXPECT_EQ(partage::NumAnimalCourant, n1);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR1000000001");
  EXPECT_EQ(partage::NbAnimalCourant, 12);
  // The column clicked is kept as well, since the menu's sort and search commands act on it.
  EXPECT_EQ(f->colonneChoisie(), 5);
  EXPECT_EQ(f->grille()->ligne(), 2);

  // Rows naming no animal: record 0, a number past the files, a deleted animal.
  for (const char* texte : {"0", "99", ""}) {
    // Changes the cell and not the files: the animal is found from the number in column 0, so a
    // number that leads to no record must be refused.
    f->grille()->setTexte(2, 0, texte);
    // Set again at each turn, so that every refusal is seen to clear it.
    partage::NbAnimalCourant = 7;
    EXPECT_FALSE(doubleCliquer(f, 2, 5)) << texte;
    EXPECT_EQ(partage::NumAnimalCourant, 0) << texte;
    EXPECT_EQ(partage::NbAnimalCourant, 0) << texte;
  }
  // Deleted on disk while its row is still displayed: the double-click has to check the record and
  // not trust the grid.
  registre::supprimerAnimal(n2);
  EXPECT_FALSE(doubleCliquer(f, 1, 5));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
}

TEST_F(RegistreFenetre, RightButtonOpensTheSheetOfTheRow) {
  const int n1 = test::ajouterAnimal(brebis("FR1000000001"));
  test::ajouterAnimal(brebis("FR1000000002"));
  // Plain sheets take the place of the real ones; the test is about which name gets opened, not
  // about the sheet's contents.
  ui::enregistrerFenetre("Ident_Entrées_Cons", [] { return new FeuilleEssai; });
  ui::enregistrerFenetre("Ident_Entrées_Engr_Cons", [] { return new FeuilleEssai; });
  Identification* f = ouvrir();
  ui::Grille* g = f->grille();
  // A right press alone does nothing.
  test::boutonDroitCellule(g, 2, 1);
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Cons"));
  // The left click chooses the row first; the same right press that did nothing a moment ago now
  // opens the sheet.
  test::cliquerCellule(g, 2, 1);
  test::boutonDroitCellule(g, 2, 1);
  EXPECT_TRUE(ui::estChargee("Ident_Entrées_Cons"));
  EXPECT_EQ(partage::NumAnimalCourant, n1);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR1000000001");
  // Several rows: the group consultation sheet.
  test::cliquerCellule(g, 1, 1);
  // Extends the selection from row 1 to row 2, and more than one row selected leads to the other
  // sheet.
  g->setLigneSel(2);
  test::boutonDroitCellule(g, 2, 1);
  EXPECT_TRUE(ui::estChargee("Ident_Entrées_Engr_Cons"));
}

TEST_F(RegistreFenetre, MenusOpenTheirWindowsAndUnknownOnesAreDisabled) {
  const int n = test::ajouterAnimal(brebis("FR1000000001"));
  Identification* f = ouvrir();
  EXPECT_TRUE(test::action(f, "MenuAffichage")->isEnabled());
  // No window is registered for these items at this point, so they stay disabled instead of
  // leading nowhere.
  EXPECT_FALSE(test::action(f, "MenuEntréeEngr")->isEnabled());
  EXPECT_FALSE(test::action(f, "MenuEtatElevage")->isEnabled());
  // Disabled for another reason: no help function has been installed yet.
  EXPECT_FALSE(test::action(f, "MenuAide")->isEnabled());
  EXPECT_EQ(test::action(f, "MenuEntrée")->text(), "Entrée Reproducteur");
  EXPECT_EQ(test::action(f, "MenuAgenda")->text(), "Agenda");

  int aides = 0;
  ui::ouvrirAide = [&](QWidget*) { ++aides; };
  ui::enregistrerFenetre("Ident_Entrées", [] { return new FeuilleEssai; });
  ui::enregistrerFenetre("Ident_Sorties", [] { return new FeuilleEssai; });
  // The register is left and entered again before the menu is checked. The sheet opened here also
  // serves below, where the entry item must close it.
  test::activer(ui::afficher("Ident_Sorties"));
  test::activer(f);
  EXPECT_TRUE(test::action(f, "MenuAide")->isEnabled());
  ASSERT_TRUE(test::cliquer(f, "MenuAide"));
  EXPECT_EQ(aides, 1);
  // The function refers to a local counter, so it is removed before the test ends.
  ui::ouvrirAide = nullptr;

  // "Entrée Reproducteur": no current animal, the open sheets closed, an empty entry sheet.
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  ASSERT_TRUE(test::cliquer(f, "MenuEntrée"));
  test::traiterEvenements();
  // Cleared so that the entry sheet opens for a new animal and not on the one chosen before.
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_FALSE(ui::estChargee("Ident_Sorties"));
  EXPECT_TRUE(ui::estChargee("Ident_Entrées"));

  // Closing the register closes its sheets and forgets the current animal.
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  // The register's own item, used from the register, closes it.
  ASSERT_TRUE(test::cliquer(f, "MenuIdentification"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Identification"));
  EXPECT_FALSE(ui::estChargee("Ident_Entrées"));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
}

TEST_F(RegistreFenetre, TheNotificationSheetShowsAndPrintsTheLineOfTheAnimal) {
  const int n = test::ajouterAnimal(brebis("FR1000000001"));
  Identification* f = ouvrir();
  // The double-click makes the animal current first; the sheet opened next is expected to show
  // that one.
  ASSERT_TRUE(doubleCliquer(f, 1, 1));
  f->AfficherNotification();
  auto* fiche = qobject_cast<registre::Ident_Notification*>(ui::fenetre("Ident_Notification"));
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->animal(), n);
  EXPECT_EQ(test::celluleGrille(fiche, "Grid1", 1, 0), "N° Identification");
  EXPECT_EQ(test::celluleGrille(fiche, "Grid1", 1, 1), "FR1000000001");

  // Returns a plain grey image in place of a picture of the screen, so the print does not depend
  // on the display, and counts how often it is asked.
  class CopieFixe : public registre::CopieEcran {
   public:
    QImage copier(QWidget*) override {
      ++copies;
      QImage i(40, 20, QImage::Format_RGB32);
      i.fill(Qt::gray);
      return i;
    }
    int copies = 0;
  };
  auto copie = std::make_unique<CopieFixe>();
  // Taken before the move below, which hands the object over and leaves the smart pointer empty.
  CopieFixe* c = copie.get();
  auto ancienne = registre::installerCopieEcran(std::move(copie));
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(fiche, "Command1")); });
  EXPECT_EQ(c->copies, 1);
  EXPECT_TRUE(texte.contains("Notification d'un animal")) << texte.toStdString();
  // The former copier goes back in place for the tests that follow. The pointer c must not be used
  // after this, as the test's copier is no longer the one installed.
  registre::installerCopieEcran(std::move(ancienne));
}

}  // namespace
}  // namespace korvel
