// The growth window driven offscreen from the main window on small farms: the weighings it lists
// and leaves out, its cells, ages and shading, the herd options, "Détails", the menus, "Consulter",
// the double-click, the animals for the next weighing, the searches, the sorts, the printed
// register, the calendar and the date boxes.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "Agenda.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrLot.h"
#include "Essai.h"
#include "EssaiViande.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Horloge.h"
#include "Impressions.h"
#include "Lisibilite.h"
#include "Modules.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Selection.h"
#include "Viande.h"

namespace korvel {
namespace {

using croissance::Viande;

// Stand-ins of the module's windows, for the tests of the growth window alone: plain sheets for the
// weighing sheet, the consultation and the column chooser, and a pick list whose grid has widths of
// its own.
class FeuilleViande : public ui::Feuille {};
class ListeEssai : public ui::Feuille {
 public:
  ListeEssai() {
    auto* g = new ui::Grille(this);
    g->setObjectName(QStringLiteral("Grid1"));
    g->setColonnes(croissance::kColonnes);
    for (int c = 0; c < croissance::kColonnes; ++c) g->setLargeurColonne(c, 1000);
  }
};

void enregistrerFenetresModule() {
  ui::enregistrerFenetre(croissance::kListeTroupeau, [] { return new ListeEssai; });
  ui::enregistrerFenetre(croissance::kParametres, [] { return new FeuilleViande; });
  ui::enregistrerFenetre(croissance::kPesee, [] { return new FeuilleViande; });
  ui::enregistrerFenetre(croissance::kConsultation, [] { return new FeuilleViande; });
}

class ViandeFenetre : public test::EssaiViande {
 protected:
  // Double-clicks a cell of Grid1; the pop-up menu it opens is closed again.
  static bool doubleCliquer(Viande* f, int ligne, int colonne) {
    return test::doubleCliquerMenu(f->grille1(), f->menuFlot(), ligne, colonne);
  }

  // Double-clicks a cell of the first row, then triggers an item of the pop-up menu.
  static void commande(Viande* f, int colonne, const QString& item, int ligne = 1, int appel = __builtin_LINE()) {
    ASSERT_TRUE(doubleCliquer(f, ligne, colonne)) << "called from line " << appel;
    ASSERT_TRUE(test::cliquer(f, item)) << item.toStdString();
  }
};

EnrViande pesee(const std::string& num, const std::string& date, const std::string& poids = "18.6") {
  return test::peseeVierge(num, date, poids);
}

// --- The register ---------------------------------------------------------------------------------

TEST_F(ViandeFenetre, CellsOfAListedWeighingAndTheShading) {
  EnrViande v = pesee("FR1000000001", "05/03/2010");
  v.Bande = 7;
  v.Ordre = "Rosette";
  v.Categorie = "Agneaux < 60 jours";
  v.NbAnimaux = 3;
  v.Lot = "0004 Agneaux d'engraissement";
  v.AgeMoyen = 45;
  v.EcartPoids = "-1.4";
  v.Gmq = "0.31";
  v.EcartGmq = "-0.02";
  v.Aptitude = "Bonne";
  v.Niveau = 2;
  v.Observation = "  Pesée de mars ";
  v.DateEstimee = "20/04/2010";
  v.PoidsObjectif = "35";
  const int n1 = test::ajouterPesee(v);
  const int n2 = test::ajouterPesee(pesee("FR1000000002", "01/03/2010", "12"));
  const int n3 = test::ajouterPesee(pesee("FR1000000003", "02/03/2010", "13"));
  suffixe_ = " - GAEC des Sources";

  Viande* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->colonnes(), 20);
  EXPECT_EQ(numeros(f), (std::vector<int>{n3, n2, n1})) << "newest record first, whatever the dates";
  const QStringList attendu = {QString::number(n1), "FR1000000001", "7", "Rosette", "Agneaux < 60 jours", "05/03/2010",
                               "3", "0004 Agneaux d'engraissement", "4.5", "45 jours", "18.6", "-1.4", "0.31", "-0.02",
                               "Bonne", "2", "Pesée de mars", "20/04/2010", "35", ""};
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->texte(3, c), attendu[c]) << c;
  const QStringList titres = {"",      "N° Identification", "Bande", "Ordre", "Catégorie", "Date", "Nb",
                              "Lot",   "Pds Naiss",         "Age",   "Poids", "Ecart",     "GMQ",  "Ecart",
                              "Aptitude", "Niv.",           "Observation", "Date Prév", "Pds Prév", ""};
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->texte(0, c), titres[c]) << c;
  const int largeurs[20] = {0, 2000, 0, 0, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000, 1000, 700, 0};
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->largeurColonne(c), largeurs[c]) << c;
  EXPECT_EQ(g->modele().alignementTitre(5), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(g->modele().alignement(1), Qt::AlignLeft | Qt::AlignBottom);
  EXPECT_EQ(g->modele().alignement(5), Qt::AlignHCenter | Qt::AlignTop);
  for (int c : {0, 9, 19}) {
    EXPECT_EQ(g->couleurFond(1, c), ui::kJauneClair);
    EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(3, c), ui::kJauneClair);
  }
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Croissance - Engraissement - GAEC des Sources");
  EXPECT_EQ(f->nomJour(), "Lundi ");
  auto* horloge = f->findChild<ui::HorlogeTitre*>();
  ASSERT_NE(horloge, nullptr);
  EXPECT_EQ(horloge->titreA(QDateTime(QDate(2010, 3, 15), QTime(9, 5, 0))),
            "Trevane - Korvel - Production Viande -  Lundi   15/03/2010 09:05:00 - GAEC des Sources");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "16/03/2009");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "15/03/2010");
  EXPECT_EQ(f->ensemble(), (std::vector<int>{n3, n2, n1}));

  // Grid2 is laid out with its titles and one empty line.
  EXPECT_EQ(f->grille2()->lignes(), 2);
  EXPECT_EQ(f->grille2()->texte(0, 1), "N° Identification");
  EXPECT_EQ(f->grille2()->texte(1, 0), "");
}

// An empty estimated date (the empty box the weighing sheet saves, blanks) shows empty in the
// register, a date as stored; the weighings keep their bytes.
TEST_F(ViandeFenetre, AnEmptyEstimatedDateShowsEmpty) {
  EnrViande datee = pesee("FR1000000001", "05/03/2010");
  datee.DateEstimee = "20/04/2010";
  EnrViande blanche = pesee("FR1000000003", "03/03/2010");
  blanche.DateEstimee = "";
  const int n1 = test::ajouterPesee(datee);
  const int n2 = test::ajouterPesee(pesee("FR1000000002", "04/03/2010"));  // "__/__/____"
  const int n3 = test::ajouterPesee(blanche);
  const std::string avant = test::octets(std::string(compteurs::Viande.fichier));
  Viande* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(numeros(f), (std::vector<int>{n3, n2, n1}));
  EXPECT_EQ(g->texte(0, 17), "Date Prév");
  EXPECT_EQ(test::textesColonne(g, 17), (QStringList{"", "", "20/04/2010"}));
  EXPECT_EQ(test::textesColonne(g, 5), (QStringList{"03/03/2010", "04/03/2010", "05/03/2010"}));
  EXPECT_EQ(test::octets(std::string(compteurs::Viande.fichier)), avant);
}

TEST_F(ViandeFenetre, AnEmptyPeriodKeepsOneShadedLine) {
  Viande* f = ouvrir();
  EXPECT_EQ(f->grille1()->lignes(), 2);
  EXPECT_EQ(f->grille1()->texte(1, 0), "");
  EXPECT_EQ(f->grille1()->couleurFond(1, 3), ui::kJauneClair);
}

