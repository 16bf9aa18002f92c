// The pedigree sheet of a new animal, driven offscreen: the lists of breeding animals, a picked ewe
// and ram copying their own ancestors, the breed chooser, Backspace, the litter rank, the record
// written at its exact offsets, the register row, and the animal kept from the loading.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "EssaiBoites.h"
#include "EssaiGenealogie.h"
#include "Texte.h"

namespace korvel {
namespace {

using genealogie::Ident_Genealogie;
using genealogie::kNomGenealogie;

// Each test starts from one new animal named in the hand-off file, three ewes (the second marked
// deleted) and one ram. In the sheet, position p of the tree owns the pair of combos 2p (number)
// and 2p+1 (name). Positions with p even are dams and those with p odd are sires, so a combo index
// i belongs to a dam when i % 4 is 0 or 1.
class FeuilleNouvelAnimal : public test::EssaiGenealogie {
 protected:
  FeuilleNouvelAnimal() {
    test::Animal a = test::animalVierge("FR1234567890");
    a.identite.Bande = 5;
    a.identite.Ordre = "A12";
    a.identite.Sexe = "F";
    a.identite.Race = "Texel";
    a.identite.NbAnimaux = "1";
    numero_ = test::ajouterAnimal(a);
    // The hand-off file must exist before a sheet is opened, because the sheet takes its animal
    // from it while loading. The band is the text "5" here and must agree with the number in the
    // identity.
    ecrireCourAnimal(numero_, "FR1234567890", "5", "A12");

    EnrReproducteur brebis = reproducteur("FR7000000001", "Lacaune Lait");
    brebis.Inscrit = 1;
    // The ewe has rank 3 and the ram rank 9, so a rank that appears in the sheet tells which
    // parent it came from.
    brebis.RangPortee = 3;
    // Ancestor j is told apart by its number in every text, and is registered when j is even. The
    // breeds begin with one blank, which is how the sheet itself stores a breed.
    for (int j = 0; j < 14; ++j)
      brebis.Ascendant[static_cast<std::size_t>(j)] =
          ascendant(" RaceB" + std::to_string(j), j % 2 == 0 ? 1 : 0, "FRB" + std::to_string(j), "NomB" + std::to_string(j));
    ajouterReproducteur(compteurs::ReproFem, brebis);
    // The "@@@" prefix marks a deleted ewe. Her record stays in the register, so the next ewe
    // keeps record number 3 although she is second in the lists.
    ajouterReproducteur(compteurs::ReproFem, reproducteur("@@@FR7000000002", "Texel"));
    ajouterReproducteur(compteurs::ReproFem, reproducteur("FR7000000003", "Texel"));

    EnrReproducteur belier = reproducteur("FR8000000001", "Suffolk");
    belier.Inscrit = 1;
    belier.RangPortee = 9;
    for (int j = 0; j < 14; ++j)
      belier.Ascendant[static_cast<std::size_t>(j)] =
          ascendant(" RaceR" + std::to_string(j), j % 2 == 0 ? 1 : 0, "FRR" + std::to_string(j), "NomR" + std::to_string(j));
    ajouterReproducteur(compteurs::ReproMales, belier);
  }

  Ident_Genealogie* ouvrirFeuille() { return ouvrir<Ident_Genealogie>(kNomGenealogie); }

