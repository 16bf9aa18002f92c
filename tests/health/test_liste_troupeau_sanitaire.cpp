// The health window's pick list, driven offscreen from the health window on small farms: the cells
// of its fill under each herd option and "Sortis" with each animal's last intervention, the rows a
// longer fill leaves, the double-click and its pop-up menu, the copy into the health window's
// selection, the search panels, each column's search and sort, and the boxes of the panels.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Dates.h"
#include "EnrIdentite.h"
#include "EssaiBoites.h"
#include "EssaiSanitaire.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "GrilleFemelles.h"
#include "Listes.h"
#include "PanneauxRecherche.h"
#include "SanitaireListeTroupeau.h"
#include "Selection.h"
#include "TroupeauSanitaire.h"

namespace korvel {
namespace {

using sanitaire::Sanitaire;
using sanitaire::Sanitaire_ListeTroupeau;

const int kLargeursFill[14] = {0, 0, 2000, 0, 0, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 1000};

class ListeTroupeauSanitaire : public test::EssaiSanitaire {
 protected:
  // The list takes today's date when it loads, and its animals' dates count back from it: the
  // tests run on a day of their own (DateDuJour stays the fixture's until the list loads).
  ListeTroupeauSanitaire() { fixerAujourdhui(DateCivile{2026, 12, 15}); }

  static test::Animal animal(const std::string& numero, const std::string& ordre = "", const std::string& lot = "",
                             const std::string& categorie = "") {
    test::Animal a = test::animalVierge(numero);
    a.identite.Statut = " ";
    a.identite.Ordre = ordre;
    a.identite.Lot = lot;
    a.identite.Categorie = categorie;
    return a;
  }

  static EnrMedic soin(int animal, const std::string& numero, const std::string& date, const std::string& objet,
                       const std::string& ordonnance = "", const std::string& fin = "", const std::string& rappel = "Non") {
    EnrMedic e = test::interventionVierge(animal, numero, date, objet);
    e.NumOrdonnance = ordonnance;
    e.FinTraitement = fin;
    e.Rappel = rappel;
    return e;
  }

  // "Elevage": the pick list shown.
  static Sanitaire_ListeTroupeau* elevage(Sanitaire* f) {
    EXPECT_TRUE(test::cliquer(f, "Command0"));
    test::traiterEvenements();
    auto* l = qobject_cast<Sanitaire_ListeTroupeau*>(ui::fenetre(sanitaire::kListeTroupeau));
    EXPECT_NE(l, nullptr);
    return l;
  }

  // Clicks, then double-clicks a cell of the list (a hidden column shown for the time of the click);
  // true when the pop-up menu opened (closed again).
  static bool doubleCliquer(Sanitaire_ListeTroupeau* l, int ligne, int colonne) {
    return test::doubleCliquerMenu(l->grille(), l->menuFlot(), ligne, colonne, test::ColonneCachee::Montree);
  }

  // Double-clicks a cell of the first row, then triggers an item of the pop-up menu.
  static void commande(Sanitaire_ListeTroupeau* l, int colonne, const QString& item, int ligne = 1,
                       int appel = __builtin_LINE()) {
    ASSERT_TRUE(doubleCliquer(l, ligne, colonne)) << "called from line " << appel;
    ASSERT_TRUE(test::cliquer(l, item)) << item.toStdString();
  }

  // The rows `debut` to `fin` selected by a drag, then the right button on the list.
  static void boutonDroit(Sanitaire_ListeTroupeau* l, int debut, int fin) {
    ui::Grille* g = l->grille();
    g->setLigne(debut);
    g->setLigneSel(fin);
    test::boutonDroitCellule(g, std::max(1, fin), 2);
    test::traiterEvenements();
  }

