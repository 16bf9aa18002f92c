// The farm identity sheet, opened from the main window through the farm window: the farm file and
// the workers file written by "Enregistrer", the note and the plan indicator at the next loading,
// the keystroke filters, the workers' list, and the refusals and failures that write nothing or
// say what was written.
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>

#include "EssaiBoites.h"
#include "EssaiExploitation.h"
#include "Agnelage.h"
#include "Exploitation.h"
#include "Grille.h"
#include "Impressions.h"
#include "Partage.h"
#include "PropExplAdmin.h"

namespace korvel {
namespace {

using references::PropExplAdmin;

// The path as the program writes it, with a leading backslash. test::octets and test::poser take
// it in this form and the failure message quotes it, while the std::filesystem calls further down
// reach the same file through the relative path "Propos/Admin/ExplInter.fic".
const char* const kExplInter = "\\Propos\\Admin\\ExplInter.fic";

// The control accessors are static and look each control up by name in the widget they are given.
// Saving or closing destroys the link with the old sheet, so a test that opens it again takes a
// new pointer and calls them afresh.
class FicheExploitation : public test::EssaiExploitation {
 protected:
  // Opening the farm window brings the sheet with it, so the sheet is then just looked up by name.
  // The cast gives null when no such window is loaded or when it has another class, which is why
  // callers assert the result before using it.
  PropExplAdmin* ouvrirFiche() {
    ouvrirExploitation();
    return qobject_cast<PropExplAdmin*>(ui::fenetre(QStringLiteral("PropExplAdmin")));
  }
  static QLineEdit* boite(QWidget* f, int k) { return test::controle<QLineEdit>(f, QStringLiteral("Text_%1").arg(k)); }
  static QListWidget* liste(QWidget* f) { return test::controle<QListWidget>(f, "List1"); }
  static QLineEdit* nom(QWidget* f) { return test::controle<QLineEdit>(f, "Text1"); }
  static QTextEdit* note(QWidget* f) { return test::controle<QTextEdit>(f, "RichText"); }
  // The plan indicator is a plain label whose background carries the state: the tests expect red
  // for a plan and white for none.
  static QColor couleurPlan(QWidget* f) {
    return test::controle<QLabel>(f, "LabelPlan")->palette().color(QPalette::Window);
  }
  // Types a worker's name and clicks "OK".
  static void ajouterIntervenant(QWidget* f, const QString& n) {
    // Typing replaces what the box held: after a double-click has put "Berger" in it, typing
    // "Vacher" leaves "Vacher", not the two joined.
    test::taper(nom(f), n);
    // A failed ASSERT here returns from this helper alone. The calling test goes on, so its later
    // list checks fail as well.
    ASSERT_TRUE(test::cliquer(f, "Command1"));
  }

