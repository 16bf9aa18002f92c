// The categories editor "PropAnimCateg": the labels listed alone, the coefficient box's filter and
// range check, a modification with Yes and No (by the button and by Enter), the deletion with its
// two-line question, the closing after a save when a "+" opened it, the labels that would end the
// list, and what the closing brings back inside the animal reference hub.
#include "Chemins.h"
#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "Partage.h"
#include "PropAnimCateg.h"

namespace korvel {
namespace {

using namespace test;

// The rows of the fixture's categories file, in file order. The tests use the same zero-based
// indexes for the list and for this table, so 3 is "Moutons" in both.
const std::vector<std::pair<std::string, std::string>> kSept = {
    {"Agneaux < 60 jours", "0.05"}, {"Agneaux < 1 an", "0.10"}, {"Agnelles Repro", "0.10"}, {"Moutons", "0.25"},
    {"Brebis viande", "0.25"},      {"Brebis lait", "0.25"},    {"Béliers", "0.30"}};

// Builds the expected file, numbering the rows 1, 2, 3... by position. After a deletion the rows
// that follow are therefore expected with new numbers, as the editor writes them on closing.
std::string categories(const std::vector<std::pair<std::string, std::string>>& lignes) {
  std::string s;
  int n = 0;
  for (const auto& [libelle, coef] : lignes) s += rangee(libelle, coef, ++n);
  return s;
}

// Fixture for the categories editor. Tests play user actions on the list and its two boxes, then
// close the window, since the file is written on closing and not at each save; the bytes are
// compared only after that.
class EditeurCategories : public EssaiListesAnimaux {
 protected:
  ui::EditeurListe* ouvrirCategories() { return ouvrir(QStringLiteral("PropAnimCateg")); }
  // The coefficient sits in the code box shared by the list editors, which is why the `code(...)`
  // action fills it in these tests.
  static QLineEdit* coefficient(QWidget* e) { return boiteCode(e); }
};

TEST_F(EditeurCategories, ListsTheLabelsAloneAndADoubleClickTakesTheLabelAndItsCoefficient) {
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->windowTitle(), "Catégories ovines");
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"Agneaux < 60 jours", "Agneaux < 1 an", "Agnelles Repro", "Moutons",
                                                 "Brebis viande", "Brebis lait", "Béliers"}));
  EXPECT_EQ(texteBoite(controle(e, "Label2")), "") << "an orange band with no caption";
  EXPECT_EQ(coefficient(e)->maxLength(), 4);
  // Index 3 is the fourth row. The double-click starts a modification, and the state it sets is
  // what makes a later save replace this row.
  jouer(e, doubleCliquer(3));
  EXPECT_EQ(boiteLibelle(e)->text(), "Moutons");
  EXPECT_EQ(coefficient(e)->text(), "0.25");
  EXPECT_TRUE(e->editeur()->modele().EnModification);
  EXPECT_EQ(QApplication::focusWidget(), liste(e)) << "the focus stays in the list";
  // A press empties both boxes and ends the modification.
  jouer(e, presser(1));
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  EXPECT_EQ(coefficient(e)->text(), "");
  EXPECT_FALSE(e->editeur()->modele().EnModification);
}

