#include "NumerosTextes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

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
  EXPECT_EQ(t.trouver(std::string_view()), 1) << "an empty text without bytes is the empty text";
  EXPECT_EQ(t.numero(std::string_view()), 1);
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

// The keys the growth lists join on (national numbers, with or without a band): each keeps the
// number it was first given, keys that differ in a single byte, in their length or only past their
// first 24 bytes stay apart, and the numbers hold when the table grows past the room made.
TEST(NumerosTextes, KeysKeepTheirFirstRankAndStayApart) {
  using namespace std::string_literals;
  const std::vector<std::string> cles = {
      "",
      "FR4000000037",
      "FR4000000037\x01\x05\x00"s,  // the same number with a band
      "FR4000000037\x01\x06\x00"s,  // another band
      "FR400000003",               // one byte shorter
      "A",
      "A\0"s,                       // a zero byte past the end of "A"
      std::string(24, 'x'),
      std::string(24, 'x') + "y",   // one byte longer: held apart
      std::string(40, 'x'),
      std::string(39, 'x') + "z",   // long keys differing in their last byte
      "Numéro accentué",
  };
  NumerosTextes t;
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const auto [rang, nouvelle] = t.inserer(cles[k]);
    EXPECT_TRUE(nouvelle) << k;
    EXPECT_EQ(rang, static_cast<int>(k)) << k;
  }
  EXPECT_EQ(static_cast<std::size_t>(t.nombre()), cles.size());
  for (std::size_t k = 0; k < cles.size(); ++k) {
    EXPECT_EQ(t.trouver(cles[k]), static_cast<int>(k)) << k;
    const auto [rang, nouvelle] = t.inserer(cles[k], NumerosTextes::empreinte(cles[k]));
    EXPECT_FALSE(nouvelle) << k;
    EXPECT_EQ(rang, static_cast<int>(k)) << k;
  }
  EXPECT_EQ(t.trouver("FR4000000038"), -1);
  EXPECT_EQ(t.trouver(std::string(41, 'x')), -1);
  EXPECT_EQ(static_cast<std::size_t>(t.nombre()), cles.size());
}

TEST(NumerosTextes, RanksHoldWhenTheTableGrows) {
  NumerosTextes t(4);
  EXPECT_TRUE(t.vide());
  EXPECT_EQ(t.trouver("FR1"), -1);
  constexpr int kCles = 5000;
  const auto cle = [](int n) { return "FR" + std::to_string(4000000000LL + n * 37LL) + (n % 3 == 0 ? std::string(30, '-') : ""); };
  for (int n = 0; n < kCles; ++n) ASSERT_EQ(t.inserer(cle(n)).first, n);
  for (int n = 0; n < kCles; ++n) ASSERT_EQ(t.trouver(cle(n), NumerosTextes::empreinte(cle(n))), n);
  EXPECT_EQ(t.nombre(), kCles);
}

// Texts that differ in a few characters (the dates of several years, lots named by a number) land
// on as many places of the table as texts spread at random would: places shared by many texts make
// long runs of taken places, which every look-up of those texts then walks through.
TEST(NumerosTextes, FingerprintsSpreadTextsThatDifferInAFewCharactersOverTheTablesPlaces) {
  std::vector<std::string> dates, lots;
  for (int annee = 2020; annee < 2027; ++annee)
    for (int mois = 1; mois <= 12; ++mois)
      for (int jour = 1; jour <= 28; ++jour) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", jour, mois, annee);
        dates.push_back(t);
      }
  for (int n = 0; n < 2000; ++n) lots.push_back("Lot " + std::to_string(n));
  for (const auto* textes : {&dates, &lots}) {
    // The places of a table that holds these texts, at most half full.
    std::size_t places = 16;
    while (places < 2 * textes->size()) places *= 2;
    std::set<std::size_t> prises;
    for (const std::string& t : *textes) prises.insert(NumerosTextes::empreinte(t) & (places - 1));
    const double auHasard =
        static_cast<double>(places) * (1 - std::exp(-static_cast<double>(textes->size()) / static_cast<double>(places)));
    EXPECT_GE(static_cast<double>(prises.size()), 0.9 * auHasard) << textes->front() << " ... " << textes->back();
  }
}