  // Builds the exact bytes of a one-line file of quoted values, ended by CR LF. The two values
  // Ferme and an empty one give "Ferme","" and the line end.
  static std::string fichier(std::initializer_list<std::string> valeurs) {
    std::string s;
    // An empty string means that no value has been added yet, so the comma is left out. This holds
    // even when the first value is empty, because its two quotes already make the string
    // non-empty.
    for (const auto& v : valeurs) s += (s.empty() ? "\"" : ",\"") + v + "\"";
    return s + "\r\n";
  }
};

TEST_F(FicheExploitation, OpensFromTheMainWindowWithTheFileAndTheWorkers) {
  // Nineteen values in file order: 1 to 17 fill the boxes Text_0 to Text_16, 18 is the note and 19
  // the plan. The byte E9 is é in Latin-1, so the expected "Pré" also proves that the text is
  // decoded on loading. The file must be in place before the windows open.
  test::poser("\\ExplAdmin.fic", fichier({"GAEC du Pr\xE9", "012345678", "M. Vidal", "Le Bourg", "12000", "Rodez", "0565",
                                           "", "0612", "", "gaec@exemple.fr", "EDE12", "FR12", "N1", "N2", "N3", "N4",
                                           "Une note", ""}));
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  // The main window took the suffix from the file when it loaded.
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Fiche d'exploitation  -  GAEC du Pré");
  const char* attendus[] = {"GAEC du Pré", "012345678", "M. Vidal", "Le Bourg", "12000", "Rodez", "0565", "", "0612",
                            "", "gaec@exemple.fr", "EDE12", "FR12", "N1", "N2", "N3", "N4"};
  for (int k = 0; k < 17; ++k) EXPECT_EQ(boite(f, k)->text(), QString::fromUtf8(attendus[k])) << k;
  EXPECT_EQ(note(f)->toPlainText(), "Une note");
  // Value 19 is empty here, hence white.
  EXPECT_EQ(couleurPlan(f), QColor(255, 255, 255));
  EXPECT_EQ(lignes(liste(f)), QStringList{"Exploitant"});
  EXPECT_EQ(f->intervenants()->lignes().at(0).numero, 1) << "each row keeps its record's number";
}

TEST_F(FicheExploitation, SaveWritesNineteenQuotedValuesAndTheWorkersThenCloses) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  test::taper(boite(f, 0), "GAEC des Causses");
  test::taper(boite(f, 1), "012345678");
  // The blanks around the address must reach the file untouched: boxes are saved as typed, unlike
  // workers' names, which are trimmed.
  test::taper(boite(f, 3), "  Le Bourg  ");
  test::taper(boite(f, 4), "12000");
  test::taper(boite(f, 5), "Rodez");
  test::taper(boite(f, 6), "05 65 00 00 00");
  // The file holds a single line, so the line break of the note has to become a blank when saved;
  // a raw break would split the record.
  note(f)->setPlainText("Premier rang\nSecond rang");
  ajouterIntervenant(f, "Berger");
  ASSERT_TRUE(test::cliquer(f, "Command0"));
  // Lets the pending events run, so that the closing asked for by the save is finished before the
  // sheet is looked for below.
  test::traiterEvenements();

