// The entry of a milk control driven offscreen: a group control over several ewes with the exact
// bytes of every record, the individual modes ewe after ewe, the proposals, the date messages, the
// refusals, the rows without a ewe, the mode kept when the milk window comes back to the front,
// a save stopped by a full disk and completed, and the controllers with their "+".
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "EnrTiers.h"
#include "EssaiBoites.h"
#include "EssaiLait.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "LaitSaisie.h"

namespace korvel {
namespace {

using lait::LaitSaisie;
using test::ControleAttendu;

// The same spelling of a number ties a grid row to its animal record, its lactation and its
// control records, so the helpers and the expected bytes all go through these constants.
const std::string kA = "FR 1000000001", kB = "FR 1000000002", kC = "FR 1000000003";

// Tests on the sheet keep one order: records on disk with fermeTroisBrebis or single calls,
// ouvrirLait, poserBrebis for the rows of ewes, then choisirMode, which returns the sheet opened
// in a mode (0 group, 1 and 2 individual). Later steps work on what the earlier ones left.
class SaisieLait : public test::EssaiLait {
 protected:
  // Indexes used below: 0 the quantity, 1 to 7 the laboratory results, 20 the number of controlled
  // ewes, 21 to 24 the other herd figures, 25 the control number.
  static QLineEdit* nb(QWidget* s, int i) { return test::controle<QLineEdit>(s, QStringLiteral("TextNb_%1").arg(i)); }
  // The grey boxes answer the typed ones: 0 shows the average in group mode or the ewe's own
  // quantity in the individual modes, and the following indexes repeat the laboratory results.
  static QLineEdit* gris(QWidget* s, int i) { return test::controle<QLineEdit>(s, QStringLiteral("TextGris_%1").arg(i)); }
  // Index 0 is the start of the period and 1 its end; an empty box reads "__/__/____", not an
  // empty string.
  static ui::BoiteMasquee* date(QWidget* s, int i) {
    return test::controle<ui::BoiteMasquee>(s, QStringLiteral("MaskEdBoxDate_%1").arg(i));
  }
  static QString titre(QWidget* s) { return test::controle<QLabel>(s, "LabelTitre")->text(); }
  // The top line of a ewe: her national number, working number and name joined by two blanks.
  static QString ligneTitre(const test::LigneBrebis& b) {
    // A ewe without a name keeps the second pair of blanks: C gives "FR 1000000003  103  ", ending
    // in two blanks.
    return QString::fromStdString(b.numNational + "  " + b.travail + "  " + b.nom);
  }

  // The three ewes of the farm: A with her animal record in mastitis and a lactation at control 2,
  // B with her animal record and no lactation, C with a lactation and no animal record.
  void fermeTroisBrebis() {
    // With record 1 taken, the first control saved by a test is record 2 and the count starts at
    // 1, hence the 2, 3 and 4 read back further down.
    test::ajouterControle(test::controleVierge("FR 9999999999", 1, 1, "01/02/2010"));  // record 1: another ewe
    ajouterBrebis(kA, "01/01/2009", "Mammite clinique", "01/03/2010");
    ajouterBrebis(kB, "01/10/2009");
    // The proposals come from this record: control 2 makes the next one 3, and its date 10/02/2010
    // becomes the start of the new period. The total 100.5 is what A's new quantity is added to.
    ajouterLactationBrebis(kA, 2, 2, "10/02/2010", "20/12/2009", "100.5");  // 1
    // Control 0 with an empty date and an empty total is the case of a ewe who has lambed but was
    // never controlled.
    ajouterLactationBrebis(kC, 1, 0, "", "05/01/2010", "");               // 2
    // The card must exist before the sheet opens, since saisirControle picks this very name in the
    // list of controllers.
    test::ajouterCarte(compteurs::TiersSanit, "Contrôle laitier du Rouergue");
  }
  std::vector<test::LigneBrebis> troisBrebis() {
    // C is animal 7 on purpose, so that a row's position and its animal number differ. The age
    // column is not what gets recorded: B shows "5 mois" here and her control says "165 jours".
    return {{"1", kA, "101", "Rosette", "14 mois", "0001 Traite", "20/12/2009", "2"},
            {"2", kB, "102", "Biscotte", "5 mois", "0001 Traite", "", "0"},
            {"7", kC, "103", "", "", "0002 Taries", "05/01/2010", "1"}};
  }

  // The boxes of a control typed as a breeder would.
  static void saisirControle(LaitSaisie* s, const QString& quantite) {
    // ASSERT_TRUE needs a function returning void, and its failure leaves this helper only: the
    // calling test goes on with the boxes half filled.
    test::saisir(test::controle(s, "Text1_1"), "R12");
    ASSERT_TRUE(test::choisir(test::controle<QComboBox>(s, "Combo1"), "Contrôle laitier du Rouergue"));
    test::saisir(nb(s, 21), "250");
    test::saisir(nb(s, 22), "40");
    test::saisir(nb(s, 23), "2");
    test::saisir(nb(s, 24), "1");
    // The quantity comes after the number of controlled ewes is in place, because the average is
    // worked out when the quantity changes and not when the number of ewes does.
    test::saisir(nb(s, 0), quantite);
    const char* labo[7] = {"65.5", "52", "12500", "310", "0", "0.8", "neg"};
    // The results are set directly instead of typed key by key; the last one, "neg", is text and
    // must go through to the record unchanged.
    for (int i = 0; i < 7; ++i) nb(s, i + 1)->setText(labo[i]);
    test::controle<QTextEdit>(s, "RichTextBox")->setPlainText("Première ligne\nSeconde");
  }