// Keys go through the box's filter one at a time. The filter judges characters, not numbers, so
// "1.." is accepted; the range is checked only when the box loses the focus.
TEST_F(EditeurCategories, TheCoefficientBoxTakesDigitsAndPoints) {
  struct Frappe {
    int cle;
    const char* texte;
  };
  struct Cas {
    const char* quoi;
    const char* avant;
    std::vector<Frappe> frappes;
    const char* apres;
  } cas[] = {
      {"digits and a point", "", {{Qt::Key_0, "0"}, {Qt::Key_Period, "."}, {Qt::Key_5, "5"}}, "0.5"},
      {"a comma becomes a point", "", {{Qt::Key_0, "0"}, {Qt::Key_Comma, ","}, {Qt::Key_3, "3"}}, "0.3"},
      {"a letter empties the box", "0.2", {{Qt::Key_A, "a"}}, ""},
      {"a blank empties the box", "0.2", {{Qt::Key_Space, " "}}, ""},
      {"Backspace empties the whole box", "0.25", {{Qt::Key_Backspace, ""}}, ""},
      {"a minus sign empties the box", "1", {{Qt::Key_Minus, "-"}}, ""},
      {"four characters at most", "", {{Qt::Key_0, "0"}, {Qt::Key_Period, "."}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"},
                                       {Qt::Key_5, "5"}}, "0.12"},
      {"what is typed is kept as typed", "", {{Qt::Key_1, "1"}, {Qt::Key_Period, "."}, {Qt::Key_Period, "."}}, "1.."},
  };
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  QLineEdit* b = coefficient(e);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // setText bypasses the key filter, so the starting value is set exactly as given.
    b->setText(QString::fromUtf8(c.avant));
    b->setFocus();
    // Puts the cursor at the end without selecting, so that the keys add to the text instead of
    // replacing it.
    b->end(false);
    for (const Frappe& f : c.frappes) touche(b, f.cle, QString::fromUtf8(f.texte));
    EXPECT_EQ(b->text(), QString::fromUtf8(c.apres));
  }
  // 13 is the carriage return. The filter is called directly because pressing Enter in the window
  // would also start a save.
  EXPECT_EQ(references::FiltrerCoefficient(13), (ui::FrappeCode{0, true}));
  EXPECT_TRUE(messages().journal.empty());
}

// The limit is inclusive: "1" and "1.0" stay, "1.01" is emptied. An empty box and "0" pass here
// too; they are refused only by the save.
TEST_F(EditeurCategories, LeavingTheCoefficientBoxEmptiesAValueAboveOne) {
  struct Cas {
    const char* texte;
    bool garde;
  } cas[] = {{"1", true}, {"0.99", true}, {"1.0", true}, {"0", true}, {"", true},
             {"1.5", false}, {"2", false}, {"1.01", false}, {"10", false}};
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  QLineEdit* b = coefficient(e);
  int bips = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // The box must have the focus first, or there would be no leaving to trigger the check.
    b->setFocus();
    b->setText(QString::fromUtf8(c.texte));
    quitter(b);
    traiterEvenements();
    EXPECT_EQ(b->text(), c.garde ? QString::fromUtf8(c.texte) : QString());
    // The expected total grows by one for each refused value: it stays 0 through the five kept
    // values, then ends at 4.
    EXPECT_EQ(messages().bips, bips += c.garde ? 0 : 1);
    EXPECT_EQ(references::coefficientAdmis(QString::fromUtf8(c.texte)), c.garde);
  }
  EXPECT_TRUE(messages().journal.empty()) << "no message is shown";
}

