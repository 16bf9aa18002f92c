// The list of ewe lambs and ewes driven offscreen on small farms: which females each of its three
// views lists and the event each one shows, the planned date columns widened here and in the
// reproduction window, its searches chained and fruitless, its sorts, the double-click and the
// right button that copies the females into the reproduction window (and, for the planned
// lambings, opens the event sheet).
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "EnrLot.h"
#include "EtatFemelles.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Grilles.h"
#include "ParcoursCompte.h"
#include "ReglesRepro.h"
#include "Texte.h"
#include "Suppression.h"
#include "ListeTriee.h"
#include "Fichiers.h"
#include "ListesRepro.h"
#include "Lisibilite.h"
#include "ModuleRepro.h"
#include "OuverturesFichier.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "ReproListeTroupeau.h"

namespace korvel {
namespace {

using repro::Repro;
using repro::Repro_ListeTroupeau;

// A stand-in for the event sheet: the controls the list sets; its loading notes the row of the
// reproduction window's females grid it would take the lambing rank from.
class SaisieEssai : public ui::Feuille {
 public:
  inline static int ligneAuChargement = -1;
  void chargement() override {
    if (auto* r = qobject_cast<Repro*>(ui::fenetre("Repro"))) ligneAuChargement = r->grille2()->ligneSel();
  }
  SaisieEssai() {
    setWindowTitle("Trevane - Korvel - Saisie");
    auto* l = new QVBoxLayout(this);
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName("Frame1");
    l->addWidget(cadre);
    for (int i = 1; i <= 10; ++i) {
      auto* o = new QRadioButton(QString::number(i), this);
      o->setObjectName(QStringLiteral("Option1_%1").arg(i));
      l->addWidget(o);
    }
  }
};

class ListeFemelles : public test::EssaiFenetres {
 protected:
  ListeFemelles() {
    // Its animals' dates count back from today: the tests run on a day of their own.
    fixerJour(DateCivile{2026, 12, 15});
    repro::enregistrerFenetres();
  }

  // The reproduction window opened in `vue`; the list opens by itself in the planned views and by
  // "Elevage" in the general one.
  Repro_ListeTroupeau* ouvrir(ui::VueRepro vue = ui::VueRepro::Generale) {
    EXPECT_TRUE(ui::NaviguerVersRepro(nullptr, vue));
    test::traiterEvenements();
    repro_ = qobject_cast<Repro*>(ui::fenetre("Repro"));
    EXPECT_TRUE(repro_);
    if (vue == ui::VueRepro::Generale) {
      EXPECT_TRUE(test::cliquer(repro_, "Command0"));
    }
    auto* l = qobject_cast<Repro_ListeTroupeau*>(ui::fenetre("Repro_ListeTroupeau"));
    EXPECT_TRUE(l);
    return l;
  }

  static int femelle(const std::string& numero, const std::string& categorie = "Brebis lait",
                     const std::string& lot = "0001 Brebis", const std::string& naissance = "01/01/2020") {
    auto a = test::brebisVierge(numero);
    a.identite.Categorie = categorie;
    a.identite.Lot = lot;
    a.identite.DateNaissance = naissance;
    return test::ajouterAnimal(a);
  }

  static int evenement(int animal, const std::string& numero, int type, const std::string& date,
                       const std::string& voir = "__/__/____", const std::string& terme = "__/__/____") {
    return test::ajouterEvenementRepro(test::evenementRepro(animal, numero, type, date, voir, terme));
  }

  // Clicks then double-clicks a cell (a hidden column shown for the time of it); returns whether
  // the pop-up menu opened, and closes it.
  static bool doubleCliquer(Repro_ListeTroupeau* l, int ligne, int colonne) {
    return test::doubleCliquerMenu(l->grille(), l->menuFlot2(), ligne, colonne, test::ColonneCachee::Montree);
  }

  // Selects rows `de` to `a` (the anchor first) and presses the right button on the list.
  static void boutonDroit(Repro_ListeTroupeau* l, int de, int a) {
    ui::Grille* g = l->grille();
    g->setLigne(de);
    g->setLigneSel(a);
    test::boutonDroitCellule(g, 1, 2);
  }

  // "Recherche" on a column, the panel filled, then "Chercher".
  static void chercher(Repro_ListeTroupeau* l, int colonne, const std::function<void(ui::PanneauxRecherche&)>& remplir,
                       const QString& bouton) {
    ASSERT_TRUE(doubleCliquer(l, 1, colonne));
    ASSERT_TRUE(test::cliquer(l, "MenuFlotRecherche2"));
    remplir(*l->panneaux());
    ASSERT_TRUE(test::cliquer(l, bouton));
  }

  static std::string ilYA(long jours) { return ajouterJours(dateDuJourSysteme(), -jours); }

  Repro* repro_ = nullptr;
};

// --- Which females, and the event each one shows ---------------------------------------------------

TEST_F(ListeFemelles, NormalViewListsTheEweLambsAndEwesWithTheirNewestEvent) {
  const int a = femelle("FR4000000017", "Brebis lait", "0001 Brebis", ilYA(45));
  evenement(a, "FR4000000017", 1, "01/06/2023", "18/06/2023");
  auto g = test::evenementRepro(a, "FR4000000017", 6, "01/02/2023", "__/__/____", "01/05/2023");
  g.RangAgnelage = 2;
  g.Observation = "Echo positive";
  g.NumMedic = 3;
  const int gestation = test::ajouterEvenementRepro(g);  // the newest record, with an older date
  const int b = femelle("FR4000000005", "Agnelles Repro");
  const int c = femelle("FR4000000009", "Brebis viande de réforme");
  femelle("FR4000000003", " Brebis lait");     // a leading blank
  femelle("FR4000000004", "Agnelles Repro 2");  // not the whole category
  femelle("FR4000000006", "brebis lait");      // letter case counts
  auto belier = test::animalVierge("FR4000000007");
  belier.identite.Categorie = "Béliers";
  test::ajouterAnimal(belier);
  femelle("@@@4000000008");
  auto sortie = test::brebisVierge("FR4000000001");
  sortie.identite.Statut = "S";
  const int partie = test::ajouterAnimal(sortie);
  const int j1 = femelle("FR4000012345");
  const int j2 = femelle("FR9900012345");

  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->windowTitle(), "Trevane - Korvel - Liste des Agnelles et Brebis de l'exploitation");
  EXPECT_EQ(l->vue(), repro::VueFemelles::Normale);
  ui::Grille* grille = l->grille();
  // Ordered by their last five characters; equal ones in the order of the file.
  EXPECT_EQ(test::numerosGrille(grille), (std::vector<int>{b, c, a, j1, j2}));
  EXPECT_EQ(l->ensemble().numeros(), (std::vector<int>{a, b, c, j1, j2}));
  const std::vector<QString> attendu = {QString::number(a), QString::number(gestation), "FR4000000017", "00", "",
                                        "0001 Brebis", "Brebis lait", "45 jours", "2", "01/02/2023", "Gestation",
                                        "Echo positive", "Oui", "Non", "__/__/____", "01/05/2023", "Lacaune Lait"};
  for (int col = 0; col < kColonnesFemelles; ++col) EXPECT_EQ(grille->texte(3, col), attendu[col]) << col;
  // A female without an event: her identity alone.
  EXPECT_EQ(grille->texte(1, 1), "");
  EXPECT_EQ(grille->texte(1, 9), "");
  EXPECT_EQ(grille->texte(1, 12), "");
  EXPECT_EQ(grille->texte(0, 4), "Ordre");
  EXPECT_EQ(grille->texte(0, 14), "Sevrage");
  EXPECT_EQ(grille->texte(0, 15), "Terme");
  EXPECT_EQ(grille->largeurColonne(14), 0);
  EXPECT_EQ(grille->largeurColonne(15), 0);
  EXPECT_EQ(grille->largeurColonne(2), 2000);
  EXPECT_EQ(grille->largeurColonne(7), 700);
  // Even rows shaded at building; the planned dates in red.
  EXPECT_EQ(grille->couleurFond(1, 2), QColor(Qt::white));
  EXPECT_EQ(grille->couleurFond(2, 2), QColor(255, 255, 225));
  EXPECT_EQ(grille->couleurTexte(3, 15), QColor(255, 0, 0));
  EXPECT_EQ(grille->couleurTexte(3, 2), QColor(Qt::black));
  EXPECT_EQ(grille->ligne(), 1);
  EXPECT_EQ(repro_->grille2()->largeurColonne(14), 0);
  EXPECT_EQ(repro_->grille2()->largeurColonne(15), 0);