  // A control record as this farm's group control writes it for a ewe.
  static ControleAttendu attendu(int n, const test::LigneBrebis& b) {
    // Age, mastitis date and running total stay unset here: they differ from ewe to ewe and each
    // caller fills in what it expects.
    ControleAttendu c;
    c.n = n;
    c.num = b.numNational;
    // std::stoi throws on an empty string, so only rows with a working number and a lactation rank
    // can be passed in.
    c.travail = std::stoi(b.travail);
    c.nom = b.nom;
    c.lot = b.lot;
    c.nbAnimaux = 3;
    c.agnelage = b.agnelage;
    c.lactation = std::stoi(b.lactation);
    c.du = "10/02/2010";
    c.au = "15/03/2010";
    // From 10/02/2010 to 15/03/2010: 18 days to the end of February and 15 in March make 33, the
    // last day counted and the first not.
    c.duree = 33;
    // One number serves the whole group: it is A's control 2 plus one, and C gets 3 as well
    // although her own lactation stood at 0.
    c.numControle = 3;
    c.reference = "R12";
    c.controleur = "Contrôle laitier du Rouergue";
    // The five herd figures follow boxes 20 to 24 in order; the first is the proposed number of
    // ewes, which saisirControle does not type.
    c.troupeau = {3, 250, 40, 2, 1};
    // 100 shared by 3 ewes, cut to the 10 characters of the field: two digits, the point and seven
    // decimals.
    c.qte = "33.3333333";
    // Group saves carry "1" here and individual saves "0", as the test of the individual modes
    // checks.
    c.prodJour = "1";
    c.labo = {"65.5", "52", "12500", "310", "0", "0.8", "neg"};
    // The text box separates lines with a bare line feed; the record holds a carriage return and a
    // line feed.
    c.observation = "Première ligne\r\nSeconde";
    return c;
  }
};

// --- The group control --------------------------------------------------------------------------

TEST_F(SaisieLait, AGroupControlRecordsEveryEweAndCarriesTheirLactationsForward) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  const auto brebis = troisBrebis();
  poserBrebis(f, brebis);
  // Row 2 is selected before the group option is clicked, to show that a group control ignores the
  // selection and begins at row 1.
  LaitSaisie* s = choisirMode(f, 0, 2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "Trevane - Korvel - Lait - Enregistrement de contrôle - GAEC des Sources");
  EXPECT_TRUE(test::controle<QGroupBox>(s, "FrameMoyenne")->isVisibleTo(s));
  EXPECT_TRUE(titre(s).isEmpty());
  // On a screen of 1280 x 720, a title bar of 30 pixels included.
  EXPECT_LE(s->frameGeometry().bottom() + 30, 720) << s->frameGeometry().y() << " " << s->height();
  EXPECT_LE(s->frameGeometry().right(), 1280) << s->width();
  EXPECT_EQ(s->brebisCourante(), 0) << "the control starts with row 1";
  EXPECT_EQ(nb(s, 20)->text(), "3");
  EXPECT_EQ(nb(s, 25)->text(), "3");
  EXPECT_EQ(date(s, 0)->texte(), "10/02/2010");
  EXPECT_EQ(date(s, 1)->texte(), "15/03/2010");
  saisirControle(s, "100");
  // The box shows the average with 15 significant digits while the record holds only 10
  // characters, so the two expected texts differ.
  EXPECT_EQ(gris(s, 0)->text(), "33.3333333333333");
  EXPECT_EQ(gris(s, 1)->text(), "65.5");
  EXPECT_EQ(gris(s, 7)->text(), "neg");
  // Taken before the click, this copy proves at the end that the save really rewrote the
  // lactations.
  const std::string lactaAvant = test::octets(chemins::Lacta);

  ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
  // Pending events are run before asking whether the sheet is still loaded, so that a deferred
  // closing has taken place.
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(lait::kSaisie)) << "the group save closes the sheet";

  ControleAttendu a = attendu(2, brebis[0]);
  // The month figures in these tests agree with days divided by 30.5 and cut to a whole number:
  // 438 / 30.5 = 14.36, so 14.
  a.age = "14 mois";  // 438 days
  a.sanitaire = "01/03/2010";
  a.cumul = "133.833333";  // 100.5 + 33.3333333333333, cut to its 10 characters
  ControleAttendu b = attendu(3, brebis[1]);
  // From 01/10/2009 to 15/03/2010 there are 165 days; an age below 180 days is written in days.
  b.age = "165 jours";
  b.cumul = "33.3333333";  // no lactation: her quantity alone
  ControleAttendu c = attendu(4, brebis[2]);
  c.cumul = "33.3333333";  // an empty total counts 0; no animal record: no age, no mastitis
  const std::string lait = test::octets(chemins::Lait);
  // A control takes 716 bytes: the record already there plus one for each of the three ewes.
  ASSERT_EQ(lait.size(), 4u * 716);
  EXPECT_EQ(lait.substr(716), octetsControle(a) + octetsControle(b) + octetsControle(c));
  // The count is kept in a file of its own as text ended by a carriage return and a line feed, and
  // it counts the older record too.
  EXPECT_EQ(test::octets(compteurs::Lait.chemin), "4\r\n");
  // Two lactations before, two after: B has none and the save creates none for her. A and C both
  // move to control 3 and to the end date, and keep their lambing date.
  EXPECT_EQ(test::octets(chemins::Lacta),
            test::octetsLactationBrebis(1, kA, 2, 3, "15/03/2010", "20/12/2009", "133.833333") +
                test::octetsLactationBrebis(2, kC, 1, 3, "15/03/2010", "05/01/2010", "33.3333333"));
  EXPECT_NE(lactaAvant, test::octets(chemins::Lacta));

