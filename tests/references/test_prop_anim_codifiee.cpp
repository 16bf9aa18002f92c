// The coded reference-list editors (entry causes, exit causes, species, animal types), driven as a
// breeder edits a list: the flows of each letter member with the bytes of the file after closing,
// the boxes a double-click fills, the duplicate test, the refusals, the code box's keystrokes,
// the closing after an addition when a "+" opened the editor, the animal types that keep no file,
// and what the closing brings back inside the animal reference hub.
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "Chemins.h"
#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Partage.h"
#include "PropAnimCodifiee.h"

namespace korvel {
namespace {

using namespace test;

// Pairs an editor's window name with the list file behind it, so that one test body can run on
// each letter member. The tests share one path: put bytes in the file, open the editor by name,
// play gestures, close it, then compare the bytes. The message journal, the prepared answers and
// partage::FormAppelante live outside the editor, so a test that goes round several editors has to
// reset them or count from a starting value.
struct Membre {
  const char* nom;
  const char* fichier;
};
// The animal types are left out because they have no file to compare; their flows have their own
// tests further down. The names hold accented letters, which is why the tests pass them through
// QString::fromUtf8.
const Membre kLettres[] = {{"PropAnimEntrées", chemins::CausesEntree},
                           {"PropAnimSorties", chemins::CausesSortie},
                           {"PropAnimEspèces", chemins::Especes}};

// In a letter list the row text is the code, two blanks, then the label, so the label starts at
// the fourth character. These rows give the codes A, N and X.
const std::vector<std::string> kTrois = {"A  Achat", "N  Naissance", "X  Autre"};

class ListesCodifiees : public EssaiListesAnimaux {
 protected:
  // A list of three rows, each with its letter in Code.
  static void poserTrois(const char* fichier) { poser(fichier, rangeesCodees(kTrois)); }
};

// --- Flows of the letter members ---------------------------------------------------------------------

TEST_F(ListesCodifiees, AdditionsModificationsAndDeletionsReachTheFileWhenTheEditorCloses) {
  // The expected rows carry text and code separately, so a row whose text moved without its code
  // would be caught. The count of questions tells a change refused by the user from one that never
  // asked.
  struct Cas {
    const char* quoi;
    std::vector<Geste> gestes;
    std::vector<std::pair<std::string, std::string>> attendu;  // row text and code
    int questions;
  };
  // A press serves one action only. In the second case the press on row 1 puts "D  Don" before "N
  // Naissance" and is spent by that save, so "P  Prêt" goes to the end. In the deletion answered
  // No, the refusal spends it too: the second key finds no pressed row, the prepared Yes is not
  // used and the count stays at 1.
  const Cas cas[] = {
      {"a new row is appended",
       {libelle(" Don "), code("D"), enregistrer()},
       {{"A  Achat", "A"}, {"N  Naissance", "N"}, {"X  Autre", "X"}, {"D  Don", "D"}}, 0},
      {"a new row goes before the pressed row, its code in step, the next one at the end",
       {presser(1), libelle("Don"), code("D"), enregistrer(), libelle("Prêt"), code("P"), enregistrer()},
       {{"A  Achat", "A"}, {"D  Don", "D"}, {"N  Naissance", "N"}, {"X  Autre", "X"}, {"P  Prêt", "P"}}, 0},
      {"a modification answered Yes",
       {doubleCliquer(1), repondre(true), libelle("Mise bas"), code("M"), enregistrer()},
       {{"A  Achat", "A"}, {"M  Mise bas", "M"}, {"X  Autre", "X"}}, 1},
      {"a modification answered No",
       {doubleCliquer(1), repondre(false), libelle("Mise bas"), code("M"), enregistrer()},
       {{"A  Achat", "A"}, {"N  Naissance", "N"}, {"X  Autre", "X"}}, 1},
      {"a modification may repeat another row", {doubleCliquer(2), repondre(true), libelle("Achat"), code("A"), enregistrer()},
       {{"A  Achat", "A"}, {"N  Naissance", "N"}, {"A  Achat", "A"}}, 1},
      {"a deletion after a press, answered Yes",
       {presser(0), repondre(true), toucheListe(Qt::Key_Delete)},
       {{"N  Naissance", "N"}, {"X  Autre", "X"}}, 1},
      {"a deletion answered No, then a key without a new press",
       {presser(0), repondre(false), toucheListe(Qt::Key_Backspace), repondre(true), toucheListe(Qt::Key_Delete)},
       {{"A  Achat", "A"}, {"N  Naissance", "N"}, {"X  Autre", "X"}}, 1},
      {"Delete before any press does nothing",
       {repondre(true), toucheListe(Qt::Key_Delete)}, {{"A  Achat", "A"}, {"N  Naissance", "N"}, {"X  Autre", "X"}}, 0},
      {"Cancel after a press", {presser(2), repondre(true), toucheListe(Qt::Key_Cancel)},
       {{"A  Achat", "A"}, {"N  Naissance", "N"}}, 1},
  };
  // Nine cases on three members make 27 runs, each starting again from the same three rows.
  for (const Membre& m : kLettres)
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(m.nom) + ": " + k.quoi);
      poserTrois(m.fichier);
      // The expected number of questions is per case, so the journal must start empty. The answers
      // are emptied as well: a case such as Delete before any press prepares a Yes that nothing
      // asks for, and it must not answer the next case's question.
      messages().journal.clear();
      messages().reponses.clear();
      ui::EditeurListe* e = ouvrir(QString::fromUtf8(m.nom));
      ASSERT_TRUE(e);
      jouer(e, k.gestes);
      EXPECT_EQ(questions(), k.questions);
      // The gestures change only the rows in the window. The bytes must still be the three
      // starting rows here, even after a confirmed deletion.
      EXPECT_EQ(octets(m.fichier), rangeesCodees(kTrois)) << "nothing is written before the closing";
      EXPECT_TRUE(ui::estChargee(QString::fromUtf8(m.nom))) << "opened otherwise than by its \"+\", it stays open";
      fermer(QString::fromUtf8(m.nom));
      // The third argument of rangee is the row's rank, counted from 1 in the final order. After
      // the deletion of row 0, "N  Naissance" is therefore expected with 1 and "X  Autre" with 2,
      // not with their former 2 and 3.
      std::string attendu;
      int n = 0;
      for (const auto& [texte, c] : k.attendu) attendu += rangee(texte, c, ++n);
      EXPECT_EQ(octets(m.fichier), attendu);
    }
}