  // With "Sortis" ticked the female that has left is listed too.
  ui::decharger("Repro");
  test::traiterEvenements();
  partage::FiltreTroupeau = {0, 1};
  l = ouvrir();
  EXPECT_EQ(test::numerosGrille(l->grille()), (std::vector<int>{partie, b, c, a, j1, j2}));
}

// The list chooses its females and orders them as the decoded records say, whatever their stored
// bytes: texts with letters outside ASCII (stored as one Windows-1252 byte, decoded as two), blank
// and odd statuses, every herd, a slot of zero bytes, in each view and with or without "Sortis".
TEST_F(ListeFemelles, TheChoiceAndOrderAreThoseOfTheDecodedRecordsWhateverTheirBytes) {
  struct Cas {
    const char* numero;
    const char* categorie;
    const char* statut;
    int reserve1;
  };
  const std::vector<Cas> cas = {
      {"FR40000É0012", "Brebis lait", "", 0},        // a short number decoded from two bytes
      {"FR4000000E12", "Brebis réformée", "", 1},    // a category beginning with "Brebis"
      {"FR40000000e12", "Agnelles Repro", "  ", 0},  // a blank status: present
      {"FR4000000012", "Agnelles Répro", "", 0},     // not the list's category
      {"  FR4000000É1", "Brebis", "S", 1},           // left the farm
      {"FR4000000091", "Brebi", "", 0},              // not the list's category
      {"FR4000000092", "Brebis viande", "é", -1},    // a status beyond ASCII: not present
      {"FRÀ", "Brebis lait", "", 2},                 // a number shorter than five characters
      {"@@@4000000093", "Brebis lait", "", 0},       // deleted
      {"FR4000000094", "Brebis lait", "", 0},        // overwritten with zero bytes below
      {"FR4000000095", " Brebis lait", "", 1},       // a leading blank
      {"FR4000000096", "Agnelles Repro", "", 1},
      {"FR4000000097", "Agnelles Repros", "", 0},  // not the list's categories
      {"FR4000000098", "Agnelles Repro x", "", 0},
      {"FR4000000099", "Agnelles", "", 0},
      {"FR4000000090", "brebis lait", "", 0},
  };
  std::vector<int> numeros;
  for (const Cas& c : cas) {
    auto a = test::brebisVierge(c.numero);
    a.identite.Categorie = c.categorie;
    a.identite.Statut = c.statut;
    a.identite.Reserve1 = static_cast<std::int16_t>(c.reserve1);
    numeros.push_back(test::ajouterAnimal(a));
  }
  const int longueur = FichierEnregistrements<EnrIdentite>::longueur();
  ASSERT_TRUE(ecrireBloc(chemins::Identites,
                         static_cast<std::uint64_t>(numeros[9] - 1) * static_cast<std::uint64_t>(longueur),
                         std::string(static_cast<std::size_t>(longueur), '\0')));
  // Events for the planned views: lambings awaited, weanings planned.
  for (int k : {0, 2, 4, 6, 7, 11}) evenement(numeros[k], cas[k].numero, 3, "01/01/2024", "18/01/2024", "26/05/2024");
  for (int k : {1, 2, 7}) evenement(numeros[k], cas[k].numero, 9, "01/06/2024", "01/08/2024");

  // What the decoded records give.
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  const int dernier = dernierEnregistrement(compteurs::Identites);
  for (repro::VueFemelles vue :
       {repro::VueFemelles::Normale, repro::VueFemelles::AgnelagesPrevus, repro::VueFemelles::SevragesPrevus})
    for (int option : {0, 1, 2})
      for (bool sortis : {false, true}) {
        std::vector<int> retenues;
        for (int n = 1; n <= dernier; ++n) {
          const EnrIdentite f = identites.lire(n);
          if (estSupprime(f.NumNational) || (!sortis && !rogner(f.Statut).empty())) continue;
          if (repro::estFemelleDeListe(f) && repro::passeTroupeau(option, f)) retenues.push_back(n);
        }
        const auto montres = repro::evenementsMontres(retenues, vue);
        std::vector<int> listees;
        std::vector<std::string> cles;
        for (int n : retenues) {
          if (vue != repro::VueFemelles::Normale && !montres.count(n)) continue;
          listees.push_back(n);
          cles.push_back(numeroCourt(identites.lire(n).NumNational));
        }
        std::vector<int> attendues, evenements;
        for (std::uint32_t i : ordreCollation(cles)) {
          attendues.push_back(listees[i]);
          const auto m = montres.find(listees[i]);
          evenements.push_back(m == montres.end() ? 0 : m->second.numero);
        }

        const repro::ListeFemelles liste = repro::listeFemelles(vue, option, sortis, dateDuJourSysteme());
        const std::string quoi =
            std::to_string(static_cast<int>(vue)) + "/" + std::to_string(option) + "/" + std::to_string(sortis);
        EXPECT_EQ(liste.retenues, retenues) << quoi;
        std::vector<int> obtenues, obtenus;
        for (int i = 0; i < liste.lignes->lignes(); ++i) {
          obtenues.push_back(liste.lignes->numero(i, 0));
          obtenus.push_back(liste.lignes->numero(i, 1));
        }
        EXPECT_EQ(obtenues, attendues) << quoi;
        EXPECT_EQ(obtenus, evenements) << quoi;
      }
  // The cases the table means to show.
  const repro::ListeFemelles toutes = repro::listeFemelles(repro::VueFemelles::Normale, 0, true, dateDuJourSysteme());
  EXPECT_EQ(toutes.retenues,
            (std::vector<int>{numeros[0], numeros[1], numeros[2], numeros[4], numeros[6], numeros[7], numeros[11]}));
  const repro::ListeFemelles allaitant =
      repro::listeFemelles(repro::VueFemelles::Normale, 2, false, dateDuJourSysteme());
  EXPECT_EQ(allaitant.retenues, (std::vector<int>{numeros[1], numeros[11]}));
}

TEST_F(ListeFemelles, TheWindowAndItsPanelsFitTheScreen) {
  femelle("FR4000000001");
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  test::traiterEvenements();
  EXPECT_LE(l->x() + l->width(), 1280);
  EXPECT_LE(l->y() + l->height(), 720);
  EXPECT_GE(l->width(), 13665 / 15);
  for (int k : {1, 3, 5, 8, 10}) {
    const QRect r = l->panneaux()->cadre(k)->geometry();
    EXPECT_LE(r.right(), l->width()) << k;
    EXPECT_LE(r.bottom(), l->height()) << k;
  }
}

TEST_F(ListeFemelles, TheHerdOptionOfTheReproductionWindow) {
  const int a = femelle("FR4000000001");
  // "Laitier" keeps the females whose Reserve1 is 0, that is all of them; "Allaitant" none.
  for (const auto& [option, attendus] : std::vector<std::pair<int, std::vector<int>>>{{1, {a}}, {2, {}}}) {
    partage::FiltreTroupeau = {option, 0};
    Repro_ListeTroupeau* l = ouvrir();
    ASSERT_TRUE(l);
    EXPECT_EQ(test::numerosGrille(l->grille()), attendus) << option;
    EXPECT_EQ(l->grille()->lignes(), 2);
    ui::decharger("Repro");
    test::traiterEvenements();
  }
}

TEST_F(ListeFemelles, PlannedLambingsListTheFemalesAwaitingOne) {
  const int a = femelle("FR4000000001");
  const int lutte = evenement(a, "FR4000000001", 3, "01/01/2024", "18/01/2024", "26/05/2024");
  evenement(a, "FR4000000001", 2, "10/01/2024");  // a later insemination without a term: passed over
  const int b = femelle("FR4000000002", "Agnelles Repro");
  const int gestation = evenement(b, "FR4000000002", 6, "01/02/2024", "__/__/____", "01/06/2024");
  const int c = femelle("FR4000000003");
  evenement(c, "FR4000000003", 6, "01/02/2024", "__/__/____", "01/06/2024");
  evenement(c, "FR4000000003", 1, "01/03/2024", "18/03/2024");  // heats since
  const int d = femelle("FR4000000004");
  evenement(d, "FR4000000004", 2, "01/01/2023", "18/01/2023", "26/05/2023");
  evenement(d, "FR4000000004", 9, "20/05/2023", "20/07/2023");  // lambed since
  const int e = femelle("FR4000000005");
  const int f = femelle("FR4000000006");
  evenement(f, "FR4000000006", 6, "01/02/2024");  // no term

  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::Agnelages);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->vue(), repro::VueFemelles::AgnelagesPrevus);
  ui::Grille* g = l->grille();
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b}));
  EXPECT_EQ(g->texte(1, 1), QString::number(lutte));
  EXPECT_EQ(g->texte(1, 10), "Lutte libre");
  EXPECT_EQ(g->texte(1, 15), "26/05/2024");
  EXPECT_EQ(g->texte(2, 1), QString::number(gestation));
  EXPECT_EQ(g->texte(2, 15), "01/06/2024");
  EXPECT_EQ(g->couleurTexte(2, 15), QColor(255, 0, 0));
  EXPECT_EQ(g->largeurColonne(15), 1000);
  EXPECT_EQ(g->largeurColonne(14), 0);
  EXPECT_EQ(repro_->grille2()->largeurColonne(15), 1000);
  EXPECT_EQ(repro_->grille2()->largeurColonne(14), 0);
  // The set searched first holds every female, listed or not.
  EXPECT_EQ(l->ensemble().numeros(), (std::vector<int>{a, b, c, d, e, f}));
}

