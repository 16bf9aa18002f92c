// The pedigree rules apart from the windows: the tree's positions, what a chosen breeding animal
// copies, captions and breeds, the rounding of numbers, the hand-off file and the register row.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "Fichiers.h"
#include "EssaiGenealogie.h"
#include "Champs.h"
#include "ReglesArbreGenealogie.h"
#include "ReglesGenealogie.h"

namespace korvel::genealogie {
namespace {

// The tree's rules are shared with the breeding-stock registers (src/ui).
using namespace korvel::ui;

// Relatives 0 and 1 are the chosen animal's parents, 2 to 5 its grandparents. The parents of
// position p stand at 2p + 2 and 2p + 3: for p = 1 that gives 4 and 5, whose own parents are at 10
// to 13. From p = 6 on, the parents would start at 14, past the last position.
TEST(PositionsGenealogie, EachRelativeOfTheChosenAnimalGoesWhereItStandsOnTheSheet) {
  // p -> the sheet positions of the chosen animal's relatives j = 0 to 5 (-1 beyond the sheet).
  const std::vector<std::pair<int, std::array<int, 6>>> cas = {
      {0, {2, 3, 6, 7, 8, 9}},    {1, {4, 5, 10, 11, 12, 13}}, {2, {6, 7, -1, -1, -1, -1}},
      {3, {8, 9, -1, -1, -1, -1}}, {4, {10, 11, -1, -1, -1, -1}}, {5, {12, 13, -1, -1, -1, -1}},
      {6, {-1, -1, -1, -1, -1, -1}}, {13, {-1, -1, -1, -1, -1, -1}}};
  for (const auto& [p, attendu] : cas)
    for (int j = 0; j < 6; ++j) EXPECT_EQ(positionDuParent(p, j), attendu[static_cast<std::size_t>(j)]) << p << " " << j;
  for (int p = 0; p < kPositions; ++p)
    for (int j = 6; j < kPositions; ++j) EXPECT_EQ(positionDuParent(p, j), -1) << "ascendants 6 to 13 are never used";
}

// Spaces are put before the breeds and numbers and after the names, so the test fails if a copy is
// not trimmed. The flag alternates 0 and 1 to show that each copy takes it from its own ascendant.
TEST(PositionsGenealogie, ACopyCarriesTheTrimmedFieldsOfTheSameRecordedAscendant) {
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  for (int j = 0; j < kPositions; ++j)
    r.Ascendant[static_cast<std::size_t>(j)] = {" R" + std::to_string(j), static_cast<std::int16_t>(j % 2),
                                                "  N" + std::to_string(j), "M" + std::to_string(j) + "  "};
  // Position 1 has all six relatives on the sheet, hence six copies. Relatives that fall beyond
  // the sheet give no copy, which is why position 7 yields an empty list.
  const auto copies = copiesDuChoix(1, r);
  ASSERT_EQ(copies.size(), 6u);
  const int positions[6] = {4, 5, 10, 11, 12, 13};
  for (int j = 0; j < 6; ++j) {
    const Copie& c = copies[static_cast<std::size_t>(j)];
    EXPECT_EQ(c.position, positions[j]);
    EXPECT_EQ(c.race, "R" + std::to_string(j));
    EXPECT_EQ(c.inscrit, j % 2);
    EXPECT_EQ(c.numNational, "N" + std::to_string(j));
    EXPECT_EQ(c.nom, "M" + std::to_string(j));
  }
  EXPECT_TRUE(copiesDuChoix(7, r).empty());
}

TEST(LegendesGenealogie, RoleWordsAndStoredBreeds) {
  // The argument is a box index with two boxes per position, so 24 and 26 are positions 12 and 13.
  // Even positions are dams and odd ones sires.
  EXPECT_EQ(motRole(0), "Mère  ");
  EXPECT_EQ(motRole(2), "Père  ");
  EXPECT_EQ(motRole(24), "Mère  ");
  EXPECT_EQ(motRole(26), "Père  ");
  // The caption as designed has no trailing spaces, unlike the role word used when a breed may
  // follow.
  EXPECT_EQ(legendeDessin(8), "Mère");
  EXPECT_EQ(legendeDessin(10), "Père");
  EXPECT_EQ(legendeAvecRace(4, "  Texel "), "Mère  Texel");
  // The breed is what remains after the first five characters, so the second separating space
  // stays in front of it. A caption of five characters or fewer gives an empty breed, and "Père  "
  // gives one space.
  EXPECT_EQ(raceDeLegende("Mère  Texel"), " Texel");
  EXPECT_EQ(raceDeLegende("Père  "), " ");
  EXPECT_EQ(raceDeLegende("Père"), "");
  EXPECT_EQ(raceDeLegende("Mère "), "");
  EXPECT_EQ(raceDeLegende("Mère  Thônes et Marthod"), " Thônes et Marthod");
}

// Reading stops at the first character that cannot continue the number, so "3a" and "3,5" give 3,
// and text without a number gives 0 and not a failure. The range is checked after rounding:
// 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768 and is accepted.
TEST(NombresGenealogie, LeadingNumberRoundedHalvesToEvenWithinTheIntegerRange) {
  const std::vector<std::pair<std::string, std::optional<int>>> cas = {
      {"2.5", 2},       {"3.5", 4},        {"3a", 3},          {"", 0},          {"  7", 7},
      {"0.5", 0},       {"1.5", 2},        {"4.49", 4},        {"4.51", 5},      {"2.50000", 2},
      {"2.500001", 3},  {"-2.5", -2},      {"-3.5", -4},       {"-0.4", 0},      {".5", 0},
      {"abc", 0},       {"3,5", 3},        {"32767", 32767},   {"32767.4", 32767}, {"32767.5", std::nullopt},
      {"-32768", -32768}, {"-32768.5", -32768}, {"-32769", std::nullopt}, {"40000", std::nullopt},
      {"99999999999999999999", std::nullopt}};
  for (const auto& [texte, attendu] : cas) {
    const auto v = entierArrondi(texte);
    // An absent result means out of range, which callers must tell apart from a valid 0.
    if (attendu) {
      ASSERT_TRUE(v.has_value()) << "'" << texte << "'";
      EXPECT_EQ(*v, *attendu) << "'" << texte << "'";
    } else {
      EXPECT_FALSE(v.has_value()) << "'" << texte << "'";
    }
  }
}

TEST(ObservationGenealogie, LineEndsAreStoredAsCarriageReturnLineFeed) {
  EXPECT_EQ(observationStockee("a\nb\n"), "a\r\nb\r\n");
  // For display, a lone carriage return, a lone line feed and the pair each become one line feed.
  EXPECT_EQ(observationAffichee("a\r\nb\rc\nd"), "a\nb\nc\nd");
  // Showing a stored note and saving it again must not change it, or a save without edits would
  // alter the record.
  EXPECT_EQ(observationStockee(observationAffichee("x\r\ny")), "x\r\ny");
}

TEST(ConstructionGenealogie, ARecordNamingNoAnimalOrOutOfRangeNumbersIsRefused) {
  SaisieGenealogie s;
  // Each position gets the caption it has before any breed is known; the index is doubled because
  // a position has two boxes.
  for (int k = 0; k < kPositions; ++k) s.positions[static_cast<std::size_t>(k)].legende = legendeDessin(2 * k);
  EnrGenea g;
  // The number 0 alone is enough for a refusal, even with a national number given.
  EXPECT_FALSE(construireGenea({0, "FR1", "", "", ""}, s, g));
  // 40000 does not fit the 16-bit Bande field, so the record is refused and the value is not
  // wrapped round.
  EXPECT_FALSE(construireGenea({1, "FR1", "40000", "", ""}, s, g));
  s.rang = "99999";
  const Resultat r = construireGenea({1, "FR1", "", "", ""}, s, g);
  EXPECT_FALSE(r);
  // The refusal carries the message about the rank, so the user learns which box to correct.
  EXPECT_EQ(QString::fromStdString(r.message), messageRangIncorrect());
  s.rang = "1";
  EXPECT_TRUE(construireGenea({1, "FR1", "2.5", "", ""}, s, g));
  // 2.5 is accepted and rounded to the even number 2, by the same rule as the rank.
  EXPECT_EQ(g.Bande, 2);
}

TEST(ConstructionGenealogie, TextsAreCutAtTheirFieldsWidth) {
  SaisieGenealogie s;
  // The breed taken from this caption is a space and 50 letters. Cut at 40 characters, it keeps
  // the space and 39 letters.
  s.positions[0].legende = "Mère  " + QString(50, 'R');
  s.positions[0].numNational = std::string(25, '7');
  s.positions[0].nom = std::string(45, 'N');
  s.observation = std::string(250, 'o');
  EnrGenea g;
  // The identity is cut like the boxes: 22 characters become 20 for the national number, and 45
  // become 40 for the order.
  ASSERT_TRUE(construireGenea({3, std::string(22, 'F'), "1", std::string(45, 'O'), ""}, s, g));
  EXPECT_EQ(g.NumNational, std::string(20, 'F'));
  EXPECT_EQ(g.Ordre, std::string(40, 'O'));
  EXPECT_EQ(g.Ascendant[0].Race, " " + std::string(39, 'R'));
  EXPECT_EQ(g.Ascendant[0].NumNational, std::string(20, '7'));
  EXPECT_EQ(g.Ascendant[0].Nom, std::string(40, 'N'));
  EXPECT_EQ(g.Observation, std::string(200, 'o'));
}

TEST(CourAnimal, TheHandOffFileNamesTheAnimalAndItsIdentity) {
  test::DossierTemporaire dossier;
  EXPECT_EQ(lireCourAnimal().numero, 0) << "a missing file names no animal";
  ASSERT_TRUE(creerDossier("\\Identite"));
  // The values are read by their place: record number, national number, Bande, Ordre, then a fifth
  // left empty here.
  ASSERT_TRUE(ecrireParametres("\\Identite\\CourAnimal.fic",
                               {ValeurParametre::texte("12"), ValeurParametre::texte("FR_123_456"),
                                ValeurParametre::texte("7"), ValeurParametre::texte("A 1"), ValeurParametre::vide()}));
  const AnimalGenealogie a = lireCourAnimal();
  EXPECT_EQ(a.numero, 12);
  EXPECT_EQ(a.numNational, "FR_123_456");
  EXPECT_EQ(a.bande, "7");
  EXPECT_EQ(a.ordre, "A 1");
  // The record number has to be positive and fit 16 bits. Anything else reads as 0, the same
  // answer as for a missing file, so callers have one case to test.
  for (const char* mauvais : {"0", "-3", "40000", "abc", ""}) {
    ASSERT_TRUE(ecrireParametres("\\Identite\\CourAnimal.fic", {ValeurParametre::texte(mauvais)}));
    EXPECT_EQ(lireCourAnimal().numero, 0) << mauvais;
  }
}

TEST(LigneRegistre, TheNewAnimalsCellsComeFromItsIdentityAndItsPedigree) {
  EnrIdentite id = EnrIdentite::disposition().vierge();
  id.NumAnimal = 7;
  id.NumNational = "FR1234567890";
  id.Bande = 3;
  id.Ordre = " 12 ";
  id.Sexe = "F";
  id.Race = "Texel";
  id.Categorie = "Brebis";
  id.Destination = 1;
  id.NbAnimaux = "1";
  id.Lot = "0001 Lot A";
  id.DateNaissance = "01/01/2009";
  id.Notification = 0;
  id.DateNotification = "02/01/2009";
  EnrGenea g = EnrGenea::disposition().vierge();
  g.Ascendant[0] = {" Lacaune Lait", 1, "FRDAM", "Mamie"};
  g.Ascendant[1] = {" Suffolk", 0, "FRSIRE", "Papi"};
  // Collecting the cells in a map lets the test tell a cell written as empty from one not written
  // at all.
  std::map<int, QString> cellules;
  for (const auto& [c, t] : cellulesNouvelAnimal(id, g, "30/06/2009")) cellules[c] = t;
  EXPECT_EQ(cellules[0], "7");
  // Bande is shown with at least two digits, so 3 gives "03" and 0 gives "00".
  EXPECT_EQ(cellules[1], "FR1234567890");
  EXPECT_EQ(cellules[2], "03");
  EXPECT_EQ(cellules[3], "12");
  EXPECT_EQ(cellules[4], "F");
  EXPECT_EQ(cellules[7], "FRDAM");
  EXPECT_EQ(cellules[8], "Mamie");
  EXPECT_EQ(cellules[9], "Lacaune Lait");
  // The stored leading space of the breed is removed for the register.
  EXPECT_EQ(cellules[12], "Suffolk");
  EXPECT_EQ(cellules[13], "Engraissement");
  EXPECT_EQ(cellules[14], "Repro");
  EXPECT_EQ(cellules[15], "1         ") << "all ten characters";
  // Notification is 0, so this cell is blank although a notification date is stored.
  EXPECT_EQ(cellules[24], "") << "no notification";
  // From 1 January to 30 June 2009 is 180 days, the first age given in months: 180 / 30.5 is 5.9,
  // cut to 5.
  EXPECT_EQ(cellules[27], "5 mois") << "180 days";
  // Absence is tested with count, because reading cellules[28] would itself insert an empty cell.
  EXPECT_EQ(cellules.count(28), 0u) << "the exit columns are not touched";
  EXPECT_EQ(cellules.count(34), 0u);

  // The age: below 180 days in days, then in whole months of 30.5 days; none without a birth date.
  std::map<int, QString> c2;
  id.DateNaissance = "01/01/2009";
  for (const auto& [c, t] : cellulesNouvelAnimal(id, g, "29/06/2009")) c2[c] = t;  // 179 days
  EXPECT_EQ(c2[27], "179 jours");
  // Without clearing, a cell from the previous call would remain and hide one that is no longer
  // written.
  c2.clear();
  for (const auto& [c, t] : cellulesNouvelAnimal(id, g, "20/07/2009")) c2[c] = t;  // 200 days
  // 200 / 30.5 is 6.56, cut to 6 whole months.
  EXPECT_EQ(c2[27], "6 mois");
  c2.clear();
  id.DateNaissance.clear();
  id.Bande = 0;
  id.Reserve3 = "x";
  for (const auto& [c, t] : cellulesNouvelAnimal(id, g, "20/07/2009")) c2[c] = t;
  EXPECT_EQ(c2.count(27), 0u);
  EXPECT_EQ(c2[2], "00");
  // The mark appears here because Reserve3 is filled; with it blank, the first call wrote no cell
  // 34.
  EXPECT_EQ(c2[34], "*");
}

TEST(LigneRegistre, TheRowGoesIntoAnEmptyLastRowOrIsAddedAndOddRowsAreShaded) {
  test::RegistreFactice r;
  ui::Grille& g = *r.grille;
  EnrIdentite id = EnrIdentite::disposition().vierge();
  id.NumAnimal = 4;
  id.NumNational = "FR4";
  const EnrGenea genea = EnrGenea::disposition().vierge();
  // Row 0 holds the headings, so row 1 is the first one an animal can take, and the row count
  // stays at 2.
  EXPECT_EQ(ajouterAuRegistre(g, id, genea, "01/01/2009"), 1) << "the empty last row is used";
  EXPECT_EQ(g.lignes(), 2);
  EXPECT_EQ(g.texte(1, 1), "FR4");
  id.NumNational = "FR5";
  EXPECT_EQ(ajouterAuRegistre(g, id, genea, "01/01/2009"), 2);
  EXPECT_EQ(g.lignes(), 3);
  // Adds an empty row 3 by hand, so the next call must fill it and not add a row 4.
  g.setLignes(4);
  // An unusual colour on an even row reveals any repainting there.
  g.setCouleurFond(2, 5, QColor(1, 2, 3));
  EXPECT_EQ(ajouterAuRegistre(g, id, genea, "01/01/2009"), 3) << "row 3 was empty";
  EXPECT_EQ(g.couleurFond(1, 0), ui::kJauneClair);
  EXPECT_EQ(g.couleurFond(3, 34), ui::kJauneClair);
  EXPECT_EQ(g.couleurFond(2, 5), QColor(1, 2, 3)) << "even rows are left as they are";
  // The current cell is back at row 1, column 1, not on the row just written.
  EXPECT_EQ(g.ligne(), 1);
  EXPECT_EQ(g.colonne(), 1);
  // Each row written names the animal's record.
  for (int ligne : {1, 2, 3}) EXPECT_EQ(g.numero(ligne), 4) << ligne;
}

}  // namespace
}  // namespace korvel::genealogie
