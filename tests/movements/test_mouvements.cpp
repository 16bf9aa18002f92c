// The lots window driven offscreen on small farms: its grid, its period boxes and "Consulter",
// the double-click and its pop-up menu, the two movement histories, its menus and its closing.
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "Agenda.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "FenetresTypes.h"
#include "FenetreModule.h"
#include "EssaiBoites.h"
#include "EssaiMouvements.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Horloge.h"
#include "Impressions.h"
#include "Lisibilite.h"
#include "Mouvements.h"
#include "MouvementsLotsCons.h"
#include "MouvementsLotsHisto.h"
#include "Partage.h"
#include "ReglesMouvements.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using mouvements::Mouvements;

const QColor kJaune(255, 255, 225);

class FenetreMouvements : public test::EssaiMouvements {
 protected:
  // Hidden columns stay hidden; the others are at least as wide as designed.
  static void largeursAuMoins(ui::Grille* g, const int (&largeurs)[8]) {
    for (int c = 0; c < 8; ++c) {
      if (largeurs[c] == 0) EXPECT_EQ(g->largeurColonne(c), 0) << c;
      else EXPECT_GE(g->largeurColonne(c), largeurs[c]) << c;
    }
  }
  static void supprimerLot(int n) {
    FichierEnregistrements<EnrLot> f("\\Identite\\Lots.fic");
    EnrLot r = f.lire(n);
    r.NomLot = "@@@" + r.NomLot;
    ASSERT_TRUE(f.ecrire(n, r));
  }
  static void supprimerSejour(int n) {
    FichierEnregistrements<EnrLot> f("\\Identite\\MvtLots.fic");
    EnrLot r = f.lire(n);
    r.NomLot = "@@@";
    ASSERT_TRUE(f.ecrire(n, r));
  }
  static EnrLot sejourDuLot(int lot, const std::string& nom, const std::string& parcelle, const std::string& du,
                            const std::string& au) {
    EnrLot s = EnrLot::disposition().vierge();
    s.NumLot = static_cast<std::int16_t>(lot);
    s.NomLot = nom;
    s.Localisation1 = parcelle;
    s.Du = du;
    s.Au = au;
    return s;
  }
};

// --- The lots grid -------------------------------------------------------------------------------

// An open stay and a lot without a first day show their empty dates empty.
TEST_F(FenetreMouvements, TheGridListsTheLotsNewestFirstWithTheirCurrentStay) {
  test::ajouterLot("Brebis", "Le Pré Haut", "Bergerie 1", "01/01/2025", "  Hiver au chaud ");
  test::ajouterLot("Agnelles");
  test::ajouterLot("Ancien lot");
  test::ajouterLot("  Béliers  ", "", "Tunnel", "15/02/2025");
  supprimerLot(3);
  Mouvements* f = ouvrir();
  ui::Grille* g = f->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 0),
            (QStringList{"", "N°Lot", "Nom Lot", "Localisation 1", "Localisation 2", "Du", "Au", "Observation"}));
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 1),
            (QStringList{"4", "0004", "Béliers", "", "Tunnel", "15/02/2025", "", ""}));
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 2),
            (QStringList{"2", "0002", "Agnelles", "", "", "", "", ""}));
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 3),
            (QStringList{"1", "0001", "Brebis", "Le Pré Haut", "Bergerie 1", "01/01/2025", "",
                         "Hiver au chaud"}));
  // Column 0 is hidden; the widths of the design are minimums.
  const int largeurs[] = {0, 500, 3000, 3000, 3000, 1000, 1000, 3000};
  largeursAuMoins(g, largeurs);
  // Rows 1 and 3 shaded in every column, row 2 not.
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(g->couleurFond(1, c), kJaune) << c;
    EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white)) << c;
    EXPECT_EQ(g->couleurFond(3, c), kJaune) << c;
  }
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(f->windowTitle(), mouvements::kTitreMouvements + partage::SuffixeTitre);
}