  EXPECT_EQ(test::octets("\\ExplAdmin.fic"),
            fichier({"GAEC des Causses", "012345678", "", "  Le Bourg  ", "12000", "Rodez", "05 65 00 00 00", "", "", "",
                     "", "", "", "", "", "", "", "Premier rang Second rang", ""}));
  // The new worker is numbered 2 from its place in the list, after the row that was there at the
  // opening.
  EXPECT_EQ(test::octets(kExplInter), ligneListe("Exploitant", 1) + ligneListe("Berger", 2));
  EXPECT_FALSE(ui::estChargee("PropExplAdmin"));
  // The indicator box was left empty, and that alone must not bring up the message about its form.
  EXPECT_TRUE(messages().journal.empty());
  // The farm was given a name and saved, yet the shared suffix is still the one loaded before the
  // sheet opened.
  EXPECT_EQ(partage::SuffixeTitre, "") << "the captions keep the name read at start-up";
}

// Three loadings of the sheet: with a plan in the file, after a save that has emptied it, and with
// a plan made of blanks.
TEST_F(FicheExploitation, TheNoteIsShownAgainAndThePlanIndicatorIsWhiteOnceSaved) {
  test::poser("\\ExplAdmin.fic", fichier({"Ferme", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                           "Vu le 3 mai", "PLAN 2009"}));
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  EXPECT_EQ(couleurPlan(f), QColor(255, 0, 0)) << "value 19 holds a plan";
  note(f)->setPlainText("Vu le 3 mai\nRevoir la clôture");
  ASSERT_TRUE(f->Enregistrer());
  // The save closes the sheet. The events are run so that the next call loads a new one that reads
  // the file, and the old pointer is not used again.
  test::traiterEvenements();
  EXPECT_EQ(lireExplAdmin()[ExplAdmin::Plan], "") << "every save empties the plan";

  f = qobject_cast<PropExplAdmin*>(ui::afficher("PropExplAdmin"));
  ASSERT_TRUE(f);
  // The line break typed above was written as a blank, so the note comes back on one line.
  EXPECT_EQ(note(f)->toPlainText(), "Vu le 3 mai Revoir la clôture");
  EXPECT_EQ(couleurPlan(f), QColor(255, 255, 255));
  // The click must find its button and leave the sheet loaded.
  EXPECT_TRUE(test::cliquer(f, "Command2")) << "Plan does nothing";
  EXPECT_TRUE(ui::estChargee("PropExplAdmin"));

  // A blank plan reference is no plan.
  ui::decharger("PropExplAdmin");
  test::traiterEvenements();
  test::poser("\\ExplAdmin.fic", fichier({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "   "}));
  f = qobject_cast<PropExplAdmin*>(ui::afficher("PropExplAdmin"));
  EXPECT_EQ(couleurPlan(f), QColor(255, 255, 255));
}

TEST_F(FicheExploitation, AMissingOrShortFileLoadsAsEmptyValues) {
  // Removed before the sheet opens, so the loading itself meets the missing file. remove() simply
  // returns false if there was none.
  std::filesystem::remove("ExplAdmin.fic");
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  for (int k = 0; k < 17; ++k) EXPECT_EQ(boite(f, k)->text(), "") << k;
  ui::decharger("PropExplAdmin");
  test::traiterEvenements();
  // Two values out of nineteen: the boxes beyond them and the plan must load as empty, not fail or
  // keep earlier text.
  test::poser("\\ExplAdmin.fic", "\"Ferme\",\"123\"\r\n");
  f = qobject_cast<PropExplAdmin*>(ui::afficher("PropExplAdmin"));
  EXPECT_EQ(boite(f, 0)->text(), "Ferme");
  EXPECT_EQ(boite(f, 1)->text(), "123");
  EXPECT_EQ(boite(f, 16)->text(), "");
  EXPECT_EQ(couleurPlan(f), QColor(255, 255, 255));
}

TEST_F(FicheExploitation, KeystrokeFiltersOfTheBoxes) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  // The post code, phones, mobile, fax and VAT take digits and blanks; every box drops a double
  // quote, which would end its value in the file.
  struct Cas {
    int boite;
    const char* tape;
    const char* reste;
  };
  // Rejected characters take no place in the length limit: "12a00-0" has seven characters and the
  // box holds five, yet the last 0 still gets in. Blanks are kept even in front, so "fax 0565"
  // leaves " 0565". Commas pass in the free boxes, since the values are quoted in the file.
  const Cas cas[] = {
      {0, "GAEC \"Le Pr\" 2", "GAEC Le Pr 2"},
      {1, "AB-12.3", "AB-12.3"},
      {2, "M. Vidal", "M. Vidal"},
      {3, "3, rue \"Haute\"", "3, rue Haute"},
      {4, "12a00-0", "12000"},
      {5, "Rodez", "Rodez"},
      {6, "05.65 (00) 11", "0565 00 11"},
      {7, "+33 5 65", "33 5 65"},
      {8, "06-12-34", "061234"},
      {9, "fax 0565", " 0565"},
      {10, "a@b.fr", "a@b.fr"},
      {11, "EDE-12", "EDE-12"},
      {12, "FR 12 345", " 12 345"},
      {13, "Note, une", "Note, une"},
      {16, "\"\"", ""},
  };
  for (const Cas& c : cas) {
    QLineEdit* b = boite(f, c.boite);
    test::taper(b, QString::fromUtf8(c.tape));
    EXPECT_EQ(b->text(), QString::fromUtf8(c.reste)) << c.boite;
  }
  // The table above leaves out boxes 14 and 15; this loop checks the digit rule for the full range
  // 0 to 16, which is 4, 6 to 9 and 12.
  for (int k = 0; k < 17; ++k)
    EXPECT_EQ(references::boiteChiffresExplAdmin(k), k == 4 || (k >= 6 && k <= 9) || k == 12) << k;
  // Backspace erases in a digit box; the limits of typed entries hold.
  test::touche(boite(f, 4), Qt::Key_Backspace);
  // The box still holds the "12000" typed from the table, so one erased character gives "1200".
  EXPECT_EQ(boite(f, 4)->text(), "1200");
  EXPECT_EQ(boite(f, 4)->maxLength(), 5);
  EXPECT_EQ(boite(f, 0)->maxLength(), 40);
  EXPECT_EQ(boite(f, 10)->maxLength(), 30);
  EXPECT_EQ(nom(f)->maxLength(), 30);
  // The note drops the double quote and takes line breaks.
  note(f)->setFocus();
  // Real key events are sent here because the filter acts on keystrokes.
  QTest::keyClicks(note(f), "a\"b");
  EXPECT_EQ(note(f)->toPlainText(), "ab");
  // Set by the code, not typed: the limit of 200 characters applies to the text however it
  // arrives, and 250 are cut down to 200.
  note(f)->setPlainText(QString(250, 'x'));
  EXPECT_EQ(note(f)->toPlainText().size(), 200);
}