  // The number given to the animal by its register, counted from 1. It also finds its pedigree
  // record, which begins at byte (numero_ - 1) * 1804.
  int numero_ = 0;
};

TEST_F(FeuilleNouvelAnimal, ListsTheLiveEwesInEveryDamPairAndTheRamsInEverySirePair) {
  partage::SuffixeTitre = " - GAEC";
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel -  Généalogie - GAEC  FR1234567890  5  A12");
  // The step of 2 visits the number combo of each pair. For example i = 4 is position 2, a dam,
  // and i = 6 is position 3, a sire.
  for (int i = 0; i < 28; i += 2) {
    SCOPED_TRACE(i);
    const bool mere = i % 4 == 0;
    QComboBox* numero = combo(f, i);
    QComboBox* nom = combo(f, i + 1);
    ASSERT_EQ(numero->count(), mere ? 2 : 1);
    ASSERT_EQ(nom->count(), numero->count());
    EXPECT_EQ(numero->itemText(0), mere ? "FR7000000001" : "FR8000000001");
    // The item data is the record number in the breeding register, not the place in the list. With
    // record 2 left out, list index 1 carries the number 3.
    EXPECT_EQ(numero->itemData(0).toInt(), 1);
    if (mere) {
      EXPECT_EQ(numero->itemText(1), "FR7000000003") << "the deleted ewe is left out";
      EXPECT_EQ(numero->itemData(1).toInt(), 3);
      EXPECT_EQ(f->listeRace(i)->model()->index(1, f->listeRace(i)->modelColumn()).data().toString(), "Texel");
    }
    EXPECT_EQ(nom->itemText(0), numero->itemText(0));
    // A filled list must still open with no choice, otherwise the first animal would look like a
    // recorded parent.
    EXPECT_EQ(numero->currentIndex(), -1);
    EXPECT_EQ(numero->currentText(), "");
    EXPECT_EQ(legende(f, i), mere ? "Mère" : "Père");
    EXPECT_EQ(f->listeRace(i + 1)->model(), nullptr) << "the odd breed lists serve nothing";
  }
  EXPECT_FALSE(f->cadreRaces()->isVisible());
  EXPECT_GT(f->listeRaces()->count(), 40) << "the breeds of Races.fic";
  EXPECT_EQ(f->listeRaces()->item(0)->text().size(), 40) << "labels keep their padding";
}

// The boxes of the tree keep no completer (typing never picks a listed animal), and a pick shows
// the chosen animal's breed whether or not the hidden breed list of its pair was ever asked for.
TEST_F(FeuilleNouvelAnimal, TheTreeBoxesHaveNoCompleterAndAPickShowsTheBreedBeforeItsListIsMade) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  for (int i = 0; i < 28; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(combo(f, i)->completer(), nullptr);
    ASSERT_NE(combo(f, i)->lineEdit(), nullptr);
    EXPECT_EQ(combo(f, i)->lineEdit()->completer(), nullptr);
  }
  // The pick has to come before the first call of listeRace(4). That call makes the hidden list,
  // and the caption would then no longer show that a pick works without it.
  combo(f, 4)->setCurrentIndex(1);
  EXPECT_EQ(legende(f, 4), "Mère  Texel");
  QListView* races = f->listeRace(4);
  ASSERT_NE(races, nullptr);
  EXPECT_EQ(races->objectName(), "ListRace_4");
  EXPECT_TRUE(races->isHidden());
  // The breed list has no data of its own: it shows column 1 of the number combo's model, so the
  // two cannot fall out of step when the pair is refilled.
  EXPECT_EQ(races->model(), combo(f, 4)->model());
  EXPECT_EQ(races->modelColumn(), 1);
  EXPECT_EQ(f->listeRace(4), races) << "made once";
  EXPECT_EQ(f->findChild<QListView*>("ListRace_4"), races);
}

// A box of the tree, shown or first hidden, opens its list as wide as its longest animal number.
TEST_F(FeuilleNouvelAnimal, ATreeBoxOpensItsListAsWideAsItsLongestNumber) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // Combos 0 and 1 list the ewes, 2 and 26 the rams. The odd one is a name combo, hidden in the
  // sheet, which is why each box is shown before its list is opened.
  for (int i : {0, 1, 2, 26}) {
    SCOPED_TRACE(i);
    QComboBox* c = combo(f, i);
    c->show();
    test::traiterEvenements();
    c->showPopup();
    test::traiterEvenements();
    // The listed numbers all have twelve characters, so the last one serves as the longest.
    const int longest = c->view()->fontMetrics().horizontalAdvance(c->itemText(c->count() - 1));
    EXPECT_GT(c->view()->viewport()->width(), longest);
    EXPECT_EQ(c->view()->textElideMode(), Qt::ElideNone);
    c->hidePopup();
  }
}