  static QGroupBox* panneau(Sanitaire_ListeTroupeau* l, int index) {
    return test::controle<QGroupBox>(l, QStringLiteral("FrameRecherche_%1").arg(index));
  }
};

// --- The fill -------------------------------------------------------------------------------------------

TEST_F(ListeTroupeauSanitaire, CellsWithEachAnimalsLastInterventionByRecordNumber) {
  test::Animal a1 = animal("FR4000012345", "Rosette", "0001 Brebis", "Brebis lait");
  a1.identite.Bande = 7;
  a1.identite.Sevre = 1;
  const int n1 = test::ajouterAnimal(a1);
  const int n2 = test::ajouterAnimal(animal("FR4000012346"));
  test::Animal a3 = animal("FR4000012347");
  a3.identite.Bande = 112;
  const int n3 = test::ajouterAnimal(a3);

  // Animal 1: an intervention, then one recorded after it with an earlier date, then a deleted one.
  EnrMedic e1 = soin(n1, "FR4000012345", "10/03/2010", "Mammite", "0012", "15/03/2010", "Oui");
  e1.Observation = "Quartier gauche";
  test::ajouterIntervention(e1);
  EnrMedic e2 = soin(n1, "FR4000012345", "01/02/2010", "Piétin", "  7", "05/02/2010");
  e2.Observation = "  Parage  ";
  const int i2 = test::ajouterIntervention(e2);
  test::ajouterIntervention(soin(n1, "@@@", "12/03/2010", "Boiterie"));
  // Animal 2: only a deleted intervention. Animal 3: one intervention.
  test::ajouterIntervention(soin(n2, "@@@4000012346", "12/03/2010", "Boiterie"));
  const int i3 = test::ajouterIntervention(soin(n3, "FR4000012347", "11/03/2010", "Vaccin", "", "11/03/2010"));

  suffixe_ = " - GAEC des Causses";
  Sanitaire* f = ouvrir();
  partage::DateDuJour = "01/01/2001";
  Sanitaire_ListeTroupeau* l = elevage(f);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->windowTitle(), "Trevane - Korvel - Liste des animaux de l'exploitation - GAEC des Causses");
  EXPECT_EQ(partage::DateDuJour.toStdString(), dateDuJourSysteme()) << "the list takes today's date when it loads";

  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(ligne(g, 0), (QStringList{"N° animal", "N° acte", "N° Identification", "Bande", "Ordre", "Lot", "Catégorie",
                                      "Etat (F)", "Dern.Inter", "Objet", "Ord", "Obs", "Fin Trait.", "Rappel"}));
  EXPECT_EQ(ligne(g, 1), (QStringList{QString::number(n3), QString::number(i3), "FR4000012347", "112", "", "", "", "0",
                                      "11/03/2010", "Vaccin", QString(20, ' '), "", "11/03/2010", "Non"}));
  EXPECT_EQ(ligne(g, 2), (QStringList{QString::number(n2), "", "FR4000012346", "00", "", "", "", "0", "", "", "", "", "", ""}))
      << "a deleted intervention is never shown";
  EXPECT_EQ(ligne(g, 3), (QStringList{QString::number(n1), QString::number(i2), "FR4000012345", "07", "Rosette", "0001 Brebis",
                                      "Brebis lait", "1", "01/02/2010", "Piétin", "  7                 ", "Parage",
                                      "05/02/2010", "Non"}))
      << "the intervention recorded last, not the latest date; \"Ord\" as stored";
  for (int c = 0; c < 14; ++c) {
    EXPECT_EQ(g->largeurColonne(c), kLargeursFill[c]) << c;
    EXPECT_EQ(g->couleurFond(1, c), ui::kJauneClair);
    EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(3, c), ui::kJauneClair);
  }
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(l->ensemble(), (std::vector<int>{n1, n2, n3})) << "the searches start from the animals in record order";
}

TEST_F(ListeTroupeauSanitaire, HerdOptionsAndTheSortisBoxReadAtEachFill) {
  auto avec = [](const std::string& numero, int destination, const std::string& statut) {
    test::Animal a = animal(numero);
    a.identite.Destination = static_cast<std::int16_t>(destination);
    a.identite.Statut = statut;
    return test::ajouterAnimal(a);
  };
  const int r = avec("FR1", 0, " ");
  const int e = avec("FR2", 1, " ");
  const int rs = avec("FR3", 0, "S");
  const int es = avec("FR4", 1, "S");
  avec("@@@5", 0, " ");
  struct Cas {
    int option;
    bool sortis;
    std::vector<int> attendus;
  };
  const std::vector<Cas> cas = {
      {0, false, {e, r}}, {0, true, {es, rs, e, r}}, {1, false, {r}}, {1, true, {rs, r}},
      {2, false, {e}},    {2, true, {es, e}},        {3, true, {}},   {4, false, {}},
  };
  Sanitaire* f = ouvrir();
  Sanitaire_ListeTroupeau* l = elevage(f);
  ASSERT_EQ(numeros(l->grille()), (std::vector<int>{e, r}));
  for (const Cas& c : cas) {
    // The health window's options and box set the shared filter; another module window may leave 3.
    if (c.option <= 2) test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(c.option))->click();
    else partage::FiltreTroupeau[0] = c.option;
    if (test::controle<QCheckBox>(f, "Check1")->isChecked() != c.sortis) {
      ASSERT_TRUE(test::cliquer(f, "Check1"));
    }
    ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
    EXPECT_EQ(numeros(l->grille()), c.attendus) << c.option << " " << c.sortis;
  }

  // "Elevage" again shows the loaded list as it is: the filter counts at the next fill only.
  test::controle<QRadioButton>(f, "Option1_0")->click();
  l = elevage(f);
  EXPECT_EQ(numeros(l->grille()), (std::vector<int>{}));
  ui::decharger(sanitaire::kListeTroupeau);
  EXPECT_EQ(numeros(elevage(f)->grille()), (std::vector<int>{e, r})) << "a new loading fills it";
}