TEST_F(ViandeFenetre, WhatTheRefreshLeavesOut) {
  auto sortie = test::animalVierge("FR2000000001");
  sortie.sortie.DateSortie = "10/03/2010";
  test::ajouterAnimal(sortie);
  // A number met twice among the exit records: the one with the higher number decides.
  auto ancien = test::animalVierge("FR2000000002");
  ancien.sortie.DateSortie = "01/01/2010";
  test::ajouterAnimal(ancien);
  test::ajouterAnimal(test::animalVierge("FR2000000002"));

  struct Cas {
    const char* nom;
    EnrViande v;
    bool liste;          // "Sortis" unticked
    bool listeSortis;    // "Sortis" ticked
  };
  auto avec = [](EnrViande v, auto changer) {
    changer(v);
    return v;
  };
  const std::vector<Cas> cas = {
      {"listed", pesee("FR1000000001", "05/03/2010"), true, true},
      {"deleted", pesee("@@@", "05/03/2010"), false, false},
      {"birth record", pesee("FR1000000002", "05/03/2010", "4.5"), false, false},
      {"weight 0", pesee("FR1000000003", "05/03/2010", "0"), false, false},
      {"weight empty", pesee("FR1000000004", "05/03/2010", ""), false, false},
      {"weight 0.0 stored with blanks", pesee("FR1000000005", "05/03/2010", " 0.0"), false, false},
      {"first day", pesee("FR1000000006", "16/03/2009"), true, true},
      {"day before", pesee("FR1000000007", "15/03/2009"), false, false},
      {"last day", pesee("FR1000000008", "15/03/2010"), true, true},
      {"day after", pesee("FR1000000009", "16/03/2010"), false, false},
      {"blank date", pesee("FR1000000010", ""), false, false},
      {"animal gone", pesee("FR2000000001", "05/03/2010"), false, true},
      {"animal back", pesee(" FR2000000002 ", "05/03/2010"), true, true},
      {"weight with blanks differs from birth weight", avec(pesee("FR1000000011", "05/03/2010", "4.5"),
                                                            [](EnrViande& v) { v.PoidsNaissance = " 4.5"; }),
       true, true},
  };
  std::vector<int> listes, listesSortis;
  for (const Cas& c : cas) {
    const int n = test::ajouterPesee(c.v);
    if (c.liste) listes.insert(listes.begin(), n);
    if (c.listeSortis) listesSortis.insert(listesSortis.begin(), n);
  }
  Viande* f = ouvrir();
  EXPECT_EQ(numeros(f), listes);
  ASSERT_TRUE(test::cliquer(f, "Check1"));
  EXPECT_EQ(partage::FiltreTroupeau[1], 1);
  EXPECT_EQ(numeros(f), listesSortis);
  ASSERT_TRUE(test::cliquer(f, "Check1"));
  EXPECT_EQ(numeros(f), listes);
}

// The refresh tests the weighings' and the exits' stored bytes as their texts: a byte 0x80 or
// above (an accented letter) in a date, a number or a weight, a number of zero bytes then blanks.
TEST_F(ViandeFenetre, WhatTheRefreshLeavesOutOfStoredBytesAsTheirTexts) {
  auto sortie = [](const std::string& numero, const std::string& date) {
    auto a = test::animalVierge(numero);
    a.sortie.DateSortie = date;
    return a;
  };
  test::ajouterAnimal(sortie("FRé000000001", "10/03/2010"));
  test::ajouterAnimal(sortie("FRè000000002", "10/03/2010"));
  test::ajouterAnimal(sortie("FR3000000003", "é1/03/2010"));  // worth 0: present
  test::ajouterAnimal(sortie("FR3000000004", " 0.5"));        // worth 0.5: gone
  test::ajouterAnimal(sortie("FR3000000005", "-1/03/2010"));  // worth -1: present
  test::ajouterAnimal(sortie("FR3000000006", "05/03/2010"));  // worth 5: gone
  test::ajouterAnimal(sortie("FR3000000007", "00/00/0000"));  // worth 0: present
  test::ajouterAnimal(sortie("FR3000000011", "0"));           // worth 0: present
  test::ajouterAnimal(sortie("FR3000000012", "0 1"));         // worth 1 (the blank passed over): gone
  test::ajouterAnimal(sortie("FR3000000013", "0é/03/2010"));  // worth 0: present
  // A number met more than once among the exit records: the one with the highest number decides.
  for (const char* date : {"", "10/03/2010"}) test::ajouterAnimal(sortie("FR3000000008", date));
  for (const char* date : {"10/03/2010", "", "10/03/2010"}) test::ajouterAnimal(sortie("FR3000000009", date));
  for (const char* date : {"", "10/03/2010", ""}) test::ajouterAnimal(sortie("FR3000000010", date));
  struct Cas {
    const char* nom;
    EnrViande v;
    bool liste;  // "Sortis" unticked
    bool listeSortis;
  };
  const std::vector<Cas> cas = {
      {"accented number of an animal gone", pesee("FRé000000001", "05/03/2010"), false, true},
      {"accented number of none gone", pesee("FRê000000002", "05/03/2010"), true, true},
      {"exit date worth 0", pesee("FR3000000003", "05/03/2010"), true, true},
      {"exit date worth 0.5", pesee("FR3000000004", "05/03/2010"), false, true},
      {"exit date worth -1", pesee("FR3000000005", "05/03/2010"), true, true},
      {"exit date worth 5", pesee("FR3000000006", "05/03/2010"), false, true},
      {"exit date of zeros", pesee("FR3000000007", "05/03/2010"), true, true},
      {"exit date 0", pesee("FR3000000011", "05/03/2010"), true, true},
      {"exit date worth 1 after a blank", pesee("FR3000000012", "05/03/2010"), false, true},
      {"exit date 0 then an accented letter", pesee("FR3000000013", "05/03/2010"), true, true},
      {"present, then gone", pesee("FR3000000008", "05/03/2010"), false, true},
      {"gone, present, then gone", pesee("FR3000000009", "05/03/2010"), false, true},
      {"present, gone, then present", pesee("FR3000000010", "05/03/2010"), true, true},
      // Eleven bytes as text: its key is made of its last four, then its bytes 3-4 and 0-1.
      {"accented date whose key lies in the period", pesee("FR1000000001", "é5/03/2010"), true, true},
      {"accented date whose key lies after it", pesee("FR1000000002", "05é03é2010"), false, false},
      {"date of nine characters after a blank", pesee("FR1000000006", " 5/03/2010"), false, false},
      {"date of nine characters before a blank", pesee("FR1000000007", "05/03/201 "), false, false},
      {"number of zero bytes then blanks", pesee(std::string(3, '\0'), "05/03/2010"), false, false},
      {"accented weight worth 0", pesee("FR1000000003", "05/03/2010", "é18"), false, false},
      {"weight with a leading 0", pesee("FR1000000008", "05/03/2010", "05"), true, true},
      {"weight of two zeros", pesee("FR1000000009", "05/03/2010", "00"), false, false},
      {"weight 0 then a blank and 5", pesee("FR1000000010", "05/03/2010", "0 5"), true, true},
      {"weight 0 then an accented letter", pesee("FR1000000011", "05/03/2010", "0é5"), false, false},
      {"accented weight equal to the birth weight", test::peseeVierge("FR1000000004", "05/03/2010", "18é", "18é"),
       false, false},
      {"accented weight other than the birth weight", test::peseeVierge("FR1000000005", "05/03/2010", "18é", "18è"),
       true, true},
  };
  std::vector<int> listes, listesSortis;
  int zeros = 0;
  for (const Cas& c : cas) {
    const int n = test::ajouterPesee(c.v);
    if (c.v.NumNational.front() == '\0') zeros = n;
    if (c.liste) listes.insert(listes.begin(), n);
    if (c.listeSortis) listesSortis.insert(listesSortis.begin(), n);
  }
  ASSERT_EQ(test::octets(chemins::Viande).substr(static_cast<std::size_t>(zeros - 1) * 824 + 2, 20),
            std::string(3, '\0') + std::string(17, ' '));
  Viande* f = ouvrir();
  EXPECT_EQ(numeros(f), listes);
  ASSERT_TRUE(test::cliquer(f, "Check1"));
  EXPECT_EQ(numeros(f), listesSortis);
}

