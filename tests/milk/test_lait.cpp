// The milk window driven offscreen from the main window on small farms: the control grid with its
// cells, widths, alignments and shading, the grid of the ewes for the next control with its keys,
// the entry modes and "Troupeau", the module menu, the erasing of a control with the setting back
// of the lactation, the searches, the sorts, the printed milk register and the boxes.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QCalendarWidget>
#include <cstdio>
#include <functional>

#include "Coupures.h"
#include "Agenda.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrLacta.h"
#include "EnrLot.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "Horloge.h"
#include "Impressions.h"
#include "Lait.h"
#include "Lisibilite.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using lait::Lait;

// A stand-in of the milk herd list, which comes with later work.
class FeuilleLait : public ui::Feuille {};

// Registers an empty sheet under the herd list's name. The tests that click "Troupeau" or show
// that list call it before opening the window, so that the name has something to load and
// ui::estChargee can tell whether the list was opened or unloaded again.
void enregistrerFenetresLait() {
  ui::enregistrerFenetre(lait::kListeTroupeau, [] { return new FeuilleLait; });
}

// The usual order in a test is to write records with the test::ajouter helpers first, then call
// ouvrir(), since the window fills its grid on opening. A record added afterwards shows only after
// RemplirControlesLait, a return from another window or a new opening.
class LaitFenetre : public test::EssaiFenetres {
 protected:
  // Modules are registered before any window is loaded by name. The fixed day, a Monday, is what
  // the captions, the default period and the printed title are compared with.
  LaitFenetre() {
    app::enregistrerModules();
    partage::DateDuJour = "15/03/2010";
  }

  // The milk window, opened by the main window's item.
  Lait* ouvrir() {
    auto* agenda = ui::charger<app::Agenda>("Agenda");
    EXPECT_NE(agenda, nullptr);
    // The main window's loading sets today's date and the farm's caption suffix.
    partage::DateDuJour = "15/03/2010";
    // Both values are set again here, after the main window's loading and before the item is
    // triggered. Set earlier they would be overwritten, and the milk window would open with the
    // real day and without the farm's name in its caption.
    partage::SuffixeTitre = " - GAEC des Sources";
    QAction* item = test::action(agenda, "MenuLait");
    EXPECT_TRUE(item && item->isEnabled());
    EXPECT_EQ(item->text(), "[Production Laitière]");
    item->trigger();
    test::traiterEvenements();
    auto* f = qobject_cast<Lait*>(ui::fenetre("Lait"));
    EXPECT_NE(f, nullptr);
    return f;
  }

  // Record numbers of Grid1 from top to bottom, read from its column 0, which has no width on
  // screen. The grid keeps one blank row when it has nothing to list, so empty cells are skipped
  // and an empty list comes back as {} instead of {0}.
  static std::vector<int> numeros(Lait* f) {
    std::vector<int> r;
    for (int l = 1; l < f->grille1()->lignes(); ++l)
      if (!f->grille1()->texte(l, 0).isEmpty()) r.push_back(f->grille1()->texte(l, 0).toInt());
    return r;
  }

  // A double-click on a cell of Grid1 (its pop-up menu closed again), then an item of the menu.
  static void commande(Lait* f, int colonne, const QString& item, int ligne = 1) {
    // The signal is emitted with the row and column directly, so hidden columns such as 2 and 3
    // can be chosen too, which a mouse could not reach.
    emit f->grille1()->doubleClic(ligne, colonne);
    EXPECT_TRUE(f->menuFlot()->isVisible());
    f->menuFlot()->hide();
    // An empty item stops after the double-click: the column becomes the chosen one, but no
    // command of the menu runs.
    if (!item.isEmpty()) {
      EXPECT_TRUE(test::cliquer(f, item)) << item.toStdString();
    }
  }

  // Whole files are compared byte for byte, so a write that touches a neighbouring record or
  // another field of the same record fails the test as well.
  static std::string octetsLait() { return test::octets(chemins::Lait); }
  static std::string octetsLacta() { return test::octets(chemins::Lacta); }
};

// A control record built in memory, not yet written. It is unrelated to test::controle, which
// finds a widget of a window by its name; both are used in this file, and the prefix tells them
// apart.
EnrLait controle(const std::string& num, int lactation, int numero, const std::string& date,
                 const std::string& cumul = "") {
  return test::controleVierge(num, lactation, numero, date, cumul);
}

// A lactation in memory, at control number `controle`. The lambing date, the drying-off date and
// Reserve1 get fixed non-empty values, so that a comparison of bytes shows whether setting a
// lactation back has disturbed fields it must keep.
EnrLacta lactation(const std::string& num, int rang, int controle, const std::string& date, const std::string& cumul) {
  EnrLacta l = EnrLacta::disposition().vierge();
  l.NumNational = num;
  l.NumLactation = static_cast<std::int16_t>(rang);
  l.NumControle = static_cast<std::int16_t>(controle);
  l.DateControle = l.DateControleBis = date;
  l.DateAgnelage = "10/01/2010";
  l.DateTarissement = "10/08/2010";
  l.Cumul = cumul;
  l.Reserve1 = "réservé";
  return l;
}

// The bytes of a lactation record.
std::string octetsLactation(int n, const std::string& num, int rang, int controle, const std::string& date,
                            const std::string& cumul) {
  // Has to follow lactation() field by field, in the order of the file. The length adds up to 86
  // bytes: three numbers of 2 bytes, the national number of 20 and six texts of 10. The control
  // date appears twice because DateControle and DateControleBis hold the same day.
  return test::Octets()
      .e(n).t(num, 20).e(rang).e(controle).t(date, 10).t("10/01/2010", 10).t(date, 10).t("10/08/2010", 10)
      .t(cumul, 10).t("réservé", 10).str();
}

// --- The control grid -----------------------------------------------------------------------------

TEST_F(LaitFenetre, CellsWidthsAlignmentsAndShading) {
  // The spaces around the national number, like those around the observation below, are there to
  // be trimmed: the cells are expected to read "FR 1000000001" and "Mamelle chaude".
  EnrLait c = controle("  FR 1000000001 ", 2, 3, "05/03/2010");
  c.NumTravail = 12;
  c.Nom = "Rosette";
  c.Age = "26 mois";
  c.Lot = "0001 Brebis en lactation";
  c.DateAgnelage = "10/01/2010";
  c.Duree = 28;
  c.Sanitaire = "01/03/2010";
  c.ProdJour = "2";
  c.Tb = "65.3";
  c.Tp = "52.1";
  c.Germes = "12500";
  c.Cellules = "310";
  c.Spores = "0";
  c.Lipolyse = "0.8";
  c.Inhib = "neg";
  c.Observation = " Mamelle chaude ";
  // The quantity and the running total have values but no column in Grid1, so neither 58 nor 172
  // appears among the 21 expected cells.
  c.QteLait = "58";
  c.Cumul = "172";
  const int n1 = test::ajouterControle(c);
  EnrLait efface = controle("FR 1000000002", 1, 1, "06/03/2010");
  // "@@@" in place of the national number is the mark of a deleted control. The record keeps its
  // place and its number in the file, which is why n3 and n4 come after it.
  efface.NumNational = "@@@";
  const int n2 = test::ajouterControle(efface);
  const int n3 = test::ajouterControle(controle("FR 1000000003", 1, 1, "06/03/2010"));
  const int n4 = test::ajouterControle(controle("FR 1000000004", 1, 1, "06/03/2010"));
  Lait* f = ouvrir();
  ui::Grille* g = f->grille1();
  EXPECT_EQ(numeros(f), (std::vector<int>{n4, n3, n1})) << "newest record first, the deleted one left out";
  EXPECT_NE(n2, 0);
  ASSERT_EQ(g->colonnes(), 21);
  const QStringList attendu = {QString::number(n1), "FR 1000000001", "12", "Rosette", "26 mois",
                               "0001 Brebis en lactation", "10/01/2010", "2", "28", "01/03/2010", "3",
                               "05/03/2010", "2", "65.3", "52.1", "12500", "310", "0", "0.8", "neg",
                               "Mamelle chaude"};
  // Row 3 is the first record written: the newest, n4, is on row 1, n3 on row 2, and n2 takes no
  // row.
  for (int col = 0; col < 21; ++col) EXPECT_EQ(g->texte(3, col), attendu[col]) << col;
  const QStringList titres = {"",      "N° national", "N° travail", "Nom",    "Age",  "Lot",  "Agnelage",
                              "N°Lact", "Durée",      "Sanitaire",  "N°Ctrl", "Date Ctrl", "Prod/J", "TB",
                              "TP",    "Germes",      "Cell.",      "Spores", "Lipo", "Inhib", "Observation"};
  // Columns 0, 2 and 3 have width 0 but are filled all the same. The record number in column 0
  // identifies the control to erase, and the working number and name in columns 2 and 3 can still
  // be searched and sorted.
  const int largeurs[21] = {0, 1800, 0, 0, 700, 1800, 1000, 500, 500, 1000, 700, 1000, 500, 500, 500, 500, 500, 500, 500, 500, 4000};
  for (int col = 0; col < 21; ++col) {
    EXPECT_EQ(g->texte(0, col), titres[col]) << col;
    EXPECT_EQ(g->largeurColonne(col), largeurs[col]) << col;
    EXPECT_EQ(g->modele().alignementTitre(col), Qt::AlignHCenter | Qt::AlignTop) << col;
    // Columns 7 to 19, from the lactation number to Inhib, are set to the right, dates and texts
    // among them included; the first seven columns and the observation stay on the left.
    const Qt::Alignment a = col >= 7 && col <= 19 ? Qt::AlignRight : Qt::AlignLeft;
    EXPECT_EQ(g->modele().alignement(col), a | Qt::AlignVCenter) << col;
    EXPECT_EQ(g->couleurFond(1, col), ui::kJauneClair) << col;
    EXPECT_EQ(g->couleurFond(2, col), QColor(Qt::white)) << col;
    EXPECT_EQ(g->couleurFond(3, col), ui::kJauneClair) << col;
  }
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  // ensemble() is the set of record numbers that the next search narrows. After a plain filling it
  // equals the grid, in the same order.
  EXPECT_EQ(f->ensemble(), (std::vector<int>{n4, n3, n1}));
}

