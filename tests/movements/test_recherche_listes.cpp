// The search panels of the lot animal lists: each criterion as a case over one flock, the panels as
// they open, the refusals of the "Chercher" buttons and what a search leaves in the grid.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrLot.h"
#include "EssaiBoites.h"
#include "EssaiListes.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "ListeAnimaux.h"
#include "Listes.h"
#include "Mouvements.h"
#include "ListeDuLot.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using mouvements::ListeAnimaux;
using mouvements::Mouvements;
using mouvements::ListeDuLot;

class RechercheListes : public test::EssaiListes {
 protected:
  RechercheListes() {
    fermeDesListes();
    // Animal 2 left for the butcher's.
    // 9: gone, of lot 2, a ram lamb "MF" bought from the GAEC, born a year ago.
    test::Animal neuf = animalDuLot(9, "0002 Agnelles", "15/03/2024");
    neuf.identite.Statut = "S";
    neuf.identite.Sexe = "MF";
    neuf.identite.OrigineAchat = "GAEC du Larzac";
    neuf.identite.TypeEntree = "X  Autre Entrée";
    neuf.identite.DateEntree = "10/01/2025";
    neuf.sortie.CategorieSortie = "M  Sortie Mort";
    neuf.sortie.DateSortie = "20/02/2025";
    neuf.sortie.Destination = "Équarrissage";
    test::ajouterAnimal(neuf);
    // 10: of lot 2, "FM", a Texel born 360 days ago.
    test::Animal dix = animalDuLot(10, "0002 Agnelles", "20/03/2024");
    dix.identite.Sexe = "FM";
    dix.identite.Race = "Texel";
    dix.identite.Categorie = "Agnelles Repro";
    test::ajouterAnimal(dix);
    // 11: of lot 3, its birth date left empty.
    test::ajouterAnimal(animalDuLot(11, "0003 Béliers", "__/__/____"));
    test::ajouterCarte(compteurs::TiersFournAnim, "GAEC du Larzac");
    test::ajouterCarte(compteurs::TiersFournAnim, "@@@Ancien fournisseur");
    test::ajouterCarte(compteurs::TiersFournAnim, "EARL des Causses");
    test::ajouterCarte(compteurs::TiersCliAnim, "Abattoir de Rodez");
    test::ajouterCarte(compteurs::TiersCliAnim, "Équarrissage");
  }

  // The second pane, on lot 1 (animals 8, 5, 1).
  ListeDuLot* volet() {
    if (auto* v = qobject_cast<ListeDuLot*>(ui::fenetre("Mouvements_Lot0"))) return v;
    if (!ui::estChargee("Mouvements")) ouvrir();
    return ouvrirVolet(qobject_cast<Mouvements*>(ui::fenetre("Mouvements")), 1);
  }

  // "Recherche" on the column of row 1's cell.
  static void rechercher(ListeAnimaux* l, int colonne) { commandeListe(l, 1, colonne, "MenuTitresRecherche"); }

  static void cocher(ListeAnimaux* l, const QString& libelle) {
    QListWidget* liste = l->panneaux()->liste();
    bool trouve = false;
    for (int i = 0; i < liste->count(); ++i)
      if (liste->item(i)->text().trimmed() == libelle) {
        liste->item(i)->setCheckState(Qt::Checked);
        trouve = true;
      }
    EXPECT_TRUE(trouve) << libelle.toStdString();
  }

  static void periode(ListeAnimaux* l, const QString& du, const QString& au) {
    test::saisir(l->panneaux()->debut(), du);
    test::saisir(l->panneaux()->fin(), au);
  }
};

