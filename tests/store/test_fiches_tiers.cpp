// The cards of a list of third parties: reading the live cards, creating, rewriting and deleting a
// card, byte for byte in the record file and its count file.
#include <gtest/gtest.h>

#include "Codec.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "FichesTiers.h"
#include "Fichiers.h"
#include "OctetsAttendus.h"
#include "Texte.h"

namespace korvel {
namespace {

using test::octets;

// Follows the cards of one list through creation, rewriting, deletion and listing, and compares
// the results with the exact bytes of a file of 568-byte slots and of a small text file holding
// the count. A new card takes the slot after the count; the card is written first and the count
// moved after it, so a failure between the two leaves a card that no listing shows. A deleted card
// keeps its slot under the label "@@@". The fixture starts from a count of 0, and some tests then
// place a file and a count that disagree.
const Compteur& kListe = compteurs::TiersCliAnim;

// Starts from a blank card, so the fields not named here are stored as padding, which is what
// slotCarte expects.
EnrTiers carteTiers(const std::string& libelle, const std::string& ville = "") {
  EnrTiers f = EnrTiers::disposition().vierge();
  f.Libelle = libelle;
  f.Ville = ville;
  return f;
}

// The 568 bytes of a card with a label and a town, the other texts blank.
std::string slotCarte(int numero, const std::string& libelle, const std::string& ville = "") {
  // Built by hand and not with the card's own encoder, so that a wrong layout table cannot hide
  // itself. The widths add up to 2 + 40 + 96 + 40 + 390 = 568, which puts the town at 138.
  return test::Octets()
      .e(numero)
      .t(libelle, 40)
      .t("", 10 + 40 + 40 + 6)
      .t(ville, 40)
      .t("", 15 * 4 + 30 + 200 + 40 + 40 + 10 + 10)
      .str();
}

// Slots are numbered from 1: slot 3 starts at byte 1136.
std::string slotTiersDe(const std::string& fichier, int n) { return octets(fichier).substr(static_cast<std::size_t>(n - 1) * 568, 568); }

std::vector<std::string> libellesTiers() {
  std::vector<std::string> l;
  for (const EnrTiers& f : lireFichesTiers(kListe)) l.push_back(f.Libelle);
  return l;
}

class FichesTiers : public testing::Test {
 protected:
  // Only the count exists after this; the record file is not there until a first card is written.
  FichesTiers() {
    EXPECT_TRUE(creerDossier("\\Propos\\Admin"));
    EXPECT_TRUE(ecrireCompteur(kListe, 0));
  }
  test::DossierTemporaire dossier_;
};

TEST_F(FichesTiers, AnEmptyListHoldsNoCardAndItsFirstCardTakesSlotOne) {
  EXPECT_TRUE(lireFichesTiers(kListe).empty());
  int n = 0;
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("Coopérative", "Rodez"), n));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(octets(kListe.fichier), slotCarte(1, "Coopérative", "Rodez"));
  // The count is decimal text ended by CR LF, not a binary number like those inside the cards.
  EXPECT_EQ(octets(kListe.chemin), "1\r\n");
  EXPECT_EQ(libellesTiers(), std::vector<std::string>{"Coopérative"});
}

TEST_F(FichesTiers, TheDropDownListsOfferTheLiveCardsTrimmedWithTheirNumbers) {
  int n = 0;
  EnrTiers f = carteTiers("  Dr Martin  ");
  f.Reference = " V12 ";
  ASSERT_TRUE(creerFicheTiers(kListe, f, n));
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("Effacée"), n));
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("Contrôle laitier"), n));
  ASSERT_TRUE(supprimerFicheTiers(kListe, 2));
  // The deleted card 2 leaves a gap in the numbers. The third card stays 3, since the number
  // beside a label has to lead back to its slot.
  EXPECT_EQ(libellesFichesTiers(kListe), (std::vector<LibelleFiche>{{"Dr Martin", 1}, {"Contrôle laitier", 3}}));
  // With true, the trimmed reference and a blank come before the label. A card without a reference
  // still gets the blank, hence " Contrôle laitier".
  EXPECT_EQ(libellesFichesTiers(kListe, true), (std::vector<LibelleFiche>{{"V12 Dr Martin", 1}, {" Contrôle laitier", 3}}));
}

TEST_F(FichesTiers, ADeletedCardKeepsItsSlotAndItsNumberIsNeverGivenAgain) {
  int n = 0;
  for (const char* l : {"A", "B", "C", "D", "E"}) ASSERT_TRUE(creerFicheTiers(kListe, carteTiers(l, "Ville"), n));
  ASSERT_TRUE(supprimerFicheTiers(kListe, 3));
  // Deletion blanks the whole card, the town included, and keeps its number beside the mark.
  EXPECT_EQ(slotTiersDe(std::string(kListe.fichier), 3), slotCarte(3, "@@@"));
  EXPECT_EQ(octets(kListe.chemin), "5\r\n");
  EXPECT_EQ(libellesTiers(), (std::vector<std::string>{"A", "B", "D", "E"}));
  // The next number comes from the count, which the deletion left at 5, so slot 3 is not filled
  // again and a stored number 3 cannot come to mean another card.
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("F"), n));
  EXPECT_EQ(n, 6);
  EXPECT_EQ(octets(kListe.chemin), "6\r\n");
}

