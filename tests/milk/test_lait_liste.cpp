// The milk herd list driven offscreen through the milk window's "Troupeau" on small farms: the
// ewes listed and counted, the red marks, ages and days in milk at their limits, the pick into
// Lait.Grid2, "Suivi Animal", the searches with their refusals, the sort, the printed list, a
// build that finds no ewe, and the national numbers kept with their mask.
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "EnrEtat.h"
#include "EnrLot.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "Impressions.h"
#include "Lait.h"
#include "LaitListeTroupeau.h"
#include "LignesEnregistrements.h"
#include "Modules.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesListeLait.h"

namespace korvel {
namespace {

using lait::Lait;
using lait::Lait_ListeTroupeau;

const QRgb kRougeListeEssai = QColor(255, 0, 0).rgb();

// The lactation sheet, which comes with other work.
class FeuilleSuiviLactation : public ui::Feuille {};

std::string ilYA(long jours) { return ajouterJours(dateDuJourSysteme(), -jours); }

// An animal in the register with its state.
struct BrebisEssai {
  std::string numero;
  int lactation = 1;
  std::string naissance;
  std::string agnelage;
  std::string sanitaire, debut, fin;
  std::string statut = " ";
  int reserve1 = 0;
  int bande = 0;
  std::string lot = "0001 Brebis";
  bool supprimee = false;
};

BrebisEssai be(std::string numero, int lactation, std::string naissance, std::string agnelage,
               std::string sanitaire = "", std::string debut = "", std::string fin = "", std::string statut = " ",
               int reserve1 = 0, int bande = 0, std::string lot = "0001 Brebis", bool supprimee = false) {
  return {std::move(numero), lactation, std::move(naissance), std::move(agnelage), std::move(sanitaire),
          std::move(debut),  std::move(fin), std::move(statut), reserve1, bande, std::move(lot), supprimee};
}

int ajouterBrebisEssai(const BrebisEssai& b) {
  test::Animal a = test::brebisVierge(b.numero);
  a.identite.DateNaissance = b.naissance;
  a.identite.Statut = b.statut;
  a.identite.Reserve1 = static_cast<std::int16_t>(b.reserve1);
  a.identite.Bande = static_cast<std::int16_t>(b.bande);
  a.identite.Ordre = "Nom " + b.numero.substr(b.numero.size() - 2);
  a.identite.Lot = b.lot;
  if (b.supprimee) a.identite.NumNational = "@@@" + b.numero;
  const int n = test::ajouterAnimal(a);
  EnrEtat e = EnrEtat::disposition().vierge();
  e.NumNational = b.numero;
  e.Lactation = static_cast<std::int16_t>(b.lactation);
  e.NumLactation = static_cast<std::int16_t>(b.lactation > 0 ? b.lactation : 0);
  e.DateAgnelage = b.agnelage;
  e.Sanitaire = b.sanitaire;
  e.DebutSanitaire = b.debut;
  e.FinSanitaire = b.fin;
  test::ecrireEtat(n, e);
  return n;
}

void controleEssai(const std::string& numero, int numControle, const std::string& date, const std::string& tb,
                   const std::string& observation = "") {
  EnrLait c = test::controleVierge(numero, 1, numControle, date);
  c.Tb = tb;
  c.ProdJour = "2.5";
  c.Observation = observation;
  test::ajouterControle(c);
}

class ListeLactation : public test::EssaiFenetres {
 protected:
  ListeLactation() {
    // Its animals' dates count back from today: the tests run on a day of their own.
    fixerJour(DateCivile{2026, 12, 15});
    app::enregistrerModules();
    ui::enregistrerFenetre(lait::kLactations, [] { return new FeuilleSuiviLactation; });
  }

