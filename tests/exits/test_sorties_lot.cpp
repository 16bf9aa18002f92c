// The exit of part of a batch (Ident_Sorties_Engr) and its consultation (Ident_Sorties_Engr_Cons):
// the counts checked against the batch's own counters, the batch state and the journal event
// written, the lambing consultation's "Etat au" boxes, and the exit shown given back.
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Compteur.h"
#include "EnrIdentite.h"
#include "EssaiBoites.h"
#include "EssaiSorties.h"
#include "FicheSortie.h"
#include "FichierEnregistrements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel {
namespace {

// Checks the exit of part of a batch against the three files it touches and the boxes of an open
// lambing consultation. The batch's state text ends its twelve counters with the animals already
// out, the males left and the females left, and an exit moves heads from the last two to the
// first. The windows are opened through the shared current animal and event numbers, which must be
// set beforehand. Counts are checked when a box is left and again by Command1, which then rewrites
// the state, writes the exit record and appends a journal event.
const char* const kEtat = "01/02/03/04/05/06/07/08/09/02/03/04/XY  ";
const QString kAgnelageCons = QStringLiteral("Repro_Entrées_Cons");

class SortiesLot : public test::EssaiSorties {
 protected:
  void SetUp() override {
    test::ajouterLot(1, "Brebis", "Parc A", "Bergerie 1");
    // The state is forty characters: twelve two-digit counters, each followed by a slash, then a
    // tail, here XY and two blanks. Counters 10 to 12 are 02, 03 and 04, so three males and four
    // females are left.
    lot_ = animal("FR2000000010", "MF", 1, kEtat, "Lacaune Lait", "Agneaux", "0001 Brebis");
  }
  void TearDown() override { ui::retirerFenetre(kAgnelageCons); }

  QWidget* ouvrir(const char* nom = "Ident_Sorties_Engr", int portee = 0) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(lot_);
    partage::NumPorteeCourante = static_cast<std::int16_t>(portee);
    QWidget* f = ui::afficher(QString::fromUtf8(nom));
    test::activer(f);
    return f;
  }
  // The lambing consultation with its twelve counter boxes, open.
  QWidget* ouvrirAgnelage() {
    ui::enregistrerFenetre(kAgnelageCons, [] {
      auto* w = new QWidget;
      // The boxes count from 0: TextNbGr_9 shows counter 10, and so on up to TextNbGr_11 for
      // counter 12.
      for (int k = 0; k < 12; ++k) (new QLineEdit(w))->setObjectName(QStringLiteral("TextNbGr_%1").arg(k));
      return w;
    });
    return ui::afficher(kAgnelageCons);
  }
  static QString texte(QWidget* f, const char* nom) { return test::texteBoite(test::controle(f, QString::fromUtf8(nom))); }
  static QLineEdit* boite(QWidget* f, const char* nom) { return test::controle<QLineEdit>(f, QString::fromUtf8(nom)); }
  EnrIdentite identite() const { return FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(lot_); }

  int lot_ = 0;
};