// Three outcomes of a modification are played in one window and checked together in the file at
// the end. Yes and No both empty the boxes and end the modification; only Yes changes the row.
TEST_F(EditeurCategories, AModificationWithYesStoresTheCoefficientAndWithNoChangesNothing) {
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  // Moutons: its coefficient emptied by Backspace, then "0,3" typed.
  jouer(e, doubleCliquer(3));
  QLineEdit* b = coefficient(e);
  b->setFocus();
  b->end(false);
  touche(b, Qt::Key_Backspace);
  touche(b, Qt::Key_0, "0");
  touche(b, Qt::Key_Comma, ",");
  touche(b, Qt::Key_3, "3");
  EXPECT_EQ(b->text(), "0.3");
  // The answer is queued before the save, because the question comes up during it.
  jouer(e, {repondre(true), enregistrer()});
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Confirmation de la modification");
  EXPECT_EQ(messages().journal[0].titre, "Enregistrement - Modification");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(lignes(e)[3], "Moutons") << "the list shows the label only";
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  EXPECT_EQ(b->text(), "");
  EXPECT_FALSE(e->editeur()->modele().EnModification);
  EXPECT_TRUE(liste(e)->selectedItems().isEmpty());
  // Brebis lait renamed, answered No: nothing changes.
  jouer(e, {doubleCliquer(5), libelle("Brebis laitières"), code("0.3"), repondre(false), enregistrer()});
  // The row keeps its old label, and the final byte comparison shows that its coefficient 0.25 was
  // not replaced by 0.3 either.
  EXPECT_EQ(lignes(e)[5], "Brebis lait");
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  EXPECT_EQ(b->text(), "");
  // Béliers renamed, answered Yes; a label may repeat another row's.
  jouer(e, {doubleCliquer(6), libelle("Béliers adultes"), code("0.35"), repondre(true), enregistrer()});
  // No coefficient is typed here: the double-click loaded "0.05", which is saved back with the new
  // label.
  jouer(e, {doubleCliquer(0), libelle("Agneaux < 1 an"), repondre(true), enregistrer()});
  EXPECT_EQ(ui::estChargee("PropAnimCateg"), true) << "a modification never closes the window";
  fermer("PropAnimCateg");
  auto attendu = kSept;
  attendu[3].second = "0.3";
  attendu[6] = {"Béliers adultes", "0.35"};
  attendu[0].first = "Agneaux < 1 an";
  EXPECT_EQ(octets(chemins::Categories), categories(attendu));
  // The fourth record starts at 3 * 88 = 264 and its coefficient at 264 + 40 = 304. The field is
  // four characters wide, so "0.3" is padded with a blank and nothing of "0.25" remains.
  EXPECT_EQ(octets(chemins::Categories).substr(3 * 88 + 40, 4), "0.3 ");
}

// Enter saves while the focus is still in the box, so 1.5 is stored although leaving the box with
// it would have emptied it. The order of save and focus change decides the result.
TEST_F(EditeurCategories, EnterInTheCoefficientBoxSavesBeforeTheRangeCheck) {
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  // The focus change checked below needs an active window.
  activer(e);
  jouer(e, doubleCliquer(1));
  QLineEdit* b = coefficient(e);
  b->setFocus();
  b->setText("1.5");
  messages().reponses = {true};
  touche(b, Qt::Key_Return, "\r");
  traiterEvenements();
  EXPECT_EQ(messages().journal.size(), 1u) << "the question";
  EXPECT_NE(QApplication::focusWidget(), b) << "Enter moved on";
  fermer("PropAnimCateg");
  auto attendu = kSept;
  attendu[1].second = "1.5";
  EXPECT_EQ(octets(chemins::Categories), categories(attendu));
}

TEST_F(EditeurCategories, AMissingCoefficientIsRefusedAndChangesNothing) {
  // Run once with no caller and once as if a "+" had opened the editor: in the second case a valid
  // save would close the window, so the refusal has to come before that step.
  for (const char* appelante : {"", "PropAnimCateg"}) {
    SCOPED_TRACE(appelante);
    partage::FormAppelante = QString::fromUtf8(appelante);
    messages().journal.clear();
    ui::EditeurListe* e = ouvrirCategories();
    ASSERT_TRUE(e);
    // All four amount to zero: nothing typed, a zero, a lone point and a zero with decimals.
    for (const char* coef : {"", "0", ".", "0.00"}) {
      jouer(e, {libelle("Moutons"), code(QString::fromUtf8(coef)), enregistrer()});
      ASSERT_FALSE(messages().journal.empty());
      EXPECT_EQ(messages().journal.back().texte, "Veuillez renseigner le coefficient UGB");
      EXPECT_EQ(messages().journal.back().titre, "Enregistrement");
      EXPECT_EQ(messages().journal.back().icone, ui::Icone::Critique);
      EXPECT_EQ(QApplication::focusWidget(), coefficient(e));
      EXPECT_EQ(boiteLibelle(e)->text(), "Moutons") << "the boxes stay";
      EXPECT_TRUE(ui::estChargee("PropAnimCateg"));
    }
    // Enter refused the same way stays in the box.
    coefficient(e)->setText("");
    coefficient(e)->setFocus();
    touche(coefficient(e), Qt::Key_Return, "\r");
    EXPECT_EQ(QApplication::focusWidget(), coefficient(e));
    // Four refused saves and one refused Enter.
    EXPECT_EQ(messages().journal.size(), 5u);
    fermer("PropAnimCateg");
    EXPECT_EQ(octets(chemins::Categories), categories(kSept));
  }
  // The caller's name is global and would otherwise carry over into whatever runs next.
  partage::FormAppelante.clear();
}