  // The farm of most tests: records 1 to 10, of which 1, 2, 3, 8 and 9 are listed.
  void ferme() {
    // 1: lambed today, 180 days old, two controls (the later one listed).
    ajouterBrebisEssai(be("FR_00_00000001", 1, ilYA(180), ilYA(0)));
    // 2: 53 days in milk (red with L = 60), 179 days old, her only control deleted.
    ajouterBrebisEssai(be("FR_00_00000002", 1, ilYA(179), ilYA(53), "", "", "", " ", 0, 12));
    // 3: 52 days in milk, no birth date, a mastitis treatment that begins today.
    ajouterBrebisEssai(be("FR_00_00000003", 3, "", ilYA(52), "Mammite aiguë", ilYA(0), ilYA(-5)));
    ajouterBrebisEssai(be("FR_00_00000004", 1, ilYA(400), ilYA(20), "", "", "", "S"));  // exited
    ajouterBrebisEssai(be("FR_00_00000005", -1, ilYA(400), ilYA(200)));                 // dried off
    ajouterBrebisEssai(be("FR_00_00000006", 0, ilYA(400), ""));                          // no lactation
    ajouterBrebisEssai(be("FR_00_00000007", 1, ilYA(400), ilYA(20), "", "", "", " ", 0, 0, "0001 Brebis", true));
    // 8: a treatment without begin date that ends today, in small letters.
    ajouterBrebisEssai(be("FR_00_00000008", 2, ilYA(366), ilYA(14), "mammite", "", ilYA(0)));
    // 9: a treatment that ended yesterday.
    ajouterBrebisEssai(be("FR_00_00000009", 1, ilYA(3000), ilYA(30), "Boiterie", ilYA(10), ilYA(1), " ", 0, 0,
                        "0002 Un lot au nom bien trop long"));
    ajouterBrebisEssai(be("FR_00_00000010", 1, ilYA(400), ilYA(20), "", "", "", " ", 1));  // Reserve1 not 0
    controleEssai("FR_00_00000001", 5, ilYA(120), "36.2", "Ancienne lactation");
    controleEssai("FR_00_00000001", 1, ilYA(5), "36.4", "Dernier");
    controleEssai("@@@_00_00000002", 2, ilYA(5), "40");
    controleEssai("FR_00_00000003", 2, ilYA(200), "10000");
    controleEssai("FR_00_00000009", 3, ilYA(2), "9999");
  }

  // The milk window, then its "Troupeau".
  Lait_ListeTroupeau* ouvrir() {
    lait_ = ui::charger<Lait>("Lait");
    EXPECT_NE(lait_, nullptr);
    EXPECT_TRUE(test::cliquer(lait_, "Command0_0"));
    test::traiterEvenements();
    return qobject_cast<Lait_ListeTroupeau*>(ui::fenetre(lait::kListeTroupeau));
  }

  static std::vector<int> numeros(const ui::Grille& g) { return test::numerosGrille(&g); }
  static QStringList comptes(Lait_ListeTroupeau* f) {
    QStringList c;
    for (int i = 0; i < 4; ++i) c << f->compte(i)->text();
    return c;
  }
  static int ligneDe(const ui::Grille& g, int numero) {
    for (int l = 1; l < g.lignes(); ++l)
      if (g.texte(l, 0).toInt() == numero) return l;
    return -1;
  }
  static bool rouge(const ui::Grille& g, int ligne, int colonne) {
    return g.modele().encre(ligne, colonne) == kRougeListeEssai;
  }
  static bool aucunRouge(const ui::Grille& g) {
    for (int l = 1; l < g.lignes(); ++l)
      for (int c = 0; c < g.colonnes(); ++c)
        if (rouge(g, l, c)) return false;
    return true;
  }
  // A double-click on a cell, the pop-up menu closed again, then an item of it.
  static void commande(Lait_ListeTroupeau* f, int ligne, int colonne, const QString& item) {
    f->grille()->setLigneSel(ligne);
    f->grille()->setColonneSel(colonne);
    f->SelectionnerAnimalGrille(ligne, colonne);
    f->menuFlot()->hide();
    if (!item.isEmpty()) {
      EXPECT_TRUE(test::cliquer(f, item)) << item.toStdString();
    }
  }

  Lait* lait_ = nullptr;
};

// --- The list and its counts ------------------------------------------------------------------

TEST_F(ListeLactation, ListsThePresentEwesInLactationNewestFirstWithTheirCounts) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(f->windowTitle().left(50), "Trevane - Korvel -  Liste des animaux en lactation");
  const ui::Grille& g = *f->grille();
  EXPECT_EQ(numeros(g), (std::vector<int>{9, 8, 3, 2, 1}));
  EXPECT_EQ(comptes(f), (QStringList{"5", "2", "1", "1"}));
  EXPECT_EQ(f->ensemble(), (std::vector<int>{1, 2, 3, 8, 9}));