TEST_F(FenetreMouvements, RowsFollowTheTextOfNumberAndName) {
  // Equal numbers (a damaged file) fall back on the names, as the grid sorts order texts.
  for (const char* nom : {"Brebis", "Agnelles", "Béliers"}) test::ajouterLot(nom);
  FichierEnregistrements<EnrLot> f("\\Identite\\Lots.fic");
  EnrLot r = f.lire(3);
  r.NumLot = 1;
  ASSERT_TRUE(f.ecrire(3, r));
  ui::Grille* g = ouvrir()->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(g->texte(1, 2), "Agnelles");
  EXPECT_EQ(g->texte(2, 2), "Brebis");
  EXPECT_EQ(g->texte(3, 2), "Béliers");
  EXPECT_EQ(g->texte(2, 0), "1");
  EXPECT_EQ(g->texte(3, 0), "3") << "column 0 holds the record's own number";
}

TEST_F(FenetreMouvements, WithNoLotTheGridKeepsOneEmptyShadedRow) {
  test::ajouterLot("Brebis");
  supprimerLot(1);
  Mouvements* f = ouvrir();
  ui::Grille* g = f->grille();
  ASSERT_EQ(g->lignes(), 2);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(g->texte(1, c), "") << c;
    EXPECT_EQ(g->couleurFond(1, c), kJaune) << c;
  }
  partage::NumLotCourant = 9;
  ASSERT_TRUE(doubleCliquer(f, 1));
  EXPECT_EQ(partage::NumLotCourant, 0);
  // The empty row names no lot: nothing to move.
  EXPECT_FALSE(test::action(f, "MenuFlotDeplacer")->isEnabled());
  f->DeplacerLot();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots"));
}

TEST_F(FenetreMouvements, TheGridIsRebuiltByConsulterOnlyNotOnActivation) {
  test::ajouterLot("Brebis");
  Mouvements* f = ouvrir();
  test::ajouterLot("Agnelles");
  test::activer(f);
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(f, &activation);
  EXPECT_EQ(f->grille()->lignes(), 2);
  ASSERT_TRUE(test::cliquer(f, "Command0"));
  EXPECT_EQ(f->grille()->lignes(), 3);
  EXPECT_EQ(f->grille()->texte(1, 2), "Agnelles");
}

TEST_F(FenetreMouvements, ADoubleClickChoosesTheLotAndOpensItsMenu) {
  test::ajouterLot("Brebis");
  test::ajouterLot("Agnelles");
  Mouvements* f = ouvrir();
  ASSERT_TRUE(doubleCliquer(f, 2));
  EXPECT_EQ(partage::NumLotCourant, 1);
  EXPECT_EQ(f->grille()->ligne(), 2);
  EXPECT_EQ(f->grille()->colonne(), 0);
  const QStringList items = {"Suivi des Mouvements du Troupeau", "Suivi des Mouvements du Lot", "Déplacement du Lot", "",
                             "Liste des Animaux du Lot", "Liste du Troupeau", "", "Nouveau Lot"};
  QStringList vus;
  for (QAction* a : f->menuFlot()->actions()) vus << a->text();
  EXPECT_EQ(vus, items);
  EXPECT_TRUE(test::action(f, "MenuFlotDeplacer")->isEnabled());
  // The windows of later work stay disabled until they are built.
  EXPECT_EQ(test::action(f, "MenuFlotNouveauLot")->isEnabled(), ui::estDisponible("PropAnimLots"));
  EXPECT_EQ(test::action(f, "MenuFlotAnimLot")->isEnabled(), ui::estDisponible("Mouvements_Lot0"));
  EXPECT_TRUE(test::action(f, "MenuFlotTroupeau")->isEnabled());
}

// --- The period -------------------------------------------------------------------------------------

TEST_F(FenetreMouvements, ThePeriodRunsFrom364DaysBackToToday) {
  Mouvements* f = ouvrir();
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_0")), "16/03/2024");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_1")), "15/03/2025");
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  ASSERT_TRUE(cadre);
  EXPECT_EQ(cadre->calendrier()->selectedDate(), QDate(2025, 3, 15));
}

