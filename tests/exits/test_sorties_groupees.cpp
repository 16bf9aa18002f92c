// The grouped exit (Ident_Sorties_Gr): the list taken over from the group entry consultation, the
// counts by sex, one exit record per animal with its own band, order and breed, and the refusals.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "BoiteMasquee.h"
#include "Compteur.h"
#include "EnrIdentite.h"
#include "EssaiBoites.h"
#include "EssaiSorties.h"
#include "FicheSortie.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Grilles.h"
#include "Identification.h"
#include "ModuleEntree.h"
#include "ModuleRegistre.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel {
namespace {

// Checks the grouped exit window from both ends: the list it takes over when it opens, and what
// its save leaves in the record files. Animals are stored first, then a consultation window
// holding them in ListIdent is shown, and only then is Ident_Sorties_Gr opened, since it takes
// that list over and the consultation is unloaded. Command1 writes one record per animal in
// Sorties.fic, at the animal's own number, and sets its status in Identites.fic. The last test
// goes through the real windows instead of a consultation built here.
const QString kConsultation = QStringLiteral("Ident_Entrées_Engr_Cons");

class SortiesGroupees : public test::EssaiSorties {
 protected:
  // The group entry consultation as it hands its list over: one item per animal, its number as
  // item text and its record number as item data.
  void consultation(const std::vector<std::pair<int, QString>>& items) {
    ui::enregistrerFenetre(kConsultation, [items] {
      auto* w = new QWidget;
      auto* liste = new QListWidget(w);
      liste->setObjectName(QStringLiteral("ListIdent"));
      for (const auto& [numero, texte] : items) {
        // Built with the list as parent, the item is appended to it and owned by it, so the rows
        // keep the order of the vector.
        auto* item = new QListWidgetItem(texte, liste);
        item->setData(Qt::UserRole, numero);
      }
      return w;
    });
    ui::afficher(kConsultation);
  }
  // Otherwise the name would stay registered with a factory that still builds this test's list.
  void TearDown() override { ui::retirerFenetre(kConsultation); }
  static QString texte(QWidget* f, const char* nom) { return test::texteBoite(test::controle(f, QString::fromUtf8(nom))); }
};

TEST_F(SortiesGroupees, EveryListedAnimalLeavesWithItsOwnIdentity) {
  // Band, breed and sex differ from one animal to the next, so a record filled from another
  // animal's data shows up below.
  const int a = animal("FR1000000001", "M", 1, "", "Lacaune Lait", "Agneau", "0001 Brebis");
  const int b = animal("FR1000000002", "F", 2, "", "Manech", "Agnelle", "0001 Brebis");
  const int c = animal("FR1000000003", "MF", 3, "", "Basco", "Agneau", "0001 Brebis");
  const int d = animal("FR1000000004", "", 4, "", "Texel", "Agnelle", "0002 Engrais");
  // Number 999 belongs to no animal and comes before c, so c moves from index 3 of this list to
  // index 2 of the exit's list.
  consultation({{a, "FR1000000001"}, {b, "FR1000000002"}, {999, "FR9999999999"}, {c, "FR1000000003"}, {d, "FR1000000004"}});
  test::ajouterCarte(compteurs::TiersCliAnim, "Coop Ovine");
  // Kept whole so that the end of the test can prove that a single byte of the 1288 changed.
  const std::string identiteA = test::octetsEnregistrement("\\Identite\\Identites.fic", a, 1288);

  QWidget* f = ui::afficher(QStringLiteral("Ident_Sorties_Gr"));
  ASSERT_NE(f, nullptr);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kConsultation));
  auto* liste = test::controle<QListWidget>(f, "ListIdent");
  ASSERT_EQ(liste->count(), 4);  // the item naming no animal is left out
  EXPECT_EQ(liste->item(2)->text(), "FR1000000003");
  // The male and female boxes each read 2 for the sexes M, F, MF and empty; the total is written
  // on two digits.
  EXPECT_EQ(texte(f, "TextNb_10"), "2");
  EXPECT_EQ(texte(f, "TextNb_11"), "2");
  EXPECT_EQ(texte(f, "TextNb_0"), "04");
  EXPECT_FALSE(test::controle(f, "TextNb_10")->isEnabled());
  // The boxes show the last animal of the list, d, and the shared current number stays on it, even
  // after the save.
  EXPECT_EQ(texte(f, "TextGris_3").trimmed(), "Texel");
  EXPECT_EQ(texte(f, "Combo1_3").trimmed(), "0002 Engrais");
  EXPECT_EQ(partage::NumAnimalCourant, d);

  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(f, "Combo1_1"), "Coop Ovine"));
  // The weight is typed once for the group and stored as it is in each record: 120, not 120 / 4.
  test::controle<QLineEdit>(f, "TextNb_1")->setText("120");
  test::controle<QLineEdit>(f, "TextNb_5")->setText("800");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(textesAffiches().isEmpty());
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Gr"));

  // Starting from a blank record and comparing bytes means that a field not set here must have
  // been left blank by the save.
  EnrSortie attendu = EnrSortie::disposition().vierge();
  attendu.NumAnimal = static_cast<std::int16_t>(a);
  attendu.NumNational = "FR1000000001";
  attendu.Bande = 1;
  attendu.Ordre = "Ordre 01";
  attendu.Race = "Lacaune Lait";
  // The category is not a's own, Agneau, but the Agnelle of d, the animal shown; band, order and
  // breed are a's.
  attendu.CategorieSortie = "Agnelle";
  attendu.Destination = "Coop Ovine";
  attendu.DateSortie = kAujourdhui;
  // A masked box left empty is stored with its mask, not as an empty text.
  attendu.HeureSortie = "__:__";
  attendu.NbAnimaux = "04";
  attendu.Poids = "120";
  attendu.PrixTotal = "800";
  attendu.DateNotification = attendu.DatePasseport = "__/__/____";
  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Sorties.fic", a, 657), test::octetsSortie(attendu));
  std::string identite = identiteA;
  // Offset 150 is the status: S marks the animal as gone, and no other byte of the record may
  // move.
  identite[150] = 'S';
  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Identites.fic", a, 1288), identite);

  const FichierEnregistrements<EnrSortie> sorties{"\\Identite\\Sorties.fic"};
  const FichierEnregistrements<EnrIdentite> identites{"\\Identite\\Identites.fic"};
  const std::vector<std::tuple<int, int, std::string>> animaux = {{b, 2, "Manech"}, {c, 3, "Basco"}, {d, 4, "Texel"}};
  for (const auto& [n, bande, race] : animaux) {
    const EnrSortie s = sorties.lire(n);
    EXPECT_EQ(s.NumAnimal, n);
    EXPECT_EQ(s.Bande, bande);
    EXPECT_EQ(s.Race, race);
    EXPECT_EQ(s.Ordre, "Ordre 0" + std::to_string(bande));
    EXPECT_EQ(s.NbAnimaux, "04");
    EXPECT_EQ(s.Poids, "120");
    EXPECT_EQ(identites.lire(n).Statut, "S");
  }
  // A grouped exit adds no event to Portées.fic, unlike the exit of part of a batch.
  EXPECT_EQ(lireCompteur(compteurs::Portees), 0);
  EXPECT_EQ(partage::NumAnimalCourant, d);
}