  // Ewe 1: lambed today, 180 days old, her later control although of an earlier lactation number.
  const int l1 = ligneDe(g, 1);
  const QStringList attendu1 = {"1",    "FR_00_00000001", "0000", "Nom 01", "5 mois", "0001 Brebis",
                                q(ilYA(0)), "1", "1", QString(40, ' '), QString(10, ' '), QString(10, ' '),
                                "1", q(ilYA(5)), "2.5", "36.4", "", "", "", "", "", "", "Dernier"};
  for (int c = 0; c < 23; ++c) EXPECT_EQ(g.texte(l1, c), attendu1[c]) << c;
  // Ewe 2: 179 days, 53 days in milk, her deleted control never matches.
  const int l2 = ligneDe(g, 2);
  EXPECT_EQ(g.texte(l2, 2), "0012");
  EXPECT_EQ(g.texte(l2, 4), "179 jours");
  EXPECT_EQ(g.texte(l2, 8), "53");
  for (int c = 12; c < 23; ++c) EXPECT_TRUE(g.texte(l2, c).isEmpty()) << c;
  // Ewe 3: no birth date, 52 days, health fields as stored.
  const int l3 = ligneDe(g, 3);
  EXPECT_TRUE(g.texte(l3, 4).isEmpty());
  EXPECT_EQ(g.texte(l3, 8), "52");
  EXPECT_EQ(g.texte(l3, 9), QStringLiteral("Mammite aiguë").leftJustified(40));
  EXPECT_EQ(g.texte(ligneDe(g, 8), 4), "12 mois");
  EXPECT_EQ(g.texte(ligneDe(g, 8), 10), QString(10, ' '));

  // Red: 53 days and not 52; both treatment bounds; an empty begin with an end today; not an end yesterday.
  EXPECT_TRUE(rouge(g, l2, 8));
  EXPECT_FALSE(rouge(g, l3, 8));
  EXPECT_FALSE(rouge(g, l1, 8));
  for (int n : {3, 8}) {
    EXPECT_TRUE(rouge(g, ligneDe(g, n), 10)) << n;
    EXPECT_TRUE(rouge(g, ligneDe(g, n), 11)) << n;
  }
  EXPECT_FALSE(rouge(g, ligneDe(g, 9), 10));
  EXPECT_FALSE(rouge(g, ligneDe(g, 9), 11));
  EXPECT_EQ(g.couleurFond(1, 5), QColor(255, 255, 225));
  EXPECT_EQ(g.couleurFond(2, 5), QColor(Qt::white));
}

TEST_F(ListeLactation, TheMeanLactationLengthOfTheSettingsSetsTheRedLimit) {
  ferme();
  // Value 7 of PropLait.fic: 40 days; 33 and more are red.
  ASSERT_TRUE(ecrireFichierEntier(chemins::PropLait, "150\r\n5\r\n10\r\n1\r\n2\r\n3\r\n40\r\n21\r\n"));
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  const ui::Grille& g = *f->grille();
  EXPECT_TRUE(rouge(g, ligneDe(g, 3), 8));
  EXPECT_FALSE(rouge(g, ligneDe(g, 9), 8)) << "30 days";
  EXPECT_FALSE(rouge(g, ligneDe(g, 8), 8)) << "14 days";
}

TEST_F(ListeLactation, NoEweInLactationSaysSoAndUnloadsKeepingTheMilkWindowsGrid) {
  ajouterBrebisEssai(be("FR_00_00000005", -1, ilYA(400), ilYA(200)));
  ajouterBrebisEssai(be("FR_00_00000004", 1, ilYA(400), ilYA(20), "", "", "", "S"));
  lait_ = ui::charger<Lait>("Lait");
  ASSERT_NE(lait_, nullptr);
  ASSERT_TRUE(test::cliquer(lait_, "Command0_0"));
  test::traiterEvenements();
  EXPECT_EQ(textesAffiches(), QStringList{"AUCUN ANIMAL EN LACTATION\r(Pas d' Agnelage enregistré)"});
  EXPECT_FALSE(ui::estChargee(lait::kListeTroupeau));
  EXPECT_EQ(lait_->grille2()->lignes(), 2);
  EXPECT_EQ(lait_->grille2()->texte(0, 1), "N° national");
}

TEST_F(ListeLactation, ALaterBuildOrAFruitlessSearchThatFindsNoEweUnloadsTheList) {
  for (int cas = 0; cas < 2; ++cas) {
    SCOPED_TRACE(cas);
    if (cas == 1) {
      FichierEnregistrements<EnrEtat>(chemins::Etat).ecrire(1, EnrEtat::disposition().vierge());
      ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 0));
    }
    const int n = ajouterBrebisEssai(be(cas == 0 ? "FR_00_00000001" : "FR_00_00000002", 1, ilYA(400), ilYA(20)));
    Lait_ListeTroupeau* f = ouvrir();
    ASSERT_NE(f, nullptr);
    lait_->grille2()->setTexte(1, 1, "gardée");
    // The ewe dried off meanwhile.
    EnrEtat e = FichierEnregistrements<EnrEtat>(chemins::Etat).lire(n);
    e.Lactation = -1;
    test::ecrireEtat(n, e);
    if (cas == 0) {
      f->RemplirListeTroupeau();  // what the activation runs
    } else {
      commande(f, 1, 3, "Recherche");
      test::saisir(f->panneaux()->texte(), "Personne");
      ASSERT_TRUE(test::cliquer(f, "CommandChercher_3"));
    }
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(lait::kListeTroupeau));
    EXPECT_TRUE(textesAffiches().contains("AUCUN ANIMAL EN LACTATION\r(Pas d' Agnelage enregistré)"));
    EXPECT_EQ(lait_->grille2()->texte(1, 1), "gardée");
    messages().journal.clear();
  }
}