TEST_F(FichesTiers, ARewriteTouchesItsSlotOnlyAndNotTheCount) {
  int n = 0;
  for (const char* l : {"A", "B", "C"}) ASSERT_TRUE(creerFicheTiers(kListe, carteTiers(l), n));
  const std::string avant = octets(kListe.fichier);
  EnrTiers b = lireFicheTiers(kListe, 2);
  b.Ville = "Millau";
  b.Numero = 9;  // the slot decides the number
  ASSERT_TRUE(reecrireFicheTiers(kListe, 2, b));
  // Bytes 568 to 1135 are slot 2. Had the 9 been written as given, the slot and the number stored
  // in it would disagree.
  EXPECT_EQ(octets(kListe.fichier), avant.substr(0, 568) + slotCarte(2, "B", "Millau") + avant.substr(1136));
  EXPECT_EQ(octets(kListe.chemin), "3\r\n");
}

TEST_F(FichesTiers, SlotsAfterTheCountAreNotListedAndTheNextCardOverwritesTheFirst) {
  test::poser(kListe.fichier, slotCarte(1, "Un") + slotCarte(2, "Deux") + slotCarte(3, "Trois"));
  ASSERT_TRUE(ecrireCompteur(kListe, 1));
  EXPECT_EQ(libellesTiers(), std::vector<std::string>{"Un"});
  int n = 0;
  // The count decides, not the length of the file: number 2 is taken and "Deux" is overwritten,
  // while "Trois" stays in the file unlisted.
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("Nouveau"), n));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(octets(kListe.fichier), slotCarte(1, "Un") + slotCarte(2, "Nouveau") + slotCarte(3, "Trois"));
  EXPECT_EQ(libellesTiers(), (std::vector<std::string>{"Un", "Nouveau"}));
}

TEST_F(FichesTiers, ACountAheadOfTheFileListsTheCardsTheFileHolds) {
  test::poser(kListe.fichier, slotCarte(1, "Un") + slotCarte(2, "Deux").substr(0, 100));
  ASSERT_TRUE(ecrireCompteur(kListe, 40));
  // The file holds one whole slot and 100 bytes of a second; a partial slot is not a card,
  // whatever the count says.
  EXPECT_EQ(nombreLisible(kListe), 1);
  EXPECT_EQ(libellesTiers(), std::vector<std::string>{"Un"});
}

TEST_F(FichesTiers, TheSlotVisitHandsTheSameCardsAsStored) {
  std::string fichier;
  for (int k = 1; k <= 300; ++k) {
    // Each seventh card is marked deleted, and the accent in the town makes the comparison cover
    // the text conversion too.
    EnrTiers f = carteTiers(k % 7 ? "Carte " + std::to_string(k) : "@@@", "Ville é" + std::to_string(k));
    f.Numero = static_cast<std::int16_t>(k);
    f.Nom = "Nom " + std::to_string(k);
    f.Obs = "note";
    fichier += EnrTiers::disposition().encoderNeuf(f);
  }
  test::poser(kListe.fichier, fichier);
  ASSERT_TRUE(ecrireCompteur(kListe, 250));
  std::vector<std::string> completes, abregees;
  parcourirFichesTiers(kListe, [&](const EnrTiers& f) {
    completes.push_back(std::to_string(f.Numero) + "|" + f.Libelle + "|" + f.Ville + "|" + f.Nom);
  });
  const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle), ville = placeChampTiers(&EnrTiers::Ville),
                   nom = placeChampTiers(&EnrTiers::Nom);
  EXPECT_EQ(ville.position, 138u);
  EXPECT_EQ(ville.largeur, 40u);
  // The slots arrive undecoded, so the caller converts from CP1252 and strips the padding itself.
  // The fatal check inside leaves the lambda only, not the test.
  parcourirSlotsTiers(kListe, [&](std::string_view slot) {
    ASSERT_EQ(slot.size(), 568u);
    abregees.push_back(std::to_string(numeroSlotTiers(slot)) + "|" + rognerDroite(depuisCp1252(libelle.dans(slot))) +
                       "|" + rognerDroite(depuisCp1252(ville.dans(slot))) + "|" + rognerDroite(depuisCp1252(nom.dans(slot))));
  });
  // Of the 250 cards counted, 250 / 7 = 35 are deleted, so 215 are visited; the 50 cards past the
  // count are not.
  EXPECT_EQ(completes.size(), 250u - 250u / 7);
  EXPECT_EQ(abregees, completes);
}