// One long scenario in which each step starts from the list left by the one before, so moving or
// removing a step shifts the row numbers used further down.
TEST_F(FicheExploitation, WorkersAreAddedInsertedModifiedAndDeleted) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  QListWidget* l = liste(f);

  // An empty name, then a duplicate once trimmed: each refused with its message.
  ajouterIntervenant(f, "   ");
  // Trimming comes before the comparison, so this name equals the row already there. The two
  // refusals make two messages and two beeps, and add no row.
  ajouterIntervenant(f, "  Exploitant ");
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
  EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_EQ(messages().journal[1].texte, "Ce Libellé existe déjà, enregistrement impossible");
  EXPECT_EQ(messages().journal[1].titre, "Enregistrement");
  EXPECT_EQ(nom(f)->text(), "") << "the duplicate is emptied";
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(lignes(l), QStringList{"Exploitant"});

  // Two names that differ by letter case are two rows; a click puts the next name before the
  // clicked row.
  ajouterIntervenant(f, "exploitant");
  ajouterIntervenant(f, "Berger");
  EXPECT_EQ(lignes(l), (QStringList{"Exploitant", "exploitant", "Berger"}));
  // The click selects row 1, which marks the insertion point. It serves once: the selection is
  // cleared after the insertion, and the following name goes to the end.
  test::cliquerLigne(l, 1);
  ajouterIntervenant(f, "Vacher");
  EXPECT_EQ(lignes(l), (QStringList{"Exploitant", "Vacher", "exploitant", "Berger"}));
  EXPECT_TRUE(l->selectedItems().isEmpty());
  ajouterIntervenant(f, "Apprenti");
  EXPECT_EQ(l->item(4)->text(), "Apprenti") << "nothing picked: the next name goes at the end";

  // A double-click puts the row into the box; "OK" asks before replacing it, even with the
  // text of another row.
  test::doubleCliquerLigne(l, 3);
  EXPECT_EQ(nom(f)->text(), "Berger");
  EXPECT_TRUE(f->intervenants()->modele().EnModification);
  // The answer is prepared before the click, because the question is asked while the click is
  // being handled.
  messages().reponses = {true};
  ajouterIntervenant(f, "Vacher");
  EXPECT_EQ(messages().journal.back().texte, "Confirmation de la modification");
  EXPECT_EQ(messages().journal.back().titre, "Enregistrement - Modification");
  EXPECT_EQ(messages().journal.back().icone, ui::Icone::Exclamation);
  // The duplicate check applies to additions and not to replacements, so the list now holds
  // "Vacher" twice.
  EXPECT_EQ(lignes(l), (QStringList{"Exploitant", "Vacher", "exploitant", "Vacher", "Apprenti"}));
  test::doubleCliquerLigne(l, 3);
  messages().reponses = {false};
  ajouterIntervenant(f, "Porcher");
  EXPECT_EQ(l->item(3)->text(), "Vacher") << "No changes nothing";
  // Answering No also ends the modify mode and empties the box, so the next "OK" would add a row,
  // not replace one.
  EXPECT_EQ(nom(f)->text(), "");
  EXPECT_FALSE(f->intervenants()->modele().EnModification);

  // Delete after a double-click removes nothing; after a click it asks first.
  test::doubleCliquerLigne(l, 2);
  // Kept to count questions: it must be unchanged after the first Delete, and one higher once
  // Backspace has asked and the following Delete has not.
  const auto avant = messages().journal.size();
  test::touche(l, Qt::Key_Delete);
  EXPECT_EQ(messages().journal.size(), avant);
  EXPECT_EQ(l->count(), 5);
  // A single click on the same row does arm it. Backspace is tried first and Delete later, as both
  // keys delete.
  test::cliquerLigne(l, 2);
  messages().reponses = {false};
  test::touche(l, Qt::Key_Backspace);
  EXPECT_EQ(messages().journal.back().texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal.back().titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(l->count(), 5);
  // Answering No clears the selection, so the row has to be clicked again before it can be
  // deleted.
  EXPECT_TRUE(l->selectedItems().isEmpty());
  test::touche(l, Qt::Key_Delete);
  EXPECT_EQ(messages().journal.size(), avant + 1) << "No disarmed the deletion";
  test::cliquerLigne(l, 2);
  messages().reponses = {true};
  test::touche(l, Qt::Key_Delete);
  EXPECT_EQ(lignes(l), (QStringList{"Exploitant", "Vacher", "Vacher", "Apprenti"}));

  // "OK" never closes the sheet; "Enregistrer" writes the rows numbered by position.
  EXPECT_TRUE(ui::estChargee("PropExplAdmin"));
  ASSERT_TRUE(f->Enregistrer());
  // The numbers are given again from 1 at the save, leaving no gap for the deleted row, and the
  // two equal names are written as two records.
  EXPECT_EQ(test::octets(kExplInter), ligneListe("Exploitant", 1) + ligneListe("Vacher", 2) + ligneListe("Vacher", 3) +
                                          ligneListe("Apprenti", 4));
}

