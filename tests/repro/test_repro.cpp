// The reproduction register driven offscreen on small farms: its opening modes, the events of a
// period with the herd and "Sortis" filters, the cells and colours of the rows, "Consulter",
// "Détails" and the column chooser, the searches and sorts of both grids, the pop-up menus, the
// females' grid (Delete, the right button), the deletion of an event and the printed register.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrAgenda.h"
#include "EnrLot.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "EtatFemelles.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Agenda.h"
#include "Grille.h"
#include "Grilles.h"
#include "Horloge.h"
#include "Impressions.h"
#include "ModuleRepro.h"
#include "Modules.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "ReproParametres.h"
#include "GrilleFemelles.h"
#include "Selection.h"

namespace korvel {
namespace {

using repro::Repro;

// A window standing for the ewe list of the planned views.
class ListeEssai : public ui::Feuille {};

// Each test starts from this fixture: the windows are registered by name and the day is fixed at
// 15/03/2024 before any window opens, because the default period, the ages and the printed date
// depend on it. A test then records animals and events, opens the register, acts on named controls
// and reads back grids, files or the message journal. The helpers return record numbers, the same
// ones column 0 of the grids holds.
class ReproFenetre : public test::EssaiFenetres {
 protected:
  ReproFenetre() {
    // Registration has to come before the first call of ui::afficher, which finds the window by
    // the name "Repro".
    repro::enregistrerFenetres();
    partage::DateDuJour = "15/03/2024";
  }

  // Records have to be written before this call when a test expects them in the first listing: the
  // window fills its grid at the opening and takes in later records at a reload. The pending
  // events are run before the pointer is returned, so that the caller reads a settled window.
  Repro* ouvrir() {
    auto* f = qobject_cast<Repro*>(ui::afficher("Repro"));
    EXPECT_NE(f, nullptr);
    test::traiterEvenements();
    return f;
  }

  // Starts from the blank ewe of the test library and sets only what the lot and category searches
  // read. The result is the animal's number, which the events and the females' grid use to name
  // her.
  static int femelle(const std::string& numero, const std::string& lot = "0001 Brebis",
                     const std::string& categorie = "Brebis lait") {
    auto a = test::brebisVierge(numero);
    a.identite.Lot = lot;
    a.identite.Categorie = categorie;
    return test::ajouterAnimal(a);
  }

  // Lot and category are written in the event itself, apart from those of the animal: one ewe can
  // thus have three events of different lots, as the category and lot searches need. A date left
  // as "__/__/____" is the empty mask, meaning no date. Events are numbered from 1 in the order
  // they are added, so the order of the calls in a test decides the order of the rows.
  static int evenement(int animal, const std::string& numero, int type, const std::string& date,
                       const std::string& voir = "__/__/____", const std::string& terme = "__/__/____",
                       const std::string& lot = "0001 Brebis", const std::string& categorie = "Brebis lait") {
    auto e = test::evenementRepro(animal, numero, type, date, voir, terme);
    e.Lot = lot;
    e.Categorie = categorie;
    return test::ajouterEvenementRepro(e);
  }

  // Double-clicks a cell (shown or not); returns whether `menu` opened, and closes it again.
  static bool doubleCliquer(ui::Grille* g, int ligne, int colonne, QMenu* menu) {
    // A false result is also a result the tests use: it proves that a column or a row opens no
    // menu. The window still notes the column and the grid double-clicked, and the menu items can
    // be clicked by name once the menu is closed.
    return test::doubleCliquerMenu(g, menu, ligne, colonne, test::ColonneCachee::Montree);
  }

  // Puts these females into Grid2 as the ewe list does: rows copied from a pick list.
  static void choisir(Repro* f, const std::vector<int>& femelles) {
    // Goes through a temporary grid because Grid2 receives its rows by copy from a selection, not
    // from the files. The selection runs from row 1 to the number of females, which leaves out the
    // title row: for three females, rows 1 to 3 are copied and Grid2 ends with 4 rows.
    ui::Grille liste;
    liste.setColonnes(kColonnesFemelles);
    ui::afficherFemelles(liste, lignesFemelles(femelles, partage::DateDuJour.toStdString()));
    liste.setLigne(1);
    liste.setLigneSel(static_cast<int>(femelles.size()));
    ui::AjouterASelection(liste, *f->grille2(), {14, 15});
  }

  // "Recherche" on a column of a grid then "Chercher" of the panel shown.
  static void chercher(Repro* f, int grille, int colonne, const std::function<void(ui::PanneauxRecherche&)>& remplir) {
    ui::Grille* g = grille == 1 ? f->grille1() : f->grille2();
    // Row 1 is the first row of data and has to name a record, since an events row without one
    // opens no menu. The column clicked is what selects the kind of search.
    ASSERT_TRUE(doubleCliquer(g, 1, colonne, grille == 1 ? f->menuFlot() : f->menuFlot2()));
    ASSERT_TRUE(test::cliquer(f, grille == 1 ? "MenuFlotRecherche" : "MenuFlotRecherche2"));
    remplir(*f->panneaux());
    // The button's number is that of the panel, not of the column, and each grid has its own
    // correspondence. Column 2 of the events leads to panel 1 and column 9 of the females to panel
    // 8, so the buttons are CommandChercher_1 and CommandChercher_8.
    const int panneau = grille == 1 ? repro::panneauEvenements(colonne) : repro::panneauFemelles(colonne);
    ASSERT_TRUE(test::cliquer(f, QStringLiteral("CommandChercher_%1").arg(panneau)));
  }
};

// --- Opening --------------------------------------------------------------------------------------

TEST_F(ReproFenetre, GeneralOpeningShowsTheDefaultPeriodAndEmptyGrids) {
  // Set before the opening, since the caption is put together with this suffix when the window
  // loads.
  partage::SuffixeTitre = " - GAEC des Causses";
  Repro* f = ouvrir();
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Reproduction - GAEC des Causses");
  EXPECT_EQ(f->nomJour(), "Vendredi ");
  // The period is 364 days long, exactly 52 weeks: counted back from Friday 15/03/2024 it starts
  // on Friday 17/03/2023.
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "17/03/2023");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "15/03/2024");
  EXPECT_FALSE(f->signaleColonnesMasquees());
  // An empty grid still has two rows, the titles and one blank row. The number of rows therefore
  // does not tell whether anything is listed; the blank column 0 does.
  EXPECT_EQ(f->grille1()->lignes(), 2);
  EXPECT_EQ(f->grille1()->texte(1, 0), "");
  EXPECT_EQ(f->grille1()->texte(0, 14), "Agnelage");
  // Column 0 carries the record number the menus and searches work from, and stays hidden at width
  // 0. Widths are in twips, not pixels.
  EXPECT_EQ(f->grille1()->largeurColonne(0), 0);
  EXPECT_EQ(f->grille1()->largeurColonne(10), 300);
  EXPECT_EQ(f->grille2()->lignes(), 2);
  EXPECT_EQ(f->grille2()->texte(0, 9), "Dern. Even.");
  EXPECT_EQ(f->grille2()->largeurColonne(7), 700);
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(ReproFenetre, TheWindowAndItsChooserFitTheScreen) {
  Repro* f = ouvrir();
  // The minimum size is what counts: a layout cannot be made smaller than its minimum, so a larger
  // one would put part of the window off a 1280 by 720 screen.
  EXPECT_LE(f->minimumSizeHint().width(), 1280);
  EXPECT_LE(f->minimumSizeHint().height(), 720);
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  QWidget* c = ui::fenetre("Repro_Paramètres");
  ASSERT_TRUE(c);
  for (int i : {2, 5, 13, 18}) {
    auto* box = test::controle<QCheckBox>(c, QStringLiteral("Check_%1").arg(i));
    // A box narrower than its size hint would cut its caption, and one whose right edge passes the
    // chooser's width would be partly out of reach.
    EXPECT_GE(box->width(), box->sizeHint().width()) << i;
    EXPECT_LE(box->geometry().right(), c->width()) << i;
  }
}

TEST_F(ReproFenetre, TheDefaultPeriodCountsTheTwentyNinthOfFebruary) {
  partage::DateDuJour = "01/03/2024";
  Repro* f = ouvrir();
  // Counting 364 days back from 01/03/2024 crosses 29/02/2024 and gives 03/03/2023. A period
  // computed without the leap day would begin on 02/03/2023.
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "03/03/2023");
}

