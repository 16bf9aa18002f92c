// The two lot animal lists driven offscreen from the lots window: which pane opens, what a pane
// lists when it loads (and in which columns), the double-click and its pop-up menu, the entry sheet,
// the sort, and the closing.
#include <QGroupBox>
#include <QHeaderView>
#include <QTest>
#include <QLabel>
#include <QMenu>

#include <QAbstractButton>

#include "ColonnesLots.h"
#include "PanneauxRecherche.h"
#include "Chemins.h"
#include "EssaiBoites.h"
#include "EssaiListes.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "IdentEntreesCons.h"
#include "ListeAnimaux.h"
#include "Mouvements.h"
#include "ListeDuLot.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesRegistre.h"
#include "Selection.h"

namespace korvel {
namespace {

using mouvements::Mouvements;
using mouvements::ListeDuLot;

const QColor kJauneListe(255, 255, 225);

class ListesLots : public test::EssaiListes {
 protected:
  ListesLots() { fermeDesListes(); }
};

// The 35 cells of animal 1 as the second pane's loading writes them.
QStringList cellulesAnimalUn() {
  return {"1",           "FR_01_000_00001", "0001",         "Brebis 1",          "F",
          "Lacaune Lait", "Brebis lait",       "FR_09_000_00001", "Mirabelle",      "Lacaune Lait",
          "FR_09_000_00002", "Hercule",        "Texel",        "Reproduction",      "Allaitant",
          "1",           "0001 Brebis",        "Le Pré Haut",  "Bergerie 1",        "A  Entrée Achat",
          "02/02/2025",  "GAEC du Larzac",     "Achetée au marché", "10/10/2024",   "12/10/2024",
          "Dr Martin",   "Née double",         "156 jours",    "",                  "",
          "",            "",                   "",             "",                  "*"};
}

// --- Opening --------------------------------------------------------------------------------------

TEST_F(ListesLots, TheSecondPaneOpensFirstThenTheFirstAboveItThenARefusal) {
  Mouvements* f = ouvrir();
  ListeDuLot* second = ouvrirVolet(f, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->objectName(), "Mouvements_Lot0");
  EXPECT_EQ(second->windowTitle(), "0001 Brebis");
  EXPECT_EQ(partage::Lot0Ouvert, 1);
  EXPECT_EQ(partage::LotOuvert, 0);
  EXPECT_EQ(second->grille()->couleurFondTitres(), QColor(18, 114, 23));
  EXPECT_EQ(second->grille()->couleurTexteTitres(), QColor(255, 255, 255));

  ListeDuLot* premier = ouvrirVolet(f, 2);
  ASSERT_TRUE(premier);
  EXPECT_EQ(premier->objectName(), "Mouvements_Lot");
  EXPECT_EQ(premier->windowTitle(), "0002 Agnelles");
  EXPECT_EQ(partage::LotOuvert, 1);
  EXPECT_EQ(premier->grille()->couleurFondTitres(), QColor(0, 255, 0));
  EXPECT_EQ(premier->grille()->couleurTexteTitres(), QColor(0, 0, 0));
  // The first pane stands above the second, both of the designed size.
  EXPECT_LT(premier->y(), second->y());
  EXPECT_EQ(premier->size(), second->size());
  EXPECT_EQ(premier->width(), 15210 / 15);
  EXPECT_TRUE(messages().journal.empty());

  commande(f, ligneDuLot(f->grille(), 3), "MenuFlotAnimLot");
  EXPECT_EQ(textesAffiches(), QStringList{mouvements::kMessageDeuxListes});
  EXPECT_EQ(premier->windowTitle(), "0002 Agnelles");
  EXPECT_EQ(second->windowTitle(), "0001 Brebis");
}

TEST_F(ListesLots, ClosingAPaneClearsItsFlagAndUnloadsTheAnimalSheets) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  commandeListe(volet, 3, 5, "MenuFlotConsEntrée");
  ASSERT_TRUE(ui::estChargee("Ident_Entrées_Cons"));
  const QStringList fiches = {"Ident_Entrées", "Ident_Généalogie", "Ident_Généalogie_Cons"};
  for (const QString& fiche : fiches) {
    ui::afficher(fiche);
    ASSERT_TRUE(ui::estChargee(fiche)) << fiche.toStdString();
  }
  ui::decharger("Mouvements_Lot0");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Cons"));
  for (const QString& fiche : fiches) EXPECT_FALSE(ui::estChargee(fiche)) << fiche.toStdString();
  EXPECT_EQ(partage::Lot0Ouvert, 0);
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  // The next request opens the second pane again.
  ListeDuLot* encore = ouvrirVolet(f, 2);
  ASSERT_TRUE(encore);
  EXPECT_EQ(encore->objectName(), "Mouvements_Lot0");
}

// A double-click on a title: its column is the chosen column, no animal is chosen, no menu opens.
TEST_F(ListesLots, ADoubleClickOnATitleChoosesItsColumnAndNoAnimal) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  ASSERT_TRUE(doubleCliquer(volet, 1, 1));
  EXPECT_EQ(partage::NumAnimalCourant, 8);
  ui::Grille* g = volet->grille();
  QHeaderView* titres = g->horizontalHeader();
  const QPoint titre(titres->sectionViewportPosition(4) + titres->sectionSize(4) / 2, titres->height() / 2);
  QTest::mouseDClick(titres->viewport(), Qt::LeftButton, {}, titre);
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_EQ(volet->colonneChoisie(), 4);
  EXPECT_FALSE(volet->menuFlot()->isVisible());
}