TEST_F(FicheExploitation, EnterInTheNameBoxGoesToOk) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  // QApplication::focusWidget() gives a widget only when one of the application's windows is
  // active, so the window is activated before the focus is moved.
  test::activer(f);
  nom(f)->setFocus();
  // This first Enter only moves the focus; adding the worker takes another one on the button,
  // tested below.
  QTest::keyClick(nom(f), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), test::controle(f, "Command1"));
}

// Enter in the name box goes to "OK", and Enter (either key) on "OK" adds the worker as a click
// does: the box emptied, the focus back in it for the next name.
TEST_F(FicheExploitation, EnterOnOkAddsTheWorker) {
  // Qt tells the main key, Key_Return, from the keypad one, Key_Enter, so each is driven through
  // the whole path.
  for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(touche);
    PropExplAdmin* f = ouvrirFiche();
    ASSERT_TRUE(f);
    test::activer(f);
    // Read again on each pass, so the check does not rest on what the first pass left; it is also
    // the index the new row must take at the end.
    const int avant = liste(f)->count();
    nom(f)->setFocus();
    test::taper(nom(f), "Berger");
    QTest::keyClick(nom(f), touche);
    ASSERT_EQ(QApplication::focusWidget(), test::controle(f, "Command1"));
    QTest::keyClick(test::controle(f, "Command1"), touche);
    test::traiterEvenements();
    ASSERT_EQ(liste(f)->count(), avant + 1);
    EXPECT_EQ(liste(f)->item(avant)->text(), "Berger");
    EXPECT_EQ(nom(f)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), nom(f));
    // Unloads the farm window so that the second key starts from a new opening. Nothing was saved,
    // so the files are as before.
    ui::decharger("PropExpl");
    test::traiterEvenements();
  }
}