TEST_F(LaitFenetre, AWideTextOfFewerCharactersThanTheLongestIsNotCut) {
  // The first control's texts are the longest and narrow, the second's wider with fewer characters.
  int k = 0;
  // Widths worked out from the longest text by number of characters would be taken from the 34
  // narrow letters and would cut the 20 wide ones. The same contrast is built in each column at
  // stake: ages of 8 and 5 characters, observations of 68 and 40.
  for (const auto& [lettre, longueur] : {std::pair{'i', 34}, std::pair{'W', 20}}) {
    const std::string t(static_cast<std::size_t>(longueur), lettre);
    EnrLait c = controle("FR 100000000" + std::to_string(++k), 1, 1, "05/03/2010");
    c.Age = std::string(static_cast<std::size_t>(longueur) / 4, lettre);
    // With its prefix the longer lot has 39 characters, just within the 40 of the field, so the
    // record itself cuts nothing.
    c.Lot = "0001 " + t;
    c.Tb = std::string(static_cast<std::size_t>(longueur) / 4, lettre == 'i' ? '1' : '8');
    c.Inhib = std::string(static_cast<std::size_t>(longueur) / 4, lettre);
    c.Observation = t + t;
    test::ajouterControle(c);
  }
  Lait* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->lignes(), 3);
  // Row 1 is the second control, the wide one, because the newest comes first. This makes sure the
  // check of cut cells really meets the wide text.
  EXPECT_TRUE(g->texte(1, 5).startsWith(QStringLiteral("0001 WWWWW")));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  // Sorted, the rows keep their widths.
  commande(f, 5, "MenuFlotTriPlus");
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

TEST_F(LaitFenetre, AnEmptyFileShowsOneShadedEmptyRow) {
  Lait* f = ouvrir();
  ui::Grille* g = f->grille1();
  // Two rows are the heading and one blank row: the grid is not reduced to its heading, so there
  // is still a row to select or double-click.
  ASSERT_EQ(g->lignes(), 2);
  for (int col = 0; col < 21; ++col) {
    EXPECT_TRUE(g->texte(1, col).isEmpty());
    EXPECT_EQ(g->couleurFond(1, col), ui::kJauneClair);
  }
  EXPECT_TRUE(f->ensemble().empty());
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(LaitFenetre, ACountAheadOfAShortFileListsItsWholeRecords) {
  const int n1 = test::ajouterControle(controle("FR 1000000001", 1, 1, "05/03/2010"));
  const int n2 = test::ajouterControle(controle("FR 1000000002", 1, 1, "05/03/2010"));
  // The counter claims 7 controls while the file holds 2. The listing has to stop at the records
  // that are really in the file, without blank rows for numbers 3 to 7.
  ASSERT_TRUE(ecrireCompteur(compteurs::Lait, 7));
  Lait* f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));
}

TEST_F(LaitFenetre, CaptionDefaultsAndTheWindowFitsTheScreen) {
  // The first value is the entry mode and the second the state of Check1. The box takes its state
  // from the second, but the mode 2 left in the first does not select a button: the three options
  // start clear.
  partage::FiltreTroupeau = {2, 1};
  Lait* f = ouvrir();
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Production Lait - GAEC des Sources");
  EXPECT_EQ(f->nomJour(), "Lundi ");
  // The caption clock keeps the day name of the loading day, after midnight too.
  auto* horloge = f->findChild<ui::HorlogeTitre*>();
  ASSERT_TRUE(horloge);
  EXPECT_EQ(horloge->titreA(QDateTime(QDate(2010, 3, 16), QTime(0, 0, 5))),
            "Trevane - Korvel - Production Lait -  Lundi   16/03/2010 00:00:05 - GAEC des Sources");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBox_1")), "15/03/2010");
  // The period starts one day after the same date of the year before, so with both ends counted it
  // covers exactly one year: 16/03/2009 to 15/03/2010.
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBox_0")), "16/03/2009");
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(i))->isChecked());
  test::controle<QCheckBox>(f, "Check1")->click();
  // The click writes straight through to the shared filter, without any other button to confirm
  // it.
  EXPECT_EQ(partage::FiltreTroupeau[1], 0);
  EXPECT_LE(f->minimumSizeHint().width(), 1280);
  EXPECT_LE(f->minimumSizeHint().height(), 720);
  // The top band's period and its buttons do nothing.
  test::ajouterControle(controle("FR 1000000001", 1, 1, "05/03/2001"));
  ASSERT_TRUE(test::cliquer(f, "Command0_1"));
  ASSERT_TRUE(test::cliquer(f, "Command0_2"));
  EXPECT_FALSE(test::controle(f, "FrameCalendrier")->isVisible());
  // The control was added after the opening, hence the explicit refill. Its date, in 2001, lies
  // far outside the period shown in the top band, so it would be missing if the period filtered
  // the grid.
  f->RemplirControlesLait();
  EXPECT_EQ(f->grille1()->texte(1, 11), "05/03/2001") << "every control, whatever the period";
}

TEST_F(LaitFenetre, ADoubleClickMarksOneCell) {
  test::ajouterControle(controle("FR 1000000001", 1, 1, "05/03/2010"));
  test::ajouterControle(controle("FR 1000000002", 1, 1, "05/03/2010"));
  test::ajouterControle(controle("FR 1000000003", 1, 1, "05/03/2010"));
  Lait* f = ouvrir();
  ui::Grille* g = f->grille1();
  // Plays the part of a cell marked by an earlier double-click. The next one has to give it back
  // the colour of its row, here the yellow of row 1, so that a single cell is marked at a time.
  g->setCouleurFond(1, 5, QColor(0, 0, 100));
  // Goes through the mouse on the grid itself, where commande() only emits the signal, so the path
  // from a click to the row and column is covered as well.
  test::doubleCliquerCellule(g, 2, 11);
  EXPECT_TRUE(f->menuFlot()->isVisible());
  f->menuFlot()->hide();
  EXPECT_EQ(f->colonneChoisie(), 11);
  for (int l = 1; l <= 3; ++l)
    for (int c = 0; c < 21; ++c) {
      if (l == 2 && c == 11) continue;
      EXPECT_EQ(g->couleurFond(l, c), l % 2 ? ui::kJauneClair : QColor(Qt::white)) << l << " " << c;
    }
  EXPECT_EQ(g->couleurFond(2, 11), QColor(0, 0, 100));
  EXPECT_EQ(g->couleurTexte(2, 11), QColor(Qt::white));
  QStringList items;
  for (QAction* a : f->menuFlot()->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, (QStringList{"Effacer l'enregistrement", "-", "Tri croissant", "Tri décroissant", "-", "Recherche",
                                "-", "Ensemble du Troupeau"}));
}

TEST_F(LaitFenetre, ComingBackFromAnotherWindowRefillsButNotFromADialog) {
  test::ajouterControle(controle("FR 1000000001", 1, 1, "05/03/2010"));
  ui::enregistrerFenetre("EssaiLaitFeuille", [] { return new FeuilleLait; });
  Lait* f = ouvrir();
  test::activer(f);
  test::traiterEvenements();
  // First witness of a refill: a refill clears the entry mode. setChecked does not emit clicked,
  // so the button is marked without a user's click on it.
  test::controle<QRadioButton>(f, "Option1_1")->setChecked(true);
  // Second witness: the file now has one control more than the grid, which stays at 2 rows until
  // it is filled again and then has 3.
  test::ajouterControle(controle("FR 1000000002", 1, 1, "06/03/2010"));
  QDialog boite;
  boite.show();
  test::activer(&boite);
  boite.hide();
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille1()->lignes(), 2) << "a message box or dialog does not refill";
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_1")->isChecked());

  // Unlike the dialog above, this is a registered sheet of the program. Only the return from such
  // a window counts as coming back, since its work may have changed the controls.
  test::activer(ui::afficher("EssaiLaitFeuille"));
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille1()->lignes(), 3);
  EXPECT_FALSE(test::controle<QRadioButton>(f, "Option1_1")->isChecked()) << "the refill clears the entry mode";
}