TEST_F(ListesCodifiees, ADoubleClickPutsTheLabelAndTheCodeInTheBoxes) {
  ui::EditeurListe* e = ouvrir("PropAnimSorties");
  ASSERT_TRUE(e);
  EXPECT_EQ(lignes(e).front(), "B  Sortie Boucherie");
  // The row text is split again for the boxes: "B  Sortie Boucherie" loses its first three
  // characters to give the label, and B goes to the code box.
  jouer(e, doubleCliquer(0));
  EXPECT_EQ(boiteLibelle(e)->text(), "Sortie Boucherie");
  EXPECT_EQ(boiteCode(e)->text(), "B");
  EXPECT_TRUE(e->editeur()->modele().EnModification);
  EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(e));
  // Saved unchanged and answered Yes: the row as it was.
  jouer(e, {repondre(true), enregistrer()});
  EXPECT_EQ(lignes(e).front(), "B  Sortie Boucherie");
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  EXPECT_EQ(boiteCode(e)->text(), "");
  EXPECT_FALSE(e->editeur()->modele().EnModification);
  EXPECT_TRUE(liste(e)->selectedItems().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(e));
  // A press abandons a modification and empties both boxes.
  jouer(e, {doubleCliquer(3), presser(1)});
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  EXPECT_EQ(boiteCode(e)->text(), "");
  EXPECT_FALSE(e->editeur()->modele().EnModification);
  EXPECT_TRUE(e->editeur()->modele().LigneChoisie);
  fermer("PropAnimSorties");
  // One record takes 88 bytes, so the first 88 bytes of the file are exactly the first row with
  // rank 1.
  EXPECT_EQ(octets(chemins::CausesSortie).substr(0, 88), rangee("B  Sortie Boucherie", "B", 1));
}

