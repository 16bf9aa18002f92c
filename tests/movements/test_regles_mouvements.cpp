// The rules of the lots grid apart from the windows: its order, the key of a lot history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ListeTriee.h"
#include "Lots.h"
#include "ReglesMouvements.h"
#include "RegistresMouvements.h"

namespace korvel::mouvements {
namespace {

TEST(OrdreLots, FollowsTheGridSortsOrderOfTheTextsBackwards) {
  const int numeros[] = {1, 2, 3, 12, 99, 100, 999, 1000, 9999, 10000, 10001, 12345, 32767, 0, -3, -32768, 7, 7, 1000};
  const char* const noms[] = {"Brebis", "brebis", "Béliers", "Agnelles", "  Agneaux ", "", "Œillet", "Zoé", "Élise"};
  std::mt19937 hasard(42);
  for (int essai = 0; essai < 50; ++essai) {
    std::vector<int> lots;
    std::vector<std::string> nomsLots;
    const int n = 1 + static_cast<int>(hasard() % 40);
    for (int i = 0; i < n; ++i) {
      lots.push_back(numeros[hasard() % std::size(numeros)]);
      nomsLots.push_back(noms[hasard() % std::size(noms)]);
    }
    ListeTriee liste;
    for (int i = 0; i < n; ++i) liste.ajouter(texteLot(lots[static_cast<std::size_t>(i)], nomsLots[static_cast<std::size_t>(i)]), i);
    std::vector<int> attendu;
    for (auto it = liste.elements().rbegin(); it != liste.elements().rend(); ++it) attendu.push_back(it->valeur);
    EXPECT_EQ(ordreLots(lots, [&](int i) { return nomsLots[static_cast<std::size_t>(i)]; }), attendu) << "essai " << essai;
  }
}

// Every lot number there can be, each once, in a shuffled order of visit: the order of their texts
// backwards, wherever a number's text has four digits, five, or a minus sign.
TEST(OrdreLots, EveryLotNumberTakesThePlaceOfItsText) {
  std::vector<int> lots;
  for (int n = -32768; n <= 32767; ++n) lots.push_back(n);
  std::shuffle(lots.begin(), lots.end(), std::mt19937(7));
  ListeTriee liste;
  for (std::size_t i = 0; i < lots.size(); ++i) liste.ajouter(texteLot(lots[i], "Lot"), static_cast<int>(i));
  std::vector<int> attendu;
  for (auto it = liste.elements().rbegin(); it != liste.elements().rend(); ++it) attendu.push_back(it->valeur);
  EXPECT_EQ(ordreLots(lots, [](int) { return std::string("Lot"); }), attendu);
}

TEST(OrdreLots, NewestFirstWhileNumbersHaveFourDigits) {
  EXPECT_EQ(ordreLots({1, 2, 3}, [](int) { return std::string("x"); }), (std::vector<int>{2, 1, 0}));
  // Past 9999 the texts decide: "9999 " comes after "10000".
  EXPECT_EQ(ordreLots({9999, 10000}, [](int) { return std::string("x"); }), (std::vector<int>{0, 1}));
  EXPECT_TRUE(ordreLots({}, [](int) { return std::string(); }).empty());
}

TEST(CleHistorique, TheLotNumberWhoseFourDigitTextIsTheKey) {
  EXPECT_EQ(lotDeLaCle("0012"), 12);
  EXPECT_EQ(lotDeLaCle("12345"), 12345);
  EXPECT_EQ(lotDeLaCle("-0003"), -3);
  EXPECT_EQ(lotDeLaCle("0000"), 0);
  for (const char* rien : {"", "12", "012", "00012", "abcd", "0012 ", " 0012"}) EXPECT_FALSE(lotDeLaCle(rien)) << rien;
}

TEST(CellulesLot, TheEightCellsOfARow) {
  EnrLot r = EnrLot::disposition().vierge();
  r.NumLot = 7;
  r.NomLot = "  Brebis ";
  r.Localisation1 = "Le Pré";
  r.Du = "01/02/2025";
  r.Observation = " vu ";
  EXPECT_EQ(cellulesLot(9, r), (Cellules{"9", "0007", "Brebis", "Le Pré", "", "01/02/2025", "", "vu"}));
  // An open stay's empty box shows empty too; a date typed in part shows as stored.
  r.Au = "__/__/____";
  EXPECT_EQ(cellulesLot(9, r)[6], "");
  r.Au = "07/__/____";
  EXPECT_EQ(cellulesLot(9, r)[6], "07/__/____");
}

TEST(FormatsRegistres, NumbersAreasAndDatesOfTheOccupationRegisters) {
  EXPECT_EQ(troisChiffres(7), "007");
  EXPECT_EQ(troisChiffres(12), "012");
  EXPECT_EQ(troisChiffres(0), "000");
  EXPECT_EQ(troisChiffres(1234), "1234");
  EXPECT_EQ(troisChiffres(-7), "-007");
  struct Cas {
    double v;
    const char* texte;
  };
  for (const Cas& c : {Cas{12.5, "12.50"}, Cas{12, "12.00"}, Cas{0, ".00"}, Cas{0.5, ".50"}, Cas{-0.25, "-.25"},
                       Cas{1234.567, "1234.57"}, Cas{0.125, ".13"}, Cas{-0.001, ".00"}, Cas{12345, "12345.00"}})
    EXPECT_EQ(deuxDecimalesSansZero(c.v), c.texte) << c.v;
  EXPECT_EQ(dateRemplie(" 01/02/2010  "), "01/02/2010");
  EXPECT_EQ(dateRemplie("__/__/____"), "");
  EXPECT_EQ(dateRemplie("          "), "");
  EXPECT_EQ(dateRemplie("00/01/2010"), "");
}

// The area written without an allocation (as the column widths are measured) is the text the
// register shows, for areas as typed, halves, negative ones, huge ones and non-numbers.
TEST(FormatsRegistres, AreasWrittenInPlaceAreThoseShown) {
  std::vector<double> valeurs = {0, -0.0, 0.004, 0.005, -0.005, 0.125, 0.994, 0.995, 1, -1, 12.5, 99.999, 100,
                                 1234.567, -1234.567, 1e12, 9.99999999999994e12, 1e13, 1e14, 1e15, -1e15,
                                 1e16, 1e17, 1.5e17, -1e18, 1e300, std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::denorm_min()};
  std::mt19937_64 hasard(53);
  for (int k = 0; k < 20000; ++k) {
    const double echelle = std::pow(10.0, static_cast<int>(hasard() % 18) - 3);
    double v = static_cast<double>(hasard() % 1000000) / 1000.0 * echelle;
    if (hasard() % 2) v = -v;
    valeurs.push_back(v);
    valeurs.push_back(std::round(v * 100) / 100 + 0.005);  // on a half
  }
  for (double v : valeurs) {
    char t[kTexteDeuxDecimales];
    const std::size_t n = deuxDecimalesSansZeroDans(v, t);
    EXPECT_EQ(std::string(t, n), deuxDecimalesSansZero(v)) << v;
  }
}

}  // namespace
}  // namespace korvel::mouvements