// --- Pick, follow-up -------------------------------------------------------------------------

TEST_F(ListeLactation, ThePickCopiesTheRowsDownToTheSelectionEndIntoTheMilkWindow) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  ui::Grille& g = *f->grille();
  ui::Grille& choisies = *lait_->grille2();
  // Rows 3 to 5 (ewes 3, 2 and 1): into row 1 of the fresh grid, then appended.
  g.setLigne(3);
  g.setLigneSel(4);
  EXPECT_EQ(f->AjouterASelection(), 2);
  g.setLigne(5);
  g.setLigneSel(5);
  EXPECT_EQ(f->AjouterASelection(), 1);
  ASSERT_EQ(choisies.lignes(), 4);
  EXPECT_EQ(numeros(choisies), (std::vector<int>{3, 2, 1}));
  for (int c = 0; c < 23; ++c) EXPECT_EQ(choisies.texte(3, c), g.texte(5, c)) << c;
  EXPECT_EQ(choisies.ligne(), 3);
  // Column 8 red from 53 days on.
  EXPECT_FALSE(rouge(choisies, 1, 8));
  EXPECT_TRUE(rouge(choisies, 2, 8));
  EXPECT_FALSE(rouge(choisies, 3, 8));
  // An upward drag copies nothing; the title row copies nothing.
  g.setLigne(4);
  g.setLigneSel(2);
  EXPECT_EQ(f->AjouterASelection(), 0);
  g.setLigne(1);
  g.setLigneSel(0);
  EXPECT_EQ(f->AjouterASelection(), -1);
  // The same ewe twice gets two rows.
  g.setLigne(5);
  g.setLigneSel(5);
  EXPECT_EQ(f->AjouterASelection(), 1);
  EXPECT_EQ(numeros(choisies), (std::vector<int>{3, 2, 1, 1}));
}

TEST_F(ListeLactation, FollowingAEweHidesTheImpressionMenuAndShowsHerLactations) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  // The title row does nothing.
  commande(f, 0, 3, "");
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  commande(f, 2, 5, "Suivi Animal");
  EXPECT_EQ(partage::NumAnimalCourant, 8);
  EXPECT_EQ(f->grille()->couleurFond(2, 5), QColor(0, 0, 100));
  EXPECT_TRUE(aucunRouge(*f->grille())) << "the double-click clears the red marks";
  EXPECT_TRUE(ui::estChargee(lait::kLactations));
  EXPECT_FALSE(f->menuImpression()->isVisible());
  f->RemplirListeTroupeau();
  EXPECT_FALSE(f->menuImpression()->isVisible()) << "until the window is loaded again";
}

// With the mouse, as a breeder does: a ewe double-clicked, then the title row double-clicked.
TEST_F(ListeLactation, ADoubleClickOnTheTitleRowChoosesNoEwe) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  test::activer(f);
  ui::Grille* g = f->grille();
  const int ligne = ligneDe(*g, 8);
  ASSERT_GE(ligne, 1);
  test::doubleCliquerCellule(g, ligne, 5);
  EXPECT_EQ(partage::NumAnimalCourant, 8);
  ASSERT_TRUE(f->menuFlot()->isVisible());
  f->menuFlot()->hide();

  QHeaderView* titres = g->horizontalHeader();
  const QPoint titre(titres->sectionViewportPosition(5) + titres->sectionSize(5) / 2, titres->height() / 2);
  QTest::mouseDClick(titres->viewport(), Qt::LeftButton, {}, titre);
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_FALSE(f->menuFlot()->isVisible()) << "the title row opens no menu";
  EXPECT_EQ(g->ligne(), 0);
}