TEST_F(ViandeFenetre, AgesAtTheirLimits) {
  const std::pair<int, const char*> ages[] = {{0, "0 jours"}, {179, "179 jours"}, {180, "5 mois"},
                                             {365, "11 mois"}, {366, "12 mois"}};
  for (const auto& [jours, texte] : ages) {
    EnrViande v = pesee("FR1000000001", "05/03/2010");
    v.AgeMoyen = static_cast<std::int16_t>(jours);
    test::ajouterPesee(v);
  }
  Viande* f = ouvrir();
  ASSERT_EQ(f->grille1()->lignes(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f->grille1()->texte(5 - i, croissance::ColAge), ages[i].second);
}

TEST_F(ViandeFenetre, HerdOptionsAndSortisFromTheSharedFilter) {
  auto a = test::animalVierge("FR2000000001");
  a.sortie.DateSortie = "10/03/2010";
  test::ajouterAnimal(a);
  const int n = test::ajouterPesee(pesee("FR2000000001", "05/03/2010"));
  partage::FiltreTroupeau = {2, 1};
  Viande* f = ouvrir();
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_2")->isChecked());
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  EXPECT_EQ(numeros(f), (std::vector<int>{n}));

  // An option only remembers the choice: the weighings are not filtered.
  test::controle<QRadioButton>(f, "Option1_1")->click();
  EXPECT_EQ(partage::FiltreTroupeau[0], 1);
  EXPECT_EQ(numeros(f), (std::vector<int>{n}));
  ui::decharger("Viande");
  test::traiterEvenements();

  // The register's "ETAT SORTIS" leaves "Ensemble" shown and the shared value as it is.
  partage::FiltreTroupeau = {3, 0};
  f = ouvrir();
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_0")->isChecked());
  EXPECT_FALSE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  EXPECT_EQ(partage::FiltreTroupeau[0], 3);
  EXPECT_TRUE(numeros(f).empty());
}

TEST_F(ViandeFenetre, ComingBackFromAnotherWindowRefreshesButNotFromADialog) {
  test::ajouterPesee(pesee("FR1000000001", "05/03/2010"));
  ui::enregistrerFenetre("EssaiViandeFeuille", [] { return new FeuilleViande; });
  Viande* f = ouvrir();
  test::activer(f);
  test::traiterEvenements();
  ASSERT_EQ(f->grille1()->lignes(), 2);
  test::ajouterPesee(pesee("FR1000000002", "06/03/2010"));

  QDialog boite;
  boite.show();
  test::activer(&boite);
  boite.hide();
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille1()->lignes(), 2) << "a message box or dialog does not refresh";

  test::activer(ui::afficher("EssaiViandeFeuille"));
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(f->grille1()->lignes(), 3);
}

// The register opened again: while the weighings' file is as it was read, the rows of the last
// opening serve again (the same rows, cells and widths, in the register's order after a sort);
// written since, by this program or by another one (another size, or the same size at another
// time), it is read again.
TEST_F(ViandeFenetre, OpenedAgainTheRegisterServesItsRowsUntilTheFileChanges) {
  EnrViande a = pesee("FR1000000001", "05/03/2010");
  a.Ordre = "Rosette";
  const int n1 = test::ajouterPesee(a);
  EnrViande b = pesee("FR1000000002", "06/03/2010", "12");
  b.Observation = std::string(30, 'W');
  const int n2 = test::ajouterPesee(b);
  Viande* f = ouvrir();
  const QStringList avant = test::cellulesEtLargeurs(f->grille1());
  const ui::SourceLignes* lignes = f->grille1()->modele().source();
  ASSERT_NE(lignes, nullptr);
  ASSERT_EQ(numeros(f), (std::vector<int>{n2, n1}));
  ui::decharger("Viande");
  f = ouvrir();
  EXPECT_EQ(f->grille1()->modele().source(), lignes) << "the rows of the last opening";
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille1()), avant);
  EXPECT_EQ(f->ensemble(), (std::vector<int>{n2, n1}));
  // Sorted, then opened again: the register's order.
  commande(f, 1, "MenuFlotTriPlus");
  ASSERT_EQ(numeros(f), (std::vector<int>{n1, n2}));
  ui::decharger("Viande");
  f = ouvrir();
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille1()), avant);

  // Written by this program.
  ui::decharger("Viande");
  const int n3 = test::ajouterPesee(pesee("FR1000000003", "07/03/2010", "13"));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{n3, n2, n1}));
  // By another program: a record cut off (another size).
  ui::decharger("Viande");
  test::couperFin(chemins::Viande, static_cast<std::size_t>(EnrViande::disposition().longueur()));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));
  // The same size at another time: the name of weighing 1 written over.
  ui::decharger("Viande");
  ASSERT_TRUE(test::recrireALaMemeTaille(chemins::Viande, "Rosette", "Blanche"));
  f = ouvrir();
  EXPECT_TRUE(test::montreTexte(f->grille1(), "Blanche"));
  EXPECT_FALSE(test::montreTexte(f->grille1(), "Rosette"));
}

