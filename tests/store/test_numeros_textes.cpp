#include "NumerosTextes.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

TEST(NumerosTextes, NumbersTextsInTheOrderFirstMetAndFindsThemAgainPastManyDoublings) {
  NumerosTextes t;
  EXPECT_TRUE(t.vide());
  EXPECT_EQ(t.trouver("FR123"), -1);
  EXPECT_EQ(t.numero("FR123"), 0);
  EXPECT_EQ(t.numero(""), 1);  // the empty text is a text like another
  EXPECT_EQ(t.numero("FR123"), 0);
  // Far more texts than the table was made for: it grows, every number stays.
  for (int k = 0; k < 5000; ++k) EXPECT_EQ(t.numero("N" + std::to_string(k)), k + 2);
  ASSERT_EQ(t.nombre(), 5002);
  for (int k = 0; k < 5000; ++k) {
    const std::string s = "N" + std::to_string(k);
    EXPECT_EQ(t.trouver(s), k + 2);
    EXPECT_EQ(t.texte(k + 2), s);
  }
  EXPECT_EQ(t.trouver("FR123"), 0);
  EXPECT_EQ(t.trouver(""), 1);
  EXPECT_EQ(t.texte(1), "");
  EXPECT_EQ(t.trouver("N5000"), -1);
  // Bytes above 0x7F (stored texts) compare as bytes.
  EXPECT_EQ(t.numero("\xE9t\xE9"), 5002);
  EXPECT_EQ(t.trouver("\xC3\xA9t\xC3\xA9"), -1);

  t.recommencer(10);
  EXPECT_TRUE(t.vide());
  EXPECT_EQ(t.trouver("FR123"), -1);
  EXPECT_EQ(t.numero("N7"), 0);
}

}  // namespace
}  // namespace korvel