// --- Searches -------------------------------------------------------------------------------------

TEST_F(ListeLactation, EachSearchPanelNarrowsTheSetAndReversesItsOrder) {
  ferme();
  ajouterBrebisEssai(be("FR_00_00000011", 1, ilYA(400), ilYA(20), "", "", "", " ", 0, 12));  // 11, work number 12
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  ui::PanneauxRecherche& p = *f->panneaux();
  const ui::Grille& g = *f->grille();

  // Work number "0012": ewes 2 and 11, in ascending record order; the counts stay, no red.
  commande(f, 1, 2, "");
  f->OuvrirRecherche();
  test::saisir(p.nombre(), "0012");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_2"));
  EXPECT_EQ(numeros(g), (std::vector<int>{2, 11}));
  EXPECT_EQ(comptes(f), (QStringList{"6", "2", "1", "1"}));
  EXPECT_TRUE(aucunRouge(g));
  EXPECT_FALSE(p.cadre(2)->isVisible());
  // The same again: the other order.
  f->OuvrirRecherche();
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_2"));
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 2}));

  // "Ensemble du Troupeau", then a lambing period of the last 25 days: 1 (today), 8 (14 days),
  // and no empty date here.
  commande(f, 1, 6, "Ensemble du Troupeau");
  EXPECT_EQ(numeros(g).size(), 6u);
  commande(f, 1, 6, "Recherche");
  test::saisir(p.debut(), q(ilYA(25)).remove('/'));
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  EXPECT_EQ(numeros(g), (std::vector<int>{1, 8, 11}));

  // "Date Ctrl" over the last 3 days: 9 (2 days ago), and 8 and 11 without control.
  commande(f, 1, 6, "Ensemble du Troupeau");
  commande(f, 1, 13, "Recherche");
  test::saisir(p.debut(), q(ilYA(3)).remove('/'));
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  EXPECT_EQ(numeros(g), (std::vector<int>{2, 8, 9, 11}));

  // The name, on the current set only.
  commande(f, 1, 3, "Recherche");
  test::saisir(p.texte(), "Nom 09");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_3"));
  EXPECT_EQ(numeros(g), (std::vector<int>{9}));
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(ListeLactation, TheNationalNumberIsFoundThoughStoredWithItsMask) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  ui::PanneauxRecherche& p = *f->panneaux();
  commande(f, 1, 1, "Recherche");
  EXPECT_TRUE(p.cadre(1)->isVisible());
  test::saisir(p.numero(), "0000000003");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_1"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(numeros(*f->grille()), (std::vector<int>{3}));

  // The country code as typed: "fr" finds nothing, and the whole list comes back with its marks.
  commande(f, 1, 1, "Ensemble du Troupeau");
  commande(f, 1, 1, "Recherche");
  p.codePays()->setText("fr");
  test::saisir(p.numero(), "0000000003");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_1"));
  EXPECT_EQ(textesAffiches(), QStringList{"fr 0000000003\r Rien en fichier"});
  EXPECT_EQ(numeros(*f->grille()).size(), 5u);
  EXPECT_EQ(comptes(f), (QStringList{"5", "2", "1", "1"}));
  EXPECT_TRUE(rouge(*f->grille(), ligneDe(*f->grille(), 2), 8));
  EXPECT_TRUE(p.cadre(1)->isVisible()) << "the panels stay open";
}