TEST_F(SortiesLot, APartOfTheBatchLeavesWithItsCountersAndJournal) {
  // Rank 1 matches the batch; 2, 3 and 4 are counters 10 to 12, 9 is counter 1 and R the first
  // reserve. Counter 1, the category and the reserve are carried over to event 2.
  evenement("FR2000000010", 1, 2, 3, 4, "Vente", 9, "R");
  QWidget* agnelage = ouvrirAgnelage();
  QWidget* f = ouvrir();
  EXPECT_EQ(texte(f, "TextGris_1"), "01");
  EXPECT_EQ(texte(f, "TextNb_10"), "03");
  EXPECT_EQ(texte(f, "TextNb_11"), "04");
  EXPECT_EQ(texte(f, "TextNb_0"), "07");
  EXPECT_FALSE(test::controle(f, "Combo1_0")->isVisibleTo(f));
  EXPECT_EQ(texte(f, "Combo1_0"), QString::fromStdString(completerA("Vente", 25)));

  // Leaving the box pads the count, adds up 2 + 4 = 6 and updates the open consultation: 3 - 2 = 1
  // male left.
  test::saisir(boite(f, "TextNb_10"), "2");
  EXPECT_EQ(texte(f, "TextNb_10"), "02");
  EXPECT_EQ(texte(f, "TextNb_0"), "06");
  EXPECT_EQ(texte(agnelage, "TextNbGr_10"), "01");
  // Now 2 + 1 = 3 leave, so counter 10 becomes 2 + 3 = 5 and the females left 4 - 1 = 3.
  test::saisir(boite(f, "TextNb_11"), "1");
  EXPECT_EQ(texte(f, "TextNb_0"), "03");
  EXPECT_EQ(texte(agnelage, "TextNbGr_9"), "05");
  EXPECT_EQ(texte(agnelage, "TextNbGr_11"), "03");
  test::saisir(boite(f, "TextNb_1"), "100");
  EXPECT_EQ(texte(f, "TextNb_1"), "100.00");
  EXPECT_EQ(texte(f, "TextNb_2"), "33.33");
  boite(f, "TextNb_7")->setText("5.75");
  boite(f, "TextNb_8")->setText("11.5");
  boite(f, "TextNb_4")->setText("3");
  test::controle<QTextEdit>(f, "RichTextBox")->setPlainText("Trois agneaux");
  const std::string identiteAvant = test::octetsEnregistrement("\\Identite\\Identites.fic", lot_, 1288);

  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(textesAffiches().isEmpty());
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Engr"));

  std::string attenduIdentite = identiteAvant;
  // The status becomes S although one male and three females remain.
  attenduIdentite[150] = 'S';
  // Only counters 10 to 12 change in the state; the nine before them and the tail with its blanks
  // must come back as they were.
  attenduIdentite.replace(1198, 40, "01/02/03/04/05/06/07/08/09/05/01/03/XY  ");
  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Identites.fic", lot_, 1288), attenduIdentite);

  const EnrSortie s = FichierEnregistrements<EnrSortie>("\\Identite\\Sorties.fic").lire(lot_);
  EXPECT_EQ(s.NbAnimaux, "03");
  EXPECT_EQ(s.Poids, "100.00");
  EXPECT_EQ(s.Bande, 1);
  EXPECT_EQ(s.Observation, "Trois agneaux");

  EnrPortee p = EnrPortee::disposition().vierge();
  p.NumEnr = 2;
  p.NumNational = "FR2000000010";
  p.Rang = 1;
  p.Compteur1 = 9;
  p.Compteur10 = 5;
  p.Compteur11 = 1;
  p.Compteur12 = 3;
  p.Evenement = "Sortie";
  p.DateEvenement = kAujourdhui;
  p.Quantite1 = 2;
  p.Quantite2 = 1;
  // 5.75 and 11.5 are exact in binary, so the float fields can be compared byte for byte.
  p.Quantite3 = 5.75f;
  p.Quantite4 = 11.5f;
  p.Quantite5 = 3;
  p.Lot = "0001 Brebis";
  // This place is not the Parc A or Bergerie 1 given to the batch in SetUp, so a save taking it
  // from there would fail.
  p.Localisation = "Bergerie";
  p.Categorie = "Vente";
  p.Reserve1 = "R";
  p.Reserve2 = "Parc du bas";
  p.Observation = "Trois agneaux";
  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Portées.fic", 2, 529), test::octetsPortee(p));
  EXPECT_EQ(lireCompteur(compteurs::Portees), 2);
  EXPECT_EQ(texte(agnelage, "TextNbGr_9"), "05");
  EXPECT_EQ(texte(agnelage, "TextNbGr_10"), "01");
  EXPECT_EQ(texte(agnelage, "TextNbGr_11"), "03");
}

TEST_F(SortiesLot, RefusesMoreAnimalsThanRemainWhenABoxIsLeftAndAtTheSave) {
  const auto avant = instantane();
  QWidget* f = ouvrir();
  // Only three males are left, so 4 is refused as soon as the box is left: the count is wiped and
  // the focus comes back to it.
  test::saisir(boite(f, "TextNb_10"), "4");
  EXPECT_EQ(textesAffiches(), QStringList{sorties::kMessageSortiesSuperieures});
  EXPECT_TRUE(texte(f, "TextNb_10").isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), test::controle(f, "TextNb_10"));
  EXPECT_EQ(instantane(), avant);

  // A count never left is checked again by the save.
  boite(f, "TextNb_11")->setText("5");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_EQ(textesAffiches().size(), 2);
  EXPECT_EQ(textesAffiches().back(), sorties::kMessageSortiesSuperieures);
  EXPECT_TRUE(texte(f, "TextNb_11").isEmpty());
  EXPECT_TRUE(ui::estChargee("Ident_Sorties_Engr"));
  EXPECT_EQ(instantane(), avant);

  boite(f, "TextNb_11")->setText("1");
  test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->vider();
  test::cliquer(f, "Command1");
  EXPECT_EQ(textesAffiches().back(), sorties::kMessageDateSortie);
  EXPECT_EQ(instantane(), avant);
}

TEST_F(SortiesLot, ABatchWithoutJournalStartsFromItsOwnState) {
  QWidget* f = ouvrir();
  boite(f, "TextNb_10")->setText("1");
  boite(f, "TextNb_11")->setText("4");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  ASSERT_EQ(lireCompteur(compteurs::Portees), 1);
  const EnrPortee p = FichierEnregistrements<EnrPortee>("\\Identite\\Portées.fic").lire(1);
  // Counter 1 and the reserve start blank without an earlier event; the 01 that opens the state is
  // not copied into the event.
  EXPECT_EQ(p.Compteur1, 0);
  // From the state's 02, 03 and 04: 2 + 1 + 4 = 7 out, 3 - 1 = 2 males and 4 - 4 = 0 females left.
  EXPECT_EQ(p.Compteur10, 7);
  EXPECT_EQ(p.Compteur11, 2);
  EXPECT_EQ(p.Compteur12, 0);
  EXPECT_EQ(p.Reserve1, "");
  EXPECT_EQ(identite().EtatGroupe, "01/02/03/04/05/06/07/08/09/07/02/00/XY");
}

