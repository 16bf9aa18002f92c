// The rules of the growth pick list apart from its window: the band's text, the values a search
// compares and its criterion, the sort keys.
#include <gtest/gtest.h>

#include "EnrIdentite.h"
#include "ReglesCroissance.h"
#include "TroupeauCroissance.h"

namespace korvel {
namespace {

using namespace croissance;

// Only the national number is set on the blank record, so a test must fill every other field its
// expectations depend on.
EnrIdentite identite(const std::string& numero) {
  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = numero;
  return i;
}

TEST(ReglesTroupeau, BandsShowTwoDigitsAtLeast) {
  // The two digits are counted without the sign: -3 gives "-03", where padding to a total width of
  // two would give "-3".
  const std::vector<std::pair<int, std::string>> cas = {{0, "00"}, {5, "05"}, {12, "12"}, {100, "100"}, {-3, "-03"}, {32767, "32767"}};
  for (const auto& [bande, texte] : cas) EXPECT_EQ(texteBande(bande), texte) << bande;
}

TEST(ReglesTroupeau, ValuesASearchCompares) {
  // The outer blanks matter: without trimming first, the last five characters would be "345" and
  // two blanks.
  EnrIdentite i = identite("  FR1234512345  ");
  i.Ordre = " Rosette ";
  i.Categorie = "Agneaux < 1 an";
  i.Lot = "0003 Agneaux";
  i.Bande = 7;
  EXPECT_EQ(valeurRecherche(i, ColIdentification), "12345") << "the last five characters of the trimmed number";
  EXPECT_EQ(valeurRecherche(i, ColOrdre), "Rosette");
  EXPECT_EQ(valeurRecherche(i, ColCategorie), "Agneaux < 1 an");
  EXPECT_EQ(valeurRecherche(i, ColLot), "0003 Agneaux");
  // These columns have no search value, even the band, which is set to 7 above.
  for (int c : {ColBande, ColDate, ColPoids, ColObservation}) EXPECT_EQ(valeurRecherche(i, c), "") << c;
  // A shorter number is taken whole; characters, not bytes, are counted.
  EXPECT_EQ(valeurRecherche(identite("123"), ColIdentification), "123");
  // In UTF-8 "É" takes two bytes, so cutting at five bytes would split the letter.
  EXPECT_EQ(valeurRecherche(identite("FRÉ1234"), ColIdentification), "É1234");
  EXPECT_EQ(valeurRecherche(identite("FR12 34"), ColIdentification), "12 34");
  EXPECT_EQ(valeurRecherche(identite("FR1 234"), ColIdentification), "1 234");
  // The last five characters are " 1234": the cut leaves the inner blank in front, so a second
  // trim brings the value down to four characters.
  EXPECT_EQ(valeurRecherche(identite("FR 1234"), ColIdentification), "1234") << "trimmed again";
}

TEST(ReglesTroupeau, MatchesAndTheCriterionShown) {
  EnrIdentite i = identite("FR1000012345");
  i.Categorie = "Moutons";
  struct Cas {
    CritereTroupeau critere;
    bool retenu;
    std::string texte;
  };
  // Matching is by equality, so "2345" fails against "12345". One ticked category is enough to
  // match, wherever it stands in the list, but the text shown is the last one ticked. Date and
  // weight have nothing to compare: they keep the animal whatever is typed, and show no criterion.
  const std::vector<Cas> cas = {
      {{ColIdentification, " 12345 ", {}}, true, "12345"},
      {{ColIdentification, "2345", {}}, false, "2345"},
      {{ColIdentification, "", {}}, false, ""},
      {{ColOrdre, "", {}}, true, ""},
      {{ColCategorie, "", {"Béliers", "Moutons"}}, true, "Moutons"},
      {{ColCategorie, "", {"Moutons", "Béliers"}}, true, "Béliers"},
      {{ColCategorie, "", {"Béliers"}}, false, "Béliers"},
      {{ColCategorie, "", {}}, false, ""},
      {{ColLot, " ", {}}, true, ""},
      {{ColLot, "0001 Brebis", {}}, false, "0001 Brebis"},
      {{ColDate, "x", {}}, true, ""},
      {{ColPoids, "", {}}, true, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(correspond(i, c.critere), c.retenu) << c.critere.colonne << " " << c.critere.texte;
    EXPECT_EQ(texteCritere(c.critere), c.texte) << c.critere.colonne;
  }
  // The empty category list that refused "Moutons" above now matches, because it stands for a
  // blank category.
  i.Categorie = "";
  EXPECT_TRUE(correspond(i, {ColCategorie, "", {}})) << "no category ticked: the blank category";
  EXPECT_FALSE(correspond(i, {ColCategorie, "", {"Moutons"}}));
}

TEST(ReglesTroupeau, SortKeys) {
  EnrIdentite i = identite(" FR12 ");
  i.Bande = 5;
  i.Ordre = "Rosette ";
  i.Categorie = "Moutons";
  i.Lot = "0002 Béliers";
  EXPECT_EQ(cleTriTroupeau(i, ColIdentification), "FR12");
  // Compared as texts, "05" comes before "12", while "5" would come after it.
  EXPECT_EQ(cleTriTroupeau(i, ColBande), "05");
  EXPECT_EQ(cleTriTroupeau(i, ColOrdre), "Rosette");
  EXPECT_EQ(cleTriTroupeau(i, ColCategorie), "Moutons");
  EXPECT_EQ(cleTriTroupeau(i, ColLot), "0002 Béliers");
  // These columns yield no key at all, which differs from a key that is an empty text.
  for (int c : {ColNumero, ColDate, ColNb, ColAge, ColReserve}) EXPECT_FALSE(cleTriTroupeau(i, c)) << c;
}

}  // namespace
}  // namespace korvel