TEST_F(FenetreMouvements, LeavingAPeriodBox) {
  struct Cas {
    const char* debut;   // typed into the beginning box first ("" keeps it, "-" empties it)
    const char* fin;     // then into the end box ("" keeps it)
    int quittee;         // the box left last: 0 beginning, 1 end
    int bips;
    int messages;        // "Dates non concordantes"
    const char* texteDebut;
    const char* texteFin;
  };
  const Cas cas[] = {
      {"", "31042025", 1, 2, 0, "16/03/2024", "__/__/____"},          // a day beyond April
      {"", "29022025", 1, 0, 0, "16/03/2024", "29/02/2025"},          // 29 February passes every year
      {"01042025", "", 0, 0, 1, "__/__/____", "15/03/2025"},          // beginning after the end
      {"", "01012024", 1, 0, 1, "16/03/2024", "__/__/____"},          // end before the beginning
      {"32012025", "", 0, 3, 1, "__/__/____", "15/03/2025"},          // a wrong beginning, then after the end
      {"01011899", "", 0, 1, 1, "__/__/____", "15/03/2025"},          // a year before 1900
      {"01012025", "", 0, 0, 0, "01/01/2025", "15/03/2025"},          // a good period
      {"-", "", 0, 0, 0, "__/__/____", "15/03/2025"},                  // an empty box goes no further
  };
  for (const Cas& c : cas) {
    Mouvements* f = ouvrir();
    messages().journal.clear();
    messages().bips = 0;
    auto* debut = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
    auto* fin = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_1");
    if (*c.debut) test::saisir(debut, std::string(c.debut) == "-" ? QString() : QString(c.debut));
    if (*c.fin) test::saisir(fin, c.fin);
    test::traiterEvenements();
    const std::string cas = std::string(c.debut) + "/" + c.fin;
    EXPECT_EQ(messages().bips, c.bips) << cas;
    ASSERT_EQ(static_cast<int>(messages().journal.size()), c.messages) << cas;
    if (c.messages) {
      EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes") << cas;
      EXPECT_EQ(messages().journal[0].titre, "Mouvements - Dates Début et Fin") << cas;
      EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique) << cas;
    }
    EXPECT_EQ(test::texteBoite(debut), c.texteDebut) << cas;
    EXPECT_EQ(test::texteBoite(fin), c.texteFin) << cas;
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

TEST_F(FenetreMouvements, AnEmptyBeginningBeforeAFilledEndIsRefusedWhenTheEndIsLeft) {
  Mouvements* f = ouvrir();
  auto* debut = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  auto* fin = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_1");
  debut->vider();
  test::saisir(fin, "01032025");
  EXPECT_EQ(textesAffiches(), QStringList{"Dates non concordantes"});
  EXPECT_EQ(test::texteBoite(fin), "__/__/____");
}

// The lots grid opened again shows the rows the lot file gives now: the same while the file is as
// it was read, another program's rewrite of the file or this program's save shown at once.
TEST_F(FenetreMouvements, OpenedAgainTheGridShowsTheLotsAsTheFileNowHoldsThem) {
  test::ajouterLot("Brebis", "Le Pré Haut");
  test::ajouterLot("Agnelles");
  const auto grilleEntiere = [](ui::Grille* g) {
    std::vector<QStringList> t;
    for (int l = 0; l < g->lignes(); ++l) t.push_back(test::EssaiMouvements::ligne(g, l));
    return t;
  };
  const auto rouvrir = [this] {
    ui::dechargerTout();
    test::traiterEvenements();
    return ouvrir()->grille();
  };
  const std::vector<QStringList> avant = grilleEntiere(ouvrir()->grille());
  std::vector<int> largeurs;
  for (int c = 0; c < 8; ++c) largeurs.push_back(ouvrir()->grille()->columnWidth(c));
  ui::Grille* g = rouvrir();
  EXPECT_EQ(grilleEntiere(g), avant);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g->columnWidth(c), largeurs[static_cast<std::size_t>(c)]) << c;

  // Another program renames lot 1 (its 40 bytes at 6 in the file's first record).
  std::string octets = test::octets("\\Identite\\Lots.fic");
  ASSERT_EQ(octets.substr(6, 6), "Brebis");
  const std::string nouveau = "Moutons du marche de Requista";
  octets.replace(6, 40, nouveau + std::string(40 - nouveau.size(), ' '));
  test::ecrireEnDehors("\\Identite\\Lots.fic", octets);
  g = rouvrir();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(2, 2).toStdString(), nouveau);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());

  // This program adds a lot.
  test::ajouterLot("Béliers");
  g = rouvrir();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(g->texte(1, 2), "Béliers");
}

