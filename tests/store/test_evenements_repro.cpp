// The shared rules of the reproduction events and lactations: a female's last event, the lambs a
// lambing lists, a ewe's current lactation, the agenda entries of an act, and the state of the
// females (their rows and their searches).
#include <gtest/gtest.h>

#include "ActesAgenda.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrAgenda.h"
#include "EtatFemelles.h"
#include "EvenementsRepro.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "Texte.h"

namespace korvel {
namespace {

// Checks how reproduction events, lactations and agenda entries are found again, from plain text
// helpers up to the rows and searches of females. The store tests share a fixture that prepares a
// data folder; they append records, whose numbers follow the order of the calls, then query them.
// Recency goes by record number and not by date, a national number of "@@@" marks a deleted
// record, and records past the count are ignored. The last event found this way feeds both the
// rows and the search by date.
class EvenementsReproStore : public testing::Test {
 protected:
  // dossier_ is a member, so the temporary folder is in place before this body prepares the data.
  // EXPECT is used because a fatal ASSERT cannot return from a constructor.
  EvenementsReproStore() { EXPECT_TRUE(preparerDonnees()); }
  test::DossierTemporaire dossier_;
};

TEST(EvenementsRepro, NamesOfTheKinds) {
  EXPECT_EQ(nomEvenementRepro(1), "Chaleurs");
  EXPECT_EQ(nomEvenementRepro(2), "Insémination");
  EXPECT_EQ(nomEvenementRepro(9), "Agnelage");
  EXPECT_EQ(nomEvenementRepro(10), "Synchro");
  // 0 and 11 fall just outside the kinds and give an empty name instead of failing.
  EXPECT_EQ(nomEvenementRepro(0), "");
  EXPECT_EQ(nomEvenementRepro(11), "");
}

// A list is read in groups of six characters, five for the short number and one blank. Reading
// stops at the first group that is blank, not a number or zero, so in "12345 00000 12347 " the
// third lamb is never reached. Leading zeros stay, as in "00012".
TEST(EvenementsRepro, LambsOfALambingUpToTheFirstEmptyGroup) {
  struct Cas {
    std::string liste;
    std::vector<std::string> attendus;
  };
  const std::vector<Cas> cas = {
      {"12345 12346 ", {"12345", "12346"}},
      {"", {}},
      {"00012 ", {"00012"}},
      // Six whole lambs; the seventh is cut to four characters by the width and never read.
      {"11111 22222 33333 44444 55555 66666 7777", {"11111", "22222", "33333", "44444", "55555", "66666"}},
      // A group that reads as no number ends the list.
      {"12345 ABCDE 12347 ", {"12345"}},
      {"12345 00000 12347 ", {"12345"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(agneauxListes(c.liste), c.attendus) << c.liste;
}

// Unlike agneauxListes, the slots keep what does not read as a lamb: "ABCDE" and "00000" come back
// as they stand and do not stop the reading. Slots past the end of the text give five blanks.
TEST(EvenementsRepro, TheSixSlotsOfALambListAndTheListRewritten) {
  const auto e = emplacementsAgneaux("12345 ABCDE 00000 12348 ");
  EXPECT_EQ(e[0], "12345");
  EXPECT_EQ(e[1], "ABCDE");
  EXPECT_EQ(e[2], "00000");
  EXPECT_EQ(e[3], "12348");
  EXPECT_EQ(e[4], "     ");
  EXPECT_EQ(e[5], "     ");
  // Each lamb in its slot of six characters, a short number padded to five.
  EXPECT_EQ(composerListeAgneaux({"12345", "12348"}), "12345 12348 ");
  // "123" takes two padding blanks and then the separator, so that the next number starts at
  // character 6.
  EXPECT_EQ(composerListeAgneaux({"123", "45678"}), "123   45678 ");
  EXPECT_EQ(composerListeAgneaux({}), "");
  // Reading back does not strip the padding: the short number returns as "123  " and is no longer
  // equal to "123".
  EXPECT_EQ(agneauxListes(composerListeAgneaux({"123", "45678"})), (std::vector<std::string>{"123  ", "45678"}));
}

// The short number is the last five characters once the outer blanks are gone; a shorter number is
// returned whole.
TEST(EvenementsRepro, ShortNumbers) {
  EXPECT_EQ(numeroCourt("FR4000012345"), "12345");
  EXPECT_EQ(numeroCourt("  FR_400_001_23456  "), "23456");
  EXPECT_EQ(numeroCourt("1234"), "1234");
  EXPECT_EQ(numeroCourt(""), "");
}

TEST_F(EvenementsReproStore, LastEventIsTheHighestRecordNotTheLatestDate) {
  const int a = 3, b = 4;
  test::ajouterEvenementRepro(test::evenementRepro(a, "FR1", 1, "10/05/2023"));          // 1
  test::ajouterEvenementRepro(test::evenementRepro(b, "FR2", 2, "11/05/2023"));          // 2
  test::ajouterEvenementRepro(test::evenementRepro(a, "FR1", 6, "01/01/2020"));          // 3: older date
  auto supprime = test::evenementRepro(a, "@@@", 9, "01/06/2023");
  test::ajouterEvenementRepro(supprime);                                                 // 4: deleted
  test::ajouterEvenementRepro(test::evenementRepro(7, "FR7", 1, "01/06/2023"));          // 5: another female
  // Female 3 has records 1, 3 and 4. Record 4 is the highest but carries the deletion mark, so
  // record 3 wins although its date is the oldest. Female 9 has no event and is left out of the
  // map, hence two entries for three numbers asked.
  const auto derniers = derniersEvenements({a, b, 9});
  ASSERT_EQ(derniers.size(), 2u);
  EXPECT_EQ(derniers.at(a).numero, 3);
  EXPECT_EQ(derniers.at(a).evenement.DateEvenement, "01/01/2020");
  EXPECT_EQ(derniers.at(b).numero, 2);
  EXPECT_FALSE(dernierEvenement(9).has_value());
  EXPECT_EQ(dernierEvenement(7)->numero, 5);
}

TEST_F(EvenementsReproStore, EventsPastTheCountAreNotRead) {
  test::ajouterEvenementRepro(test::evenementRepro(3, "FR1", 1, "10/05/2023"));
  test::ajouterEvenementRepro(test::evenementRepro(3, "FR1", 2, "11/05/2023"));
  // The count goes back to 1 while the file holds two records: record 2 is still on disk but no
  // longer counts.
  ASSERT_TRUE(ecrireCompteur(compteurs::Repro, 1));
  EXPECT_EQ(dernierEvenementRepro(), 1);
  EXPECT_EQ(dernierEvenement(3)->numero, 1);
}

TEST_F(EvenementsReproStore, CurrentLactationIsTheNewestOfTheEwe) {
  EnrLacta l = EnrLacta::disposition().vierge();
  l.NumNational = "FR100";
  l.DateAgnelage = "01/03/2022";
  test::ajouterLactation(l);  // 1
  l.DateAgnelage = "01/03/2023";
  test::ajouterLactation(l);  // 2
  l.NumNational = "FR200";
  test::ajouterLactation(l);  // 3
  l.NumNational = "@@@";
  test::ajouterLactation(l);  // 4

  // Record 4 is deleted and record 3 belongs to another ewe, so the newest for FR100 is 2.
  EXPECT_EQ(derniereLactation("FR100")->first, 2);
  EXPECT_EQ(derniereLactation("  FR100  ")->first, 2);
  // The optional test narrows the search: the newest lactation that passes it is returned, here
  // the older record 1.
  EXPECT_EQ(derniereLactation("FR100", [](const EnrLacta& x) { return x.DateAgnelage == "01/03/2022"; })->first, 1);
  EXPECT_FALSE(derniereLactation("FR300"));
  // An empty number is no ewe: the search gives no value rather than the newest record.
  EXPECT_FALSE(derniereLactation(""));
}

TEST_F(EvenementsReproStore, CurrentLactationsOfManyEwesInOneReadingGiveWhatEachSearchGives) {
  EnrLacta l = EnrLacta::disposition().vierge();
  const auto ajouter = [&](const std::string& num, const std::string& agnelage) {
    l.NumNational = num;
    l.DateAgnelage = agnelage;
    return test::ajouterLactation(l);
  };
  ajouter("FR100", "01/03/2021");    // 1
  ajouter(" FR200 ", "02/03/2021");  // 2
  ajouter("FR100", "01/03/2022");    // 3
  ajouter("@@@", "01/03/2022");      // 4
  ajouter("FR300", "05/03/2022");    // 5
  ajouter("FR300", "05/03/2023");    // 6
  ajouter("FR400", "05/03/2023");    // 7, past the count
  ASSERT_TRUE(ecrireCompteur(compteurs::Lacta, 6));

  // The request mixes a repeat, outer blanks, an unknown ewe, blank texts and FR400, whose only
  // record lies past the count of 6. Three ewes remain, keyed by their trimmed number.
  const auto d = dernieresLactations({"FR100", "  FR200", "FR300", "FR100", "FR400", "FR999", "", "   "});
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d.at("FR100").first, 3);
  EXPECT_EQ(d.at("FR100").second.DateAgnelage, "01/03/2022");
  EXPECT_EQ(d.at("FR200").first, 2);
  // Only the key is trimmed on both sides. The record keeps its stored leading blank, while the
  // trailing one is lost in the field's padding.
  EXPECT_EQ(d.at("FR200").second.NumNational, " FR200");
  EXPECT_EQ(d.at("FR300").first, 6);
  // The grouped reading must agree with the single search, so that a rule changed in one of them
  // alone is noticed.
  for (const char* n : {"FR100", "FR200", "FR300"}) EXPECT_EQ(d.at(n).first, derniereLactation(n)->first) << n;
  EXPECT_TRUE(dernieresLactations({}).empty());
}

TEST_F(EvenementsReproStore, AgendaEntriesOfAnActAreCancelledInTheirKindOnly) {
  const int repro = test::ajouterEntreeAgenda("01/04/2023", "Repro", "Chaleurs");
  const int pss = test::ajouterEntreeAgenda("01/04/2023", "PSS", "12 Retrait éponge");
  const int autre = test::ajouterEntreeAgenda("02/04/2023", "Repro", "Agnelage");
  FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  // Both entries get act number 5, so the number alone cannot tell them apart; the kind has to
  // match as well.
  for (int n : {repro, pss}) {
    EnrAgenda e = agenda.lire(n);
    e.NumActe = 5;
    ASSERT_TRUE(agenda.ecrire(n, e));
  }
  EnrAgenda e = agenda.lire(autre);
  e.NumActe = 6;
  ASSERT_TRUE(agenda.ecrire(autre, e));

  // autre has the right kind but act 6, pss the right act but another kind, so one entry is left.
  const auto entrees = entreesAgendaDeActe("Repro", 5);
  ASSERT_EQ(entrees, std::vector<int>{repro});
  const std::string avant = test::octets(compteurs::Agenda.fichier);
  int annulees = 0;
  ASSERT_TRUE(annulerEntreesAgenda(entrees, &annulees));
  EXPECT_EQ(annulees, 1);
  const std::string apres = test::octets(compteurs::Agenda.fichier);
  // Only the kind of that entry changed: "@@@" and blanks over its 20 characters.
  std::string attendu = avant;
  // Agenda slots are 274 bytes long and the kind sits at offset 12. Comparing the whole file shows
  // that the other fields and the other records are untouched.
  attendu.replace(static_cast<std::size_t>(repro - 1) * 274 + 12, 20, "@@@                 ");
  EXPECT_EQ(apres, attendu);
  EXPECT_TRUE(entreesAgendaDeActe("Repro", 0).empty());
}

// --- The females' state ---------------------------------------------------------------------------

TEST_F(EvenementsReproStore, RowOfAFemaleWithHerLastEvent) {
  auto a = test::brebisVierge("FR4000012345");
  a.identite.Bande = 7;
  a.identite.Ordre = "Rosette";
  a.identite.DateNaissance = "01/01/2023";
  const int n = test::ajouterAnimal(a);
  auto e = test::evenementRepro(n, "FR4000012345", 9, "15/02/2024");
  e.RangAgnelage = 2;
  e.Observation = "Deux agneaux";
  e.NumMedic = 3;
  test::ajouterEvenementRepro(e);
  // There is no animal 99, and it yields no row rather than an empty one. The second argument is
  // the day the age is worked out for: 01/01/2023 to 15/03/2024 is 14 whole months.
  const auto lignes = lignesFemelles({n, 99}, "15/03/2024");
  ASSERT_EQ(lignes.size(), 1u);
  // Cells are compared by position, so adding or moving a column changes this list. Band 7 is
  // shown on two digits.
  const LigneFemelle attendu = {std::to_string(n), "", "FR4000012345", "07", "Rosette", "0001 Brebis", "Brebis lait",
                                "14 mois", "2", "15/02/2024", "Agnelage", "Deux agneaux", "Oui", "Non", "", "",
                                "Lacaune Lait"};
  EXPECT_EQ(lignes[0], attendu);
}

TEST_F(EvenementsReproStore, FemaleWithoutEventHasNoEventCells) {
  auto a = test::brebisVierge("FR4000012345");
  a.identite.DateNaissance = "";
  const int n = test::ajouterAnimal(a);
  const auto lignes = lignesFemelles({n}, "15/03/2024");
  ASSERT_EQ(lignes.size(), 1u);
  // Column 7 is the age, empty because the birth date is; columns 8 to 13 are the ones filled for
  // a female with an event.
  for (int c : {7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(lignes[0][static_cast<std::size_t>(c)], "") << c;
}

TEST_F(EvenementsReproStore, SearchesOfFemales) {
  auto a = test::brebisVierge("FR4000012345");
  a.identite.Bande = 12;
  a.identite.Ordre = "Rosette";
  a.identite.Lot = "0002 Agnelles";
  a.identite.Categorie = "Agnelles Repro";
  const int n1 = test::ajouterAnimal(a);
  auto b = test::brebisVierge("FR12345");
  const int n2 = test::ajouterAnimal(b);
  const int n3 = test::ajouterAnimal(test::brebisVierge("FR4000099999"));
  test::ajouterEvenementRepro(test::evenementRepro(n1, "FR4000012345", 1, "10/03/2024"));
  test::ajouterEvenementRepro(test::evenementRepro(n2, "FR12345", 1, "10/02/2024"));
  test::ajouterEvenementRepro(test::evenementRepro(n2, "FR12345", 6, "01/01/2024"));  // her last

  // The reverse of the creation order, so that the checks below also show that results keep the
  // order of the list given.
  const std::vector<int> tous = {n3, n2, n1};
  ValeursRechercheFemelles v;
  v.numero = "12345";
  // FR4000012345 and FR12345 share the short number 12345, so both are found. "2345" finds
  // neither: a fragment of the number is not enough.
  EXPECT_EQ(chercherFemelles(tous, CritereFemelle::Numero, v), (std::vector<int>{n2, n1}));
  v.numero = "2345";
  EXPECT_TRUE(chercherFemelles(tous, CritereFemelle::Numero, v).empty());
  v.bande = "12";
  EXPECT_EQ(chercherFemelles(tous, CritereFemelle::Bande, v), std::vector<int>{n1});
  v.ordre = "rosette";  // letter case counts
  EXPECT_TRUE(chercherFemelles(tous, CritereFemelle::Ordre, v).empty());
  v.lot = "0002 Agnelles";
  EXPECT_EQ(chercherFemelles(tous, CritereFemelle::Lot, v), std::vector<int>{n1});
  // Padding after a category name is ignored, so the first entry still matches n1. The other two
  // females have the category brebisVierge gives them.
  v.categories = {"Agnelles Repro                          ", "Brebis lait"};
  EXPECT_EQ(chercherFemelles(tous, CritereFemelle::Categorie, v), tous);
  // With two categories chosen, the text gives the second alone.
  EXPECT_EQ(texteCritereFemelle(CritereFemelle::Categorie, v), "Brebis lait");
  v.categories.clear();
  // An empty choice of categories keeps nobody; it does not stand for all of them.
  EXPECT_TRUE(chercherFemelles(tous, CritereFemelle::Categorie, v).empty());

  // The date of the last event, both bounds included; an empty start keeps nobody, an empty end
  // sets no upper bound; a female without an event never matches.
  v.du = "01/01/2024";
  v.au = "10/03/2024";
  // n2 is judged by her record of 01/01/2024, exactly the lower bound, and n1 by 10/03/2024,
  // exactly the upper one.
  EXPECT_EQ(chercherFemelles(tous, CritereFemelle::DernierEvenement, v), (std::vector<int>{n2, n1}));
  v.du = "02/01/2024";
  v.au = "__/__/____";
  // Moving the start by one day drops n2, although her earlier record of 10/02/2024 would fit:
  // only the last event is tested.
  EXPECT_EQ(chercherFemelles(tous, CritereFemelle::DernierEvenement, v), std::vector<int>{n1});
  v.du = "__/__/____";
  EXPECT_TRUE(chercherFemelles(tous, CritereFemelle::DernierEvenement, v).empty());
  EXPECT_TRUE(chercherFemelles(tous, CritereFemelle::Aucun, v).empty());
}

}  // namespace
}  // namespace korvel