// --- "Détails" ------------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, DetailsSwitchesBetweenTheChosenAndAllColumns) {
  enregistrerFenetresModule();
  test::ajouterPesee(pesee("FR1000000001", "05/03/2010"));
  std::vector<int> valeurs(18, 1);
  valeurs[7 - 1] = 0;  // "Lot" switched off
  ecrireParametres(valeurs);
  Viande* f = ouvrir();
  auto* label0 = test::controle<QLabel>(f, "Label0");
  ui::Grille* g1 = f->grille1();
  ui::Grille* g2 = f->grille2();
  EXPECT_EQ(label0->palette().color(QPalette::Window), ui::kVertClair);
  EXPECT_EQ(g1->largeurColonne(7), 0);
  EXPECT_EQ(g2->largeurColonne(7), 0);

  // Green: the columns switched off are hidden in the three grids, the pick list loaded unshown.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_TRUE(f->signaleColonnesMasquees());
  EXPECT_EQ(label0->palette().color(QPalette::Window), ui::kRougeClair);
  auto* liste = ui::fenetre(croissance::kListeTroupeau);
  ASSERT_NE(liste, nullptr);
  EXPECT_FALSE(liste->isVisible());
  ui::Grille* g3 = test::grille(liste, "Grid1");
  for (ui::Grille* g : {g1, g2, g3}) {
    EXPECT_EQ(g->largeurColonne(7), 0);
    EXPECT_EQ(g->largeurColonne(2), g == g3 ? 1000 : 0) << "the other columns keep their widths";
  }

  // Red: every column of the full layout.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_FALSE(f->signaleColonnesMasquees());
  EXPECT_EQ(label0->palette().color(QPalette::Window), ui::kVertClair);
  const int complet[20] = {0, 1800, 500, 1800, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000, 1000, 700, 0};
  for (ui::Grille* g : {g1, g2, g3})
    for (int c = 0; c < 20; ++c) EXPECT_EQ(g->largeurColonne(c), complet[c]) << c;
  EXPECT_EQ(g1->texte(1, 1), "FR1000000001") << "cells stay";

  // The next refresh lays Grid1 out again and leaves Label0 as it is; from green, "Détails" turns
  // it red even when no column is switched off.
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(g1->largeurColonne(2), 0);
  EXPECT_EQ(g1->largeurColonne(7), 0);
  EXPECT_FALSE(f->signaleColonnesMasquees());
  ecrireParametres(std::vector<int>(18, 1));
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_TRUE(f->signaleColonnesMasquees());

  // What the column chooser does when it saves.
  std::vector<bool> visibles(19, true);
  visibles[14] = false;
  f->appliquerColonnes(visibles);
  EXPECT_TRUE(f->signaleColonnesMasquees());
  EXPECT_EQ(g1->largeurColonne(14), 0);
  EXPECT_EQ(g1->largeurColonne(2), 500);
  f->appliquerColonnes(std::vector<bool>(19, true));
  EXPECT_FALSE(f->signaleColonnesMasquees());
}

TEST_F(ViandeFenetre, AShortSettingsFileShowsTheColumnsItLacks) {
  test::ajouterPesee(pesee("FR1000000001", "05/03/2010"));
  ecrireParametres({1, 1, 1, 0});  // "Catégorie" off, the rest missing
  Viande* f = ouvrir();
  EXPECT_EQ(f->grille1()->largeurColonne(4), 0);
  EXPECT_EQ(f->grille1()->largeurColonne(16), 2000);
  ASSERT_TRUE(std::filesystem::remove(chemin(chemins::ViandeParametres)));
  f->RemplirRegistreCroissance();
  EXPECT_EQ(f->grille1()->largeurColonne(4), 1800);
}

// --- Menus ------------------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, MenusAndTheirWindows) {
  Viande* f = ouvrir();
  QStringList barre;
  for (QAction* a : f->menuBar()->actions()) barre << a->text();
  EXPECT_EQ(barre, (QStringList{"MENU GENERAL", "Affichage", "Impression", "Calculatrice", "Aide"}));
  QStringList general;
  for (QAction* a : f->menuGeneral()->actions()) general << a->text();
  EXPECT_EQ(general, (QStringList{"Propositions", "Identification", "Mouvements", "Repro", "Sanitaire",
                                  "Production laitière", "Croissance - Engraissement", "", "Fermer"}));
  QStringList flottant;
  for (QAction* a : f->menuFlot()->actions()) flottant << a->text();
  EXPECT_EQ(flottant, (QStringList{"Voir la Fiche complète", "", "Tri croissant", "Tri décroissant", "", "Recherche", "",
                                   "Ensemble du Troupeau"}));
  EXPECT_EQ(f->menuFlot()->title(), "MenuFlottant");
  // Items whose window is not built stay disabled.
  EXPECT_EQ(test::action(f, "MenuAffichage")->isEnabled(), ui::estDisponible(croissance::kParametres));
  EXPECT_EQ(test::action(f, "MenuFlotFiche")->isEnabled(), ui::estDisponible(croissance::kPesee));
  EXPECT_TRUE(test::action(f, "MenuCalcul")->isEnabled());

  enregistrerFenetresModule();
  int aides = 0;
  ui::ouvrirAide = [&](QWidget*) { ++aides; };
  emit f->menuFlot()->aboutToShow();
  test::activer(f);
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  EXPECT_TRUE(ui::estChargee(croissance::kParametres));
  ASSERT_TRUE(test::cliquer(f, "MenuCalcul"));
  EXPECT_TRUE(ui::estChargee("Calcul"));
  ASSERT_TRUE(test::cliquer(f, "MenuAide"));
  EXPECT_EQ(aides, 1);
  ui::ouvrirAide = nullptr;
  ui::afficher(croissance::kPesee);
  ui::afficher(croissance::kConsultation);
  ui::afficher(croissance::kListeTroupeau);

  // Its own module item closes the window and its child windows; the calculator stays.
  ASSERT_TRUE(test::cliquer(f, "MenuViande"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Viande"));
  for (const QString& n : {croissance::kParametres, croissance::kPesee, croissance::kConsultation, croissance::kListeTroupeau})
    EXPECT_FALSE(ui::estChargee(n)) << n.toStdString();
  EXPECT_TRUE(ui::estChargee("Calcul"));

  // "Identification" shows the register and closes the growth window.
  f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuIdentification"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Viande"));
  EXPECT_TRUE(ui::estChargee("Identification"));
}

// --- "Consulter" ------------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, ConsulterInItsThreeCases) {
  const int n1 = test::ajouterPesee(pesee("FR1000000001", "05/03/2010"));
  const int n2 = test::ajouterPesee(pesee("FR1000000002", "01/02/2010"));
  Viande* f = ouvrir();
  auto* du = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_2");
  auto* au = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_3");
  ASSERT_EQ(numeros(f), (std::vector<int>{n2, n1}));

  // No end date: a beep and nothing else.
  du->setTexte("01/03/2010");
  au->vider();
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(messages().bips, 1);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));

  // A period ending before it begins, or without a beginning: the message, nothing changed.
  for (const char* debut : {"10/03/2010", "__/__/____"}) {
    messages().journal.clear();
    du->setTexte(debut);
    au->setTexte("09/03/2010");
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
    EXPECT_EQ(messages().journal[0].titre, "Mouvements - Dates Début et Fin");
    EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
    EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));
    EXPECT_EQ(du->texte(), debut);
    EXPECT_EQ(au->texte(), "09/03/2010");
    EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_0")), "__/__/____");
  }

  // The same day at both ends lists that day.
  messages().journal.clear();
  du->setTexte("05/03/2010");
  au->setTexte("05/03/2010");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(numeros(f), (std::vector<int>{n1}));
}

// --- Double-click and the animals for the next weighing -----------------------------------------------------

TEST_F(ViandeFenetre, DoubleClickChoosesTheWeighingAndMarksTheCell) {
  Viande* f = ouvrir();
  // An empty grid: no weighing, no menu.
  EXPECT_FALSE(doubleCliquer(f, 1, 4));
  EXPECT_EQ(f->colonneChoisie(), 4);
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_EQ(f->grille1()->couleurFond(1, 4), ui::kJauneClair);

  const int n1 = test::ajouterPesee(pesee("FR1000000001", "05/03/2010"));
  test::ajouterPesee(pesee("FR1000000002", "06/03/2010"));
  f->RemplirRegistreCroissance();
  ui::Grille* g = f->grille1();
  EXPECT_TRUE(doubleCliquer(f, 2, 5));
  EXPECT_EQ(f->colonneChoisie(), 5);
  EXPECT_EQ(partage::NumAnimalCourant, n1) << "the weighing's record number";
  EXPECT_EQ(g->couleurFond(2, 5), ui::kFondCelluleChoisie);
  EXPECT_EQ(g->couleurTexte(2, 5), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(2, 4), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(1, 5), ui::kJauneClair);
  EXPECT_EQ(g->ligneSel(), 2);
  // A second double-click moves the mark.
  EXPECT_TRUE(doubleCliquer(f, 1, 6));
  EXPECT_EQ(g->couleurFond(2, 5), QColor(Qt::white));
  EXPECT_EQ(g->couleurTexte(2, 5), QColor(Qt::black));
  EXPECT_EQ(g->couleurFond(1, 6), ui::kFondCelluleChoisie);
}