TEST_F(ListesCodifiees, ARowOfAnOlderFileWithABlankCodeTakesTheFirstLetterOfItsText) {
  // Both rows have a text but an empty code, and both are still listed: a blank code does not end
  // the reading of the file.
  poser(chemins::Especes, rangee("B  Bovin", "", 1) + rangee("O  Ovin", "", 2));
  ui::EditeurListe* e = ouvrir("PropAnimEspèces");
  ASSERT_TRUE(e);
  jouer(e, doubleCliquer(1));
  EXPECT_EQ(boiteLibelle(e)->text(), "Ovin");
  EXPECT_EQ(boiteCode(e)->text(), "O");
  // Only the label is typed again, so the code saved is the O that the double-click took from "O
  // Ovin". It now reaches the file, while the first row goes back with its code still blank.
  jouer(e, {repondre(true), libelle("Ovins"), enregistrer()});
  fermer("PropAnimEspèces");
  EXPECT_EQ(octets(chemins::Especes), rangee("B  Bovin", "", 1) + rangee("O  Ovins", "O", 2))
      << "a row left alone keeps its blank code";
}

// --- Refusals -----------------------------------------------------------------------------------------

TEST_F(ListesCodifiees, TheDuplicateTestComparesWholeRowTextsOnAdditionsOnly) {
  ui::EditeurListe* e = ouvrir("PropAnimEntrées");
  ASSERT_TRUE(e);
  const auto avant = lignes(e);
  // The label is trimmed before the comparison: "  Entrée Achat " with A gives "A  Entrée Achat",
  // which is already listed. Unlike a missing label or code, this refusal empties both boxes, yet
  // it leaves the press on row 2 in force for the next save.
  jouer(e, {presser(2), libelle("  Entrée Achat "), code("A"), enregistrer()});
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Ce Libellé existe déjà, enregistrement impossible");
  EXPECT_EQ(messages().journal[0].titre, "Enregistrement");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(lignes(e), avant);
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  EXPECT_EQ(boiteCode(e)->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(e));
  EXPECT_TRUE(e->editeur()->modele().LigneChoisie) << "the flags and the selection stay";
  EXPECT_EQ(liste(e)->currentRow(), 2);
  // The same label under another code, and another case under the same code, are new rows: the
  // first goes before the pressed row, the second at the end.
  jouer(e, {libelle("Entrée Achat"), code("B"), enregistrer(), libelle("entrée achat"), code("A"), enregistrer()});
  // Still the single message of the first refusal: neither of the two saves was turned down.
  EXPECT_EQ(messages().journal.size(), 1u);
  const auto l = lignes(e);
  EXPECT_EQ(l[2], "B  Entrée Achat");
  EXPECT_EQ(l.back(), "A  entrée achat");
}

TEST_F(ListesCodifiees, ALabelOrACodeMissingIsRefusedAndChangesNothing) {
  // The last field names the box that must get the focus: Text1 for the label, Text2 for the code.
  // The label is tested first, so with both boxes empty only its message appears.
  struct Cas {
    const char* libelle;
    const char* code;
    const char* message;
    const char* boite;
  } cas[] = {
      {"", "", "Veuillez renseigner l'Intitulé", "Text1"},   // only the label's refusal
      {"   ", "A", "Veuillez renseigner l'Intitulé", "Text1"},
      {"Don", "", "Veuillez renseigner le Code", "Text2"},
      // Pasted past the filter: one letter A to Z only.
      {"Don", "1", "Veuillez renseigner le Code", "Text2"},
      {"Don", "d", "Veuillez renseigner le Code", "Text2"},
      {"Don", " ", "Veuillez renseigner le Code", "Text2"},
      {"Don", "-", "Veuillez renseigner le Code", "Text2"},
      {"Don", "É", "Veuillez renseigner le Code", "Text2"},
  };
  ui::EditeurListe* e = ouvrir("PropAnimSorties");
  ASSERT_TRUE(e);
  const auto avant = lignes(e);
  int n = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.libelle) + "|" + c.code);
    // The texts are put in whole rather than key by key, so the save has to check the code by
    // itself and cannot rely on the key filter.
    jouer(e, {libelle(QString::fromUtf8(c.libelle)), code(QString::fromUtf8(c.code)), enregistrer()});
    // The journal is not emptied between cases, so its size and the beeps grow by one each time. A
    // second message for the same save would break the count.
    ASSERT_EQ(messages().journal.size(), static_cast<std::size_t>(++n));
    EXPECT_EQ(messages().journal.back().texte, QString::fromUtf8(c.message));
    EXPECT_EQ(messages().journal.back().titre, "Enregistrement");
    EXPECT_EQ(messages().bips, n);
    EXPECT_EQ(QApplication::focusWidget(), controle(e, c.boite));
    EXPECT_EQ(boiteLibelle(e)->text(), QString::fromUtf8(c.libelle)) << "what was typed stays";
    EXPECT_EQ(lignes(e), avant);
  }
  // Taken before the closing, to show that closing after nothing but refusals leaves the file byte
  // for byte as it was.
  const std::string octetsAvant = octets(chemins::CausesSortie);
  fermer("PropAnimSorties");
  EXPECT_EQ(octets(chemins::CausesSortie), octetsAvant);
}