// The list takes the animals read for the reproduction window beside it while their file is
// unchanged: opened again once it changed, it lists them as the file holds them.
TEST_F(ListeFemelles, OpenedAgainTheListShowsTheAnimalsAsTheFileHoldsThem) {
  const int a = femelle("FR4000000001");
  evenement(a, "FR4000000001", 3, "01/01/2024", "18/01/2024", "26/05/2024");
  const int b = femelle("FR4000000002", "Agnelles Repro");
  evenement(b, "FR4000000002", 6, "01/02/2024", "__/__/____", "01/06/2024");
  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::Agnelages);
  ASSERT_TRUE(l);
  EXPECT_EQ(test::numerosGrille(l->grille()), (std::vector<int>{a, b}));
  ui::decharger("Repro");
  test::traiterEvenements();

  // a leaves the list's categories, b moves to another lot.
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  EnrIdentite sortie = identites.lire(a);
  sortie.Categorie = "Agneaux";
  ASSERT_TRUE(identites.ecrire(a, sortie));
  EnrIdentite lot = identites.lire(b);
  lot.Lot = "0002 Agnelles";
  ASSERT_TRUE(identites.ecrire(b, lot));
  l = ouvrir(ui::VueRepro::Agnelages);
  ASSERT_TRUE(l);
  EXPECT_EQ(test::numerosGrille(l->grille()), std::vector<int>{b});
  EXPECT_EQ(l->grille()->texte(1, 5), "0002 Agnelles");
  ui::decharger("Repro");
  test::traiterEvenements();

  // From the general view ("Elevage"), the list reads the same.
  l = ouvrir();
  ASSERT_TRUE(l);
  EXPECT_EQ(test::numerosGrille(l->grille()), std::vector<int>{b});
  EXPECT_EQ(l->grille()->texte(1, 5), "0002 Agnelles");
}

// Opened on a planned view, the list beside the reproduction window takes the events it shows from
// the window's own walk of Repro.fic, which is read once; read once the events or the animals
// changed, the list shows what the files hold.
TEST_F(ListeFemelles, PlannedViewsReadTheEventsOnceWithTheReproductionWindow) {
  const int a = femelle("FR4000000001");
  const int lutte = evenement(a, "FR4000000001", 3, "01/01/2024", "18/01/2024", "26/05/2024");
  const int b = femelle("FR4000000002", "Agnelles Repro");
  const int agnelage = evenement(b, "FR4000000002", 9, "01/01/2024", "01/03/2024");
  const int c = femelle("FR4000000003", "Agneaux");
  const int gestation = evenement(c, "FR4000000003", 6, "01/02/2024", "__/__/____", "01/06/2024");
  using Montres = std::vector<std::pair<int, int>>;  // each female listed and the event she shows
  const auto montres = [](const ui::LignesEnregistrements& l) {
    Montres m;
    for (int i = 0; i < l.lignes(); ++i) m.emplace_back(l.numero(i, 0), l.numero(i, 1));
    return m;
  };
  test::OuverturesFichier ouvertures(chemin(compteurs::Repro.fichier).string());
  const auto verifier = [&](ui::VueRepro vue, const Montres& attendus, const char* quand) {
    Repro_ListeTroupeau* l = ouvrir(vue);
    ASSERT_TRUE(l) << quand;
    EXPECT_EQ(ouvertures.compter(), 1) << quand << ": Repro.fic read again for the list";
    Montres m;
    for (int r = 1; r < l->grille()->lignes(); ++r)
      if (!l->grille()->texte(r, 0).isEmpty())
        m.emplace_back(l->grille()->texte(r, 0).toInt(), l->grille()->texte(r, 1).toInt());
    EXPECT_EQ(m, attendus) << quand;
    ui::decharger("Repro");
    test::traiterEvenements();
  };
  verifier(ui::VueRepro::SevragesBrebis, {{b, agnelage}}, "weanings");
  verifier(ui::VueRepro::Agnelages, {{a, lutte}}, "lambings");

  // c joins the list's categories, Repro.fic unchanged.
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  EnrIdentite brebis = identites.lire(c);
  brebis.Categorie = "Brebis lait";
  ASSERT_TRUE(identites.ecrire(c, brebis));
  const std::string jour = dateDuJourSysteme();
  EXPECT_EQ(montres(*repro::listeFemelles(repro::VueFemelles::AgnelagesPrevus, 0, false, jour).lignes),
            (Montres{{a, lutte}, {c, gestation}}));
  // a comes on heat, b is weaned.
  evenement(a, "FR4000000001", 1, "01/03/2024", "18/03/2024");
  evenement(b, "FR4000000002", 8, "01/03/2024");
  EXPECT_EQ(montres(*repro::listeFemelles(repro::VueFemelles::AgnelagesPrevus, 0, false, jour).lignes),
            (Montres{{c, gestation}}));
  EXPECT_EQ(montres(*repro::listeFemelles(repro::VueFemelles::SevragesPrevus, 0, false, jour).lignes), Montres{});
  ouvertures.compter();
  verifier(ui::VueRepro::Agnelages, {{c, gestation}}, "events added");
  verifier(ui::VueRepro::SevragesBrebis, {}, "events added");
}