TEST_F(ListeTroupeauSanitaire, RowsOfALongerFillStayEmptyAtTheBottom) {
  std::vector<int> n;
  for (int i = 1; i <= 4; ++i) {
    test::Animal a = animal("FR" + std::to_string(i));
    a.identite.Destination = static_cast<std::int16_t>(i % 2);
    n.push_back(test::ajouterAnimal(a));
  }
  Sanitaire* f = ouvrir();
  Sanitaire_ListeTroupeau* l = elevage(f);
  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), 5);
  test::controle<QRadioButton>(f, "Option1_2")->click();
  ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
  ASSERT_EQ(g->lignes(), 5);
  EXPECT_EQ(colonne(g, 0), (QStringList{QString::number(n[2]), QString::number(n[0]), "", ""}));
  EXPECT_EQ(ligne(g, 4), QStringList(14, QString()));
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(g->couleurFond(r, 5), r % 2 ? ui::kJauneClair : QColor(Qt::white)) << r;

  // An empty flock: the title row and one empty row on a first fill.
  ui::decharger(sanitaire::kListeTroupeau);
  partage::FiltreTroupeau[0] = 3;
  g = elevage(f)->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->couleurFond(1, 3), ui::kJauneClair);
}

// --- Double-click and copy into the selection -------------------------------------------------------------

TEST_F(ListeTroupeauSanitaire, DoubleClickMarksTheCellAndOpensThePopUpMenu) {
  for (int i = 1; i <= 3; ++i) test::ajouterAnimal(animal("FR" + std::to_string(i), "Rosette"));
  Sanitaire* f = ouvrir();
  Sanitaire_ListeTroupeau* l = elevage(f);
  ui::Grille* g = l->grille();
  QStringList items, noms;
  for (QAction* a : l->menuFlot()->actions()) {
    items << a->text();
    if (!a->isSeparator()) noms << a->objectName();
  }
  EXPECT_EQ(items, (QStringList{"Tri croissant", "Tri décroissant", "", "Recherche", "", "Ensemble"}));
  EXPECT_EQ(noms, (QStringList{"MenuFlotTriPlus2", "MenuFlotTriMoins2", "MenuFlotRecherche2", "MenuEnsemble"}));
  EXPECT_EQ(l->menuFlot()->title(), "MenuFlottant2");
  EXPECT_EQ(l->menuFlot()->objectName(), "MenuFlot2");

  partage::NumAnimalCourant = 77;
  for (int c : {2, 9, 4, 0}) {
    EXPECT_TRUE(doubleCliquer(l, 2, c)) << c;
    EXPECT_EQ(l->colonneChoisie(), c);
    EXPECT_EQ(g->ligne(), 2);
    EXPECT_EQ(g->colonne(), c);
    EXPECT_EQ(g->couleurFond(2, c), ui::kFondCelluleChoisie);
    EXPECT_EQ(g->couleurTexte(2, c), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(1, c), ui::kJauneClair);
  }
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white)) << "the grid painted again before each mark";
  EXPECT_EQ(partage::NumAnimalCourant, 77) << "no shared variable is set";

  // A row without animal neither repaints nor opens the menu.
  g->setTexte(3, 0, "");
  EXPECT_FALSE(doubleCliquer(l, 3, 5));
  EXPECT_EQ(l->colonneChoisie(), 5);
  EXPECT_EQ(g->couleurFond(2, 0), ui::kFondCelluleChoisie) << "the last mark stays";
}

TEST_F(ListeTroupeauSanitaire, TheRightButtonCopiesTheRowsIntoTheSelection) {
  std::vector<int> n;
  for (int i = 1; i <= 5; ++i) {
    n.push_back(test::ajouterAnimal(animal("FR" + std::to_string(i), "Nom" + std::to_string(i), "0001 Brebis")));
    test::ajouterIntervention(soin(n.back(), "FR" + std::to_string(i), "0" + std::to_string(i) + "/03/2010", "Mammite"));
  }
  Sanitaire* f = ouvrir();
  Sanitaire_ListeTroupeau* l = elevage(f);
  ui::Grille* g = l->grille();
  ui::Grille* g2 = f->grille2();
  ASSERT_EQ(g2->lignes(), 2);
  // List rows 1 to 5 hold animals 5 to 1.
  boutonDroit(l, 2, 3);
  ASSERT_EQ(g2->lignes(), 3) << "the empty first row is filled first";
  EXPECT_EQ(ligne(g2, 1), ligne(g, 2));
  EXPECT_EQ(ligne(g2, 2), ligne(g, 3));
  EXPECT_EQ(g2->ligne(), 2);
  EXPECT_EQ(g->ligne(), 3);
  EXPECT_EQ(g->colonne(), 0);
  EXPECT_EQ(g2->texte(0, 4), "Nom") << "the selection keeps its own titles";

  boutonDroit(l, 5, 5);
  boutonDroit(l, 2, 2);
  EXPECT_EQ(numeros(g2), (std::vector<int>{n[3], n[2], n[0], n[3]})) << "appended, duplicates allowed";
  EXPECT_EQ(g2->ligne(), 4);
  for (int c = 0; c < 14; ++c) {
    EXPECT_EQ(g2->couleurFond(1, c), ui::kJauneClair);
    EXPECT_EQ(g2->couleurFond(2, c), QColor(Qt::white));
    EXPECT_EQ(g2->couleurTexte(3, c), QColor(Qt::black)) << "no column in red";
  }

  // Rows that name no animal inside the range are not copied.
  g->setTexte(2, 0, "");
  g->setTexte(3, 0, "0");
  boutonDroit(l, 1, 4);
  EXPECT_EQ(numeros(g2), (std::vector<int>{n[3], n[2], n[0], n[3], n[4], n[1]}));
  EXPECT_EQ(g2->lignes(), 7);

  // A selection made upwards copies nothing but repaints the selection, its last row current.
  g2->setCouleurFond(1, 1, QColor(Qt::red));
  g2->setLigne(1);
  boutonDroit(l, 5, 4);
  EXPECT_EQ(g2->lignes(), 7);
  EXPECT_EQ(g2->couleurFond(1, 1), ui::kJauneClair);
  EXPECT_EQ(g2->ligne(), 6);

  // Ending on a row without animal: nothing at all.
  g2->setCouleurFond(1, 1, QColor(Qt::red));
  boutonDroit(l, 1, 2);
  EXPECT_EQ(g2->lignes(), 7);
  EXPECT_EQ(g2->couleurFond(1, 1), QColor(Qt::red));
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_EQ(g->colonne(), 0);

  // The right button on the selection closes the list (the intervention sheet opens once built).
  ui::enregistrerFenetre(sanitaire::kInterventions, [] { return new ui::Feuille; });
  test::boutonDroitCellule(g2, 1, 2);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kListeTroupeau));
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
}