  // The milk window lists the new controls when it comes back to the front.
  f->RemplirControlesLait();
  // The newest control is listed first: record 4 is on row 1, so record 2, which is A's, is on row
  // 3.
  EXPECT_EQ(f->grille1()->texte(1, 0), "4");
  EXPECT_EQ(f->grille1()->texte(3, 1), QString::fromStdString(kA));
}

TEST_F(SaisieLait, AQuantityWithoutControlledEwesLeavesTheAverageEmpty) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  // Without a number of ewes there is nothing to divide by, and the average must stay empty
  // instead of showing the whole quantity.
  nb(s, 20)->clear();
  nb(s, 0)->setText("30");
  EXPECT_EQ(gris(s, 0)->text(), "");
  nb(s, 20)->setText("3");
  EXPECT_EQ(gris(s, 0)->text(), "") << "the average follows the quantity box only";
  // The box already reads 30, and QLineEdit signals a change only when the text differs, so this
  // line alone brings no new average. The 45 that follows does: 45 / 3 = 15.
  nb(s, 0)->setText("30");
  nb(s, 0)->setText("45");
  EXPECT_EQ(gris(s, 0)->text(), "15");
  nb(s, 20)->setText("0");
  // The added point changes the text but not the value, which forces a new calculation with zero
  // ewes: the division is skipped and the box is emptied.
  nb(s, 0)->setText("45.");
  EXPECT_EQ(gris(s, 0)->text(), "");
}

// --- The individual modes -------------------------------------------------------------------------