// What a save without a double-click does depends on FormAppelante alone: with the editor's own
// name it closes the window, with the hub's name it does nothing. In neither case is the typed row
// added.
TEST_F(EditeurCategories, OpenedByAPlusASaveWithoutADoubleClickClosesItAndWritesTheSameRows) {
  const std::string premier = octets(chemins::Categories);
  // From the hub (or anything else), the same press does nothing.
  partage::FormAppelante = "PropAnim";
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  jouer(e, {libelle("Chevreaux"), code("0.5"), enregistrer()});
  EXPECT_TRUE(ui::estChargee("PropAnimCateg"));
  EXPECT_EQ(boiteLibelle(e)->text(), "Chevreaux") << "both boxes keep their text";
  EXPECT_EQ(coefficient(e)->text(), "0.5");
  EXPECT_EQ(liste(e)->count(), 7) << "nothing is ever added";
  // Emptied before closing, because closing with "PropAnim" as caller would bring back the hub's
  // other editors.
  partage::FormAppelante.clear();
  // This closing writes the file, so it has to come before the four-row file is put in place.
  fermer("PropAnimCateg");
  // Opened by a "+": the window closes, which writes the file.
  poser(chemins::Categories, premier.substr(0, 4 * 88));  // a list of four rows
  partage::FormAppelante = "PropAnimCateg";
  e = ouvrirCategories();
  ASSERT_TRUE(e);
  jouer(e, {libelle("Chevreaux"), code("0.5"), enregistrer()});
  EXPECT_FALSE(ui::estChargee("PropAnimCateg"));
  // The four rows come back unchanged: no "Chevreaux" was added, and nothing of the seven-row list
  // returned.
  EXPECT_EQ(octets(chemins::Categories), premier.substr(0, 4 * 88));
  EXPECT_TRUE(messages().journal.empty());
  partage::FormAppelante.clear();
}

TEST_F(EditeurCategories, ADeletionAsksTheTwoLineQuestionWithoutAnEarlierPress) {
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  // A double-click, then Delete: the question comes; Yes removes the row and ends the modification.
  jouer(e, {doubleCliquer(2), repondre(true), toucheListe(Qt::Key_Delete)});
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte,
            "ATTENTION !!! La modification d'un élément peut perturber les automatismes\rCONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_EQ(messages().bips, 1);
  // With the row gone there is nothing left to modify, even though the boxes still show its label.
  EXPECT_FALSE(e->editeur()->modele().EnModification);
  EXPECT_EQ(boiteLibelle(e)->text(), "Agnelles Repro") << "the boxes are left as they are";
  EXPECT_EQ(liste(e)->count(), 6);
  // No changes nothing; a row chosen with the keys alone can be deleted.
  liste(e)->setCurrentRow(0);
  // Backspace asks the same question as Delete. No keeps the six rows but clears the selection, so
  // a row has to be chosen again before the next deletion.
  jouer(e, {repondre(false), toucheListe(Qt::Key_Backspace)});
  EXPECT_EQ(liste(e)->count(), 6);
  EXPECT_TRUE(liste(e)->selectedItems().isEmpty());
  liste(e)->setCurrentRow(5);
  // The list now has six rows, so index 5 is the last one, "Béliers"; the Cancel key is the third
  // key that deletes.
  jouer(e, {repondre(true), toucheListe(Qt::Key_Cancel)});
  EXPECT_EQ(messages().journal.size(), 3u);
  fermer("PropAnimCateg");
  // Rows 2 and 6 of the starting table are gone, and the five left are numbered 1 to 5.
  EXPECT_EQ(octets(chemins::Categories), categories({kSept[0], kSept[1], kSept[3], kSept[4], kSept[5]}));
}