TEST_F(ListeLactation, RefusedSearchesEmptyTheirBoxAndKeepTheRows) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  ui::PanneauxRecherche& p = *f->panneaux();
  const std::vector<int> avant = numeros(*f->grille());
  struct Cas {
    int colonne;
    const char* bouton;
    std::function<void()> saisie;
    QWidget* boite;
    QString message;
  };
  const std::vector<Cas> cas = {
      {1, "CommandChercher_1", [&] { test::saisir(p.numero(), "123"); }, p.numero(),
       "NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect"},
      {2, "CommandChercher_2", [&] { test::saisir(p.nombre(), "12"); }, p.nombre(),
       "NUMERO NATIONAL DE TRAVAIL - Nombre incorrect"},
      {6, "CommandChercher_8",
       [&] {
         p.fin()->setTexteOuVider(q(ilYA(10)));
         p.debut()->setTexteOuVider(q(ilYA(5)));
       },
       p.debut(), "Dates non concordantes"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message.toStdString());
    messages().journal.clear();
    commande(f, 1, c.colonne, "Recherche");
    c.saisie();
    ASSERT_TRUE(test::cliquer(f, c.bouton));
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, c.message);
    EXPECT_EQ(test::texteBoite(c.boite).remove('_').remove('/'), "");
    EXPECT_EQ(numeros(*f->grille()), avant);
  }
  EXPECT_EQ(messages().journal[0].titre, "Consultations - Dates Début et Fin");
  EXPECT_EQ(test::texteBoite(p.fin()), partage::DateDuJour);
}

TEST_F(ListeLactation, TheLotGridHoldsExactlyTheLotsNotDeletedAtEachOpening) {
  ferme();
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Un lot au nom bien trop long");
  test::ajouterLot(3, "Agnelles");
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  ui::PanneauxRecherche& p = *f->panneaux();
  commande(f, 1, 5, "Recherche");
  EXPECT_EQ(p.grilleLots()->lignes(), 4);
  // Lot 3 deleted meanwhile.
  const FichierEnregistrements<EnrLot> lots(chemins::Lots);
  EnrLot l = lots.lire(3);
  l.NomLot = "@@@" + l.NomLot;
  ASSERT_TRUE(lots.ecrire(3, l));
  p.MasquerCadresRecherche();
  commande(f, 1, 5, "Recherche");
  ASSERT_EQ(p.grilleLots()->lignes(), 3);
  EXPECT_EQ(p.grilleLots()->texte(2, 2), "Un lot au nom bien trop long");
  p.grilleLots()->setLigne(2);
  p.grilleLots()->setLigneSel(2);
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_10"));
  EXPECT_EQ(numeros(*f->grille()), (std::vector<int>{9}));
}

// The search over the rows the list holds answers as the search reading the files again: the same
// ewes, in the order of the set, with the same cells; a set naming a ewe without a row held is left
// to the files.
TEST_F(ListeLactation, ASearchOverTheRowsHeldGivesTheRowsOfASearchReadingTheFiles) {
  ferme();
  const std::string jour = dateDuJourSysteme();
  const lait::ListeLactation liste = lait::construireListeLactation(jour, 60);
  ASSERT_EQ(liste.numeros, (std::vector<int>{1, 2, 3, 8, 9}));
  const auto critere = [](int colonne) {
    lait::CritereLactation c;
    c.colonne = colonne;
    return c;
  };
  std::vector<lait::CritereLactation> cas;
  cas.push_back(critere(lait::LacNational));
  cas.back().pays = "FR";
  cas.back().numero = "0000000003";
  cas.push_back(critere(lait::LacTravail));
  cas.back().travail = "0012";
  cas.push_back(critere(lait::LacNom));
  cas.back().texte = "Nom 09";
  cas.push_back(critere(lait::LacLot));
  cas.back().lot = "0001 Brebis";
  for (int colonne : {lait::LacAgnelage, lait::LacDebutSanit, lait::LacFinSanit, lait::LacDateControle}) {
    cas.push_back(critere(colonne));
    cas.back().debut = ilYA(25);
    cas.back().fin = ilYA(0);
  }
  cas.push_back(critere(lait::LacAge));  // no search: every ewe
  // The set as the list leaves it, and a set in another order.
  for (const std::vector<int>& ensemble : {liste.numeros, std::vector<int>{9, 1, 3}}) {
    for (const lait::CritereLactation& c : cas) {
      SCOPED_TRACE(std::to_string(c.colonne) + " over " + std::to_string(ensemble.size()));
      const auto relues = lait::chercherLactation(ensemble, c, jour);
      const auto tenues = lait::chercherLactationDansLignes(*liste.lignes, ensemble, c, jour);
      ASSERT_NE(tenues, nullptr);
      ASSERT_EQ(tenues->lignes(), relues->lignes());
      for (int i = 0; i < relues->lignes(); ++i) {
        EXPECT_EQ(tenues->numero(i, 0), relues->numero(i, 0));
        EXPECT_EQ(tenues->numero(i, 1), relues->numero(i, 1));
        EXPECT_EQ(tenues->textesLigne(i), relues->textesLigne(i)) << i;
      }
    }
  }
  EXPECT_GT(lait::chercherLactation(liste.numeros, cas[0], jour)->lignes(), 0);
  // Ewe 4 (exited) has no row in the list: the rows held cannot answer.
  EXPECT_EQ(lait::chercherLactationDansLignes(*liste.lignes, {1, 4}, cas[0], jour), nullptr);
}

