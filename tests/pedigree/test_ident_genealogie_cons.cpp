// The pedigree sheet of an existing animal, driven offscreen: the stored pedigree shown, a round
// trip that changes nothing, the record and identity kept from the loading, and the animals of a
// group entry shown one after the other, each saving into its own record.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "EssaiBoites.h"
#include "EssaiGenealogie.h"
#include "Texte.h"

namespace korvel {
namespace {

using genealogie::Ident_Genealogie_Cons;
using genealogie::kNomGenealogieCons;

// Each test starts with a listed ewe, a listed ram and two animals whose fourteen pedigree
// positions are all filled. Position k is shown by a pair of boxes, 2k for the number and 2k + 1
// for the name, and its caption and checkbox use the index 2k. Box 26 therefore belongs to
// position 13.
class FeuilleAnimalExistant : public test::EssaiGenealogie {
 protected:
  FeuilleAnimalExistant() {
    ajouterReproducteur(compteurs::ReproFem, reproducteur("FR7000000001", "Texel"));
    ajouterReproducteur(compteurs::ReproMales, reproducteur("FR8000000001", "Suffolk"));
    a_ = ajouter("FR0000000001", 2, "O1", true);
    b_ = ajouter("FR0000000002", 3, "O2", true);
  }

  // An animal whose pedigree is filled in every position, as the sheets store it.
  static int ajouter(const std::string& num, int bande, const std::string& ordre, bool plein) {
    test::Animal a = test::animalVierge(num);
    a.identite.Bande = static_cast<std::int16_t>(bande);
    a.identite.Ordre = ordre;
    if (plein) {
      // The values depend on k and on the end of the animal's number, so a field shown or saved in
      // the wrong place is noticed. For FR0000000001 and k = 13 the number is "01-13", the name
      // "Nom 13" and the flag 0. The number passed in needs at least ten characters, or substr
      // throws.
      for (int k = 0; k < 14; ++k)
        a.genea.Ascendant[static_cast<std::size_t>(k)] =
            ascendant(" Race" + std::to_string(k), k % 3 == 0 ? 1 : 0, num.substr(10) + "-" + std::to_string(k), "Nom " + std::to_string(k));
      a.genea.Ascendant[0].NumNational = "FR7000000001";  // a listed ewe, shown as text only
      a.genea.Ascendant[5].Race = " Thônes et Marthod";
      a.genea.RangPortee = 3;
      a.genea.Observation = "Première ligne\r\nseconde ligne";
    }
    return test::ajouterAnimal(a);
  }

  // NumAnimalCourant and the hand-off file must both name the animal before the sheet opens,
  // because it takes its record number and identity while loading.
  Ident_Genealogie_Cons* ouvrirPour(int n, const std::string& num, const std::string& bande, const std::string& ordre) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(n);
    ecrireCourAnimal(n, num, bande, ordre);
    return ouvrir<Ident_Genealogie_Cons>(kNomGenealogieCons);
  }