TEST_F(SaisieLait, EachIndividualModeRecordsOneEweASaveAndStepsToTheNext) {
  struct Cas {
    int mode;
    bool resultatsVides;  // "Saisie individuelle" empties the results too
  };
  for (const Cas& cas : {Cas{1, true}, Cas{2, false}}) {
    SCOPED_TRACE(cas.mode);
    // Each mode gets its own folder, so the record numbers start again from the same farm; without
    // it the second pass would find the first pass's controls.
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    fermeTroisBrebis();
    lait::Lait* f = ouvrirLait();
    const auto brebis = troisBrebis();
    poserBrebis(f, brebis);
    LaitSaisie* s = choisirMode(f, cas.mode);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(test::controle<QGroupBox>(s, "FrameMoyenne")->isVisibleTo(s));
    EXPECT_EQ(titre(s), ligneTitre(brebis[0]));
    saisirControle(s, "2.5");
    EXPECT_EQ(gris(s, 0)->text(), "2.5") << "the quantity of the ewe as typed";

    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
      test::traiterEvenements();
      // The count was 1, so it reads 2, 3 and 4 after the three saves: one record a click.
      EXPECT_EQ(lireCompteur(compteurs::Lait), 2 + i);
      // The third save closes the sheet, so s must not be used any more from here on.
      if (i == 2) break;
      ASSERT_TRUE(ui::estChargee(lait::kSaisie)) << i;
      EXPECT_EQ(titre(s), ligneTitre(brebis[static_cast<std::size_t>(i) + 1]));
      // Grid rows count from 1 and i from 0: after the first save (i = 0) the second ewe is under
      // way on row 2.
      EXPECT_EQ(f->grille2()->ligne(), i + 2) << "the milk window shows the ewe under way";
      EXPECT_EQ(nb(s, 0)->text(), "") << "the quantity is emptied";
      EXPECT_EQ(gris(s, 0)->text(), "");
      EXPECT_EQ(nb(s, 1)->text().isEmpty(), cas.resultatsVides);
      EXPECT_EQ(gris(s, 3)->text().isEmpty(), cas.resultatsVides);
      // What stays for the next ewe.
      EXPECT_EQ(date(s, 0)->texte(), "10/02/2010");
      EXPECT_EQ(date(s, 1)->texte(), "15/03/2010");
      EXPECT_EQ(nb(s, 25)->text(), "3");
      EXPECT_EQ(test::texteBoite(test::controle(s, "Text1_1")), "R12");
      EXPECT_EQ(test::controle<QComboBox>(s, "Combo1")->currentText(), "Contrôle laitier du Rouergue");
      EXPECT_EQ(nb(s, 21)->text(), "250");
      EXPECT_EQ(test::controle<QTextEdit>(s, "RichTextBox")->toPlainText(), "Première ligne\nSeconde");
      // Typed for the ewe now shown: 3 goes to B and 4 to C, which the records confirm after the
      // loop.
      nb(s, 0)->setText(i == 0 ? "3" : "4");
    }
    EXPECT_FALSE(ui::estChargee(lait::kSaisie)) << "the last ewe's save closes the sheet";

    // The records: each ewe her own quantity; the results of the first ewe kept in "(Qté)".
    const FichierEnregistrements<EnrLait> fichier(chemins::Lait);
    const std::string quantites[3] = {"2.5", "3", "4"};
    for (int i = 0; i < 3; ++i) {
      const EnrLait l = fichier.lire(2 + i);
      EXPECT_EQ(l.NumNational, brebis[static_cast<std::size_t>(i)].numNational);
      EXPECT_EQ(l.QteLait, quantites[i]);
      EXPECT_EQ(l.NbAnimaux, 3);
      // In mode 1 the results were emptied after A and not typed again, so B and C have none; in
      // mode 2 the 65.5 typed once reaches all three.
      EXPECT_EQ(l.Tb, cas.resultatsVides && i > 0 ? "" : "65.5") << i;
      EXPECT_EQ(l.ProdJour, "0");
    }
    // A's total of 100.5 plus her 2.5 gives 103, written without decimals.
    EXPECT_EQ(fichier.lire(2).Cumul, "103");
    // C's total was empty and counts as 0, so it becomes her 4 alone.
    EXPECT_EQ(fichier.lire(4).Cumul, "4");
    // The windows are unloaded while the temporary folder still exists; it goes at the end of this
    // pass, when dossier is destroyed.
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

// --- Age and mastitis ------------------------------------------------------------------------------

TEST(AgeEtMammite, AgeOnTheControlDateAndTheMastitisOfAMammiteState) {
  using lait::AnimalDeBrebis;
  struct Cas {
    // Each entry holds a birth date, a health state and the date of that state.
    std::vector<AnimalDeBrebis> animaux;  // highest record number first
    std::string age, mammite;
  };
  const std::string au = "15/03/2010";
  // Below 180 days the age is in days, from 180 on in whole months, as in 366 / 30.5 = 12. The
  // state has to begin with "Mammite" exactly: a small first letter, a leading blank or a missing
  // final "e" gives no mastitis date, while words after it do no harm.
  const std::vector<Cas> cas = {
      {{{"16/09/2009", "", ""}}, "5 mois", ""},  // 180 days: 5.9 months
      {{{"17/09/2009", "", ""}}, "179 jours", ""},
      {{{"15/03/2010", "", ""}}, "0 jours", ""},
      {{{"10/02/2009", "", ""}}, "13 mois", ""},   // 398 days
      {{{"15/03/2009", "", ""}}, "11 mois", ""},   // 365 days: 11.97
      {{{"14/03/2009", "", ""}}, "12 mois", ""},   // 366 days
      {{{"15/03/2011", "", ""}}, "11 mois", ""},   // a birth after the control: the days without sign
      {{{"", "Mammite", "01/03/2010"}}, "", "01/03/2010"},
      {{{"__/__/____", "Mammite gangréneuse", "02/03/2010"}}, "", "02/03/2010"},
      {{{"01/01/2009", "mammite", "01/03/2010"}}, "14 mois", ""},
      {{{"01/01/2009", " Mammite", "01/03/2010"}}, "14 mois", ""},
      {{{"01/01/2009", "Mammit", "01/03/2010"}}, "14 mois", ""},
      {{{"01/01/2009", "Boiterie", "01/03/2010"}}, "14 mois", ""},
      // Several records of one number: the scan stops at the highest "Mammite"; the age is the
      // lowest-numbered birth date seen until then.
      {{{"01/03/2010", "", ""}, {"01/01/2009", "Mammite", "05/03/2010"}, {"01/01/2008", "Mammite", "06/03/2010"}},
       "14 mois", "05/03/2010"},
      {{{"01/03/2010", "", ""}, {"", "", ""}, {"01/02/2010", "", ""}}, "42 jours", ""},
      {{{"01/03/2010", "Mammite", "07/03/2010"}, {"01/01/2009", "", ""}}, "14 jours", "07/03/2010"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto r = lait::ageEtMammite(cas[i].animaux, au);
    // The cases have no name, so the index is printed to tell which one failed.
    EXPECT_EQ(r.age, cas[i].age) << i;
    EXPECT_EQ(r.mammite, cas[i].mammite) << i;
  }
  EXPECT_EQ(lait::ageEtMammite({{"01/01/2009", "", ""}}, "__/__/____").age, "") << "no control date, no age";
}

TEST_F(SaisieLait, AgesAndMastitisOfManyEwesFromOneReadingOfTheAnimalFiles) {
  ajouterBrebis(kA, "01/01/2008", "Mammite", "06/03/2010");  // 1
  ajouterBrebis(kB, "01/10/2009");                             // 2
  ajouterBrebis(kA, "01/01/2009", "Mammite", "05/03/2010");  // 3
  // The same number with a blank on each side, in the highest record; its birth date must not win
  // over the one of record 3.
  ajouterBrebis(" " + kA + " ", "01/03/2010");                 // 4
  ajouterBrebis("FR 5", "", "Mammite", "04/03/2010");          // 5
  // Only the first 4 animals count, so the mastitis written for "FR 5" is out of reach although
  // its bytes are in the file.
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, 4));        // animal 5 is past the count
  const auto r = lait::agesEtMammites({kA, kB, "FR 5", "FR 6", ""}, "15/03/2010");
  // Read from the highest record down, record 4 gives 01/03/2010, then record 3 gives 01/01/2009
  // and stops the scan with its mastitis. Record 1 is not reached; its birth in 2008 would have
  // made A a year older.
  EXPECT_EQ(r.at(kA).age, "14 mois");
  EXPECT_EQ(r.at(kA).mammite, "05/03/2010");
  EXPECT_EQ(r.at(kB).age, "165 jours");
  EXPECT_EQ(r.at(kB).mammite, "");
  EXPECT_EQ(r.at("FR 5").mammite, "");
  // A number with no animal record still has an entry, with empty texts; at() would throw if it
  // had none. An empty number, checked next, gets no entry.
  EXPECT_EQ(r.at("FR 6").age, "");
  EXPECT_EQ(r.count(""), 0u);
}