TEST_F(SortiesGroupees, AnEmptyListWritesNothingAndCloses) {
  animal("FR1000000001");
  consultation({});
  const auto avant = instantane();
  QWidget* f = ui::afficher(QStringLiteral("Ident_Sorties_Gr"));
  ASSERT_NE(f, nullptr);
  // With no animal the two counts stay empty, while the total reads 00.
  EXPECT_TRUE(texte(f, "TextNb_10").isEmpty());
  EXPECT_TRUE(texte(f, "TextNb_11").isEmpty());
  EXPECT_EQ(texte(f, "TextNb_0"), "00");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Gr"));
  EXPECT_EQ(instantane(), avant);
}

TEST_F(SortiesGroupees, RefusesAGroupExitWithoutDate) {
  const int a = animal("FR1000000001");
  consultation({{a, "FR1000000001"}});
  const auto avant = instantane();
  QWidget* f = ui::afficher(QStringLiteral("Ident_Sorties_Gr"));
  // The window opens with today's date, which the first test saves without typing it, so the box
  // has to be emptied here.
  test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->vider();
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_EQ(textesAffiches(), QStringList{sorties::kMessageDateSortie});
  EXPECT_TRUE(ui::estChargee("Ident_Sorties_Gr"));
  EXPECT_EQ(instantane(), avant);
}

}  // namespace