// The register opened again: while the controls' file is as it was read, the rows of the last
// opening serve again (the same rows, cells and widths, in the register's order after a sort that
// left some out); written since, by this program or by another one (another size, or the same size
// at another time), it is read again.
TEST_F(LaitFenetre, OpenedAgainTheRegisterServesItsRowsUntilTheFileChanges) {
  EnrLait a = controle("FR 1000000001", 1, 1, "05/03/2010");
  a.Nom = "Rosette";
  a.DateAgnelage = "01/02/2010";
  test::ajouterControle(a);
  EnrLait b = controle("FR 1000000002", 1, 1, "06/03/2010");
  // Twenty wide letters fill the name field to its end. With the lambing date present on one
  // control only, the two rows differ in both cells and widths, which makes the comparison after
  // reopening meaningful.
  b.Nom = std::string(20, 'W');
  test::ajouterControle(b);
  Lait* f = ouvrir();
  const QStringList avant = test::cellulesEtLargeurs(f->grille1());
  // The address of the row source tells whether the rows were reused or built again; equal cells
  // alone could not, since reading the file again would give the same ones.
  const ui::SourceLignes* lignes = f->grille1()->modele().source();
  ASSERT_NE(lignes, nullptr);
  ASSERT_EQ(numeros(f), (std::vector<int>{2, 1}));
  ui::decharger("Lait");
  f = ouvrir();
  EXPECT_EQ(f->grille1()->modele().source(), lignes) << "the rows of the last opening";
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille1()), avant);
  EXPECT_EQ(f->ensemble(), (std::vector<int>{2, 1}));
  // Sorted on the lambing date, which leaves the undated control out, then opened again.
  commande(f, 6, "MenuFlotTriPlus");
  ASSERT_EQ(numeros(f), (std::vector<int>{1}));
  ui::decharger("Lait");
  f = ouvrir();
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille1()), avant);

  // Written by this program.
  ui::decharger("Lait");
  test::ajouterControle(controle("FR 1000000003", 1, 1, "07/03/2010"));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{3, 2, 1}));
  // By another program: a record cut off (another size).
  ui::decharger("Lait");
  // Control 3 is the last record, so removing the length of one record from the end takes it away
  // exactly and leaves the two others whole.
  test::couperFin(chemins::Lait, static_cast<std::size_t>(EnrLait::disposition().longueur()));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{2, 1}));
  // The same size at another time: the name of control 1 written over.
  ui::decharger("Lait");
  // Both names have seven letters, so the file keeps its size and only its time reveals the
  // change. A check on the size alone would still show "Rosette".
  ASSERT_TRUE(test::recrireALaMemeTaille(chemins::Lait, "Rosette", "Blanche"));
  f = ouvrir();
  EXPECT_EQ(f->grille1()->texte(2, 3), "Blanche");
}

// --- The ewes for the next control ------------------------------------------------------------------

TEST_F(LaitFenetre, TheGridOfTheEwesAndItsKeys) {
  enregistrerFenetresLait();
  Lait* f = ouvrir();
  ui::Grille* g = f->grille2();
  ASSERT_EQ(g->colonnes(), 23);
  ASSERT_EQ(g->lignes(), 2);
  const QStringList titres = {"",         "N° national", "N° travail", "Nom",     "Age",       "Lot",
                              "Agnelage", "N°Lact.",     "Dur.Lact.",  "Sanitaire", "Déb.Sanit", "Fin Sanit",
                              "N°Ctrl",   "Date Ctrl",   "Prod/J",     "TB",      "TP",        "Germes",
                              "Cell.",    "Spores",      "Lipo",       "Inhib",   "Observation"};
  const int largeurs[23] = {0, 1800, 0, 0, 700, 1800, 1000, 700, 700, 1500, 1000, 1000,
                            700, 1000, 700, 700, 700, 700, 700, 700, 700, 700, 4000};
  for (int c = 0; c < 23; ++c) {
    EXPECT_EQ(g->texte(0, c), titres[c]) << c;
    EXPECT_EQ(g->largeurColonne(c), largeurs[c]) << c;
    EXPECT_EQ(g->modele().alignementTitre(c), Qt::AlignHCenter | Qt::AlignTop) << c;
  }
  // Three ewes as the herd list puts them.
  g->setLignes(4);
  for (int r = 1; r <= 3; ++r) {
    g->setTexte(r, 0, QString::number(10 + r));
    g->setTexte(r, 1, QStringLiteral("FR 100000000%1").arg(r));
  }
  g->setLigne(2);
  QTest::keyClick(g, Qt::Key_Delete);
  // Four rows become three: the heading and ewes 1 and 3. The third ewe moves up to row 2, which
  // the next line reads, and Backspace then removes her in the same way.
  ASSERT_EQ(g->lignes(), 3) << "Delete removes row 2";
  EXPECT_EQ(g->texte(2, 1), "FR 1000000003");
  g->setLigne(2);
  QTest::keyClick(g, Qt::Key_Backspace);
  ASSERT_EQ(g->lignes(), 2);
  g->setLigne(1);
  QTest::keyClick(g, Qt::Key_Delete);
  // The last remaining ewe cannot take her row with her: the grid keeps its heading and one data
  // row, so the cells are emptied instead.
  EXPECT_EQ(g->lignes(), 2) << "row 1 stays, blanked";
  for (int c = 0; c < 23; ++c) EXPECT_TRUE(g->texte(1, c).isEmpty()) << c;

  // The ewes stay across a refill; "Troupeau" empties them, then shows the herd list.
  g->setTexte(1, 0, "11");
  // The refill rebuilds Grid1 only. The ewes gathered for the next control exist nowhere but in
  // Grid2 at this point, so clearing it here would lose the user's selection.
  f->RemplirControlesLait();
  EXPECT_EQ(g->texte(1, 0), "11");
  // A further row is added so that "Troupeau" has something to shrink: it must return to 2 rows as
  // well as empty the cells, while the heading stays.
  g->setLignes(3);
  ASSERT_TRUE(test::cliquer(f, "Command0_0"));
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_TRUE(g->texte(1, 0).isEmpty());
  EXPECT_EQ(g->texte(0, 1), "N° national");
  EXPECT_TRUE(ui::estChargee(lait::kListeTroupeau));
}

TEST_F(LaitFenetre, EntryModesWithAndWithoutAEwe) {
  enregistrerFenetresLait();
  Lait* f = ouvrir();
  ui::Grille* g = f->grille2();
  for (int mode = 0; mode < 3; ++mode) {
    // The herd list is opened again on each turn because the previous click on a mode unloaded it;
    // otherwise the check that it is gone would pass without proving anything.
    ASSERT_TRUE(test::cliquer(f, "Command0_0"));
    ASSERT_TRUE(ui::estChargee(lait::kListeTroupeau));
    auto* option = test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(mode));
    option->click();
    test::traiterEvenements();
    EXPECT_EQ(partage::FiltreTroupeau[0], mode);
    EXPECT_FALSE(ui::estChargee(lait::kListeTroupeau)) << "the herd list is unloaded";
    EXPECT_FALSE(ui::estChargee(lait::kSaisie)) << "no ewe: nothing opens";
    EXPECT_TRUE(option->isChecked());
  }
  EXPECT_TRUE(messages().journal.empty());

  // Column 0 should hold the animal's number. A text that is not a number counts as no ewe at all:
  // nothing opens, and no message appears.
  g->setTexte(1, 0, "pas un nombre");
  g->setLigne(1);
  test::controle<QRadioButton>(f, "Option1_0")->click();
  EXPECT_FALSE(ui::estChargee(lait::kSaisie));

  g->setLignes(3);
  g->setTexte(1, 0, "7");
  g->setTexte(2, 0, "9");
  // The selection is deliberately on the second ewe: her cell, not that of row 1, decides whether
  // the entry may open. Once open, the entry moves the selection to row 1, as checked below.
  g->setLigne(2);
  test::controle<QRadioButton>(f, "Option1_2")->click();
  EXPECT_EQ(partage::FiltreTroupeau[0], 2);
  EXPECT_TRUE(ui::estChargee(lait::kSaisie)) << "a ewe on the selected row opens the control entry";
  // The control entry starts with the first ewe: her row is made current.
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_TRUE(messages().journal.empty());
}

// --- The module menu ------------------------------------------------------------------------------

