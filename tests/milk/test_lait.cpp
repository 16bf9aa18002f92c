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

#include "Agenda.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrLacta.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Horloge.h"
#include "Impressions.h"
#include "Lait.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "Registre.h"

namespace korvel {
namespace {

using lait::Lait;

// Stand-ins of the module's windows that come with later work.
class FeuilleLait : public ui::Feuille {};

void enregistrerFenetresLait() {
  for (const QString& nom : {lait::kListeTroupeau, lait::kSaisie, lait::kAptitudes, lait::kLactations})
    ui::enregistrerFenetre(nom, [] { return new FeuilleLait; });
}

class LaitFenetre : public test::EssaiFenetres {
 protected:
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

  static std::vector<int> numeros(Lait* f) {
    std::vector<int> r;
    for (int l = 1; l < f->grille1()->lignes(); ++l)
      if (!f->grille1()->texte(l, 0).isEmpty()) r.push_back(f->grille1()->texte(l, 0).toInt());
    return r;
  }

  // A double-click on a cell of Grid1 (its pop-up menu closed again), then an item of the menu.
  static void commande(Lait* f, int colonne, const QString& item, int ligne = 1) {
    emit f->grille1()->doubleClic(ligne, colonne);
    EXPECT_TRUE(f->menuFlot()->isVisible());
    f->menuFlot()->hide();
    if (!item.isEmpty()) {
      EXPECT_TRUE(test::cliquer(f, item)) << item.toStdString();
    }
  }

  static std::string octetsLait() { return test::octets(chemins::Lait); }
  static std::string octetsLacta() { return test::octets(chemins::Lacta); }
};

EnrLait controle(const std::string& num, int lactation, int numero, const std::string& date,
                 const std::string& cumul = "") {
  return test::controleVierge(num, lactation, numero, date, cumul);
}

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
  return test::Octets()
      .e(n).t(num, 20).e(rang).e(controle).t(date, 10).t("10/01/2010", 10).t(date, 10).t("10/08/2010", 10)
      .t(cumul, 10).t("réservé", 10).str();
}

// --- The control grid -----------------------------------------------------------------------------

TEST_F(LaitFenetre, CellsWidthsAlignmentsAndShading) {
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
  c.QteLait = "58";
  c.Cumul = "172";
  const int n1 = test::ajouterControle(c);
  EnrLait efface = controle("FR 1000000002", 1, 1, "06/03/2010");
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
  for (int col = 0; col < 21; ++col) EXPECT_EQ(g->texte(3, col), attendu[col]) << col;
  const QStringList titres = {"",      "N° national", "N° travail", "Nom",    "Age",  "Lot",  "Agnelage",
                              "N°Lact", "Durée",      "Sanitaire",  "N°Ctrl", "Date Ctrl", "Prod/J", "TB",
                              "TP",    "Germes",      "Cell.",      "Spores", "Lipo", "Inhib", "Observation"};
  const int largeurs[21] = {0, 1800, 0, 0, 700, 1800, 1000, 500, 500, 1000, 700, 1000, 500, 500, 500, 500, 500, 500, 500, 500, 4000};
  for (int col = 0; col < 21; ++col) {
    EXPECT_EQ(g->texte(0, col), titres[col]) << col;
    EXPECT_EQ(g->largeurColonne(col), largeurs[col]) << col;
    EXPECT_EQ(g->modele().alignementTitre(col), Qt::AlignHCenter | Qt::AlignTop) << col;
    const Qt::Alignment a = col >= 7 && col <= 19 ? Qt::AlignRight : Qt::AlignLeft;
    EXPECT_EQ(g->modele().alignement(col), a | Qt::AlignVCenter) << col;
    EXPECT_EQ(g->couleurFond(1, col), ui::kJauneClair) << col;
    EXPECT_EQ(g->couleurFond(2, col), QColor(Qt::white)) << col;
    EXPECT_EQ(g->couleurFond(3, col), ui::kJauneClair) << col;
  }
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(f->ensemble(), (std::vector<int>{n4, n3, n1}));
}

TEST_F(LaitFenetre, AnEmptyFileShowsOneShadedEmptyRow) {
  Lait* f = ouvrir();
  ui::Grille* g = f->grille1();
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
  ASSERT_TRUE(ecrireCompteur(compteurs::Lait, 7));
  Lait* f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));
}