TEST_F(FeuilleNouvelAnimal, APickedEweHerBreedTheSiresBreedAndTheRankAreWrittenAtTheirOffsets) {
  // The register and the entry sheet are opened first so that the end of the test can see a row
  // written in the one and the other closed.
  ui::afficher("Identification");
  ui::afficher("Ident_Entrées");
  // A value other than 0 is needed here for the check after the save to prove that the current
  // animal was reset.
  partage::NumAnimalCourant = static_cast<std::int16_t>(numero_);
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);

  ASSERT_TRUE(test::choisir(combo(f, 0), "FR7000000001"));
  EXPECT_EQ(legende(f, 0), "Mère  Lacaune Lait");
  EXPECT_TRUE(test::controle<QCheckBox>(f, "CheckInscr_0")->isChecked());
  EXPECT_EQ(combo(f, 1)->currentIndex(), 0) << "the pair chooses together";
  EXPECT_EQ(combo(f, 1)->currentText(), "FR7000000001");
  EXPECT_EQ(test::texteBoite(f->rang()), "3") << "her own litter rank";
  // Her recorded dam and sire one column further, their parents in the last column.
  const int places[6] = {2, 3, 6, 7, 8, 9};
  // The parents of position p stand at 2p+2 and 2p+3, so below the dam (0) come 2 and 3, then 6 to
  // 9. Only the first six of her fourteen recorded ancestors fit. For j = 4 the place is 8, that
  // is combos 16 and 17, showing FRB4 and NomB4.
  for (int j = 0; j < 6; ++j) {
    const int i = 2 * places[j];
    SCOPED_TRACE(i);
    EXPECT_EQ(legende(f, i), ui::motRole(i) + "RaceB" + QString::number(j));
    EXPECT_EQ(f->inscr(i)->isChecked(), j % 2 == 0);
    EXPECT_EQ(combo(f, i)->currentText(), "FRB" + QString::number(j));
    EXPECT_EQ(combo(f, i)->currentIndex(), -1) << "a copied number is no choice";
    EXPECT_EQ(combo(f, i + 1)->currentText(), "NomB" + QString::number(j));
  }

  // A click on a label inside a frame does not open the breed chooser; a click on the frame does.
  auto* cadrePere = f->cadre(2);
  auto* etiquette = test::controle(f, "GénéalogieLabel2_4");
  QTest::mouseClick(etiquette, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(f->cadreRaces()->isVisible());
  // The point four pixels in from the bottom right corner falls on the frame itself, clear of the
  // controls inside it.
  QTest::mouseClick(cadrePere, Qt::LeftButton, {}, QPoint(cadrePere->width() - 4, cadrePere->height() - 4));
  EXPECT_TRUE(f->cadreRaces()->isVisible());
  EXPECT_EQ(f->indexFrameRace(), 2);
  QListWidget* races = f->listeRaces();
  // The labels are padded to 40 characters, so an exact search for "Texel" would find nothing.
  const auto trouves = races->findItems("Texel", Qt::MatchStartsWith);
  ASSERT_FALSE(trouves.isEmpty());
  races->setCurrentItem(trouves.front());
  races->scrollToItem(trouves.front());
  test::traiterEvenements();  // the list lays its items out
  const QPoint centre = races->visualItemRect(trouves.front()).center();
  QTest::mouseClick(races->viewport(), Qt::LeftButton, {}, centre);  // the press a double-click follows
  QTest::mouseDClick(races->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_FALSE(f->cadreRaces()->isVisible());
  // The caption takes the padded label with its trailing blanks, hence the trim before comparing.
  EXPECT_EQ(legende(f, 2).trimmed(), "Père  Texel");

  test::taper(f->rang(), "4");
  f->observation()->setPlainText("Agnelle gardée\nbonne mère");
  // The text has 24 characters and the number field 20, so the save has to cut it. Combo 26 is
  // position 13, the last of the tree.
  test::taper(combo(f, 26), "FR_TYPED_25_CHARACTERS_X");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());

  // The checks follow the record from its start: identity in 66 bytes, the dam in 102, the litter
  // rank in 2, the sire in 102, then positions 2 to 13 from byte 272. An ancestor is breed (40),
  // registration (2), number (20) and name (40), so position p from 2 up begins at 272 + 102 * (p
  // - 2).
  const std::string s = octetsGenea(numero_);
  ASSERT_EQ(s.size(), 1804u);
  EXPECT_EQ(s.substr(0, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(2, 20), "FR1234567890        ");
  EXPECT_EQ(s.substr(22, 2), std::string("\x05\x00", 2));
  EXPECT_EQ(s.substr(24, 40), completerA("A12", 40));
  EXPECT_EQ(s.substr(64, 2), std::string("\x00\x00", 2));
  EXPECT_EQ(s.substr(66, 40), completerA(" Lacaune Lait", 40)) << "the dam's breed, one blank before it";
  EXPECT_EQ(s.substr(106, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(108, 20), "FR7000000001        ");
  EXPECT_EQ(s.substr(128, 40), completerA("FR7000000001", 40)) << "the hidden name combo";
  EXPECT_EQ(s.substr(168, 2), std::string("\x04\x00", 2)) << "the rank typed over hers";
  EXPECT_EQ(s.substr(170, 40), completerA(" Texel", 40));
  EXPECT_EQ(s.substr(210, 2), std::string("\x00\x00", 2));
  EXPECT_EQ(s.substr(212, 20), std::string(20, ' '));
  EXPECT_EQ(s.substr(272, 40), completerA(" RaceB0", 40)) << "position 2, her recorded dam";
  EXPECT_EQ(s.substr(272 + 40, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(272 + 42, 20), completerA("FRB0", 20));
  EXPECT_EQ(s.substr(272 + 62, 40), completerA("NomB0", 40));
  EXPECT_EQ(s.substr(272 + 102 * 7 + 42, 20), completerA("FRB5", 20)) << "position 9";
  EXPECT_EQ(s.substr(272 + 102 * 11, 40), completerA(" ", 40)) << "position 13: a caption never set stores no breed";
  EXPECT_EQ(s.substr(272 + 102 * 11 + 42, 20), "FR_TYPED_25_CHARACTE") << "cut at 20";
  // The literal is split after \xE9 because the following "e" is a hexadecimal digit and would be
  // read as part of the escape. The text takes 26 bytes, line end included, and blanks fill the
  // field to 200.
  EXPECT_EQ(s.substr(1496, 200), std::string("Agnelle gard\xE9" "e\r\nbonne m\xE8re") + std::string(200 - 26, ' '))
      << "the remark in Windows-1252 with its line end";
  EXPECT_EQ(s.substr(1696), std::string(4, '\0') + std::string(100, ' ') + std::string(4, '\0'))
      << "reserves 0 and blank, spare bytes zero";

  // The whole record, built by hand.
  EnrGenea attendu = EnrGenea::disposition().vierge();
  // Comparing the whole record also catches a stray value in a field that the checks by offset
  // pass over, such as positions 10 to 12, which must stay blank.
  attendu.NumAnimal = 1;
  attendu.NumNational = "FR1234567890";
  attendu.Bande = 5;
  attendu.Ordre = "A12";
  attendu.Ascendant[0] = ascendant(" Lacaune Lait", 1, "FR7000000001", "FR7000000001");
  attendu.RangPortee = 4;
  attendu.Ascendant[1] = ascendant(" Texel", 0, "", "");
  for (int j = 0; j < 6; ++j)
    attendu.Ascendant[static_cast<std::size_t>(places[j])] =
        ascendant(" RaceB" + std::to_string(j), j % 2 == 0 ? 1 : 0, "FRB" + std::to_string(j), "NomB" + std::to_string(j));
  attendu.Ascendant[13].NumNational = "FR_TYPED_25_CHARACTE";
  attendu.Observation = "Agnelle gardée\r\nbonne mère";
  EXPECT_EQ(s, EnrGenea::disposition().encoderNeuf(attendu));

  // The entry sheet and this one are closed, no animal is current, the register shows the row.
  EXPECT_FALSE(ui::estChargee("Ident_Entrées"));
  // The closing is looked at only after the pending events have run, and f must not be used from
  // here on.
  EXPECT_FALSE(ui::estChargee(kNomGenealogie));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  auto* grille = test::controle<ui::Grille>(ui::fenetre("Identification"), "Grid1");
  ASSERT_NE(grille, nullptr);
  EXPECT_EQ(grille->lignes(), 2);
  EXPECT_EQ(grille->texte(1, 0), "1");
  EXPECT_EQ(grille->texte(1, 1), "FR1234567890");
  EXPECT_EQ(grille->texte(1, 2), "05");
  EXPECT_EQ(grille->texte(1, 7), "FR7000000001");
  // The register shows the breeds without the leading blank and the padding that the record holds.
  EXPECT_EQ(grille->texte(1, 9), "Lacaune Lait");
  EXPECT_EQ(grille->texte(1, 12), "Texel");
  EXPECT_EQ(grille->texte(1, 15), "1         ");
}

TEST_F(FeuilleNouvelAnimal, APickedRamCopiesHisAncestorsAndBackspaceClearsOnlyThePair) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // Three texts are typed before the ram is picked: two on the dam's side, which must survive, and
  // one at position 4, the ram's own dam, which the copy must replace.
  test::taper(combo(f, 0), "DAMTYPED");
  test::taper(combo(f, 4), "KEEP2");
  test::taper(combo(f, 8), "OLD4");
  ASSERT_TRUE(test::choisir(combo(f, 2), "FR8000000001"));
  EXPECT_EQ(legende(f, 2), "Père  Suffolk");
  EXPECT_TRUE(f->inscr(2)->isChecked());
  EXPECT_EQ(combo(f, 3)->currentText(), "FR8000000001");
  EXPECT_EQ(test::texteBoite(f->rang()), "") << "only the dam brings her litter rank";
  // Below the sire (1) come positions 4 and 5, then 10 to 13. Ancestor j = 0 therefore lands in
  // combo 8, over the text typed there.
  const int places[6] = {4, 5, 10, 11, 12, 13};
  for (int j = 0; j < 6; ++j) {
    const int i = 2 * places[j];
    SCOPED_TRACE(i);
    EXPECT_EQ(legende(f, i), ui::motRole(i) + "RaceR" + QString::number(j));
    EXPECT_EQ(f->inscr(i)->isChecked(), j % 2 == 0);
    EXPECT_EQ(combo(f, i)->currentText(), "FRR" + QString::number(j));
    EXPECT_EQ(combo(f, i + 1)->currentText(), "NomR" + QString::number(j));
  }
  EXPECT_EQ(combo(f, 0)->currentText(), "DAMTYPED") << "the dam's side keeps what it showed";
  EXPECT_EQ(combo(f, 4)->currentText(), "KEEP2");
  EXPECT_EQ(legende(f, 4), "Mère");

  // Backspace on a chosen number empties the whole pair at once, not one character. It leaves the
  // registration box and the ancestors copied further along the tree.
  test::touche(combo(f, 2), Qt::Key_Backspace);
  EXPECT_EQ(combo(f, 2)->currentIndex(), -1);
  EXPECT_EQ(combo(f, 2)->currentText(), "");
  EXPECT_EQ(combo(f, 3)->currentIndex(), -1);
  EXPECT_EQ(combo(f, 3)->currentText(), "");
  EXPECT_EQ(legende(f, 2), "Père  ") << "the bare role word";
  EXPECT_TRUE(f->inscr(2)->isChecked()) << "the \"Inscr\" box stays";
  EXPECT_EQ(combo(f, 8)->currentText(), "FRR0") << "what was copied stays";

  // Delete clears a copied (unchosen) position the same way.
  test::touche(combo(f, 8), Qt::Key_Delete);
  EXPECT_EQ(combo(f, 8)->currentText(), "");
  EXPECT_EQ(combo(f, 9)->currentText(), "");
  EXPECT_EQ(legende(f, 8), "Mère  ");

  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  const std::string s = octetsGenea(numero_);
  EXPECT_EQ(s.substr(108, 20), completerA("DAMTYPED", 20));
  EXPECT_EQ(s.substr(170, 40), std::string(40, ' ')) << "a bare role word stores a blank breed";
  EXPECT_EQ(s.substr(210, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(212, 20), std::string(20, ' '));
  // Positions 4, 5 and 13 begin at bytes 476, 578 and 1394.
  const std::size_t p4 = 272 + 102 * 2, p5 = 272 + 102 * 3, p13 = 272 + 102 * 11;
  EXPECT_EQ(s.substr(p4, 40), std::string(40, ' '));
  EXPECT_EQ(s.substr(p4 + 40, 2), std::string("\x01\x00", 2)) << "the copied registration stays";
  // These 60 bytes are the number (20) and the name (40), both emptied by the one key press.
  EXPECT_EQ(s.substr(p4 + 42, 60), std::string(60, ' '));
  EXPECT_EQ(s.substr(p5, 40), completerA(" RaceR1", 40));
  EXPECT_EQ(s.substr(p5 + 42, 20), completerA("FRR1", 20));
  EXPECT_EQ(s.substr(p13 + 62, 40), completerA("NomR5", 40));
}

TEST_F(FeuilleNouvelAnimal, ChoosingInAGreatGrandparentPositionChangesOnlyThatPosition) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // Combo 12 is position 6. Its parents would stand at 14 and 15, beyond the last position 13, so
  // there is nowhere to copy ancestors to.
  ASSERT_TRUE(test::choisir(combo(f, 12), "FR7000000003"));
  EXPECT_EQ(legende(f, 12), "Mère  Texel");
  // This ewe was recorded without a registration, so her pick leaves the box unchecked.
  EXPECT_FALSE(f->inscr(12)->isChecked());
  EXPECT_EQ(combo(f, 13)->currentText(), "FR7000000003");
  for (int i = 0; i < 28; i += 2) {
    if (i == 12) continue;
    EXPECT_EQ(legende(f, i), ui::legendeDessin(i)) << i;
  }
}

TEST_F(FeuilleNouvelAnimal, TheTypedRankIsRoundedHalvesToEven) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 7.500001 is past the half
  // and gives 8. Leading blanks are skipped, the number ends at the first foreign character, and
  // an empty box counts as 0. 32767 is the largest value the two bytes can hold.
  const std::vector<std::pair<QString, int>> cas = {{"2.5", 2},  {"3.5", 4},  {"3a", 3},     {"", 0},
                                                    {" 12.5", 12}, {"7.500001", 8}, {"-1.5", -2}, {"32767", 32767}};
  for (const auto& [tape, attendu] : cas) {
    SCOPED_TRACE(tape.toStdString());
    // The save closes the sheet, so each case opens a new one and writes over the same record.
    Ident_Genealogie* f = ouvrirFeuille();
    ASSERT_NE(f, nullptr);
    test::taper(f->rang(), tape);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    ASSERT_FALSE(ui::estChargee(kNomGenealogie));
    const std::string s = octetsGenea(numero_);
    // The low byte comes first. Going through unsigned char keeps a byte above 127 from spreading
    // its sign: FE FF gives 65534, which becomes -2 as a 16-bit number.
    const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(s[168]) | (static_cast<unsigned char>(s[169]) << 8));
    EXPECT_EQ(v, attendu);
  }
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(FeuilleNouvelAnimal, ARankBeyondTheIntegerRangeIsRefusedWhereItIsTypedAndAtTheSave) {
  const std::string avant = octetsGenea(numero_);
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // 40000 does not fit the signed 16-bit field, whose top is 32767. The message comes once when
  // the box is left and again at the save, because the wrong text is still there.
  test::taper(f->rang(), "40000");
  test::quitter(f->rang());
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, ui::messageRangIncorrect());
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(messages().journal.size(), 2u);
  EXPECT_TRUE(ui::estChargee(kNomGenealogie)) << "the sheet stays open to be corrected";
  EXPECT_EQ(octetsGenea(numero_), avant) << "nothing is written";
}