TEST_F(ListesCodifiees, LeavingTheCodeBoxOfTheCausesRefusesACodeAboveOne) {
  for (const Membre& m : kLettres) {
    SCOPED_TRACE(m.nom);
    // The beeps add up over the three members, so each one is compared with the count at its own
    // start.
    const int bips = messages().bips;
    ui::EditeurListe* e = ouvrir(QString::fromUtf8(m.nom));
    ASSERT_TRUE(e);
    boiteCode(e)->setFocus();
    boiteCode(e)->setText("5");  // pasted
    quitter(boiteCode(e));
    traiterEvenements();
    // Leaving the box runs this test for the two causes only. There "5" is above 1: the box is
    // emptied with one beep and takes the focus back. The species editor leaves the "5" alone.
    const bool cause = std::string(m.nom) != "PropAnimEspèces";
    EXPECT_EQ(boiteCode(e)->text(), cause ? "" : "5");
    EXPECT_EQ(messages().bips, bips + (cause ? 1 : 0));
    if (cause) {
      EXPECT_EQ(QApplication::focusWidget(), boiteCode(e));
    }
    // The limit is above 1, so "1" stays in the box, although a save would refuse it for not being
    // a letter. The test on leaving and the test on saving are separate rules.
    boiteCode(e)->setText("1");
    quitter(boiteCode(e));
    traiterEvenements();
    EXPECT_EQ(boiteCode(e)->text(), "1") << "1 is kept";
    fermer(QString::fromUtf8(m.nom));
  }
}

// --- The code box's keys -----------------------------------------------------------------------------

TEST_F(ListesCodifiees, TheKeysOfALetterCodeBox) {
  struct Frappe {
    int cle;
    const char* texte;
  };
  struct Cas {
    const char* quoi;
    std::vector<Frappe> frappes;
    const char* boite;
    int lignesAjoutees;
  } cas[] = {
      {"a small letter arrives as its capital", {{Qt::Key_A, "a"}}, "A", 0},
      {"a capital passes", {{Qt::Key_Z, "Z"}}, "Z", 0},
      {"a digit is dropped", {{Qt::Key_1, "1"}}, "", 0},
      {"a blank is dropped", {{Qt::Key_Space, " "}}, "", 0},
      {"an accented letter is dropped", {{Qt::Key_Eacute, "é"}}, "", 0},
      {"a sign is dropped", {{Qt::Key_Minus, "-"}}, "", 0},
      {"Backspace passes through the editing key", {{Qt::Key_B, "b"}, {Qt::Key_Backspace, ""}}, "", 0},
      {"after Delete the next character passes unfiltered", {{Qt::Key_Delete, ""}, {Qt::Key_1, "1"}}, "1", 0},
      {"then the filter is back", {{Qt::Key_Delete, ""}, {Qt::Key_1, "1"}, {Qt::Key_Backspace, ""}, {Qt::Key_2, "2"}}, "", 0},
      {"Enter saves", {{Qt::Key_D, "d"}, {Qt::Key_Return, "\r"}}, "", 1},
      {"Enter after an editing key only moves on", {{Qt::Key_D, "d"}, {Qt::Key_Delete, ""}, {Qt::Key_Return, "\r"}}, "D", 0},
  };
  for (const Membre& m : kLettres) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(m.nom) + ": " + c.quoi);
      const QString nom = QString::fromUtf8(m.nom);
      ui::EditeurListe* e = ouvrir(nom);
      ASSERT_TRUE(e);
      // Read for each case because the starting list differs: a member's first case opens the file
      // as the fixture left it, the later ones open an empty file.
      const int avant = liste(e)->count();
      // With a label in place, Enter in the code box has a complete row to save. Without it, the
      // case "Enter saves" would end in the label's refusal.
      boiteLibelle(e)->setText("Don");
      QLineEdit* b = boiteCode(e);
      b->setFocus();
      for (const Frappe& f : c.frappes) touche(b, f.cle, QString::fromUtf8(f.texte));
      traiterEvenements();
      EXPECT_EQ(b->text(), QString::fromUtf8(c.boite));
      EXPECT_EQ(liste(e)->count(), avant + c.lignesAjoutees);
      if (c.lignesAjoutees) {
        EXPECT_EQ(lignes(e).back(), "D  Don");
        EXPECT_EQ(QApplication::focusWidget(), boiteLibelle(e)) << "the save put the focus in the label box";
      }
      // A dropped key makes no message, and the row saved by Enter met no refusal.
      EXPECT_TRUE(messages().journal.empty());
      fermer(nom);
      // Closing has just written any row added by Enter. Emptying the file keeps that "D  Don"
      // from showing up in the next case's list.
      poser(m.fichier, "");
    }
  }
}