TEST_F(RechercheListes, EachCriterionOverTheWholeRegister) {
  using Remplir = std::function<void(ListeAnimaux*)>;
  struct Cas {
    const char* nom;
    int colonne;
    Remplir remplir;
    std::vector<int> attendus;
  };
  const auto numero = [](const char* n) {
    return [n](ListeAnimaux* l) {
      test::saisir(l->panneaux()->codePays(), "FR");
      test::saisir(l->panneaux()->numero(), n);
    };
  };
  const auto option = [](const char* nom) { return [nom](ListeAnimaux* l) { ASSERT_TRUE(test::cliquer(l, nom)); }; };
  const auto cocher = [](std::initializer_list<const char*> libelles) {
    std::vector<QString> l;
    for (const char* x : libelles) l.push_back(QString::fromUtf8(x));
    return [l](ListeAnimaux* liste) {
      for (const QString& x : l) RechercheListes::cocher(liste, x);
    };
  };
  const auto dates = [](const char* du, const char* au) {
    return [du, au](ListeAnimaux* l) { RechercheListes::periode(l, du, au); };
  };
  const auto age = [](const char* de, const char* a, const char* unite) {
    return [de, a, unite](ListeAnimaux* l) {
      test::saisir(l->panneaux()->ageDe(), de);
      test::saisir(l->panneaux()->ageA(), a);
      ASSERT_TRUE(test::cliquer(l, unite));
    };
  };
  const auto lot = [](int numero) {
    return [numero](ListeAnimaux* l) {
      ui::Grille* g = l->panneaux()->grilleLots();
      const int ligne = ligneDuLot(g, numero);
      ASSERT_GT(ligne, 0);
      test::cliquerCellule(g, ligne, 2);
    };
  };
  const std::vector<int> tous = {11, 10, 9, 8, 7, 6, 5, 4, 2, 1};
  const Cas cas[] = {
      {"numéro national, masque et lettres du pays comptées une fois", 1, numero("0100000004"), {4}},
      {"numéro de la mère", 7, numero("0900000001"), {1}},
      {"numéro du père", 10, numero("0900000002"), {1}},
      {"sexe M : M, MM, MF", 4, [](ListeAnimaux*) {}, {9, 8}},
      {"sexe MF", 4, option("Option4_4"), {9}},
      {"sexe F : F, FF, FM", 4, option("Option4_1"), {11, 10, 7, 6, 5, 4, 2, 1}},
      {"race", 5, cocher({"Texel"}), {10, 8}},
      {"deux races", 5, cocher({"Texel", "Lacaune Lait"}), tous},
      {"catégorie", 6, cocher({"Béliers"}), {8}},
      {"race de la mère", 9, cocher({"Lacaune Lait"}), {1}},
      {"race du père", 12, cocher({"Texel"}), {1}},
      {"entrée", 19, cocher({"X  Autre Entrée"}), {9}},
      {"origine ou origine d'achat", 21, cocher({"GAEC du Larzac"}), {9, 1}},
      {"sortie", 28, cocher({"B  Sortie Boucherie"}), {2}},
      {"destination de sortie", 30, cocher({"Abattoir de Rodez"}), {2}},
      {"lot, animaux partis compris", 16, lot(2), {10, 9, 4}},
      {"localisation 2 : le lot aussi", 18, lot(2), {10, 9, 4}},
      {"date d'entrée", 20, dates("01012025", "15012025"), {9}},
      {"naissance", 23, dates("01012024", "31032024"), {10, 9, 8}},
      {"naissance sans fin : une date vide compte dedans", 23, dates("01012025", ""), {11, 4}},
      {"date de sortie, un jour", 29, dates("20022025", "20022025"), {9}},
      {"date de sortie, sans fin", 29, dates("01012025", ""), {9, 2}},
      {"âge en jours", 27, age("0", "60", "Option9_2"), {4}},
      {"âge d'un an : 360 jours", 27, age("1", "1", "Option9_0"), {10}},
      {"âge en mois sans borne haute", 27, age("5", "", "Option9_1"), {10, 9, 8, 7, 6, 5, 2, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ui::decharger("Mouvements_Lot0");
    messages().journal.clear();
    ListeDuLot* l = volet();
    ASSERT_TRUE(l);
    rechercher(l, c.colonne);
    const int panneau = mouvements::panneauListe(c.colonne);
    ASSERT_TRUE(l->panneaux()->cadre(panneau)->isVisible());
    c.remplir(l);
    ASSERT_TRUE(test::cliquer(l, QStringLiteral("CommandChercher_%1").arg(panneau)));
    EXPECT_TRUE(messages().journal.empty()) << (messages().journal.empty() ? "" : messages().journal[0].texte.toStdString());
    EXPECT_EQ(numeros(l), c.attendus);
    // The panel stays open; rows 1, 3, 5 ... are shaded.
    EXPECT_TRUE(l->panneaux()->cadre(panneau)->isVisible());
    EXPECT_EQ(l->grille()->couleurFond(1, 3), QColor(255, 255, 225));
  }
}

// The criteria of the columns the lot panes always hide (work number, names, destination, herd,
// notification and passport dates) and of the parcel column, which compares the lot: each panel
// filled as the breeder would, then its "Chercher" with the column chosen.
TEST_F(RechercheListes, TheCriteriaOfTheHiddenColumnsAndOfTheParcel) {
  using Remplir = std::function<void(ListeAnimaux*)>;
  struct Cas {
    const char* nom;
    int colonne;
    Remplir remplir;
    std::vector<int> attendus;  // empty: " Rien en fichier" naming `message`
    const char* message = "";
  };
  const auto boite = [](QLineEdit* (ui::PanneauxRecherche::*b)() const, const char* texte) {
    return [b, texte](ListeAnimaux* l) { test::saisir((l->panneaux()->*b)(), texte); };
  };
  const auto option = [](const char* nom) { return [nom](ListeAnimaux* l) { ASSERT_TRUE(test::cliquer(l, nom)); }; };
  const auto dates = [](const char* du, const char* au) {
    return [du, au](ListeAnimaux* l) { RechercheListes::periode(l, du, au); };
  };
  const auto pays = [](const char* code, const char* numero) {
    return [code, numero](ListeAnimaux* l) {
      l->panneaux()->codePays()->setText(code);
      test::saisir(l->panneaux()->numero(), numero);
    };
  };
  const Cas cas[] = {
      {"numéro de travail", 2, boite(&ui::PanneauxRecherche::nombre, "0004"), {4}},
      {"numéro de travail absent", 2, boite(&ui::PanneauxRecherche::nombre, "0099"), {}, "0099"},
      {"nom", 3, boite(&ui::PanneauxRecherche::texte, "Brebis 5"), {5}},
      {"nom : lettres capitales comptées", 3, boite(&ui::PanneauxRecherche::texte, "BREBIS 5"), {}, "BREBIS 5"},
      {"nom de la mère", 8, boite(&ui::PanneauxRecherche::texte, "Mirabelle"), {1}},
      {"nom du père", 11, boite(&ui::PanneauxRecherche::texte, "Hercule"), {1}},
      {"destination reproduction", 13, [](ListeAnimaux*) {}, {11, 10, 9, 7, 6, 5, 4, 2, 1}},
      {"destination engraissement", 13, option("Option6_1"), {8}},
      {"troupeau laitier", 14, [](ListeAnimaux*) {}, {11, 10, 9, 8, 7, 6, 5, 4, 2}},
      {"troupeau allaitant", 14, option("Option7_1"), {1}},
      {"notification de naissance", 24, dates("01102024", "31102024"), {1}},
      {"notification de sortie", 31, dates("01032025", "15032025"), {2}},
      {"passeport : une date vide compte dans une période ouverte", 32, dates("01012025", ""), {2}},
      {"un autre code pays ne trouve pas le numéro", 1, pays("BE", "0100000004"), {}, "BE 0100000004"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ui::decharger("Mouvements_Lot0");
    messages().journal.clear();
    ListeDuLot* l = volet();
    ASSERT_TRUE(l);
    const int panneau = mouvements::panneauListe(c.colonne);
    l->panneaux()->afficher(panneau);
    c.remplir(l);
    l->ChercherAnimaux(panneau, c.colonne);
    if (c.attendus.empty()) {
      EXPECT_EQ(textesAffiches(), QStringList{QString::fromUtf8(c.message) + "\r Rien en fichier"});
      EXPECT_EQ(l->grille()->lignes(), 2);
      EXPECT_EQ(l->grille()->texte(1, 0), "");
    } else {
      EXPECT_TRUE(messages().journal.empty()) << (messages().journal.empty() ? "" : messages().journal[0].texte.toStdString());
      EXPECT_EQ(numeros(l), c.attendus);
    }
  }
}

// The 35 cells of each kind of animal as a pane's loading and a search write them: the ram without
// entry date, fattened, of the dairy herd, never weaned; the animal gone to the butcher's with its
// exit; the first one, every column filled, in its search row with a four-digit work number.
TEST_F(RechercheListes, TheCellsOfEachAnimal) {
  ListeDuLot* l = volet();
  const QStringList belier = {"8",  "FR_01_000_00008", "0008", "Brebis 8", "M", "Texel", "Béliers", "", "", "", "",
                              "",   "", "Engraissement", "Laitier", "0", "0001 Brebis", "Le Pré Haut", "Bergerie 1",
                              "A  Entrée Achat", "", "", "", "01/03/2024", "", "", "", "12 mois", "", "", "", "", "",
                              "", ""};
  EXPECT_EQ(ligneListe(l, 1), belier);

  rechercher(l, 28);
  cocher(l, "B  Sortie Boucherie");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  const QStringList parti = {"2", "FR_01_000_00002", "0002", "Brebis 2", "F", "Lacaune Lait", "Brebis lait", "", "",
                             "", "", "", "", "Reproduction", "Laitier", "0", "0001 Brebis", "Le Pré Haut",
                             "Bergerie 1", "A  Entrée Achat", "02/02/2025", "", "", "10/10/2024", "", "", "",
                             "156 jours", "B  Sortie Boucherie", "01/03/2025", "Abattoir de Rodez", "02/03/2025", "",
                             "Classement R3", ""};
  EXPECT_EQ(ligneListe(l, 1), parti);

  // Ages: under 180 days in days, from there in whole months of 30.5 days (365 days: 11 months);
  // none without a birth date.
  rechercher(l, 23);
  periode(l, "01011990", "");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_8"));
  EXPECT_EQ(numeros(l), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 2, 1}));
  EXPECT_EQ(colonne(l, 27), (QStringList{"", "11 mois", "11 mois", "12 mois", "156 jours", "156 jours", "5 mois",
                                         "42 jours", "156 jours", "156 jours"}));
}

TEST_F(RechercheListes, ASearchWritesTheSearchTitlesAndRowsOfFourDigitWorkNumbers) {
  ListeDuLot* l = volet();
  rechercher(l, 4);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_4"));
  EXPECT_EQ(numeros(l), (std::vector<int>{9, 8}));
  const QStringList t = titres(l);
  EXPECT_EQ(t[20], "Date");
  EXPECT_EQ(t[29], "Date");
  EXPECT_EQ(t[23], "Naissance");
  EXPECT_EQ(t[2], "Trav");
  EXPECT_EQ(t[15], "Etat");
  EXPECT_EQ(colonne(l, 2), (QStringList{"0009", "0008"}));
  // A gone animal shows its exit.
  const QStringList neuf = ligneListe(l, 1);
  EXPECT_EQ(neuf.mid(28, 6), (QStringList{"M  Sortie Mort", "20/02/2025", "Équarrissage", "", "", ""}));
  EXPECT_EQ(l->grille()->ligne(), 1);
  EXPECT_EQ(l->grille()->colonne(), 1);
  // The hidden columns stay hidden.
  EXPECT_EQ(l->grille()->largeurColonne(2), 0);
}

TEST_F(RechercheListes, NothingFoundLeavesTheTitlesAndOneEmptyRowAndNamesTheValue) {
  ListeDuLot* l = volet();
  rechercher(l, 1);
  test::saisir(l->panneaux()->numero(), "0100000099");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  EXPECT_EQ(textesAffiches(), QStringList{"FR 0100000099\r Rien en fichier"});
  EXPECT_EQ(messages().journal[0].titre, "");
  ui::Grille* g = l->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->couleurFond(1, 1), QColor(Qt::white));
  EXPECT_EQ(g->texte(0, 20), "Date");
  // A list search with nothing ticked finds nothing and names nothing.
  ui::decharger("Mouvements_Lot0");
  messages().journal.clear();
  l = volet();
  rechercher(l, 5);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  EXPECT_EQ(textesAffiches(), QStringList{"\r Rien en fichier"});
}

