// Rows kept as record numbers and bytes, made into texts when a grid reads them.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <array>
#include <cstring>
#include <limits>

#include "Codec.h"
#include "Grille.h"
#include "LignesEnregistrements.h"
#include "LignesTableau.h"
#include "TriGrille.h"

namespace korvel::ui {
namespace {

// Rows of two columns from four bytes: column 0 the record number, column 1 the bytes up to the
// first blank; each row made counted.
struct Essai {
  int fabriquees = 0;
  std::shared_ptr<LignesEnregistrements> lignes() {
    auto d = std::make_shared<DescriptionLignes>();
    d->colonnes = 3;
    d->octets = 4;
    d->numeros = 2;
    d->ecrire = [this](const char* o, const int* n, std::string* c) {
      ++fabriquees;
      c[0] = std::to_string(n[0]);
      c[1].assign(o, strnlen(o, 4));
      while (!c[1].empty() && c[1].back() == ' ') c[1].pop_back();
      c[2] = n[1] ? std::to_string(n[1]) : std::string();
    };
    return std::make_shared<LignesEnregistrements>(d);
  }
};

void ajouter(LignesEnregistrements& l, int n, const char* texte, int second = 0) {
  std::memcpy(l.ajouter({n, second}), texte, std::min<std::size_t>(4, std::strlen(texte)));
}

TEST(LignesEnregistrements, RowsAreMadeWhenReadAndOneRowIsMadeOnceForAllItsCells) {
  Essai e;
  auto l = e.lignes();
  ajouter(*l, 7, "ab");
  ajouter(*l, 9, "cdef", 3);
  EXPECT_EQ(e.fabriquees, 0) << "nothing made while the rows are kept";
  EXPECT_EQ(l->cellule(1, 1), "cdef");
  EXPECT_EQ(l->cellule(1, 0), "9");
  EXPECT_EQ(l->cellule(1, 2), "3");
  EXPECT_EQ(e.fabriquees, 1) << "the row is made once for its three cells";
  EXPECT_EQ(l->cellule(0, 2), "") << "a join that found nothing";
  l->inverser();
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{9, 7}));
  EXPECT_EQ(l->cellule(0, 1), "cdef");
  EXPECT_EQ(l->cellule(5, 1), "") << "a row past the end reads empty";
}

// A grid filled with rows that join two files names each row's second record as its rows keep it,
// through a sort, and keeps it when the rows become its own (a row removed).
TEST(LignesEnregistrements, AGridGivesTheSecondRecordOfEachRowItsRowsKeep) {
  Essai e;
  auto l = e.lignes();
  ajouter(*l, 7, "ab", 70);
  ajouter(*l, 8, "cd");
  ajouter(*l, 9, "ef", 90);
  l->inverser();
  EXPECT_EQ(l->numeroDeRang(0, 1), 90);
  EXPECT_EQ(l->numeroDeRang(0, 0), 9);
  EXPECT_EQ(l->numeroDeRang(0, 2), 0) << "a row keeps two numbers";
  Grille g;
  g.setColonnes(3);
  g.remplir(std::shared_ptr<const SourceLignes>(l));
  const int fabriquees = e.fabriquees;
  EXPECT_EQ(g.numero(1), 9);
  EXPECT_EQ(g.numero(1, 1), 90);
  EXPECT_EQ(g.numero(2, 1), 0);
  EXPECT_EQ(g.numero(3, 1), 70);
  EXPECT_EQ(e.fabriquees, fabriquees) << "no row made to give its numbers";
  // A row removed: the rows become the grid's own, their numbers with them.
  g.supprimerLigne(2);
  EXPECT_EQ(g.numero(1, 1), 90);
  EXPECT_EQ(g.numero(2, 1), 70);
  EXPECT_EQ(g.numero(2), 7);
  // The column that shows them, once named, gives the number its text shows.
  g.setColonneNumero(2, 1);
  g.setTexte(2, 2, "71");
  EXPECT_EQ(g.numero(2, 1), 71);
  EXPECT_EQ(g.numero(1, 1), 90);
}

TEST(LignesEnregistrements, SortLeavesOutRowsWithoutKeyAndReversesExactlyDescending) {
  Essai e;
  auto l = e.lignes();
  ajouter(*l, 1, "b");
  ajouter(*l, 2, "a");
  ajouter(*l, 3, "");
  ajouter(*l, 4, "b");
  const auto cle = [](const char* o, const int*) -> std::optional<std::string> {
    if (o[0] == 0) return std::nullopt;
    return std::string(1, o[0]);
  };
  l->trier(cle, true);
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{2, 1, 4}));
  std::vector<int> croissant = l->numerosAffiches();
  l->trier(cle, false);
  std::reverse(croissant.begin(), croissant.end());
  EXPECT_EQ(l->numerosAffiches(), croissant) << "descending: the ascending list read from its end";
  l->filtrer([](const char* o, const int*) { return o[0] == 'b'; });
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{4, 1}));
}