// --- Searches ---------------------------------------------------------------------------------------------------

class RechercheListeSanitaire : public ListeTroupeauSanitaire {
 protected:
  void SetUp() override {
    categories_ = {"Agnelles Repro", "Béliers", "Brebis lait"};
    test::ajouterLot(2, "Agnelles");
    test::ajouterLot(10, "Béliers");
    a1_ = test::ajouterAnimal(animal("FR4000000101", "Rosette", "0002 Agnelles", "Agnelles Repro"));
    a2_ = test::ajouterAnimal(animal("FR4000000202", "Biscotte", "0010 Béliers", "Béliers"));
    a3_ = test::ajouterAnimal(animal("FR4000000303", "Rosette", "0002 Agnelles", "Brebis lait"));
    a4_ = test::ajouterAnimal(animal("ES4000000101", "Capucine", "", "Agnelles Repro"));
    test::ajouterIntervention(soin(a1_, "FR4000000101", "05/01/2010", "Mammite", "0012", "10/01/2010", "Non"));
    test::ajouterIntervention(soin(a1_, "FR4000000101", "20/02/2010", "Piétin", "0013", "25/02/2010", "Oui"));
    test::ajouterIntervention(soin(a2_, "FR4000000202", "01/03/2010", "Mammite", "0014", "05/03/2010", "Non"));
    test::ajouterIntervention(soin(a4_, "@@@4000000101", "02/03/2010", "Mammite", "0015", "05/03/2010", "Non"));
    f_ = ouvrir();
    l_ = elevage(f_);
  }

  // "Recherche" on column `c`, the panel's boxes set by `remplir`, then "Chercher" of panel `panneau`.
  std::vector<int> chercher(int c, int panneauChercher, const std::function<void(ui::PanneauxRecherche&)>& remplir) {
    commande(l_, c, "MenuFlotRecherche2");
    remplir(*l_->panneaux());
    EXPECT_TRUE(test::cliquer(l_, QStringLiteral("CommandChercher_%1").arg(panneauChercher)));
    return numeros(l_->grille());
  }

  std::vector<std::string> categories_;
  int a1_ = 0, a2_ = 0, a3_ = 0, a4_ = 0;
  Sanitaire* f_ = nullptr;
  Sanitaire_ListeTroupeau* l_ = nullptr;
};