// A planned view made of the events the reproduction window found for the list beside it holds,
// row for row and cell for cell, the rows the list makes walking Repro.fic itself, and the same set
// of females retained, for every herd option, with or without "Sortis".
TEST_F(ListeFemelles, PlannedViewsFromTheWindowsWalkHoldTheRowsOfTheListsOwnWalk) {
  const auto brebis = [](const std::string& numero, const std::string& categorie, const std::string& statut,
                         int reserve1) {
    auto a = test::brebisVierge(numero);
    a.identite.Categorie = categorie;
    a.identite.Statut = statut;
    a.identite.Reserve1 = static_cast<std::int16_t>(reserve1);
    a.identite.Lot = "0001 Brebis";
    return test::ajouterAnimal(a);
  };
  const auto acte = [](int animal, const std::string& numero, int type, const std::string& date,
                       const std::string& voir, const std::string& terme, const std::string& observation) {
    EnrRepro e = test::evenementRepro(animal, numero, type, date, voir, terme);
    e.Observation = observation;
    e.RangAgnelage = 2;
    e.NumMedic = static_cast<std::int16_t>(type % 2);
    return test::ajouterEvenementRepro(e);
  };
  const int a = brebis("FR4000000009", "Brebis lait", "", 0);
  acte(a, "FR4000000009", 3, "01/01/2024", "18/01/2024", "26/05/2024", "Lutte de printemps");
  const int b = brebis("FR4000000002", "Agnelles Repro", "", 1);
  acte(b, "FR4000000002", 9, "01/01/2024", "01/03/2024", "__/__/____", "Deux agneaux");
  const int c = brebis("FR4000000007", "Brebis viande", "S", 0);  // left the farm
  acte(c, "FR4000000007", 2, "01/02/2024", "18/02/2024", "01/07/2024", "");
  const int d = brebis("FR4000000004", "Brebis lait", "", 1);  // on heat since her mating
  acte(d, "FR4000000004", 4, "01/01/2024", "18/01/2024", "26/05/2024", "");
  acte(d, "FR4000000004", 1, "01/03/2024", "18/03/2024", "__/__/____", "Retour");
  const int e = brebis("FR4000000005", "Agneaux", "", 0);  // not of the list's categories
  acte(e, "FR4000000005", 3, "01/01/2024", "18/01/2024", "26/05/2024", "");
  brebis("FR4000000003", "Brebis lait", "", 0);  // no event
  const int g = brebis("FR4000000001", "Brebis", "", 1);
  acte(g, "FR4000000001", 6, "01/02/2024", "__/__/____", "01/06/2024", "Echographie positive");
  acte(g, "FR4000000001", 9, "01/06/2024", "01/08/2024", "__/__/____", "");
  const int h = brebis("FR4000000006", "Brebis lait", "S", 1);  // left, lambed
  acte(h, "FR4000000006", 9, "01/05/2024", "01/07/2024", "__/__/____", "Agnelage difficile");
  acte(0, "FR1", 9, "01/01/2024", "01/03/2024", "__/__/____", "");

  struct Liste {
    std::vector<int> retenues;
    std::vector<std::pair<int, int>> numeros;
    std::vector<std::vector<std::string>> cellules;
    bool operator==(const Liste&) const = default;
  };
  const std::string jour = dateDuJourSysteme();
  const auto liste = [&](repro::VueFemelles vue, int option, bool sortis) {
    const repro::ListeFemelles l = repro::listeFemelles(vue, option, sortis, jour);
    Liste r{l.retenues, {}, {}};
    for (int i = 0; i < l.lignes->lignes(); ++i) {
      r.numeros.emplace_back(l.lignes->numero(i, 0), l.lignes->numero(i, 1));
      r.cellules.push_back(l.lignes->textesLigne(i));
    }
    return r;
  };
  test::OuverturesFichier ouvertures(chemin(compteurs::Repro.fichier).string());
  for (const auto& [vueRepro, vue] : std::vector<std::pair<ui::VueRepro, repro::VueFemelles>>{
           {ui::VueRepro::Agnelages, repro::VueFemelles::AgnelagesPrevus},
           {ui::VueRepro::SevragesBrebis, repro::VueFemelles::SevragesPrevus}}) {
    ASSERT_TRUE(ouvrir(vueRepro));
    ui::decharger("Repro");
    test::traiterEvenements();
    ouvertures.compter();
    // The events as the window's walk found them...
    std::vector<Liste> servies;
    for (int option : {0, 1, 2})
      for (bool sortis : {false, true}) servies.push_back(liste(vue, option, sortis));
    EXPECT_EQ(ouvertures.compter(), 0) << "Repro.fic read again for the list";
    // ... and as the list finds them once Repro.fic was written since (the same bytes).
    const FichierEnregistrements<EnrRepro> evenements{std::string(compteurs::Repro.fichier)};
    ASSERT_TRUE(evenements.ecrire(1, evenements.lire(1)));
    std::size_t k = 0;
    for (int option : {0, 1, 2})
      for (bool sortis : {false, true}) {
        const Liste lue = liste(vue, option, sortis);
        EXPECT_GE(ouvertures.compter(), 1);
        EXPECT_EQ(servies[k].retenues, lue.retenues) << static_cast<int>(vue) << "/" << option << "/" << sortis;
        EXPECT_EQ(servies[k].numeros, lue.numeros) << static_cast<int>(vue) << "/" << option << "/" << sortis;
        EXPECT_EQ(servies[k].cellules, lue.cellules) << static_cast<int>(vue) << "/" << option << "/" << sortis;
        ++k;
      }
  }
  // The cases the farm means to show.
  const Liste agnelages = liste(repro::VueFemelles::AgnelagesPrevus, 0, true);
  EXPECT_EQ(agnelages.numeros, (std::vector<std::pair<int, int>>{{c, 3}, {a, 1}}));
  EXPECT_EQ(agnelages.retenues, (std::vector<int>{a, b, c, d, 6, g, h}));
  EXPECT_EQ(liste(repro::VueFemelles::SevragesPrevus, 0, false).numeros,
            (std::vector<std::pair<int, int>>{{g, 8}, {b, 2}}));
}