TEST(LignesEnregistrements, StartingAgainDropsEveryRowAndFollowsTheNewDescription) {
  Essai e;
  auto l = e.lignes();
  ajouter(*l, 1, "wide");
  ajouter(*l, 2, "b");
  l->inverser();
  EXPECT_EQ(l->textesLesPlusLarges(1), QStringList{"wide"});
  // Rows of one column, the record number doubled.
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = 1;
  d->octets = 4;
  d->numeros = 2;
  d->ecrire = [](const char*, const int* n, std::string* c) { c[0] = std::to_string(2 * n[0]); };
  l->recommencer(d);
  EXPECT_EQ(l->lignes(), 0);
  EXPECT_EQ(l->lignesGardees(), 0);
  ajouter(*l, 5, "x");
  EXPECT_EQ(l->numerosAffiches(), std::vector<int>{5});
  EXPECT_EQ(l->cellule(0, 0), "10");
  EXPECT_EQ(l->cellule(0, 1), "") << "the former description's second column is gone";
  EXPECT_EQ(l->textesLesPlusLarges(0), QStringList{"10"}) << "the widest texts measured again";
}

TEST(LignesEnregistrements, ASortThatKeepsEveryRowKeepsTheWidestTextsMeasured) {
  Essai e;
  auto l = e.lignes();
  ajouter(*l, 1, "iiii");
  ajouter(*l, 2, "WW");
  ajouter(*l, 3, "");
  const auto avance = [](char16_t u) { return u == u'W' ? 10.0 : 2.0; };
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"WW"});
  const int mesurees = e.fabriquees;
  // Every row has a key: the same rows in another order, measured once.
  l->trier([](const char*, const int* n) -> std::optional<std::string> { return std::to_string(9 - n[0]); }, true);
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"WW"});
  EXPECT_EQ(e.fabriquees, mesurees) << "no row made again";
  // A row left out: the rows shown are measured again.
  l->trier([](const char* o, const int*) -> std::optional<std::string> {
    if (o[0] == 'W') return std::nullopt;
    return std::string(1, o[0]);
  }, true);
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{3, 1}));
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"iiii"});
  EXPECT_GT(e.fabriquees, mesurees);
}

TEST(LignesEnregistrements, AGridShowsTheRowsAndItsColumnHoldsTheWidestTextInPixels) {
  Essai e;
  auto l = e.lignes();
  // Fewer characters, yet wider: "WW" against "iiii"; "é" is two bytes of one character.
  ajouter(*l, 1, "iiii");
  ajouter(*l, 2, "WW");
  ajouter(*l, 3, "\xC3\xA9");
  Grille g;
  g.setColonnes(3);
  g.remplir(l);
  EXPECT_EQ(g.lignes(), 4);
  EXPECT_EQ(g.texte(3, 1), QString::fromUtf8("é"));
  EXPECT_EQ(numerosDesLignes(g), (std::vector<int>{1, 2, 3}));
  const QFontMetricsF fm(g.font());
  const auto avance = [&fm](char16_t u) { return fm.horizontalAdvance(QChar(u)); };
  const QStringList plusLarges = l->textesLesPlusLargesEnPixels(1, avance);
  ASSERT_EQ(plusLarges.size(), 1);
  const QString attendu = fm.horizontalAdvance("WW") >= fm.horizontalAdvance("iiii") ? "WW" : "iiii";
  EXPECT_EQ(plusLarges[0], attendu);
  EXPECT_EQ(l->textesLesPlusLarges(1), QStringList{"iiii"}) << "by characters, the longest";
  g.setLignes(2);
  EXPECT_EQ(numerosDesLignes(g), (std::vector<int>{1})) << "rows no longer the kept ones: column 0 read";
}

TEST(LignesEnregistrements, WidthsMeasuredFromTheBytesFindTheSameWidestTextsAndMakeOnlyTheirRows) {
  // Stored Windows-1252 texts of 6 bytes, blank-padded: column 1 shows them trimmed in UTF-8.
  int fabriquees = 0;
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = 2;
  d->octets = 6;
  d->ecrire = [&fabriquees](const char* o, const int* n, std::string* c) {
    ++fabriquees;
    c[0] = std::to_string(n[0]);
    std::string_view t(o, 6);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    depuisCp1252Dans(t, c[1]);
  };
  d->mesurer = [](const char* o, const int* n, const MesureTextes& m, const qreal* plusLarges, qreal* l) {
    l[0] = largeurNombre(n[0], m);
    l[1] = largeurTexteStocke(o, 6, m, plusLarges[1]);
  };
  LignesEnregistrements l(d);
  // Fewer characters, yet wider; an accented letter, and a character outside the first 256.
  const char* textes[] = {" iiii ", "WW    ", "\xE9\xE9    ", "\x80     ", "      ", "iiiiii"};
  int n = 1;
  for (const char* t : textes) std::memcpy(l.ajouter(n++ * 100), t, 6);
  const QFontMetricsF fm(QFont{});
  const auto avance = [&fm](char16_t u) { return fm.horizontalAdvance(QChar(u)); };
  QString attendu;
  qreal large = 0;
  for (const char* t : textes) {
    std::string u;
    std::string_view v(t, 6);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    depuisCp1252Dans(v, u);
    qreal x = 0;
    for (const QChar ch : QString::fromStdString(u)) x += avance(ch.unicode());
    if (x > large) {
      large = x;
      attendu = QString::fromStdString(u);
    }
  }
  EXPECT_EQ(l.textesLesPlusLargesEnPixels(1, avance), QStringList{attendu});
  EXPECT_EQ(l.textesLesPlusLargesEnPixels(0, avance).size(), 1);
  EXPECT_LE(fabriquees, 2) << "only the widest rows made into texts";
}