TEST_F(FenetreMouvements, Consulter) {
  struct Cas {
    const char* debut;
    const char* fin;
    int bips;
    bool message;
    bool recharge;
    const char* texteDebut;
  };
  const Cas cas[] = {
      {"01/01/2025", "__/__/____", 1, false, false, "01/01/2025"},  // no end: a beep only
      {"__/__/____", "01/03/2025", 0, true, false, "__/__/____"},  // no beginning: after any date
      {"01/04/2025", "01/03/2025", 0, true, false, "__/__/____"},  // beginning after the end
      {"01/03/2025", "01/03/2025", 0, false, true, "01/03/2025"},  // one day
  };
  test::ajouterLot("Brebis");
  for (const Cas& c : cas) {
    Mouvements* f = ouvrir();
    messages().journal.clear();
    messages().bips = 0;
    const int lignes = f->grille()->lignes();
    test::ajouterLot("Nouveau");
    // Dates put in by the calendar go through no check until "Consulter".
    ASSERT_TRUE(test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->setTexte(c.debut));
    ASSERT_TRUE(test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_1")->setTexte(c.fin));
    ASSERT_TRUE(test::cliquer(f, "Consulter"));
    EXPECT_EQ(messages().bips, c.bips) << c.debut << " " << c.fin;
    EXPECT_EQ(textesAffiches(), c.message ? QStringList{"Dates non concordantes"} : QStringList{}) << c.debut;
    if (c.message) {
      EXPECT_EQ(messages().journal[0].titre, "Mouvements - Dates Début et Fin");
    }
    EXPECT_EQ(f->grille()->lignes(), c.recharge ? lignes + 1 : lignes) << c.debut << " " << c.fin;
    EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_0")), c.texteDebut);
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

TEST_F(FenetreMouvements, TheCalendarFillsABoxWithoutAnyCheck) {
  Mouvements* f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "CommandDate_0"));
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_EQ(partage::IndexDateCalendrier, 0);
  emit cadre->calendrier()->clicked(QDate(2025, 6, 1));
  EXPECT_FALSE(cadre->isVisible());
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_0")), "01/06/2025");
  EXPECT_TRUE(messages().journal.empty()) << "a beginning after the end waits for the box or Consulter";
}

// --- The histories ----------------------------------------------------------------------------------

TEST_F(FenetreMouvements, TheLotHistoryListsTheStaysOfTheLotNewestFirst) {
  // Lot 2 has stays 2, 4 (deleted), 5 and 6 (written under another name); lot 1 has stays 1 and 3.
  test::ajouterLot("Brebis", "Le Pré Haut", "", "01/01/2025");
  test::ajouterLot("Agnelles", "La Combe", "", "02/01/2025");
  test::ajouterSejour(sejourDuLot(1, "Brebis", "Les Vergnes", "01/02/2025", "__/__/____"));
  test::ajouterSejour(sejourDuLot(2, "Agnelles", "X", "01/02/2025", "__/__/____"));
  test::ajouterSejour(sejourDuLot(2, "Agnelles", "Les Vergnes", "03/02/2025", "10/02/2025"));
  test::ajouterSejour(sejourDuLot(2, "Autre nom", "Le Pré Haut", "11/02/2025", "__/__/____"));
  supprimerSejour(4);
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotSuiviLot");
  auto* histo = qobject_cast<mouvements::Mouvements_Lots_Histo*>(ui::fenetre("Mouvements_Lots_Histo"));
  ASSERT_TRUE(histo);
  EXPECT_TRUE(histo->isVisible());
  ui::Grille* g = histo->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 0),
            (QStringList{"", "N° Lot", "Nom du Lot", "Localisation 1", "Localisation 2", "Du", "Au", "Observation"}));
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 1),
            (QStringList{"6", "0002", "Autre nom", "Le Pré Haut", "", "11/02/2025", "", ""}));
  EXPECT_EQ(g->texte(2, 0), "5");
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 3),
            (QStringList{"2", "0002", "Agnelles", "La Combe", "", "02/01/2025", "", ""}));
  const int largeurs[] = {0, 0, 0, 2000, 2000, 1000, 1000, 2000};
  largeursAuMoins(g, largeurs);
  EXPECT_EQ(g->couleurFond(1, 3), kJaune);
  EXPECT_EQ(g->couleurFond(2, 3), QColor(Qt::white));
  // The caption ends on the oldest stay listed.
  EXPECT_TRUE(histo->cadre()->isVisible());
  EXPECT_EQ(histo->cadre()->title(), "0002 Agnelles");
  EXPECT_EQ(histo->windowTitle(), "Trevane - Korvel - Mouvements de Lots (historique)" + partage::SuffixeTitre);

  // A second choice refills the window in place.
  commande(f, 2, "MenuFlotSuiviLot");
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 0), "3");
  EXPECT_EQ(histo->cadre()->title(), "0001 Brebis");
  EXPECT_EQ(histo->windowTitle(), "Trevane - Korvel - Mouvements de Lots (historique)" + partage::SuffixeTitre);
}

