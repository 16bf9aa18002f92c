#include <gtest/gtest.h>

#include "ListeTriee.h"

namespace korvel {
namespace {

std::vector<std::string> trier(std::vector<std::string> textes) {
  ListeTriee l;
  int n = 0;
  for (const auto& t : textes) l.ajouter(t, ++n);
  std::vector<std::string> r;
  for (const auto& e : l.elements()) r.push_back(e.texte);
  return r;
}

TEST(ListeTriee, BlanksPunctuationDigitsThenLetters) {
  EXPECT_EQ(trier({"b", "A", "1", " x", "-", "a", ""}), (std::vector<std::string>{"", " x", "-", "1", "A", "a", "b"}));
}

TEST(ListeTriee, CaseIgnoredAccentsAtTheirPlace) {
  EXPECT_EQ(trier({"Zèbre", "élan", "Eau", "eau", "fer", "ça", "cz", "œuf", "ode"}),
            (std::vector<std::string>{"ça", "cz", "Eau", "eau", "élan", "fer", "ode", "œuf", "Zèbre"}));
}

TEST(ListeTriee, EqualKeysKeepTheirOrderOfAddition) {
  ListeTriee l;
  l.ajouter("Brebis", 1);
  l.ajouter("BREBIS", 2);
  l.ajouter("brebis", 3);
  const auto& e = l.elements();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].valeur, 1);
  EXPECT_EQ(e[1].valeur, 2);
  EXPECT_EQ(e[2].valeur, 3);
}

TEST(ListeTriee, StoredTextsSortAsText) {
  // Dates as keys sort chronologically, counts stored as text sort as text.
  EXPECT_EQ(trier({"20090101", "20081231"}), (std::vector<std::string>{"20081231", "20090101"}));
  EXPECT_EQ(trier({"2         ", "10        ", "1         "}),
            (std::vector<std::string>{"1         ", "10        ", "2         "}));
  EXPECT_EQ(trier({"10000", "9999"}), (std::vector<std::string>{"10000", "9999"}));
  EXPECT_LT(comparerTextes("a", "B"), 0);
  EXPECT_EQ(comparerTextes("abc", "ABC"), 0);
}

TEST(ListeTriee, AListSortedAtOnceTakesTheOrderOfTheSortedList) {
  const std::vector<std::string> textes = {"Zèbre", "brebis", "1er", "élan", "BREBIS", " x", "Eau", "-", "Brebis",
                                           "œuf", "0003 Agnelles", "FR FR300", "   250123", "", "eau"};
  std::vector<std::string> ordonnes;
  for (const std::uint32_t i : ordreCollation(textes)) ordonnes.push_back(textes[i]);
  EXPECT_EQ(ordonnes, trier(textes));
  EXPECT_TRUE(ordreCollation({}).empty());
}

}  // namespace
}  // namespace korvel