TEST(LignesEnregistrements, TheMeasuresOfMadeTextsAndKeptFieldsAreThoseOfTheirTexts) {
  const QFontMetricsF fm(QFont{});
  MesureTextes m;
  m.avance = [&fm](char16_t u) { return fm.horizontalAdvance(QChar(u)); };
  for (std::size_t u = 0; u < m.table.size(); ++u) m.table[u] = m.avance(static_cast<char16_t>(u));
  const auto attendue = [&m](const QString& t) {
    qreal x = 0;
    for (const QChar ch : t) x += m.avance(ch.unicode());
    return x;
  };
  // A text the rule makes, in UTF-8: ASCII, accented, beyond the first 256 characters.
  for (const char* t : {"12 mois", "Engraissement", "\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC 5"})
    EXPECT_DOUBLE_EQ(largeurTexte(t, m), attendue(QString::fromUtf8(t))) << t;
  EXPECT_EQ(largeurTexte("", m), 0);

  // A stored field as the decoder gives it: its own bytes when ASCII, else decoded.
  std::string tampon;
  const char ascii[] = " 01/02/2020  ";
  EXPECT_EQ(texteGarde(ascii, 13, tampon), " 01/02/2020");
  EXPECT_EQ(texteGarde(ascii, 13, tampon).data(), ascii);
  EXPECT_EQ(texteGarde("\xE9t\xE9   ", 6, tampon), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(texteGarde("      ", 6, tampon), "");
}

TEST(LignesEnregistrements, ARowAddedWholeKeepsTheBytesWrittenAndARowAddedIsBlankUntilWritten) {
  Essai e;
  auto l = e.lignes();
  // Storage used before: the rows added next start from it again.
  ajouter(*l, 1, "abcd");
  l->recommencer(std::make_shared<DescriptionLignes>(l->description()));
  std::memcpy(l->ajouterEntiere({7, 8}), "wxyz", 4);
  char* blanche = l->ajouter({9});
  EXPECT_EQ(std::string(blanche, 4), std::string(4, '\0'));
  std::memcpy(blanche, "ef", 2);
  ASSERT_EQ(l->lignes(), 2);
  EXPECT_EQ(l->textesLigne(0), (std::vector<std::string>{"7", "wxyz", "8"}));
  EXPECT_EQ(l->textesLigne(1), (std::vector<std::string>{"9", "ef", ""}));
}

TEST(LignesEnregistrements, TheWidestTextsHoldOverASortAndAreMeasuredAgainWhenTheirRowLeaves) {
  Essai e;
  auto l = e.lignes();
  ajouter(*l, 1, "ab");
  ajouter(*l, 2, "abcd");
  ajouter(*l, 3, "abc");
  ajouter(*l, 4, "");
  // Every character one pixel wide: the widest is the longest.
  const auto avance = [](char16_t) { return qreal(1); };
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"abcd"});
  EXPECT_EQ(l->textesLesPlusLarges(1), QStringList{"abcd"});
  const int mesure = e.fabriquees;
  const auto cle = [](const char* o, const int*) -> std::optional<std::string> {
    if (o[0] == 0) return std::nullopt;
    return std::string(o, strnlen(o, 4));
  };
  l->trier(cle, false);
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"abcd"});
  EXPECT_EQ(l->textesLesPlusLarges(1), QStringList{"abcd"});
  EXPECT_EQ(e.fabriquees, mesure) << "a sort of the same rows measures nothing again";
  // The row of the widest text filtered out: the widest of the rows left.
  l->filtrer([](const char* o, const int*) { return strnlen(o, 4) < 4; });
  EXPECT_EQ(l->numerosAffiches(), (std::vector<int>{3, 1}));
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"abc"});
  EXPECT_EQ(l->textesLesPlusLarges(1), QStringList{"abc"});
  // Rows shown again that were not shown: measured again.
  l->ordonner({0, 1, 2, 3});
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(1, avance), QStringList{"abcd"});
  EXPECT_EQ(l->textesLesPlusLarges(1), QStringList{"abcd"});
}