TEST_F(FicheExploitation, ClosingWithoutSavingLeavesBothFiles) {
  // The bytes are taken before the sheet opens and compared whole afterwards, so even a rewrite
  // with a different layout would show.
  const std::string farm = test::octets("\\ExplAdmin.fic"), workers = test::octets(kExplInter);
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  test::taper(boite(f, 0), "Autre ferme");
  ajouterIntervenant(f, "Berger");
  f->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplAdmin"));
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), farm);
  EXPECT_EQ(test::octets(kExplInter), workers);
  // Loaded again from the file, the list has lost the unsaved "Berger".
  f = qobject_cast<PropExplAdmin*>(ui::afficher("PropExplAdmin"));
  EXPECT_EQ(lignes(liste(f)), QStringList{"Exploitant"});
}

// Leading blanks are trimmed and the name accepted, whereas a leading sign is refused with the
// same message as an empty name. The signs tried here, '-' and '(', sort before '0' in ASCII.
TEST_F(FicheExploitation, ALeadingBlankIsRemovedAndALeadingSignRefused) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  ajouterIntervenant(f, "  Berger");
  ajouterIntervenant(f, "-Vacher");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner l'Intitulé");
  EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(nom(f)->text(), "-Vacher") << "kept for correction";
  // The double-click also replaces the refused "-Vacher" still in the box.
  test::doubleCliquerLigne(liste(f), 0);
  test::taper(nom(f), "(Chef)");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  EXPECT_EQ(messages().journal.size(), 2u) << "refused in modify mode too, before any question";
  EXPECT_EQ(lignes(liste(f)), (QStringList{"Exploitant", "Berger"}));
  EXPECT_TRUE(f->intervenants()->modele().EnModification) << "a refused save keeps the modify mode";
  messages().reponses = {true};
  // The modify mode survived the refusal, so this trimmed name replaces row 0 after the Yes, and
  // the next one is added at the end.
  ajouterIntervenant(f, " Chef");
  ajouterIntervenant(f, "Vacher");
  ASSERT_TRUE(f->Enregistrer());
  EXPECT_EQ(test::octets(kExplInter), ligneListe("Chef", 1) + ligneListe("Berger", 2) + ligneListe("Vacher", 3));
  f = qobject_cast<PropExplAdmin*>(ui::afficher("PropExplAdmin"));
  EXPECT_EQ(lignes(liste(f)), (QStringList{"Chef", "Berger", "Vacher"})) << "every row is read back";
}

// The EDE indicator that lambs are numbered on: typed in another form, it is saved as typed after
// a message that gives the form; of the form, or left empty, it is saved without a word.
TEST_F(FicheExploitation, AnIndicatorOfAnotherFormIsSavedAfterAMessageGivingTheForm) {
  struct Cas {
    const char* tape;
    bool message;
  };
  // Either letter case is good for the country code. The others fail by missing separators, a
  // digit too few or too many, or digits in place of the country letters.
  const Cas cas[] = {{"FR123456", true},     {"FR_123_45", true}, {"12_123_456", true}, {"FR_123_4567", true},
                     {"FR_123_456", false}, {"es_001_002", false}, {"", false}};
  bool premiere = true;
  for (const Cas& c : cas) {
    // The first pass opens the windows; later ones load the sheet alone, since each save closes it
    // and leaves the farm window. The box then holds the indicator saved by the pass before, which
    // typing replaces.
    PropExplAdmin* f = premiere ? ouvrirFiche() : qobject_cast<PropExplAdmin*>(ui::afficher("PropExplAdmin"));
    premiere = false;
    ASSERT_TRUE(f) << c.tape;
    EXPECT_EQ(boite(f, 11)->placeholderText(), "??_###_###") << "the form is shown in the empty box";
    test::taper(boite(f, 11), c.tape);
    // The journal builds up over the whole test, so it is emptied just before the save to count
    // that save's messages alone.
    messages().journal.clear();
    // The message is a warning and not a refusal: the save succeeds in both kinds of case.
    ASSERT_TRUE(f->Enregistrer()) << c.tape;
    if (c.message) {
      ASSERT_EQ(messages().journal.size(), 1u) << c.tape;
      EXPECT_EQ(messages().journal[0].texte,
                "Indicatif EDE « " + QString(c.tape) +
                    " » : la forme attendue est ??_###_### (code pays, 3 chiffres, 3 chiffres, par exemple "
                    "FR_123_456).\rLa fiche est enregistrée, mais les agneaux ne peuvent être numérotés qu'avec un "
                    "indicatif de cette forme.");
      EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
    } else {
      EXPECT_TRUE(messages().journal.empty()) << c.tape;
    }
    EXPECT_EQ(lireExplAdmin()[ExplAdmin::IndicatifEDE], c.tape) << "the file takes it as typed";
    EXPECT_FALSE(ui::estChargee("PropExplAdmin")) << "the save closes the sheet";
  }
}