TEST_F(FichesTiers, AFullListRefusesANewCardAndWritesNothing) {
  ASSERT_TRUE(ecrireCompteur(kListe, kNumeroMax));
  int n = 0;
  // 32767 is the largest value of the 16-bit number in a card, so one more card could not carry
  // its own number. The refusal comes before any write: the record file is not even created.
  const Resultat r = creerFicheTiers(kListe, carteTiers("Trop"), n);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("est plein"), std::string::npos) << r.message;
  EXPECT_EQ(octets(kListe.chemin), "32767\r\n");
  EXPECT_FALSE(existe(kListe.fichier));
}

// echouerALEcriture(n) makes the n-th write from then on fail, and 0 lifts it. Creation writes the
// card and then the count, so 1 hits the card and 2 the count. In the opposite order, a failure
// would leave a counted slot with no card in it.
TEST_F(FichesTiers, AFailedWriteAddsNoCardAndASecondTryMakesOnlyOne) {
  int n = 0;
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("Un"), n));
  const std::string avant = octets(kListe.fichier);
  // The card's write fails: nothing changes.
  essai::echouerALEcriture(1);
  Resultat r = creerFicheTiers(kListe, carteTiers("Deux"), n);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("PropCliAnim.fic"), std::string::npos) << r.message;
  EXPECT_EQ(octets(kListe.fichier), avant);
  EXPECT_EQ(octets(kListe.chemin), "1\r\n");
  // The count's write fails: the card lies past the count, listed nowhere.
  essai::echouerALEcriture(2);
  r = creerFicheTiers(kListe, carteTiers("Deux"), n);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("PropTiersCliAnim.fic"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("pas été ajoutée"), std::string::npos) << r.message;
  EXPECT_EQ(octets(kListe.chemin), "1\r\n");
  EXPECT_EQ(libellesTiers(), std::vector<std::string>{"Un"});
  // Tried again, the card takes the same slot: one card, not two.
  essai::echouerALEcriture(0);
  ASSERT_TRUE(creerFicheTiers(kListe, carteTiers("Deux"), n));
  EXPECT_EQ(n, 2);
  // The retry overwrites the card left by the failed try, so the file has grown by one slot and
  // not by two.
  EXPECT_EQ(octets(kListe.fichier), avant + slotCarte(2, "Deux"));
  EXPECT_EQ(octets(kListe.chemin), "2\r\n");
  // A rewrite and a deletion that fail leave the slot as it was.
  essai::echouerALEcriture(1);
  EXPECT_FALSE(reecrireFicheTiers(kListe, 2, carteTiers("Autre")));
  essai::echouerALEcriture(1);
  EXPECT_FALSE(supprimerFicheTiers(kListe, 2));
  essai::echouerALEcriture(0);
  EXPECT_EQ(octets(kListe.fichier), avant + slotCarte(2, "Deux"));
}

TEST_F(FichesTiers, ASlotNeverWrittenIsNoCard) {
  // A count ahead of its file, then a card written further on: the hole reads as zero bytes.
  test::poser(kListe.fichier, slotCarte(1, "Un") + std::string(568, '\0') + slotCarte(3, "Trois"));
  ASSERT_TRUE(ecrireCompteur(kListe, 3));
  // A slot of zeros carries no deletion mark and is skipped all the same, and the scan goes on to
  // the card after it.
  EXPECT_EQ(libellesTiers(), (std::vector<std::string>{"Un", "Trois"}));
}

TEST_F(FichesTiers, TextsAreStoredAsGivenCutToTheirWidth) {
  EnrTiers f = carteTiers(" " + std::string(40, 'x'));
  f.CodePostal = "123";
  f.Obs = "ligne 1\r\nligne 2";
  f.ReserveLong1 = "ignoré";  // a new card is written as given: the caller starts from a blank card
  int n = 0;
  ASSERT_TRUE(creerFicheTiers(kListe, f, n));
  const std::string s = octets(kListe.fichier);
  // The leading blank is kept and counts in the 40 characters, so one of the 40 x is cut.
  EXPECT_EQ(s.substr(2, 40), " " + std::string(39, 'x'));
  EXPECT_EQ(s.substr(132, 6), "123   ");
  // The line break is stored as its two bytes, CR and LF, and takes room in the field.
  EXPECT_EQ(s.substr(268, 16), "ligne 1\r\nligne 2");
}

// The mark is looked for at the very start of the text: "@@@ Durand" is refused because deletion
// puts its mark there, while " @@@" and "@@" pass. Blanks alone count as no label.
TEST(LibelleFiche, ABlankLabelOrOneMarkedDeletedIsRefused) {
  struct Cas {
    const char* libelle;
    bool accepte;
  } cas[] = {{"Durand", true}, {"  Durand", true}, {" @@@", true}, {"", false},
             {"    ", false},  {"@@@", false},     {"@@@ Durand", false}, {"@@", true}};
  for (const Cas& c : cas) EXPECT_EQ(libelleFicheAcceptable(c.libelle), c.accepte) << "[" << c.libelle << "]";
}

}  // namespace
}  // namespace korvel