// --- Loading --------------------------------------------------------------------------------------

TEST_F(ListesLots, APaneListsThePresentAnimalsOfItsLotNewestFirst) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  // Not the animal gone (2), nor the deleted one (3), nor those of other lots (4, 6) or of none (7);
  // the lot renamed since (5) is the same lot number.
  EXPECT_EQ(numeros(volet), (std::vector<int>{8, 5, 1}));
  EXPECT_EQ(volet->lot(), 1);
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  ui::Grille* g = volet->grille();
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  for (int r = 1; r < g->lignes(); ++r)
    for (int c = 0; c < g->colonnes(); ++c)
      EXPECT_EQ(g->couleurFond(r, c), r % 2 ? kJauneListe : QColor(Qt::white)) << r << "," << c;
}

TEST_F(ListesLots, TheCellsOfARowAndTheWorkNumberOfEachPane) {
  Mouvements* f = ouvrir();
  ListeDuLot* second = ouvrirVolet(f, 1);
  ListeDuLot* premier = ouvrirVolet(f, 1);
  ASSERT_TRUE(second && premier);
  EXPECT_EQ(ligneListe(second, 3), cellulesAnimalUn());
  QStringList simple = cellulesAnimalUn();
  simple[2] = "1";  // the first pane's loading writes the work number plain
  EXPECT_EQ(ligneListe(premier, 3), simple);
  // Ages in days below 180 days, in months of 30.5 days from there on; the ram has no entry date.
  EXPECT_EQ(colonne(second, 27), (QStringList{"12 mois", "5 mois", "156 jours"}));
  EXPECT_EQ(colonne(second, 20), (QStringList{"", "02/02/2025", "02/02/2025"}));
  EXPECT_EQ(colonne(second, 13), (QStringList{"Engraissement", "Reproduction", "Reproduction"}));
  EXPECT_EQ(colonne(second, 14), (QStringList{"Laitier", "Laitier", "Allaitant"}));
  EXPECT_EQ(colonne(second, 34), (QStringList{"", "", "*"}));
}

TEST_F(ListesLots, TitlesWidthsAndTheColumnsTheSettingsHide) {
  ColonnesLots v{};
  v.fill(1);
  v[5] = 0;   // "Race" hidden
  v[27] = 0;  // "Age" hidden
  ASSERT_TRUE(ecrireColonnesLots(v));
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  ui::Grille* g = volet->grille();
  const QStringList attendus = {"",           "N° national", "",         "",            "Sexe",       "Race",
                                "Catégorie",  "N° Mère",     "",         "Race Mère",   "N°Père",     "",
                                "Race Père",  "",            "",         "",            "Lot",        "Localisation 1",
                                "Localisation 2", "Entrée",  "Date Entrée", "Origine",  "Observation", "Naissance",
                                "",           "Intervention", "Observation", "Age",     "Sortie",     "Date Sortie",
                                "Destination", "",           "",         "Observation", "*"};
  EXPECT_EQ(titres(volet), attendus);
  const int dessin[35] = {0,    1300, 0,    0,    450,  1300, 1300, 1300, 0,    1300, 1300, 0,
                          1300, 0,    0,    0,    1300, 1300, 1300, 1300, 1000, 1300, 1300, 1000,
                          0,    1300, 1300, 700,  1000, 1300, 1300, 0,    0,    1300, 200};
  for (int c = 0; c < 35; ++c) {
    if (c == 5 || c == 27 || dessin[c] == 0) {
      EXPECT_EQ(g->largeurColonne(c), 0) << c;
    } else {
      EXPECT_GE(g->largeurColonne(c), dessin[c]) << c;
      // No title is cut.
      EXPECT_LE(g->horizontalHeader()->fontMetrics().horizontalAdvance(g->texte(0, c)) + 8, g->largeurColonne(c) / 15)
          << c;
    }
  }
}

