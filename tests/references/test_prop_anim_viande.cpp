// The breeding and production parameters "PropAnimViande": the values read from and written to
// both settings files, the growth references kept in the order of their ages with their own weight
// and daily gain, their deletion, the refusal of an empty age and of a 52nd row, the criteria's
// save rules (Enter in any parameter box included), and the closing inside the animal reference hub.
#include <QGroupBox>
#include <QPushButton>

#include "Chemins.h"
#include "EditeurPropositions.h"
#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "Fichiers.h"
#include "Grilles.h"
#include "Partage.h"
#include "PropAnimViande.h"

namespace korvel {
namespace {

using namespace test;
using references::PropAnimViande;

// Drives the parameter window through its own controls and judges it by what the boxes and lists
// show and by the bytes of four files under Propos. Two of them, PropViande and PropLait, hold the
// plain values; PerfViande holds the criteria and CroissViande the growth rows. The window reads
// them when it opens and writes at its closing, so a test places a file before ouvrirViande and
// compares bytes after fermerViande. Messages, beeps and prepared answers go through messages(),
// whose counts add up within a test, even across a closing and a reopening.
class ParametresViande : public EssaiListesAnimaux {
 protected:
  PropAnimViande* ouvrirViande() {
    // A window that cannot be shown, or is of another class, gives null here. The failure is
    // recorded and null returned, which is why the tests check the pointer before they use it.
    auto* f = qobject_cast<PropAnimViande*>(ui::afficher(QStringLiteral("PropAnimViande")));
    EXPECT_TRUE(f);
    if (f) {
      // Qt reports a focus widget only within the active window, so the focus checks depend on
      // this activation and on the events processed after it.
      QApplication::setActiveWindow(f);
      traiterEvenements();
    }
    return f;
  }
  // Boxes are reached by number: 3 and 4 display the weight and daily gain of the selected growth
  // row, 5, 6 and 7 take the age, weight and gain of a new one, and the others used here hold
  // plain parameters.
  static QLineEdit* boite(QWidget* f, int k) { return controle<QLineEdit>(f, QStringLiteral("TextInteger_%1").arg(k)); }
  static QListWidget* ages(QWidget* f) { return controle<QListWidget>(f, "List0"); }
  static QStringList textesAges(QWidget* f) {
    QStringList t;
    for (int i = 0; i < ages(f)->count(); ++i) t << ages(f)->item(i)->text();
    return t;
  }
  static void cliquerAge(QWidget* f, int ligne) { cliquerLigne(ages(f), ligne); }
  // "+", the three boxes, "Enregistrer" of the entry frame.
  static void ajouterAge(QWidget* f, const QString& age, const QString& poids, const QString& gmq) {
    // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(cliquer(f, "Command0"));
    boite(f, 5)->setText(age);
    // Leaving the box is what pads the age to three digits, so it has to come before the save:
    // "60" must already be "060" to take its place in the text order.
    quitter(boite(f, 5));
    boite(f, 6)->setText(poids);
    boite(f, 7)->setText(gmq);
    ASSERT_TRUE(cliquer(f, "Command2"));
    traiterEvenements();
  }
  // Builds the expected growth file. Callers give age, weight and gain; the rank is counted here
  // from 1 and goes third in rangee, before the gain. No rows give an empty string.
  static std::string croissance(const std::vector<std::tuple<std::string, std::string, int>>& lignes) {
    std::string s;
    int n = 0;
    for (const auto& [age, poids, gmq] : lignes) s += rangee(age, poids, ++n, gmq);
    return s;
  }
  static void fermerViande() { fermer(QStringLiteral("PropAnimViande")); }
};

TEST_F(ParametresViande, LoadsTheValuesTheCriteriaAndTheGrowthReferences) {
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Repro, Lait, Performances");
  // The pairs follow the files and not the box numbers: 0, 1, 2, 10 and 8 are the five values of
  // PropViande in order, while 13 to 16 are found only in PropLait.
  const std::pair<int, const char*> valeurs[] = {{0, "145"}, {1, "250"}, {2, "8"},   {10, "17"}, {8, "60"},
                                                 {16, "60"}, {13, "200"}, {14, "400"}, {15, "800"}};
  for (const auto& [k, v] : valeurs) EXPECT_EQ(boite(f, k)->text(), v) << k;
  EXPECT_EQ(lignes(f), (std::vector<std::string>{"Naissance", "Allaitement", "Qualités maternelles", "Muscle",
                                                 "Squelette", "Type race"}));
  EXPECT_EQ(textesAges(f), (QStringList{"001", "060", "100"}));
  EXPECT_EQ(ages(f)->currentRow(), 0) << "the first growth row is selected";
  EXPECT_EQ(boite(f, 3)->text(), "4");
  EXPECT_EQ(boite(f, 4)->text(), "240");
  EXPECT_FALSE(boite(f, 3)->isEnabled());
  EXPECT_FALSE(controle(f, "PropCroissFrameEnreg")->isVisible());
  // The third row has another weight and another gain than the first, so display boxes that did
  // not follow the selection would be noticed.
  cliquerAge(f, 2);
  EXPECT_EQ(boite(f, 3)->text(), "39");
  EXPECT_EQ(boite(f, 4)->text(), "320");
}

TEST_F(ParametresViande, TheClosingWritesBothSettingsFilesAndBothListsWhenChanged) {
  // Taken before the window opens, these bytes are the reference for showing that an unchanged
  // list is not altered by the closing.
  const std::string criteresAvant = octets(chemins::PerfViande), croissanceAvant = octets(chemins::CroissViande);
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  boite(f, 0)->setText("150");
  boite(f, 1)->setText("");  // an empty box is 0
  boite(f, 10)->setText("21");
  // The leading zero shows that the box is written as a number: "07" becomes 7 in the file.
  boite(f, 8)->setText("07");
  boite(f, 13)->setText("250");
  boite(f, 16)->setText("999");
  EXPECT_EQ(octets(chemins::PropViande), "145,250,8,17,60\r\n") << "nothing is written while the window is open";
  fermerViande();
  EXPECT_EQ(octets(chemins::PropViande), "150,0,8,21,7\r\n");
  // Order of the eight values by box: 0, 1, 2, 13, 14, 15, 16, 10. Box 10, here 21, is therefore
  // the fourth value of one file and the last of the other, and both must receive the same edit.
  EXPECT_EQ(octets(chemins::PropLait), "150,0,8,250,400,800,999,21\r\n")
      << "values 1 to 3 and 8 come from the reproduction boxes";
  // The two lists, unchanged, keep their bytes.
  EXPECT_EQ(octets(chemins::PerfViande), criteresAvant);
  EXPECT_EQ(octets(chemins::CroissViande), croissanceAvant);
  EXPECT_TRUE(messages().journal.empty());
  // Changed (a criterion and a growth row deleted), both are written whole.
  f = ouvrirViande();
  ASSERT_TRUE(f);
  // Row 5 is "Type race", the last criterion, so the five others are expected back with ranks 1 to
  // 5.
  jouer(f, {presser(5), repondre(true), toucheListe(Qt::Key_Delete)});
  cliquerAge(f, 0);
  // The answer has to be in place before the key is sent, since the confirmation is asked while
  // the key is handled.
  messages().reponses = {true};
  touche(ages(f), Qt::Key_Delete);
  fermerViande();
  std::string criteres;
  int n = 0;
  for (const char* c : {"Naissance", "Allaitement", "Qualités maternelles", "Muscle", "Squelette"})
    criteres += rangee(c, "", ++n);
  EXPECT_EQ(octets(chemins::PerfViande), criteres) << "Code blank, rows numbered from 1";
  EXPECT_EQ(octets(chemins::CroissViande), croissance({{"060", "24", 280}, {"100", "39", 320}}));
}

TEST_F(ParametresViande, MissingValuesShowEmptyBoxesWrittenBackAsZero) {
  // Two values instead of five leave boxes 2, 10 and 8 without a source, and removing the second
  // file does the same for 13 to 16. The opening must accept both cases.
  poser(chemins::PropViande, "150,250\r\n");
  std::filesystem::remove(std::filesystem::path("Propos") / "Animaux" / "PropLait.fic");
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  EXPECT_EQ(boite(f, 1)->text(), "250");
  for (int k : {2, 10, 8, 16, 13, 14, 15}) EXPECT_EQ(boite(f, k)->text(), "") << k;
  fermerViande();
  EXPECT_EQ(octets(chemins::PropViande), "150,250,0,0,0\r\n");
  // The closing creates the removed file again, with all eight values: 150 and 250 from the boxes
  // that were filled, then six zeros.
  EXPECT_EQ(octets(chemins::PropLait), "150,250,0,0,0,0,0,0\r\n");
}

TEST_F(ParametresViande, AGrowthRowGoesInTheOrderOfTheAgesWithItsOwnWeightAndGain) {
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  ASSERT_TRUE(cliquer(f, "Command0"));
  EXPECT_TRUE(controle(f, "PropCroissFrameEnreg")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), boite(f, 5));
  // The age box left shows three digits.
  boite(f, 5)->setText("7");
  quitter(boite(f, 5));
  EXPECT_EQ(boite(f, 5)->text(), "007");
  // The zero in front is dropped when the weight is saved: the display box shows "24" further
  // down.
  boite(f, 6)->setText("024");
  boite(f, 7)->setText("150");
  ASSERT_TRUE(cliquer(f, "Command2"));
  EXPECT_EQ(textesAges(f), (QStringList{"001", "007", "060", "100"}));
  EXPECT_FALSE(controle(f, "PropCroissFrameEnreg")->isVisible());
  for (int k : {5, 6, 7}) EXPECT_EQ(boite(f, k)->text(), "") << k;
  EXPECT_EQ(boite(f, 3)->text(), "4") << "the display boxes are left as they were";
  // The new age went in below the selected row, so the selection stays on "001" and the display
  // boxes still agree with it.
  EXPECT_EQ(ages(f)->currentRow(), 0);
  cliquerAge(f, 1);
  EXPECT_EQ(boite(f, 3)->text(), "24");
  EXPECT_EQ(boite(f, 4)->text(), "150");
  // The new row and "060" both weigh 24, so only the gain, 150 against 280, proves that each age
  // kept its own values after the insertion.
  cliquerAge(f, 2);
  EXPECT_EQ(boite(f, 3)->text(), "24");
  EXPECT_EQ(boite(f, 4)->text(), "280");
  // Ages sort as text: 1000 before 200; an equal age goes after the one listed; empty boxes are 0.
  ajouterAge(f, "200", "50", "300");
  ajouterAge(f, "1000", "90", "");
  ajouterAge(f, "60", "", "275");
  // "100" comes before "1000" because a text sorts before a longer one that begins with it, and
  // "1000" before "200" because their first characters decide.
  EXPECT_EQ(textesAges(f), (QStringList{"001", "007", "060", "060", "100", "1000", "200"}));
  // "X" empties the entry boxes and hides the frame, adding nothing.
  ASSERT_TRUE(cliquer(f, "Command0"));
  boite(f, 5)->setText("300");
  ASSERT_TRUE(cliquer(f, "Command3"));
  EXPECT_FALSE(controle(f, "PropCroissFrameEnreg")->isVisible());
  EXPECT_EQ(boite(f, 5)->text(), "");
  EXPECT_EQ(ages(f)->count(), 7);
  fermerViande();
  // The second "060" is the one added, with weight 0 for its empty box. The order on file is that
  // of the list, with ranks 1 to 7.
  EXPECT_EQ(octets(chemins::CroissViande), croissance({{"001", "4", 240}, {"007", "24", 150}, {"060", "24", 280},
                                                       {"060", "0", 275}, {"100", "39", 320}, {"1000", "90", 0},
                                                       {"200", "50", 300}}));
}

TEST_F(ParametresViande, AWeightReadFromTheFileKeepsItsStoredText) {
  // Ranks 7 and 8 are given on purpose: the rewritten file must number its rows again from 1 and
  // not carry over the ranks it read.
  poser(chemins::CroissViande, rangee("030", "12.5", 7, 210) + rangee("090", "031", 8, 260));
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  EXPECT_EQ(boite(f, 3)->text(), "12.5");
  // The same "031" arrives by two ways. Typed here it is saved as "31", while the one read from
  // the file with age 090 must go back as "031". Turning every weight into a number would also
  // endanger "12.5".
  ajouterAge(f, "060", "031", "230");
  fermerViande();
  EXPECT_EQ(octets(chemins::CroissViande),
            rangee("030", "12.5", 1, 210) + rangee("060", "31", 2, 230) + rangee("090", "031", 3, 260));
}

TEST_F(ParametresViande, DeletingGrowthRowsAsksFirstAndTheOthersKeepTheirValues) {
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  // The row selected at the opening can be deleted at once; No changes nothing.
  messages().reponses = {false};
  // No click comes first: the row selected by the opening is enough for the key to ask its
  // question.
  touche(ages(f), Qt::Key_Delete);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(ages(f)->count(), 3);
  cliquerAge(f, 1);
  messages().reponses = {true};
  // Backspace deletes a row just as Delete does, and Key_Cancel is tried in the next test.
  touche(ages(f), Qt::Key_Backspace);
  EXPECT_EQ(textesAges(f), (QStringList{"001", "100"}));
  EXPECT_EQ(boite(f, 3)->text(), "");
  EXPECT_EQ(boite(f, 4)->text(), "");
  // No row selected any more: a deletion key asks nothing.
  touche(ages(f), Qt::Key_Delete);
  EXPECT_EQ(messages().journal.size(), 2u);
  // Row 1 is now "100", which was row 2. Its 39 and 320 show that weight and gain moved up
  // together with the age.
  cliquerAge(f, 1);
  EXPECT_EQ(boite(f, 3)->text(), "39");
  EXPECT_EQ(boite(f, 4)->text(), "320");
  fermerViande();
  EXPECT_EQ(octets(chemins::CroissViande), croissance({{"001", "4", 240}, {"100", "39", 320}}));
}

TEST_F(ParametresViande, DeletingEveryGrowthRowLeavesAnEmptyFileAndEmptyBoxes) {
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  for (int i = 0; i < 3; ++i) {
    // A deletion leaves no row selected, so each pass has to click the new first row; without it
    // the second key would ask nothing and delete nothing.
    cliquerAge(f, 0);
    messages().reponses = {true};
    touche(ages(f), Qt::Key_Cancel);
  }
  EXPECT_EQ(ages(f)->count(), 0);
  fermerViande();
  // The file becomes truly empty, without even a line end, and the reopening below must cope with
  // it.
  EXPECT_EQ(octets(chemins::CroissViande), "");
  f = ouvrirViande();
  EXPECT_EQ(boite(f, 3)->text(), "") << "with no growth row the two display boxes stay empty";
  EXPECT_EQ(boite(f, 4)->text(), "");
  // The first age of an empty list takes the first place.
  ajouterAge(f, "15", "6", "250");
  EXPECT_EQ(textesAges(f), QStringList{"015"});
}

TEST_F(ParametresViande, AnEmptyAgeAndA52ndRowAreRefused) {
  std::vector<std::tuple<std::string, std::string, int>> cinquanteEtUne;
  for (int i = 1; i <= 51; ++i) {
    char age[8];
    std::snprintf(age, sizeof age, "%03d", i * 5);
    // Ages run from "005" to "255", weights from 1 to 51 and gains from 201 to 251. Already padded
    // and in text order, the rows can be compared with the file byte for byte.
    cinquanteEtUne.emplace_back(age, std::to_string(i), 200 + i);
  }
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  // An empty age would sort first and end every reading of the file.
  ASSERT_TRUE(cliquer(f, "Command0"));
  boite(f, 6)->setText("10");
  ASSERT_TRUE(cliquer(f, "Command2"));
  EXPECT_EQ(messages().bips, 1);
  // The refusal puts the focus back in the age box and leaves the frame open, so the entry can be
  // completed without typing the weight again.
  EXPECT_EQ(QApplication::focusWidget(), boite(f, 5));
  EXPECT_TRUE(controle(f, "PropCroissFrameEnreg")->isVisible());
  EXPECT_EQ(boite(f, 6)->text(), "10") << "the boxes stay";
  EXPECT_EQ(ages(f)->count(), 3);
  boite(f, 5)->setText("  ");  // blanks pasted
  ASSERT_TRUE(cliquer(f, "Command2"));
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(ages(f)->count(), 3);
  const std::string avant = octets(chemins::CroissViande);
  fermerViande();
  EXPECT_EQ(octets(chemins::CroissViande), avant) << "nothing added, nothing written";

  // A list of 51 rows takes no more.
  poser(chemins::CroissViande, croissance(cinquanteEtUne));
  f = ouvrirViande();
  ASSERT_TRUE(f);
  // "400" would sort after "255", so its place raises no difficulty; the number of rows alone
  // causes the refusal. The beep is the third of this test, after the two for the empty ages.
  ajouterAge(f, "400", "80", "100");
  EXPECT_EQ(messages().bips, 3);
  EXPECT_EQ(ages(f)->count(), 51);
  EXPECT_TRUE(messages().journal.empty()) << "a beep, no message";
  fermerViande();
  EXPECT_EQ(octets(chemins::CroissViande), croissance(cinquanteEtUne));
}

TEST_F(ParametresViande, TheCriteriaFollowTheLabelOnlyListRules) {
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  // Empty, then a duplicate once trimmed, then a label that would end the list.
  jouer(f, {libelle(""), enregistrer(), libelle(" Muscle "), enregistrer(), libelle(" (Laine)"), enregistrer()});
  ASSERT_EQ(messages().journal.size(), 3u);
  EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
  EXPECT_EQ(messages().journal[1].texte, "Ce Libellé existe déjà, enregistrement impossible");
  EXPECT_EQ(messages().journal[2].texte, "Veuillez renseigner l'Intitulé");
  EXPECT_EQ(boiteLibelle(f)->text(), " (Laine)");
  // Case counts; a pressed row takes the next criterion before it.
  jouer(f, {libelle("muscle"), enregistrer(), presser(1), libelle("Laine"), enregistrer()});
  EXPECT_EQ(lignes(f), (std::vector<std::string>{"Naissance", "Laine", "Allaitement", "Qualités maternelles", "Muscle",
                                                 "Squelette", "Type race", "muscle"}));
  // A modification answered Yes and one answered No; a deletion after a press.
  jouer(f, {doubleCliquer(7), repondre(true), libelle("Gras"), enregistrer()});
  jouer(f, {doubleCliquer(0), repondre(false), libelle("Poids"), enregistrer()});
  // Row 2 is "Allaitement" since "Laine" went in above it.
  jouer(f, {presser(2), repondre(true), toucheListe(Qt::Key_Delete)});
  EXPECT_EQ(boiteLibelle(f)->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(f));
  // The window never closes itself, even under its own name.
  partage::FormAppelante = "PropAnimViande";
  jouer(f, {libelle("Conformation"), enregistrer()});
  EXPECT_TRUE(ui::estChargee("PropAnimViande"));
  // The caller's name is shared by the whole program and changes what the closing does, as the hub
  // test shows, so it is cleared before this window closes.
  partage::FormAppelante.clear();
  fermerViande();
  std::string attendu;
  int n = 0;
  for (const char* c : {"Naissance", "Laine", "Qualités maternelles", "Muscle", "Squelette", "Type race", "Gras",
                        "Conformation"})
    attendu += rangee(c, "", ++n);
  EXPECT_EQ(octets(chemins::PerfViande), attendu);
}

TEST_F(ParametresViande, EnterInAnyParameterBoxPressesTheCriteriasSave) {
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  activer(f);
  // One box of each kind: a reproduction value, a milk value and the age of the growth entry. The
  // last one sits in a hidden frame, which "+" must show before the box can take the focus.
  for (int k : {0, 13, 5}) {
    SCOPED_TRACE(k);
    if (k == 5) {
      ASSERT_TRUE(cliquer(f, "Command0"));
    }
    // Emptied at each pass so that exactly one message can be expected from each Enter.
    messages().journal.clear();
    boite(f, k)->setFocus();
    touche(boite(f, k), Qt::Key_Return, "\r");
    ASSERT_EQ(messages().journal.size(), 1u);
    // The label is still empty, so the refusal message is the proof that the criteria's save was
    // pressed.
    EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
    EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(f));
  }
  boiteLibelle(f)->setText("Laine");
  boite(f, 16)->setFocus();
  touche(boite(f, 16), Qt::Key_Return, "\r");
  EXPECT_EQ(lignes(f).back(), "Laine");
  // The entry frame is still open from the pass on box 5, so a growth row could have been added by
  // mistake.
  EXPECT_EQ(ages(f)->count(), 3) << "Enter in the growth entry frame adds no growth row";
  // Enter in the label box saves too.
  boiteLibelle(f)->setText("Toison");
  boiteLibelle(f)->setFocus();
  touche(boiteLibelle(f), Qt::Key_Return, "\r");
  EXPECT_EQ(lignes(f).back(), "Toison");
  EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(f));
}