TEST_F(LaitFenetre, TheModuleMenu) {
  enregistrerFenetresLait();
  Lait* f = ouvrir();
  QMenu* menu = test::controle<QMenu>(f, "MenuGen");
  ASSERT_TRUE(menu);
  QStringList items;
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, (QStringList{"Propositions", "Identification", "Mouvements", "Repro", "Sanitaire",
                                "Production Laitière", "Croissance - Engraissement", "-", "Fermer"}));
  // Its own item closes the window, with its child windows.
  ui::afficher(lait::kListeTroupeau);
  ASSERT_TRUE(test::cliquer(f, "MenuLait"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Lait"));
  EXPECT_FALSE(ui::estChargee(lait::kListeTroupeau));

  // The reproduction items: the view flags, the reproduction window open and this one closed.
  struct Cas {
    const char* item;
    int agnelages, sevrages;
  };
  // Each item leaves exactly the flags its view needs: the general item leaves both at 0, and each
  // of the two others sets its own to 1.
  for (const Cas& c : {Cas{"MenuReproGeneral", 0, 0}, Cas{"MenuReproAgnelages", 1, 0}, Cas{"MenuReproSevragesBrebis", 0, 1}}) {
    f = ouvrir();
    // 5 is a value that neither the menu nor its items write, so finding 0 just after proves that
    // opening the menu resets both flags.
    partage::VueAgnelagesPrevus = partage::VueSevragesPrevus = 5;
    // The menu is never shown in the test, so its signal is emitted by hand. The reset belongs to
    // the opening of the menu and must come before the item sets its flag.
    emit test::controle<QMenu>(f, "MenuRepro")->aboutToShow();
    EXPECT_EQ(partage::VueAgnelagesPrevus, 0);
    EXPECT_EQ(partage::VueSevragesPrevus, 0);
    ASSERT_TRUE(test::cliquer(f, c.item)) << c.item;
    test::traiterEvenements();
    EXPECT_EQ(partage::VueAgnelagesPrevus, c.agnelages) << c.item;
    EXPECT_EQ(partage::VueSevragesPrevus, c.sevrages) << c.item;
    EXPECT_FALSE(ui::estChargee("Lait")) << c.item;
    EXPECT_TRUE(ui::estChargee("Repro")) << c.item;
    // Without this the next turn would find the reproduction window already loaded, and the check
    // that the item opens it would mean nothing.
    ui::decharger("Repro");
  }
  f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuViande"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Lait"));
  EXPECT_TRUE(ui::estChargee("Viande"));
  f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuFermer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Lait"));
}

// --- Erasing a control ------------------------------------------------------------------------------

TEST_F(LaitFenetre, ErasingSetsTheLactationBackControlAfterControl) {
  const std::string ewe = "FR 1000000001";
  const int c1 = test::ajouterControle(controle(ewe, 2, 1, "10/02/2010", "55.5"));
  test::ajouterControle(controle("FR 1000000002", 1, 4, "10/02/2010", "300"));
  const int c2 = test::ajouterControle(controle(ewe, 2, 2, "12/03/2010", "112"));
  const int c3 = test::ajouterControle(controle(ewe, 2, 3, "11/04/2010", "170"));
  // Lactation 1 of the same ewe, and the lactation of another ewe added below, are neighbours that
  // must not move. The lactation to set back is found by the ewe and the rank together.
  test::ajouterLactation(lactation(ewe, 1, 9, "01/06/2009", "800"));
  const int l2 = test::ajouterLactation(lactation(ewe, 2, 3, "11/04/2010", "170"));
  test::ajouterLactation(lactation("FR 1000000002", 1, 4, "10/02/2010", "300"));
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f).front(), c3);

  // No: nothing changes.
  const std::string lait0 = octetsLait(), lacta0 = octetsLacta();
  // No answer has been queued, and the question then counts as refused. The tests that confirm put
  // one `true` in reponses before each command.
  commande(f, 5, "MenuFlotEffacer");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un enregistrement en Production laitière");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(octetsLait(), lait0);
  EXPECT_EQ(octetsLacta(), lacta0);
  EXPECT_EQ(numeros(f).front(), c3);

  // Yes on control 3: only its national number changes; the lactation goes back to control 2.
  messages().reponses = {true};
  commande(f, 5, "MenuFlotEffacer");
  std::string lait1 = lait0;
  // Record c3 is the fourth, so it starts at byte 3 x 716 = 2148. The 2 bytes of its own number
  // are skipped, and the 20 bytes of the national number from 2150 become "@@@" filled up with
  // spaces. The other 696 bytes of the record stay readable.
  lait1.replace(static_cast<std::size_t>(c3 - 1) * 716 + 2, 20, "@@@                 ");
  EXPECT_EQ(octetsLait(), lait1);
  std::string lacta1 = lacta0;
  // The number, date and running total come from control 2, which is still recorded: 2, 12/03/2010
  // and 112. Nothing is recalculated by subtracting; the values are copied from the earlier
  // control.
  lacta1.replace(static_cast<std::size_t>(l2 - 1) * 86, 86, octetsLactation(l2, ewe, 2, 2, "12/03/2010", "112"));
  EXPECT_EQ(octetsLacta(), lacta1);
  EXPECT_EQ(numeros(f).front(), c2) << "the grid refilled without it";
  // A record's number is its place in the file, so the marked control keeps its place and the
  // count stays at 4. Lowering it would hand the same number to the next control.
  EXPECT_EQ(lireCompteur(compteurs::Lait), c3) << "the count is not lowered";

  // Then control 2, then control 1: back to no control.
  messages().reponses = {true};
  commande(f, 5, "MenuFlotEffacer");
  messages().reponses = {true};
  // Two controls are left, the other ewe's (record 2) and c1 (record 1). With the newest first, c1
  // is on row 2, hence the row given to the command.
  ASSERT_EQ(f->grille1()->texte(2, 0).toInt(), c1);
  commande(f, 5, "MenuFlotEffacer", 2);
  std::string lacta3 = lacta0;
  // Without any control left the lactation remains open, with control number 0, both control dates
  // empty and a running total of "0"; its lambing and drying-off dates are kept.
  lacta3.replace(static_cast<std::size_t>(l2 - 1) * 86, 86, octetsLactation(l2, ewe, 2, 0, "", "0"));
  EXPECT_EQ(octetsLacta(), lacta3);
  EXPECT_EQ(numeros(f).size(), 1u);
  EXPECT_EQ(messages().journal.size(), 4u) << "the confirmations alone";
}

TEST_F(LaitFenetre, ErasingAControlTheLactationIsNotAtLeavesItAlone) {
  // Ewe 1: control 1 erased while control 2 is recorded. Ewe 2: a control of her earlier lactation.
  const std::string ewe1 = "FR 1000000001", ewe2 = "FR 1000000002";
  // The lactation is set back only if the erased control is the one it currently stands at. Here
  // ewe 1 is at control 2 when control 1 goes, and the erased control of ewe 2 belongs to rank 1
  // while her rank 2 is already open.
  const int a1 = test::ajouterControle(controle(ewe1, 2, 1, "10/02/2010", "55"));
  const int b5 = test::ajouterControle(controle(ewe2, 1, 5, "10/12/2009", "900"));
  test::ajouterControle(controle(ewe1, 2, 2, "12/03/2010", "112"));
  test::ajouterControle(controle(ewe2, 2, 1, "12/03/2010", "40"));
  test::ajouterLactation(lactation(ewe1, 2, 2, "12/03/2010", "112"));
  test::ajouterLactation(lactation(ewe2, 1, 5, "10/12/2009", "900"));
  test::ajouterLactation(lactation(ewe2, 2, 1, "12/03/2010", "40"));
  Lait* f = ouvrir();
  const std::string lacta0 = octetsLacta();
  std::string lait = octetsLait();
  for (int efface : {a1, b5}) {
    // The row is looked up on each turn because the refill after an erasing shifts the rows: a1 is
    // on row 4 of 4, then b5 on row 3 of the 3 that remain.
    int ligne = 0;
    for (int l = 1; l < f->grille1()->lignes(); ++l)
      if (f->grille1()->texte(l, 0).toInt() == efface) ligne = l;
    ASSERT_GT(ligne, 0);
    messages().reponses = {true};
    commande(f, 1, "MenuFlotEffacer", ligne);
    EXPECT_EQ(octetsLacta(), lacta0) << efface;
    // The marks add up in the expected bytes: on the second turn both controls must carry theirs,
    // and nothing else may differ.
    lait.replace(static_cast<std::size_t>(efface - 1) * 716 + 2, 20, "@@@                 ");
    EXPECT_EQ(octetsLait(), lait) << efface;
  }
  EXPECT_EQ(numeros(f).size(), 2u);
}