TEST_F(FeuilleNouvelAnimal, AfterARefusedRankTheRankBoxHasTheFocusInTheSheet) {
  QWidget derriere;  // the window the desktop makes active when the message box closes
  test::activer(&derriere);
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  test::activer(f);
  // The hook gives the activation to the other window around the message, so the sheet has to take
  // back both the activation and the focus for the last two checks to hold.
  messages().apresMessage = [&derriere] { test::activer(&derriere); };
  f->rang()->setFocus();
  test::traiterEvenements();
  QTest::keyClicks(f->rang(), "40000");
  // A real Tab moves the focus to another control, so the rank box can only have it at the end if
  // the refusal put it back.
  QTest::keyClick(f->rang(), Qt::Key_Tab);
  test::traiterEvenements();
  // The hook refers to a local window and must be cleared before that window goes out of scope.
  messages().apresMessage = nullptr;
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(QApplication::activeWindow(), f);
  EXPECT_EQ(QApplication::focusWidget(), f->rang());
}

// Captions that were never set must store blank breeds and an empty rank must store 0, so the
// result is a blank record with only the identity filled in.
TEST_F(FeuilleNouvelAnimal, AnEmptySheetWritesTheIdentityAndFourteenEmptyPositions) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EnrGenea attendu = EnrGenea::disposition().vierge();
  attendu.NumAnimal = 1;
  attendu.NumNational = "FR1234567890";
  attendu.Bande = 5;
  attendu.Ordre = "A12";
  EXPECT_EQ(octetsGenea(numero_), EnrGenea::disposition().encoderNeuf(attendu));
}