TEST_F(EditeurCategories, WithNoRowSelectedADeletionAndADoubleClickDoNothing) {
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  // A Yes is queued, so a question wrongly asked would delete a row instead of passing unnoticed.
  jouer(e, {presser(-1), repondre(true), toucheListe(Qt::Key_Delete)});
  EXPECT_EQ(questions(), 0);
  jouer(e, doubleCliquer(-1));
  EXPECT_FALSE(e->editeur()->modele().EnModification);
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  // A save after a deletion (no row selected any more) is no modification.
  jouer(e, {doubleCliquer(1), repondre(true), toucheListe(Qt::Key_Delete)});
  // The deletion left no row selected and ended the modification, so this save has no row to
  // replace; with no "+" as caller it leaves the window open and the list at six rows.
  jouer(e, {libelle("Antenaises"), code("0.1"), enregistrer()});
  EXPECT_EQ(questions(), 1) << "the deletion's question only";
  EXPECT_EQ(liste(e)->count(), 6);
  fermer("PropAnimCateg");
  EXPECT_EQ(octets(chemins::Categories), categories({kSept[0], kSept[2], kSept[3], kSept[4], kSept[5], kSept[6]}));
}

TEST_F(EditeurCategories, ALabelThatWouldEndTheListIsRefusedAndTheFileKeepsEveryRow) {
  ui::EditeurListe* e = ouvrirCategories();
  ASSERT_TRUE(e);
  // A first character below "0" ends the list for its readers. Blank (32), "(" (40), "*" (42) and
  // "-" (45) all come before "0" (48), so storing such a label would hide its row and those after
  // it.
  for (const char* refuse : {"", "   ", " Moutons", "-Moutons", "(Moutons)", "*"}) {
    SCOPED_TRACE(refuse);
    messages().journal.clear();
    jouer(e, {doubleCliquer(3), libelle(QString::fromUtf8(refuse)), repondre(true), enregistrer()});
    if (std::string(refuse) == " Moutons") {
      // Its leading blank is removed: the label is stored as "Moutons".
      EXPECT_EQ(questions(), 1);
      // This label is accepted, so the refusal checks below don't apply to it. The row gets back
      // its own label and its loaded coefficient, which leaves the file unchanged.
      continue;
    }
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
    EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
    EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(e));
    EXPECT_TRUE(e->editeur()->modele().EnModification) << "the modification waits for a label";
    // A refusal asks no question, so the queued Yes is still there and must not answer one in the
    // next round.
    messages().reponses.clear();
    // Pressing a row ends the pending modification and empties the boxes before the next label is
    // tried.
    jouer(e, presser(0));
  }
  fermer("PropAnimCateg");
  EXPECT_EQ(octets(chemins::Categories), categories(kSept));
}

// The same closing is played twice, with the hub as caller and then with none, to show that the
// other editors come back because of FormAppelante.
TEST_F(EditeurCategories, ClosingInsideTheHubShowsItsEditorsButNotItself) {
  partage::FormAppelante = "PropAnim";
  ASSERT_TRUE(ouvrirCategories());
  fermer("PropAnimCateg");
  EXPECT_FALSE(ui::estChargee("PropAnimCateg")) << "it does not load itself again";
  // Compared with estDisponible instead of true, so an editor that isn't available is simply
  // expected not to be loaded.
  for (const QString& nom : {QStringLiteral("PropAnimEspèces"), QStringLiteral("PropAnimLots"),
                             QStringLiteral("PropAnimRaces"), QStringLiteral("PropAnimReproMâles"),
                             QStringLiteral("PropAnimReproFem"), QStringLiteral("PropAnimViande")})
    EXPECT_EQ(ui::estChargee(nom), ui::estDisponible(nom)) << nom.toStdString();
  // The caller is emptied before everything is unloaded; otherwise an editor closing in hub mode
  // could bring others back while the windows are being cleared.
  partage::FormAppelante.clear();
  ui::dechargerTout();
  traiterEvenements();
  ASSERT_TRUE(ouvrirCategories());
  fermer("PropAnimCateg");
  EXPECT_TRUE(ui::fenetresChargees().isEmpty()) << "closed otherwise, it shows nothing";
}

}  // namespace
}  // namespace korvel