TEST_F(ListesCodifiees, EnterInTheLabelBoxMovesToTheCodeBox) {
  ui::EditeurListe* e = ouvrir("PropAnimEspèces");
  ASSERT_TRUE(e);
  // In Qt a widget holds the keyboard focus only while its window is active, so the window is
  // activated before the focus is set and read.
  activer(e);
  boiteLibelle(e)->setFocus();
  touche(boiteLibelle(e), Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), boiteCode(e));
}

// --- Opened by a "+" button ----------------------------------------------------------------------------

TEST_F(ListesCodifiees, OpenedForItsOwnListAnEditorClosesOnceANewRowIsSaved) {
  for (const Membre& m : kLettres) {
    SCOPED_TRACE(m.nom);
    const QString nom = QString::fromUtf8(m.nom);
    poserTrois(m.fichier);
    partage::FormAppelante = nom;
    ui::EditeurListe* e = ouvrir(nom);
    ASSERT_TRUE(e);
    // Only the label is typed, so the row keeps its code A. A double-click is not a press on the
    // row: once the modification is saved, the later addition goes to the end and not before row
    // 0.
    jouer(e, {doubleCliquer(0), repondre(true), libelle("Achats"), enregistrer()});
    EXPECT_TRUE(ui::estChargee(nom)) << "a modification keeps it open";
    // "1" is not a letter A to Z, so the save is refused and no row is added.
    jouer(e, {libelle("Don"), code("1"), enregistrer()});
    EXPECT_TRUE(ui::estChargee(nom)) << "a refusal keeps it open";
    jouer(e, {libelle("Don"), code("D"), enregistrer()});
    // The window is gone after this save without any call to fermer, and the file must already
    // hold the new rows. From here on, only the name and the file are looked at.
    EXPECT_FALSE(ui::estChargee(nom));
    EXPECT_EQ(octets(m.fichier), rangeesCodees({"A  Achats", "N  Naissance", "X  Autre", "D  Don"}));
    EXPECT_EQ(partage::FormAppelante, nom) << "the editor never writes it";
    // The name is shared by the whole program. Left set, it would make this editor close after the
    // first addition of a later test.
    partage::FormAppelante.clear();
  }
}

// --- No row selected -----------------------------------------------------------------------------------

TEST_F(ListesCodifiees, WithNoRowSelectedADeletionDoesNothingAndADoubleClickStartsNoModification) {
  poserTrois(chemins::CausesEntree);
  ui::EditeurListe* e = ouvrir("PropAnimEntrées");
  ASSERT_TRUE(e);
  // A press below the last row: the deletion keys do nothing, the next row is appended.
  jouer(e, {presser(-1), repondre(true), toucheListe(Qt::Key_Delete)});
  EXPECT_EQ(questions(), 0);
  jouer(e, {libelle("Don"), code("D"), enregistrer()});
  // A deletion key after a save: nothing either.
  jouer(e, {repondre(true), toucheListe(Qt::Key_Backspace)});
  EXPECT_EQ(questions(), 0);
  // A double-click below the last row takes nothing and starts no modification.
  jouer(e, doubleCliquer(-1));
  EXPECT_FALSE(e->editeur()->modele().EnModification);
  EXPECT_EQ(boiteLibelle(e)->text(), "");
  // A modification would have asked its question at this save. None was asked, so the double-click
  // in the blank area left the editor adding, and "P  Prêt" is appended.
  jouer(e, {libelle("Prêt"), code("P"), enregistrer()});
  EXPECT_EQ(questions(), 0) << "the save was an addition";
  fermer("PropAnimEntrées");
  EXPECT_EQ(octets(chemins::CausesEntree), rangeesCodees({"A  Achat", "N  Naissance", "X  Autre", "D  Don", "P  Prêt"}));
}