TEST_F(RechercheListeSanitaire, EachColumnsSearch) {
  using P = ui::PanneauxRecherche;
  struct Cas {
    const char* nom;
    int colonne;
    int panneau;
    std::function<void(P&)> remplir;
    std::vector<int> attendus;  // the rows shown; none: the message then the whole list
    QString message;
  };
  const auto dates = [](const QString& du, const QString& au) {
    return [=](P& p) {
      p.debut()->setTexteOuVider(du);
      p.fin()->setTexteOuVider(au);
    };
  };
  const auto texte = [](const QString& t) { return [=](P& p) { p.texte()->setText(t); }; };
  const std::vector<Cas> cas = {
      {"work number, the country ignored", sanitaire::ListeIdentification, 1,
       [](P& p) {
         p.codePays()->setText("IT");
         p.numero()->setText(" 00101 ");
       },
       {a1_, a4_}, ""},
      {"work number", sanitaire::ListeIdentification, 1, [](P& p) { p.numero()->setText("4000000101"); }, {}, "4000000101"},
      {"order", sanitaire::ListeOrdre, 3, texte(" Rosette"), {a1_, a3_}, ""},
      {"lot of the grid's selection", sanitaire::ListeLot, 10,
       [](P& p) {
         p.grilleLots()->setLigne(2);
         p.grilleLots()->setLigneSel(2);
       },
       {a1_, a3_}, ""},
      {"lot of row 1", sanitaire::ListeLot, 10, [](P&) {}, {a2_}, ""},
      {"categories selected", sanitaire::ListeCategorie, 5,
       [](P& p) {
         p.liste()->item(2)->setSelected(true);
         p.liste()->item(6)->setSelected(true);
       },
       {a1_, a2_, a4_}, ""},
      {"no category selected", sanitaire::ListeCategorie, 5, [](P&) {}, {}, ""},
      {"a date of any intervention, the row showing the last", sanitaire::ListeDernInter, 8,
       dates("01/01/2010", "05/01/2010"), {a1_}, ""},
      {"dates, bounds included", sanitaire::ListeDernInter, 8, dates("20/02/2010", "01/03/2010"), {a1_, a2_}, ""},
      {"no check of the period's order", sanitaire::ListeDernInter, 8, dates("01/03/2010", "20/02/2010"), {}, ""},
      {"object of any intervention", sanitaire::ListeObjet, 3, texte("Mammite"), {a1_, a2_}, ""},
      {"object", sanitaire::ListeObjet, 3, texte("Vaccin"), {}, "Vaccin"},
      {"end of treatment", sanitaire::ListeFinTrait, 8, dates("01/03/2010", "31/03/2010"), {a2_}, ""},
      {"reminder between two dates", sanitaire::ListeRappel, 8, dates("01/01/2010", "31/12/2010"), {}, ""},
      {"reminder from a date, no end", sanitaire::ListeRappel, 8, dates("01/01/2010", "__/__/____"), {a1_, a2_}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(test::cliquer(l_, "MenuEnsemble"));
    messages().journal.clear();
    const std::vector<int> trouves = chercher(c.colonne, c.panneau, c.remplir);
    if (c.attendus.empty()) {
      EXPECT_EQ(textesAffiches(), (QStringList{c.message + "\r Rien en fichier pour cette période"}));
      EXPECT_EQ(trouves, (std::vector<int>{a4_, a3_, a2_, a1_})) << "the whole list again";
      EXPECT_EQ(l_->grille()->largeurColonne(sanitaire::ListeOrdre), 0);
    } else {
      EXPECT_TRUE(textesAffiches().isEmpty());
      EXPECT_EQ(trouves, c.attendus) << "a first search lists the animals from the lowest record number";
      EXPECT_EQ(l_->grille()->largeurColonne(sanitaire::ListeOrdre), 700) << "a search shows \"Ordre\"";
      EXPECT_EQ(l_->grille()->couleurFond(1, 3), ui::kJauneClair);
      EXPECT_EQ(l_->grille()->ligne(), 1);
      EXPECT_EQ(l_->grille()->colonne(), 1);
    }
  }
}

TEST_F(RechercheListeSanitaire, TheRowShowsTheLastInterventionAndSearchesNarrowInTurn) {
  // Animal 1 found by the object of its first intervention shows its last one.
  EXPECT_EQ(chercher(sanitaire::ListeObjet, 3, [](ui::PanneauxRecherche& p) { p.texte()->setText("Mammite"); }),
            (std::vector<int>{a1_, a2_}));
  ui::Grille* g = l_->grille();
  EXPECT_EQ(g->texte(1, sanitaire::ListeObjet), "Piétin");
  EXPECT_EQ(g->texte(1, sanitaire::ListeOrdre), "Rosette");
  EXPECT_EQ(g->texte(1, sanitaire::ListeOrd), "0013                ");
  EXPECT_EQ(l_->ensemble(), (std::vector<int>{a2_, a1_}));
  // The next search examines only these, and shows them the other way round.
  EXPECT_EQ(chercher(sanitaire::ListeObjet, 3, [](ui::PanneauxRecherche&) {}), (std::vector<int>{a2_, a1_}));
  EXPECT_EQ(chercher(sanitaire::ListeOrdre, 3, [](ui::PanneauxRecherche& p) { p.texte()->setText("Rosette"); }),
            (std::vector<int>{a1_}));

  // "Ord" opens no panel; a panel left open searches the column double-clicked last.
  ASSERT_TRUE(test::cliquer(l_, "MenuEnsemble"));
  l_->panneaux()->texte()->setText("0014");
  ASSERT_TRUE(doubleCliquer(l_, 1, sanitaire::ListeOrd));
  ASSERT_TRUE(test::cliquer(l_, "MenuFlotRecherche2"));
  ASSERT_TRUE(test::cliquer(l_, "CommandChercher_3"));
  EXPECT_EQ(numeros(l_->grille()), (std::vector<int>{a2_}));

  // A column without criterion finds nothing: the message with an empty first line, the whole list.
  messages().journal.clear();
  ASSERT_TRUE(doubleCliquer(l_, 1, sanitaire::ListeObs));
  ASSERT_TRUE(test::cliquer(l_, "CommandChercher_3"));
  EXPECT_EQ(textesAffiches(), (QStringList{"\r Rien en fichier pour cette période"}));
  EXPECT_EQ(numeros(l_->grille()), (std::vector<int>{a4_, a3_, a2_, a1_}));
  EXPECT_EQ(l_->ensemble(), (std::vector<int>{a1_, a2_, a3_, a4_}));

  // An animal deleted since the fill is found no more.
  EnrIdentite i = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(a3_);
  i.NumNational = "@@@4000000303";
  ASSERT_TRUE(FichierEnregistrements<EnrIdentite>(chemins::Identites).ecrire(a3_, i));
  EXPECT_EQ(chercher(sanitaire::ListeOrdre, 3, [](ui::PanneauxRecherche& p) { p.texte()->setText("Rosette"); }),
            (std::vector<int>{a1_}));
}

TEST_F(RechercheListeSanitaire, ThePanelsOfEachColumn) {
  struct Cas {
    int colonne;
    int panneau;  // 0: none
    QString titre;
  };
  const std::vector<Cas> cas = {{2, 1, "N° Identification"}, {4, 3, "Ordre"}, {9, 3, "Objet"}, {5, 10, "Lots d'animaux et Situations"},
                                {6, 5, "Catégorie"},          {8, 8, "Dern.Inter"}, {12, 8, "Fin Trait."}, {13, 8, "Rappel"},
                                {0, 0, ""},                   {10, 0, ""},    {11, 0, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonne);
    l_->MasquerCadresRecherche();
    for (int k : {1, 2, 3, 5, 8, 10}) ASSERT_FALSE(panneau(l_, k)->isVisible()) << k;
    commande(l_, c.colonne, "MenuFlotRecherche2");
    EXPECT_EQ(l_->grille()->ligne(), 0);
    EXPECT_EQ(l_->grille()->colonne(), c.colonne);
    for (int k : {1, 2, 3, 5, 8, 10}) EXPECT_EQ(panneau(l_, k)->isVisible(), k == c.panneau) << k;
    if (c.panneau) {
      EXPECT_EQ(panneau(l_, c.panneau)->title(), c.titre);
    }
  }
  // The categories listed once however often the panel opens, as stored; the lots exactly those of the file.
  commande(l_, sanitaire::ListeCategorie, "MenuFlotRecherche2");
  QListWidget* liste = l_->panneaux()->liste();
  ASSERT_EQ(liste->count(), static_cast<int>(lireListe(chemins::Categories).size()));
  EXPECT_EQ(liste->item(0)->text(), QString("Agneaux < 60 jours").leftJustified(40));
  EXPECT_EQ(liste->selectionMode(), QAbstractItemView::MultiSelection);
  ui::Grille* lots = l_->panneaux()->grilleLots();
  EXPECT_EQ(colonne(lots, 1), (QStringList{"0010", "0002"}));
  // The period panel proposes today as its end and keeps its beginning.
  l_->panneaux()->debut()->setTexteOuVider("01/01/2009");
  l_->panneaux()->fin()->setTexteOuVider("02/02/2009");
  commande(l_, sanitaire::ListeFinTrait, "MenuFlotRecherche2");
  EXPECT_EQ(test::texteBoite(l_->panneaux()->fin()), partage::DateDuJour);
  EXPECT_EQ(test::texteBoite(l_->panneaux()->debut()), "01/01/2009");
  // "X" hides every panel.
  ASSERT_TRUE(test::cliquer(l_, "CommandFermer_9"));
  for (int k : {1, 3, 5, 8, 10}) EXPECT_FALSE(panneau(l_, k)->isVisible()) << k;
}

TEST_F(RechercheListeSanitaire, TheBoxesOfThePanels) {
  test::activer(l_);
  commande(l_, sanitaire::ListeIdentification, "MenuFlotRecherche2");
  ui::PanneauxRecherche& p = *l_->panneaux();
  EXPECT_EQ(p.codePays()->text(), "FR");
  // The country code: two characters, else the message when the box is left.
  test::saisir(p.codePays(), "f");
  EXPECT_EQ(textesAffiches(), (QStringList{ui::kMessageCodePays}));
  test::saisir(p.codePays(), "fr");
  EXPECT_EQ(p.codePays()->text(), "FR");
  EXPECT_EQ(textesAffiches().size(), 1);
  // The number box takes digits only.
  test::saisir(p.numero(), "12-");
  EXPECT_EQ(p.numero()->text(), "");
  // A wrong date beeps once per failed test and empties the box; the calendar fills the box of its button.
  commande(l_, sanitaire::ListeDernInter, "MenuFlotRecherche2");
  const int bips = messages().bips;
  test::saisir(p.debut(), "32052010");
  EXPECT_EQ(test::texteBoite(p.debut()), "__/__/____");
  EXPECT_EQ(messages().bips - bips, 3);
  test::saisir(p.debut(), "29022010");
  EXPECT_EQ(test::texteBoite(p.debut()), "29/02/2010");
  ASSERT_TRUE(test::cliquer(l_, "CommandDate8_1"));
  EXPECT_TRUE(l_->calendrier()->isVisible());
  emit l_->calendrier()->calendrier()->clicked(QDate(2010, 4, 5));
  EXPECT_EQ(test::texteBoite(p.fin()), "05/04/2010");
  EXPECT_FALSE(l_->calendrier()->isVisible());
}

// --- Sorts ------------------------------------------------------------------------------------------------------

TEST_F(ListeTroupeauSanitaire, EachColumnsSort) {
  const int a1 = test::ajouterAnimal(animal("FR4000000001", "Rosette", "0010 Béliers", "Béliers"));
  const int a2 = test::ajouterAnimal(animal("FR4000000002", "biscotte", "0002 Agnelles", "Brebis lait"));
  const int a3 = test::ajouterAnimal(animal("FR4000000003", "Biscotte", "0002 agnelles", "Agnelles Repro"));
  const int a4 = test::ajouterAnimal(animal("FR4000000004", "Capucine", "0001 Brebis", "Brebis lait"));
  test::ajouterIntervention(soin(a2, "FR4000000002", "05/03/2010", "Vaccin", "0012", "10/03/2010", "Oui"));
  test::ajouterIntervention(soin(a3, "FR4000000003", "01/02/2010", "Mammite", "7", "20/03/2010", "Non"));
  test::ajouterIntervention(soin(a4, "FR4000000004", "20/02/2009", "Piétin", "", "", "Non"));
  Sanitaire_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{a4, a3, a2, a1}));
  struct Cas {
    int colonne;
    std::vector<int> croissant;
  };
  // Equal keys keep the order of the rows; descending is the exact reverse of ascending.
  const std::vector<Cas> cas = {
      {sanitaire::ListeDernInter, {a1, a4, a3, a2}},  // without intervention first, then in calendar order
      {sanitaire::ListeFinTrait, {a4, a1, a2, a3}},
      {sanitaire::ListeRappel, {a1, a4, a3, a2}},     // none, "Non", "Oui"
      {sanitaire::ListeLot, {a4, a3, a2, a1}},        // "0002 agnelles" equals "0002 Agnelles"
      {sanitaire::ListeOrdre, {a3, a2, a4, a1}},
      {sanitaire::ListeObjet, {a1, a3, a4, a2}},
      {sanitaire::ListeOrd, {a1, a4, a2, a3}},
      {sanitaire::ListeIdentification, {a1, a2, a3, a4}},
      {sanitaire::ListeAnimal, {a1, a2, a3, a4}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonne);
    ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
    commande(l, c.colonne, "MenuFlotTriPlus2");
    EXPECT_EQ(numeros(g), c.croissant);
    ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
    commande(l, c.colonne, "MenuFlotTriMoins2");
    EXPECT_EQ(numeros(g), std::vector<int>(c.croissant.rbegin(), c.croissant.rend()));
    EXPECT_EQ(g->couleurFond(1, 5), ui::kJauneClair);
    EXPECT_EQ(g->couleurFond(2, 5), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(1, c.colonne), ui::kJauneClair) << "the mark of the double-click goes";
    EXPECT_EQ(g->ligne(), 1);
    EXPECT_EQ(g->colonne(), 1);
  }
  // The rows are built again as the fill builds them.
  ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
  const QStringList avant = ligne(g, 2);
  commande(l, sanitaire::ListeDernInter, "MenuFlotTriMoins2");
  EXPECT_EQ(ligne(g, 2), avant);
}