TEST_F(LaitFenetre, ThePreviousControlIsOneOfTheSameLactation) {
  // The ewe's lactation 1 ended with control 3; control 1 of lactation 2 was erased since.
  const std::string ewe = "FR 1000000001";
  // The trap of this test: an earlier control of the same ewe, with a total of 900. Looking for a
  // previous control by the ewe alone would carry that total into lactation 2.
  test::ajouterControle(controle(ewe, 1, 3, "10/12/2009", "900"));
  EnrLait efface = controle(ewe, 2, 1, "10/02/2010", "55");
  // An erased control has lost its national number, so it can no longer be found as a control of
  // this ewe, even though its rank and number would fit.
  efface.NumNational = "@@@";
  test::ajouterControle(efface);
  const int c2 = test::ajouterControle(controle(ewe, 2, 2, "12/03/2010", "112"));
  // Her lactation found by its trimmed number.
  const int l = test::ajouterLactation(lactation(" " + ewe, 2, 2, "12/03/2010", "112"));
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f).front(), c2);
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  // No earlier control of lactation 2 is left, so the number goes to 0 and the dates and total are
  // blank. The space before the national number is still there: trimming serves the comparison,
  // and the record keeps its own text.
  EXPECT_EQ(octetsLacta(), octetsLactation(l, " " + ewe, 2, 0, "", ""));
}

TEST_F(LaitFenetre, ErasingTheEmptyRowOrAControlWithoutLactation) {
  Lait* f = ouvrir();
  messages().reponses = {true};
  // The question is asked even on the blank row. Confirming it must then do nothing: no second
  // message, and no record written to the empty file.
  commande(f, 1, "MenuFlotEffacer");
  EXPECT_EQ(messages().journal.size(), 1u) << "the confirmation alone";
  EXPECT_EQ(tailleFichier(chemins::Lait), 0u);
  ui::decharger("Lait");

  const int n = test::ajouterControle(controle("FR 1000000001", 1, 2, "10/02/2010", "55"));
  f = ouvrir();
  const std::string lacta0 = octetsLacta();
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  EXPECT_EQ(octetsLacta(), lacta0);
  // A control without a lactation is still marked as deleted; the missing lactation neither
  // prevents the erasing nor causes one to be created.
  EXPECT_EQ(FichierEnregistrements<EnrLait>(chemins::Lait).lire(n).NumNational, "@@@");
  EXPECT_TRUE(numeros(f).empty());
}

// A power cut before any write of the erasing of a control: at the next start the folder is as
// before it or as after it.
TEST_F(LaitFenetre, APowerCutBeforeAnyWriteOfAnErasingLeavesTheFolderAsBeforeItOrAfterIt) {
  const std::string ewe = "FR 1000000001";
  test::ajouterControle(controle(ewe, 1, 1, "10/02/2010", "55"));
  test::ajouterControle(controle(ewe, 1, 2, "12/03/2010", "112"));
  test::ajouterLactation(lactation(ewe, 1, 2, "12/03/2010", "112"));
  Lait* f = nullptr;
  // The first function prepares the window and the confirmation, the second is the action whose
  // writes are cut, and the third closes the windows. The window is opened again in the
  // preparation, so f is captured by reference and refreshed there.
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        f = ouvrir();
        messages().reponses = {true};
      },
      [&] { commande(f, 1, "MenuFlotEffacer"); },
      [] {
        test::traiterEvenements();
        ui::dechargerTout();
      });
  // At least two writes are expected, the lactation and the mark on the control. With fewer, there
  // would be no moment between them to cut, and the test would prove little.
  EXPECT_GE(bilan.ecritures, 2);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(LaitFenetre, AnErasingStoppedByAFullDiskIsCompletedByTheNextClick) {
  const std::string ewe = "FR 1000000001";
  test::ajouterControle(controle(ewe, 1, 1, "10/02/2010", "55"));
  const int c2 = test::ajouterControle(controle(ewe, 1, 2, "12/03/2010", "112"));
  const int l = test::ajouterLactation(lactation(ewe, 1, 2, "12/03/2010", "112"));
  Lait* f = ouvrir();
  const std::string lait0 = octetsLait();

  // The lactation cannot be written: nothing is.
  essai::echouerALEcriture(1);
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  essai::echouerALEcriture(0);
  // One confirmation and one error. The lactation is written first, so a failure at write 1 names
  // Lacta.fic and leaves both files untouched.
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.contains("Lacta.fic")) << messages().journal[1].texte.toStdString();
  EXPECT_EQ(octetsLait(), lait0);
  EXPECT_EQ(octetsLacta(), octetsLactation(l, ewe, 1, 2, "12/03/2010", "112"));

  // The lactation written, the mark not: the control stays listed and the message says so.
  essai::echouerALEcriture(2);
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  essai::echouerALEcriture(0);
  // Two more messages: the second confirmation and an error about the control file, write 2. The
  // lactation has already gone back to control 1, while control 2 is not yet marked.
  ASSERT_EQ(messages().journal.size(), 4u);
  EXPECT_TRUE(messages().journal[3].texte.contains("Lait.fic")) << messages().journal[3].texte.toStdString();
  EXPECT_TRUE(messages().journal[3].texte.contains("un nouveau clic"));
  EXPECT_EQ(octetsLait(), lait0);
  EXPECT_EQ(octetsLacta(), octetsLactation(l, ewe, 1, 1, "10/02/2010", "55"));
  EXPECT_EQ(numeros(f).front(), c2);

  // The next click only marks the control: the lactation is not set back twice.
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  // Only a confirmation is added. The lactation now stands at control 1, which is no longer the
  // control being erased, so it is left alone and only the mark is written. This is what makes the
  // click repeatable.
  EXPECT_EQ(messages().journal.size(), 5u);
  EXPECT_EQ(octetsLacta(), octetsLactation(l, ewe, 1, 1, "10/02/2010", "55"));
  EXPECT_EQ(FichierEnregistrements<EnrLait>(chemins::Lait).lire(c2).NumNational, "@@@");
}

// --- Searches -------------------------------------------------------------------------------------

// Five controls and two lots for the searches: listed 5, 4, 3, 2, 1.
class LaitRecherches : public LaitFenetre {
 protected:
  // The records are chosen for their traps: a five-digit working number, the same name in
  // capitals, a number stored without a country, a control date that is still the blank mask, an
  // empty name and an empty lambing date. Records 1 and 3 are two controls of the same ewe.
  LaitRecherches() {
    struct Ligne {
      const char* num;
      int travail;
      const char* nom;
      const char* lot;
      const char* agnelage;
      int numero;
      const char* date;
    };
    const Ligne lignes[] = {{"FR 1000000001", 12, "Rosette", "0001 Traite", "01/02/2010", 1, "01/03/2010"},
                            {"FR 1000000002", 12500, "ROSETTE", "0002 Taries", "", 1, "02/03/2010"},
                            {"FR 1000000001", 12, "Rosette", "0001 Traite", "01/02/2010", 2, "01/04/2010"},
                            {"1234567890", 7, "Blanchette", "0002 Taries", "15/01/2010", 1, "__/__/____"},
                            {"FR 1000000003", 30, "", "0001 Traite", "20/01/2010", 1, "10/03/2010"}};
    for (const Ligne& l : lignes) {
      EnrLait c = controle(l.num, 1, l.numero, l.date);
      c.NumTravail = static_cast<std::int16_t>(l.travail);
      c.Nom = l.nom;
      c.Lot = l.lot;
      c.DateAgnelage = l.agnelage;
      test::ajouterControle(c);
    }
    // Lot 1 has its places and date for the cells of the lot grid. The controls refer to lots by
    // the text "0001 Traite", four digits and then the name.
    test::ajouterLot(1, "Traite", "Parcelle du haut", "Bergerie", "01/01/2010");
    test::ajouterLot(2, "Taries");
  }

  // "Recherche" on a column (row 1 double-clicked), the panel's boxes filled, then its "Chercher".
  static void chercher(Lait* f, int colonne, const std::function<void(ui::PanneauxRecherche&)>& saisir) {
    // Order matters: the double-click fixes the column, "Recherche" opens the panel for it, and
    // only then may the boxes be filled, as opening prepares some of them, such as the end of the
    // period.
    commande(f, colonne, "MenuFlotRecherche");
    // Several columns can share one panel: 6 and 11 both use number 8. The button is therefore
    // named after the panel and not after the column.
    const int index = lait::panneauRecherche(colonne);
    saisir(*f->panneaux());
    // A failed ASSERT leaves this helper only, not the test that called it, which goes on to its
    // own checks.
    ASSERT_TRUE(test::cliquer(f, QStringLiteral("CommandChercher_%1").arg(index)));
  }

  static std::vector<int> tous() { return {5, 4, 3, 2, 1}; }
};