// --- Files ---------------------------------------------------------------------------------------------

TEST_F(ListesCodifiees, AMissingFileOpensAnEmptyListAndTheClosingWritesItsRows) {
  // The fixture's file is removed before the opening. The editor then creates it empty at once, as
  // the next checks show, and fills it only on closing.
  std::filesystem::remove(std::filesystem::path("Propos") / "Animaux" / "Espèces.fic");
  ui::EditeurListe* e = ouvrir("PropAnimEspèces");
  ASSERT_TRUE(e);
  EXPECT_EQ(liste(e)->count(), 0);
  EXPECT_TRUE(existe(chemins::Especes));
  EXPECT_EQ(octets(chemins::Especes), "");
  // The rows stay in the order they were saved, O, C, B: the list does not sort them.
  jouer(e, {libelle("Ovin"), code("O"), enregistrer(), libelle("Caprin"), code("C"), enregistrer(), libelle("Bovin"),
            code("B"), enregistrer()});
  fermer("PropAnimEspèces");
  EXPECT_EQ(octets(chemins::Especes), rangeesCodees({"O  Ovin", "C  Caprin", "B  Bovin"}));
}

TEST_F(ListesCodifiees, ARowBeyondAStoppingRecordIsNotListedAndOnlyAConfirmedChangeWritesTheListedRows) {
  // The second record's text begins with a blank, and the reading stops there, so "M  Mort" is not
  // listed although it is valid. The empty code is not the cause, since a row with a blank code
  // and a normal text is listed.
  const std::string avant = rangee("B  Boucherie", "B", 1) + rangee(" Vide", "", 2) + rangee("M  Mort", "M", 3);
  poser(chemins::CausesSortie, avant);
  ui::EditeurListe* e = ouvrir("PropAnimSorties");
  ASSERT_TRUE(e);
  EXPECT_EQ(lignes(e), std::vector<std::string>{"B  Boucherie"});
  fermer("PropAnimSorties");
  EXPECT_EQ(octets(chemins::CausesSortie), avant) << "closed without a change";
  e = ouvrir("PropAnimSorties");
  ASSERT_TRUE(e);
  // The Yes comes after the save because it answers the question asked at the closing. The rewrite
  // then holds only the listed rows, renumbered: "B  Boucherie" is 1, "D  Don" is 2, and the two
  // records from the stopping one on are gone.
  jouer(e, {libelle("Don"), code("D"), enregistrer(), repondre(true)});
  fermer("PropAnimSorties");
  // One question for both closings together: the first, without a change, asked nothing.
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(octets(chemins::CausesSortie), rangee("B  Boucherie", "B", 1) + rangee("D  Don", "D", 2));
}

TEST_F(ListesCodifiees, AFileThatCannotBeWrittenIsReportedAndTheFormerListStaysWhole) {
  const std::string avant = octets(chemins::CausesEntree);
  ui::EditeurListe* e = ouvrir("PropAnimEntrées");
  ASSERT_TRUE(e);
  jouer(e, {libelle("Don"), code("D"), enregistrer()});
  // Armed just before the closing, since that is when the rows are written. It is set back to 0
  // right after, or the writes of later tests would fail too.
  essai::echouerALEcriture(1);
  fermer("PropAnimEntrées");
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("\\Propos\\Animaux\\Entrées.fic"));
  EXPECT_EQ(octets(chemins::CausesEntree), avant);
}

// --- The animal types ------------------------------------------------------------------------------------