TEST_F(ReproFenetre, ThePlannedViewsOpenTheEweListAndTheClosingClearsThem) {
  // Registered under the name the planned views ask for, so that ui::estChargee shows whether the
  // register opened the list. The function builds a new window at each call, as the loop opens the
  // list twice.
  ui::enregistrerFenetre("Repro_ListeTroupeau", [] { return new ListeEssai; });
  struct Cas {
    ui::VueRepro vue;
    bool liste;
  };
  // The views follow one another within one test so that a flag or a list left behind by one of
  // them makes the next one fail: a lambing flag still at 1 would be seen in the weaning round.
  for (const Cas& c : {Cas{ui::VueRepro::Generale, false}, Cas{ui::VueRepro::Agnelages, true},
                       Cas{ui::VueRepro::SevragesBrebis, true}}) {
    ASSERT_TRUE(ui::NaviguerVersRepro(nullptr, c.vue));
    test::traiterEvenements();
    EXPECT_TRUE(ui::estChargee("Repro"));
    EXPECT_EQ(ui::estChargee("Repro_ListeTroupeau"), c.liste);
    // The flags stay while the window is open.
    EXPECT_EQ(partage::VueAgnelagesPrevus, c.vue == ui::VueRepro::Agnelages ? 1 : 0);
    // The ewes' weanings set this flag to 1; the lambs' weanings, opened from the main window, set
    // it to 2.
    EXPECT_EQ(partage::VueSevragesPrevus, c.vue == ui::VueRepro::SevragesBrebis ? 1 : 0);
    // Unloading the register is the step under test: it has to take the ewe list with it and put
    // both flags back to 0, since they are shared variables that outlive the window.
    ui::decharger("Repro");
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee("Repro_ListeTroupeau"));
    EXPECT_EQ(partage::VueAgnelagesPrevus, 0);
    EXPECT_EQ(partage::VueSevragesPrevus, 0);
  }
}

TEST_F(ReproFenetre, TheReproItemsOfTheMainWindowAndOfTheModuleMenus) {
  // Every module's windows for this test only.
  const test::OubliFenetres oubli;
  app::enregistrerModules();
  // This is a static function of the main window, so its value outlasts the window. It is made an
  // empty function here and set back to null at the end of the test.
  app::Agenda::terminer = [] {};
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  QAction* agnelages = test::action(agenda, "MenuReproAgnelages");
  ASSERT_TRUE(agnelages && agnelages->isEnabled());
  EXPECT_TRUE(test::action(agenda, "MenuReproGeneral")->isEnabled());
  EXPECT_TRUE(test::action(agenda, "MenuReproSevragesBrebis")->isEnabled());
  QAction* agneaux = test::action(agenda, "MenuReproSevragesAgneaux");
  ASSERT_TRUE(agneaux && agneaux->isEnabled());
  // "Sevrages prévus / Agneaux" shows the lambs to wean, the main window staying.
  agneaux->trigger();
  EXPECT_TRUE(ui::estChargee("Repro_Sevrage"));
  EXPECT_FALSE(ui::estChargee("Repro"));
  // The value 2 tells the lambs from the ewes, for whom the same flag is 1. No reproduction
  // register is loaded in this case, only the weaning window.
  EXPECT_EQ(partage::VueSevragesPrevus, 2);
  ui::decharger("Repro_Sevrage");
  agnelages->trigger();
  EXPECT_TRUE(ui::estChargee("Repro"));
  EXPECT_EQ(partage::VueAgnelagesPrevus, 1);
  ui::decharger("Repro");
  test::traiterEvenements();
  // From the register's module menu: "Général" opens the register of reproduction and closes it.
  QWidget* registre = ui::afficher("Identification");
  ASSERT_TRUE(registre);
  ASSERT_TRUE(test::cliquer(registre, "MenuReproGeneral"));
  test::traiterEvenements();
  // Going from one module to another replaces the window: the register of reproduction is loaded
  // and the one the menu belonged to is gone, unlike the main window, which stays open.
  EXPECT_TRUE(ui::estChargee("Repro"));
  EXPECT_FALSE(ui::estChargee("Identification"));
  app::Agenda::terminer = nullptr;
}

TEST_F(ReproFenetre, ComingBackFromAnotherWindowTheNextSearchIsOnTheFemales) {
  const int a = femelle("FR4000000001");
  evenement(a, "FR4000000001", 1, "01/06/2023");
  Repro* f = ouvrir();
  ASSERT_TRUE(doubleCliquer(f->grille1(), 1, 2, f->menuFlot()));
  // The double-click on the events grid makes it the grid of the next search, noted as 1. The
  // value 0 expected at the end stands for the females' grid.
  EXPECT_EQ(f->grilleRecherche(), 1);
  ListeEssai autre;
  autre.show();
  // Activation has to leave the register before it can come back: activating a window that is
  // already active changes nothing, and the return would not be seen.
  QApplication::setActiveWindow(&autre);
  test::traiterEvenements();
  QApplication::setActiveWindow(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grilleRecherche(), 0);
}

TEST_F(ReproFenetre, AHerdOptionThisWindowDoesNotHaveCountsAsEnsemble) {
  const int n = femelle("FR4000000001");
  evenement(n, "FR4000000001", 1, "01/06/2023");
  // The first number is the herd option, the second the "Sortis" box. The window has options 0 to
  // 2, so 3 matches none of its buttons: it falls back to 0, written into the shared filter too,
  // while the 1 for "Sortis" is kept.
  partage::FiltreTroupeau = {3, 1};
  Repro* f = ouvrir();
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_0")->isChecked());
  EXPECT_EQ(partage::FiltreTroupeau[0], 0);
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{1});
}

// --- The events of a period -------------------------------------------------------------------------

TEST_F(ReproFenetre, EventsNewestFirstWithTheirCellsColoursAndShading) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  // The three events are recorded in an order that is not that of their dates, to show which one
  // the grid follows.
  const int r1 = evenement(a, "FR4000000001", 2, "01/06/2023", "18/06/2023", "24/10/2023");
  const int r2 = evenement(b, "FR4000000002", 9, "10/01/2024", "10/03/2024");
  const int r3 = evenement(a, "FR4000000001", 6, "01/08/2023", "__/__/____", "24/10/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  // "Newest" means recorded last, not dated last: r3 of 01/08/2023 stands above r2 of 10/01/2024
  // because it was added after it. The numbers go down from row 1.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r3, r2, r1}));
  // The mating: its date in "I-S-T", its heat check and expected lambing in red.
  EXPECT_EQ(g->texte(3, 9), "01/06/2023");
  EXPECT_EQ(g->texte(3, 8), "18/06/2023");
  EXPECT_EQ(g->couleurTexte(3, 8), QColor(255, 0, 0));
  EXPECT_EQ(g->texte(3, 14), "24/10/2023");
  EXPECT_EQ(g->couleurTexte(3, 14), QColor(255, 0, 0));
  // The lambing: black in "Agnelage"; its planned weaning is not shown.
  EXPECT_EQ(g->texte(2, 14), "10/01/2024");
  EXPECT_EQ(g->couleurTexte(2, 14), QColor(0, 0, 0));
  // The event does hold 10/03/2024 as its date to watch, but for a lambing this is the planned
  // weaning, and "Voir le" leaves it blank.
  EXPECT_EQ(g->texte(2, 8), "");
  EXPECT_EQ(g->texte(1, 11), "01/08/2023");
  EXPECT_EQ(g->texte(1, 1), QString::number(a));
  // The band is shown with two digits, so an animal without one reads "00".
  EXPECT_EQ(g->texte(1, 3), "00");
  EXPECT_EQ(g->texte(1, 17), "Non");
  // Even rows shaded.
  EXPECT_EQ(g->couleurFond(1, 5), QColor(Qt::white));
  // After a reload the cream rows are the even ones. After a search or a sort the shading starts
  // on row 1 instead, as the tests of those check.
  EXPECT_EQ(g->couleurFond(2, 5), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(3, 5), QColor(Qt::white));
}

TEST_F(ReproFenetre, ConsulterListsTheTypedPeriodThenShowsTheDefaultOneAgain) {
  const int a = femelle("FR4000000001");
  evenement(a, "FR4000000001", 1, "01/06/2020", "18/06/2020");
  const int r2 = evenement(a, "FR4000000001", 1, "01/06/2023", "18/06/2023");
  Repro* f = ouvrir();
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{r2});
  // The digits are typed without the slashes, which the mask supplies: "01012020" becomes
  // 01/01/2020.
  test::saisir(test::controle(f, "MaskEdBoxDate_2"), "01012020");
  test::saisir(test::controle(f, "MaskEdBoxDate_3"), "31122020");
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  // The event of 2020 was the first one recorded, hence number 1. The grid keeps the typed period
  // while both boxes are already back to the default dates, so the next reload from the boxes
  // lists the default period again.
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{1});
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "17/03/2023");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "15/03/2024");
}