TEST_F(LaitRecherches, EachColumnEachRefusalAndAFruitlessSearch) {
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f), tous());
  using P = ui::PanneauxRecherche;
  // An empty message means that the search must find something. With a message, the search is
  // either refused for its input or finds nothing, and `verifier` can then look at what became of
  // the boxes.
  struct Cas {
    const char* nom;
    int colonne;
    std::function<void(P&)> saisir;
    std::vector<int> attendus;
    QString message = {}, titre = {};
    std::function<void(P&)> verifier = {};
  };
  // An empty text empties the box, which is not the same as leaving it alone: the end of the
  // period already holds today's date when the panel opens.
  const auto dates = [](const QString& du, const QString& au) {
    return [du, au](P& p) {
      if (du.isEmpty())
        p.debut()->vider();
      else
        p.debut()->setTexte(du);
      if (au.isEmpty())
        p.fin()->vider();
      else
        p.fin()->setTexte(au);
    };
  };
  // Two cases are easily misread. The lot grid starts with the highest number, so row 1 is lot 2
  // and row 2 is lot 1. An emptied end date sets no limit, not even today: from 01/01/2000 the
  // search also finds record 3, dated 01/04/2010, after the test's day of 15/03/2010.
  const Cas cas[] = {
      {"national number", 1, [](P& p) { p.codePays()->setText("FR"); p.numero()->setText("1000000001"); }, {3, 1}},
      {"national number without country", 1, [](P& p) { p.codePays()->clear(); p.numero()->setText("1234567890"); }, {4}},
      {"national number too short", 1, [](P& p) { p.codePays()->setText("FR"); p.numero()->setText("100000000"); },
       tous(), "NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect", "",
       [](P& p) { EXPECT_TRUE(p.numero()->text().isEmpty()); }},
      {"working number", 2, [](P& p) { p.nombre()->setText("0012"); }, {3, 1}},
      {"working number without its zeros", 2, [](P& p) { p.nombre()->setText("12"); }, tous(),
       "NUMERO NATIONAL DE TRAVAIL - Nombre incorrect", "", [](P& p) { EXPECT_TRUE(p.nombre()->text().isEmpty()); }},
      {"five-digit working number", 2, [](P& p) { p.nombre()->setText("2500"); }, tous(), "2500\r Rien en fichier", ""},
      {"name", 3, [](P& p) { p.texte()->setText("Rosette"); }, {3, 1}},
      {"name in capitals", 3, [](P& p) { p.texte()->setText("ROSETTE"); }, {2}},
      {"name in small letters", 3, [](P& p) { p.texte()->setText("rosette"); }, tous(), "rosette\r Rien en fichier", ""},
      {"beginning of a name", 3, [](P& p) { p.texte()->setText("Ros"); }, tous(), "Ros\r Rien en fichier", ""},
      {"empty name", 3, [](P& p) { p.texte()->clear(); }, {5}},
      {"lot of row 1, the highest number", 5, [](P&) {}, {4, 2}},
      {"lot clicked", 5, [](P& p) { p.grilleLots()->setLigne(2); }, {5, 3, 1}},
      {"lambing period", 6, dates("01/01/2010", "31/01/2010"), {5, 4}},
      {"lambing period open at its end", 6, dates("01/02/2010", ""), {3, 1}},
      {"one day of control", 11, dates("01/03/2010", "01/03/2010"), {1}},
      {"controls, blank dates left out", 11, dates("01/01/2000", ""), {5, 3, 2, 1}},
      {"period ending before it starts", 11, dates("10/03/2010", "01/03/2010"), tous(), "Dates non concordantes",
       "Consultations - Dates Début et Fin",
       [](P& p) {
         // A refused period is put back to its starting state: the start is emptied and the end
         // returns to today.
         EXPECT_EQ(p.debut()->texte(), "__/__/____");
         EXPECT_EQ(p.fin()->texte(), "15/03/2010");
       }},
      {"period without a start", 6, dates("", "01/03/2010"), tous(), "Dates non concordantes",
       "Consultations - Dates Début et Fin"},
  };
  for (const Cas& c : cas) {
    // A search narrows the current set, so each case has to start again from all five controls;
    // otherwise its result would depend on the case before.
    f->RemplirControlesLait();
    messages().journal.clear();
    chercher(f, c.colonne, c.saisir);
    EXPECT_EQ(numeros(f), c.attendus) << c.nom;
    const int index = lait::panneauRecherche(c.colonne);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages().journal.empty()) << c.nom;
      EXPECT_FALSE(f->panneaux()->cadre(index)->isVisible()) << c.nom << ": a search that finds hides the panels";
      EXPECT_EQ(f->ensemble().size(), c.attendus.size()) << c.nom;
    } else {
      ASSERT_EQ(messages().journal.size(), 1u) << c.nom;
      EXPECT_EQ(messages().journal[0].texte, c.message) << c.nom;
      EXPECT_EQ(messages().journal[0].titre, c.titre) << c.nom;
      EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique) << c.nom;
      EXPECT_TRUE(f->panneaux()->cadre(index)->isVisible()) << c.nom << ": the panel stays open";
      // A refusal leaves the set alone and a fruitless search lists everything again. Starting
      // from the full list both give the same five; SearchesNarrowAndReverseTheOrder tells them
      // apart.
      EXPECT_EQ(f->ensemble(), tous()) << c.nom;
      if (c.verifier) c.verifier(*f->panneaux());
    }
    // A case that ends with a message leaves its panel open, and it must not still be visible when
    // the next case checks its own.
    f->MasquerCadresRecherche();
  }
}

// National numbers as the entry sheets store them: the country first, then the number with the
// separators of its mask. A search by country and number finds them, whatever the mask.
TEST_F(LaitFenetre, ASearchByNationalNumberFindsTheNumbersAsTheEntrySheetStoresThem) {
  for (const char* num : {"FR_01_000_00001", "FR_01_000_00002", "BE_01_000_00001", "FR_01_000_00001", "0100000001"})
    test::ajouterControle(controle(num, 1, 1, "01/03/2010"));
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f), (std::vector<int>{5, 4, 3, 2, 1}));
  struct Cas {
    const char* pays;
    const char* numero;
    std::vector<int> attendus;
  };
  // The comparison ignores the separators: "FR_01_000_00001" is FR followed by 0100000001, which
  // is what the two boxes give. Record 5 has no country of its own, so it appears under FR, BE and
  // DE alike.
  const Cas cas[] = {
      {"FR", "0100000001", {5, 4, 1}},  // a number stored without its country takes the typed one
      {"FR", "0100000002", {2}},
      {"BE", "0100000001", {5, 3}},
      {"DE", "0100000001", {5}},
  };
  for (const Cas& c : cas) {
    f->RemplirControlesLait();
    messages().journal.clear();
    commande(f, 1, "MenuFlotRecherche");
    f->panneaux()->codePays()->setText(c.pays);
    f->panneaux()->numero()->setText(c.numero);
    ASSERT_TRUE(test::cliquer(f, QStringLiteral("CommandChercher_%1").arg(lait::panneauRecherche(1))));
    EXPECT_EQ(numeros(f), c.attendus) << c.pays << " " << c.numero;
    EXPECT_TRUE(messages().journal.empty()) << c.pays << " " << c.numero;
    f->MasquerCadresRecherche();
  }
}

// With the first-run settings (a number of 10 characters) a number typed as the entry sheets store
// it, "FR_400_000_00001" (the box turns small letters into capitals), fits the box from the
// window's loading and finds its ewe at the first search, as does its number part alone; the
// settings file is left as it was.
TEST_F(LaitFenetre, ANumberTypedAsTheEntrySheetsStoreItIsFoundAtTheFirstSearch) {
  for (const char* num : {"FR_400_000_00001", "FR_400_000_00002"})
    test::ajouterControle(controle(num, 1, 1, "01/03/2010"));
  const std::string reglages = test::octets(chemins::Affichages);
  // Makes sure the starting point is the one this test is about: settings that announce a number
  // of 10 characters, fewer than the 16 of the stored form.
  ASSERT_NE(reglages.find(",10,"), std::string::npos);
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f), (std::vector<int>{2, 1}));
  struct Cas {
    const char* tape;
    const char* texte;
  };
  for (const auto& [tape, texte] :
       {Cas{"fr_400_000_00001", "FR_400_000_00001"}, Cas{"400_000_00001", "400_000_00001"}}) {
    SCOPED_TRACE(tape);
    f->RemplirControlesLait();
    messages().journal.clear();
    commande(f, 1, "MenuFlotRecherche");
    QLineEdit* numero = f->panneaux()->numero();
    numero->clear();
    // The text goes in key by key, as from the keyboard. A box limited to the 10 characters of the
    // settings would have stopped at "FR_400_000", and the change to capitals would not be seen on
    // a text set in the lower-case form.
    test::taper(numero, tape);
    EXPECT_EQ(numero->text(), texte);
    ASSERT_TRUE(test::cliquer(f, QStringLiteral("CommandChercher_%1").arg(lait::panneauRecherche(1))));
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join('|').toStdString();
    EXPECT_EQ(numeros(f), std::vector<int>{1});
    f->MasquerCadresRecherche();
  }
  // The longer maximum belongs to the box alone; it must not be written back to the settings.
  EXPECT_EQ(test::octets(chemins::Affichages), reglages);
}