  // Record numbers count from 1, so the slot of a_ in the pedigree file starts at byte (a_ - 1) *
  // 1804.
  int a_ = 0, b_ = 0;
};

TEST_F(FeuilleAnimalExistant, ShowsTheStoredPedigreeAsTextWithoutChoosingAnyAnimal) {
  Ident_Genealogie_Cons* f = ouvrirPour(a_, "FR0000000001", "2", "O1");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Généalogie  FR0000000001  2  O1");
  EXPECT_EQ(partage::CourAnimalNumNational, "FR0000000001");
  EXPECT_EQ(partage::CourAnimalBande, "2");
  EXPECT_EQ(partage::CourAnimalOrdre, "O1");
  EXPECT_EQ(legende(f, 0), "Mère  Race0");
  EXPECT_EQ(legende(f, 2), "Père  Race1");
  EXPECT_EQ(legende(f, 10), "Père  Thônes et Marthod");
  EXPECT_EQ(combo(f, 0)->currentText(), "FR7000000001");
  EXPECT_EQ(combo(f, 0)->currentIndex(), -1) << "a listed ewe's number is shown, not chosen";
  EXPECT_EQ(combo(f, 0)->count(), 1);
  EXPECT_EQ(combo(f, 1)->currentText(), "Nom 0");
  // Position 0 is flagged because 0 % 3 is 0. Index 2 is position 1, which is not.
  EXPECT_TRUE(f->inscr(0)->isChecked());
  EXPECT_FALSE(f->inscr(2)->isChecked());
  EXPECT_EQ(combo(f, 26)->currentText(), "01-13");
  EXPECT_EQ(test::texteBoite(f->rang()), "3");
  // The stored carriage return and line feed come back as a single line feed in the box.
  EXPECT_EQ(f->observation()->toPlainText(), "Première ligne\nseconde ligne");
  EXPECT_EQ(f->indexComboPlus(), -1);
  ASSERT_GT(f->listeRaces()->count(), 0);
  EXPECT_EQ(f->listeRaces()->item(0)->text().size(), 40);
}

TEST_F(FeuilleAnimalExistant, AnEmptyStoredPedigreeShowsRoleWordsAndARankOfZero) {
  const int c = ajouter("FR0000000003", 0, "", false);
  Ident_Genealogie_Cons* f = ouvrirPour(c, "FR0000000003", "", "");
  ASSERT_NE(f, nullptr);
  // Steps of two visit the number box of each of the 14 positions. With no stored breed, the
  // caption has to be exactly the role word, trailing spaces included.
  for (int i = 0; i < 28; i += 2) {
    EXPECT_EQ(legende(f, i), ui::motRole(i)) << i;
    EXPECT_FALSE(f->inscr(i)->isChecked()) << i;
    EXPECT_EQ(combo(f, i)->currentText(), "") << i;
  }
  EXPECT_EQ(test::texteBoite(f->rang()), "0");
  EXPECT_EQ(f->observation()->toPlainText(), "");
}

TEST_F(FeuilleAnimalExistant, ARoundTripThatChangesNothingWritesIdenticalBytes) {
  // Spare bytes at the end of the slot are kept too.
  std::string fichier = test::octets("\\Identite\\Généa.fic");
  // This overwrites bytes 1800 to 1803 of the animal's slot, the last four of its 1804. A save
  // that rebuilt the slot from the record's fields alone would lose them and fail the byte
  // comparison below.
  fichier.replace(static_cast<std::size_t>(a_ - 1) * 1804 + 1800, 4, "\x01\x02\x03\x04");
  test::poser("\\Identite\\Généa.fic", fichier);

  Ident_Genealogie_Cons* f = ouvrirPour(a_, "FR0000000001", "2", "O1");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_FALSE(ui::estChargee(kNomGenealogieCons));
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic"), fichier);
  EXPECT_EQ(partage::NumAnimalCourant, a_) << "the current animal stays";
}

TEST_F(FeuilleAnimalExistant, TheSaveClosesTheConsultationSheetAndWritesTheChanges) {
  // The consultation sheet is opened first so that the save has something to close. Without this
  // line the check that it is gone would prove nothing.
  ui::afficher("Ident_Entrées_Cons");
  Ident_Genealogie_Cons* f = ouvrirPour(a_, "FR0000000001", "2", "O1");
  ASSERT_NE(f, nullptr);
  // Box 2 is position 1, the sire. Choosing a listed ram there also copies his own ascendants to
  // positions 4, 5 and 10 to 13, replacing the values stored by the fixture.
  ASSERT_TRUE(test::choisir(combo(f, 2), "FR8000000001"));
  test::taper(f->rang(), "5.5");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Cons"));
  const EnrGenea g = genea(a_);
  // The stored breed keeps one leading space, the second of the two that separate it from the role
  // word in the caption.
  EXPECT_EQ(g.Ascendant[1].Race, " Suffolk");
  EXPECT_EQ(g.Ascendant[1].NumNational, "FR8000000001");
  EXPECT_EQ(g.Ascendant[4].NumNational, "") << "the ram's empty pedigree empties his parents' positions";
  // 5.5 is halfway between 5 and 6, and halves go to the even number.
  EXPECT_EQ(g.RangPortee, 6);
  // The dam at position 0 is outside the branch of the chosen ram, so her number has to survive.
  EXPECT_EQ(g.Ascendant[0].NumNational, "FR7000000001");
}

// The sheet keeps the record number and the identity it loaded: whatever NumAnimalCourant and
// the hand-off file hold by the time of the save, it writes the animal it shows.
TEST_F(FeuilleAnimalExistant, SavesTheAnimalItLoadedWhateverNumAnimalCourantHoldsByThen) {
  Ident_Genealogie_Cons* f = ouvrirPour(a_, "FR0000000001", "2", "O1");
  ASSERT_NE(f, nullptr);
  // Editing the dam's number by hand breaks the link with the stored animal: the caption loses
  // "Race0" and falls back to the bare role word.
  test::touche(combo(f, 0), Qt::Key_Backspace);
  test::taper(combo(f, 0), "NEWDAM");
  EXPECT_EQ(legende(f, 0), "Mère  ");
  // Taken before the current animal is switched, so that a save landing in the wrong slot shows up
  // as a difference in these bytes.
  const std::string bAvant = octetsGenea(b_);

  // From here the current number, the hand-off file and the shared national number all name the
  // second animal, while the open sheet still shows the first.
  partage::NumAnimalCourant = static_cast<std::int16_t>(b_);
  ecrireCourAnimal(b_, "FR0000000002", "3", "O2");
  partage::CourAnimalNumNational = "FR0000000002";

  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  const EnrGenea g = genea(a_);
  EXPECT_EQ(g.NumAnimal, a_);
  EXPECT_EQ(g.NumNational, "FR0000000001");
  EXPECT_EQ(g.Bande, 2);
  EXPECT_EQ(g.Ordre, "O1");
  EXPECT_EQ(g.Ascendant[0].NumNational, "NEWDAM");
  EXPECT_EQ(g.Ascendant[0].Race, "") << "the bare role word stores a blank breed";
  EXPECT_EQ(octetsGenea(b_), bAvant) << "the other animal's pedigree is untouched";
}

TEST_F(FeuilleAnimalExistant, AGroupEntryShowsTheSheetOncePerAnimalEachSavingToItsOwnRecord) {
  const int c = ajouter("FR0000000003", 4, "O3", true);
  const std::string cAvant = octetsGenea(c);
  // The group sheet hands its animals over in turn, rewriting the hand-off file each time.
  for (const auto& [n, num, bande] : std::vector<std::tuple<int, std::string, std::string>>{
           {a_, "FR0000000001", "2"}, {b_, "FR0000000002", "3"}, {c, "FR0000000003", "4"}}) {
    // After the loop the hand-off file names the third animal, yet the sheet on screen must still
    // be the first one's. The identity therefore has to travel with each call and not be read back
    // later from the file.
    ecrireCourAnimal(n, num, bande, "");
    genealogie::afficherGenealogieCons({n, num, bande, "", ""});
  }
  // Three animals were handed over: the first is on screen and is not counted, the other two wait.
  EXPECT_EQ(genealogie::genealogiesEnAttente(), 2);

  auto* f = dynamic_cast<Ident_Genealogie_Cons*>(ui::fenetre(kNomGenealogieCons));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->animal().numero, a_);
  EXPECT_EQ(partage::NumAnimalCourant, a_);
  EXPECT_TRUE(f->windowTitle().endsWith("FR0000000001  2  "));
  test::touche(combo(f, 0), Qt::Key_Backspace);
  test::taper(combo(f, 0), "DAM-A");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();