// --- Proposals and date messages ------------------------------------------------------------------------

TEST_F(SaisieLait, TheFirstEwesCurrentLactationProposesTheControlNumberAndThePeriodStart) {
  struct Cas {
    std::vector<std::array<int, 2>> lactations;  // rank, control number (the last is the newest)
    std::string numControle, du;
  };
  // The control number is the last one plus 1. The start is the date of that last control or, when
  // the lactation has had none yet, the lambing date: control 3 gives 4 and 10/02/2010, control 0
  // gives 1 and 20/12/2009.
  const std::vector<Cas> cas = {
      {{{2, 3}}, "4", "10/02/2010"},
      {{{2, 0}}, "1", "20/12/2009"},
      {{{1, 7}, {2, 0}}, "1", "20/12/2009"},  // two lambings: the later lactation
      {{}, "", "__/__/____"},                 // no lactation: nothing proposed
  };
  for (const Cas& c : cas) {
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    for (const auto& [rang, controle] : c.lactations)
      ajouterLactationBrebis(kA, rang, controle, controle ? "10/02/2010" : "", rang == 1 ? "01/01/2009" : "20/12/2009",
                             "50");
    // Were B's lactation used, the sheet would propose control 6 from 01/03/2010, values that none
    // of the cases expects.
    ajouterLactationBrebis(kB, 1, 5, "01/03/2010", "01/01/2010", "50");  // the second ewe's plays no part
    lait::Lait* f = ouvrirLait();
    poserBrebis(f, {{"1", kA, "101", "Rosette", "", "", "", "2"}, {"2", kB, "102", "", "", "", "", "1"}});
    LaitSaisie* s = choisirMode(f, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(nb(s, 25)->text().toStdString(), c.numControle);
    EXPECT_EQ(date(s, 0)->texte().toStdString(), c.du);
    // The end date is proposed in each case, even without a lactation to start from.
    EXPECT_EQ(date(s, 1)->texte(), "15/03/2010");
    EXPECT_EQ(nb(s, 20)->text(), "2");
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

TEST_F(SaisieLait, TheDateMessagesInformWithoutBlocking) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  // Qt gives keyboard focus only inside an active window, and these messages depend on entering
  // and leaving boxes.
  test::activer(s);
  // " au" left filled while " Du" is empty: the empty box's key sorts after any date.
  date(s, 0)->vider();
  // Only the digits are typed, the mask supplying the slashes. The box just left is the one that
  // gets emptied, here the end date although the start is the one missing.
  test::saisir(date(s, 1), "15032010");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
  EXPECT_EQ(messages().journal[0].titre, "Production laitière - Dates Début et Fin");
  EXPECT_EQ(date(s, 1)->texte(), "__/__/____");
  // Entering a number box with an empty date: the warning, and the box takes what is typed.
  messages().journal.clear();
  test::taper(nb(s, 0), "12");
  ASSERT_FALSE(messages().journal.empty());
  EXPECT_EQ(messages().journal[0].texte, "Veuillez compléter les dates de contrôle");
  EXPECT_EQ(messages().journal[0].titre, "Production laitière - Dates Début et Fin de contrôle");
  EXPECT_EQ(nb(s, 0)->text(), "12");
  // With both dates, no warning.
  date(s, 0)->setTexte("10/02/2010");
  date(s, 1)->setTexte("15/03/2010");
  // The journal is cleared after the dates are set, so that only messages caused by typing in the
  // number box are counted.
  messages().journal.clear();
  test::taper(nb(s, 1), "60");
  EXPECT_TRUE(messages().journal.empty());
  // A start after the end.
  test::saisir(date(s, 0), "16032010");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(date(s, 0)->texte(), "__/__/____");
}

TEST_F(SaisieLait, TheCalendarFillsTheDateBoxOfItsButton) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  auto* cadre = test::controle<ui::FrameCalendrier>(s, "FrameCalendrier");
  ASSERT_NE(cadre, nullptr);
  EXPECT_FALSE(cadre->isVisibleTo(s));
  ASSERT_TRUE(test::cliquer(s, "CommandDate_0"));
  EXPECT_TRUE(cadre->isVisibleTo(s));
  // The signal is emitted in place of a mouse click on a day; picking a day fills the box and
  // hides the frame again.
  emit cadre->calendrier()->clicked(QDate(2010, 2, 12));
  EXPECT_EQ(date(s, 0)->texte(), "12/02/2010");
  EXPECT_FALSE(cadre->isVisibleTo(s));
  // The end date was proposed on opening, so it is emptied first: otherwise the check on
  // 15/03/2010 would pass without the button doing anything.
  date(s, 1)->vider();
  ASSERT_TRUE(test::cliquer(s, "CommandDate_1"));
  ASSERT_TRUE(test::cliquer(s, "MonthViewCommand"));
  EXPECT_EQ(date(s, 1)->texte(), "15/03/2010");
  // The calendar writes to the box whose button was pressed last, so the start picked earlier has
  // to survive.
  EXPECT_EQ(date(s, 0)->texte(), "12/02/2010");
}

TEST_F(SaisieLait, NumberBoxesTakeDigitsAndAPoint) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 1);
  // The comma of the French keypad becomes a point, the separator used in the records.
  test::taper(nb(s, 0), "12,5");
  EXPECT_EQ(nb(s, 0)->text(), "12.5");
  // A letter empties the whole box: the 12 typed before it is lost too, not just the "a" refused.
  test::taper(nb(s, 0), "12a");
  EXPECT_EQ(nb(s, 0)->text(), "");
}