// The whole text must match, with underscores as separators: a blank at either end, a hyphen or an
// extra digit is enough to fail.
TEST(IndicatifEde, TheFormIsTwoLettersThreeDigitsThreeDigits) {
  for (const char* bon : {"FR_123_456", "es_000_999"}) EXPECT_TRUE(indicatifEdeConforme(bon)) << bon;
  for (const char* mauvais : {"", "FR123456", "FR_123_45", "FR_123_4567", "F1_123_456", "FR-123-456", "FR_12A_456",
                              " FR_123_456", "FR_123_456 "})
    EXPECT_FALSE(indicatifEdeConforme(mauvais)) << mauvais;
}

// The way the lambing sheet's refusal names leads from the reproduction window to the box of the
// indicator.
TEST_F(FicheExploitation, ThePathTheLambingRefusalNamesLeadsToTheIndicatorBox) {
  // The path is taken from the message itself, so that changing the menus or the wording without
  // the other makes this test fail. It stands in the last line of the text, after the final CR,
  // between the opening bracket and the next comma.
  const QString ligne = QString::fromUtf8(repro::kPrefixeIncorrect).split('\r').last();
  // One past the bracket. With no bracket indexOf() gives -1 and this becomes 0, and the
  // comparison of the path below then fails.
  const qsizetype debut = ligne.indexOf('(') + 1;
  const QStringList chemin = ligne.mid(debut, ligne.indexOf(',', debut) - debut).split(" > ");
  ASSERT_EQ(chemin, (QStringList{"MENU GENERAL", "Propositions", "Exploitation"}));
  auto* repro = qobject_cast<QMainWindow*>(ui::afficher("Repro"));
  ASSERT_TRUE(repro);
  QList<QAction*> actions = repro->menuBar()->actions();
  QAction* choisie = nullptr;
  for (const QString& etape : chemin) {
    // Cleared at each step; otherwise a step that is not found would keep the entry of the one
    // before and pass the assertion.
    choisie = nullptr;
    // Titles are compared without '&', which marks the keyboard mnemonic in Qt. When the entry
    // found has a submenu, the next step searches there.
    for (QAction* a : actions)
      if (QString(a->text()).remove('&') == etape) choisie = a;
    ASSERT_TRUE(choisie) << etape.toStdString();
    if (choisie->menu()) actions = choisie->menu()->actions();
  }
  // Triggering a disabled action does nothing, so this is checked first to show the cause.
  ASSERT_TRUE(choisie->isEnabled());
  choisie->trigger();
  test::traiterEvenements();
  QWidget* fiche = ui::fenetre("PropExplAdmin");
  ASSERT_TRUE(fiche);
  EXPECT_TRUE(fiche->isVisible());
  // Ties box 11 to the caption the user sees next to it, and not just to its number.
  EXPECT_EQ(test::controle<QLabel>(fiche, "PropTiersLabel1_13")->text().trimmed(), "Indicatif EDE");
  EXPECT_TRUE(boite(fiche, 11)->isEnabled());
}