// A column without criterion ("Observation") lists every animal that is not deleted when a panel
// still open is searched.
TEST_F(RechercheListes, AColumnWithoutCriterionListsEveryAnimal) {
  ListeDuLot* l = volet();
  rechercher(l, 4);
  rechercher(l, 22);  // opens nothing
  EXPECT_TRUE(l->panneaux()->cadre(4)->isVisible());
  EXPECT_EQ(l->colonneChoisie(), 22);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_4"));
  EXPECT_EQ(numeros(l), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 2, 1}));
}

TEST_F(RechercheListes, TheRefusalsOfTheButtonsLeaveTheGrid) {
  ListeDuLot* l = volet();
  const std::vector<int> avant = numeros(l);
  ui::PanneauxRecherche* p = l->panneaux();

  // A national number of the wrong length.
  rechercher(l, 1);
  EXPECT_EQ(p->numero()->maxLength(), 16);  // a number as long as the entry sheets store it
  test::saisir(p->numero(), "010000004");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect"});
  EXPECT_EQ(messages().journal[0].titre, "");
  EXPECT_EQ(p->numero()->text(), "");
  EXPECT_EQ(numeros(l), avant);

  // A work number that is not four characters.
  messages().journal.clear();
  p->nombre()->setText("12");
  l->ChercherAnimaux(2);
  EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL DE TRAVAIL - Nombre incorrect"});
  EXPECT_EQ(p->nombre()->text(), "");
  EXPECT_EQ(numeros(l), avant);

  // A period that ends before it begins; an empty start before a filled end is one too.
  for (const auto& [du, au] : {std::pair{"10052024", "01052024"}, std::pair{"", "01052024"}}) {
    messages().journal.clear();
    rechercher(l, 23);
    periode(l, du, au);
    ASSERT_TRUE(test::cliquer(l, "CommandChercher_8"));
    EXPECT_EQ(textesAffiches(), QStringList{"Dates non concordantes"});
    EXPECT_EQ(messages().journal[0].titre, "Consultations - Dates Début et Fin");
    EXPECT_EQ(test::texteBoite(p->debut()), "__/__/____");
    EXPECT_EQ(test::texteBoite(p->fin()), "15/03/2025");
    EXPECT_EQ(numeros(l), avant);
  }
}