// Texts of every length up to well past what a place holds, each beside the texts that differ from
// it in a single byte, wherever that byte lies (the first, one inside, the last), and in a text
// padded with blanks as stored fields are: every one numbered apart and found again, found in a
// copy of its bytes elsewhere, and a text never numbered not found.
TEST(NumerosTextes, TextsOfAnyLengthDifferingInOneByteAnywhereStayApart) {
  NumerosTextes t;
  std::vector<std::string> cles;
  for (std::size_t n = 0; n <= 90; ++n) {
    std::string base(n, ' ');
    for (std::size_t k = 0; k < n / 2; ++k) base[k] = static_cast<char>('a' + (n + k) % 26);
    cles.push_back(base);
    for (std::size_t p = 0; p < n; ++p) {
      std::string autre = base;
      autre[p] = '\xE9';
      cles.push_back(autre);
    }
  }
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const auto [rang, nouvelle] = t.inserer(cles[k]);
    ASSERT_TRUE(nouvelle) << k << " '" << cles[k] << "'";
    ASSERT_EQ(rang, static_cast<int>(k));
  }
  for (std::size_t k = 0; k < cles.size(); ++k) {
    const std::string copie = "#" + cles[k];
    EXPECT_EQ(t.trouver(std::string_view(copie).substr(1)), static_cast<int>(k)) << k;
    EXPECT_EQ(t.texte(static_cast<int>(k)), cles[k]);
    if (cles[k].size() >= 2) {
      std::string deux = cles[k];
      deux[0] = deux[deux.size() - 1] = '\x01';
      EXPECT_EQ(t.trouver(deux), -1) << k;
    }
  }
  // Alone in the smallest table, where a text of another fingerprint often looks at the same place
  // and is told apart by its bytes: each text's variants are not it.
  for (std::size_t n = 1; n <= 90; ++n) {
    std::string base(n, ' ');
    for (std::size_t k = 0; k < n / 2; ++k) base[k] = static_cast<char>('a' + (n + k) % 26);
    NumerosTextes seul;
    ASSERT_EQ(seul.numero(base), 0);
    for (std::size_t p = 0; p < n; ++p)
      for (int c = 1; c < 256; c += 17) {
        std::string autre = base;
        autre[p] = static_cast<char>(c);
        if (autre != base) EXPECT_EQ(seul.trouver(autre), -1) << n << " " << p;
      }
    EXPECT_EQ(seul.trouver(base), 0);
  }
}

// Texts given the same fingerprint (as a caller hands it, made ahead) share their place's mark and
// the run of places after it: each is told apart by its bytes alone, whatever its length, and found
// again; a text of that fingerprint never numbered is not found, nor one that only differs in its
// length or in one byte. (The table is made with room for them all: growing, it places each text
// again by its own fingerprint.)
TEST(NumerosTextes, TextsOfTheSameFingerprintAreToldApartByTheirBytes) {
  using namespace std::string_literals;
  std::vector<std::string> cles = {"",
                                   "A",
                                   "B",
                                   "AB",
                                   "ABC",
                                   "ABD",
                                   "ABCD",
                                   "ABCE",
                                   "FR4000000037",
                                   "FR4000000038",
                                   "FR400000003",
                                   "FR4000000037\x01\x05\x00"s,
                                   "FR4000000037\x01\x06\x00"s};
  for (std::size_t n = 5; n <= 40; ++n) {
    cles.push_back(std::string(n, 'x'));
    std::string premier(n, 'x'), dernier(n, 'x');
    premier.front() = 'y';
    dernier.back() = 'y';
    cles.push_back(premier);
    cles.push_back(dernier);
  }
  for (const std::size_t h : {std::size_t{0}, std::size_t{0xABCDEF0123456789ull}}) {
    NumerosTextes t(cles.size());
    for (std::size_t k = 0; k < cles.size(); ++k) {
      const auto [rang, nouvelle] = t.inserer(cles[k], h);
      ASSERT_TRUE(nouvelle) << k << " '" << cles[k] << "'";
      ASSERT_EQ(rang, static_cast<int>(k));
    }
    for (std::size_t k = 0; k < cles.size(); ++k) {
      const std::string copie = "#" + cles[k];
      EXPECT_EQ(t.trouver(std::string_view(copie).substr(1), h), static_cast<int>(k)) << k;
      EXPECT_EQ(t.inserer(cles[k], h), std::make_pair(static_cast<int>(k), false)) << k;
    }
    for (const std::string& absente :
         {"C"s, "ABCF"s, "FR4000000039"s, std::string(41, 'x'), std::string(4, 'x'), std::string(20, 'x') + "z"})
      EXPECT_EQ(t.trouver(absente, h), -1) << absente;
    EXPECT_EQ(t.nombre(), static_cast<int>(cles.size()));
  }
}

}  // namespace
}  // namespace korvel