TEST(LignesEnregistrements, RowsFilledAgainUnchangedKeepTheWidestTextsAndOnlyOtherRowsAreMeasured) {
  Essai e;
  const auto avance = [](char16_t) { return qreal(1); };
  const auto remplir = [&e](std::initializer_list<const char*> textes) {
    auto l = e.lignes();
    int n = 1;
    for (const char* t : textes) ajouter(*l, n++, t);
    return l;
  };
  auto avant = remplir({"ab", "abc", "a", "a"});
  avant->ordonner({0, 1, 2});  // the last row not shown
  ASSERT_EQ(avant->textesLesPlusLargesEnPixels(1, avance), QStringList{"abc"});

  // The same rows: only the one not shown before is made.
  auto memes = remplir({"ab", "abc", "a", "a"});
  memes->reprendreLargeurs(*avant);
  int faites = e.fabriquees;
  EXPECT_EQ(memes->textesLesPlusLargesEnPixels(1, avance), QStringList{"abc"});
  EXPECT_EQ(e.fabriquees, faites + 1);
  memes = remplir({"ab", "abc", "a", "a"});
  memes->reprendreLargeurs(*avant);
  memes->ordonner({2, 1, 0});
  faites = e.fabriquees;
  EXPECT_EQ(memes->textesLesPlusLargesEnPixels(1, avance), QStringList{"abc"});
  EXPECT_EQ(e.fabriquees, faites) << "the rows shown before, in another order: nothing made";

  // A row changed, and the row that was not shown: both measured, the others not.
  auto changee = remplir({"ab", "abc", "ab", "abcd"});
  changee->reprendreLargeurs(*avant);
  faites = e.fabriquees;
  EXPECT_EQ(changee->textesLesPlusLargesEnPixels(1, avance), QStringList{"abcd"});
  EXPECT_EQ(e.fabriquees, faites + 2);

  // The row of the widest text changed or left out: every row measured again.
  auto plusEtroite = remplir({"ab", "a", "ab", "a"});
  plusEtroite->reprendreLargeurs(*avant);
  EXPECT_EQ(plusEtroite->textesLesPlusLargesEnPixels(1, avance), QStringList{"ab"});
  auto sansElle = remplir({"ab", "abc", "a", "a"});
  sansElle->reprendreLargeurs(*avant);
  sansElle->ordonner({0, 2});
  EXPECT_EQ(sansElle->textesLesPlusLargesEnPixels(1, avance), QStringList{"ab"});
  // Other widths of characters ("c" of none: "ab" as wide as "abc", and first): measured again.
  auto autres = remplir({"ab", "abc", "a", "a"});
  autres->reprendreLargeurs(*avant);
  EXPECT_EQ(autres->textesLesPlusLargesEnPixels(1, [](char16_t u) { return u == u'c' ? 0.0 : 1.0; }), QStringList{"ab"});
  // A row added after: nothing carried over.
  auto ajoutee = remplir({"ab", "abc", "a", "a"});
  ajoutee->reprendreLargeurs(*avant);
  ajouter(*ajoutee, 9, "abcd");
  EXPECT_EQ(ajoutee->textesLesPlusLargesEnPixels(1, avance), QStringList{"abcd"});
}

TEST(LignesEnregistrements, AColumnWhoseRuleDiffersIsMeasuredOnEveryRowWhenTheWidthsAreCarriedOver) {
  // Stored texts of 6 bytes measured from the bytes; column 0 the number, written with `zeros`
  // leading zeros.
  const auto description = [](int zeros, int* fabriquees) {
    auto d = std::make_shared<DescriptionLignes>();
    d->colonnes = 2;
    d->octets = 6;
    d->ecrire = [zeros, fabriquees](const char* o, const int* n, std::string* c) {
      ++*fabriquees;
      c[0] = std::string(static_cast<std::size_t>(zeros), '0') + std::to_string(n[0]);
      c[1].assign(o, strnlen(o, 6));
      while (!c[1].empty() && c[1].back() == ' ') c[1].pop_back();
    };
    d->mesurer = [zeros](const char* o, const int* n, const MesureTextes& m, const qreal* plusLarges, qreal* l) {
      l[0] = largeurNombre(n[0], m) + zeros * m.table['0'];
      l[1] = largeurTexteStocke(o, 6, m, plusLarges[1]);
    };
    return d;
  };
  int fabriquees = 0;
  const auto avance = [](char16_t u) { return u == u'W' ? 5.0 : 1.0; };
  const auto remplir = [&](int zeros, std::initializer_list<std::pair<int, const char*>> lignes) {
    auto l = std::make_shared<LignesEnregistrements>(description(zeros, &fabriquees));
    for (const auto& [n, t] : lignes) std::memcpy(l->ajouter(n), t, 6);
    return l;
  };
  auto avant = remplir(0, {{5, "iiii  "}, {123, "WW    "}, {7, "iii   "}});
  ASSERT_EQ(avant->textesLesPlusLargesEnPixels(1, avance), QStringList{"WW"});
  ASSERT_EQ(avant->textesLesPlusLargesEnPixels(0, avance), QStringList{"123"});
  auto apres = remplir(3, {{5, "iiii  "}, {123, "WW    "}, {7, "iii   "}});
  apres->reprendreLargeurs(*avant, {0});
  EXPECT_EQ(apres->textesLesPlusLargesEnPixels(0, avance), QStringList{"000123"});
  EXPECT_EQ(apres->textesLesPlusLargesEnPixels(1, avance), QStringList{"WW"});
  // A changed row: every column of it measured.
  auto changee = remplir(3, {{5, "iiii  "}, {123, "WW    "}, {7, "WWW   "}});
  changee->reprendreLargeurs(*avant, {0});
  EXPECT_EQ(changee->textesLesPlusLargesEnPixels(1, avance), QStringList{"WWW"});
  EXPECT_EQ(changee->textesLesPlusLargesEnPixels(0, avance), QStringList{"000123"});
}

// Rows of one column showing a stored text of 40 bytes trimmed; each measure of a row counted.
struct EssaiMesure {
  int mesurees = 0;
  std::shared_ptr<LignesEnregistrements> lignes() {
    auto d = std::make_shared<DescriptionLignes>();
    d->colonnes = 1;
    d->octets = 40;
    d->ecrire = [](const char* o, const int*, std::string* c) {
      std::string_view t(o, 40);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      c[0].assign(t);
    };
    d->mesurer = [this](const char* o, const int*, const MesureTextes& m, const qreal* plusLarges, qreal* l) {
      ++mesurees;
      l[0] = largeurTexteStocke(o, 40, m, plusLarges[0]);
    };
    return std::make_shared<LignesEnregistrements>(d);
  }
};