// From the loading, the number box takes a number as long as the entry sheets store it, or the
// length of the settings when that is longer, and keeps that maximum after a search; a number of
// the settings' length is searched, one of another length refused.
TEST_F(RechercheListes, TheNumberBoxTakesTheEntrySheetsLengthOrALongerSettingFromTheLoading) {
  const std::string premierDepart = test::octets(chemins::Affichages);
  const auto p = premierDepart.find(",10,");
  ASSERT_NE(p, std::string::npos);
  struct Cas {
    int longueur;  // of the settings
    int maximum;
    const char* tape;
    const char* garde;
  };
  for (const Cas& c : {Cas{12, 16, "01000000041234567", "0100000004123456"},
                       Cas{20, 20, "010000000412345678901", "01000000041234567890"}}) {
    SCOPED_TRACE(c.longueur);
    ui::decharger("Mouvements_Lot0");
    messages().journal.clear();
    std::string affichages = premierDepart;
    affichages.replace(p, 4, "," + std::to_string(c.longueur) + ",");
    test::poser(chemins::Affichages, affichages);
    ListeDuLot* l = volet();
    ASSERT_TRUE(l);
    QLineEdit* numero = l->panneaux()->numero();
    EXPECT_EQ(numero->maxLength(), c.maximum);
    rechercher(l, 1);
    test::taper(numero, c.tape);
    EXPECT_EQ(numero->text(), c.garde);
    // The settings' length is searched.
    const QString cherche = QString(c.garde).left(c.longueur);
    numero->setText(cherche);
    ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
    EXPECT_EQ(textesAffiches(), QStringList{"FR " + cherche + "\r Rien en fichier"});
    EXPECT_EQ(numero->maxLength(), c.maximum);
    // Another length is refused.
    messages().journal.clear();
    test::saisir(numero, "010000004");
    ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
    EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect"});
    EXPECT_EQ(numero->maxLength(), c.maximum);
  }
}