TEST_F(ViandeFenetre, KeysAndRightButtonOnTheAnimalsConcerned) {
  enregistrerFenetresModule();
  Viande* f = ouvrir();
  ui::Grille* g = f->grille2();
  const auto remplir = [&](int lignes) {
    croissance::InitialiserGrilleViande(*g);
    g->setLignes(lignes + 1);
    for (int l = 1; l <= lignes; ++l) {
      g->setTexte(l, 0, QString::number(10 + l));
      g->setTexte(l, 1, QString("FR10000000%1").arg(10 + l));
    }
  };
  remplir(5);
  g->setLigne(3);
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12, 14, 15}));
  g->setLigne(4);
  test::touche(g, Qt::Key_Backspace);
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12, 14}));
  g->setLigne(2);
  test::touche(g, Qt::Key_A, "a");
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12, 14})) << "another key does nothing";

  // The right button opens the weighing sheet and closes the pick list when line 1 holds an animal.
  ui::afficher(croissance::kListeTroupeau);
  test::boutonDroitCellule(g, 2, 1);
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee(croissance::kPesee));
  EXPECT_FALSE(ui::estChargee(croissance::kListeTroupeau));
  ui::decharger(croissance::kPesee);

  // Delete on the only line empties it: the grid keeps one line, and the right button does nothing.
  remplir(1);
  g->setLigne(1);
  test::touche(g, Qt::Key_Cancel);
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(1, 1), "");
  EXPECT_EQ(g->texte(0, 1), "N° Identification");
  test::boutonDroitCellule(g, 1, 1);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(croissance::kPesee));
  // An empty first line and animals below it: nothing either.
  remplir(3);
  for (int c = 0; c < 20; ++c) g->setTexte(1, c, "");
  test::boutonDroitCellule(g, 2, 1);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(croissance::kPesee));

  // "Elevage" empties the animals chosen and shows the pick list.
  ASSERT_TRUE(test::cliquer(f, "Command0_0"));
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_TRUE(ui::estChargee(croissance::kListeTroupeau));
}

TEST_F(ViandeFenetre, VoirLaFicheCompleteTakesTheWeighingWithItsAgeToday) {
  enregistrerFenetresModule();
  EnrViande v = pesee("FR1000000001", "05/03/2010");
  v.AgeMoyen = 45;
  v.NbAnimaux = 12;
  const int n = test::ajouterPesee(v);
  EnrViande vieux = pesee("FR1000000002", "01/06/2009");
  vieux.AgeMoyen = 170;
  const int n2 = test::ajouterPesee(vieux);
  Viande* f = ouvrir();
  ui::afficher(croissance::kListeTroupeau);
  f->grille2()->setLignes(4);
  f->grille2()->setTexte(2, 0, "7");

  commande(f, 4, "MenuFlotFiche", 2);
  test::traiterEvenements();
  ui::Grille* g2 = f->grille2();
  ASSERT_EQ(g2->lignes(), 2) << "the chosen animals are replaced by the one weighing";
  EXPECT_EQ(g2->texte(1, 0), QString::number(n));
  EXPECT_EQ(g2->texte(1, 1), "FR1000000001");
  EXPECT_EQ(g2->texte(1, 6), "12");
  EXPECT_EQ(g2->texte(1, 8), "4.5");
  EXPECT_EQ(g2->texte(1, 9), "55 jours") << "45 days on 05/03/2010, 55 on 15/03/2010";
  EXPECT_EQ(f->grille1()->texte(2, 9), "45 jours");
  EXPECT_TRUE(ui::estChargee(croissance::kPesee));
  EXPECT_FALSE(ui::estChargee(croissance::kListeTroupeau));

  // 170 days on 01/06/2009 are 457 days, 14 months, on 15/03/2010.
  commande(f, 4, "MenuFlotFiche", 1);
  EXPECT_EQ(g2->texte(1, 0), QString::number(n2));
  EXPECT_EQ(g2->texte(1, 9), "14 mois");
}

// --- Searches ---------------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, SearchesOnEachPanel) {
  test::ajouterLot(1, "Brebis", "Le Pré Haut", "Bergerie", "01/02/2010");
  test::ajouterLot(2, "Agnelles", "Le Pré Haut", "Bergerie", "01/02/2010");
  auto avec = [](EnrViande v, const char* categorie, const char* lot, const char* ordre) {
    v.Categorie = categorie;
    v.Lot = lot;
    v.Ordre = ordre;
    return v;
  };
  const int n1 = test::ajouterPesee(avec(pesee("FR1000000001", "05/03/2010"), "Brebis lait", "0001 Brebis", "Rosette"));
  const int n2 = test::ajouterPesee(avec(pesee("FR1000000002", "01/02/2010"), "Agnelles Repro", "0002 Agnelles", "Praline"));
  const int n3 = test::ajouterPesee(avec(pesee("FR1000000003", "20/02/2010"), "", "0002  Agnelles", "Rosette"));
  EnrViande prevue = avec(pesee("FR1000000004", "10/03/2010"), "Agnelles Repro", "0002 Agnelles", "");
  prevue.DateEstimee = "20/04/2010";
  const int n4 = test::ajouterPesee(prevue);
  Viande* f = ouvrir();
  const std::vector<int> tous = {n4, n3, n2, n1};
  ASSERT_EQ(numeros(f), tous);
  ui::PanneauxRecherche* p = f->panneaux();

  struct Cas {
    const char* nom;
    int colonne;
    int panneau;
    QString titre;
    std::function<void()> saisir;
    std::vector<int> attendu;  // empty: nothing found
    QString message;
  };
  auto cocher = [&](std::initializer_list<const char*> categories) {
    for (int i = 0; i < p->liste()->count(); ++i) {
      QListWidgetItem* item = p->liste()->item(i);
      const bool coche = std::any_of(categories.begin(), categories.end(),
                                     [&](const char* c) { return item->text().trimmed() == c; });
      item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    }
  };
  const std::vector<Cas> cas = {
      {"number", 1, 1, "N° Identification", [&] { p->numero()->setText("FR1000000002"); }, {n2}, {}},
      {"part of a number", 1, 1, "N° Identification", [&] { p->numero()->setText("1000000002"); }, {},
       "1000000002\r Rien en fichier"},
      {"order", 3, 3, "Ordre", [&] { p->texte()->setText(" Rosette "); }, {n3, n1}, {}},
      {"order, letter case", 3, 3, "Ordre", [&] { p->texte()->setText("rosette"); }, {}, "rosette\r Rien en fichier"},
      {"two categories", 4, 5, "Catégorie", [&] { cocher({"Brebis lait", "Agnelles Repro"}); }, {n4, n2, n1}, {}},
      {"no category ticked", 4, 5, "Catégorie", [&] { cocher({}); }, {n3}, {}},
      {"lot", 7, 10, "Lots d'animaux et Situations", [&] { p->grilleLots()->setLigne(2); }, {n4, n2}, {}},
      {"first lot when none chosen", 7, 10, "Lots d'animaux et Situations", [] {}, {n1}, {}},
      {"period", 5, 8, "Date", [&] {
         p->debut()->setTexte("01/02/2010");
         p->fin()->setTexte("20/02/2010");
       }, {n3, n2}, {}},
      {"open period", 5, 8, "Date", [&] {
         p->debut()->setTexte("21/02/2010");
         p->fin()->vider();
       }, {n4, n1}, {}},
      {"estimated date: blank dates kept", 17, 8, "Date Prév", [&] {
         p->debut()->setTexte("01/04/2010");
         p->fin()->setTexte("30/04/2010");
       }, {n4}, {}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    f->RemplirRegistreCroissance();
    if (x.colonne == croissance::ColOrdre) {
      // "Ordre" is reached in the full layout: "Détails" from green, then back to green.
      ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
      ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
    }
    messages().journal.clear();
    commande(f, x.colonne, "MenuFlotRecherche", 1);
    QGroupBox* cadre = p->cadre(x.panneau);
    ASSERT_TRUE(cadre && cadre->isVisible());
    EXPECT_EQ(cadre->title(), x.titre);
    x.saisir();
    ASSERT_TRUE(test::cliquer(f, QString("CommandChercher_%1").arg(x.panneau)));
    if (x.attendu.empty()) {
      ASSERT_EQ(messages().journal.size(), 1u);
      EXPECT_EQ(messages().journal[0].texte, x.message);
      EXPECT_EQ(messages().journal[0].titre, "");
      EXPECT_EQ(numeros(f), tous) << "the whole list comes back";
    } else {
      EXPECT_TRUE(messages().journal.empty()) << messages().journal[0].texte.toStdString();
      EXPECT_EQ(numeros(f), x.attendu);
    }
    EXPECT_FALSE(cadre->isVisible());
  }
  // Rows of the estimated-date search: a blank date is kept whatever the period.
  f->RemplirRegistreCroissance();
  commande(f, 17, "MenuFlotRecherche", 1);
  p->debut()->setTexte("01/04/2010");
  p->fin()->setTexte("30/04/2010");
  // The weighings whose estimated date holds the empty mask are kept only with an empty end.
  p->fin()->vider();
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  EXPECT_EQ(numeros(f), tous);
}