TEST_F(ListesCodifiees, TheAnimalTypesKeepTheirRowsOnlyWhileTheWindowIsOpen) {
  // Takes a picture of the working folder as sorted "path=size" texts, with "d" for a folder. The
  // sort is needed because a directory iterator gives no fixed order, and the two pictures are
  // compared as lists.
  const auto fichiers = [] {
    std::vector<std::string> f;
    for (const auto& x : std::filesystem::recursive_directory_iterator(std::filesystem::current_path()))
      f.push_back(x.path().string() + "=" + (x.is_regular_file() ? std::to_string(x.file_size()) : "d"));
    std::sort(f.begin(), f.end());
    return f;
  };
  const auto avant = fichiers();
  ui::EditeurListe* e = ouvrir("PropAnimTypes");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->windowTitle(), "Types d'animaux");
  EXPECT_EQ(liste(e)->count(), 0);
  jouer(e, {libelle("Agneau"), code("12"), enregistrer(), libelle("Brebis"), code("30"), enregistrer()});
  // The press places the new row, not its number: "20 Antenaise" goes before row 1, which is "30
  // Brebis". Here the row text is two digits, one blank and the label, so the label again starts
  // at the fourth character.
  jouer(e, {presser(1), libelle("Antenaise"), code("20"), enregistrer()});
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"12 Agneau", "20 Antenaise", "30 Brebis"}));
  // The deletion keys act without a press, after the warning question with the critical icon.
  jouer(e, toucheListe(Qt::Key_Delete));
  EXPECT_EQ(questions(), 0) << "no row selected: nothing asked";
  // Making the row current is enough here, whereas the letter editors want a press before a
  // deletion key.
  liste(e)->setCurrentRow(0);
  jouer(e, {repondre(false), toucheListe(Qt::Key_Delete)});
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte,
            "ATTENTION !!! La modification d'un élément peut perturber les automatismes\rCONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un élément de la liste");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_EQ(liste(e)->count(), 3);
  liste(e)->setCurrentRow(0);
  jouer(e, {repondre(true), toucheListe(Qt::Key_Backspace)});
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"20 Antenaise", "30 Brebis"}));
  // A modification starts on a double-click; the label from the fourth character on, the code.
  jouer(e, doubleCliquer(1));
  EXPECT_EQ(boiteLibelle(e)->text(), "Brebis");
  EXPECT_EQ(boiteCode(e)->text(), "30");
  // Only the code is typed again, so "30 Brebis" becomes "31 Brebis" with the label left by the
  // double-click.
  jouer(e, {repondre(true), code("31"), enregistrer()});
  EXPECT_EQ(lignes(e), (std::vector<std::string>{"20 Antenaise", "31 Brebis"}));
  EXPECT_TRUE(ui::estChargee("PropAnimTypes")) << "it never closes itself";
  fermer("PropAnimTypes");
  EXPECT_EQ(fichiers(), avant) << "no file read or written";
  e = ouvrir("PropAnimTypes");
  EXPECT_EQ(liste(e)->count(), 0);
}

TEST_F(ListesCodifiees, AnAnimalTypeCodeIsTwoDigitsOtherThan00) {
  ui::EditeurListe* e = ouvrir("PropAnimTypes");
  ASSERT_TRUE(e);
  // The five cases are the excluded number, one digit, nothing, two letters, and a digit followed
  // by a sign. Each must give the same message, put the focus in the code box and add no row.
  for (const char* refuse : {"00", "7", "", "ab", "1-"}) {
    SCOPED_TRACE(refuse);
    messages().journal.clear();
    jouer(e, {libelle("Agneau"), code(QString::fromUtf8(refuse)), enregistrer()});
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, "Veuillez renseigner le Code (2 chiffres)");
    EXPECT_EQ(QApplication::focusWidget(), boiteCode(e));
    EXPECT_EQ(liste(e)->count(), 0);
  }
  // The keys: digits pass, anything else (Backspace included) empties the box, Enter saves.
  QLineEdit* b = boiteCode(e);
  // The last refused code is cleared from the box, but the label "Agneau" stays from that attempt.
  // This is why Enter can save "42 Agneau" at the end without the label being typed again.
  b->clear();
  b->setFocus();
  touche(b, Qt::Key_0, "0");
  touche(b, Qt::Key_7, "7");
  EXPECT_EQ(b->text(), "07");
  // Backspace empties the whole box instead of removing one digit: "07" becomes "", not "0". A
  // letter does the same, so after 4 and a the code has to be started again.
  touche(b, Qt::Key_Backspace);
  EXPECT_EQ(b->text(), "");
  touche(b, Qt::Key_4, "4");
  touche(b, Qt::Key_A, "a");
  EXPECT_EQ(b->text(), "");
  touche(b, Qt::Key_4, "4");
  touche(b, Qt::Key_2, "2");
  touche(b, Qt::Key_Return, "\r");
  traiterEvenements();
  EXPECT_EQ(lignes(e), std::vector<std::string>{"42 Agneau"});
}