// With the first-run settings (a number of 10 characters) a number as the entry sheets store it,
// "FR_400_000_00001", is typed whole into the box of each list from its loading and found at the
// first search, and again at the next; the settings file is left as it was. A number of another
// length is refused still.
TEST_F(RechercheListes, ANumberAsTheEntrySheetsStoreItIsFoundAtTheFirstSearch) {
  test::Animal douze = animalDuLot(12, "0002 Agnelles");
  douze.identite.NumNational = "FR_400_000_00001";
  test::ajouterAnimal(douze);  // 12
  const std::string reglages = test::octets(chemins::Affichages);
  ASSERT_NE(reglages.find(",10,"), std::string::npos);
  Mouvements* f = ouvrir();
  ListeAnimaux* second = ouvrirVolet(f, 1);
  ListeAnimaux* premier = ouvrirVolet(f, 1);
  test::activer(f);
  commande(f, 1, "MenuFlotTroupeau");
  auto* troupeau = qobject_cast<ListeAnimaux*>(ui::fenetre("Mouvements_Troupeau"));
  for (ListeAnimaux* l : {second, premier, troupeau}) {
    ASSERT_TRUE(l);
    SCOPED_TRACE(l->objectName().toStdString());
    QLineEdit* numero = l->panneaux()->numero();
    for (int fois = 0; fois < 2; ++fois) {
      messages().journal.clear();
      rechercher(l, 1);
      EXPECT_EQ(l->panneaux()->codePays()->text(), "FR");
      numero->clear();
      test::taper(numero, "40000000001");
      EXPECT_EQ(numero->text(), "40000000001");
      ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
      EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join('|').toStdString();
      EXPECT_EQ(numeros(l), std::vector<int>{12});
    }
    numero->clear();
    test::taper(numero, "400000000012");
    ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
    EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect"});
    EXPECT_EQ(numeros(l), std::vector<int>{12});
  }
  EXPECT_EQ(test::octets(chemins::Affichages), reglages);
}