TEST_F(ViandeFenetre, PanelsOpenFillAndRefuse) {
  test::ajouterLot(1, "Brebis", "Le Pré Haut", "Bergerie", "01/02/2010");
  test::ajouterLot(2, "Agnelles", "Le Pré Haut", "Bergerie", "01/02/2010");
  test::ajouterLot(3, "@@@");
  const int n1 = test::ajouterPesee(pesee("FR1000000001", "05/03/2010"));
  const int n2 = test::ajouterPesee(pesee("FR1000000002", "01/02/2010"));
  Viande* f = ouvrir();
  ui::PanneauxRecherche* p = f->panneaux();

  // The category list: the labels as stored, none ticked, the same rows at each opening.
  commande(f, 4, "MenuFlotRecherche");
  const int categories = p->liste()->count();
  ASSERT_GT(categories, 3);
  EXPECT_EQ(p->liste()->item(0)->text().size(), 40);
  EXPECT_TRUE(p->lignesChoisies().isEmpty());
  commande(f, 4, "MenuFlotRecherche");
  EXPECT_EQ(p->liste()->count(), categories);

  // The lot grid: the lots not deleted, shaded, the first chosen; opened twice, the same rows.
  commande(f, 7, "MenuFlotRecherche");
  commande(f, 7, "MenuFlotRecherche");
  ui::Grille* lots = p->grilleLots();
  ASSERT_EQ(lots->lignes(), 3);
  const QStringList ligne = {"2", "0002", "Agnelles", "Le Pré Haut", "Bergerie", "01/02/2010", "", ""};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(lots->texte(2, c), ligne[c]) << c;
  EXPECT_EQ(lots->texte(0, 4), "Site - Bâtiment");
  EXPECT_EQ(lots->largeurColonne(0), 0);
  EXPECT_EQ(lots->largeurColonne(1), 500);
  EXPECT_EQ(lots->couleurFond(1, 3), ui::kJauneClair);
  EXPECT_EQ(lots->ligne(), 1);
  EXPECT_EQ(p->lotChoisi(), "0001 Brebis");
  p->MasquerCadresRecherche();

  // A period in the wrong order is refused: the start emptied, today at the end, nothing searched.
  commande(f, 5, "MenuFlotRecherche");
  EXPECT_EQ(p->fin()->texte(), "15/03/2010");
  p->debut()->setTexte("20/03/2010");
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Consultations - Dates Début et Fin");
  EXPECT_EQ(p->debut()->texte(), "__/__/____");
  EXPECT_EQ(p->fin()->texte(), "15/03/2010");
  EXPECT_TRUE(p->cadre(8)->isVisible());
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));

  // The number panel of frame 2, which no column opens: a number of other than 4 characters.
  p->nombre()->setText("12");
  messages().journal.clear();
  f->ChercherAnimaux(2);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "ANNEE - Nombre incorrect");
  EXPECT_EQ(p->nombre()->text(), "");
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));

  // A column without a panel opens none; a panel's search then compares nothing and keeps all.
  p->MasquerCadresRecherche();
  commande(f, 4, "MenuFlotRecherche");
  commande(f, 10, "MenuFlotRecherche");
  EXPECT_TRUE(p->cadre(5)->isVisible()) << "an open panel stays";
  for (int i : {1, 2, 3, 8, 10}) EXPECT_FALSE(p->cadre(i)->isVisible()) << i;
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_5"));
  EXPECT_EQ(numeros(f), (std::vector<int>{n2, n1}));
  // "X" hides every panel.
  commande(f, 1, "MenuFlotRecherche");
  commande(f, 5, "MenuFlotRecherche");
  ASSERT_TRUE(test::cliquer(f, "CommandFermer_8"));
  for (int i : {1, 2, 3, 5, 8, 10}) EXPECT_FALSE(p->cadre(i)->isVisible()) << i;
  EXPECT_NE(test::controle(f, "CommandFermer_9"), nullptr) << "the lot panel's X";
}

TEST_F(ViandeFenetre, TwoSearchesInARowShowTheRowsReversed) {
  std::vector<int> n;
  for (int i = 1; i <= 4; ++i) {
    EnrViande v = pesee("FR100000000" + std::to_string(i), "0" + std::to_string(i) + "/03/2010");
    v.Categorie = i == 3 ? "Brebis lait" : "Agnelles Repro";
    n.push_back(test::ajouterPesee(v));
  }
  Viande* f = ouvrir();
  ui::PanneauxRecherche* p = f->panneaux();
  commande(f, 5, "MenuFlotRecherche");
  p->debut()->setTexte("01/03/2010");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_8"));
  EXPECT_EQ(numeros(f), (std::vector<int>{n[3], n[2], n[1], n[0]}));
  commande(f, 4, "MenuFlotRecherche");
  p->liste()->item(0)->setCheckState(Qt::Checked);  // "Agneaux < 60 jours": no weighing
  for (int i = 0; i < p->liste()->count(); ++i)
    if (p->liste()->item(i)->text().trimmed() == "Agnelles Repro") p->liste()->item(i)->setCheckState(Qt::Checked);
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_5"));
  EXPECT_EQ(numeros(f), (std::vector<int>{n[0], n[1], n[3]})) << "the second search shows them reversed";
  EXPECT_EQ(f->ensemble(), (std::vector<int>{n[3], n[1], n[0]}));

  // A sort reorders the grid but not the set the next search starts from.
  commande(f, 1, "MenuFlotTriMoins");
  EXPECT_EQ(numeros(f), (std::vector<int>{n[3], n[1], n[0]}));
  EXPECT_EQ(f->ensemble(), (std::vector<int>{n[3], n[1], n[0]}));
  // "Ensemble du Troupeau" brings back the whole period and hides the panels.
  commande(f, 1, "MenuFlotRecherche");
  commande(f, 1, "MenuFlotEnsemble");
  EXPECT_EQ(numeros(f), (std::vector<int>{n[3], n[2], n[1], n[0]}));
  EXPECT_FALSE(p->cadre(1)->isVisible());
}