TEST_F(ListeFemelles, PlannedWeaningsListTheEwesWhoseLambsAreNotWeaned) {
  const int a = femelle("FR4000000001");
  const int agnelage = evenement(a, "FR4000000001", 9, "01/01/2024", "01/03/2024");
  evenement(a, "FR4000000001", 1, "01/04/2024", "18/04/2024");  // other events since
  const int b = femelle("FR4000000002");
  evenement(b, "FR4000000002", 9, "01/01/2024", "01/03/2024");
  evenement(b, "FR4000000002", 8, "01/03/2024");  // weaned
  const int c = femelle("FR4000000003");
  evenement(c, "FR4000000003", 9, "01/01/2024");  // no planned weaning
  const int d = femelle("FR4000000004");
  evenement(d, "FR4000000004", 9, "01/01/2023", "01/03/2023");
  evenement(d, "FR4000000004", 8, "01/03/2023");
  const int second = evenement(d, "FR4000000004", 9, "02/01/2024", "02/03/2024");

  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::SevragesBrebis);
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, d}));
  EXPECT_EQ(g->texte(1, 1), QString::number(agnelage));
  EXPECT_EQ(g->texte(1, 14), "01/03/2024");
  EXPECT_EQ(g->texte(2, 1), QString::number(second));
  EXPECT_EQ(g->texte(2, 14), "02/03/2024");
  EXPECT_EQ(g->texte(0, 14), "Sevrage");
  EXPECT_EQ(g->largeurColonne(14), 1000);
  EXPECT_EQ(g->largeurColonne(15), 0);
  EXPECT_EQ(repro_->grille2()->largeurColonne(14), 1000);
  (void)b;
  (void)c;
}

TEST_F(ListeFemelles, AFlockWithoutEweShowsOneEmptyRow) {
  test::ajouterAnimal(test::animalVierge("FR4000000001"));
  for (ui::VueRepro vue : {ui::VueRepro::Generale, ui::VueRepro::Agnelages, ui::VueRepro::SevragesBrebis}) {
    Repro_ListeTroupeau* l = ouvrir(vue);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->grille()->lignes(), 2);
    EXPECT_EQ(l->grille()->texte(1, 0), "");
    EXPECT_EQ(l->grille()->texte(0, 2), "N° Identification");
    ui::decharger("Repro");
    test::traiterEvenements();
  }
}

TEST_F(ListeFemelles, EventsOfTheFemalesAsEachViewShowsThem) {
  // One female per sequence of records, oldest first: what each view shows (record index in the
  // sequence, -1 nothing).
  struct Cas {
    std::vector<std::pair<int, bool>> evenements;  // kind, with its planned date
    int normale, agnelages, sevrages;
  };
  const std::vector<Cas> cas = {
      {{}, -1, -1, -1},
      {{{4, true}, {2, false}}, 1, 0, -1},
      {{{6, true}, {5, false}}, 1, -1, -1},
      {{{6, true}, {10, false}}, 1, -1, -1},
      {{{9, true}, {7, false}, {1, true}}, 2, -1, 0},
      {{{9, true}, {8, false}}, 1, -1, -1},
      {{{9, false}}, 0, -1, -1},
      {{{3, true}, {0, false}}, 1, -1, -1},
  };
  std::vector<int> femelles;
  std::vector<std::vector<int>> numerosEvenements;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const std::string numero = "FR40000000" + std::to_string(10 + i);
    const int f = femelle(numero);
    femelles.push_back(f);
    numerosEvenements.emplace_back();
    for (const auto& [type, date] : cas[i].evenements) {
      const std::string d = date ? "01/06/2024" : "__/__/____";
      numerosEvenements.back().push_back(evenement(f, numero, type, "01/01/2024", type == 9 ? d : "__/__/____", type == 9 ? "__/__/____" : d));
    }
  }
  // A deleted record of the first female and a record of nobody play no part.
  evenement(femelles[0], "@@@", 9, "01/01/2024", "01/03/2024");
  evenement(0, "FR1", 9, "01/01/2024", "01/03/2024");
  for (const auto& [vue, quel] : std::vector<std::pair<repro::VueFemelles, int Cas::*>>{
           {repro::VueFemelles::Normale, &Cas::normale},
           {repro::VueFemelles::AgnelagesPrevus, &Cas::agnelages},
           {repro::VueFemelles::SevragesPrevus, &Cas::sevrages}}) {
    const auto montres = repro::evenementsMontres(femelles, vue);
    for (std::size_t i = 0; i < cas.size(); ++i) {
      const int attendu = cas[i].*quel;
      const auto it = montres.find(femelles[i]);
      if (attendu < 0) {
        EXPECT_EQ(it, montres.end()) << i << " vue " << static_cast<int>(vue);
      } else {
        ASSERT_NE(it, montres.end()) << i << " vue " << static_cast<int>(vue);
        EXPECT_EQ(it->second.numero, numerosEvenements[i][static_cast<std::size_t>(attendu)]) << i;
      }
    }
  }
}

// --- Searches --------------------------------------------------------------------------------------

TEST_F(ListeFemelles, SearchesNarrowTheSetSearchAfterSearch) {
  const int a = femelle("FR4000012345", "Brebis lait", "0001 Brebis");
  const int b = femelle("FR9900012345", "Agnelles Repro", "0002 Maternité");
  const int c = femelle("FR4000000003", "Brebis lait", "0002 Maternité");
  evenement(a, "FR4000012345", 1, "01/06/2023", "18/06/2023");
  evenement(b, "FR9900012345", 6, "01/02/2024", "__/__/____", "01/07/2024");
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Maternité");
  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::Agnelages);
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});

  // A lot search among every female of the set, in the order of the file: the planned view's
  // females and the others.
  chercher(l, 5, [](ui::PanneauxRecherche& p) { EXPECT_EQ(p.lotChoisi(), "0002 Maternité"); }, "CommandChercher_10");
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{b, c}));
  EXPECT_EQ(g->texte(1, 1), "");
  EXPECT_EQ(g->texte(1, 15), "");
  EXPECT_EQ(g->texte(1, 10), "Gestation");
  EXPECT_EQ(g->largeurColonne(15), 0);
  EXPECT_EQ(g->texte(0, 14), "Voir");
  EXPECT_EQ(g->texte(0, 4), "");
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white));
  EXPECT_EQ(l->ensemble().numeros(), (std::vector<int>{b, c}));

  // The work number among those found: a matches it but is no longer in the set.
  chercher(l, 2, [](ui::PanneauxRecherche& p) { p.numero()->setText("12345"); }, "CommandChercher_1");
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});

  // The date of the last event: a fruitless date search's message begins with the carriage return,
  // and the grid keeps its titles and one empty row; the panel stays for the next try.
  chercher(l, 9, [](ui::PanneauxRecherche& p) {
    p.debut()->setTexte("01/01/2023");
    p.fin()->setTexte("31/12/2023");
  }, "CommandChercher_8");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "\r Rien en fichier pour cette période");
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(l->ensemble().numeros(), std::vector<int>{b});
  l->panneaux()->fin()->setTexte("29/02/2024");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_8"));
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});
  EXPECT_EQ(g->texte(1, 9), "01/02/2024");

  // Fruitless on the number: the criterion, a carriage return, the message; the set stays.
  chercher(l, 2, [](ui::PanneauxRecherche& p) { p.numero()->setText("00003"); }, "CommandChercher_1");
  EXPECT_EQ(messages().journal.back().texte, "00003\r Rien en fichier pour cette période");
  EXPECT_EQ(l->ensemble().numeros(), std::vector<int>{b});
}