void ajouterTexte40(LignesEnregistrements& l, int n, std::string_view t) {
  char* o = l.ajouter(n);
  std::memset(o, ' ', 40);
  std::memcpy(o, t.data(), std::min<std::size_t>(40, t.size()));
}

TEST(LignesEnregistrements, LongStoredFieldsAreMeasuredBetweenTheirBlanks) {
  const auto avance = [](char16_t u) { return u == 'W' ? qreal(3) : qreal(1); };
  MesureTextes m;
  m.avance = avance;
  for (std::size_t u = 0; u < m.table.size(); ++u) m.table[u] = avance(static_cast<char16_t>(u));
  for (std::size_t o = 0; o < 256; ++o) m.stocke[o] = m.table[o];
  m.stockeLePlusLarge = 3;
  struct Cas {
    std::string champ;
    qreal largeur;
  };
  const std::string blancs(40, ' ');
  const std::vector<Cas> cas = {
      {blancs, 0},
      {"W" + std::string(39, ' '), 3},
      {std::string(39, ' ') + "W", 3},
      {std::string(17, 'a') + std::string(23, ' '), 17},
      {"  a  b" + std::string(27, ' ') + "W      ", 1 + 2 + 1 + 27 + 3},
      {std::string(16, ' ') + "ab" + std::string(22, ' '), 2},
      {std::string(40, 'a'), 40},
      {std::string(32, 'a') + std::string(8, ' '), 32},
      {std::string(31, 'a') + std::string(9, ' '), 31},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(c.champ.size(), 40u);
    EXPECT_DOUBLE_EQ(largeurTexteStocke(c.champ.data(), 40, m), c.largeur) << "[" << c.champ << "]";
  }
}

// A stored field of any width measured between its blanks, wherever its text lies in it, as the
// sum of its characters' widths: in whole 64ths of a pixel (a font's unit) and in reals.
TEST(LignesEnregistrements, StoredFieldsOfEveryWidthAreMeasuredBetweenTheirBlanks) {
  MesureTextes reels;
  for (std::size_t o = 0; o < 256; ++o) reels.stocke[o] = 1 + static_cast<qreal>(o % 11) / 8;
  reels.stockeLePlusLarge = 1 + qreal(10) / 8;
  MesureTextes en64 = reels;
  for (std::size_t o = 0; o < 256; ++o) en64.stocke64[o] = static_cast<std::int32_t>(en64.stocke[o] * 64);
  en64.en64 = true;
  const auto attendue = [&reels](std::string_view champ) {
    std::size_t debut = 0, fin = champ.size();
    while (fin > 0 && champ[fin - 1] == ' ') --fin;
    while (debut < fin && champ[debut] == ' ') ++debut;
    qreal l = 0;
    for (std::size_t i = debut; i < fin; ++i) l += reels.stocke[static_cast<unsigned char>(champ[i])];
    return l;
  };
  // The field lies in a longer row: nothing past its end may count.
  std::string rangee(400, 'W');
  for (const std::size_t largeur : {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 20, 31, 40, 63, 64, 65, 100, 300}) {
    for (std::size_t debut = 0; debut <= largeur; ++debut)
      for (const std::size_t longueur :
           {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{17}, largeur}) {
        if (debut + longueur > largeur) continue;
        std::string champ(largeur, ' ');
        for (std::size_t i = 0; i < longueur; ++i)
          champ[debut + i] = i == 1 && longueur > 2 ? ' ' : static_cast<char>('a' + i % 26);
        if (longueur > 0) champ[debut + longueur - 1] = '\xE9';
        std::copy(champ.begin(), champ.end(), rangee.begin() + 50);
        for (const MesureTextes* m : {&reels, &en64})
          ASSERT_DOUBLE_EQ(largeurTexteStocke(rangee.data() + 50, static_cast<int>(largeur), *m), attendue(champ))
              << "width " << largeur << ", text of " << longueur << " at " << debut << (m == &en64 ? " in 64ths" : "");
        std::fill(rangee.begin() + 50, rangee.begin() + 50 + static_cast<std::ptrdiff_t>(largeur), 'W');
      }
  }
}

TEST(LignesEnregistrements, RowsMeasuredAsTheyAreAddedGiveTheWidestTextsOfTheRowsShown) {
  const auto avance = [](char16_t u) { return u == 'W' ? qreal(3) : qreal(1); };
  EssaiMesure e;
  auto l = e.lignes();
  l->mesurerEnAjoutant(avance);
  ajouterTexte40(*l, 1, "abcdef");
  ajouterTexte40(*l, 2, "WWW");
  ajouterTexte40(*l, 3, "   abcdefghij   ");
  ajouterTexte40(*l, 4, "");
  l->inverser();
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(0, avance), QStringList{"abcdefghij"});
  EXPECT_EQ(e.mesurees, 4) << "each row measured once, as it was added";

  // Another font: measured again over the rows shown.
  const auto autre = [](char16_t u) { return u == 'W' ? qreal(5) : qreal(1); };
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(0, autre), QStringList{"WWW"});

  // Only some of the rows added shown: the widest of those.
  auto m = e.lignes();
  m->mesurerEnAjoutant(avance);
  ajouterTexte40(*m, 1, "abcdef");
  ajouterTexte40(*m, 2, "abcdefghij");
  ajouterTexte40(*m, 3, "abc");
  m->ordonner({2, 0});
  EXPECT_EQ(m->textesLesPlusLargesEnPixels(0, avance), QStringList{"abcdef"});

  // A row completed after its adding counts as completed.
  auto j = e.lignes();
  j->mesurerEnAjoutant(avance);
  ajouterTexte40(*j, 1, "abcdef");
  ajouterTexte40(*j, 2, "ab");
  ajouterTexte40(*j, 3, "abc");
  std::memcpy(j->octetsGardes(1), "WWWWWWWW", 8);
  EXPECT_EQ(j->textesLesPlusLargesEnPixels(0, avance), QStringList{"WWWWWWWW"});

  // Started again: the rows of the new fill only.
  l->recommencer(std::make_shared<DescriptionLignes>(l->description()));
  l->mesurerEnAjoutant(avance);
  ajouterTexte40(*l, 5, "xy");
  EXPECT_EQ(l->textesLesPlusLargesEnPixels(0, avance), QStringList{"xy"});
}