TEST_F(ParametresViande, TheParameterBoxesTakeDigitsOnly) {
  struct Frappe {
    int cle;
    const char* texte;
  };
  // Each case starts from the text avant, sends its keys one by one and compares the box with
  // apres. With the limit of three, "1", "2", "3", "4" must stop at "123".
  struct Cas {
    const char* quoi;
    const char* avant;
    std::vector<Frappe> frappes;
    const char* apres;
  } cas[] = {
      {"digits pass", "", {{Qt::Key_1, "1"}, {Qt::Key_5, "5"}}, "15"},
      {"a letter empties the box", "145", {{Qt::Key_A, "a"}}, ""},
      {"a point empties the box", "14", {{Qt::Key_Period, "."}}, ""},
      {"Backspace empties the whole box", "145", {{Qt::Key_Backspace, ""}}, ""},
      {"Delete empties the whole box", "145", {{Qt::Key_Delete, ""}}, ""},
      {"three digits at most", "", {{Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"}}, "123"},
  };
  PropAnimViande* f = ouvrirViande();
  ASSERT_TRUE(f);
  QLineEdit* b = boite(f, 0);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    b->setText(QString::fromUtf8(c.avant));
    b->setFocus();
    // The cursor goes to the end with nothing selected. An ordinary line edit would then lose one
    // character to Backspace and none to Delete, so an empty box can only come from the window's
    // own rule.
    b->end(false);
    for (const Frappe& x : c.frappes) touche(b, x.cle, QString::fromUtf8(x.texte));
    EXPECT_EQ(b->text(), QString::fromUtf8(c.apres));
  }
  // The criteria's label box: Backspace after an editing key passes as it should.
  boiteLibelle(f)->setText("Lainee");
  boiteLibelle(f)->setFocus();
  boiteLibelle(f)->end(false);
  // Here Backspace removes a single character, unlike in the parameter boxes, so their rule must
  // not be extended to the label box.
  touche(boiteLibelle(f), Qt::Key_Backspace);
  EXPECT_EQ(boiteLibelle(f)->text(), "Laine");
  EXPECT_FALSE(f->criteres()->modele().ToucheEdition);
}

TEST_F(ParametresViande, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  ouvrirViande();
  std::filesystem::remove("Propos/Animaux/PropLait.fic");
  // A directory bearing the file's name makes the writing fail. It is put there once the window
  // has loaded, so the boxes already hold their values.
  std::filesystem::create_directory("Propos/Animaux/PropLait.fic");
  boite(ui::fenetre("PropAnimViande"), 0)->setText("147");
  fermerViande();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("\\Propos\\Animaux\\PropLait.fic"));
  // The other settings file still receives the new 147 with its four unchanged values: one failure
  // must not stop the remaining writes.
  EXPECT_EQ(octets(chemins::PropViande), "147,250,8,17,60\r\n");
}

TEST_F(ParametresViande, ClosingInsideTheHubShowsSixEditorsButNotItself) {
  // The caller's name tells the closing that it happens inside the hub; the second half of the
  // test repeats it without that name.
  partage::FormAppelante = "PropAnim";
  ASSERT_TRUE(ouvrirViande());
  fermerViande();
  EXPECT_FALSE(ui::estChargee("PropAnimViande"));
  EXPECT_EQ(references::editeursApresViande(),
            (QStringList{"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces", "PropAnimReproMâles",
                         "PropAnimReproFem"}));
  // An editor that is not built is passed over, so being loaded must match being available for
  // each of the six.
  for (const QString& nom : references::editeursApresViande())
    EXPECT_EQ(ui::estChargee(nom), ui::estDisponible(nom)) << nom.toStdString();
  EXPECT_FALSE(ui::estChargee("PropAnimBoucles"));
  EXPECT_FALSE(ui::estChargee("PropAnimPlan"));
  partage::FormAppelante.clear();
  // The editors opened by the first half have to go, or the final check for no loaded window would
  // find them.
  ui::dechargerTout();
  traiterEvenements();
  ASSERT_TRUE(ouvrirViande());
  fermerViande();
  EXPECT_TRUE(ui::fenetresChargees().isEmpty());
}

}  // namespace
}  // namespace korvel
