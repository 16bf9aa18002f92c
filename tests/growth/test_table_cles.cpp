// The key table of the growth joins: each key keeps the rank it was first added with, keys that
// differ in a single byte, in their length or only past the bytes a place holds stay apart, and
// the ranks hold when the table grows past the room reserved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCles.h"

namespace korvel {
namespace {

using croissance::TableCles;

TEST(TableCles, KeysKeepTheirFirstRankAndStayApart) {
  using namespace std::string_literals;
  const std::vector<std::string> cles = {
      "",
      "FR4000000037",
      "FR4000000037\x01\x05\x00"s,  // the same number with a band
      "FR4000000037\x01\x06\x00"s,  // another band
      "FR400000003",               // one byte shorter
      "A",
      "A\0"s,                       // a zero byte past the end of "A"
      std::string(24, 'x'),         // the longest key held in its place
      std::string(24, 'x') + "y",   // one byte longer: held apart
      std::string(40, 'x'),
      std::string(39, 'x') + "z",   // long keys differing in their last byte
      "Numéro accentué",
  };
  TableCles t;
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const auto [rang, nouvelle] = t.inserer(cles[k]);
    EXPECT_TRUE(nouvelle) << k;
    EXPECT_EQ(rang, static_cast<int>(k)) << k;
  }
  EXPECT_EQ(t.taille(), cles.size());
  for (std::size_t k = 0; k < cles.size(); ++k) {
    EXPECT_EQ(t.trouver(cles[k]), static_cast<int>(k)) << k;
    const auto [rang, nouvelle] = t.inserer(cles[k]);
    EXPECT_FALSE(nouvelle) << k;
    EXPECT_EQ(rang, static_cast<int>(k)) << k;
  }
  EXPECT_EQ(t.trouver("FR4000000038"), -1);
  EXPECT_EQ(t.trouver(std::string(41, 'x')), -1);
  EXPECT_EQ(t.taille(), cles.size());
}

TEST(TableCles, RanksHoldWhenTheTableGrows) {
  TableCles t;
  t.reserver(4);
  EXPECT_TRUE(t.vide());
  EXPECT_EQ(t.trouver("FR1"), -1);
  constexpr int kCles = 5000;
  const auto cle = [](int n) { return "FR" + std::to_string(4000000000LL + n * 37LL) + (n % 3 == 0 ? std::string(30, '-') : ""); };
  for (int n = 0; n < kCles; ++n) ASSERT_EQ(t.inserer(cle(n)).first, n);
  for (int n = 0; n < kCles; ++n) ASSERT_EQ(t.trouver(cle(n)), n);
  EXPECT_EQ(t.taille(), static_cast<std::size_t>(kCles));
}

}  // namespace
}  // namespace korvel
