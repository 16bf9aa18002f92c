// The forage crop list, opened through the farm window: the list file rewritten when the window
// closes (rows renumbered, an emptied list), a write that fails, the closing after an addition
// when a "+" button opened it, and the animal reference editors shown again from their hub.
#include <QLineEdit>
#include <filesystem>

#include "EssaiExploitation.h"
#include "Partage.h"
#include "PropExplCultures.h"

namespace korvel {
namespace {

using references::PropExplCultures;

// The tests that touch the disk directly spell this same file "Propos/Admin/Cultures.fic"; the
// backslash form is also the one looked for in the error message.
const char* const kCultures = "\\Propos\\Admin\\Cultures.fic";

class ListeCultures : public test::EssaiExploitation {
 protected:
  // Opening the farm window also loads the list, which is then found by name. The cast gives null
  // if it is not loaded, so the tests assert the pointer before use.
  PropExplCultures* ouvrirCultures() {
    ouvrirExploitation();
    return qobject_cast<PropExplCultures*>(ui::fenetre(QStringLiteral("PropExplCultures")));
  }
  // Latin-1 and UTF-8 give the same bytes for ASCII text alone: "Sorgho" is typed, while "Maïs
  // grain", whose ï is one byte in the first and two in the second, is set directly.
  static void ajouter(QWidget* f, const QString& libelle) {
    auto* boite = test::controle<QLineEdit>(f, "Text1");
    if (libelle.toLatin1() == libelle.toUtf8())
      test::taper(boite, libelle);
    else
      boite->setText(libelle);  // pasted: the test keyboard types plain ASCII only
    ASSERT_TRUE(test::cliquer(f, "Command1"));
  }
  static void fermer(QWidget* f) {
    f->close();
    test::traiterEvenements();
  }
};

TEST_F(ListeCultures, ClosingRewritesTheListNumberedByPosition) {
  // Read before the window opens, so the comparison made while it is still open also covers what
  // the opening does.
  const std::string premier = test::octets(kCultures);
  PropExplCultures* f = ouvrirCultures();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Prairies et Cultures fourragères");
  QListWidget* l = test::controle<QListWidget>(f, "List1");
  EXPECT_EQ(lignes(l), (QStringList{"Prairies naturelles (pâture)", "Prairies naturelles (foin)",
                                    "Prairies artificielles (pâture)", "Prairies artificielles (foin)", "Maïs ensilage"}));
  EXPECT_EQ(f->focusWidget(), test::controle(f, "Text1")) << "the box has the focus in its window";

  ajouter(f, "Sorgho");
  // The outer blanks do not make a new label: "  Sorgho " is refused as a duplicate of "Sorgho".
  ajouter(f, "  Sorgho ");
  EXPECT_EQ(messages().journal.back().texte, "Ce Libellé existe déjà, enregistrement impossible");
  test::cliquerLigne(l, 0);
  // The answer is queued before the key press because the confirmation is asked during it.
  messages().reponses = {true};
  test::touche(l, Qt::Key_Delete);
  EXPECT_EQ(test::octets(kCultures), premier) << "nothing is written while the window is open";

  fermer(f);
  EXPECT_FALSE(ui::estChargee("PropExplCultures"));
  // Five rows, plus Sorgho, less the first, leave five: the hay meadow moves from number 2 to 1
  // and Sorgho takes 5. The accents are expected as single bytes.
  EXPECT_EQ(test::octets(kCultures), ligneListe("Prairies naturelles (foin)", 1) +
                                         ligneListe("Prairies artificielles (p\xE2ture)", 2) +
                                         ligneListe("Prairies artificielles (foin)", 3) +
                                         ligneListe("Ma\xEFs ensilage", 4) + ligneListe("Sorgho", 5));
}

TEST_F(ListeCultures, DeletingEveryRowLeavesAnEmptyFile) {
  PropExplCultures* f = ouvrirCultures();
  ASSERT_TRUE(f);
  QListWidget* l = test::controle<QListWidget>(f, "List1");
  // Row 0 is clicked at each pass because the rows below move up; the loop ends only if each
  // deletion succeeds.
  while (l->count() > 0) {
    test::cliquerLigne(l, 0);
    messages().reponses = {true};
    test::touche(l, Qt::Key_Backspace);
  }
  // The farm window's closing closes the list, which writes it.
  ui::FermerFenetre(ui::fenetre(QStringLiteral("PropExpl")));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplCultures"));
  // Checked apart from the content, so that a missing file cannot pass for an emptied one.
  EXPECT_TRUE(std::filesystem::exists("Propos/Admin/Cultures.fic"));
  EXPECT_EQ(test::octets(kCultures), "");
  f = qobject_cast<PropExplCultures*>(ui::afficher("PropExplCultures"));
  EXPECT_EQ(test::controle<QListWidget>(f, "List1")->count(), 0);
}

TEST_F(ListeCultures, AFailedWriteAtClosingSaysWhichFile) {
  PropExplCultures* f = ouvrirCultures();
  ASSERT_TRUE(f);
  ajouter(f, "Moha");  // a list changed is written at the closing
  std::filesystem::remove("Propos/Admin/Cultures.fic");
  // A directory bearing the file's name makes the write fail. It is put there after the opening,
  // which needs the real file.
  std::filesystem::create_directory("Propos/Admin/Cultures.fic");
  fermer(f);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("\\Propos\\Admin\\Cultures.fic"))
      << messages().journal[0].texte.toStdString();
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
}

TEST_F(ListeCultures, OpenedForItsOwnNameItClosesAfterAnAdditionOnly) {
  PropExplCultures* f = ouvrirCultures();
  ASSERT_TRUE(f);
  partage::FormAppelante = "PropExplCultures";
  // Rows count from 0, so row 4 is "Maïs ensilage". The double-click loads it for modification,
  // and the next ajouter replaces it instead of adding a row.
  test::doubleCliquerLigne(test::controle<QListWidget>(f, "List1"), 4);
  messages().reponses = {true};
  ajouter(f, "Maïs grain");
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("PropExplCultures")) << "a modification keeps it open";
  ajouter(f, "Sorgho");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplCultures"));
  const std::string octets = test::octets(kCultures);
  // Five rows and one addition make 6 records of 88 bytes, 528 in all; the fifth starts at byte
  // 352 and the sixth at 440.
  EXPECT_EQ(octets.size(), 6u * 88);
  EXPECT_EQ(octets.substr(4 * 88, 88), ligneListe("Ma\xEFs grain", 5));
  EXPECT_EQ(octets.substr(5 * 88, 88), ligneListe("Sorgho", 6));
}

TEST_F(ListeCultures, ClosingFromTheAnimalHubShowsItsEditorsThatAreBuilt) {
  PropExplCultures* f = ouvrirCultures();
  ASSERT_TRUE(f);
  EXPECT_EQ(references::editeursPropAnim(),
            (QStringList{"PropAnimCateg", "PropAnimEntrées", "PropAnimEspèces", "PropAnimLots", "PropAnimRaces",
                         "PropAnimReproMâles", "PropAnimReproFem", "PropAnimSorties", "PropAnimViande"}));
  // Set after the opening and before the closing, which is when the list acts on it.
  partage::FormAppelante = "PropAnim";
  fermer(f);
  // Comparing loaded with available keeps the test valid whichever editors are built: one that is
  // not available must stay unloaded, without a message.
  for (const QString& nom : references::editeursPropAnim())
    EXPECT_EQ(ui::estChargee(nom), ui::estDisponible(nom)) << nom.toStdString();
  EXPECT_TRUE(messages().journal.empty());
}

}  // namespace
}  // namespace korvel
