#include <gtest/gtest.h>

#include "Codec.h"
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

// Keys of digits alone, up to eight (dates, counts), go another way: the same order as the list,
// shorter keys before the longer ones they begin, equal keys in the order of the texts.
TEST(ListeTriee, ShortDigitKeysSortAsTheListSortsThem) {
  std::vector<std::string> textes = {"20090101", "20081231", "", "2", "10", "1", "20081231", "0", "00", "9", "99999999",
                                     "00000000", "1", "19991231", "20081231", ""};
  // Many keys, with repeats, spread over every place.
  std::uint32_t graine = 12345;
  for (int i = 0; i < 3000; ++i) {
    graine = graine * 1103515245u + 12345u;
    const std::size_t longueur = (graine >> 16) % 9;
    std::string t;
    for (std::size_t k = 0; k < longueur; ++k) {
      graine = graine * 1103515245u + 12345u;
      t += static_cast<char>('0' + (graine >> 16) % (i % 3 == 0 ? 2 : 10));
    }
    textes.push_back(t);
  }
  const std::vector<std::uint32_t> ordre = ordreCollation(textes);
  // The list's order, ties by adding order: the values 0, 1, 2, ... in the list's order.
  ListeTriee l;
  for (std::size_t i = 0; i < textes.size(); ++i) l.ajouter(textes[i], static_cast<int>(i));
  std::vector<std::uint32_t> attendu;
  for (const auto& e : l.elements()) attendu.push_back(static_cast<std::uint32_t>(e.valeur));
  EXPECT_EQ(ordre, attendu);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(OrdreOctets, OrdersKeysByTheirUnsignedBytesAndKeepsEqualKeysInTheirOrder) {
  const std::string longue(30, 'x');  // keys pareils past the first 24 bytes
  const std::vector<std::string> textes = {"b", longue + "b", "a", "", "\xE9", longue + "a", "ab", "a", longue, "B", "b"};
  const std::vector<std::string_view> cles(textes.begin(), textes.end());
  const std::vector<std::uint32_t> attendu = {3, 9, 2, 7, 6, 0, 10, 8, 5, 1, 4};
  EXPECT_EQ(ordreOctets(cles), attendu);
  EXPECT_TRUE(ordreOctets({}).empty());
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The order of keys as ordreOctets defines it, made the plain way: every key padded with zero bytes
// to the longest, sorted stably on its unsigned bytes.
std::vector<std::uint32_t> ordreAttendu(const std::vector<std::string>& cles) {
  std::size_t longueur = 0;
  for (const auto& c : cles) longueur = std::max(longueur, c.size());
  std::vector<std::string> pleines;
  for (const auto& c : cles) pleines.push_back(c + std::string(longueur - c.size(), '\0'));
  std::vector<std::uint32_t> ordre(cles.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::memcmp(pleines[a].data(), pleines[b].data(), longueur) < 0;
  });
  return ordre;
}

TEST(OrdreOctets, KeysGivenInAFewSortedRunsOrEveryWayAreOrderedAlike) {
  using std::string_literals::operator""s;
  // A list in runs (numbered lots past 9999), runs holding equal keys, keys that differ by zero bytes
  // at their end, a list already in order, lists in a few runs, in 16 and in 17 (as many as merged
  // and one more; equal keys across them), one reversed.
  std::vector<std::string> lots;
  for (int n = 1; n <= 120; ++n)
    lots.push_back((n < 100 ? std::to_string(n + 1000) : std::to_string(n + 10000)) + " lot");
  std::vector<std::string> enSuites;
  for (int suite = 0; suite < 8; ++suite)
    for (int k = 0; k < 5; ++k) enSuites.push_back(std::string(1, static_cast<char>('a' + (k + suite) % 6)) + "x");
  std::vector<std::string> uneDePlus = enSuites;
  uneDePlus.push_back("a");
  std::vector<std::string> seizeSuites;
  for (int suite = 0; suite < 16; ++suite)
    for (int k = 0; k < 4; ++k)
      seizeSuites.push_back(std::string(1, static_cast<char>('a' + k)) + static_cast<char>('p' + suite % 3));
  std::vector<std::string> dixSeptSuites = seizeSuites;
  dixSeptSuites.push_back("a");
  // Short runs of names first, then long runs of numbered ones, with keys met in several runs.
  std::vector<std::string> batiments = {"bergerie 1", "bergerie 2", "tunnel", "hangar", "bergerie", "tunnel", "b"};
  for (int n = 9; n < 1000; ++n) {
    batiments.push_back("batiment " + std::to_string(n));
    if (n % 97 == 0) batiments.push_back("batiment " + std::to_string(n));
  }
  std::vector<std::string> inverse;
  for (int k = 60; k > 0; --k) inverse.push_back(std::string(static_cast<std::size_t>(k % 7), 'z') + std::to_string(k));
  const std::vector<std::vector<std::string>> cas = {
      lots,
      {"b", "b", "c", "a", "b", "c", "a", "b"},
      {"a\0"s, "a", "b", "a\0\0"s, "a", "\xE9", "a\0"s},
      {"", "a", "ab", "b", "b", "c\xE9"},
      enSuites,
      uneDePlus,
      seizeSuites,
      dixSeptSuites,
      batiments,
      inverse,
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    const std::vector<std::string_view> cles(cas[k].begin(), cas[k].end());
    EXPECT_EQ(ordreOctets(cles), ordreAttendu(cas[k])) << "cas " << k;
  }
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// A lot's text as the lists write it: the number with at least four digits, a blank, the name.
std::string texteDeLot(int n, const std::string& nom) {
  std::string chiffres = std::to_string(n);
  return std::string(chiffres.size() < 4 ? 4 - chiffres.size() : 0, '0') + chiffres + " " + nom;
}

// Texts given in a few sorted runs (a lot file numbered past 9999, animals in the order of their
// numbers) take the order of the sorted list as any others: texts pareils but for case or accents,
// one beginning another, accented letters early, equal texts across runs.
TEST(ListeTriee, TextsGivenInAFewSortedRunsTakeTheOrderOfTheSortedList) {
  std::vector<std::string> lots;
  for (int n = 1; n <= 150; ++n)
    lots.push_back(texteDeLot(n < 120 ? n * 83 : n * 83 + 10000, n % 3 ? "Brebis" : "béliers"));
  const std::vector<std::vector<std::string>> cas = {
      lots,
      {"eau", "Eau", "EAU", "eau", "Eau", "eaux", "é", "e", "E"},
      {"ab", "abc", "abc d", "ab", "abc", "ab-c", "élan", "Élan", "elan"},
      {"FR100", "FR200 07", "FR300", "FR100", "FR 100", "fr100", "FR1000"},
      {"0003 Agnelles", "0003 agnelles", "0003 Agnelles", "0004 Œufs", "0004 oeufs", "0004 Oeufs"},
      {"", "", "a", "", "a"},
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    ListeTriee l;
    for (std::size_t i = 0; i < cas[k].size(); ++i) l.ajouter(cas[k][i], static_cast<int>(i));
    std::vector<std::uint32_t> attendu;
    for (const auto& e : l.elements()) attendu.push_back(static_cast<std::uint32_t>(e.valeur));
    EXPECT_EQ(ordreCollation(cas[k]), attendu) << "cas " << k;
  }
}

// Long lists of keys (a farm's 32,767 parcels, say) in every way at once: many keys pareils over more
// than their first 24 bytes, equal keys, keys that differ only by zero bytes at their end or by one
// byte anywhere, bytes past ASCII, short and empty keys, in an order of no runs.
TEST(OrdreOctets, LongListsOfKeysAreOrderedAsTheirBytesEqualKeysInTheirOrder) {
  using std::string_literals::operator""s;
  std::uint32_t graine = 12345;
  const auto hasard = [&graine](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 8) % n;
  };
  const std::vector<std::string> debuts = {"parcelle ",
                                           "",
                                           "p",
                                           "pre du moulin de la haute vergne cote ",
                                           "\xE9t\xE9 "s,
                                           "a\0"s,
                                           "zzzzzzzzzzzzzzzzzzzzzzzzzzzz"};
  for (const std::size_t nombre : {300u, 5000u, 32767u}) {
    std::vector<std::string> cles;
    for (std::size_t i = 0; i < nombre; ++i) {
      std::string c = debuts[hasard(static_cast<std::uint32_t>(debuts.size()))];
      const std::uint32_t chiffres = hasard(6);
      for (std::uint32_t k = 0; k < chiffres; ++k) c += static_cast<char>('0' + hasard(10));
      if (hasard(5) == 0) c += std::string(hasard(3), '\0');
      if (hasard(7) == 0) c += static_cast<char>(0x80 + hasard(128));
      cles.push_back(c);
    }
    const std::vector<std::string_view> vues(cles.begin(), cles.end());
    EXPECT_EQ(ordreOctets(vues), ordreAttendu(cles)) << nombre << " keys";
  }
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Texts as a record file stores them take the order their decoded texts take: every byte alone and
// every pair of bytes (accented letters, letters that weigh as two, the bytes of no character), the
// names of a farm's buildings numbered past 9999, texts pareils but for case, accents or a last byte.
TEST(ListeTriee, StoredTextsTakeTheOrderOfTheirDecodedTexts) {
  using std::string_literals::operator""s;
  std::vector<std::string> paires;
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) paires.push_back({static_cast<char>(a), static_cast<char>(b)});
  std::vector<std::string> seuls;
  for (int a = 255; a >= 0; --a) seuls.push_back(std::string(1, static_cast<char>(a)));
  std::vector<std::string> batiments = {"Bergerie 1", "Bergerie 2", "Tunnel", "Hangar nord", "Bergerie de la Combe"};
  for (int n = 6; n <= 20000; n += 7) batiments.push_back("B\xE2timent " + std::to_string(n));
  std::vector<std::string> melanges;
  std::uint32_t graine = 4321;
  const std::string lettres = "aAeE\xE9\xC9\xE8\xEA\xE6\xC6\x9C\x8C\xDF s\x9A\x8A\x80\x85\x88\x98\x81\x8D\xA0\xD7-0 9z"s;
  for (int i = 0; i < 4000; ++i) {
    graine = graine * 1103515245u + 12345u;
    std::string t;
    for (std::uint32_t k = 0, n = (graine >> 16) % 7; k < n; ++k) {
      graine = graine * 1103515245u + 12345u;
      t += lettres[(graine >> 16) % lettres.size()];
    }
    melanges.push_back(t);
  }
  const std::vector<std::string> pareils = {"eau", "Eau", "\xE9\x63u", "ecu", "\x9Cuf", "oeuf", "\0"s, ""};
  const std::vector<std::vector<std::string>> cas = {seuls, paires, batiments, melanges, pareils, {}};
  for (std::size_t k = 0; k < cas.size(); ++k) {
    const std::vector<std::string_view> stockes(cas[k].begin(), cas[k].end());
    std::vector<std::string> textes;
    for (const std::string& s : cas[k]) textes.push_back(depuisCp1252(s));
    EXPECT_EQ(ordreCollationStockes(stockes), ordreCollation(textes)) << "cas " << k;
  }
}

}  // namespace
}  // namespace korvel