// A set naming a ewe twice (the list never makes one, a search panel could) shows her row twice,
// her newest control joined, and never loops on the join.
TEST_F(ListeLactation, ASetNamingAEweTwiceShowsHerRowTwiceWithHerControl) {
  ferme();
  const std::string jour = dateDuJourSysteme();
  lait::CritereLactation tous;
  tous.colonne = lait::LacAge;  // no search: every ewe of the set
  const auto une = lait::chercherLactation({9}, tous, jour);
  ASSERT_EQ(une->lignes(), 1);
  for (const std::vector<int>& ensemble : {std::vector<int>{9, 9}, std::vector<int>{9, 1, 9}}) {
    const auto deux = lait::chercherLactation(ensemble, tous, jour);
    ASSERT_EQ(deux->lignes(), static_cast<int>(ensemble.size()));
    for (int i = 0; i < deux->lignes(); ++i) {
      if (ensemble[static_cast<std::size_t>(i)] != 9) continue;
      EXPECT_EQ(deux->numero(i, 0), 9);
      EXPECT_EQ(deux->numero(i, 1), une->numero(0, 1)) << "her newest control";
      EXPECT_EQ(deux->textesLigne(i), une->textesLigne(0));
    }
  }
}

// --- Sort -------------------------------------------------------------------------------------------

TEST_F(ListeLactation, SortsOnTheTrickiestKeysTheDescendingOrderTheExactReverse) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  const ui::Grille& g = *f->grille();
  struct Cas {
    int colonne;
    std::vector<int> croissant;
  };
  const std::vector<Cas> cas = {
      // Ages as text: "" (3), "12 mois" (8), "179 jours" (2), "5 mois" (1), "98 mois" (9).
      {4, {3, 8, 2, 1, 9}},
      // Days in milk "0001" (1), "0014", "0030", "0052", "0053".
      {8, {1, 8, 9, 3, 2}},
      // TB as text: 36.4 gives 0036, then 10000 before 9999; ewes without control left out.
      {15, {1, 3, 9}},
      // The lambing dates, the health starts (only 3 and 9 have one).
      {6, {2, 3, 9, 8, 1}},
      {10, {9, 3}},
      // Column 0 has no key: one empty row.
      {0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonne);
    commande(f, 1, 6, "Ensemble du Troupeau");
    commande(f, 1, c.colonne, "Tri croissant");
    EXPECT_EQ(numeros(g), c.croissant);
    commande(f, 1, 6, "Ensemble du Troupeau");
    f->grille()->setColonneSel(c.colonne);
    f->SelectionnerAnimalGrille(1, c.colonne);
    f->menuFlot()->hide();
    ASSERT_TRUE(test::cliquer(f, "Tri décroissant"));
    EXPECT_EQ(numeros(g), std::vector<int>(c.croissant.rbegin(), c.croissant.rend()));
    EXPECT_TRUE(aucunRouge(g));
    EXPECT_EQ(comptes(f), (QStringList{"5", "2", "1", "1"}));
    EXPECT_EQ(g.largeurColonne(2), 0);
  }
}

// --- The printed list ---------------------------------------------------------------------------------

TEST_F(ListeLactation, PrintsTheListCutAt19PerThousandTwipsWithTheLambingDateWhole) {
  ferme();
  std::string farm = "\"GAEC des Sources\",\"123\",\"\",\"La Borie\",\"12000\",\"Rodez\"";
  for (int i = 7; i <= 19; ++i) farm += ",\"\"";
  test::poser(chemins::ExplAdmin, farm + "\r\n");
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("GAEC des Sources - N° exploitation : 123 La Borie 12000 Rodez"));
  EXPECT_TRUE(pages[0].contains("Animaux en lactation"));
  EXPECT_TRUE(pages[0].contains("- " + partage::DateDuJour));
  EXPECT_TRUE(pages[0].contains("Page 1"));
  for (const char* titre : {"N° national", "N° travail", "Agnelage", "N°Lact.", "Dur.Lact.", "Date Ctrl", "Prod/J"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(titre))) << titre;
  EXPECT_TRUE(pages[0].contains(q(ilYA(30)))) << "the lambing date whole";
  // The lot, 1000 twips: 19 characters; the headings whole.
  EXPECT_FALSE(pages[0].contains("bien"));
  EXPECT_EQ(f->grilleImpression()->texte(1, 3), "0002 Un lot au nom ");
  EXPECT_EQ(f->grilleImpression()->colonnes(), 15);
  EXPECT_EQ(f->grilleImpression()->texte(0, 8), "");
  EXPECT_EQ(f->grilleImpression()->texte(0, 0), "N° national");
  EXPECT_EQ(f->grilleImpression()->texte(1, 4), q(ilYA(30)));
  EXPECT_EQ(f->grilleImpression()->texte(1, 7), QStringLiteral("Boiterie").leftJustified(13));
  EXPECT_TRUE(messages().journal.empty());
}