  // The window is looked up again after each save, because the sheet just saved has closed and its
  // old pointer must not be used.
  f = dynamic_cast<Ident_Genealogie_Cons*>(ui::fenetre(kNomGenealogieCons));
  ASSERT_NE(f, nullptr) << "the sheet comes back for the next animal";
  EXPECT_EQ(f->animal().numero, b_);
  // Showing a waiting animal also makes it the current one.
  EXPECT_EQ(partage::NumAnimalCourant, b_);
  // Box 2 is position 1, and "02" is the end of the second animal's number.
  EXPECT_EQ(combo(f, 2)->currentText(), "02-1") << "showing the second animal's own pedigree";
  test::touche(combo(f, 0), Qt::Key_Backspace);
  test::taper(combo(f, 0), "DAM-B");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();

  f = dynamic_cast<Ident_Genealogie_Cons*>(ui::fenetre(kNomGenealogieCons));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->animal().numero, c);
  EXPECT_EQ(genealogie::genealogiesEnAttente(), 0);
  // The third animal was the last one waiting, so no sheet follows this close.
  f->close();  // the close box: nothing written for this one
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kNomGenealogieCons));

  EXPECT_EQ(genea(a_).Ascendant[0].NumNational, "DAM-A");
  EXPECT_EQ(genea(a_).NumNational, "FR0000000001");
  EXPECT_EQ(genea(b_).Ascendant[0].NumNational, "DAM-B");
  EXPECT_EQ(genea(b_).NumNational, "FR0000000002");
  EXPECT_EQ(genea(b_).Bande, 3);
  EXPECT_EQ(octetsGenea(c), cAvant);
}

TEST_F(FeuilleAnimalExistant, ClosedByAnotherWindowTheSheetDropsTheWaitingAnimals) {
  genealogie::afficherGenealogieCons({a_, "FR0000000001", "2", "O1", ""});
  genealogie::afficherGenealogieCons({b_, "FR0000000002", "3", "O2", ""});
  EXPECT_EQ(genealogie::genealogiesEnAttente(), 1);
  // A repeated request for the animal on screen must leave the count at 1, or the same sheet would
  // come back after its own save.
  genealogie::afficherGenealogieCons({a_, "FR0000000001", "2", "O1", ""});
  EXPECT_EQ(genealogie::genealogiesEnAttente(), 1) << "the animal shown is not queued again";
  // Unloading from outside differs from saving: the second animal's sheet must not appear
  // afterwards, and the queue has to be emptied.
  ui::decharger(kNomGenealogieCons);  // as the register does when it closes
  test::traiterEvenements();
  EXPECT_EQ(genealogie::genealogiesEnAttente(), 0);
  EXPECT_FALSE(ui::estChargee(kNomGenealogieCons));
}

TEST_F(FeuilleAnimalExistant, WithNoCurrentAnimalTheSaveWritesNothing) {
  const std::string avant = test::octets("\\Identite\\Généa.fic");
  // Record number 0 names no animal, even though the identity handed over with it is complete.
  Ident_Genealogie_Cons* f = ouvrirPour(0, "FR0000000001", "2", "O1");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(messages().journal.size(), 1u);
  // The refusal gives one message and leaves the sheet open, so what was typed is not lost.
  EXPECT_TRUE(ui::estChargee(kNomGenealogieCons));
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic"), avant);
}

}  // namespace
}  // namespace korvel