// --- Sorts ------------------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, SortsOnTheRecordsKeys) {
  auto avec = [](const char* num, const char* date, const char* poids, int age, const char* ecart, const char* prevue) {
    EnrViande v = pesee(num, date, poids);
    v.AgeMoyen = static_cast<std::int16_t>(age);
    v.EcartPoids = ecart;
    v.DateEstimee = prevue;
    return v;
  };
  const int a = test::ajouterPesee(avec("FR1000000003", "31/12/2009", "9.6", 200, "-12", "__/__/____"));
  const int b = test::ajouterPesee(avec("fr1000000002", "01/01/2010", "10.4", 30, "-3", "10/04/2010"));
  const int c = test::ajouterPesee(avec("FR1000000001", "15/02/2010", "100", 181, "5", "01/04/2010"));
  const int d = test::ajouterPesee(avec("FR1000000004", "02/01/2010", "10", 179, "5", "02/04/2010"));
  Viande* f = ouvrir();
  ASSERT_EQ(numeros(f), (std::vector<int>{d, c, b, a}));

  struct Cas {
    int colonne;
    std::vector<int> croissant;
  };
  const Cas cas[] = {
      {1, {c, b, a, d}},           // letter case ignored
      {5, {a, b, d, c}},           // by year, month, day
      {9, {b, d, c, a}},           // days, whether shown in days or months
      {10, {d, b, a, c}},          // 0010 (10), 0010 (10.4), 0010 (9.6), 0100: equal keys keep their order
      {11, {b, a, d, c}},          // "-0003" before "-0012" as texts, then 0005 twice
      {17, {c, d, b}},             // the empty mask is no date: its row leaves the grid
      {12, {d, c, b, a}},          // GMQ all empty: 0000, the order of the rows
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.colonne);
    f->RemplirRegistreCroissance();
    commande(f, x.colonne, "MenuFlotTriPlus");
    EXPECT_EQ(numeros(f), x.croissant);
    std::vector<int> inverse(x.croissant.rbegin(), x.croissant.rend());
    commande(f, x.colonne, "MenuFlotTriMoins");
    EXPECT_EQ(numeros(f), inverse) << "the exact reverse";
    EXPECT_EQ(f->colonneChoisie(), x.colonne);
  }
  // The sort writes the cells as the refresh does, shades the rows, and shows the columns that
  // the settings hide, with the usual widths.
  ecrireParametres({1, 1, 1, 0});
  f->RemplirRegistreCroissance();
  EXPECT_EQ(f->grille1()->largeurColonne(4), 0);
  commande(f, 9, "MenuFlotTriPlus");
  ui::Grille* g = f->grille1();
  EXPECT_EQ(g->largeurColonne(4), 1800);
  EXPECT_EQ(g->largeurColonne(2), 0);
  EXPECT_EQ(g->texte(1, 9), "30 jours");
  EXPECT_EQ(g->texte(4, 9), "6 mois");
  EXPECT_EQ(g->texte(1, 1), "fr1000000002");
  EXPECT_EQ(g->couleurFond(1, 2), ui::kJauneClair);
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(1, 9), ui::kJauneClair) << "the double-clicked cell loses its mark";
}

// The rows are measured in pixels: a wide text of fewer characters than the longest shows whole,
// after the refresh and after a sort of the rows held.
TEST_F(ViandeFenetre, AWideTextOfFewerCharactersThanTheLongestIsNotCut) {
  EnrViande etroite = pesee("FR1000000001", "05/03/2010");
  etroite.Observation = std::string(30, 'i');
  etroite.Categorie = std::string(20, 'i');
  EnrViande large = pesee("FR1000000002", "06/03/2010");
  large.Observation = std::string(18, 'W');
  large.Categorie = std::string(12, 'W');
  test::ajouterPesee(etroite);
  test::ajouterPesee(large);
  Viande* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, croissance::ColObservation), QString(18, 'W'));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  commande(f, croissance::ColDate, "MenuFlotTriPlus");
  EXPECT_EQ(g->texte(2, croissance::ColObservation), QString(18, 'W'));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

// The animals gone are read again at a refresh after a write of the program or of another program.
TEST_F(ViandeFenetre, ARefreshSeesTheExitsWrittenSince) {
  test::ajouterAnimal(test::animalVierge("FR2000000001"));
  const int n2 = test::ajouterAnimal(test::animalVierge("FR2000000002"));
  const int p1 = test::ajouterPesee(pesee("FR2000000001", "05/03/2010"));
  const int p2 = test::ajouterPesee(pesee("FR2000000002", "06/03/2010"));
  // The exit of FR2000000002, as another program writes it later.
  const std::string sortiesAvant = *lireFichier(chemins::Sorties);
  FichierEnregistrements<EnrSortie> sorties(chemins::Sorties);
  EnrSortie s = sorties.lire(n2);
  s.DateSortie = "10/03/2010";
  ASSERT_TRUE(sorties.ecrire(n2, s));
  const std::string sortiesApres = *lireFichier(chemins::Sorties);
  test::ecrireEnDehors(chemins::Sorties, sortiesAvant);
  Viande* f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{p2, p1}));
  f->RemplirRegistreCroissance();
  EXPECT_EQ(numeros(f), (std::vector<int>{p2, p1}));
  test::ecrireEnDehors(chemins::Sorties, sortiesApres);
  f->RemplirRegistreCroissance();
  EXPECT_EQ(numeros(f), (std::vector<int>{p1})) << "written by another program";
  s.DateSortie = "";
  ASSERT_TRUE(sorties.ecrire(n2, s));
  f->RemplirRegistreCroissance();
  EXPECT_EQ(numeros(f), (std::vector<int>{p2, p1})) << "written by the program";
}

// A refresh keeps the widths of the rows read as they were and measures those that changed: a
// weighing rewritten with a wider observation, a weighing added, one deleted.
TEST_F(ViandeFenetre, ARefreshMeasuresTheRowsThatChanged) {
  EnrViande a = pesee("FR1000000001", "05/03/2010");
  a.Observation = "Sevrage";
  const int p1 = test::ajouterPesee(a);
  test::ajouterPesee(pesee("FR1000000002", "06/03/2010"));
  Viande* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->lignes(), 3);
  const auto rafraichir = [&](int lignes, int appel = __builtin_LINE()) {
    SCOPED_TRACE(appel);
    f->RemplirRegistreCroissance();
    ASSERT_EQ(g->lignes(), lignes);
    EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  };
  rafraichir(3);
  const int etroite = g->columnWidth(croissance::ColObservation);
  FichierEnregistrements<EnrViande> pesees(chemins::Viande);
  a = pesees.lire(p1);
  a.Observation = std::string(30, 'W');
  ASSERT_TRUE(pesees.ecrire(p1, a));
  rafraichir(3);
  EXPECT_EQ(g->texte(2, croissance::ColObservation), QString(30, 'W'));
  EXPECT_GT(g->columnWidth(croissance::ColObservation), etroite);
  EnrViande b = pesee("FR1000000003", "07/03/2010");
  b.Lot = std::string(30, 'W');
  test::ajouterPesee(b);
  rafraichir(4);
  EXPECT_EQ(g->texte(1, croissance::ColLot), QString(30, 'W'));
  a.NumNational = "@@@1000000001";
  ASSERT_TRUE(pesees.ecrire(p1, a));
  rafraichir(3);
  EXPECT_LT(g->columnWidth(croissance::ColObservation), QFontMetricsF(g->font()).horizontalAdvance(QString(30, 'W')))
      << "the wide row gone, its column narrower";
}