// --- Closing inside the animal reference hub ------------------------------------------------------------

TEST_F(ListesCodifiees, ClosingInsideTheHubShowsTheMembersEditorsAndOtherwiseNothing) {
  for (const references::MembreCodifie& m : references::membresCodifies()) {
    const QString nom = QString::fromUtf8(m.nom);
    SCOPED_TRACE(m.nom);
    for (const bool hub : {false, true}) {
      partage::FormAppelante = hub ? QStringLiteral("PropAnim") : QString();
      ASSERT_TRUE(ouvrir(nom));
      fermer(nom);
      EXPECT_FALSE(ui::estChargee(nom)) << "it stays closed";
      QStringList attendues;
      // The table may name editors that are not available, so only the available ones are
      // expected. Both lists are sorted before the comparison, which leaves the loading order
      // untested.
      if (hub)
        for (const QString& n : m.editeursReaffiches)
          if (ui::estDisponible(n)) attendues << n;
      QStringList chargees = ui::fenetresChargees();
      chargees.sort();
      attendues.sort();
      EXPECT_EQ(chargees, attendues);
      // Cleared before the windows are unloaded: some of those just shown are coded editors
      // themselves, and closing one with the hub still named could bring its own list back.
      partage::FormAppelante.clear();
      ui::dechargerTout();
      traiterEvenements();
    }
  }
  partage::FormAppelante.clear();
  // The loop above takes its expectations from this same table, so a wrong entry there would go
  // unnoticed. These written-out lists fix the content and the order: the first two members share
  // one list, the third leaves out PropAnimEspèces and the fourth PropAnimRaces.
  const QStringList entrees = references::membresCodifies()[0].editeursReaffiches;
  EXPECT_EQ(entrees, (QStringList{"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces",
                                  "PropAnimReproMâles", "PropAnimReproFem", "PropAnimViande"}));
  EXPECT_EQ(references::membresCodifies()[1].editeursReaffiches, entrees);
  EXPECT_EQ(references::membresCodifies()[2].editeursReaffiches,
            (QStringList{"PropAnimCateg", "PropAnimLots", "PropAnimRaces", "PropAnimReproMâles", "PropAnimReproFem",
                         "PropAnimViande"}));
  EXPECT_EQ(references::membresCodifies()[3].editeursReaffiches,
            (QStringList{"PropAnimCateg", "PropAnimEspèces", "PropAnimLots", "PropAnimReproMâles", "PropAnimReproFem",
                         "PropAnimViande"}));
}

TEST_F(ListesCodifiees, EachMemberHasItsCaptionAndPlace) {
  struct Cas {
    const char* nom;
    const char* titre;
  } cas[] = {{"PropAnimEntrées", "Entrées d'animaux"},
             {"PropAnimSorties", "Sorties d'animaux"},
             {"PropAnimEspèces", "Espèces élevées"},
             {"PropAnimTypes", "Types d'animaux"}};
  for (const Cas& c : cas) {
    ui::EditeurListe* e = ouvrir(QString::fromUtf8(c.nom));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8(c.titre));
    for (const char* nomControle : {"Frame1", "List1", "Label1", "Text1", "Label2", "Text2", "Command1"})
      EXPECT_TRUE(controle(e, nomControle)) << c.nom << " " << nomControle;
    // The leading blank belongs to the expected caption, the same in the four editors.
    EXPECT_EQ(test::texteBoite(controle(e, "Label2")), " Code");
    // Nothing is cut: the button and the code box hold their texts.
    auto* bouton = controle<QPushButton>(e, "Command1");
    EXPECT_GE(bouton->width(), bouton->fontMetrics().horizontalAdvance(bouton->text()));
    // The width is tested with as many W as the box accepts, W being a wide letter: a box limited
    // to two characters must hold "WW".
    EXPECT_GE(boiteCode(e)->width(), boiteCode(e)->fontMetrics().horizontalAdvance(QString(boiteCode(e)->maxLength(), 'W')));
    EXPECT_LE(bouton->geometry().right(), e->width());
  }
}

}  // namespace
}  // namespace korvel