TEST_F(FicheExploitation, ATextThatCannotBeWrittenIsRefusedNamingItsBox) {
  const std::string farm = test::octets("\\ExplAdmin.fic"), workers = test::octets(kExplInter);
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  // setText() goes round the keystroke filter, as pasted text does, so the check made at the save
  // is what keeps the double quote out of the file.
  boite(f, 3)->setText("3 rue \"Haute\"");  // pasted
  ajouterIntervenant(f, "Berger");
  EXPECT_FALSE(f->Enregistrer());
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.startsWith("Adresse - ")) << messages().journal[0].texte.toStdString();
  // Both files are compared because the check must come before the first write: a valid worker was
  // added too, and must not be saved alone.
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), farm);
  EXPECT_EQ(test::octets(kExplInter), workers);
  EXPECT_TRUE(ui::estChargee("PropExplAdmin"));

  // The address is corrected first, so that the save can fail on nothing but the note.
  boite(f, 3)->setText("3 rue Haute");
  note(f)->setPlainText("dit \"le haut\"");
  EXPECT_FALSE(f->Enregistrer());
  EXPECT_TRUE(messages().journal.back().texte.startsWith("Obs - "));
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), farm);
}

// The farm file is written first and the workers file second. Each is made to fail in turn, and
// the sheet stays open both times so that the entries are not lost.
TEST_F(FicheExploitation, AFailedWriteSaysWhichFileAndWhatWasWrittenAndKeepsTheSheet) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  test::taper(boite(f, 0), "GAEC des Causses");
  ajouterIntervenant(f, "Berger");
  // The workers file cannot be written: the farm file is, and the message says so.
  std::filesystem::remove("Propos/Admin/ExplInter.fic");
  // A directory standing at the file's path makes it impossible to open for writing.
  std::filesystem::create_directory("Propos/Admin/ExplInter.fic");
  EXPECT_FALSE(f->Enregistrer());
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = messages().journal[0].texte;
  EXPECT_TRUE(m.contains("\\Propos\\Admin\\ExplInter.fic")) << m.toStdString();
  EXPECT_TRUE(m.contains("\\ExplAdmin.fic") && m.contains("a été enregistrée")) << m.toStdString();
  // Read back from the disk, to prove that the message tells the truth about the farm file.
  EXPECT_EQ(lireExplAdmin()[ExplAdmin::Intitule], "GAEC des Causses");
  EXPECT_TRUE(ui::estChargee("PropExplAdmin"));

  // The farm file cannot be written: nothing is, and the message names it.
  std::filesystem::remove("Propos/Admin/ExplInter.fic");
  // The directory, still empty, is removed and a known list put in its place, so that any write to
  // it would show below.
  test::poser(kExplInter, ligneListe("Exploitant", 1));
  std::filesystem::remove("ExplAdmin.fic");
  std::filesystem::create_directory("ExplAdmin.fic");
  EXPECT_FALSE(f->Enregistrer());
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(messages().journal[1].texte.contains("\\ExplAdmin.fic")) << messages().journal[1].texte.toStdString();
  // "Berger" is still in the sheet's list, yet absent from the file: the failure of the farm file
  // stops the save before the workers are written.
  EXPECT_EQ(test::octets(kExplInter), ligneListe("Exploitant", 1));
  EXPECT_TRUE(ui::estChargee("PropExplAdmin"));
}

// The captions keep the name read at start-up, but a print must not: the register is opened after
// the save, in the same run, and its page has to bear the new name and number.
TEST_F(FicheExploitation, APrintedRegisterTakesTheSavedNameAtOnce) {
  PropExplAdmin* f = ouvrirFiche();
  ASSERT_TRUE(f);
  test::taper(boite(f, 0), "GAEC des Causses");
  test::taper(boite(f, 1), "012345678");
  test::taper(boite(f, 5), "Rodez");
  ASSERT_TRUE(f->Enregistrer());
  QWidget* registre = ui::afficher("Identification");
  ASSERT_TRUE(registre);
  // The ASSERT leaves just the lambda when it fails; the text check after it still runs.
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(registre, "MenuImpression")); });
  EXPECT_TRUE(texte.contains("GAEC des Causses - N° exploitation : 012345678")) << texte.toStdString();
}

}  // namespace
}  // namespace korvel