TEST_F(ReproFenetre, HerdOptionsAndSortisTakeEffectAtTheNextReload) {
  auto l = test::brebisVierge("FR4000000001");
  const int laitiere = test::ajouterAnimal(l);
  auto s = test::brebisVierge("FR4000000002");
  // A ewe that has left the herd is marked by the status "S" and no head count. Her events stay in
  // the file and are held back by the filter alone.
  s.identite.Statut = "S";
  s.identite.NbAnimaux = "";
  const int sortie = test::ajouterAnimal(s);
  const int r1 = evenement(laitiere, "FR4000000001", 1, "01/06/2023");
  const int r2 = evenement(sortie, "FR4000000002", 1, "01/07/2023");
  Repro* f = ouvrir();
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{r1});
  // The click writes the shared filter at once but leaves the rows as they are; "Consulter"
  // applies it. The same events are read before and after to show the difference.
  ASSERT_TRUE(test::cliquer(f, "Check1"));
  EXPECT_EQ(partage::FiltreTroupeau[1], 1);
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{r1});
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r2, r1}));
  // Neither ewe belongs to the herd of option 2, so the list is empty. Option 1 takes both, the
  // ewe that left included, because "Sortis" is still checked from the earlier click.
  ASSERT_TRUE(test::cliquer(f, "Option1_2"));
  EXPECT_EQ(partage::FiltreTroupeau[0], 2);
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_TRUE(test::numerosGrille(f->grille1()).empty());
  ASSERT_TRUE(test::cliquer(f, "Option1_1"));
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r2, r1}));
}

TEST_F(ReproFenetre, ConsulterRefusedKeepsTheGrid) {
  const int a = femelle("FR4000000001");
  const int r = evenement(a, "FR4000000001", 1, "01/06/2023");
  Repro* f = ouvrir();
  // The begin, 01/01/2024, is one day after the end, 31/12/2023: the smallest period in the wrong
  // order.
  test::saisir(test::controle(f, "MaskEdBoxDate_2"), "01012024");
  test::saisir(test::controle(f, "MaskEdBoxDate_3"), "31122023");
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Mouvements - Dates Début et Fin");
  // The refusal clears the begin box, keeps the end box and leaves the rows alone. The second
  // click below therefore starts from an empty begin.
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "__/__/____");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "31/12/2023");
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{r});
  // The begin box empty: its mask sorts after every date, the same message.
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_EQ(messages().journal.size(), 2u);
  // The end box empty: a beep only.
  test::saisir(test::controle(f, "MaskEdBoxDate_3"), "");
  // The count is taken just before the click because only the difference matters: an empty end
  // adds one beep and no message.
  const int bips = messages().bips;
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_EQ(messages().bips, bips + 1);
  EXPECT_EQ(messages().journal.size(), 2u);
}

TEST_F(ReproFenetre, TheCalendarFillsTheBoxOfItsOwnButton) {
  Repro* f = ouvrir();
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  ASSERT_NE(cadre, nullptr);
  ASSERT_TRUE(test::cliquer(f, "CommandDate_3"));
  EXPECT_TRUE(cadre->isVisible());
  // The index is shared between windows. The register has to remember which of its own buttons
  // opened the calendar, otherwise the date would go to whatever box the index names now.
  partage::IndexDateCalendrier = 7;  // another window's calendar button meanwhile
  // The calendar's signal is sent directly, which picks a day without having to find its cell on
  // the month shown.
  emit cadre->calendrier()->clicked(QDate(2024, 2, 29));
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "29/02/2024");
  EXPECT_FALSE(cadre->isVisible());
  // The panels' date buttons use the same calendar: this one fills the begin box of the search
  // panel and leaves the period of the window alone.
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_0"));
  emit cadre->calendrier()->clicked(QDate(2023, 5, 1));
  EXPECT_EQ(test::texteBoite(f->panneaux()->debut()), "01/05/2023");
  ASSERT_TRUE(test::cliquer(f, "CommandDate_2"));
  // This button gives the day's date without a choice in the calendar, so the begin box receives
  // 15/03/2024.
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "15/03/2024");
}

// --- Columns: "Détails" and the chooser ---------------------------------------------------------------

TEST_F(ReproFenetre, DetailsAndTheSettingsFile) {
  // The nth value of the line belongs to column n, counting the empty one before the first comma
  // as value 1. Here values 2, 5 and 16 are 0, which asks to hide columns 2, 5 and 16.
  test::poser(chemins::ReproParametres, ",0,1,1,0,1,1,1,1,1,1,1,1,1,1,0,1,1\r\n");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  // The reload never hides "N° Identification"; it hides "Lot" and "Observation".
  EXPECT_EQ(g->largeurColonne(2), 2000);
  EXPECT_EQ(g->largeurColonne(5), 0);
  EXPECT_EQ(g->largeurColonne(16), 0);
  EXPECT_TRUE(f->signaleColonnesMasquees());
  ASSERT_TRUE(test::cliquer(f, "Détails"));
  EXPECT_FALSE(f->signaleColonnesMasquees());
  // "Détails" shows the columns whatever the settings say, at their base widths. The narrow column
  // 10 keeps its 300 and the number in column 0 stays hidden.
  for (int c : {2, 4, 5}) EXPECT_EQ(g->largeurColonne(c), 1800) << c;
  EXPECT_EQ(g->largeurColonne(3), 500);
  EXPECT_EQ(g->largeurColonne(16), 2000);
  EXPECT_EQ(g->largeurColonne(10), 300);
  EXPECT_EQ(g->largeurColonne(0), 0);
  ASSERT_TRUE(test::cliquer(f, "Détails"));
  EXPECT_TRUE(f->signaleColonnesMasquees());
  // The second click applies the settings in full, which is not the layout of the opening: column
  // 2 is now hidden because its value is 0, and column 4, which a reload hides, is shown because
  // its value is 1.
  EXPECT_EQ(g->largeurColonne(2), 0);
  EXPECT_EQ(g->largeurColonne(5), 0);
  EXPECT_EQ(g->largeurColonne(4), 1800);
}