// --- Refusals ----------------------------------------------------------------------------------------

TEST_F(SaisieLait, RefusalsLeaveEveryFileAsItWas) {
  struct Cas {
    const char* nom;
    // Starts from a complete and valid sheet and spoils one thing, so the message can come from
    // nothing else.
    std::function<void(LaitSaisie*)> preparer;
    QString message, titre;
  };
  const QString nombre = "il doit être un nombre entier de -32768 à 32767";
  // The last two cases rest on the limit of 32767. From 01/01/1900 to 15/03/2010 there are 40250
  // days, too many for the duration; and a count of 32765 plus the three ewes of the group would
  // reach 32768.
  const std::vector<Cas> cas = {
      {"empty start", [](LaitSaisie* s) { date(s, 0)->vider(); }, "Veuillez compléter les dates de contrôle",
       "Production laitière - Dates Début et Fin de contrôle"},
      {"empty end", [](LaitSaisie* s) { date(s, 1)->vider(); }, "Veuillez compléter les dates de contrôle",
       "Production laitière - Dates Début et Fin de contrôle"},
      {"no date", [](LaitSaisie* s) { date(s, 1)->setTexte("31/02/2010"); }, "Veuillez compléter les dates de contrôle",
       "Production laitière - Dates Début et Fin de contrôle"},
      {"half-typed date", [](LaitSaisie* s) { date(s, 0)->setTexte("1_/02/2010"); },
       "Veuillez compléter les dates de contrôle", "Production laitière - Dates Début et Fin de contrôle"},
      {"control number", [](LaitSaisie* s) { nb(s, 25)->setText("40000"); }, nombre, "Production laitière - Enregistrement"},
      {"controlled", [](LaitSaisie* s) { nb(s, 20)->setText("99999"); }, nombre, "Production laitière - Enregistrement"},
      {"days excluded", [](LaitSaisie* s) { nb(s, 24)->setText("32767.5"); }, nombre, "Production laitière - Enregistrement"},
      {"period", [](LaitSaisie* s) { date(s, 0)->setTexte("01/01/1900"); }, "plus de 32767 jours",
       "Production laitière - Enregistrement"},
      {"full file",
       [](LaitSaisie*) {
         ASSERT_TRUE(ecrireCompteur(compteurs::Lait, 32765));
       },
       "est plein", "Production laitière - Enregistrement"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    fermeTroisBrebis();
    lait::Lait* f = ouvrirLait();
    poserBrebis(f, troisBrebis());
    LaitSaisie* s = choisirMode(f, 0);
    ASSERT_NE(s, nullptr);
    saisirControle(s, "90");
    c.preparer(s);
    // Taken after preparer, since the full file case changes the count itself; an earlier copy
    // would blame the refusal for it.
    const std::string lait = test::octets(chemins::Lait), lacta = test::octets(chemins::Lacta),
                      compte = test::octets(compteurs::Lait.chemin);
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
    test::traiterEvenements();
    // Exactly one message: the first refusal ends the save.
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_TRUE(messages().journal[0].texte.contains(c.message)) << messages().journal[0].texte.toStdString();
    EXPECT_EQ(messages().journal[0].titre, c.titre);
    EXPECT_TRUE(ui::estChargee(lait::kSaisie)) << "the sheet stays open";
    EXPECT_EQ(test::octets(chemins::Lait), lait);
    EXPECT_EQ(test::octets(chemins::Lacta), lacta);
    EXPECT_EQ(test::octets(compteurs::Lait.chemin), compte);
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

TEST_F(SaisieLait, ANumberBeyondAnIntegerIsRefusedWhereItIsTyped) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  // The number of controlled ewes, the fourth herd figure and the control number share the limit
  // of a signed 16-bit integer.
  for (int i : {20, 24, 25}) {
    messages().journal.clear();
    test::saisir(nb(s, i), "32768");
    ASSERT_EQ(messages().journal.size(), 1u) << i;
    EXPECT_TRUE(messages().journal[0].texte.contains("« 32768 »")) << i;
    test::saisir(nb(s, i), "32767");
    // Still the single message of 32768: the largest value, 32767, is accepted in silence.
    EXPECT_EQ(messages().journal.size(), 1u) << i;
  }
}

TEST_F(SaisieLait, RowsWithoutAnAnimalAreNoEwes) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  const auto brebis = troisBrebis();
  // A blanked row 1, two ewes, a row naming animal 0.
  poserBrebis(f, {{"", "", "", "", "", "", "", ""}, brebis[0], {"0", "FR 0", "", "", "", "", "", ""}, brebis[1]});
  LaitSaisie* s = choisirMode(f, 0, 2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(nb(s, 20)->text(), "2");
  ASSERT_EQ(s->brebis().size(), 2u);
  // The ewes are packed together but remember their grid row, counted from 1, so that the milk
  // window can show the right one: rows 2 and 4 here.
  EXPECT_EQ(s->brebis()[0].ligne, 2);
  EXPECT_EQ(s->brebis()[1].ligne, 4);
  saisirControle(s, "10");
  ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
  EXPECT_EQ(lireCompteur(compteurs::Lait), 3);
  const FichierEnregistrements<EnrLait> fichier(chemins::Lait);
  EXPECT_EQ(fichier.lire(2).NumNational, kA);
  EXPECT_EQ(fichier.lire(3).NumNational, kB);
  EXPECT_EQ(fichier.lire(2).NbAnimaux, 2);
  // The quantity is shared between the two real ewes, 10 / 2 = 5, and not between the four rows.
  EXPECT_EQ(fichier.lire(2).QteLait, "5");

  // No ewe at all: the sheet opened by name records nothing and says so.
  poserBrebis(f, {{"", "", "", "", "", "", "", ""}});
  // The sheet is opened by its name, without an option being clicked, which is how it can appear
  // with no ewe to record.
  auto* vide = qobject_cast<LaitSaisie*>(ui::afficher(lait::kSaisie));
  test::traiterEvenements();
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(nb(vide, 20)->text(), "0");
  EXPECT_TRUE(test::controle<QLabel>(vide, "LabelTitre")->text().isEmpty());
  const std::string avant = test::octets(chemins::Lait);
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(vide, "Enregistrer"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("Aucune brebis"));
  EXPECT_EQ(test::octets(chemins::Lait), avant);
}

TEST_F(SaisieLait, TheSheetKeepsTheModeOfTheOptionClickedWhenTheMilkWindowComesBack) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  saisirControle(s, "90");
  // The milk window clicked: its refill unticks the options.
  f->RemplirControlesLait();
  EXPECT_FALSE(test::controle<QRadioButton>(f, "Option1_0")->isChecked());
  // The mode is remembered apart from the radio buttons. If the save read the buttons, now
  // unticked, it would no longer know that this is a group control.
  EXPECT_EQ(f->modeSaisie(), 0);
  EXPECT_EQ(gris(s, 0)->text(), "30");
  ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_EQ(lireCompteur(compteurs::Lait), 4) << "every ewe in one save";
  EXPECT_FALSE(ui::estChargee(lait::kSaisie));
}

TEST_F(SaisieLait, AnOptionClickedWhileTheSheetIsOpenStartsAgainFromTheSelectedRow) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  const auto brebis = troisBrebis();
  poserBrebis(f, brebis);
  LaitSaisie* s = choisirMode(f, 0);
  test::saisir(nb(s, 0), "90");
  // Clicking another option reuses the open sheet: mode 1 now starts at the selected row 3 instead
  // of row 1.
  EXPECT_EQ(choisirMode(f, 1, 3), s) << "the same sheet";
  EXPECT_EQ(titre(s), QString::fromStdString(kC + "  103  "));
  EXPECT_EQ(nb(s, 20)->text(), "3");
  // 90 / 3 from the group mode stays on show until the quantity is changed.
  EXPECT_EQ(gris(s, 0)->text(), "30") << "nothing typed is lost";
  test::saisir(nb(s, 0), "4");
  ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
  test::traiterEvenements();
  // Row 3 is the last one, so a single save ends the series; A and B, above the starting row, get
  // no control and the count only goes from 1 to 2.
  EXPECT_FALSE(ui::estChargee(lait::kSaisie)) << "the last ewe";
  EXPECT_EQ(lireCompteur(compteurs::Lait), 2);
  EXPECT_EQ(FichierEnregistrements<EnrLait>(chemins::Lait).lire(2).NumNational, kC);
}