TEST_F(RechercheListes, TheBoxesOfThePanelsFilterTheirKeys) {
  ListeDuLot* l = volet();
  ui::PanneauxRecherche* p = l->panneaux();
  rechercher(l, 1);
  test::taper(p->codePays(), "f1r");
  EXPECT_EQ(p->codePays()->text(), "FR");
  test::saisir(p->codePays(), "B");
  EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect"});
  test::taper(p->numero(), "12");
  test::touche(p->numero(), 'a', "a");
  EXPECT_EQ(p->numero()->text(), "");
  // "_" is no key of a number, as letters are not.
  test::taper(p->numero(), "0_1");
  EXPECT_EQ(p->numero()->text(), "1");
  rechercher(l, 27);
  test::taper(p->ageDe(), "1,5");
  EXPECT_EQ(p->ageDe()->text(), "1.5");
}

TEST_F(RechercheListes, ThePanelsAsTheyOpen) {
  // A reference list ends at its first label below "0"; an accented capital is no such label.
  ASSERT_TRUE(ecrireListe(chemins::Races, {korvel::ligneListe("Lacaune Lait", "31", 1), korvel::ligneListe("Île-de-France", "30", 2),
                                           korvel::ligneListe("-Texel", "56", 3), korvel::ligneListe("Suffolk", "50", 4)}));
  // Lot 3 deleted: the lot grid lists the others, the newest first, exactly.
  FichierEnregistrements<EnrLot> lots("\\Identite\\Lots.fic");
  EnrLot trois = lots.lire(3);
  ListeDuLot* l = volet();
  ui::PanneauxRecherche* p = l->panneaux();

  rechercher(l, 5);
  EXPECT_EQ(p->cadre(5)->title(), "Race");
  ASSERT_EQ(p->liste()->count(), 2);
  EXPECT_EQ(p->liste()->item(0)->text(), QString("Lacaune Lait").leftJustified(40));
  rechercher(l, 5);
  EXPECT_EQ(p->liste()->count(), 2);

  rechercher(l, 21);
  QStringList fournisseurs;
  for (int i = 0; i < p->liste()->count(); ++i) fournisseurs << p->liste()->item(i)->text();
  EXPECT_EQ(fournisseurs, (QStringList{"GAEC du Larzac", "EARL des Causses"}));
  // A column without panel opens nothing and empties the list all the same.
  rechercher(l, 25);
  EXPECT_EQ(p->liste()->count(), 0);

  // The period: the end box takes today, the start box keeps its date and gets the focus.
  test::activer(l);
  rechercher(l, 23);
  test::saisir(p->debut(), "01012024");
  test::saisir(p->fin(), "01022024");
  rechercher(l, 20);
  EXPECT_EQ(p->cadre(8)->title(), "Date Entrée");
  EXPECT_EQ(test::texteBoite(p->debut()), "01/01/2024");
  EXPECT_EQ(test::texteBoite(p->fin()), "15/03/2025");
  EXPECT_EQ(l->focusWidget(), p->debut());
  // Its calendar buttons do nothing.
  ASSERT_TRUE(test::cliquer(l, "CommandDate8_0"));
  auto* calendrier = test::controle(l, "FrameCalendrier");
  ASSERT_TRUE(calendrier);
  EXPECT_FALSE(calendrier->isVisible());

  rechercher(l, 16);
  ui::Grille* g = p->grilleLots();
  EXPECT_EQ(g->texte(0, 4), "Localisation 2");
  EXPECT_EQ(g->lignes(), 4);
  EXPECT_EQ(g->texte(1, 2), "Béliers");
  trois.NomLot = "@@@Béliers";
  ASSERT_TRUE(lots.ecrire(3, trois));
  rechercher(l, 17);
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 1), "0002");
  EXPECT_EQ(g->texte(2, 1), "0001");

  // Every "X" hides every panel.
  rechercher(l, 4);
  EXPECT_TRUE(p->cadre(10)->isVisible() && p->cadre(4)->isVisible());
  ASSERT_TRUE(test::cliquer(l, "CommandFermer_4"));
  EXPECT_FALSE(p->cadre(10)->isVisible() || p->cadre(4)->isVisible() || p->cadre(8)->isVisible());
}

}  // namespace
}  // namespace korvel