// The columns the reload hides are measured once shown: "Détails" gives each the width its widest
// text needs, as it gives the columns shown from the start.
TEST_F(ReproFenetre, DetailsWidenTheHiddenColumnsToTheirWidestText) {
  // Value 5 is 0, so the "Lot" column is hidden at the opening; "Ordre", column 4, is hidden by
  // the reload itself though its value is 1. The two columns are thus hidden for different reasons
  // and both have to be measured when shown.
  test::poser(chemins::ReproParametres, ",1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  const std::string ordre = "Rosette des Grands Prés de la Vallée";
  const std::string lot = "0001 Brebis de la Grande Vallée du Haut";
  auto a = test::brebisVierge("FR4000000001");
  a.identite.Ordre = ordre;
  const int n1 = test::ajouterAnimal(a);
  const int n2 = femelle("FR4000000002");
  auto e = test::evenementRepro(n1, "FR4000000001", 1, "01/06/2023", "18/06/2023");
  e.Lot = lot;
  test::ajouterEvenementRepro(e);
  evenement(n2, "FR4000000002", 1, "02/06/2023", "19/06/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->largeurColonne(4), 0);
  ASSERT_EQ(g->largeurColonne(5), 0);
  ASSERT_TRUE(test::cliquer(f, "Détails"));
  const QFontMetrics m(g->font());
  for (const auto& [c, texte] : std::vector<std::pair<int, std::string>>{{4, ordre}, {5, lot}}) {
    // Either row may hold the long text: the check does not depend on the order of the two events.
    EXPECT_EQ(g->texte(1, c).toStdString() == texte || g->texte(2, c).toStdString() == texte, true) << c;
    // 1800 twips is the base width of these columns, turned into pixels here. Passing it shows
    // that the column was widened, and the next check that the whole text fits.
    EXPECT_GT(g->columnWidth(c), 1800 / ui::kTwipsParPixel) << c;
    EXPECT_GE(g->columnWidth(c), m.horizontalAdvance(QString::fromStdString(texte))) << c;
  }
  // The same widths as when the settings show the columns at the opening.
  const int ordreMontre = g->columnWidth(4), lotMontre = g->columnWidth(5);
  ui::decharger("Repro");
  test::traiterEvenements();
  // "Lot" shown at the opening, "Observation" hidden.
  test::poser(chemins::ReproParametres, ",1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1\r\n");
  f = ouvrir();
  ASSERT_GT(f->grille1()->largeurColonne(5), 0);
  ASSERT_TRUE(test::cliquer(f, "Détails"));
  EXPECT_EQ(f->grille1()->columnWidth(4), ordreMontre);
  EXPECT_EQ(f->grille1()->columnWidth(5), lotMontre);
}

TEST_F(ReproFenetre, TheChooserWritesEighteenValuesAndLaysTheGridOut) {
  // A short file: the missing values count as 1; values 3 and 4 are carried through.
  test::poser(chemins::ReproParametres, ",1,0,2\r\n");
  Repro* f = ouvrir();
  EXPECT_TRUE(f->signaleColonnesMasquees());
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  auto* c = qobject_cast<repro::Repro_Parametres*>(ui::fenetre("Repro_Paramètres"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), "Paramètres d'affichage - Repro");
  // The identification number cannot be unchecked, and column 3 has no visible box, so its value
  // can only be carried over from the file.
  EXPECT_FALSE(c->check(2)->isEnabled());
  EXPECT_FALSE(c->check(3)->isVisible());
  EXPECT_TRUE(c->check(5)->isChecked());
  EXPECT_EQ(c->check(14)->text(), "Mise bas");
  c->check(5)->setChecked(false);
  c->check(16)->setChecked(false);
  ASSERT_TRUE(test::cliquer(c, "OK"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Repro_Paramètres"));
  // The line read back by column: 1 for column 2, the 0 and the 2 of columns 3 and 4 as they were,
  // 0 for column 5 just unchecked, ten times 1 for columns 6 to 15, 0 for column 16, then 1 for 17
  // and 18. The writing completes the short file.
  EXPECT_EQ(test::octets(chemins::ReproParametres), ",1,0,2,0,1,1,1,1,1,1,1,1,1,1,0,1,1\r\n");
  ui::Grille* g = f->grille1();
  EXPECT_EQ(g->largeurColonne(2), 1800);
  EXPECT_EQ(g->largeurColonne(3), 0);
  // The value 2 carried through is not 0, so the column is shown like one with 1.
  EXPECT_EQ(g->largeurColonne(4), 1800);
  EXPECT_EQ(g->largeurColonne(5), 0);
  EXPECT_EQ(g->largeurColonne(16), 0);
  EXPECT_TRUE(f->signaleColonnesMasquees());
}

TEST_F(ReproFenetre, TheChooserClosedByItsBoxSavesNothing) {
  Repro* f = ouvrir();
  const std::string avant = test::octets(chemins::ReproParametres);
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  auto* c = qobject_cast<repro::Repro_Parametres*>(ui::fenetre("Repro_Paramètres"));
  ASSERT_NE(c, nullptr);
  c->check(6)->setChecked(false);
  // Closing the window by its own box skips the writing done by "OK": the unchecked column 6 must
  // reach neither the file nor the grid.
  c->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Repro_Paramètres"));
  EXPECT_EQ(test::octets(chemins::ReproParametres), avant);
  EXPECT_EQ(f->grille1()->largeurColonne(6), 1800);
  EXPECT_FALSE(f->signaleColonnesMasquees());
}

// --- Pop-up menus ----------------------------------------------------------------------------------

TEST_F(ReproFenetre, WhichItemsADoubleClickShows) {
  const int a = femelle("FR4000000001");
  const int r = evenement(a, "FR4000000001", 9, "10/01/2024", "10/03/2024");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  QAction* fiche = test::action(f, "MenuFlotFiche");
  QAction* animal = test::action(f, "MenuFlotAnimal");
  ASSERT_TRUE(doubleCliquer(g, 1, 14, f->menuFlot()));
  EXPECT_TRUE(fiche->isVisible());
  EXPECT_TRUE(fiche->isEnabled());  // the consultation sheet is registered
  EXPECT_FALSE(animal->isVisible());
  // The double-click sets the shared event number before the menu is used; the items act on that
  // event.
  EXPECT_EQ(partage::NumReproCourant, r);
  // The double-clicked cell is marked white on dark blue, replacing the colours it had. The kind
  // of event can therefore not be judged by black text alone, which the second double-click on the
  // same cell checks.
  EXPECT_EQ(g->couleurFond(1, 14), QColor(0, 0, 100));
  EXPECT_EQ(g->couleurTexte(1, 14), QColor(255, 255, 255));
  // The lambing's date marked white on blue is still a lambing.
  ASSERT_TRUE(doubleCliquer(g, 1, 14, f->menuFlot()));
  EXPECT_TRUE(fiche->isVisible());
  ASSERT_TRUE(doubleCliquer(g, 1, 2, f->menuFlot()));
  EXPECT_FALSE(fiche->isVisible());
  EXPECT_TRUE(animal->isVisible());
  EXPECT_EQ(partage::IdentAnimalCourant, "FR4000000001");
  EXPECT_EQ(f->grilleRecherche(), 1);
  EXPECT_FALSE(doubleCliquer(g, 1, 13, f->menuFlot()));
  EXPECT_FALSE(doubleCliquer(g, 1, 10, f->menuFlot()));
  EXPECT_FALSE(doubleCliquer(g, 1, 16, f->menuFlot()));
  // The column is noted even when no menu opens: the last double-click was on 16, and 16 is what
  // the window remembers.
  EXPECT_EQ(f->colonneRecherche(), 16);
  // The red expected lambing of a mating is no lambing sheet.
  evenement(a, "FR4000000001", 2, "01/06/2023", "18/06/2023", "24/10/2023");
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  // The reload puts the mating on row 1 because it was recorded last, although its dates are older
  // than those of the lambing.
  ASSERT_EQ(g->texte(1, 14), "24/10/2023");
  ASSERT_TRUE(doubleCliquer(g, 1, 14, f->menuFlot()));
  EXPECT_FALSE(fiche->isVisible());
}

TEST_F(ReproFenetre, ARowNamingNoEventOpensNoMenu) {
  const int a = femelle("FR4000000001");
  const int r = evenement(a, "FR4000000001", 1, "01/06/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  // Deleted since the grid was filled.
  auto e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(r);
  e.NumNational = "@@@";
  ASSERT_TRUE(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).ecrire(r, e));
  EXPECT_FALSE(doubleCliquer(g, 1, 2, f->menuFlot()));
  // Past the count, and empty.
  g->setTexte(1, 0, "7");
  EXPECT_FALSE(doubleCliquer(g, 1, 2, f->menuFlot()));
  g->setTexte(1, 0, "");
  EXPECT_FALSE(doubleCliquer(g, 1, 2, f->menuFlot()));
  // The shared number stays at 0 through the three refusals, so no later action could work on an
  // event nobody chose.
  EXPECT_EQ(partage::NumReproCourant, 0);
}

// --- Searches of the events grid -------------------------------------------------------------------

TEST_F(ReproFenetre, EventsOfAnAnimalThenOfAPeriodAmongThem) {
  const int a = femelle("FR4000012345");
  const int b = femelle("FR9900012345");  // ends with the same five digits
  const int c = femelle("FR4000000003");
  const int r1 = evenement(a, "FR4000012345", 1, "01/06/2023", "18/06/2023");
  const int r2 = evenement(c, "FR4000000003", 1, "02/06/2023", "19/06/2023");
  const int r3 = evenement(b, "FR9900012345", 6, "01/09/2023", "__/__/____", "01/11/2023");
  const int r4 = evenement(a, "FR4000012345", 1, "01/12/2023", "18/12/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r4, r3, r2, r1}));
  // "Evénements Animal" on the first row.
  ASSERT_TRUE(doubleCliquer(g, 1, 2, f->menuFlot()));
  // This item runs the search at once: it takes the last five digits of the row's animal, puts
  // them in the panel and lists the matches. "12345" fits both FR4000012345 and FR9900012345,
  // hence r3 among the events of the first ewe.
  ASSERT_TRUE(test::cliquer(f, "MenuFlotAnimal"));
  EXPECT_EQ(f->panneaux()->numero()->text(), "12345");
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r4, r3, r1}));
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white));
  // Then the heats of a period among them: the next search lists in the opposite order.
  chercher(f, 1, 7, [](ui::PanneauxRecherche& p) {
    test::saisir(p.debut(), "01012023");
    test::saisir(p.fin(), "31122023");
  });
  // The search works on the three events listed before, not on the whole file. r3, of type 6, has
  // no date in the heat column and drops out; r4 and r1 come out reversed, r1 first.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r1, r4}));
  EXPECT_TRUE(messages().journal.empty());
}