TEST_F(LaitRecherches, PanelsCaptionsAndTheLotGrid) {
  test::ajouterLot(3, "Réforme");
  // The second value, 12, is the length of the national number in the settings. It differs from
  // the 10 digits searched for at the end of the test, which makes that search fail.
  ASSERT_TRUE(korvel::ecrireParametres(chemins::Affichages, [] {
    std::vector<ValeurParametre> v;
    for (int x : {0, 12, 0, 0, 14, 0, 0, 0, 0}) v.push_back(ValeurParametre::nombre(x));
    return v;
  }()));
  FichierEnregistrements<EnrLot> lots(chemins::Lots);
  EnrLot reforme = lots.lire(3);
  // A lot is marked as deleted in its name, whereas a control is marked in its national number.
  reforme.NomLot = "@@@";
  ASSERT_TRUE(lots.ecrire(3, reforme));
  Lait* f = ouvrir();
  ui::PanneauxRecherche* p = f->panneaux();
  struct Cas {
    int colonne;
    int index;
    const char* titre;
  };
  // The lambing date and the control date open the same panel, number 8, so its caption has to be
  // set from the column each time and cannot stay fixed.
  for (const Cas& c : {Cas{1, 1, "N° national"}, Cas{2, 2, "N° de Travail"}, Cas{3, 3, "Nom"}, Cas{6, 8, "Agnelage"},
                       Cas{11, 8, "Date Ctrl"}, Cas{5, 10, "Lots d'animaux et Situations"}}) {
    commande(f, c.colonne, "MenuFlotRecherche");
    EXPECT_TRUE(p->cadre(c.index)->isVisible()) << c.colonne;
    EXPECT_EQ(p->cadre(c.index)->title(), c.titre) << c.colonne;
  }
  EXPECT_EQ(p->fin()->texte(), "15/03/2010") << "the period ends today";
  ui::Grille* lots10 = p->grilleLots();
  ASSERT_EQ(lots10->lignes(), 3) << "the deleted lot is not listed";
  // Column 1 shows the number on four digits, as the controls store it at the start of their lot,
  // while column 0 holds the bare number. Lot 2 comes before lot 1.
  EXPECT_EQ(lots10->texte(1, 1), "0002");
  EXPECT_EQ(lots10->texte(2, 0), "1");
  EXPECT_EQ(lots10->texte(2, 2), "Traite");
  EXPECT_EQ(lots10->texte(2, 3), "Parcelle du haut");
  EXPECT_EQ(lots10->texte(2, 4), "Bergerie");
  EXPECT_EQ(lots10->texte(2, 5), "01/01/2010");
  EXPECT_EQ(lots10->texte(0, 4), "Localisation 2");
  // A single closing button hides all the panels at once, whichever of them is open.
  EXPECT_TRUE(test::cliquer(f, "CommandFermer_9"));
  for (int i : {1, 2, 3, 8, 10}) EXPECT_FALSE(p->cadre(i)->isVisible()) << i;

  // A column without a panel shows none.
  commande(f, 4, "MenuFlotRecherche");
  for (int i : {1, 2, 3, 8, 10}) EXPECT_FALSE(p->cadre(i)->isVisible()) << i;

  // The number box takes, from the loading, a number as long as the entry sheets store it (the
  // settings' 12 are shorter), and keeps that maximum after a search; a number of neither length
  // is refused.
  EXPECT_EQ(p->numero()->maxLength(), 16);
  // Ten digits are neither the 12 of the settings nor the 16 of the stored form, so the number is
  // refused before any search takes place.
  chercher(f, 1, [](ui::PanneauxRecherche& q) { q.numero()->setText("1000000001"); });
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect");
  EXPECT_EQ(p->numero()->maxLength(), 16);
}

TEST_F(LaitRecherches, SearchesNarrowAndReverseTheOrder) {
  Lait* f = ouvrir();
  chercher(f, 5, [](ui::PanneauxRecherche& p) { p.grilleLots()->setLigne(2); });
  EXPECT_EQ(numeros(f), (std::vector<int>{5, 3, 1}));
  chercher(f, 11, [](ui::PanneauxRecherche& p) {
    p.debut()->setTexte("01/03/2010");
    p.fin()->setTexte("31/03/2010");
  });
  // The search runs through the set {5, 3, 1} and the result comes out in reverse. Control 3,
  // dated 01/04/2010, falls outside March, leaving 1 then 5; the next search on the lot turns them
  // round again to 5, 1.
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 5})) << "the lot's controls of the period, lowest number first";
  chercher(f, 5, [](ui::PanneauxRecherche& p) { p.grilleLots()->setLigne(2); });
  EXPECT_EQ(numeros(f), (std::vector<int>{5, 1}));
  // A sort leaves the search set as it was; a fruitless search lists every control again.
  const std::vector<int> ensemble = f->ensemble();
  commande(f, 11, "MenuFlotTriPlus");
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 5}));
  // The sort changed the order of the rows to 1, 5 but the set is still {5, 1}: searches start
  // from the set, not from what the grid shows.
  EXPECT_EQ(f->ensemble(), ensemble);
  chercher(f, 3, [](ui::PanneauxRecherche& p) { p.texte()->setText("Blanchette"); });
  // Blanchette is control 4, which is not in the current set {5, 1}, so nothing is found and the
  // list returns to all the controls. The same search repeated just below therefore succeeds.
  EXPECT_EQ(numeros(f), tous());
  EXPECT_EQ(f->ensemble(), tous());
  // A refused search leaves the grid and the set as they were.
  chercher(f, 3, [](ui::PanneauxRecherche& p) { p.texte()->setText("Blanchette"); });
  EXPECT_EQ(numeros(f), (std::vector<int>{4}));
  messages().journal.clear();
  // "7" lacks its leading zeros and is refused. In contrast with the fruitless search, control 4
  // stays alone in the grid and in the set.
  chercher(f, 2, [](ui::PanneauxRecherche& p) { p.nombre()->setText("7"); });
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(numeros(f), (std::vector<int>{4}));
  EXPECT_EQ(f->ensemble(), (std::vector<int>{4}));
}

TEST_F(LaitRecherches, AButtonSearchesTheColumnItsPanelWasOpenedFor) {
  Lait* f = ouvrir();
  commande(f, 3, "MenuFlotRecherche");
  f->panneaux()->texte()->setText("Rosette");
  // Another column double-clicked since, without "Recherche".
  commande(f, 11, "");
  // The chosen column is now the control date, yet the name panel is still the one in use: its
  // button has to rely on the column remembered when "Recherche" opened it.
  EXPECT_EQ(f->colonneChoisie(), 11);
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_3"));
  EXPECT_EQ(numeros(f), (std::vector<int>{3, 1}));
  EXPECT_TRUE(messages().journal.empty());
}

// --- Sorts ------------------------------------------------------------------------------------------

TEST_F(LaitFenetre, SortsOnTheTrickiestKeys) {
  struct Controle {
    int numero;
    const char *date, *germes, *tb, *age, *nom, *agnelage;
  };
  for (const Controle& c : {Controle{9, "05/03/2010", "2000", "65.3", "150 jours", "rosette", "01/02/2010"},
                            Controle{10, "01/03/2010", "12500", "65.4", "14 mois", "Rosette", ""},
                            Controle{2, "10/03/2010", "300", "66", "3 mois", "Blanche", "15/01/2010"}}) {
    EnrLait l = controle("FR 1000000001", 1, c.numero, c.date);
    l.Germes = c.germes;
    l.Tb = c.tb;
    l.Age = c.age;
    l.Nom = c.nom;
    l.DateAgnelage = c.agnelage;
    l.Observation = "Z";
    test::ajouterControle(l);
  }
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f), (std::vector<int>{3, 2, 1}));
  struct Cas {
    const char* nom;
    int colonne;
    std::vector<int> croissant;
  };
  // The results are record numbers in the order written: 1 is control number 9, 2 is number 10 and
  // 3 is number 2. Ties follow the grid, 3, 2, 1: for TB, 65.3 and 65.4 give 2 then 1 before 66.
  // The ages are ordered by their figure, 3, 14, 150, whatever the unit.
  const Cas cas[] = {
      {"N°Ctrl: 9 before 10", 10, {3, 1, 2}},
      {"Germes: 12500 before 2000", 15, {3, 2, 1}},
      {"TB: 65.3 and 65.4 share a key and keep the grid's order", 13, {2, 1, 3}},
      {"Age: 14 months before 150 days", 4, {3, 2, 1}},
      {"Nom: letter case ignored, the grid's order kept", 3, {3, 2, 1}},
      {"Date Ctrl", 11, {2, 1, 3}},
      {"Agnelage: the undated control left out", 6, {3, 1}},
      {"Sanitaire: no date at all", 9, {}},
  };
  for (const Cas& c : cas) {
    f->RemplirControlesLait();
    commande(f, c.colonne, "MenuFlotTriPlus");
    EXPECT_EQ(numeros(f), c.croissant) << c.nom;
    if (c.croissant.empty()) {
      // When no row has a key, the grid falls back to its heading and one blank row, as with an
      // empty file.
      EXPECT_EQ(f->grille1()->lignes(), 2) << c.nom;
    } else {
      for (int l = 1; l < f->grille1()->lignes(); ++l)
        for (int col = 0; col < 21; ++col)
          EXPECT_EQ(f->grille1()->couleurFond(l, col), l % 2 ? ui::kJauneClair : QColor(Qt::white)) << c.nom;
      // Rows are rearranged but the heading and the hidden columns must survive, so the name of
      // column 1 and the zero width of column 2 are checked again.
      EXPECT_EQ(f->grille1()->texte(0, 1), "N° national");
      EXPECT_EQ(f->grille1()->largeurColonne(2), 0);
    }
    f->RemplirControlesLait();
    commande(f, c.colonne, "MenuFlotTriMoins");
    // Ties are reversed too, which a separate descending sort keeping the grid's order would not
    // do: TB gives 3, 1, 2, with 1 now ahead of 2.
    EXPECT_EQ(numeros(f), std::vector<int>(c.croissant.rbegin(), c.croissant.rend())) << c.nom << ": the exact reverse";
  }
  // The dropped rows stay out until the next refill.
  f->RemplirControlesLait();
  commande(f, 6, "MenuFlotTriPlus");
  commande(f, 10, "MenuFlotTriMoins");
  // Sorting by control number starts from the two rows left by the lambing sort, controls 2 and 9,
  // and puts 9 first. Record 2 has control number 10 and would come first if the file were read
  // again.
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 3}));
  // A column without a key leaves the grid as it is.
  commande(f, 20, "MenuFlotTriPlus");
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 3}));
  f->RemplirControlesLait();
  EXPECT_EQ(numeros(f), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(messages().journal.empty());
}