TEST_F(ListeTroupeauSanitaire, ASortKeepsTheRowsShownAndLeavesAGridWithoutAnimalAlone) {
  for (int i = 1; i <= 4; ++i) test::ajouterAnimal(animal("FR" + std::to_string(i), i % 2 ? "Rosette" : "Biscotte"));
  Sanitaire_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  // After a search, the sort orders the animals found and hides "Ordre" again.
  commande(l, sanitaire::ListeOrdre, "MenuFlotRecherche2");
  l->panneaux()->texte()->setText("Rosette");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_3"));
  ASSERT_EQ(numeros(g), (std::vector<int>{1, 3}));
  commande(l, sanitaire::ListeIdentification, "MenuFlotTriMoins2");
  EXPECT_EQ(numeros(g), (std::vector<int>{3, 1}));
  for (int c = 0; c < 14; ++c) EXPECT_EQ(g->largeurColonne(c), kLargeursFill[c]) << c;
  EXPECT_EQ(g->lignes(), 3);
  // An animal deleted since is left out.
  EnrIdentite i = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(3);
  i.NumNational = "@@@3";
  ASSERT_TRUE(FichierEnregistrements<EnrIdentite>(chemins::Identites).ecrire(3, i));
  commande(l, sanitaire::ListeIdentification, "MenuFlotTriPlus2");
  EXPECT_EQ(numeros(g), (std::vector<int>{1}));

  // A grid whose rows name no animal is left as it is.
  for (int r = 1; r < g->lignes(); ++r) g->setTexte(r, 0, r == 1 ? "0" : "");
  g->setTexte(1, 2, "reste");
  g->setCouleurFond(1, 2, QColor(Qt::red));
  l->TrierGrille(true);
  EXPECT_EQ(g->texte(1, 2), "reste");
  EXPECT_EQ(g->couleurFond(1, 2), QColor(Qt::red));
}