// A row added after the widest texts were found is looked at with the others when they are asked
// again, by characters as in pixels.
TEST(LignesEnregistrements, ARowAddedAfterAMeasureCountsAtTheNextOne) {
  const auto avance = [](char16_t u) { return u == 'W' ? qreal(3) : qreal(1); };
  for (const bool enPixels : {true, false}) {
    SCOPED_TRACE(enPixels ? "in pixels" : "by characters");
    EssaiMesure e;
    auto l = e.lignes();
    const auto plusLarge = [&] { return enPixels ? l->textesLesPlusLargesEnPixels(0, avance) : l->textesLesPlusLarges(0); };
    ajouterTexte40(*l, 1, "abcde");
    ajouterTexte40(*l, 2, "WW");
    EXPECT_EQ(plusLarge(), QStringList{enPixels ? "WW" : "abcde"});
    ajouterTexte40(*l, 3, "WWW");
    ajouterTexte40(*l, 4, "abcdefg");
    EXPECT_EQ(plusLarge(), QStringList{enPixels ? "WWW" : "abcdefg"});
  }
}

// A rule that measures the rows in one go is asked once, with the rows in the order shown and the
// columns measured now, and the row it finds widest gives the text (the first of the widest in
// that order); a rule that declines has the rows measured one by one, with the same text.
TEST(LignesEnregistrements, ARuleMeasuringTheRowsAtOnceIsAskedOnceForTheRowsShown) {
  const auto avance = [](char16_t u) { return u == 'W' ? qreal(3) : qreal(1); };
  for (const bool accepte : {true, false}) {
    SCOPED_TRACE(accepte ? "accepted" : "declined");
    EssaiMesure e;
    auto l = e.lignes();
    int appels = 0;
    std::vector<int> vues;
    std::vector<char> demandees;
    auto d = std::make_shared<DescriptionLignes>(l->description());
    d->mesurerRangees = [&](const LignesEnregistrements& lignes, const std::vector<int>& rangees, const MesureTextes& m,
                            const std::vector<char>& colonnes, qreal* largeurs, int* plusLarge) {
      ++appels;
      vues = rangees;
      demandees = colonnes;
      if (!accepte) return false;
      for (const int r : rangees)
        if (const qreal x = largeurTexteStocke(lignes.octetsDeRangee(r), 40, m, 0); x > largeurs[0]) {
          largeurs[0] = x;
          plusLarge[0] = r;
        }
      return true;
    };
    l->recommencer(d);
    ajouterTexte40(*l, 1, "abc");
    ajouterTexte40(*l, 2, "WW");
    ajouterTexte40(*l, 3, "cba");
    ajouterTexte40(*l, 4, "Wabc");
    l->ordonner({3, 2, 1, 0});
    EXPECT_EQ(l->textesLesPlusLargesEnPixels(0, avance), QStringList{"Wabc"});
    EXPECT_EQ(l->textesLesPlusLargesEnPixels(0, avance), QStringList{"Wabc"});
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(vues, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(demandees, std::vector<char>{1});
    EXPECT_EQ(e.mesurees, accepte ? 0 : 4) << "rows measured one by one";
  }
}

// A column whose rule shows one of a few texts ("Oui", "Non") is measured until it is as wide as the
// widest of them: the widest found on the row that first shows it, the rule no longer asked after.
TEST(LignesEnregistrements, ARuleOfAFewTextsIsMeasuredUntilItsWidestIsFound) {
  static int appels = 0;
  const auto avance = [](char16_t u) { return u == 'O' ? qreal(10) : qreal(1); };
  std::vector<PlaceCellule> places(2);
  places[0].tri = Tri::Numero;
  places[1].position = 0;
  places[1].largeur = 1;
  places[1].texte = [](const char* o, int) {
    ++appels;
    return std::string(o[0] == 'o' ? "Oui" : "Non");
  };
  places[1].textes = {"Oui", "Non"};
  const auto d = descriptionDesPlaces(places, 1);
  struct Cas {
    std::string suite;  // 'o': Oui, 'n': Non, a row each
    const char* plusLarge;
    int appels;  // the rule's calls: the measures, then the widest texts made (a row for each column)
  };
  for (const Cas& c : {Cas{"nnnonno", "Oui", 4}, Cas{"onnonnn", "Oui", 3}, Cas{"nnnnn", "Non", 3}}) {
    appels = 0;
    LignesEnregistrements l(d);
    l.mesurerEnAjoutant(avance);
    for (std::size_t k = 0; k < c.suite.size(); ++k) *l.ajouter(static_cast<int>(k) + 1) = c.suite[k];
    EXPECT_EQ(l.textesLesPlusLargesEnPixels(1, avance), QStringList{c.plusLarge}) << c.suite;
    EXPECT_EQ(appels, c.appels) << c.suite;
    // The same as measured over the rows shown.
    LignesEnregistrements apres(d);
    for (std::size_t k = 0; k < c.suite.size(); ++k) *apres.ajouter(static_cast<int>(k) + 1) = c.suite[k];
    EXPECT_EQ(apres.textesLesPlusLargesEnPixels(1, avance), QStringList{c.plusLarge}) << c.suite;
  }
}

TEST(LignesEnregistrements, EachPassOfMeasuresHasASeriesOfItsOwnTheSameForEveryRowItMeasures) {
  // The series of the measures each row was measured with, in the order measured.
  std::vector<std::uint64_t> series;
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = 1;
  d->octets = 40;
  d->ecrire = [](const char* o, const int*, std::string* c) { c[0].assign(o, strnlen(o, 40)); };
  d->mesurer = [&series](const char* o, const int*, const MesureTextes& m, const qreal*, qreal* l) {
    series.push_back(m.serie);
    l[0] = largeurTexteStocke(o, 40, m);
  };
  const auto avance = [](char16_t) { return qreal(1); };
  const auto autre = [](char16_t u) { return u == 'a' ? qreal(2) : qreal(1); };
  auto l = std::make_shared<LignesEnregistrements>(d);
  l->mesurerEnAjoutant(avance);
  for (int n = 1; n <= 3; ++n) ajouterTexte40(*l, n, "abc");
  l->textesLesPlusLargesEnPixels(0, avance);
  ASSERT_EQ(series.size(), 3u);
  EXPECT_NE(series[0], 0u);
  EXPECT_EQ(series[1], series[0]);
  EXPECT_EQ(series[2], series[0]);
  // Measured again with other widths: a series of its own, the same over its rows.
  l->textesLesPlusLargesEnPixels(0, autre);
  ASSERT_EQ(series.size(), 6u);
  EXPECT_NE(series[3], series[0]);
  EXPECT_NE(series[3], 0u);
  EXPECT_EQ(series[4], series[3]);
  EXPECT_EQ(series[5], series[3]);
  // Rows measured again after a change: a new pass as well.
  std::memcpy(l->octetsGardes(0), "abcd", 4);
  l->textesLesPlusLargesEnPixels(0, autre);
  ASSERT_EQ(series.size(), 9u);
  EXPECT_NE(series[6], series[0]);
  EXPECT_NE(series[6], series[3]);
  // Measures filled by hand carry none.
  EXPECT_EQ(MesureTextes{}.serie, 0u);
}

// A column hidden when the grid is filled is measured when it is shown, or when its need is asked
// for: no cell of it measured before, and then the same need and width as a grid that measured it
// with the others, texts written in it meanwhile counted; the columns shown measured at the fill.
TEST(LignesEnregistrements, AColumnHiddenAtTheFillIsMeasuredWhenShownAsWithTheOthers) {
  // Column 0 the record number, columns 1 and 2 two stored texts of 6 bytes; the cells of column 2
  // measured counted.
  int mesuresCachee = 0;
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = 3;
  d->octets = 12;
  const auto texte = [](const char* o) {
    std::string_view t(o, 6);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
  };
  d->ecrire = [texte](const char* o, const int* n, std::string* c) {
    c[0] = std::to_string(n[0]);
    c[1] = texte(o);
    c[2] = texte(o + 6);
  };
  d->mesurer = [&mesuresCachee](const char* o, const int* n, const MesureTextes& m, const qreal* plusLarges, qreal* l) {
    l[0] = largeurNombre(n[0], m);
    l[1] = largeurTexteStocke(o, 6, m, plusLarges[1]);
    l[2] = 0;
    if (plusLarges[2] == std::numeric_limits<qreal>::infinity()) return;
    ++mesuresCachee;
    l[2] = largeurTexteStocke(o + 6, 6, m, plusLarges[2]);
  };
  const char* rangees[][2] = {{"ab    ", "i     "}, {"WWW   ", "iiiiii"}, {"c     ", "MMMM  "}, {"iiii  ", "W     "}};
  const auto remplir = [&](Grille& g, int largeurCachee) {
    auto l = std::make_shared<LignesEnregistrements>(d);
    int n = 1;
    for (const auto& r : rangees) {
      char* o = l->ajouter(n++);
      std::memcpy(o, r[0], 6);
      std::memcpy(o + 6, r[1], 6);
    }
    g.setColonnes(3);
    for (int c = 0; c < 3; ++c) g.setTexte(0, c, QStringLiteral("T"));
    SansRedessin bloc(g);
    g.remplir(l);
    g.setLargeurColonne(1, 300);
    g.setLargeurColonne(2, largeurCachee);
  };
  for (const bool ecrire : {false, true}) {
    SCOPED_TRACE(ecrire);
    Grille cachee, montree;
    mesuresCachee = 0;
    remplir(montree, 300);
    EXPECT_GT(mesuresCachee, 0);
    mesuresCachee = 0;
    remplir(cachee, 0);
    EXPECT_EQ(mesuresCachee, 0) << "a hidden column is not measured at the fill";
    EXPECT_EQ(cachee.largeurNecessaire(1), montree.largeurNecessaire(1));
    EXPECT_EQ(cachee.columnWidth(1), montree.columnWidth(1));
    // A text wider than the others written in the hidden column, then in the shown one.
    if (ecrire)
      for (Grille* g : {&cachee, &montree}) g->setTexte(2, 2, QStringLiteral("WWWWWWWWWWWW"));
    cachee.setLargeurColonne(2, 300);
    EXPECT_GT(mesuresCachee, 0) << "measured once shown";
    EXPECT_EQ(cachee.largeurNecessaire(2), montree.largeurNecessaire(2));
    EXPECT_EQ(cachee.columnWidth(2), montree.columnWidth(2));
    EXPECT_GE(cachee.columnWidth(2), cachee.largeurNecessaire(2));
    // Asked for while hidden: the same need.
    Grille demandee;
    remplir(demandee, 0);
    if (ecrire) demandee.setTexte(2, 2, QStringLiteral("WWWWWWWWWWWW"));
    EXPECT_EQ(demandee.largeurNecessaire(2), montree.largeurNecessaire(2));
  }
}

// Rows of three long text fields (40 bytes at 2, 200 at 52, 20 at 252) and fixed bytes between
// them, as a register keeps a record's fields. The cells: each field trimmed of its blanks on the
// right, each row made counted.
struct EssaiTextesLongs {
  int fabriquees = 0;
  static constexpr int kOctets = 280;
  std::shared_ptr<const DescriptionLignes> description(bool mesurer = false) {
    auto d = std::make_shared<DescriptionLignes>();
    d->colonnes = 3;
    d->octets = kOctets;
    d->ecrire = [this](const char* o, const int*, std::string* c) {
      ++fabriquees;
      for (const auto& [k, p, l] : {std::tuple{0, 2, 40}, std::tuple{1, 52, 200}, std::tuple{2, 252, 20}}) {
        std::string t(o + p, static_cast<std::size_t>(l));
        while (!t.empty() && t.back() == ' ') t.pop_back();
        c[k] = t;
      }
    };
    if (mesurer)
      d->mesurer = [this](const char* o, const int*, const MesureTextes& m, const qreal* plusLarges, qreal* l) {
          for (const auto& [k, p, n] : {std::tuple{0, 2, 40}, std::tuple{1, 52, 200}, std::tuple{2, 252, 20}})
            if (plusLarges[k] != std::numeric_limits<qreal>::infinity()) {
              ++mesurees[static_cast<std::size_t>(k)];
              l[k] = largeurTexteStocke(o + p, n, m);
            }
        };
    return d;
  }
  std::array<int, 3> mesurees{};
};

// The bytes of row n as written: a few texts, blank, whole, with blanks inside or before, bytes
// above 127, a field left as added (zeros), the fixed bytes numbered.
std::string octetsEssai(int n) {
  std::string o(EssaiTextesLongs::kOctets, ' ');
  o[0] = static_cast<char>(n);
  o[1] = static_cast<char>(n >> 8);
  const std::vector<std::string> textes = {
      "", "Brebis", "  deux blancs avant", std::string(40, 'W'), "r\xe9mission  lente", "x   "};
  const std::string& a = textes[static_cast<std::size_t>(n) % textes.size()];
  o.replace(2, std::min<std::size_t>(40, a.size()), a.substr(0, 40));
  std::memcpy(o.data() + 42, "01/02/2003", 10);
  const std::string b = std::string(static_cast<std::size_t>(n * 7 % 201), 'o');
  o.replace(52, b.size(), b);
  if (n % 5 == 0)
    std::memset(o.data() + 252, 0, 20);
  else if (n % 3 == 0)
    o.replace(252, 20, std::string(20, 'Z'));
  return o;
}

TEST(LignesEnregistrements, AColumnLeftOutWhileAddingIsMeasuredWhenAskedAsTheOthers) {
  const auto avance = [](char16_t u) { return u == 'W' ? qreal(3) : qreal(1); };
  {
    EssaiTextesLongs e;
    LignesEnregistrements toutes(e.description(true)), sans(e.description(true));
    toutes.mesurerEnAjoutant(avance);
    sans.mesurerEnAjoutant(avance, {1, 0, 1});
    for (LignesEnregistrements* l : {&toutes, &sans})
      for (int n = 1; n <= 40; ++n) {
        const std::string o = octetsEssai(n);
        std::memcpy(l->ajouterEntiere({n}), o.data(), o.size());
      }
    std::array<QStringList, 3> attendus;
    for (int c = 0; c < 3; ++c) attendus[static_cast<std::size_t>(c)] = toutes.textesLesPlusLargesEnPixels(c, avance);
    ASSERT_EQ(attendus[1].value(0).size(), 196);
    e.mesurees = {};
    for (const int c : {0, 2})
      EXPECT_EQ(sans.textesLesPlusLargesEnPixels(c, avance), attendus[static_cast<std::size_t>(c)]);
    EXPECT_EQ(e.mesurees[1], 0) << "the column left out is not measured with the others";
    EXPECT_EQ(sans.textesLesPlusLargesEnPixels(1, avance), attendus[1]);
    EXPECT_EQ(e.mesurees[1], 40) << "measured once asked, over every row";
    EXPECT_EQ(e.mesurees[0], 1) << "the others measured while adding (the last row when asked)";
  }
}

}  // namespace
}  // namespace korvel::ui