// A search tests the events as the files hold them: on the rows shown while the files are as the
// rows were read, read again once another program changed them.
TEST_F(ReproFenetre, ASearchReadsTheFilesAgainOnceTheyChanged) {
  const int a = femelle("FR4000012345");
  const int b = femelle("FR4000000002");
  const int r1 = evenement(a, "FR4000012345", 1, "01/06/2023", "18/06/2023");
  const int r2 = evenement(b, "FR4000000002", 1, "02/06/2023", "19/06/2023");
  const int r3 = evenement(a, "FR4000012345", 1, "01/12/2023", "18/12/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  chercher(f, 1, 2, [](ui::PanneauxRecherche& p) { p.numero()->setText("12345"); });
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r3, r1}));
  // Puts the three events back as candidates. Without it the second search would look among r3 and
  // r1 alone and could not find r2.
  f->Recharge();
  ASSERT_EQ(test::numerosGrille(g), (std::vector<int>{r3, r2, r1}));

  // b now bears the number searched, and r1 is deleted.
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  EnrIdentite autre = identites.lire(b);
  // Only the animal's record is renumbered; event r2 still carries the old number. Finding r2 and
  // showing FR9900012345 on its row proves that the number compared and shown is that of the
  // animal's file.
  autre.NumNational = "FR9900012345";
  ASSERT_TRUE(identites.ecrire(b, autre));
  const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
  EnrRepro efface = evenements.lire(r1);
  efface.NumNational = "@@@";
  ASSERT_TRUE(evenements.ecrire(r1, efface));
  chercher(f, 1, 2, [](ui::PanneauxRecherche& p) { p.numero()->setText("12345"); });
  // Both changes show in one result: r2 comes in by the new number of its animal, and r1 goes out
  // because it is marked deleted, although its animal still matches "12345".
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r3, r2}));
  EXPECT_EQ(g->texte(2, 2), "FR9900012345");
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(ReproFenetre, AFruitlessSearchKeepsTheCandidates) {
  const int a = femelle("FR4000012345");
  const int r1 = evenement(a, "FR4000012345", 1, "01/06/2023");
  const int r2 = evenement(a, "FR4000012345", 2, "01/07/2023", "18/07/2023", "23/11/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  chercher(f, 1, 2, [](ui::PanneauxRecherche& p) { p.numero()->setText("99999"); });
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "99999\r Rien en fichier pour cette période");
  EXPECT_EQ(messages().journal[0].titre, "");
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  // The grid is emptied but the list of candidates is kept apart from it. If the candidates were
  // taken from the rows shown, a mistyped number would leave nothing for the next search to
  // examine.
  EXPECT_EQ(f->candidatsEvenements().numeros(), (std::vector<int>{r2, r1}));
  // The next search examines the same events.
  f->panneaux()->numero()->setText("12345");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_1"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r2, r1}));
}

TEST_F(ReproFenetre, SearchesOnCategoryLotAndDatesOfEachKind) {
  const int a = femelle("FR4000000001");
  // One ewe has the three events, so any difference between the results comes from the lot,
  // category and dates of the events, not from the animal.
  const int r1 = evenement(a, "FR4000000001", 9, "10/01/2024", "10/03/2024", "__/__/____", "0002 Maternité", "Brebis lait");
  const int r2 = evenement(a, "FR4000000001", 2, "01/06/2023", "18/06/2023", "24/10/2023", "0001 Brebis", "Agnelles Repro");
  const int r3 = evenement(a, "FR4000000001", 1, "01/05/2023", "18/05/2023", "__/__/____", "0001 Brebis", "Brebis viande");
  // The lots have to be recorded because the panel lists them from their own file, not from the
  // events.
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Maternité");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();

  // Categories: any of those chosen.
  chercher(f, 1, 6, [](ui::PanneauxRecherche& p) {
    QListWidget* l = p.liste();
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text().trimmed() == "Brebis lait" || l->item(i)->text().trimmed() == "Brebis viande")
        l->item(i)->setSelected(true);
  });
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r3, r1}));
  // Lots, the last recorded lot first and chosen.
  ASSERT_TRUE(test::cliquer(f, "Ensemble du Troupeau"));
  // No row is chosen here: the search uses the lot the panel offers by default, row 1, which is
  // 0002 Maternité and holds only r1.
  chercher(f, 1, 5, [](ui::PanneauxRecherche& p) {
    EXPECT_EQ(p.grilleLots()->texte(1, 2), "Maternité");
    EXPECT_EQ(p.grilleLots()->texte(2, 1), "0001");
    EXPECT_EQ(p.cadre(10)->title(), "Lots d'animaux et Situations");
  });
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{r1});
  // "Agnelage" finds the lambings by their date, never the expected lambings of matings.
  ASSERT_TRUE(test::cliquer(f, "Ensemble du Troupeau"));
  chercher(f, 1, 14, [](ui::PanneauxRecherche& p) {
    EXPECT_EQ(p.cadre(8)->title(), "Agnelage");
    EXPECT_EQ(test::texteBoite(p.fin()), "15/03/2024");
    // The period from 01/01/2023 to 15/03/2024 contains r2's expected lambing of 24/10/2023 as
    // well as r1's real one of 10/01/2024, so finding r1 alone shows that expected dates are left
    // out.
    test::saisir(p.debut(), "01012023");
  });
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{r1});
  // "Voir le" compares the heat checks of every kind.
  ASSERT_TRUE(test::cliquer(f, "Ensemble du Troupeau"));
  chercher(f, 1, 8, [](ui::PanneauxRecherche& p) {
    test::saisir(p.debut(), "01062023");
    test::saisir(p.fin(), "31122023");
  });
  // Of the three dates to watch, 18/06/2023 is inside the period, 18/05/2023 is before it and
  // 10/03/2024 after it.
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{r2});
  // An empty " Du" finds nothing.
  ASSERT_TRUE(test::cliquer(f, "Ensemble du Troupeau"));
  // The column clicked here is the heat one. The message normally begins with the text searched; a
  // date search has none, so it starts with the line break.
  chercher(f, 1, 7, [](ui::PanneauxRecherche& p) { test::saisir(p.debut(), ""); });
  EXPECT_EQ(messages().journal.back().texte, "\r Rien en fichier pour cette période");
}

TEST_F(ReproFenetre, AnOrderSearchOnceDetailsShowsTheColumn) {
  auto a = test::brebisVierge("FR4000000001");
  a.identite.Ordre = "Rosette";
  const int n1 = test::ajouterAnimal(a);
  const int n2 = femelle("FR4000000002");
  const int r1 = evenement(n1, "FR4000000001", 1, "01/06/2023", "18/06/2023");
  evenement(n2, "FR4000000002", 1, "02/06/2023", "19/06/2023");
  Repro* f = ouvrir();
  ASSERT_EQ(f->grille1()->largeurColonne(4), 0);
  // The reload keeps "Ordre" at width 0; "Détails" is what shows it to the user before the search.
  ASSERT_TRUE(test::cliquer(f, "Détails"));
  chercher(f, 1, 4, [](ui::PanneauxRecherche& p) {
    EXPECT_TRUE(p.cadre(3)->isVisible());
    p.texte()->setText("Rosette");
  });
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{r1});
  EXPECT_EQ(f->grille1()->texte(1, 4), "Rosette");
  EXPECT_EQ(f->grille1()->largeurColonne(4), 0);  // the search lays the grid out again
}

TEST_F(ReproFenetre, TheYearPanelWantsFourCharacters) {
  Repro* f = ouvrir();
  // Three characters instead of four: the search is refused before looking at any event, and the
  // box is emptied for a new entry.
  f->panneaux()->nombre()->setText("202");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_2"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "ANNEE - Nombre incorrect");
  EXPECT_EQ(f->panneaux()->nombre()->text(), "");
}

// --- The females' grid -------------------------------------------------------------------------------

TEST_F(ReproFenetre, SearchesOfTheFemalesChosen) {
  const int a = femelle("FR4000000001", "0001 Brebis");
  const int b = femelle("FR4000000002", "0002 Maternité", "Agnelles Repro");
  const int c = femelle("FR4000000003", "0002 Maternité");
  evenement(a, "FR4000000001", 1, "01/06/2023");
  // This is the only one of the females with an event in early 2024. It is of type 6, which column
  // 10 names "Gestation"; the third ewe has no event at all.
  evenement(b, "FR4000000002", 6, "01/02/2024");
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Maternité");
  Repro* f = ouvrir();
  choisir(f, {a, b, c});
  ui::Grille* g = f->grille2();
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b, c}));
  EXPECT_EQ(g->texte(2, 10), "Gestation");
  // The date of the last event: the candidates are the females listed.
  chercher(f, 2, 9, [](ui::PanneauxRecherche& p) {
    test::saisir(p.debut(), "01012024");
    test::saisir(p.fin(), "31012024");
  });
  // The last events are dated 01/06/2023 and 01/02/2024, both outside 01/01/2024 to 31/01/2024, so
  // nothing is found.
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "\r Rien en fichier pour cette période");
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(0, 4), "");
  // The grid lists none now: the next search examines the same females.
  f->panneaux()->fin()->setTexte("29/02/2024");
  // The button is clicked without a new double-click: the panel still holds the begin 01/01/2024,
  // and the end moved to 29/02/2024 now takes in the second ewe's 01/02/2024.
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});
  EXPECT_EQ(g->texte(1, 9), "01/02/2024");
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
  // Then the lot among those found: the last recorded lot is row 1 and chosen.
  chercher(f, 2, 5, [](ui::PanneauxRecherche& p) { EXPECT_EQ(p.lotChoisi(), "0002 Maternité"); });
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});
  // Row 2 of the lots is 0001 Brebis, where the ewe left by the previous search does not belong.
  // The search fails, yet she remains the candidate for the next one.
  chercher(f, 2, 5, [](ui::PanneauxRecherche& p) { p.grilleLots()->setLigne(2); });
  EXPECT_EQ(messages().journal.back().texte, "0001 Brebis\r Rien en fichier pour cette période");
  EXPECT_EQ(f->candidatsFemelles().numeros(), std::vector<int>{b});
}