TEST_F(LaitFenetre, CaptionDefaultsAndTheWindowFitsTheScreen) {
  partage::FiltreTroupeau = {2, 1};
  Lait* f = ouvrir();
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Production Lait - GAEC des Sources");
  EXPECT_EQ(f->nomJour(), "Lundi ");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBox_1")), "15/03/2010");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBox_0")), "16/03/2009");
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(i))->isChecked());
  test::controle<QCheckBox>(f, "Check1")->click();
  EXPECT_EQ(partage::FiltreTroupeau[1], 0);
  EXPECT_LE(f->minimumSizeHint().width(), 1280);
  EXPECT_LE(f->minimumSizeHint().height(), 720);
  // The top band's period and its buttons do nothing.
  test::ajouterControle(controle("FR 1000000001", 1, 1, "05/03/2001"));
  ASSERT_TRUE(test::cliquer(f, "Command0_1"));
  ASSERT_TRUE(test::cliquer(f, "Command0_2"));
  EXPECT_FALSE(test::controle(f, "FrameCalendrier")->isVisible());
  f->RemplirControlesLait();
  EXPECT_EQ(f->grille1()->texte(1, 11), "05/03/2001") << "every control, whatever the period";
}

TEST_F(LaitFenetre, ADoubleClickMarksOneCell) {
  test::ajouterControle(controle("FR 1000000001", 1, 1, "05/03/2010"));
  test::ajouterControle(controle("FR 1000000002", 1, 1, "05/03/2010"));
  test::ajouterControle(controle("FR 1000000003", 1, 1, "05/03/2010"));
  Lait* f = ouvrir();
  ui::Grille* g = f->grille1();
  g->setCouleurFond(1, 5, QColor(0, 0, 100));
  const QModelIndex i = g->modele().index(1, 11);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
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
  test::controle<QRadioButton>(f, "Option1_1")->setChecked(true);
  test::ajouterControle(controle("FR 1000000002", 1, 1, "06/03/2010"));
  QDialog boite;
  boite.show();
  test::activer(&boite);
  boite.hide();
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille1()->lignes(), 2) << "a message box or dialog does not refill";
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_1")->isChecked());

  test::activer(ui::afficher("EssaiLaitFeuille"));
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille1()->lignes(), 3);
  EXPECT_FALSE(test::controle<QRadioButton>(f, "Option1_1")->isChecked()) << "the refill clears the entry mode";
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
  ASSERT_EQ(g->lignes(), 3) << "Delete removes row 2";
  EXPECT_EQ(g->texte(2, 1), "FR 1000000003");
  g->setLigne(2);
  QTest::keyClick(g, Qt::Key_Backspace);
  ASSERT_EQ(g->lignes(), 2);
  g->setLigne(1);
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(g->lignes(), 2) << "row 1 stays, blanked";
  for (int c = 0; c < 23; ++c) EXPECT_TRUE(g->texte(1, c).isEmpty()) << c;

  // The ewes stay across a refill; "Troupeau" empties them, then shows the herd list.
  g->setTexte(1, 0, "11");
  f->RemplirControlesLait();
  EXPECT_EQ(g->texte(1, 0), "11");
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

  g->setTexte(1, 0, "pas un nombre");
  g->setLigne(1);
  test::controle<QRadioButton>(f, "Option1_0")->click();
  EXPECT_FALSE(ui::estChargee(lait::kSaisie));

  g->setLignes(3);
  g->setTexte(1, 0, "7");
  g->setTexte(2, 0, "9");
  g->setLigne(2);
  test::controle<QRadioButton>(f, "Option1_2")->click();
  EXPECT_EQ(partage::FiltreTroupeau[0], 2);
  EXPECT_TRUE(ui::estChargee(lait::kSaisie)) << "a ewe on the selected row opens the control entry";
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_EQ(g->colonne(), 0);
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
  for (const Cas& c : {Cas{"MenuReproGeneral", 0, 0}, Cas{"MenuReproAgnelages", 1, 0}, Cas{"MenuReproSevragesBrebis", 0, 1}}) {
    f = ouvrir();
    partage::VueAgnelagesPrevus = partage::VueSevragesPrevus = 5;
    emit test::controle<QMenu>(f, "MenuRepro")->aboutToShow();
    EXPECT_EQ(partage::VueAgnelagesPrevus, 0);
    EXPECT_EQ(partage::VueSevragesPrevus, 0);
    ASSERT_TRUE(test::cliquer(f, c.item)) << c.item;
    test::traiterEvenements();
    EXPECT_EQ(partage::VueAgnelagesPrevus, c.agnelages) << c.item;
    EXPECT_EQ(partage::VueSevragesPrevus, c.sevrages) << c.item;
    EXPECT_FALSE(ui::estChargee("Lait")) << c.item;
    EXPECT_TRUE(ui::estChargee("Repro")) << c.item;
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
  test::ajouterLactation(lactation(ewe, 1, 9, "01/06/2009", "800"));
  const int l2 = test::ajouterLactation(lactation(ewe, 2, 3, "11/04/2010", "170"));
  test::ajouterLactation(lactation("FR 1000000002", 1, 4, "10/02/2010", "300"));
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f).front(), c3);

  // No: nothing changes.
  const std::string lait0 = octetsLait(), lacta0 = octetsLacta();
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
  lait1.replace(static_cast<std::size_t>(c3 - 1) * 716 + 2, 20, "@@@                 ");
  EXPECT_EQ(octetsLait(), lait1);
  std::string lacta1 = lacta0;
  lacta1.replace(static_cast<std::size_t>(l2 - 1) * 86, 86, octetsLactation(l2, ewe, 2, 2, "12/03/2010", "112"));
  EXPECT_EQ(octetsLacta(), lacta1);
  EXPECT_EQ(numeros(f).front(), c2) << "the grid refilled without it";
  EXPECT_EQ(lireCompteur(compteurs::Lait), c3) << "the count is not lowered";

  // Then control 2, then control 1: back to no control.
  messages().reponses = {true};
  commande(f, 5, "MenuFlotEffacer");
  messages().reponses = {true};
  ASSERT_EQ(f->grille1()->texte(2, 0).toInt(), c1);
  commande(f, 5, "MenuFlotEffacer", 2);
  std::string lacta3 = lacta0;
  lacta3.replace(static_cast<std::size_t>(l2 - 1) * 86, 86, octetsLactation(l2, ewe, 2, 0, "", "0"));
  EXPECT_EQ(octetsLacta(), lacta3);
  EXPECT_EQ(numeros(f).size(), 1u);
  EXPECT_EQ(messages().journal.size(), 4u) << "the confirmations alone";
}