// A sort orders the rows shown on their cells and shows them as the files give them at that moment:
// the rows held while the files they were read from are as they were, read again once another
// program or this one wrote one of them since.
TEST_F(ListeTroupeauSanitaire, ASortShowsTheRowsTheFilesGiveNow) {
  const int n1 = test::ajouterAnimal(animal("FR1", "Rosette", "0001 Lot un"));
  const int n2 = test::ajouterAnimal(animal("FR2", "Biscotte"));
  const int n3 = test::ajouterAnimal(animal("FR3"));
  const int n4 = test::ajouterAnimal(animal("FR4"));
  const int i1 = test::ajouterIntervention(soin(n1, "FR1", "10/03/2010", "Mammite", "12", "15/03/2010"));
  EnrMedic e2 = soin(n2, "FR2", "01/02/2010", "Piétin");
  const int i2 = test::ajouterIntervention(e2);
  test::ajouterIntervention(soin(n4, "FR4", "05/05/2009", "Vaccin"));
  // What another program writes later, prepared here: the date of FR2's intervention, FR1's lot.
  const std::string medicAvant = *lireFichier(chemins::Medic), identitesAvant = *lireFichier(chemins::Identites);
  e2.DateInter = "01/01/2011";
  ASSERT_TRUE(FichierEnregistrements<EnrMedic>(chemins::Medic).ecrire(i2, e2));
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(n1);
  i.Lot = "0002 Lot deux";
  ASSERT_TRUE(identites.ecrire(n1, i));
  const std::string medicApres = *lireFichier(chemins::Medic), identitesApres = *lireFichier(chemins::Identites);
  test::ecrireEnDehors(chemins::Medic, medicAvant);
  test::ecrireEnDehors(chemins::Identites, identitesAvant);

  Sanitaire_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{n4, n3, n2, n1}));
  const auto lignes = [&] {
    std::vector<QStringList> t;
    for (int r = 0; r < g->lignes(); ++r) t.push_back(ligne(g, r));
    return t;
  };
  const auto cellule = [&](int n, int colonne) {
    for (int r = 1; r < g->lignes(); ++r)
      if (g->numero(r) == n) return g->texte(r, colonne);
    return QStringLiteral("(absent)");
  };

  // Nothing written: the rows a read gives (the same files rewritten as they were are read again).
  commande(l, sanitaire::ListeDernInter, "MenuFlotTriPlus2");
  ASSERT_EQ(numeros(g), (std::vector<int>{n3, n4, n2, n1}));
  const std::vector<QStringList> tries = lignes();
  EXPECT_EQ(tries[4], (QStringList{QString::number(n1), QString::number(i1), "FR1", "00", "Rosette", "0001 Lot un", "", "0",
                                   "10/03/2010", "Mammite", "12                  ", "", "15/03/2010", "Non"}));
  ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
  test::ecrireEnDehors(chemins::Medic, medicAvant);
  commande(l, sanitaire::ListeDernInter, "MenuFlotTriPlus2");
  EXPECT_EQ(lignes(), tries);
  for (int c = 0; c < 14; ++c) EXPECT_EQ(g->largeurColonne(c), kLargeursFill[c]) << c;
  EXPECT_EQ(g->couleurFond(1, 5), ui::kJauneClair);
  EXPECT_EQ(g->couleurFond(2, 5), QColor(Qt::white));

  // Another program's write since the fill, then since the last sort.
  ASSERT_TRUE(test::cliquer(l, "MenuEnsemble"));
  test::ecrireEnDehors(chemins::Medic, medicApres);
  commande(l, sanitaire::ListeDernInter, "MenuFlotTriPlus2");
  EXPECT_EQ(numeros(g), (std::vector<int>{n3, n4, n2, n1})) << "ordered on the cells shown";
  EXPECT_EQ(cellule(n2, sanitaire::ListeDernInter), "01/01/2011");
  test::ecrireEnDehors(chemins::Identites, identitesApres);
  commande(l, sanitaire::ListeDernInter, "MenuFlotTriMoins2");
  EXPECT_EQ(numeros(g), (std::vector<int>{n2, n1, n4, n3}));
  EXPECT_EQ(cellule(n1, sanitaire::ListeLot), "0002 Lot deux");

  // This program's save.
  EnrMedic e1 = FichierEnregistrements<EnrMedic>(chemins::Medic).lire(i1);
  e1.Objet = "Boiterie";
  ASSERT_TRUE(FichierEnregistrements<EnrMedic>(chemins::Medic).ecrire(i1, e1));
  commande(l, sanitaire::ListeDernInter, "MenuFlotTriPlus2");
  EXPECT_EQ(numeros(g), (std::vector<int>{n3, n4, n1, n2}));
  EXPECT_EQ(cellule(n1, sanitaire::ListeObjet), "Boiterie");
}

}  // namespace
}  // namespace korvel
