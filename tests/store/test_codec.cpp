#include "AnalyseTexte.h"
#include "Codec.h"
#include "Octets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace korvel {
namespace {

TEST(Codec, StoredNumbersAreLittleEndian) {
  EXPECT_EQ(entier16("\x34\x12"), 0x1234);
  EXPECT_EQ(entier16("\xFE\xFF"), -2);
  EXPECT_EQ(naturel32("\x78\x56\x34\x12"), 0x12345678u);
  EXPECT_EQ(naturel32("\xFF\xFF\xFF\xFF"), 0xFFFFFFFFu);
}

TEST(Codec, RoundTripsEveryByte) {
  std::string tous;
  for (int i = 0; i < 256; ++i) tous.push_back(static_cast<char>(i));
  EXPECT_EQ(versCp1252(depuisCp1252(tous)), tous);
}

TEST(Codec, FrenchLettersAndEuro) {
  EXPECT_EQ(versCp1252("Mâles é ç œ €"), "M\xE2les \xE9 \xE7 \x9C \x80");
  EXPECT_EQ(depuisCp1252("B\xE9liers"), "Béliers");
}

// Into storage already used: the text converted whole, whatever the storage held, an ASCII text,
// one with other bytes at its start, middle or end, long ASCII runs between them, an empty one.
TEST(Codec, ConvertedIntoStorageAlreadyUsed) {
  std::string sortie = "ancien texte bien plus long que les suivants";
  const std::pair<std::string, std::string> cas[] = {{"Brebis", "Brebis"},
                                                     {"\xC9t\xE9 2024", "Été 2024"},
                                                     {"Lot B\xE9liers", "Lot Béliers"},
                                                     {"\x80", "€"},
                                                     {"Pr\xE9", "Pré"},
                                                     {"B\xE9liers de printemps 2003", "Béliers de printemps 2003"},
                                                     {"\xE9" "abcdefgh" "\xE8" "12345678" "\x80" "x", "éabcdefghè12345678€x"},
                                                     {"\xE9" "abcdefg\xE0" "hijklmnop", "éabcdefgàhijklmnop"},
                                                     {"", ""},
                                                     {std::string("a\0b", 3), std::string("a\0b", 3)}};
  for (const auto& [octets, attendu] : cas) {
    depuisCp1252Dans(octets, sortie);
    EXPECT_EQ(sortie, attendu) << octets;
    EXPECT_EQ(depuisCp1252(octets), attendu) << octets;
  }
}

TEST(Codec, UnmappableBecomesQuestionMark) {
  EXPECT_EQ(versCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(versCp1252("x\xFFy"), "x?y");  // malformed UTF-8
}

TEST(Codec, FixedWidthPadsAndCuts) {
  char buf[6];
  versCp1252Fixe("Bélier", 4, buf);
  EXPECT_EQ(std::string(buf, 4), "B\xE9li");
  versCp1252Fixe("ab", 6, buf);
  EXPECT_EQ(std::string(buf, 6), "ab    ");
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// A wide stored text's length without its padding blanks and whether it has a byte of 0x80 or above,
// its last non-blank byte and such a byte at every place, the padding often longer than 64 bytes.
TEST(Octets, WideStoredTextsEndAndHighByteAtEveryPlace) {
  for (const std::size_t n : {63u, 64u, 65u, 79u, 127u, 128u, 129u, 200u})
    for (std::size_t dernier = 0; dernier <= n; ++dernier)
      for (const std::size_t h : {std::size_t{0}, dernier / 2, dernier, n - 1, n})
        test::verifierAnalyseTexte(n, dernier, h);
}

// Every byte but the blank ends a stored text, and only the bytes of 0x80 or above make it "high":
// each byte value alone at each place of a blank field, at every width a field is read in words.
TEST(Octets, EveryByteValueAtEveryPlaceOfShortFields) {
  for (std::size_t n = 1; n <= 20; ++n)
    for (std::size_t place = 0; place < n; ++place)
      for (int valeur = 0; valeur < 256; ++valeur) {
        std::string s(n, ' ');
        s[place] = static_cast<char>(valeur);
        bool haut = false;
        SCOPED_TRACE(testing::Message() << n << " " << place << " " << valeur);
        EXPECT_EQ(analyserTexte(s.data(), n, haut), valeur == ' ' ? 0 : place + 1);
        EXPECT_EQ(haut, valeur >= 0x80);
      }
}

}  // namespace
}  // namespace korvel
