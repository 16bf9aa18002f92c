// The text rules of the store: the numbers the program writes into text fields and the Integer a
// typed number gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "Assolement.h"
#include "NumeroNational.h"
#include "ParametresElevage.h"
#include "Texte.h"

namespace korvel {
namespace {

TEST(TexteNombre, FifteenSignificantDigitsWithAPointAndNoTrailingZeros) {
  const std::vector<std::pair<double, std::string>> cas = {
      {0, "0"},
      {-0.0, "0"},
      {10, "10"},
      {12.5, "12.5"},
      {-4, "-4"},
      {0.1 + 0.2, "0.3"},
      {457.5 / 38, "12.0394736842105"},
      {50.0 / 12, "4.16666666666667"},
      {100.0 / 3, "33.3333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.000125, "0.000125"},
      {1234567.25, "1234567.25"},
      {1e15, "1000000000000000"},
      {1e20, "100000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1.5e-7, "0.00000015"},
      {-0.5, "-0.5"},
      {std::numeric_limits<double>::infinity(), ""},
      {std::nan(""), ""}};
  for (const auto& [v, attendu] : cas) EXPECT_EQ(texteNombre(v), attendu) << v;
}

TEST(TexteNombre, ATextReadBackGivesTheSameText) {
  for (const char* t : {"0.3", "12.0394736842105", "4.16666666666667", "1234567.25", "-4", "0.000125"})
    EXPECT_EQ(texteNombre(nombreEnTete(t)), t);
}

// A national number shown in a list: its country code once, whether the number was stored with it
// (as the entry sheets store it) or without.
TEST(NumeroAffiche, TheCountryCodeIsShownOnce) {
  struct Cas {
    const char* pays;
    const char* numero;
    const char* affiche;
  };
  for (const Cas& c : {Cas{"FR", "FR_012_345_00101", "FR_012_345_00101"}, Cas{"FR", "012_345_00101", "FR 012_345_00101"},
                       Cas{"FR", "FR_01_000_00001   ", "FR_01_000_00001"}, Cas{"BE", "FR_01_000_00001", "BE FR_01_000_00001"},
                       Cas{"  ", "FR_01_000_00001", "FR_01_000_00001"}, Cas{"FR", "", "FR"}, Cas{"", "", ""},
                       Cas{"ES", "ES12345", "ES12345"}})
    EXPECT_EQ(numeroAffiche(c.pays, c.numero), c.affiche) << c.pays << "|" << c.numero;
}

// A search compares every stored number taken whole with the number searched, without making it:
// the same answer as numeroComplet made and compared, the country counted once, the separators and
// blanks left out, a number too long for the quick way compared the long way.
TEST(NumeroCompletEgal, TheSameAnswerAsTheNumberTakenWholeAndCompared) {
  const std::string long70(70, '4'), longFR = "FR" + std::string(66, '1');
  struct Cas {
    std::string pays, numero, cherche;
    bool egal;
  };
  const Cas cas[] = {
      {"FR", "FR_400_000_00001", "FR40000000001", true},
      {"FR", "400_000_00001", "FR40000000001", true},
      {"FR", "  FR_400_000_00001   ", "FR40000000001", true},
      {"", "FR_400_000_00001", "FR40000000001", true},
      {"F_R ", "400 000 00001", "FR40000000001", true},
      {"BE", "FR_400_000_00001", "BEFR40000000001", true},
      {"BE", "FR_400_000_00001", "FR40000000001", false},
      {"FR", "FR_400_000_00002", "FR40000000001", false},
      {"FR", "FR_400_000_0000", "FR40000000001", false},
      {"FR", "", "FR", true},
      {"", "", "", true},
      {"FR", "F", "FRF", true},
      {"FR", long70, "FR" + long70, true},
      {"FR", long70, long70, false},
      {"FR", longFR, longFR, true},
      {long70, "12", long70 + "12", true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(numeroCompletEgal(c.pays, c.numero, c.cherche), c.egal) << c.pays << "|" << c.numero << "|" << c.cherche;
    EXPECT_EQ(numeroCompletEgal(c.pays, c.numero, c.cherche), numeroComplet(c.pays, c.numero) == c.cherche)
        << c.pays << "|" << c.numero;
  }
}

// A national number typed for a search is searched when it has the settings' length, or when,
// taken whole with its country, it is as long as a number of the entry sheets' mask; the box that
// holds it takes the whole mask, or the settings' length when longer.
TEST(NumeroRecherchable, TheSettingsLengthOrANumberAsTheEntrySheetsStoreIt) {
  struct Cas {
    const char* pays;
    const char* numero;
    int longueur;
    bool cherche;
  };
  for (const Cas& c :
       {Cas{"FR", "0100000001", 10, true}, Cas{"FR", "010000001", 10, false}, Cas{"FR", "40000000001", 10, true},
        Cas{"FR", "400_000_00001", 10, true}, Cas{"FR", "FR_400_000_00001", 10, true},
        Cas{"", "FR_400_000_00001", 10, true}, Cas{"", "40000000001", 10, false}, Cas{"FR", "400000000012", 10, false},
        Cas{"FR", "400000000012", 12, true}, Cas{"FR", "", 10, false}, Cas{"FR", "", 0, false},
        Cas{"FR", "123", 0, true}})
    EXPECT_EQ(numeroRecherchable(c.pays, c.numero, c.longueur), c.cherche)
        << c.pays << "|" << c.numero << "|" << c.longueur;
  EXPECT_EQ(longueurBoiteNumero(10), 16);
  EXPECT_EQ(longueurBoiteNumero(0), 16);
  EXPECT_EQ(longueurBoiteNumero(20), 20);
}

TEST(ChiffresAuMoins, ZerosInFrontAndTheSignBeforeThem) {
  const std::vector<std::tuple<long long, int, std::string>> cas = {
      {0, 2, "00"}, {7, 2, "07"}, {123, 2, "123"}, {-3, 2, "-03"}, {12, 4, "0012"}, {-1234, 3, "-1234"}};
  for (const auto& [n, chiffres, attendu] : cas) EXPECT_EQ(chiffresAuMoins(n, chiffres), attendu) << n;
}

TEST(ChiffresAuMoins, TheBlockNumberAndTheGrowthAgeAsTheirBoxesShowThemOnceLeft) {
  const std::vector<std::pair<std::string, std::string>> ilots = {{"7", "007"},      {"12.6", "013"}, {"-4", "-004"},
                                                                  {"1 234", "1234"}, {"", ""},        {"   ", "   "}};
  for (const auto& [saisi, attendu] : ilots) EXPECT_EQ(ilotFormate(saisi), attendu) << saisi;
  const std::vector<std::pair<std::string, std::string>> ages = {
      {"7", "007"}, {"1234", "1234"}, {"45j", "045"}, {"", ""}};
  for (const auto& [saisi, attendu] : ages) EXPECT_EQ(ageCroissance(saisi), attendu) << saisi;
}

}  // namespace
}  // namespace korvel