TEST_F(FenetreMouvements, TheHistoryOfTheEmptyRowIsEmpty) {
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotSuiviLot");
  auto* histo = qobject_cast<mouvements::Mouvements_Lots_Histo*>(ui::fenetre("Mouvements_Lots_Histo"));
  ASSERT_TRUE(histo);
  EXPECT_EQ(histo->grille()->lignes(), 2);
  EXPECT_EQ(histo->grille()->texte(1, 0), "");
  EXPECT_EQ(histo->cadre()->title(), "");
  // A click on its empty row opens no correction.
  test::cliquerCellule(histo->grille(), 1, 3);
  test::traiterEvenements();
  EXPECT_EQ(partage::NumLotCourant, 0);
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots_Cons"));
}

TEST_F(FenetreMouvements, TheFlockHistoryListsEveryStayNewestFirst) {
  test::ajouterLot("Brebis");
  test::ajouterLot("Agnelles");
  test::ajouterSejour(sejourDuLot(1, "Brebis", "Les Vergnes", "01/02/2025", "__/__/____"));
  supprimerSejour(2);
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotSuiviTroupeau");
  QWidget* histo = ui::fenetre("Mouvements_Troupeau_Histo");
  ASSERT_TRUE(histo);
  ui::Grille* g = test::grille(histo, "Grid1bis");
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(test::EssaiMouvements::ligne(g, 1),
            (QStringList{"3", "0001", "Brebis", "Les Vergnes", "", "01/02/2025", "", ""}));
  EXPECT_EQ(g->texte(2, 0), "1");
  const int largeurs[] = {0, 500, 2000, 2000, 2000, 1000, 1000, 2000};
  largeursAuMoins(g, largeurs);
  EXPECT_EQ(test::controle<QGroupBox>(histo, "Frame1")->title(), "");
  // A click there does nothing.
  partage::NumLotCourant = 0;
  test::cliquerCellule(g, 1, 3);
  test::traiterEvenements();
  EXPECT_EQ(partage::NumLotCourant, 0);
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots_Cons"));
}