// The whole road with the real windows: rows of the register selected, the right button opens the
// group consultation, its "Sortie" opens the grouped exit on the same animals, which all leave.
class SortiesDepuisLeRegistre : public test::EssaiSorties {
 protected:
  // Here the consultation's name leads to the real window, so its own list and its button are
  // under test.
  SortiesDepuisLeRegistre() {
    registre::enregistrerFenetres();
    entree::enregistrerFenetres();
  }
};

TEST_F(SortiesDepuisLeRegistre, TheGroupSelectedInTheRegisterLeavesTogether) {
  const int horsGroupe = animal("FR9000000009", "F", 9, "", "Texel", "Brebis lait", "0003 Brebis");
  const int a = animal("FR1000000001", "M", 1, "", "Texel", "Agneau", "0002 Engrais");
  const int b = animal("FR1000000002", "F", 2, "", "Texel", "Agnelle", "0002 Engrais");
  const int c = animal("FR1000000003", "F", 3, "", "Texel", "Agnelle", "0002 Engrais");
  const std::string autre = test::octetsEnregistrement("\\Identite\\Identites.fic", horsGroupe, 1288);

  // The register lists the newest first: C, B, A, then the animal outside the group.
  auto* r = qobject_cast<registre::Identification*>(ui::afficher(QStringLiteral("Identification")));
  ASSERT_TRUE(r);
  test::traiterEvenements();
  ui::Grille* g = r->grille();
  test::cliquerCellule(g, 1, 1);
  // The click sets the start of the selection and this its end: rows 1 to 3, so C, B and A, while
  // row 4 stays out.
  g->setLigneSel(3);
  test::boutonDroitCellule(g, 3, 1);
  test::traiterEvenements();
  QWidget* consultation = ui::fenetre(kConsultation);
  ASSERT_TRUE(consultation);
  ASSERT_TRUE(test::cliquer(consultation, "Command2"));
  test::traiterEvenements();

  QWidget* f = ui::fenetre(QStringLiteral("Ident_Sorties_Gr"));
  ASSERT_TRUE(f);
  EXPECT_FALSE(ui::estChargee(kConsultation));
  auto* liste = test::controle<QListWidget>(f, "ListIdent");
  ASSERT_EQ(liste->count(), 3);
  EXPECT_EQ(liste->item(0)->text(), "FR1000000003");
  EXPECT_EQ(liste->item(0)->data(Qt::UserRole).toInt(), c);
  EXPECT_EQ(liste->item(2)->data(Qt::UserRole).toInt(), a);
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_10")), "1");
  EXPECT_EQ(test::texteBoite(test::controle(f, "TextNb_11")), "2");

  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(textesAffiches().isEmpty());
  EXPECT_FALSE(ui::estChargee(QStringLiteral("Ident_Sorties_Gr")));
  const FichierEnregistrements<EnrSortie> sorties{"\\Identite\\Sorties.fic"};
  const FichierEnregistrements<EnrIdentite> identites{"\\Identite\\Identites.fic"};
  for (const int n : {a, b, c}) {
    EXPECT_EQ(sorties.lire(n).NumAnimal, n);
    EXPECT_EQ(sorties.lire(n).NbAnimaux, "03");
    EXPECT_EQ(identites.lire(n).Statut, "S");
  }
  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Identites.fic", horsGroupe, 1288), autre);
}

}  // namespace