// The sheet saves into the animal that the hand-off file named when it loaded, even when another
// animal has been created meanwhile (the count file and the hand-off file then name that one).
TEST_F(FeuilleNouvelAnimal, SavesIntoTheAnimalNamedWhenItLoadedNotTheLastAnimalCreated) {
  ui::afficher("Identification");
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // The animal is fixed at loading. What follows changes the count file, the hand-off file and the
  // shared current number to the second animal, so a save that read one of them again would go to
  // the wrong record.
  EXPECT_EQ(f->animal().numero, numero_);
  test::taper(combo(f, 0), "DAM-A");

  test::Animal b = test::animalVierge("FR9999999999");
  const int autre = test::ajouterAnimal(b);
  ASSERT_EQ(autre, numero_ + 1);
  ecrireCourAnimal(autre, "FR9999999999", "7", "B");
  partage::NumAnimalCourant = static_cast<std::int16_t>(autre);
  // Both records are checked after the save: the first must have received the dam, the second must
  // be byte for byte as it was.
  const std::string autreAvant = octetsGenea(autre);

  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  const EnrGenea g = genea(numero_);
  EXPECT_EQ(g.NumAnimal, numero_);
  EXPECT_EQ(g.NumNational, "FR1234567890");
  EXPECT_EQ(g.Bande, 5);
  EXPECT_EQ(g.Ascendant[0].NumNational, "DAM-A");
  EXPECT_EQ(octetsGenea(autre), autreAvant) << "the later animal's pedigree is untouched";
  auto* grille = test::controle<ui::Grille>(ui::fenetre("Identification"), "Grid1");
  EXPECT_EQ(grille->texte(1, 1), "FR1234567890") << "the register row is the loaded animal's";
  EXPECT_EQ(grille->texte(1, 7), "DAM-A");
}