TEST_F(ListesLots, AShortSettingsFileShowsTheColumnsWhoseValuesAreMissing) {
  test::poser(chemins::MvtsParametres, "1,1,1,0\r\n");
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  ui::Grille* g = volet->grille();
  EXPECT_EQ(g->largeurColonne(4), 0);   // value 4 is 0
  EXPECT_EQ(g->largeurColonne(2), 0);   // a value 1 never shows a column the lists hide
  EXPECT_GT(g->largeurColonne(5), 0);   // values 5 to 34 are missing: shown
  EXPECT_GT(g->largeurColonne(34), 0);
}

// Which animals a pane of lot 12 lists, by the text of their lot: the number its digits before the
// first blank form, whatever the name.
TEST_F(ListesLots, TheLotTextsThatNameLotTwelve) {
  struct Cas {
    const char* lot;
    bool liste;
  };
  const Cas cas[] = {{"0012 Brebis", true},  {"0012 123 Agneaux", true}, {"0012", true},
                     {"12 Brebis", true},    {"0120 Brebis", false},     {" 0012 Brebis", false},
                     {"0001 Brebis", false}, {"Brebis", false},          {"", false}};
  test::ajouterLot(12, "Brebis");
  std::vector<int> attendus = {6};  // "0012 Brebis" of the farm
  for (const Cas& c : cas) {
    const int n = test::ajouterAnimal(animalDuLot(100, c.lot));
    if (c.liste) attendus.insert(attendus.begin(), n);
  }
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 12);
  ASSERT_TRUE(volet);
  EXPECT_EQ(volet->windowTitle(), "0012 Brebis");
  EXPECT_EQ(numeros(volet), attendus);
}

TEST_F(ListesLots, AMissingCountFileCountsTheWholeRecordsOfTheFile) {
  std::filesystem::remove(chemin("\\Identite\\CourIdentites.fic"));
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  EXPECT_EQ(numeros(volet), (std::vector<int>{8, 5, 1}));
}

TEST_F(ListesLots, SortKeysIgnoreLetterCase) {
  test::Animal a = animalDuLot(20, "0003 Béliers");
  a.identite.Categorie = "brebis de réforme";
  test::ajouterAnimal(a);  // 9
  test::Animal b = animalDuLot(21, "0003 Béliers");
  b.identite.Categorie = "agnelles repro";
  test::ajouterAnimal(b);  // 10
  test::Animal c = animalDuLot(22, "0003 Béliers");
  c.identite.Categorie = "Béliers";
  test::ajouterAnimal(c);  // 11
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 3);
  ASSERT_TRUE(volet);
  commandeListe(volet, 1, 6, "MenuTitresTriPlus");
  EXPECT_EQ(colonne(volet, 6), (QStringList{"agnelles repro", "Béliers", "brebis de réforme"}));
}

// "N° national" sorts on the records' key, the country code, a blank and the stored number, not
// on the number shown (the country shown once): "FR" with "FR_400_000_00002" ("FR FR_400_000_00002")
// comes before no country with "FR_400_000_00001", in both panes.
TEST_F(ListesLots, TheNationalNumberSortsOnTheCountryABlankAndTheStoredNumber) {
  test::Animal avecPays = animalDuLot(20, "0003 Béliers");
  avecPays.identite.NumNational = "FR_400_000_00002";
  test::ajouterAnimal(avecPays);  // 9
  test::Animal sansPays = animalDuLot(21, "0003 Béliers");
  sansPays.identite.CodePays = "";
  sansPays.identite.NumNational = "FR_400_000_00001";
  test::ajouterAnimal(sansPays);  // 10
  Mouvements* f = ouvrir();
  ListeDuLot* second = ouvrirVolet(f, 3);
  ListeDuLot* premier = ouvrirVolet(f, 3);
  ASSERT_TRUE(second);
  ASSERT_TRUE(premier);
  ASSERT_NE(premier, second);
  for (ListeDuLot* volet : {second, premier}) {
    SCOPED_TRACE(volet->objectName().toStdString());
    commandeListe(volet, 1, 1, "MenuTitresTriPlus");
    EXPECT_EQ(numeros(volet), (std::vector<int>{9, 10}));
    EXPECT_EQ(colonne(volet, 1), (QStringList{"FR_400_000_00002", "FR_400_000_00001"}));
    commandeListe(volet, 1, 1, "MenuTitresTriMoins");
    EXPECT_EQ(numeros(volet), (std::vector<int>{10, 9}));
  }
}