TEST_F(ReproFenetre, NumberAndCategorySearchesOfTheFemales) {
  const int a = femelle("FR4000012345", "0001 Brebis", "Brebis lait");
  const int b = femelle("FR9900012345", "0001 Brebis", "Agnelles Repro");
  const int c = femelle("FR4000000003", "0001 Brebis", "Brebis lait");
  Repro* f = ouvrir();
  choisir(f, {a, b, c});
  ui::Grille* g = f->grille2();
  chercher(f, 2, 2, [](ui::PanneauxRecherche& p) {
    EXPECT_EQ(p.cadre(1)->title(), "N° Identification");
    p.numero()->setText("12345");
  });
  // The two numbers share their last five digits. The females found keep the order they had in the
  // grid, unlike the events, where a second search reverses it.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b}));
  chercher(f, 2, 6, [](ui::PanneauxRecherche& p) {
    QListWidget* l = p.liste();
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text().trimmed() == "Agnelles Repro") l->item(i)->setSelected(true);
  });
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});
  EXPECT_EQ(g->texte(1, 6), "Agnelles Repro");
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(ReproFenetre, DeleteOnRowsThreeOneAndTheTitleRow) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  const int c = femelle("FR4000000003");
  Repro* f = ouvrir();
  choisir(f, {a, b, c});
  ui::Grille* g = f->grille2();
  ASSERT_EQ(g->lignes(), 4);
  // With three females the grid has rows 1 to 3 under the titles; row 3 can be removed outright,
  // which leaves the two others in place.
  g->setLigne(3);
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b}));
  g->setLigne(1);
  // Backspace acts like Delete. Row 1 is emptied instead of removed: the grid stays at 3 rows, and
  // the second ewe remains on row 2 rather than moving up.
  QTest::keyClick(g, Qt::Key_Backspace);
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(1, 2), "");
  EXPECT_EQ(g->texte(2, 0), QString::number(b));
  // The title row ignores the key: neither the number of rows nor the heading changes.
  g->setLigne(0);
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(0, 2), "N° Identification");
}

TEST_F(ReproFenetre, TheRightButtonExchangesTheRowsAndNamesTheLambing) {
  const int a = femelle("FR4000000001", "0001 Brebis");
  const int b = femelle("FR4000000002", "0002 Maternité");
  const int agnelage = evenement(b, "FR4000000002", 9, "10/01/2024", "10/03/2024");
  const int autre = evenement(a, "FR4000000001", 9, "11/01/2024", "11/03/2024");
  Repro* f = ouvrir();
  choisir(f, {a, b});
  ui::Grille* g = f->grille2();
  // As the ewe list of the planned weanings gives it: the lambing in column 1.
  g->setTexte(2, 1, QString::number(agnelage));
  // Both rows are given the same lambing number, which belongs to the second ewe. The number in
  // column 1 may be used only if the event is that of the animal on the row.
  g->setTexte(1, 1, QString::number(agnelage));  // not hers
  g->setLigne(2);
  test::boutonDroitCellule(g, 2, 2);
  // The row clicked changes places with row 1, and the selection follows it there. The checks on
  // column 5 make sure that whole rows are exchanged and not the numbers alone.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{b, a}));
  EXPECT_EQ(g->texte(1, 5), "0002 Maternité");
  EXPECT_EQ(g->texte(2, 5), "0001 Brebis");
  EXPECT_EQ(g->ligneSel(), 1);
  EXPECT_EQ(partage::NumReproCourant, agnelage);
  EXPECT_EQ(partage::LotCourant, "0002 Maternité");
  // Row 2 now holds a, whose column 1 names b's lambing: no lambing for her.
  g->setLigne(2);
  test::boutonDroitCellule(g, 2, 2);
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b}));
  // The event named is not hers, so the shared number goes back to 0 instead of keeping the
  // lambing of the first click. Her lot is still made the current one.
  EXPECT_EQ(partage::NumReproCourant, 0);
  EXPECT_EQ(partage::LotCourant, "0001 Brebis");
  (void)autre;
  // The empty row opens nothing.
  Repro* vide = f;
  // The reload also empties the females' grid, leaving its blank row. The "x" put in the shared
  // lot would be overwritten if the right button treated that row as a female.
  vide->Recharge();
  partage::LotCourant = "x";
  g->setLigne(1);
  test::boutonDroitCellule(g, 1, 2);
  EXPECT_EQ(partage::LotCourant, "x");
}

TEST_F(ReproFenetre, SortsOfTheFemalesHideTheDateColumns) {
  auto jeune = test::brebisVierge("FR4000000001");
  jeune.identite.DateNaissance = "01/01/2024";  // 74 jours
  const int a = test::ajouterAnimal(jeune);
  auto vieille = test::brebisVierge("FR4000000002");
  vieille.identite.DateNaissance = "01/01/2020";
  const int b = test::ajouterAnimal(vieille);
  const int c = femelle("FR4000000003");
  evenement(a, "FR4000000001", 1, "01/02/2024");
  evenement(b, "FR4000000002", 1, "01/01/2024");
  Repro* f = ouvrir();
  choisir(f, {b, a, c});
  ui::Grille* g = f->grille2();
  // Column 14 is opened and filled by hand, as a planned view would show it. The sort has to hide
  // it and empty its cells.
  g->setLargeurColonne(14, 1000);
  g->setTexte(1, 14, "10/03/2024");
  ASSERT_TRUE(doubleCliquer(g, 1, 7, f->menuFlot2()));
  ASSERT_TRUE(test::cliquer(f, "MenuFlotTriPlus2"));
  // The ewe born on 01/01/2024 is 74 days old on 15/03/2024 (31 days of January, 29 of February,
  // 14 of March) and comes before the one born in 2020. The first place alone is checked.
  EXPECT_EQ(test::numerosGrille(g)[0], a);
  EXPECT_EQ(g->largeurColonne(14), 0);
  EXPECT_EQ(g->texte(1, 14), "");
  EXPECT_EQ(g->texte(0, 4), "Ordre");
  // The female without an event comes first in "Dern. Even." ascending, last descending.
  ASSERT_TRUE(doubleCliquer(g, 1, 9, f->menuFlot2()));
  ASSERT_TRUE(test::cliquer(f, "MenuFlotTriPlus2"));
  // An absent date sorts below the others: c without an event, then b on 01/01/2024, then a on
  // 01/02/2024. Descending gives the exact reverse.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{c, b, a}));
  ASSERT_TRUE(doubleCliquer(g, 1, 9, f->menuFlot2()));
  ASSERT_TRUE(test::cliquer(f, "MenuFlotTriMoins2"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b, c}));
}

TEST_F(ReproFenetre, SortOnAgnelageKeepsTheRowsDatedThere) {
  const int a = femelle("FR4000000001");
  const int r1 = evenement(a, "FR4000000001", 9, "10/01/2024", "10/03/2024");
  const int r2 = evenement(a, "FR4000000001", 2, "01/06/2023", "18/06/2023", "24/10/2023");
  evenement(a, "FR4000000001", 1, "01/05/2023", "18/05/2023");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->lignes(), 4);
  ASSERT_TRUE(doubleCliquer(g, 2, 14, f->menuFlot()));
  ASSERT_TRUE(test::cliquer(f, "MenuFlotTriPlus"));
  // Sorting on a date column also filters: the heat has nothing in "Agnelage" and leaves the list.
  // The expected lambing of 24/10/2023 counts as a date there and comes before the real one of
  // 10/01/2024.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r2, r1}));
  // The colours are set again for the new order: the red of a planned date has to follow its row.
  EXPECT_EQ(g->couleurTexte(1, 14), QColor(255, 0, 0));
  EXPECT_EQ(g->couleurTexte(2, 14), QColor(0, 0, 0));
  EXPECT_EQ(g->texte(0, 4), "Ordre");
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
  ASSERT_TRUE(doubleCliquer(g, 1, 14, f->menuFlot()));
  ASSERT_TRUE(test::cliquer(f, "MenuFlotTriMoins"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r1, r2}));
  // A column without keys changes nothing.
  ASSERT_TRUE(doubleCliquer(g, 1, 12, f->menuFlot()));
  ASSERT_TRUE(test::cliquer(f, "MenuFlotTriPlus"));
  // No sort key means no filter either: the two rows stay in the descending order of the previous
  // sort.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r1, r2}));
}