// --- Printing -----------------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, PrintedRegister) {
  ASSERT_TRUE(korvel::ecrireParametres(chemins::ExplAdmin, [] {
    std::vector<ValeurParametre> v;
    const char* valeurs[19] = {"GAEC des Sources", "012345678", "", "Le Bourg", "12000", "Rodez"};
    for (int i = 0; i < 19; ++i) v.push_back(ValeurParametre::texte(i < 6 ? valeurs[i] : ""));
    return v;
  }()));
  for (int i = 1; i <= 55; ++i) {
    EnrViande v = pesee("FR10000000" + std::string(i < 10 ? "0" : "") + std::to_string(i), "05/03/2010");
    v.Bande = 77;
    v.Lot = "0004 Agneaux";
    v.Categorie = i == 1 ? "Agneaux de boucherie de plus de soixante jours" : "Agnelles";
    v.Observation = i == 1 ? "Une observation bien plus longue que trente-six caractères" : "";
    v.Aptitude = "Excellente";
    test::ajouterPesee(v);
  }
  std::vector<int> valeurs(18, 1);
  valeurs[7 - 1] = 0;  // "Lot" hidden on screen
  ecrireParametres(valeurs);
  Viande* f = ouvrir();
  ASSERT_EQ(f->grille1()->lignes(), 56);
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << texte.toStdString();
  const QString p1 = pages[0].simplified(), p2 = pages[1].simplified();
  EXPECT_TRUE(p1.contains("GAEC des Sources - N° exploitation : 012345678 Le Bourg 12000 Rodez")) << p1.toStdString();
  EXPECT_TRUE(p1.contains("Registre Production de viande - 15/03/2010")) << p1.toStdString();
  EXPECT_TRUE(p1.contains("Page 1"));
  EXPECT_TRUE(p2.contains("Page 2"));
  for (const QString& p : {p1, p2})
    for (const char* titre : {"N° Identification", "Nb", "Catégorie", "Date", "Pds Nais", "Age", "Poids", "GMQ",
                              "Aptit", "Niv.", "Observation"})
      EXPECT_TRUE(p.contains(titre)) << titre;
  EXPECT_FALSE(texte.contains("Bande")) << "the heading over the column without width is not printed";
  EXPECT_FALSE(texte.contains("77")) << "the bands never show";
  EXPECT_TRUE(p1.contains("0004 Agneaux")) << "a column hidden on screen is printed";
  EXPECT_TRUE(p1.contains("Excelle")) << "7 characters of the aptitude";
  EXPECT_FALSE(texte.contains("Excellente"));
  EXPECT_TRUE(p2.contains("Agneaux de boucherie de plus d")) << "30 characters of the category";
  EXPECT_FALSE(texte.contains("Agneaux de boucherie de plus de"));
  EXPECT_TRUE(p2.contains("Une observation bien plus longue que")) << "36 characters of the observation";
  EXPECT_FALSE(texte.contains("Une observation bien plus longue que trente"));
  // Rows 1 to 49 on page 1 (the newest weighings), 50 to 55 on page 2.
  EXPECT_EQ(test::occurrences(p1, "FR1000000"), 49);
  EXPECT_EQ(test::occurrences(p2, "FR1000000"), 6);
  EXPECT_TRUE(p1.contains("FR1000000055"));
  EXPECT_TRUE(p2.contains("FR1000000006"));
  EXPECT_TRUE(p2.contains("FR1000000001"));
  EXPECT_EQ(f->grilleImpression()->colonnes(), 15);
  EXPECT_EQ(f->grilleImpression()->texte(0, 6), "Pds Nais");
  EXPECT_TRUE(messages().journal.empty());

  // A cancelled dialog ends the command silently.
  EXPECT_TRUE(test::imprimerEnTexte([] {}).isEmpty());
  ASSERT_TRUE(test::cliquer(f, "MenuImpression"));
  EXPECT_TRUE(messages().journal.empty());
}

// --- Boxes and calendar ---------------------------------------------------------------------------------------

TEST_F(ViandeFenetre, CalendarWritesDatesWhateverTheLocale) {
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Viande* f = ouvrir();
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  auto* du = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_2");
  auto* au = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_3");
  ASSERT_TRUE(test::cliquer(f, "CommandDate_2"));
  EXPECT_TRUE(cadre->isVisible());
  EXPECT_EQ(partage::IndexDateCalendrier, 2);
  emit cadre->calendrier()->clicked(QDate(2009, 3, 5));
  EXPECT_FALSE(cadre->isVisible());
  EXPECT_EQ(du->texte(), "05/03/2009");
  EXPECT_EQ(f->grille1()->lignes(), 2) << "a date chosen does not refresh";
  au->vider();
  ASSERT_TRUE(test::cliquer(f, "CommandDate_3"));
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  EXPECT_EQ(au->texte(), "15/03/2010");
  EXPECT_EQ(cadre->calendrier()->selectedDate(), QDate(2010, 3, 15));
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_1"));
  EXPECT_EQ(partage::IndexDateCalendrier, 1);
  ASSERT_TRUE(test::cliquer(f, "CommandCalend"));
  EXPECT_FALSE(cadre->isVisible()) << "its X hides it";
  QLocale::setDefault(avant);
}

TEST_F(ViandeFenetre, DateAndNumberBoxes) {
  Viande* f = ouvrir();
  test::activer(f);
  auto* du = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_2");
  // 31/04/2010 beeps twice (the 30-day test, then the year of the emptied box); 29/02/2011 is kept.
  test::saisir(du, "31042010");
  EXPECT_EQ(du->texte(), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  test::saisir(du, "29022011");
  EXPECT_EQ(du->texte(), "29/02/2011");
  EXPECT_TRUE(messages().journal.empty());

  // The search panel's period in the wrong order: leaving a period box says so and empties it.
  ui::PanneauxRecherche* p = f->panneaux();
  p->debut()->setTexte("10/05/2010");
  p->fin()->setTexte("01/05/2010");
  test::saisir(du, "01012010");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Production de Viande - Dates Début et Fin");
  EXPECT_EQ(du->texte(), "__/__/____");
  // An empty box is not checked.
  messages().journal.clear();
  test::saisir(du, "");
  EXPECT_TRUE(messages().journal.empty());

  // The number part of a national number: lower-case letters in capitals, "_" kept, a capital
  // empties the box; the other number box takes no letter.
  QLineEdit* numero = p->numero();
  test::taper(numero, "fr_12");
  EXPECT_EQ(numero->text(), "FR_12");
  test::taper(numero, "12A");
  EXPECT_EQ(numero->text(), "");
  test::taper(p->nombre(), "12a");
  EXPECT_EQ(p->nombre()->text(), "");
  // The country code must have two letters.
  p->afficher(1);
  messages().journal.clear();
  test::saisir(p->codePays(), "F");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect");
}

}  // namespace
}  // namespace korvel