TEST_F(ListesLots, ALotWithoutAnimalsShowsOneShadedEmptyRowThatOpensNothing) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 3);
  ASSERT_TRUE(volet);
  EXPECT_EQ(volet->windowTitle(), "0003 Béliers");
  ui::Grille* g = volet->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->couleurFond(1, 1), kJauneListe);
  EXPECT_FALSE(doubleCliquer(volet, 1, 5));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_EQ(volet->colonneChoisie(), 5);
}

TEST_F(ListesLots, NothingIsReadAgainWhenThePaneComesBack) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  test::ajouterAnimal(animalDuLot(20, "0001 Brebis"));
  test::activer(f);
  test::activer(volet);
  EXPECT_EQ(numeros(volet), (std::vector<int>{8, 5, 1}));
}

// --- The double-click and its menu ---------------------------------------------------------------

TEST_F(ListesLots, ADoubleClickChoosesTheAnimalAndTheColumnAndOpensTheMenu) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  ASSERT_TRUE(doubleCliquer(volet, 3, 5));
  EXPECT_EQ(volet->colonneChoisie(), 5);
  EXPECT_EQ(volet->animalChoisi(), 1);
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  QStringList items;
  for (QAction* a : volet->menuFlot()->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Voir la Fiche d'Entrée", "Voir la Fiche de Sortie", "", "Tri croissant",
                                "Tri décroissant", "", "Recherche"}));
  EXPECT_TRUE(test::action(volet, "MenuFlotConsEntrée")->isEnabled());
  EXPECT_FALSE(test::action(volet, "MenuFlotConsSortie")->isEnabled());
  ui::Grille* g = volet->grille();
  EXPECT_EQ(g->couleurFond(3, 5), ui::kFondCelluleChoisie);
  EXPECT_EQ(g->couleurTexte(3, 5), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(3, 4), kJauneListe);
  EXPECT_EQ(g->couleurFond(2, 5), QColor(Qt::white));
  // "Voir la Fiche de Sortie" does nothing.
  test::action(volet, "MenuFlotConsSortie")->trigger();
  EXPECT_TRUE(ui::fenetresChargees().filter("Sorties").isEmpty());
}

TEST_F(ListesLots, TheEntrySheetOpensAfreshOnTheAnimalChosen) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  commandeListe(volet, 3, 1, "MenuFlotConsEntrée");
  auto* fiche = qobject_cast<entree::Ident_Entrees_Cons*>(ui::fenetre("Ident_Entrées_Cons"));
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->numeroAnimal(), 1);
  // Chosen again on another animal, the sheet closes and opens on that one.
  commandeListe(volet, 1, 1, "MenuFlotConsEntrée");
  fiche = qobject_cast<entree::Ident_Entrees_Cons*>(ui::fenetre("Ident_Entrées_Cons"));
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->numeroAnimal(), 8);
}

// --- Sort -------------------------------------------------------------------------------------------

TEST_F(ListesLots, TheSortOrdersTheRowsAndTheDescendingOneIsTheExactReverse) {
  Mouvements* f = ouvrir();
  ListeDuLot* premier = nullptr;
  ouvrirVolet(f, 2);
  premier = ouvrirVolet(f, 1);  // the first pane, whose loading writes the work number plain
  ASSERT_TRUE(premier);
  commandeListe(premier, 1, 23, "MenuTitresTriPlus");  // "Naissance"
  EXPECT_EQ(numeros(premier), (std::vector<int>{8, 5, 1}));
  commandeListe(premier, 1, 23, "MenuTitresTriMoins");
  EXPECT_EQ(numeros(premier), (std::vector<int>{1, 5, 8}));
  // After a sort the work number has four digits and every column has its title.
  EXPECT_EQ(colonne(premier, 2), (QStringList{"0001", "0005", "0008"}));
  EXPECT_EQ(titres(premier)[2], "Trav");
  EXPECT_EQ(titres(premier)[20], "Date Entrée");
  EXPECT_EQ(titres(premier)[29], "Date Sortie");
  EXPECT_EQ(titres(premier)[15], "Etat");
  // The rows are shaded again, the double-click's mark gone.
  ui::Grille* g = premier->grille();
  for (int r = 1; r < g->lignes(); ++r) EXPECT_EQ(g->couleurFond(r, 23), r % 2 ? kJauneListe : QColor(Qt::white));
  EXPECT_EQ(g->couleurTexte(1, 23), QColor(Qt::black));
  EXPECT_EQ(g->ligne(), g->lignes() - 1);
}