TEST_F(FeuilleNouvelAnimal, AHandOffFileNamingNoAnimalWritesNothing) {
  ecrireCourAnimal(0, "FR1234567890", "5", "A12");
  // The whole file is compared because number 0 has no record of its own, and a write at a wrong
  // place would show too.
  const std::string avant = test::octets("\\Identite\\Généa.fic");
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(ui::estChargee(kNomGenealogie));
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic"), avant);
}

TEST_F(FeuilleNouvelAnimal, AFailedWriteIsSaidAndClosesNothing) {
  // The entry sheet is open only to show that a failed save leaves it open, whereas a successful
  // one closes it.
  ui::afficher("Ident_Entrées");
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // A folder in the place of the pedigree file: the write cannot be made.
  std::filesystem::remove(dossier_.racine() / "Identite" / "Généa.fic");
  // The folder is put in place after the sheet has loaded, so it is the save alone that meets it.
  // The file has to be removed first, since a folder cannot take a name in use.
  std::filesystem::create_directory(dossier_.racine() / "Identite" / "Généa.fic");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("Généa.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_TRUE(ui::estChargee(kNomGenealogie));
  EXPECT_TRUE(ui::estChargee("Ident_Entrées"));
}

TEST_F(FeuilleNouvelAnimal, WithoutTheRegisterOpenTheSaveWritesAndClosesAllTheSame) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // Combo 2 is position 1, the sire, read back below as Ascendant[1].
  test::taper(combo(f, 2), "SIRE");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Identification")) << "the register is not opened by the save";
  EXPECT_EQ(genea(numero_).Ascendant[1].NumNational, "SIRE");
  EXPECT_FALSE(ui::estChargee(kNomGenealogie));
}