TEST_F(SortiesLot, AStateWithoutCountersGetsTwoDigitsEverywhere) {
  // A batch whose state holds nothing: its counters read 0, so only a count of 0 is accepted.
  const int seul = animal("FR2000000020", "F", 0, "");
  partage::NumAnimalCourant = static_cast<std::int16_t>(seul);
  QWidget* f = ui::afficher(QStringLiteral("Ident_Sorties_Engr"));
  // Empty counts are taken as 0, and the save then writes all twelve counters as 00 with no tail.
  boite(f, "TextNb_10")->setText("");
  boite(f, "TextNb_11")->setText("");
  test::cliquer(f, "Command1");
  test::traiterEvenements();
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(seul).EtatGroupe,
            "00/00/00/00/00/00/00/00/00/00/00/00/");
}

TEST_F(SortiesLot, ConsultationSavedWithoutChangeLeavesTheBatchAsItWas) {
  evenement("FR2000000010", 1, 2, 3, 4, "Vente", 9, "R");
  {
    QWidget* f = ouvrir();
    boite(f, "TextNb_10")->setText("2");
    boite(f, "TextNb_11")->setText("1");
    boite(f, "TextNb_7")->setText("5.75");
    test::controle<QTextEdit>(f, "RichTextBox")->setPlainText("Trois agneaux");
    test::cliquer(f, "Command1");
    test::traiterEvenements();
  }
  ASSERT_EQ(lireCompteur(compteurs::Portees), 2);
  const std::string identiteAvant = test::octetsEnregistrement("\\Identite\\Identites.fic", lot_, 1288);
  const std::string sortieAvant = test::octetsEnregistrement("\\Identite\\Sorties.fic", lot_, 657);
  const EnrPortee montree = FichierEnregistrements<EnrPortee>("\\Identite\\Portées.fic").lire(2);

  QWidget* agnelage = ouvrirAgnelage();
  QWidget* c = ouvrir("Ident_Sorties_Engr_Cons", 2);
  EXPECT_EQ(texte(c, "TextGris_1"), "1");
  EXPECT_EQ(texte(c, "TextNb_10"), "02");
  EXPECT_EQ(texte(c, "TextNb_11"), "01");
  EXPECT_EQ(texte(c, "TextNb_0"), "03");
  EXPECT_EQ(texte(c, "TextNb_7"), "5.75");
  EXPECT_EQ(texte(c, "RichTextBox"), "Trois agneaux");
  EXPECT_FALSE(test::controle(c, "TextGris_4")->isVisibleTo(c));
  // The exit shown is given back: three males remain before it, so three may leave.
  test::saisir(boite(c, "TextNb_10"), "3");
  // One male is left after the exit and the two shown are added back: 1 + 2 = 3, so 3 passes.
  EXPECT_TRUE(textesAffiches().isEmpty());
  test::saisir(boite(c, "TextNb_10"), "2");
  test::cliquer(c, "Command1");
  test::traiterEvenements();
  EXPECT_TRUE(textesAffiches().isEmpty());
  EXPECT_FALSE(ui::estChargee("Ident_Sorties_Engr_Cons"));
  EXPECT_EQ(texte(agnelage, "TextNbGr_9"), "05");
  EXPECT_EQ(texte(agnelage, "TextNbGr_10"), "01");
  EXPECT_EQ(texte(agnelage, "TextNbGr_11"), "03");

  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Identites.fic", lot_, 1288), identiteAvant);
  EXPECT_EQ(test::octetsEnregistrement("\\Identite\\Sorties.fic", lot_, 657), sortieAvant);
  // Saving from the consultation appends event 3 and leaves event 2 in place; apart from its own
  // number the new one must equal it.
  ASSERT_EQ(lireCompteur(compteurs::Portees), 3);
  EnrPortee nouveau = FichierEnregistrements<EnrPortee>("\\Identite\\Portées.fic").lire(3);
  EXPECT_EQ(nouveau.NumEnr, 3);
  nouveau.NumEnr = montree.NumEnr;
  EXPECT_EQ(test::octetsPortee(nouveau), test::octetsPortee(montree));
}

TEST_F(SortiesLot, ConsultationOfNoEventOfTheBatchShowsNothingAndWritesNothing) {
  evenement("FR2000000010", 1, 2, 3, 4);
  const int autre = evenement("FR2000000099", 1, 2, 3, 4);
  const int autreRang = evenement("FR2000000010", 2, 2, 3, 4);
  const auto avant = instantane();
  // Two numbers that are no record, two past the three events, one event of another animal and one
  // of the same number but of rank 2.
  for (int portee : {0, -1, 4, 99, autre, autreRang}) {
    QWidget* c = ouvrir("Ident_Sorties_Engr_Cons", portee);
    EXPECT_TRUE(texte(c, "TextGris_0").isEmpty()) << portee;
    EXPECT_FALSE(test::controle(c, "Command1")->isEnabled());
    test::cliquer(c, "Command1");
    ui::decharger(QStringLiteral("Ident_Sorties_Engr_Cons"));
  }
  test::traiterEvenements();
  EXPECT_EQ(instantane(), avant);
}

}  // namespace
}  // namespace korvel