TEST_F(ListesLots, EqualKeysComeBackExactlyReversed) {
  for (int n = 20; n < 26; ++n) test::ajouterAnimal(animalDuLot(n, "0002 Agnelles"));
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 2);
  ASSERT_TRUE(volet);
  commandeListe(volet, 1, 5, "MenuTitresTriPlus");  // every animal of the lot is a "Lacaune Lait"
  const std::vector<int> croissant = numeros(volet);
  commandeListe(volet, 1, 5, "MenuTitresTriMoins");
  std::vector<int> decroissant = numeros(volet);
  std::reverse(decroissant.begin(), decroissant.end());
  EXPECT_EQ(decroissant, croissant);
  EXPECT_EQ(croissant.size(), 7u);
}

TEST_F(ListesLots, RowsWithoutAKeyAndAnimalsDeletedSinceLeaveTheGrid) {
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 1);
  ASSERT_TRUE(volet);
  // The ram has no entry date.
  commandeListe(volet, 3, 20, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(volet), (std::vector<int>{5, 1}));
  // An animal deleted while listed gets no key.
  ASSERT_TRUE(registre::supprimerAnimal(5));
  commandeListe(volet, 1, 4, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(volet), (std::vector<int>{1}));
  // No row with an exit date: the titles and one empty, unshaded row.
  ASSERT_TRUE(doubleCliquer(volet, 1, 29));
  test::action(volet, "MenuTitresTriPlus")->trigger();
  ui::Grille* g = volet->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->couleurFond(1, 1), QColor(Qt::white));
  EXPECT_EQ(titres(volet)[29], "Date Sortie");
}

TEST_F(ListesLots, AgesSortByTheirDaysWhateverTheirUnit) {
  test::ajouterAnimal(animalDuLot(30, "0003 Béliers", "15/03/1998"));  // 9862 days
  test::ajouterAnimal(animalDuLot(31, "0003 Béliers", "15/03/1997"));  // 10227 days: a five-digit key
  test::ajouterAnimal(animalDuLot(32, "0003 Béliers", "15/10/2024"));  // 151 days
  test::ajouterAnimal(animalDuLot(33, "0003 Béliers", "__/__/____"));
  Mouvements* f = ouvrir();
  ListeDuLot* volet = ouvrirVolet(f, 3);
  ASSERT_TRUE(volet);
  commandeListe(volet, 1, 27, "MenuTitresTriPlus");
  // Keys "0151", "10227", "9862": compared as texts.
  EXPECT_EQ(numeros(volet), (std::vector<int>{11, 10, 9}));
  EXPECT_EQ(colonne(volet, 27), (QStringList{"151 jours", "335 mois", "323 mois"}));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Every caption shows whole, every panel and frame lies inside its pane, and a pane fits a small
// screen.
TEST_F(ListesLots, NoCaptionIsCutAndThePanelsLieInsideThePane) {
  Mouvements* f = ouvrir();
  ouvrirVolet(f, 1);
  ListeDuLot* volet = ouvrirVolet(f, 2);
  ASSERT_TRUE(volet);
  ui::PanneauxRecherche* p = volet->panneaux();
  for (int i = 1; i <= 10; ++i)
    p->afficher(i, p->cadre(i) ? p->cadre(i)->title() : QString());
  test::cliquerCellule(volet->grille(), 1, 1);
  boutonDroit(volet, 1);
  ASSERT_TRUE(volet->cadreChangement()->isVisible());
  ASSERT_TRUE(test::cliquer(volet, "CommandDate_0"));
  test::traiterEvenements();
  EXPECT_LE(volet->width(), 1280);
  EXPECT_LE(volet->height(), 720);
  for (auto* cadre : volet->findChildren<QGroupBox*>()) {
    if (!cadre->isVisible()) continue;
    SCOPED_TRACE(cadre->objectName().toStdString());
    EXPECT_TRUE(volet->rect().contains(cadre->geometry())) << cadre->geometry().top() << " " << cadre->geometry().bottom();
    EXPECT_LE(cadre->fontMetrics().horizontalAdvance(cadre->title()) + 16, cadre->width());
  }
  for (auto* l : volet->findChildren<QLabel*>()) {
    if (!l->text().isEmpty() && l->isVisibleTo(volet)) {
      EXPECT_LE(ui::largeurLegende(l, l->text()), l->width()) << l->text().toStdString();
    }
  }
  for (auto* b : volet->findChildren<QAbstractButton*>()) {
    if (!b->text().isEmpty() && b->isVisibleTo(volet)) {
      EXPECT_LE(ui::largeurLegende(b, b->text()), b->width()) << b->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace korvel