TEST_F(FeuilleNouvelAnimal, PlusOpensTheEweEditorAndTheNextActivationRebuildsOnlyThatPair) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  // A choice is made first so that its loss in the rebuilt pair can be seen.
  ASSERT_TRUE(test::choisir(combo(f, 0), "FR7000000001"));
  // Emptied so that the name found after the click can only come from the click.
  partage::FormAppelante = "";
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_0"));
  EXPECT_TRUE(ui::estChargee("PropAnimReproFem"));
  EXPECT_EQ(partage::FormAppelante, "PropAnimReproFem");
  EXPECT_EQ(f->indexComboPlus(), 0);

  // The new ewe is written straight to the register, as the editor would do it, while the sheet
  // still shows its old lists.
  ajouterReproducteur(compteurs::ReproFem, reproducteur("FR7000000004", "Texel"));
  // The activation is sent by hand, which makes the test independent of the windows' real order on
  // the screen.
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(f, &activation);
  // The remembered pair is forgotten after one rebuild. If it stayed at 0, each later activation
  // would refill the pair and lose the user's choice.
  EXPECT_EQ(f->indexComboPlus(), -1);
  // The two live ewes and the new one make three. The new ewe is at list index 2 with record
  // number 4, as the deleted record still counts in the numbering.
  ASSERT_EQ(combo(f, 0)->count(), 3);
  EXPECT_EQ(combo(f, 0)->itemText(2), "FR7000000004");
  EXPECT_EQ(combo(f, 0)->itemData(2).toInt(), 4);
  EXPECT_EQ(combo(f, 1)->count(), 3);
  EXPECT_EQ(f->listeRace(0)->model()->rowCount(), 3);
  EXPECT_EQ(combo(f, 0)->currentIndex(), -1) << "the rebuilt pair has no choice";
  EXPECT_EQ(combo(f, 4)->count(), 2) << "the other dam pairs keep their lists";

  ASSERT_TRUE(test::choisir(combo(f, 0), "FR7000000004"));
  QApplication::sendEvent(f, &activation);
  EXPECT_EQ(combo(f, 0)->currentIndex(), 2) << "a later activation keeps the choice";

  ASSERT_TRUE(test::cliquer(f, "CommandPlus_2"));
  EXPECT_EQ(partage::FormAppelante, "PropAnimReproMâles");
  EXPECT_EQ(f->indexComboPlus(), 2);
}

TEST_F(FeuilleNouvelAnimal, ATypedNumberOfAListedAnimalIsNoChoice) {
  Ident_Genealogie* f = ouvrirFeuille();
  ASSERT_NE(f, nullptr);
  test::taper(combo(f, 0), "FR7000000001");
  // Return and leaving the box are the moments when an editable combo may match its text to an
  // entry, so both are tried.
  test::touche(combo(f, 0), Qt::Key_Return);
  test::quitter(combo(f, 0));
  test::traiterEvenements();
  EXPECT_EQ(combo(f, 0)->currentText(), "FR7000000001");
  EXPECT_EQ(legende(f, 0), "Mère") << "nothing was picked";
  // Position 2 would show the ewe's recorded dam, FRB0, if the typed number had counted as a pick.
  EXPECT_EQ(combo(f, 4)->currentText(), "");
}

}  // namespace
}  // namespace korvel