// --- Printing -------------------------------------------------------------------------------------------

TEST_F(LaitFenetre, PrintedMilkRegister) {
  ASSERT_TRUE(korvel::ecrireParametres(chemins::ExplAdmin, [] {
    std::vector<ValeurParametre> v;
    const char* valeurs[19] = {"GAEC des Sources", "012345678", "", "Le Bourg", "12000", "Rodez"};
    // Only the first six entries of the array have a text; the others are null pointers, so they
    // are replaced by empty strings and never read. The empty third value must leave no gap in the
    // printed address line.
    for (int i = 0; i < 19; ++i) v.push_back(ValeurParametre::texte(i < 6 ? valeurs[i] : ""));
    return v;
  }()));
  char num[32];
  for (int i = 1; i <= 120; ++i) {
    std::snprintf(num, sizeof num, "FR 1000000%03d", i);
    EnrLait c = controle(num, 1, 1, "05/03/2010");
    // The last record carries all the awkward values. As the newest it prints on the first page,
    // where the checks below look for it; 12500 is the working number with five digits.
    c.NumTravail = static_cast<std::int16_t>(i == 120 ? 12500 : i);
    if (i == 120) {
      c.Nom = "Marguerite-Rosalinde";
      c.Lot = "0001 Brebis en lactation";
      c.Cellules = "123456";
      c.Germes = "98765";
      c.Observation = "Une observation bien plus longue que trente-sept caractères";
    }
    test::ajouterControle(c);
  }
  Lait* f = ouvrir();
  ASSERT_EQ(f->grille1()->lignes(), 121);
  // The print is captured as text, with a form feed between pages, so the pages can be counted and
  // examined without a printer.
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3) << texte.toStdString();
  for (int i = 0; i < 3; ++i) {
    const QString p = pages[i].simplified();
    EXPECT_TRUE(p.startsWith("GAEC des Sources - N° exploitation : 012345678 Le Bourg 12000 Rodez")) << p.toStdString();
    EXPECT_TRUE(p.contains("Registre Laitier - 15/03/2010")) << i;
    EXPECT_TRUE(p.contains(QStringLiteral("Page %1").arg(i + 1))) << i;
    for (const char* titre : {"N° NATIONAL", "TRAV", "NOM", "LOT", "Agnelage", "LAC", "DUR", "SANITAIRE", "CTR",
                              "DATE", "/J", "TB", "TP", "Observation"})
      EXPECT_TRUE(p.contains(titre)) << i << " " << titre;
  }
  // Rows 1 to 49 on page 1 (the newest controls), 50 to 99 on page 2, 100 to 120 on page 3.
  EXPECT_EQ(test::occurrences(pages[0], "FR 1000000"), 49);
  // The three counts add up to the 120 controls: 49 + 50 + 21. The first page therefore goes from
  // 120 down to 72, the second from 71 to 22 and the third from 21 to 1.
  EXPECT_EQ(test::occurrences(pages[1], "FR 1000000"), 50);
  EXPECT_EQ(test::occurrences(pages[2], "FR 1000000"), 21);
  EXPECT_TRUE(pages[0].contains("FR 1000000120"));
  EXPECT_TRUE(pages[0].contains("FR 1000000072"));
  EXPECT_TRUE(pages[1].contains("FR 1000000071"));
  EXPECT_TRUE(pages[2].contains("FR 1000000001"));
  // Texts cut to their columns, figures whole.
  EXPECT_TRUE(pages[0].contains("Marguerite-Rosalin"));
  // Each pair of checks fixes the exact place of the cut: the text is present up to the last
  // character that fits and absent with one more. The name and the lot stop at 18 characters, the
  // observation at 37, the last one being the space after "que".
  EXPECT_FALSE(texte.contains("Marguerite-Rosalind"));
  EXPECT_TRUE(pages[0].contains("0001 Brebis en lac"));
  EXPECT_FALSE(texte.contains("0001 Brebis en lact"));
  EXPECT_TRUE(pages[0].contains("Une observation bien plus longue que"));
  EXPECT_FALSE(texte.contains("Une observation bien plus longue que t"));
  EXPECT_TRUE(pages[0].contains("123456")) << "a five-digit cell count prints whole";
  EXPECT_TRUE(pages[0].contains("98765"));
  EXPECT_TRUE(pages[0].contains("12500"));
  EXPECT_EQ(f->grilleImpression()->colonnes(), 19);
  EXPECT_EQ(f->grilleImpression()->texte(0, 0), "     N° NATIONAL");
  EXPECT_TRUE(messages().journal.empty());

  // The print follows the sort.
  commande(f, 1, "MenuFlotTriPlus");
  // The register prints the rows as the grid shows them, so after an ascending sort on the
  // national number the first control opens page 1 and control 120 ends on page 3.
  const QString trie = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  const QStringList pagesTriees = trie.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pagesTriees.size(), 3);
  EXPECT_TRUE(pagesTriees[0].contains("FR 1000000001"));
  EXPECT_TRUE(pagesTriees[2].contains("FR 1000000120"));

  // A cancelled dialog prints nothing and says nothing; the grid stays as it was.
  EXPECT_TRUE(test::imprimerEnTexte([] {}).isEmpty());
  ASSERT_TRUE(test::cliquer(f, "MenuImpression"));
  EXPECT_TRUE(messages().journal.empty());
  // The ascending sort made before the cancelled print is still in place.
  EXPECT_EQ(f->grille1()->texte(1, 1), "FR 1000000001");
}

// --- Boxes and calendar ---------------------------------------------------------------------------------

TEST_F(LaitFenetre, PeriodBoxesCountryCodeAndCalendar) {
  Lait* f = ouvrir();
  // Typed keys and changes of focus only reach the boxes of an active window, so this comes before
  // any entry.
  test::activer(f);
  ui::PanneauxRecherche* p = f->panneaux();
  commande(f, 11, "MenuFlotRecherche");
  // The end is set first, so that the start typed next, 10/05/2010, falls after it and is refused.
  // Only the start is emptied. The title names the milk window, whereas the same message from the
  // search button is titled "Consultations".
  p->fin()->setTexte("01/05/2010");
  test::saisir(p->debut(), "10052010");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Production de Lait - Dates Début et Fin");
  EXPECT_EQ(p->debut()->texte(), "__/__/____");
  messages().journal.clear();
  // 31 April does not exist: the box empties itself and a beep is the signal expected.
  test::saisir(p->debut(), "31042010");
  EXPECT_EQ(p->debut()->texte(), "__/__/____");
  EXPECT_GE(messages().bips, 1);

  commande(f, 1, "MenuFlotRecherche");
  messages().journal.clear();
  // One letter is too short for a country code, and the message comes from the entry itself,
  // before "Chercher" is clicked.
  test::saisir(p->codePays(), "F");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect");

  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_0"));
  EXPECT_TRUE(cadre->isVisible());
  // The signal stands for a click on a day. The date goes to the box whose button opened the
  // calendar: suffix 0 is the start of the period, 1 the end.
  emit cadre->calendrier()->clicked(QDate(2010, 2, 5));
  EXPECT_EQ(p->debut()->texte(), "05/02/2010");
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_1"));
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  // The calendar's own button, used without picking a day, puts the day's date into the box and
  // closes the calendar.
  EXPECT_EQ(p->fin()->texte(), "15/03/2010");
  EXPECT_FALSE(cadre->isVisible());
}

}  // namespace
}  // namespace korvel