TEST_F(LaitFenetre, ErasingAControlTheLactationIsNotAtLeavesItAlone) {
  // Ewe 1: control 1 erased while control 2 is recorded. Ewe 2: a control of her earlier lactation.
  const std::string ewe1 = "FR 1000000001", ewe2 = "FR 1000000002";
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
    int ligne = 0;
    for (int l = 1; l < f->grille1()->lignes(); ++l)
      if (f->grille1()->texte(l, 0).toInt() == efface) ligne = l;
    ASSERT_GT(ligne, 0);
    messages().reponses = {true};
    commande(f, 1, "MenuFlotEffacer", ligne);
    EXPECT_EQ(octetsLacta(), lacta0) << efface;
    lait.replace(static_cast<std::size_t>(efface - 1) * 716 + 2, 20, "@@@                 ");
    EXPECT_EQ(octetsLait(), lait) << efface;
  }
  EXPECT_EQ(numeros(f).size(), 2u);
}

TEST_F(LaitFenetre, ThePreviousControlIsOneOfTheSameLactation) {
  // The ewe's lactation 1 ended with control 3; control 1 of lactation 2 was erased since.
  const std::string ewe = "FR 1000000001";
  test::ajouterControle(controle(ewe, 1, 3, "10/12/2009", "900"));
  EnrLait efface = controle(ewe, 2, 1, "10/02/2010", "55");
  efface.NumNational = "@@@";
  test::ajouterControle(efface);
  const int c2 = test::ajouterControle(controle(ewe, 2, 2, "12/03/2010", "112"));
  // Her lactation found by its trimmed number.
  const int l = test::ajouterLactation(lactation(" " + ewe, 2, 2, "12/03/2010", "112"));
  Lait* f = ouvrir();
  ASSERT_EQ(numeros(f).front(), c2);
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  EXPECT_EQ(octetsLacta(), octetsLactation(l, " " + ewe, 2, 0, "", ""));
}

TEST_F(LaitFenetre, ErasingTheEmptyRowOrAControlWithoutLactation) {
  Lait* f = ouvrir();
  messages().reponses = {true};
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
  EXPECT_EQ(FichierEnregistrements<EnrLait>(chemins::Lait).lire(n).NumNational, "@@@");
  EXPECT_TRUE(numeros(f).empty());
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
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.contains("Lacta.fic")) << messages().journal[1].texte.toStdString();
  EXPECT_EQ(octetsLait(), lait0);
  EXPECT_EQ(octetsLacta(), octetsLactation(l, ewe, 1, 2, "12/03/2010", "112"));

  // The lactation written, the mark not: the control stays listed and the message says so.
  essai::echouerALEcriture(2);
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 4u);
  EXPECT_TRUE(messages().journal[3].texte.contains("Lait.fic")) << messages().journal[3].texte.toStdString();
  EXPECT_TRUE(messages().journal[3].texte.contains("un nouveau clic"));
  EXPECT_EQ(octetsLait(), lait0);
  EXPECT_EQ(octetsLacta(), octetsLactation(l, ewe, 1, 1, "10/02/2010", "55"));
  EXPECT_EQ(numeros(f).front(), c2);

  // The next click only marks the control: the lactation is not set back twice.
  messages().reponses = {true};
  commande(f, 1, "MenuFlotEffacer");
  EXPECT_EQ(messages().journal.size(), 5u);
  EXPECT_EQ(octetsLacta(), octetsLactation(l, ewe, 1, 1, "10/02/2010", "55"));
  EXPECT_EQ(FichierEnregistrements<EnrLait>(chemins::Lait).lire(c2).NumNational, "@@@");
}

}  // namespace
}  // namespace korvel
