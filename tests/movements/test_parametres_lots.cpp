// The column settings of the lot animal lists, "Mouvements_Paramètres", reached through the lots
// window's hidden "Affichage": its boxes as the settings file says, the file after "OK", after a
// close by the title bar, and when it cannot be written.
#include <QCheckBox>
#include <filesystem>

#include "EssaiMouvements.h"
#include "Fichiers.h"
#include "Mouvements.h"
#include "MouvementsParametres.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using mouvements::Mouvements_Parametres;

// Relative to the data folder of the test: the octets and poser helpers take it as it stands,
// while the std::filesystem calls need it passed through chemin() first.
const std::string kFichier = "\\Propos\\Paramètres\\MvtsParamètres.fic";
// One value for each of the 34 boxes, in box order from 1, ended by CR LF. The tests compare the
// file byte for byte, so separators and line end count too.
const std::string kPremierDemarrage =
    "1,1,1,1,1,1,0,0,0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n";

// Null comes back when the menu click fails or the window found is not a Mouvements_Parametres, so
// each test asserts the pointer before using it.
class ParametresLots : public test::EssaiMouvements {
 protected:
  // The dialog, opened by the lots window's "Affichage".
  Mouvements_Parametres* ouvrirParametres() {
    auto* f = ouvrir();
    if (!test::cliquer(f, "MenuAffichage")) return nullptr;
    return qobject_cast<Mouvements_Parametres*>(ui::fenetre("Mouvements_Paramètres"));
  }
};

TEST_F(ParametresLots, TheBoxesFollowTheFileAndLotLocal1Local2CannotBeChanged) {
  ASSERT_EQ(test::octets(kFichier), kPremierDemarrage);
  auto* d = ouvrirParametres();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), "Trevane - Korvel - Paramètres d'affichage (Lots)");
  const int coches[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  for (int i = 1; i <= 34; ++i) {
    EXPECT_EQ(d->check(i)->isChecked(), coches[i - 1] == 1) << i;
    // Boxes 16, 17 and 18 are the frozen ones; 15 and 19 on either side stay enabled.
    EXPECT_EQ(d->check(i)->isEnabled(), i < 16 || i > 18) << i;
  }
  EXPECT_EQ(d->check(3)->text(), "Nom");
  EXPECT_EQ(d->check(14)->text(), "Laitier Allaitant");
  EXPECT_EQ(d->check(34)->text(), "Photo");
}

// Value 17 is the 2, which a plain ticked-or-not rewrite would lose. Of the three boxes changed
// here, 3 goes from 1 to 0 and 7 from 0 to 1, but 18 is frozen and its 0 stays.
TEST_F(ParametresLots, OkWritesTheBoxesAndTheFrozenOnesAsRead) {
  // "Local 1" holds 2 in the file: it goes back as it was.
  test::poser(kFichier, "1,1,1,1,1,1,0,0,0,0,0,0,1,1,1,1,2,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n");
  auto* d = ouvrirParametres();
  ASSERT_TRUE(d);
  d->check(3)->setChecked(false);
  d->check(7)->setChecked(true);
  d->check(18)->setChecked(true);  // a disabled box cannot be ticked by the user; the file keeps its value
  ASSERT_TRUE(test::cliquer(d, "OK"));
  test::traiterEvenements();
  EXPECT_EQ(test::octets(kFichier), "1,1,0,1,1,1,1,0,0,0,0,0,1,1,1,1,2,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n");
  EXPECT_FALSE(ui::estChargee("Mouvements_Paramètres"));
}

TEST_F(ParametresLots, OkWithoutChangeRewritesTheSameFile) {
  auto* d = ouvrirParametres();
  ASSERT_TRUE(d);
  ASSERT_TRUE(test::cliquer(d, "OK"));
  EXPECT_EQ(test::octets(kFichier), kPremierDemarrage);
}

TEST_F(ParametresLots, ClosingByTheTitleBarWritesNothing) {
  auto* d = ouvrirParametres();
  ASSERT_TRUE(d);
  // Without a changed box, a wrongful save would write the same bytes and go unnoticed; here it
  // would turn the first value into 0.
  d->check(1)->setChecked(false);
  d->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mouvements_Paramètres"));
  EXPECT_EQ(test::octets(kFichier), kPremierDemarrage);
}

// A value the file lacks counts as 1: "0,0,0" clears boxes 1 to 3 and ticks 4 to 34. "OK" then
// writes all 34 values, the frozen 16 to 18 as 1 too.
TEST_F(ParametresLots, AMissingOrShortFileTicksTheBoxesOfTheMissingValues) {
  std::filesystem::remove(chemin(kFichier));
  auto* d = ouvrirParametres();
  ASSERT_TRUE(d);
  for (int i = 1; i <= 34; ++i) EXPECT_TRUE(d->check(i)->isChecked()) << i;
  // The dialog must be unloaded so that the next opening reads the new file.
  ui::decharger("Mouvements_Paramètres");
  test::poser(kFichier, "0,0,0\r\n");
  d = ouvrirParametres();
  ASSERT_TRUE(d);
  for (int i = 1; i <= 34; ++i) EXPECT_EQ(d->check(i)->isChecked(), i > 3) << i;
  ASSERT_TRUE(test::cliquer(d, "OK"));
  EXPECT_EQ(test::octets(kFichier), "0,0,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
}

TEST_F(ParametresLots, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
  auto* d = ouvrirParametres();
  ASSERT_TRUE(d);
  std::filesystem::remove(chemin(kFichier));
  // A directory under the file's name makes the write fail. The file has to be removed first,
  // since create_directory fails on an existing file, and the dialog is opened before that so that
  // it loads normally.
  std::filesystem::create_directory(chemin(kFichier));
  ASSERT_TRUE(test::cliquer(d, "OK"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("MvtsParamètres.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_TRUE(ui::estChargee("Mouvements_Paramètres"));
}

TEST_F(ParametresLots, AffichageClosesTheEntrySheetOfAnAnimalFirst) {
  QWidget* fiche = ui::afficher("Ident_Entrées_Cons");
  ASSERT_TRUE(fiche);
  ASSERT_TRUE(ouvrirParametres());
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Cons"));
}

}  // namespace
}  // namespace korvel