// The list prints straight from its grid as a print grid filled from that grid printed: the same
// texts at the same places, cut at 1.9 characters per 100 twips.
TEST_F(ListeLactation, PrintsFromItsGridAsAPrintGridFilledFromItDid) {
  ferme();
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  const test::ImpressionLue imprimeListe = test::imprimerEnTextes([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  const test::ImpressionLue imprimeGrille = test::imprimerEnTextes([&] {
    ui::Grille impression;
    ui::remplirGrilleImpression(impression, *f->grille(), lait::colonnesImprimeesLactation(), lait::kDixiemesLactation);
    ui::OptionsImpression o;
    o.largeurGrille = lait::kLargeurImpressionLactation;
    o.finRegles = lait::kFinReglesLactation;
    o.blancSiPlace = true;
    ui::ImprimerGrille(impression, lait::kTitreImpressionLactation, o, f);
  });
  EXPECT_FALSE(imprimeListe.texte.isEmpty());
  test::attendreMemeImpression(imprimeListe, imprimeGrille);
  EXPECT_TRUE(imprimeListe.texte.contains("0002 Un lot au nom"));
}

TEST_F(ListeLactation, FiftyEwesPrintTheFiftiethOnASecondPage) {
  for (int i = 1; i <= 50; ++i)
    ajouterBrebisEssai(be(QStringLiteral("FR_00_%1").arg(i, 8, 10, QChar('0')).toStdString(), 1, ilYA(400), ilYA(20)));
  Lait_ListeTroupeau* f = ouvrir();
  ASSERT_NE(f, nullptr);
  const QString texte = test::imprimerEnTexte([&] { f->Imprimer(); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[1].contains("Page 2"));
  EXPECT_TRUE(pages[1].contains("N° national"));
  EXPECT_TRUE(pages[1].contains("FR_00_00000001")) << "the 50th row, the first ewe registered";
  EXPECT_FALSE(pages[0].contains("FR_00_00000001"));
  // A cancelled dialog prints nothing and says nothing.
  EXPECT_TRUE(test::imprimerEnTexte([] {}).isEmpty());
}

// --- Rules --------------------------------------------------------------------------------------------

TEST(RegleListeLactation, TreatmentInProgressAndMastitis) {
  struct Cas {
    const char *sanitaire, *debut, *fin;
    bool enCours, mammite;
  };
  const Cas cas[] = {{"Mammite", "15/03/2010", "15/03/2010", true, true},
                     {"Mammite aiguë", "", "20/03/2010", true, true},
                     {"Mammite", "01/03/2010", "", false, true},
                     {" Mammite", "01/03/2010", "14/03/2010", false, false},
                     {"mammite", "__/__/____", "20/03/2010", false, false}};
  for (const Cas& c : cas) {
    EnrEtat e;
    e.Sanitaire = c.sanitaire;
    e.DebutSanitaire = c.debut;
    e.FinSanitaire = c.fin;
    EXPECT_EQ(lait::traitementEnCours(e, "15/03/2010"), c.enCours) << c.sanitaire << c.debut << c.fin;
    EXPECT_EQ(lait::estMammite(e), c.mammite) << c.sanitaire;
  }
  EXPECT_EQ(ui::caracteresImprimables(1800, 19), 34);
  EXPECT_EQ(ui::caracteresImprimables(1000, 19), 19);
  EXPECT_EQ(ui::caracteresImprimables(700, 19), 13);
  EXPECT_EQ(ui::caracteresImprimables(500, 19), 9);
  EXPECT_EQ(ui::caracteresImprimables(1000), 12);
}

}  // namespace
}  // namespace korvel