// Each stay shows as the lot history's row rule writes it (accented texts, a number of five digits
// and a negative one, dates typed in part or blank, remarks with blanks around), a deleted one not
// at all; no text is cut, the narrow text with the most characters nor the wide one with fewer;
// opened again (its rows then filled into storage used before), it shows the same.
TEST_F(FenetreMouvements, TheFlockHistoryShowsEachStayAsTheLotHistoryWritesItAndCutsNoText) {
  test::ajouterLot("Brebis");
  const std::string etroit(34, 'i'), large(20, 'W');
  std::vector<EnrLot> sejours = {sejourDuLot(1, "  Béliers d'été ", "Le Pré Haut", "01/02/2025", "07/__/____"),
                                 sejourDuLot(12345, etroit, etroit, "          ", "15/03/2025"),
                                 sejourDuLot(-7, large, large, "__/__/____", "__/__/____"),
                                 sejourDuLot(2, "Agnelles", "", "01/02/2025", "")};
  sejours[0].Localisation2 = "Bergerie n°2";
  sejours[0].Observation = "  Foin à volonté, eau ";
  sejours[1].Observation = etroit + etroit;
  sejours[2].Localisation2 = large;
  sejours[2].Observation = large + large;
  std::vector<int> numeros;
  for (const EnrLot& s : sejours) numeros.push_back(test::ajouterSejour(s));
  supprimerSejour(numeros[3]);
  Mouvements* f = ouvrir();
  for (int fois = 0; fois < 3; ++fois) {
    SCOPED_TRACE(fois);
    commande(f, 1, "MenuFlotSuiviTroupeau");
    QWidget* histo = ui::fenetre("Mouvements_Troupeau_Histo");
    ASSERT_TRUE(histo);
    ui::Grille* g = test::grille(histo, "Grid1bis");
    // The lot's own first stay, then those added; the deleted one left out; newest first.
    ASSERT_EQ(g->lignes(), 1 + 1 + 3);
    for (int k = 0; k < 3; ++k) {
      const int ligne = 3 - k;
      const FichierEnregistrements<EnrLot> fichier("\\Identite\\MvtLots.fic");
      QStringList attendue;
      for (const std::string& t : mouvements::cellulesLot(numeros[static_cast<std::size_t>(k)],
                                                          fichier.lire(numeros[static_cast<std::size_t>(k)])))
        attendue << QString::fromStdString(t);
      EXPECT_EQ(test::EssaiMouvements::ligne(g, ligne), attendue) << ligne;
      EXPECT_EQ(g->numero(ligne), numeros[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(test::EssaiMouvements::ligne(g, 2)[1], "12345");
    EXPECT_EQ(test::EssaiMouvements::ligne(g, 1)[1], "-0007");
    EXPECT_EQ(test::EssaiMouvements::ligne(g, 3)[6], "07/__/____");
    const QStringList coupees = test::cellulesCoupees(*g);
    EXPECT_TRUE(coupees.isEmpty()) << coupees.join("\n").toStdString();
  }
}

TEST_F(FenetreMouvements, AClickInTheLotHistoryOpensTheCorrectionOfThatStay) {
  test::ajouterLot("Brebis", "Le Pré Haut");
  test::ajouterSejour(sejourDuLot(1, "Brebis", "La Combe", "01/02/2025", "__/__/____"));
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotSuiviLot");
  auto* histo = qobject_cast<mouvements::Mouvements_Lots_Histo*>(ui::fenetre("Mouvements_Lots_Histo"));
  ASSERT_TRUE(histo);
  test::cliquerCellule(histo->grille(), 2, 3);
  test::traiterEvenements();
  EXPECT_EQ(partage::NumLotCourant, 1);
  auto* cons = qobject_cast<mouvements::Mouvements_Lots_Cons*>(ui::fenetre("Mouvements_Lots_Cons"));
  ASSERT_TRUE(cons);
  EXPECT_EQ(cons->sejour(), 1);
  // A stay deleted since the history was filled opens nothing.
  ui::decharger("Mouvements_Lots_Cons");
  supprimerSejour(2);
  test::cliquerCellule(histo->grille(), 1, 3);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mouvements_Lots_Cons"));
}

// --- Menus and closing ------------------------------------------------------------------------------

TEST_F(FenetreMouvements, TheMenusOfTheWindow) {
  Mouvements* f = ouvrir();
  QStringList barre;
  for (QAction* a : f->menuBar()->actions())
    if (a->isVisible()) barre << a->text();
  EXPECT_EQ(barre, (QStringList{"MENU GENERAL", "Registres", "Aide"}));
  for (const char* r : {"MenuRegistreCateg", "MenuRegistreLots", "MenuRegistreParcelles", "MenuRegistreBatiments"}) {
    QAction* a = test::action(f, r);
    ASSERT_TRUE(a) << r;
  }
  EXPECT_EQ(test::action(f, "MenuRegistreLots")->text(), "Mouvements des Lots");
  EXPECT_EQ(test::action(f, "MenuRegistreCateg")->isEnabled(), ui::estDisponible("Mvts_Categ"));
  QAction* affichage = test::action(f, "MenuAffichage");
  ASSERT_TRUE(affichage);
  EXPECT_FALSE(affichage->isVisible());
  EXPECT_TRUE(test::action(f, "MenuIdentification")->isEnabled());
}

TEST_F(FenetreMouvements, IdentificationShowsTheRegisterAndClosesTheLotsWindow) {
  Mouvements* f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuIdentification"));
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("Identification"));
  EXPECT_FALSE(ui::estChargee("Mouvements"));
}

TEST_F(FenetreMouvements, ClosingTheWindowUnloadsTheWindowsItOpened) {
  test::ajouterLot("Brebis");
  for (const char* fermeture : {"MenuFermer", "MenuMouvements"}) {
    Mouvements* f = ouvrir();
    commande(f, 1, "MenuFlotSuiviLot");
    commande(f, 1, "MenuFlotSuiviTroupeau");
    commande(f, 1, "MenuFlotDeplacer");
    ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
    for (const char* n : {"Mouvements_Lots_Histo", "Mouvements_Troupeau_Histo", "Mouvements_Lots", "Mouvements_Paramètres"})
      ASSERT_TRUE(ui::estChargee(n)) << n;
    ASSERT_TRUE(test::cliquer(f, fermeture));
    test::traiterEvenements();
    for (const char* n : {"Mouvements", "Mouvements_Lots_Histo", "Mouvements_Troupeau_Histo", "Mouvements_Lots",
                          "Mouvements_Paramètres"})
      EXPECT_FALSE(ui::estChargee(n)) << fermeture << " " << n;
  }
}

TEST_F(FenetreMouvements, TheMainWindowOpensTheLotsWindow) {
  app::Agenda::terminer = [] {};
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  QAction* item = test::action(agenda, "MenuMouvements");
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  EXPECT_TRUE(ui::estChargee("Mouvements"));
  EXPECT_TRUE(ui::estChargee("Agenda"));
  app::Agenda::terminer = nullptr;
}

TEST_F(FenetreMouvements, TheCaptionClockNamesTheDayOfLoading) {
  Mouvements* f = ouvrir();
  EXPECT_EQ(f->nomJour(), "Samedi ");
  auto* horloge = f->findChild<ui::HorlogeTitre*>();
  ASSERT_TRUE(horloge);
  EXPECT_EQ(horloge->titreA(QDateTime(QDate(2025, 3, 16), QTime(9, 5, 7))),
            "Trevane - Korvel - Mouvements -  Samedi   16/03/2025 09:05:07" + partage::SuffixeTitre);
}

TEST_F(FenetreMouvements, NoCaptionIsCutAndTheWindowsFitASmallScreen) {
  test::ajouterCarte(compteurs::ExplParcelles, "Le Pré Haut");
  test::ajouterLot("Brebis", "Le Pré Haut", "", "01/01/2025");
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotSuiviLot");
  commande(f, 1, "MenuFlotSuiviTroupeau");
  commande(f, 1, "MenuFlotDeplacer");
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  auto* histo = qobject_cast<mouvements::Mouvements_Lots_Histo*>(ui::fenetre("Mouvements_Lots_Histo"));
  ASSERT_TRUE(histo);
  histo->ChoisirSejour(1);
  for (const char* nom : {"Mouvements", "Mouvements_Lots_Histo", "Mouvements_Troupeau_Histo", "Mouvements_Lots",
                          "Mouvements_Lots_Cons", "Mouvements_Paramètres"}) {
    SCOPED_TRACE(nom);
    QWidget* w = ui::fenetre(nom);
    ASSERT_TRUE(w);
    w->show();
    test::traiterEvenements();
    // The module window takes the screen it opens on; what it needs must fit a small one.
    const QSize taille = qobject_cast<ui::FenetreModule*>(w) ? w->minimumSizeHint() : w->size();
    EXPECT_LE(taille.width(), 1280);
    EXPECT_LE(taille.height(), 720);
    for (auto* l : w->findChildren<QLabel*>()) {
      if (!l->text().isEmpty()) {
        EXPECT_LE(ui::largeurLegende(l, l->text()), l->width()) << l->text().toStdString();
      }
    }
    for (auto* b : w->findChildren<QAbstractButton*>()) {
      if (!b->text().isEmpty() && b->isVisibleTo(w)) {
        EXPECT_LE(ui::largeurLegende(b, b->text()), b->width()) << b->text().toStdString();
      }
    }
    for (auto* g : w->findChildren<ui::Grille*>()) {
      for (int c = 0; c < g->colonnes(); ++c) {
        if (g->largeurColonne(c) > 0) {
          EXPECT_LE(g->horizontalHeader()->fontMetrics().horizontalAdvance(g->texte(0, c)) + 8, g->largeurColonne(c) / 15)
              << g->texte(0, c).toStdString();
        }
      }
    }
  }
}

// The lot lists: the second pane first, then the first one, then a refusal. Stand-ins take the
// panes' place while they are not built.
class VoletEssai : public ui::Feuille {
 public:
  explicit VoletEssai(int* drapeau) : drapeau_(drapeau) {}
  void chargement() override { *drapeau_ = 1; }
  void dechargement() override { *drapeau_ = 0; }

 private:
  int* drapeau_;
};

TEST_F(FenetreMouvements, TheLotListsOpenTheSecondPaneThenTheFirstThenRefuse) {
  if (!ui::estDisponible("Mouvements_Lot0"))
    ui::enregistrerFenetre("Mouvements_Lot0", [] { return new VoletEssai(&partage::Lot0Ouvert); });
  if (!ui::estDisponible("Mouvements_Lot"))
    ui::enregistrerFenetre("Mouvements_Lot", [] { return new VoletEssai(&partage::LotOuvert); });
  test::ajouterLot("Brebis");
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotAnimLot");
  EXPECT_TRUE(ui::estChargee("Mouvements_Lot0"));
  EXPECT_FALSE(ui::estChargee("Mouvements_Lot"));
  commande(f, 1, "MenuFlotAnimLot");
  EXPECT_TRUE(ui::estChargee("Mouvements_Lot"));
  EXPECT_TRUE(messages().journal.empty());
  commande(f, 1, "MenuFlotAnimLot");
  EXPECT_EQ(textesAffiches(), QStringList{mouvements::kMessageDeuxListes});
  EXPECT_EQ(messages().journal[0].titre, "");
  ASSERT_TRUE(test::cliquer(f, "MenuFermer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mouvements_Lot0"));
  EXPECT_FALSE(ui::estChargee("Mouvements_Lot"));
  EXPECT_EQ(partage::Lot0Ouvert, 0);
  EXPECT_EQ(partage::LotOuvert, 0);
}

}  // namespace
}  // namespace korvel