// The window opened again, its rows filled into the storage an earlier opening used, shows the
// events of the files as they are then, with their cells and colours.
TEST_F(ReproFenetre, OpenedAgainTheWindowListsTheEventsRecordedSince) {
  const int a = femelle("FR4000000001");
  const int r1 = evenement(a, "FR4000000001", 9, "10/01/2024");
  Repro* f = ouvrir();
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r1}));
  ui::decharger("Repro");
  test::traiterEvenements();
  const int b = femelle("FR4000000002");
  const int r2 = evenement(b, "FR4000000002", 2, "12/01/2024", "29/01/2024", "05/06/2024");
  f = ouvrir();
  ui::Grille* g = f->grille1();
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r2, r1}));
  EXPECT_EQ(g->texte(1, 2), "FR4000000002");
  EXPECT_EQ(g->texte(1, 9), "12/01/2024");
  // Row 1 held a real lambing, in black, at the first opening. Red here shows that the cell did
  // not keep the colour of the earlier row.
  EXPECT_EQ(g->couleurTexte(1, 14), QColor(255, 0, 0));
  EXPECT_EQ(g->texte(2, 14), "10/01/2024");
  EXPECT_EQ(g->couleurTexte(2, 14), QColor(0, 0, 0));
}

// A reload or a new opening shows the animals as the files hold them: the animals read for the
// rows shown serve again only while their file is unchanged.
TEST_F(ReproFenetre, AReloadReadsTheAnimalsAgainOnceTheyChanged) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  const int r1 = evenement(a, "FR4000000001", 9, "10/01/2024");
  const int r2 = evenement(b, "FR4000000002", 9, "12/01/2024");
  Repro* f = ouvrir();
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r2, r1}));
  // A reload with the files untouched comes first, so that the animals already read are in use
  // when the changes below are made.
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r2, r1}));

  // b becomes a male and a's band changes: the reload leaves b's event out and shows a's band.
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  EnrIdentite male = identites.lire(b);
  // The event itself is not touched: its row disappears because the animal it names is no longer a
  // female.
  male.Sexe = "M";
  ASSERT_TRUE(identites.ecrire(b, male));
  EnrIdentite bande = identites.lire(a);
  bande.Bande = 77;
  ASSERT_TRUE(identites.ecrire(a, bande));
  ASSERT_TRUE(test::cliquer(f, "Consulter"));
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r1}));
  EXPECT_EQ(f->grille1()->texte(1, 3), "77");

  // Closed, b a female again: the next opening lists her event.
  ui::decharger("Repro");
  test::traiterEvenements();
  // The change is written while the window is closed, so a new opening must also check the animal
  // file and not rely on what the previous window had read.
  male.Sexe = "F";
  ASSERT_TRUE(identites.ecrire(b, male));
  f = ouvrir();
  EXPECT_EQ(test::numerosGrille(f->grille1()), (std::vector<int>{r2, r1}));
  EXPECT_EQ(f->grille1()->texte(1, 2), "FR4000000002");
}

// A sort shows the rows of the files as they are: the rows listed are read again once the files
// changed (an event deleted, a female no longer "F" are left out), not before.
TEST_F(ReproFenetre, ASortReadsTheFilesAgainOnceTheyChanged) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  const int r1 = evenement(a, "FR4000000001", 9, "10/01/2024");
  const int r2 = evenement(b, "FR4000000002", 9, "12/01/2024");
  const int r3 = evenement(a, "FR4000000001", 9, "14/01/2024");
  Repro* f = ouvrir();
  ui::Grille* g = f->grille1();
  // Row 1 and column 14 are clicked each time; the sort covers the rows listed, whichever row is
  // clicked.
  const auto trier = [&](bool croissant) {
    EXPECT_TRUE(doubleCliquer(g, 1, 14, f->menuFlot()));
    EXPECT_TRUE(test::cliquer(f, croissant ? "MenuFlotTriPlus" : "MenuFlotTriMoins"));
  };
  trier(true);
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r1, r2, r3}));
  EXPECT_EQ(g->texte(2, 2), "FR4000000002");
  EXPECT_EQ(g->texte(3, 14), "14/01/2024");

  // Another program changes the files: b is now a male, r3 is deleted.
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  EnrIdentite male = identites.lire(b);
  male.Sexe = "M";
  ASSERT_TRUE(identites.ecrire(b, male));
  const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
  EnrRepro efface = evenements.lire(r3);
  // Writing "@@@" as the number is how an event is marked deleted; the record keeps its place, and
  // the numbers of the others do not change.
  efface.NumNational = "@@@";
  ASSERT_TRUE(evenements.ecrire(r3, efface));
  trier(false);
  // Of the rows r1, r2 and r3, r2 is left out because of its animal and r3 because of its own
  // mark. The second sort below shows that the dropped rows do not come back.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r1}));
  EXPECT_EQ(g->texte(1, 14), "10/01/2024");
  trier(true);
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{r1}));
}

// A reload, or a new opening, takes the widths of the rows that did not change from the rows shown
// last: the room each column needs stays that of the texts shown, whether a text grew, shrank back
// or the period listed fewer rows.
TEST_F(ReproFenetre, AReloadOrAnOpeningNeedsTheRoomOfTheTextsShown) {
  const int a = femelle("FR4000000001");
  const int b = femelle("FR4000000002");
  evenement(a, "FR4000000001", 9, "10/01/2024");
  const int r2 = evenement(b, "FR4000000002", 9, "12/01/2024");
  evenement(a, "FR4000000001", 1, "14/02/2024", "01/03/2024");
  // Asks the grid for the room each column needs, hidden columns included, rather than the width
  // it has. This is the figure that widths kept from an earlier filling could make wrong.
  const auto besoins = [](ui::Grille* g) {
    std::vector<int> l;
    for (int c = 0; c < g->colonnes(); ++c) l.push_back(g->largeurNecessaire(c));
    return l;
  };
  // The same texts in a grid of their own, measured as texts.
  const auto attendus = [&](Repro* f) {
    // Builds the reference: a new grid with no past filling, given the same titles and texts, so
    // that each width is measured from scratch. The titles are copied too since they also need
    // room in their column.
    ui::Grille* g = f->grille1();
    ui::Grille temoin;
    temoin.setColonnes(g->colonnes());
    std::vector<QStringList> lignes;
    for (int r = 1; r < g->lignes(); ++r) {
      QStringList cellules;
      for (int c = 0; c < g->colonnes(); ++c) cellules << g->texte(r, c);
      lignes.push_back(cellules);
    }
    for (int c = 0; c < g->colonnes(); ++c) temoin.setTexte(0, c, g->texte(0, c));
    temoin.remplir(lignes);
    return besoins(&temoin);
  };
  const auto rouvrir = [&] {
    ui::decharger("Repro");
    test::traiterEvenements();
    return ouvrir();
  };
  const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
  // Changes a single event, r2, directly in the file. The other rows stay the same, which is the
  // case where their widths are taken over instead of measured.
  const auto observer = [&](const std::string& texte) {
    EnrRepro e = evenements.lire(r2);
    e.Observation = texte;
    ASSERT_TRUE(evenements.ecrire(r2, e));
  };
  Repro* f = ouvrir();
  const std::vector<int> court = besoins(f->grille1());
  EXPECT_EQ(court, attendus(f));
  f->Recharge();
  EXPECT_EQ(besoins(f->grille1()), court);
  f = rouvrir();
  EXPECT_EQ(besoins(f->grille1()), court);

  const std::string longue = "Une observation bien plus longue que les autres textes";
  observer(longue);
  f->Recharge();
  const std::vector<int> long_ = besoins(f->grille1());
  // Column 16 is the remark, the one text that changed, and has to ask for more room than before.
  EXPECT_GT(long_[16], court[16]);
  EXPECT_EQ(long_, attendus(f));
  f = rouvrir();
  EXPECT_EQ(besoins(f->grille1()), long_);

  observer("");
  f->Recharge();
  // The width must go down again: keeping the largest one seen would pass the tests above and fail
  // here.
  EXPECT_EQ(besoins(f->grille1()), court);
  // From here the text changes between a reload and a new opening, so the widths taken over come
  // from a window that showed another text.
  observer(longue);
  f = rouvrir();
  EXPECT_EQ(besoins(f->grille1()), long_);
  observer("");
  f = rouvrir();
  EXPECT_EQ(besoins(f->grille1()), court);

  // A period that lists only the oldest event.
  observer(longue);
  f->Recharge();
  // The period from 01/01/2024 to 11/01/2024 keeps the event of the 10th and leaves out r2 of the
  // 12th with its long remark. The column must not keep room for a row no longer listed.
  f->findChild<ui::BoiteMasquee*>("MaskEdBoxDate_2")->setTexte("01/01/2024");
  f->findChild<ui::BoiteMasquee*>("MaskEdBoxDate_3")->setTexte("11/01/2024");
  f->Recharge();
  ASSERT_EQ(test::numerosGrille(f->grille1()).size(), 1u);
  EXPECT_LT(besoins(f->grille1())[16], long_[16]);
  EXPECT_EQ(besoins(f->grille1()), attendus(f));
}