// A search shows each female's newest event that is not deleted, whatever the view's; a list built
// again, or searched, after an event's text grew wider widens its column, while rows unchanged keep
// the widths measured before.
TEST_F(ListeFemelles, ASearchShowsTheNewestEventNotDeletedAndWidthsFollowTheRowsThatChanged) {
  const int a = femelle("FR4000000011");
  const int b = femelle("FR4000000022");
  const int c = femelle("FR4000000033");
  evenement(a, "FR4000000011", 1, "01/03/2024", "18/03/2024");
  evenement(b, "FR4000000022", 1, "02/03/2024", "19/03/2024");
  const int plusRecent = evenement(b, "FR4000000022", 6, "03/03/2024", "__/__/____", "01/08/2024");
  evenement(a, "@@@4000000011", 6, "04/03/2024", "__/__/____", "02/08/2024");  // deleted
  test::ajouterLot(1, "Brebis");
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  ASSERT_EQ(test::numerosGrille(g), (std::vector<int>{a, b, c}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());

  // The newest event of b grows a long observation: the list built again shows it whole.
  const FichierEnregistrements<EnrRepro> evenements(chemins::Repro);
  EnrRepro e = evenements.lire(plusRecent);
  e.Observation = "Echographie de contrôle : deux agneaux, mise bas attendue au début du mois d'août";
  ASSERT_TRUE(evenements.ecrire(plusRecent, e));
  const int avant = g->columnWidth(11);
  l->RemplirListeFemelles();
  EXPECT_EQ(g->texte(2, 11).toStdString(), e.Observation);
  EXPECT_GT(g->columnWidth(11), avant);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());

  // Every female of the lot: a with her older event, b with her newest, c without any.
  chercher(l, 5, [](ui::PanneauxRecherche& p) { EXPECT_EQ(p.lotChoisi(), "0001 Brebis"); }, "CommandChercher_10");
  ASSERT_EQ(test::numerosGrille(g), (std::vector<int>{a, b, c}));
  EXPECT_EQ(g->texte(1, 9), "01/03/2024");
  EXPECT_EQ(g->texte(2, 9), "03/03/2024");
  EXPECT_EQ(g->texte(3, 9), "");
  EXPECT_EQ(g->texte(2, 1), "");
  EXPECT_EQ(g->texte(2, 15), "");
  EXPECT_EQ(g->texte(2, 11).toStdString(), e.Observation);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());

  // The observation shortened again: the next search narrows the column back to the texts shown.
  const int large = g->columnWidth(11);
  e.Observation = "Vide";
  ASSERT_TRUE(evenements.ecrire(plusRecent, e));
  chercher(l, 5, [](ui::PanneauxRecherche&) {}, "CommandChercher_10");
  EXPECT_EQ(g->texte(2, 11), "Vide");
  EXPECT_LT(g->columnWidth(11), large);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

// A search over the rows the list holds finds the rows, cells and set a search reading the files
// finds, on every column the list searches, search after search, deleted and older-dated events
// and a female without any event among them.
TEST_F(ListeFemelles, ASearchOverTheRowsHeldGivesTheRowsOfASearchReadingTheFiles) {
  const int a = femelle("FR4000012345", "Brebis lait", "0002 Maternité", "01/01/2019");
  const int b = femelle("FR9900012345", "Agnelles Repro", "0001 Brebis");
  const int c = femelle("FR4000000345", "Brebis lait", "0002 Maternité");
  const int d = femelle("FR4000000456", "Brebis viande", "0002 Maternité");
  femelle("FR4000000567", "Brebis lait", "0001 Brebis");
  evenement(a, "FR4000012345", 1, "01/03/2024", "18/03/2024");
  evenement(a, "FR4000012345", 6, "01/02/2024", "__/__/____", "01/07/2024");  // newest, older date
  evenement(b, "FR9900012345", 2, "05/03/2024", "__/__/____", "01/08/2024");
  evenement(b, "@@@9900012345", 9, "06/04/2024");  // deleted
  evenement(c, "FR4000000345", 1, "10/01/2023", "27/01/2023");
  evenement(d, "FR4000000456", 3, "15/03/2024", "__/__/____", "10/08/2024");
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Maternité");
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  const std::string jour = partage::DateDuJour.toStdString();
  const ui::CriteresFemelles criteres = {{2, CritereFemelle::Numero},
                                         {5, CritereFemelle::Lot},
                                         {6, CritereFemelle::Categorie},
                                         {9, CritereFemelle::DernierEvenement}};
  struct Cas {
    int colonne;
    std::function<void(ui::PanneauxRecherche&)> remplir;
    QString bouton;
  };
  const Cas numero{2, [](ui::PanneauxRecherche& p) { p.numero()->setText("12345"); }, "CommandChercher_1"};
  const Cas lot{5, [](ui::PanneauxRecherche&) {}, "CommandChercher_10"};
  const Cas categorie{6, [](ui::PanneauxRecherche& p) {
                        for (int i = 0; i < p.liste()->count(); ++i)
                          p.liste()->item(i)->setSelected(p.liste()->item(i)->text().trimmed() == "Brebis lait" ||
                                                          p.liste()->item(i)->text().trimmed() == "Agnelles Repro");
                      }, "CommandChercher_0"};
  const Cas date{9, [](ui::PanneauxRecherche& p) {
                   p.debut()->setTexte("01/01/2024");
                   p.fin()->setTexte("31/12/2024");
                 }, "CommandChercher_8"};
  const std::vector<std::vector<Cas>> suites = {{numero, lot}, {lot, date, categorie}, {categorie, numero},
                                                {date, lot}, {date}, {categorie, date}};
  int trouvees = 0;
  for (const auto& suite : suites) {
    l->RemplirListeFemelles();
    for (const Cas& cas : suite) {
      SCOPED_TRACE(cas.colonne);
      const std::vector<int> candidats = l->ensemble().numeros();
      // The rows held still are the files': the search takes them.
      ASSERT_TRUE(ui::lignesFemellesTenues(l->tenues(), candidats, jour));
      chercher(l, cas.colonne, cas.remplir, cas.bouton);
      // The same search reading the files, over the same set, in a grid of its own.
      ui::Grille fichiers;
      EnsembleRecherche ensemble;
      ensemble.remplacer(candidats);
      const int n = ui::RemplirEtatFemelles(fichiers, ensemble, criteres, cas.colonne, ui::valeursFemelles(*l->panneaux()),
                                            partage::DateDuJour, nullptr, ui::CandidatsFemelles::Ensemble);
      ASSERT_GT(n, 0);
      trouvees += n;
      EXPECT_EQ(l->ensemble().numeros(), ensemble.numeros());
      ASSERT_EQ(g->lignes(), fichiers.lignes());
      ASSERT_EQ(g->colonnes(), fichiers.colonnes());
      for (int r = 0; r < g->lignes(); ++r)
        for (int k = 0; k < g->colonnes(); ++k) EXPECT_EQ(g->texte(r, k), fichiers.texte(r, k)) << r << ", " << k;
    }
  }
  EXPECT_GT(trouvees, 15);
  EXPECT_TRUE(messages().journal.empty());

  // A write of the program since: the rows held are no longer taken.
  l->RemplirListeFemelles();
  ASSERT_TRUE(ui::lignesFemellesTenues(l->tenues(), l->ensemble().numeros(), jour));
  evenement(c, "FR4000000345", 1, "10/02/2024", "27/02/2024");
  EXPECT_FALSE(ui::lignesFemellesTenues(l->tenues(), l->ensemble().numeros(), jour));
}