// --- A save stopped by a full disk --------------------------------------------------------------------

// A power cut before any write of a milk control (the lactations, the controls, their count): at
// the next start the folder is as before the save or as after it.
TEST_F(SaisieLait, APowerCutBeforeAnyWriteOfTheControlLeavesTheFolderAsBeforeItOrAfterIt) {
  fermeTroisBrebis();
  LaitSaisie* s = nullptr;
  // The three functions are the preparation, the save under test and the clean-up. s is captured
  // by reference because the first one sets it and the second one clicks on it.
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        lait::Lait* f = ouvrirLait();
        poserBrebis(f, troisBrebis());
        s = choisirMode(f, 0);
        saisirControle(s, "90");
      },
      [&] { test::cliquer(s, "Enregistrer"); },
      [] {
        test::traiterEvenements();
        ui::dechargerTout();
      });
  // Two lactations, three controls and the count make six; the lower bound allows for further
  // writes along the way, but fewer would mean that part of the save was not put to the test.
  EXPECT_GE(bilan.ecritures, 6);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(SaisieLait, ASaveStoppedByAFailedWriteIsCompletedByTheNextClick) {
  // The bytes of a sound save.
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  saisirControle(s, "90");
  // With 0 no write fails, and the writes of this save can be counted. Its bytes are the reference
  // for every interrupted save below.
  essai::echouerALEcriture(0);
  ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
  const int ecritures = essai::ecrituresComptees();
  EXPECT_EQ(ecritures, 6) << "two lactations, three controls, the count";
  const std::string lait = test::octets(chemins::Lait), lacta = test::octets(chemins::Lacta),
                    compte = test::octets(compteurs::Lait.chemin);
  ui::dechargerTout();
  test::traiterEvenements();

  // Each write of the save fails in turn, each time in a fresh folder with the same farm and the
  // same boxes.
  for (int k = 1; k <= ecritures; ++k) {
    SCOPED_TRACE(k);
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    fermeTroisBrebis();
    f = ouvrirLait();
    poserBrebis(f, troisBrebis());
    s = choisirMode(f, 0);
    saisirControle(s, "90");
    messages().journal.clear();
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
    // The failure is lifted before the second click, which must be able to write everything that
    // remains.
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    // Write 3 is the first control, so when it fails no ewe is recorded yet. At 4 or 5 one or two
    // ewes are, and the message names them as recorded; at 6 only the count is missing.
    const QString m = messages().journal[0].texte;
    EXPECT_TRUE(m.contains("Un nouveau clic sur « Enregistrer » complète ce même contrôle")) << m.toStdString();
    // The lactations (writes 1 and 2), the controls (3 to 5), the count (6).
    EXPECT_TRUE(m.contains(k <= 3 ? "Aucune brebis n'est enregistrée" : k == 6 ? "compteur" : "Brebis enregistrée"))
        << m.toStdString();
    ASSERT_TRUE(ui::estChargee(lait::kSaisie));
    // No count names a record not written.
    EXPECT_LE(lireCompteur(compteurs::Lait), 1);
    // The boxes changed meanwhile do not change the control begun.
    nb(s, 0)->setText("1000");
    ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(lait::kSaisie));
    EXPECT_EQ(test::octets(chemins::Lait), lait);
    // The lactations may have been written before the failure. Adding the quantity again would
    // take A from 100.5 to 130.5 and then 160.5; equal bytes prove that the second click repeats
    // the same totals.
    EXPECT_EQ(test::octets(chemins::Lacta), lacta);
    EXPECT_EQ(test::octets(compteurs::Lait.chemin), compte);
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

// --- Controllers, "+" and "Aptitudes" ---------------------------------------------------------------

TEST_F(SaisieLait, TheControllersComeFromTheHealthContactsAndTheirEditor) {
  fermeTroisBrebis();
  test::ajouterCarte(compteurs::TiersSanit, "Dr Martin");
  const int efface = test::ajouterCarte(compteurs::TiersSanit, "Ancien");
  {
    const FichierEnregistrements<EnrTiers> cartes(std::string(compteurs::TiersSanit.fichier));
    // The card is read back first so that only its label changes and the other fields are written
    // as they were.
    EnrTiers t = cartes.lire(efface);
    t.Libelle = "@@@";
    ASSERT_TRUE(cartes.ecrire(efface, t));
  }
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  auto* c = test::controle<QComboBox>(s, "Combo1");
  // A card labelled "@@@" counts as deleted and is left out, so two of the three cards are listed.
  ASSERT_EQ(c->count(), 2);
  EXPECT_EQ(c->itemText(0), "Contrôle laitier du Rouergue");
  // Each item carries the number of its card, which need not be its position in the list: "Dr
  // Martin" is at index 1 and is card 2.
  EXPECT_EQ(c->itemData(1).toInt(), 2);
  EXPECT_TRUE(c->currentText().isEmpty());
  EXPECT_TRUE(partage::FormAppelante.isEmpty());

  // "+": the health contacts' editor, named in FormAppelante; the list is read again when the
  // sheet is active again.
  ASSERT_TRUE(test::cliquer(s, "NaissanceCommand1_2"));
  EXPECT_TRUE(ui::estChargee("PropTiersSanit"));
  // The name left here is what makes the next reload read the cards; the reload then empties it,
  // so the one after that does nothing.
  EXPECT_EQ(partage::FormAppelante, "PropTiersSanit");
  test::ajouterCarte(compteurs::TiersSanit, "Dr Roux");
  // Called directly in place of a real activation of the window.
  s->RechargerVeterinaires();
  EXPECT_EQ(c->count(), 3);
  EXPECT_TRUE(partage::FormAppelante.isEmpty());
  // Any other activation reads nothing.
  test::ajouterCarte(compteurs::TiersSanit, "Dr Vidal");
  s->RechargerVeterinaires();
  EXPECT_EQ(c->count(), 3);
  // A controller typed is stored as typed.
  c->setEditText("Technicien de passage");
  saisirControle(s, "90");
  // Typed a second time because saisirControle has just picked a controller from the list over it.
  c->setEditText("Technicien de passage");
  ASSERT_TRUE(test::cliquer(s, "Enregistrer"));
  EXPECT_EQ(FichierEnregistrements<EnrLait>(chemins::Lait).lire(2).Controleur, "Technicien de passage");
}

TEST_F(SaisieLait, AptitudesOpensBesideTheSheet) {
  fermeTroisBrebis();
  lait::Lait* f = ouvrirLait();
  poserBrebis(f, troisBrebis());
  LaitSaisie* s = choisirMode(f, 0);
  ASSERT_TRUE(test::cliquer(s, "Command2"));
  EXPECT_TRUE(ui::estChargee(lait::kAptitudes));
  EXPECT_TRUE(ui::estChargee(lait::kSaisie));
  // The milk window's closing unloads them.
  ui::decharger("Lait");
  EXPECT_FALSE(ui::estChargee(lait::kAptitudes));
  EXPECT_FALSE(ui::estChargee(lait::kSaisie));
}

}  // namespace
}  // namespace korvel