// --- Deletion ---------------------------------------------------------------------------------------

TEST_F(ReproFenetre, DeletionAnsweredNoThenYes) {
  const int a = femelle("FR4000000001");
  const int r = evenement(a, "FR4000000001", 1, "01/06/2023", "18/06/2023");
  const int repro = test::ajouterEntreeAgenda("18/06/2023", "Repro", "Chaleurs");
  FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  EnrAgenda e = agenda.lire(repro);
  // The agenda entry is tied to the event by this number. The deletion follows it to cancel the
  // reminder along with the event.
  e.NumActe = static_cast<std::int16_t>(r);
  ASSERT_TRUE(agenda.ecrire(repro, e));
  Repro* f = ouvrir();
  const std::string avant = test::octets(chemins::Repro);
  ASSERT_TRUE(doubleCliquer(f->grille1(), 1, 7, f->menuFlot()));
  // Answers are prepared before the click because the question is asked and answered within it;
  // false stands for "No".
  messages().reponses = {false};
  ASSERT_TRUE(test::cliquer(f, "MenuFlotEffacer"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un enregistrement en Reproduction");
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(test::octets(chemins::Repro), avant);
  // The blue mark of the double-click is still there, which a reload would have replaced by the
  // row's colours.
  EXPECT_EQ(f->grille1()->couleurFond(1, 7), QColor(0, 0, 100));  // not reloaded
  messages().reponses = {true};
  ASSERT_TRUE(test::cliquer(f, "MenuFlotEffacer"));
  // Deleting does not shorten the file: the 20 characters of the number, from offset 4 of the
  // record, become "@@@" padded with spaces.
  EXPECT_EQ(test::octets(chemins::Repro).substr(4, 20), "@@@                 ");
  // Agenda records are 274 bytes long and numbered from 1, with the field tested at offset 12.
  // Entry 1 is thus read at byte 12 and entry 2 at 286.
  EXPECT_EQ(test::octets(chemins::Agenda).substr(static_cast<std::size_t>(repro - 1) * 274 + 12, 3), "@@@");
  EXPECT_TRUE(test::numerosGrille(f->grille1()).empty());
}

TEST_F(ReproFenetre, ADeletionStoppedByAFullDiskIsCompletedByTheNextClick) {
  const int a = femelle("FR4000000001");
  const int r = evenement(a, "FR4000000001", 1, "01/06/2023", "18/06/2023");
  const int repro = test::ajouterEntreeAgenda("18/06/2023", "Repro", "Chaleurs");
  FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  EnrAgenda e = agenda.lire(repro);
  e.NumActe = static_cast<std::int16_t>(r);
  ASSERT_TRUE(agenda.ecrire(repro, e));
  Repro* f = ouvrir();
  ASSERT_TRUE(doubleCliquer(f->grille1(), 1, 7, f->menuFlot()));
  messages().reponses = {true};
  essai::echouerALEcriture(2);  // the agenda entry is cancelled, the event is not
  ASSERT_TRUE(test::cliquer(f, "MenuFlotEffacer"));
  essai::echouerALEcriture(0);
  // The first message is the confirmation, the second the failed writing, which names the events
  // file.
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.contains("Repro.fic"));
  // The agenda is written first and the event last, so a stop between the two leaves the event in
  // the list, where the user can delete it again. In the other order the reminder would remain
  // with no row to reach it.
  EXPECT_EQ(test::numerosGrille(f->grille1()), std::vector<int>{r});  // not reloaded, the event still listed
  EXPECT_EQ(test::octets(chemins::Agenda).substr(static_cast<std::size_t>(repro - 1) * 274 + 12, 3), "@@@");
  ASSERT_TRUE(doubleCliquer(f->grille1(), 1, 7, f->menuFlot()));
  messages().reponses = {true};
  ASSERT_TRUE(test::cliquer(f, "MenuFlotEffacer"));
  // One more message, the confirmation: the agenda entry already cancelled must not stop the
  // second attempt or raise an error.
  EXPECT_EQ(messages().journal.size(), 3u);
  EXPECT_EQ(test::octets(chemins::Repro).substr(4, 3), "@@@");
  EXPECT_TRUE(test::numerosGrille(f->grille1()).empty());
}

// --- Printing ------------------------------------------------------------------------------------------

TEST_F(ReproFenetre, PrintsTheRegisterOnPagesOfFiftyRows) {
  std::vector<ValeurParametre> ferme(19, ValeurParametre::texte(""));
  ferme[0] = ValeurParametre::texte("GAEC des Causses");
  ferme[1] = ValeurParametre::texte("012345678");
  ASSERT_TRUE(ecrireParametres(chemins::ExplAdmin, ferme));
  const int a = femelle("FR4000000001");
  // 119 events and the title row make 120 rows, which is more than two pages of fifty and so tests
  // a partly filled last page.
  for (int i = 0; i < 119; ++i) {
    auto e = test::evenementRepro(a, "FR4000000001", 1, "01/06/2023", "18/06/2023");
    e.Observation = "Observation longue de plus de quarante-huit caractères, coupée à l'impression";
    test::ajouterEvenementRepro(e);
  }
  Repro* f = ouvrir();
  ASSERT_EQ(f->grille1()->lignes(), 120);
  const QString texte = test::imprimerEnTexte([&] { test::cliquer(f, "MenuImpression"); });
  // Pages are separated by form feeds in the printed text; empty parts are skipped so that a feed
  // at the very end does not count as a page.
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3) << texte.left(2000).toStdString();
  EXPECT_TRUE(pages[0].contains(QRegularExpression("Registre Reproduction +- 15/03/2024 +Page 1")));
  EXPECT_TRUE(pages[0].contains("GAEC des Causses - N° exploitation : 012345678"));
  EXPECT_TRUE(pages[2].contains("Page 3"));
  // The heading is looked for on the second page, to check that it is printed again after a page
  // change.
  EXPECT_TRUE(pages[1].contains("N° IDENTIFICATION"));
  EXPECT_FALSE(texte.contains("Bande"));
  EXPECT_FALSE(texte.contains("Brebis lait"));  // the category is never printed
  // Cells cut: the remark keeps 48 characters; a date prints whole, its column given the room.
  EXPECT_TRUE(pages[0].contains("01/06/2023 ") || pages[0].contains("01/06/2023\n"));
  // The literal has 49 characters and left(48) takes off its last "c", which leaves exactly what
  // the column may print. The next check makes sure that the rest of the remark is gone.
  EXPECT_TRUE(texte.contains(QString("Observation longue de plus de quarante-huit carac").left(48)));
  EXPECT_FALSE(texte.contains("coupée"));
  // The title row takes one of the fifty rows of the first page: 49 events there, 50 on the second
  // and 20 on the third, 119 in all.
  EXPECT_EQ(test::occurrences(pages[0], "FR4000000001"), 49);
  EXPECT_EQ(test::occurrences(pages[1], "FR4000000001"), 50);
  EXPECT_EQ(test::occurrences(pages[2], "FR4000000001"), 20);
}

// --- The module menu and the clock -----------------------------------------------------------------------

TEST_F(ReproFenetre, OpeningReproOfTheModuleMenuClosesTheWindow) {
  Repro* f = ouvrir();
  EXPECT_EQ(test::action(f, "MenuLait")->text(), "Production laitière");
  // The signal is sent by hand, so the menu's reaction is tested without a pop-up open on the
  // screen. Opening this menu leaves the register, hence the window no longer loaded after the
  // events are run.
  emit test::controle<QMenu>(f, "MenuRepro")->aboutToShow();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Repro"));
}

TEST_F(ReproFenetre, TheCaptionClockKeepsTheDayOfTheLoading) {
  Repro* f = ouvrir();
  auto* horloge = f->findChild<ui::HorlogeTitre*>();
  ASSERT_NE(horloge, nullptr);
  // The shared date moves to Saturday 16/03/2024 after the loading. The caption shows the new date
  // and time but still "Vendredi", because the name of the day is set when the window loads.
  partage::DateDuJour = "16/03/2024";
  EXPECT_TRUE(horloge->titreA(QDateTime(QDate(2024, 3, 16), QTime(0, 0, 1)))
                  .startsWith("Trevane - Korvel - Registre Reproduction -  Vendredi   16/03/2024 00:00:01"));
}

}  // namespace
}  // namespace korvel