TEST_F(ListeFemelles, NumberAndCategorySearches) {
  const int a = femelle("FR4000012345", "Brebis lait");
  const int b = femelle("FR9900012345", "Agnelles Repro");
  const int c = femelle("345", "Brebis viande");
  femelle("FR4000000345", "Brebis lait");
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  // Fewer than five characters find only the female whose whole number is that short.
  chercher(l, 2, [](ui::PanneauxRecherche& p) {
    EXPECT_EQ(p.cadre(1)->title(), "N° Identification");
    EXPECT_FALSE(p.codePays()->isVisible());
    p.numero()->setText("345");
  }, "CommandChercher_1");
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{c});
  ui::decharger("Repro");
  test::traiterEvenements();

  l = ouvrir();
  g = l->grille();
  chercher(l, 2, [](ui::PanneauxRecherche& p) { p.numero()->setText("12345"); }, "CommandChercher_1");
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{a, b}));
  // The categories: the panel's own button names; the label shown by a fruitless search is the
  // last one chosen.
  chercher(l, 6, [](ui::PanneauxRecherche& p) {
    QListWidget* liste = p.liste();
    for (int i = 0; i < liste->count(); ++i)
      if (liste->item(i)->text().trimmed() == "Agnelles Repro" || liste->item(i)->text().trimmed() == "Brebis viande")
        liste->item(i)->setSelected(true);
  }, "CommandChercher_0");
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{b});
  EXPECT_TRUE(messages().journal.empty());
  ASSERT_TRUE(test::cliquer(l, "CommandFermer_0"));
  EXPECT_FALSE(l->panneaux()->cadre(5)->isVisible());
}

TEST_F(ListeFemelles, ThePanelsTheSearchOpens) {
  femelle("FR4000000001");
  for (int k = 1; k <= 10; ++k) test::ajouterLot(k, "Lot " + std::to_string(k));
  for (int k : {3, 7}) {
    auto lot = FichierEnregistrements<EnrLot>(std::string(compteurs::Lots.fichier)).lire(k);
    lot.NomLot = "@@@";
    FichierEnregistrements<EnrLot>(std::string(compteurs::Lots.fichier)).ecrire(k, lot);
  }
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  ui::PanneauxRecherche& p = *l->panneaux();
  // The lots: those not deleted, the last written first, rows 1, 3, 5 ... shaded, as many rows as lots.
  ASSERT_TRUE(doubleCliquer(l, 1, 5));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotRecherche2"));
  ui::Grille* lots = p.grilleLots();
  EXPECT_TRUE(p.cadre(10)->isVisible());
  EXPECT_EQ(p.cadre(10)->title(), "Lots d'animaux et Situations");
  EXPECT_EQ(lots->lignes(), 9);
  EXPECT_EQ(lots->texte(1, 1), "0010");
  EXPECT_EQ(lots->texte(8, 1), "0001");
  EXPECT_EQ(lots->couleurFond(7, 1), QColor(255, 255, 225));
  EXPECT_EQ(lots->largeurColonne(3), 0);
  EXPECT_EQ(lots->largeurColonne(4), 2000);
  EXPECT_TRUE(test::controle(l, "CommandFermer_9"));
  // The categories, listed once however often the panel opens, each as stored (40 characters).
  for (int fois = 0; fois < 2; ++fois) {
    ASSERT_TRUE(doubleCliquer(l, 1, 6));
    ASSERT_TRUE(test::cliquer(l, "MenuFlotRecherche2"));
  }
  const int categories = p.liste()->count();
  EXPECT_GT(categories, 0);
  EXPECT_EQ(p.liste()->item(0)->text().size(), 40);
  EXPECT_EQ(p.liste()->findItems("Brebis lait", Qt::MatchStartsWith).size(), 1);
  // The date of the last event: today's date in " au"; the boxes are not checked and the calendar
  // buttons do nothing.
  ASSERT_TRUE(doubleCliquer(l, 1, 9));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotRecherche2"));
  EXPECT_EQ(p.cadre(8)->title(), "Dern. Even.");
  EXPECT_EQ(test::texteBoite(p.fin()), partage::DateDuJour);
  test::saisir(p.debut(), "99999999");
  EXPECT_EQ(test::texteBoite(p.debut()), "99/99/9999");
  EXPECT_EQ(messages().bips, 0);
  ASSERT_TRUE(test::cliquer(l, "CommandDate8_0"));
  EXPECT_FALSE(l->findChild<QGroupBox*>("FrameCalendrier"));
  // "X" hides every panel; a column without a panel shows none.
  ASSERT_TRUE(test::cliquer(l, "CommandFermer_8"));
  for (int k : {1, 3, 5, 8, 10}) EXPECT_FALSE(p.cadre(k)->isVisible()) << k;
  ASSERT_TRUE(doubleCliquer(l, 1, 7));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotRecherche2"));
  for (int k : {1, 3, 5, 8, 10}) EXPECT_FALSE(p.cadre(k)->isVisible()) << k;
}

// --- Sorts --------------------------------------------------------------------------------------------

TEST_F(ListeFemelles, SortsOnTheAgeInDaysAndOnTheDateOfTheLastEvent) {
  const int sans = femelle("FR4000000001", "Brebis lait", "0001 Brebis", "");
  const int sept = femelle("FR4000000002", "Brebis lait", "0001 Brebis", ilYA(220));
  const int jours45 = femelle("FR4000000003", "Brebis lait", "0001 Brebis", ilYA(45));
  const int six = femelle("FR4000000004", "Brebis lait", "0001 Brebis", ilYA(190));
  const int jours179 = femelle("FR4000000005", "Brebis lait", "0001 Brebis", ilYA(179));
  evenement(sept, "FR4000000002", 9, "15/03/2023", "15/05/2023");
  evenement(jours45, "FR4000000003", 1, "02/01/2024", "19/01/2024");
  evenement(six, "FR4000000004", 1, "30/12/2023", "16/01/2024");
  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::SevragesBrebis);
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{sept});
  // The planned view lists one female; the sort reorders the rows listed.
  ASSERT_TRUE(doubleCliquer(l, 1, 7));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotTriPlus2"));
  EXPECT_EQ(test::numerosGrille(g), std::vector<int>{sept});
  EXPECT_EQ(g->texte(1, 14), "");
  EXPECT_EQ(g->texte(1, 1), "");
  EXPECT_EQ(g->largeurColonne(14), 0);
  EXPECT_EQ(g->texte(0, 14), "Voir");
  EXPECT_EQ(g->texte(0, 4), "Ordre");
  ui::decharger("Repro");
  test::traiterEvenements();

  l = ouvrir();
  g = l->grille();
  ASSERT_TRUE(doubleCliquer(l, 1, 7));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotTriPlus2"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{sans, jours45, jours179, six, sept}));
  EXPECT_EQ(g->texte(4, 7), "6 mois");
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white));
  ASSERT_TRUE(doubleCliquer(l, 1, 7));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotTriMoins2"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{sept, six, jours179, jours45, sans}));
  // The date of the last event: the keys are the cells as shown, empty ones first in the order of
  // the rows; the rows are read again from the files, so an event recorded since shows.
  evenement(jours179, "FR4000000005", 6, "01/01/2024", "__/__/____", "01/06/2024");
  ASSERT_TRUE(doubleCliquer(l, 1, 9));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotTriPlus2"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{jours179, sans, sept, six, jours45}));
  EXPECT_EQ(g->texte(1, 10), "Gestation");
  EXPECT_EQ(g->texte(1, 9), "01/01/2024");
  EXPECT_EQ(g->texte(1, 15), "");
  ASSERT_TRUE(doubleCliquer(l, 1, 9));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotTriMoins2"));
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{jours45, jours179, six, sept, sans}));
}

// --- Double-click and right button ---------------------------------------------------------------------

TEST_F(ListeFemelles, TheDoubleClickRepaintsMarksTheCellAndClosesTheEventSheets) {
  ui::enregistrerFenetre("Repro_Saisie", [] { return new SaisieEssai; });
  for (int i = 1; i <= 3; ++i) femelle("FR400000000" + std::to_string(i));
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  // "Objet": the column is remembered, nothing more.
  EXPECT_FALSE(doubleCliquer(l, 2, 10));
  EXPECT_EQ(l->colonneTri(), 10);
  EXPECT_EQ(g->couleurFond(2, 2), QColor(255, 255, 225));
  ui::afficher("Repro_Saisie");
  EXPECT_TRUE(doubleCliquer(l, 2, 6));
  EXPECT_EQ(l->colonneTri(), 6);
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(3, 2), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 6), QColor(0, 0, 100));
  EXPECT_EQ(g->couleurTexte(2, 6), QColor(Qt::white));
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_EQ(g->colonne(), 6);
  ui::decharger("Repro");
  test::traiterEvenements();

  // An empty row: the column remembered, no repaint, no menu.
  test::ajouterAnimal(test::animalVierge("FR4000000009"));
  FichierEnregistrements<EnrIdentite> f{"\\Identite\\Identites.fic"};
  for (int i = 1; i <= 3; ++i) {
    EnrIdentite e = f.lire(i);
    e.Categorie = "Béliers";
    f.ecrire(i, e);
  }
  l = ouvrir();
  EXPECT_FALSE(doubleCliquer(l, 1, 6));
  EXPECT_EQ(l->colonneTri(), 6);
  EXPECT_EQ(l->grille()->couleurFond(1, 6), QColor(Qt::white));
}

TEST_F(ListeFemelles, TheRightButtonCopiesTheRowsIntoTheReproductionWindow) {
  std::vector<int> f;
  for (int i = 1; i <= 6; ++i) f.push_back(femelle("FR400000000" + std::to_string(i)));
  evenement(f[3], "FR4000000004", 1, "01/06/2023", "18/06/2023");
  Repro_ListeTroupeau* l = ouvrir();
  ASSERT_TRUE(l);
  ui::Grille* choisies = repro_->grille2();
  // Rows 3 to 5 into the empty row 1 and two new rows, every cell.
  boutonDroit(l, 3, 5);
  EXPECT_EQ(test::numerosGrille(choisies), (std::vector<int>{f[2], f[3], f[4]}));
  for (int col = 0; col < kColonnesFemelles; ++col) EXPECT_EQ(choisies->texte(2, col), l->grille()->texte(4, col)) << col;
  EXPECT_EQ(choisies->texte(2, 14), "18/06/2023");
  EXPECT_EQ(choisies->ligne(), 3);
  EXPECT_EQ(choisies->colonne(), 16);
  // Two more are appended; the current row is the last of the shaded rows.
  boutonDroit(l, 1, 2);
  EXPECT_EQ(test::numerosGrille(choisies), (std::vector<int>{f[2], f[3], f[4], f[0], f[1]}));
  EXPECT_EQ(choisies->ligne(), 5);
  EXPECT_EQ(choisies->ligneSel(), 5);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(choisies->couleurTexte(r, 14), QColor(255, 0, 0)) << r;
    EXPECT_EQ(choisies->couleurTexte(r, 15), QColor(255, 0, 0)) << r;
    EXPECT_EQ(choisies->couleurFond(r, 2), r % 2 ? QColor(255, 255, 225) : QColor(Qt::white)) << r;
  }
  // A female already chosen can be chosen again: six rows, the current row the fifth.
  boutonDroit(l, 1, 1);
  EXPECT_EQ(choisies->lignes(), 7);
  EXPECT_EQ(choisies->texte(6, 0), QString::number(f[0]));
  EXPECT_EQ(choisies->ligne(), 5);
  // An upward selection, or one ending on the title row, copies nothing.
  boutonDroit(l, 5, 3);
  boutonDroit(l, 2, 0);
  EXPECT_EQ(choisies->lignes(), 7);
  EXPECT_TRUE(ui::estChargee("Repro_ListeTroupeau"));
  // A click on the females grid closes the list.
  test::cliquerCellule(choisies, 1, 2);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Repro_ListeTroupeau"));
}

TEST_F(ListeFemelles, PlannedLambingsTheRightButtonOpensTheSheetForALambing) {
  ui::enregistrerFenetre("Repro_Saisie", [] { return new SaisieEssai; });
  // A lambing is recorded only while the lambing sheet is built.
  ui::enregistrerFenetre("Repro_Entrées", [] { return new ui::Feuille; });
  const std::shared_ptr<void> oubli(nullptr, [](void*) { ui::retirerFenetre("Repro_Entrées"); });
  for (int i = 1; i <= 3; ++i) {
    const std::string numero = "FR400000000" + std::to_string(i);
    const int f = femelle(numero, "Brebis lait", "000" + std::to_string(i) + " Lot");
    evenement(f, numero, 6, "01/02/2024", "__/__/____", "01/06/2024");
  }
  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::Agnelages);
  ASSERT_TRUE(l);
  // An upward selection copies nothing and opens no sheet.
  boutonDroit(l, 3, 1);
  EXPECT_FALSE(ui::estChargee("Repro_Saisie"));
  EXPECT_TRUE(ui::estChargee("Repro_ListeTroupeau"));
  // Three females at once: the sheet opens on the first, row 1 of the females grid selected before
  // its loading.
  SaisieEssai::ligneAuChargement = -1;
  boutonDroit(l, 1, 3);
  EXPECT_EQ(SaisieEssai::ligneAuChargement, 1);
  test::traiterEvenements();
  ui::Grille* choisies = repro_->grille2();
  EXPECT_EQ(choisies->lignes(), 4);
  EXPECT_EQ(choisies->ligne(), 1);
  EXPECT_EQ(choisies->ligneSel(), 1);
  QWidget* saisie = ui::fenetre("Repro_Saisie");
  ASSERT_TRUE(saisie);
  EXPECT_TRUE(saisie->windowTitle().endsWith("  Agnelage"));
  EXPECT_EQ(test::controle<QGroupBox>(saisie, "Frame1")->title(), "FR4000000001");
  EXPECT_EQ(partage::LotCourant, "0001 Lot");
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(test::controle(saisie, QStringLiteral("Option1_%1").arg(i))->isEnabled(), i == 9) << i;
  EXPECT_TRUE(test::controle<QRadioButton>(saisie, "Option1_9")->isChecked());
  EXPECT_FALSE(ui::estChargee("Repro_ListeTroupeau"));
}

TEST_F(ListeFemelles, PlannedLambingsWhileTheSheetCannotOpenTheListStays) {
  ui::enregistrerFenetre("Repro_Saisie", [] { return static_cast<QWidget*>(nullptr); });
  const int f = femelle("FR4000000001");
  evenement(f, "FR4000000001", 6, "01/02/2024", "__/__/____", "01/06/2024");
  Repro_ListeTroupeau* l = ouvrir(ui::VueRepro::Agnelages);
  ASSERT_TRUE(l);
  partage::LotCourant = "x";
  boutonDroit(l, 1, 1);
  test::traiterEvenements();
  EXPECT_EQ(test::numerosGrille(repro_->grille2()), std::vector<int>{f});
  EXPECT_EQ(repro_->grille2()->texte(1, 15), "01/06/2024");
  EXPECT_TRUE(ui::estChargee("Repro_ListeTroupeau"));
  EXPECT_EQ(partage::LotCourant, "x");
}

}  // namespace
}  // namespace korvel
