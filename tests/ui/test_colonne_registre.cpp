#include <QFont>
#include <QFontMetricsF>
#include <cstdint>
#include <functional>
#include <set>

#include "ColonneRegistre.h"
#include "Essai.h"
#include "Dates.h"
#include "EnrLait.h"
#include "Grille.h"
#include "LignesTableau.h"
#include "Octets.h"

namespace korvel {
namespace {

// Title, width, at the right, field, sorted, panel; printed heading, width, cut, place, alignment.
const ui::ColonnesRegistre& table() {
  static const ui::ColonnesRegistre c = {
      {"", 0},
      {"Numéro", 1500, false, "", true, 1, "NUMERO", 1200},
      {"Poids", 700, true, "", true, 0, "POIDS", 600, false, 3},
      {"Date", -1, false, "", true, 8, "DATE", 1000, true, 2},
      {"Nom", 900, false, "", false, 3, nullptr, 0, true, 0, Qt::AlignHCenter | Qt::AlignTop},
  };
  return c;
}

TEST(ColonneRegistre, PrintedColumnsFollowTheirPlacesThenTheTable) {
  const auto c = ui::colonnesImprimees(table());
  ASSERT_EQ(c.size(), 3u);
  // "NUMERO" has no place (0): it comes first; then places 2 and 3.
  EXPECT_EQ(c[0].titre, QStringLiteral("NUMERO"));
  EXPECT_EQ(c[0].source, 1);
  EXPECT_EQ(c[1].titre, QStringLiteral("DATE"));
  EXPECT_EQ(c[1].source, 3);
  EXPECT_EQ(c[2].titre, QStringLiteral("POIDS"));
  EXPECT_EQ(c[2].source, 2);
  EXPECT_FALSE(c[2].couper);
  EXPECT_EQ(c[2].largeur, 600);
}

TEST(ColonneRegistre, LayoutKeepsANegativeWidthAndTakesAColumnsAlignment) {
  ui::Grille g;
  g.setColonnes(5);
  g.setLargeurColonne(3, 2222);
  ui::disposerColonnes(g, table());
  EXPECT_EQ(g.largeurColonne(1), 1500);
  EXPECT_EQ(g.largeurColonne(3), 2222) << "a width below 0 keeps the column's width";
  EXPECT_EQ(g.texte(0, 4), QStringLiteral("Nom"));
  EXPECT_EQ(g.modele().alignement(2), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(g.modele().alignement(1), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(g.modele().alignement(4), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(g.modele().alignementTitre(4), Qt::AlignHCenter | Qt::AlignTop);
}

TEST(ColonneRegistre, TitlesAloneLeaveTheAlignmentsAndWidths) {
  ui::Grille g;
  g.setColonnes(5);
  g.setLargeurColonne(2, 2222);
  ui::ecrireTitres(g, table());
  EXPECT_EQ(g.texte(0, 1), QStringLiteral("Numéro"));
  EXPECT_EQ(g.texte(0, 4), QStringLiteral("Nom"));
  EXPECT_EQ(g.largeurColonne(2), 2222);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(g.modele().alignement(c), Qt::Alignment()) << c;
    EXPECT_EQ(g.modele().alignementTitre(c), Qt::Alignment()) << c;
  }
}

TEST(ColonneRegistre, TitlesAndWidthsOfTheFirstColumns) {
  EXPECT_EQ(ui::largeursDe<4>(table()), (std::array<int, 4>{0, 1500, 700, -1}));
  const auto t = ui::titresDe<6>(table());
  EXPECT_STREQ(t[1], "Numéro");
  EXPECT_STREQ(t[4], "Nom");
  EXPECT_STREQ(t[5], "") << "past the table: no title";
  EXPECT_EQ(ui::largeursDe<6>(table())[5], 0);
}

TEST(ColonneRegistre, TheSearchPanelOfAColumnIsNoneOutsideTheTable) {
  EXPECT_EQ(ui::panneauDe(table(), 1), 1);
  EXPECT_EQ(ui::panneauDe(table(), 3), 8);
  for (int c : {-1, 2, 5, 400}) EXPECT_EQ(ui::panneauDe(table(), c), 0) << c;
}

TEST(ColonneRegistre, APreparedGridKeepsItsTitlesAndOneEmptyRow) {
  ui::Grille g;
  g.setColonnes(3);
  g.setLignes(6);
  g.setTexte(4, 1, QStringLiteral("reste"));
  g.setLigne(4);
  ui::preparerGrille(g, table());
  EXPECT_EQ(g.colonnes(), 5);
  EXPECT_EQ(g.lignes(), 2);
  EXPECT_EQ(g.ligne(), 0);
  EXPECT_EQ(g.texte(0, 1), QStringLiteral("Numéro"));
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(g.texte(1, c).isEmpty()) << c;
  EXPECT_EQ(g.largeurColonne(1), 1500);
  EXPECT_EQ(g.modele().alignement(2), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(ColonneRegistre, ACopyChangesOnlyTheTitlesAndWidthsNamed) {
  const auto t = ui::avecTitres(table(), {{1, "Ordre"}, {4, "Lot"}});
  const auto l = ui::avecLargeurs(table(), {{2, 0}, {3, 2600}});
  ASSERT_EQ(t.size(), table().size());
  ASSERT_EQ(l.size(), table().size());
  for (std::size_t c = 0; c < table().size(); ++c) {
    EXPECT_EQ(t[c].largeur, table()[c].largeur) << c;
    EXPECT_STREQ(l[c].titre, table()[c].titre) << c;
    EXPECT_EQ(l[c].panneau, table()[c].panneau) << c;
  }
  EXPECT_STREQ(t[1].titre, "Ordre");
  EXPECT_STREQ(t[2].titre, "Poids");
  EXPECT_STREQ(t[4].titre, "Lot");
  EXPECT_EQ(l[1].largeur, 1500);
  EXPECT_EQ(l[2].largeur, 0);
  EXPECT_EQ(l[3].largeur, 2600);
  EXPECT_STREQ(table()[1].titre, "Numéro") << "the table itself unchanged";
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The bytes a table keeps of a record, copied from the record's slot as a register keeps them.
std::string octetsGardes(const ui::LignesTableau<EnrLait>& tableau, const EnrLait& r) {
  std::string slot = EnrLait::disposition().imageVierge();
  EnrLait::disposition().encoder(r, slot.data());
  std::string garde(static_cast<std::size_t>(tableau.description()->octets), ' ');
  tableau.extrait().copier(slot.data(), garde.data());
  return garde;
}

// Character widths of their own: 1 to 7 by the code unit's value, 9 past U+00FF.
ui::MesureTextes mesureEssai() {
  ui::MesureTextes m;
  for (std::size_t b = 0; b < 256; ++b) m.table[b] = m.stocke[b] = 1 + static_cast<qreal>(b % 7);
  m.stockeLePlusLarge = m.asciiLePlusLarge = 7;
  m.avance = [t = m.table](char16_t c) { return c < 256 ? t[c] : 9; };
  return m;
}

// A register whose every cell is a field of its record: the table alone makes its rows. Each case is
// a column, the text stored in its field, and the cell and sort key the row must give.
TEST(LignesTableau, CellsWidthsAndSortKeysComeFromTheTable) {
  static const ui::ColonnesRegistre colonnes = {
      {"", 0, false, "", ui::Tri::Numero, 0},
      {"Numéro", 1500, false, "NumNational", ui::Tri::Texte, 1},
      {"Travail", 500, true, "NumTravail", ui::Tri::Nombre, 2},
      {"Age", 500, false, "Age", ui::Tri::Nombre, 0},
      {"Agnelage", 1000, false, "DateAgnelage", ui::Tri::Date, 8},
      {"Contrôle", 1000, false, "DateControle", ui::Tri::Date, 8},
      {"Lot", 1800, false, "Lot", ui::Tri::Texte, 10},
      {"Observation", 3000, false, "Observation", false, 0},
      {"Vide", 300, false, "", false, 0},
  };
  EnrLait l{};
  l.NumNational = "  FR 1000000001";
  l.NumTravail = 12;
  l.Age = "14 mois";
  l.DateAgnelage = "01/02/2010";
  l.DateControle = "__/__/____";
  l.Lot = "0001 Brebis élevées";
  l.Observation = "Mamelle chaude ";
  struct Cas {
    int colonne;
    const char* cellule;
    std::optional<std::string> cle;
  };
  const Cas cas[] = {
      {0, "7", std::nullopt},  // the record number, which does not sort
      {1, "FR 1000000001", "FR 1000000001"},
      {2, "12", "0012"},
      {3, "14 mois", "0014"},
      {4, "01/02/2010", "20100201"},
      {5, "__/__/____", std::nullopt},  // no date: the row takes no part in the sort
      {6, "0001 Brebis élevées", "0001 Brebis élevées"},
      {7, "Mamelle chaude", std::nullopt},
      {8, "", std::nullopt},
  };
  const ui::LignesTableau<EnrLait> tableau(colonnes);
  ASSERT_EQ(tableau.description()->colonnes, static_cast<int>(colonnes.size()));

  // The row kept as the register keeps it: the bytes of its fields, copied from the record's slot.
  const std::string garde = octetsGardes(tableau, l);
  const int numeros[1] = {7};
  std::vector<std::string> cellules(colonnes.size());
  tableau.description()->ecrire(garde.data(), numeros, cellules.data());
  std::vector<std::string> decodees(colonnes.size());
  tableau.ecrire(l, 7, decodees.data());

  const ui::MesureTextes m = mesureEssai();
  std::vector<qreal> plusLarges(colonnes.size(), 0), largeurs(colonnes.size(), -1);
  tableau.description()->mesurer(garde.data(), numeros, m, plusLarges.data(), largeurs.data());

  for (const Cas& c : cas) {
    const auto k = static_cast<std::size_t>(c.colonne);
    EXPECT_EQ(cellules[k], c.cellule) << c.colonne;
    EXPECT_EQ(decodees[k], c.cellule) << "the decoded record gives the same cell, column " << c.colonne;
    EXPECT_EQ(tableau.cle(c.colonne, cellules[k]), c.cle) << c.colonne;
    EXPECT_EQ(tableau.cleLignes(c.colonne, 7)(garde.data(), numeros), c.cle) << c.colonne;
    EXPECT_DOUBLE_EQ(largeurs[k], ui::largeurTexte(cellules[k], m)) << "the width measured is the cell's, column " << c.colonne;
  }
  EXPECT_EQ(tableau.cleLignes(1, 6)(garde.data(), numeros), std::nullopt)
      << "a row whose record lies above the last one takes no part";
}

TEST(LignesTableau, AColumnShownOtherwiseIsWrittenAndMeasuredByItsOwnRule) {
  static const ui::ColonnesRegistre colonnes = {
      {"", 0, false, "", ui::Tri::Numero, 0},
      {"Agnelage", 1000, false, "DateAgnelage", ui::Tri::Date, 8},
      {"Contrôle", 1000, false, "DateControle", ui::Tri::Date, 8},
      {"Nb", 500, false, "NbAnimaux", ui::Tri::Nombre, 0},
      {"Durée", 500, false, "Duree", ui::Tri::Nombre, 0},
  };
  const auto age = [](const char* champ, int) { return texteAge(entier16(champ)); };
  const ui::LignesTableau<EnrLait> tableau(colonnes, {{1, true}, {2, true}, {3, false, age}});
  EnrLait l{};
  l.DateAgnelage = "01/02/2010";
  l.DateControle = "__/__/____";
  l.NbAnimaux = 400;
  l.Duree = 400;
  const std::string garde = octetsGardes(tableau, l);
  const int numeros[1] = {3};
  std::vector<std::string> cellules(colonnes.size());
  tableau.description()->ecrire(garde.data(), numeros, cellules.data());
  const std::vector<std::string> attendues = {"3", "01/02/2010", "", texteAge(400), "400"};
  EXPECT_EQ(cellules, attendues) << "a date without digits is empty, the rule writes the figure";

  const ui::MesureTextes m = mesureEssai();
  std::vector<qreal> plusLarges(colonnes.size(), 0), largeurs(colonnes.size(), -1);
  tableau.description()->mesurer(garde.data(), numeros, m, plusLarges.data(), largeurs.data());
  for (std::size_t c = 0; c < colonnes.size(); ++c)
    EXPECT_DOUBLE_EQ(largeurs[c], ui::largeurTexte(cellules[c], m)) << "the width measured is the cell's, column " << c;
}

// A register of many rows of every kind of cell (the record number, a figure, text fields of 10 to
// 300 bytes with blanks before, inside and after their text, accented letters, a date, a cell of a
// rule of its own): measured as the rows are added, measured when the grid asks, or with a column
// left until it is shown, each column's widest text found is as wide as the widest of its cells, at
// a real font's widths (whole 64ths of a pixel) and at widths that are not.
TEST(LignesTableau, TheWidestTextOfEachColumnIsAsWideAsItsWidestCellHoweverTheRowsAreMeasured) {
  static const ui::ColonnesRegistre colonnes = {
      {"", 0, false, "", ui::Tri::Numero, 0},
      {"Numéro", 1500, false, "NumNational", ui::Tri::Texte, 1},
      {"Travail", 500, true, "NumTravail", ui::Tri::Nombre, 2},
      {"Age", 500, false, "Age", ui::Tri::Nombre, 0},
      {"Agnelage", 1000, false, "DateAgnelage", ui::Tri::Date, 8},
      {"Lot", 1800, false, "Lot", ui::Tri::Texte, 10},
      {"Nb", 500, false, "NbAnimaux", ui::Tri::Nombre, 0},
      {"Observation", 3000, false, "Observation", false, 0},
      {"Vide", 300, false, "", false, 0},
  };
  const auto age = [](const char* champ, int) { return texteAge(entier16(champ)); };
  const ui::LignesTableau<EnrLait> tableau(colonnes, {{4, true}, {6, false, age}});

  // Texts of a few characters of very unequal widths, and blanks.
  std::uint32_t graine = 12345;
  const auto hasard = [&graine](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  };
  const std::string lettres = "iIlW.m0 9\xE9\x80 ";
  const auto texte = [&](std::size_t largeur) {
    std::string t(hasard(3) == 0 ? 0 : hasard(static_cast<std::uint32_t>(largeur) + 1), ' ');
    for (char& c : t) c = lettres[hasard(static_cast<std::uint32_t>(lettres.size()))];
    return t;
  };
  std::vector<EnrLait> enregistrements;
  for (int k = 0; k < 400; ++k) {
    EnrLait l{};
    l.NumNational = texte(20);
    l.NumTravail = static_cast<std::int16_t>(static_cast<int>(hasard(20000)) - 10000);
    l.Age = texte(10);
    // A date, an empty date, and a field without a digit, which is no date: shown empty.
    const std::string dates[] = {"0" + std::to_string(hasard(9) + 1) + "/02/2010", "  /  /    ", "WWWWWWWWWW"};
    l.DateAgnelage = dates[hasard(3)];
    l.Lot = texte(40);
    l.NbAnimaux = static_cast<std::int16_t>(hasard(2000));
    l.Observation = hasard(4) == 0 ? std::string(hasard(290), ' ') + texte(10) : texte(300);
    enregistrements.push_back(l);
  }
  const QFontMetricsF police{QFont()};
  const std::function<qreal(char16_t)> reelle = [&police](char16_t u) { return police.horizontalAdvance(QChar(u)); };
  const std::function<qreal(char16_t)> autre = [](char16_t u) { return 1.1 + (u % 5) * 0.37; };
  for (const auto& avance : {reelle, autre}) {
    // Each column's widest cell, its characters' widths added.
    const auto largeur = [&avance](const QString& t) {
      qreal l = 0;
      for (const QChar c : t) l += avance(c.unicode());
      return l;
    };
    std::vector<qreal> attendues(colonnes.size(), 0);
    for (std::size_t k = 0; k < enregistrements.size(); ++k) {
      std::vector<std::string> cellules(colonnes.size());
      tableau.ecrire(enregistrements[k], static_cast<int>(k) + 1, cellules.data());
      for (std::size_t c = 0; c < colonnes.size(); ++c)
        attendues[c] = std::max(attendues[c], largeur(QString::fromStdString(cellules[c])));
    }
    for (int maniere = 0; maniere < 3; ++maniere) {
      ui::LignesEnregistrements lignes(tableau.description());
      if (maniere == 1) lignes.mesurerEnAjoutant(avance);
      if (maniere == 2) lignes.mesurerEnAjoutant(avance, {1, 1, 1, 1, 1, 0, 1, 1, 1});  // the lot's left out
      for (std::size_t k = 0; k < enregistrements.size(); ++k)
        std::memcpy(lignes.ajouterEntiere({static_cast<int>(k) + 1}), octetsGardes(tableau, enregistrements[k]).data(),
                    static_cast<std::size_t>(tableau.description()->octets));
      for (std::size_t c = 0; c < colonnes.size(); ++c) {
        const QStringList t = lignes.textesLesPlusLargesEnPixels(static_cast<int>(c), avance);
        if (attendues[c] == 0) {
          EXPECT_TRUE(t.isEmpty() || largeur(t.front()) == 0) << c;
          continue;
        }
        ASSERT_EQ(t.size(), 1) << "column " << c << ", measure " << maniere;
        EXPECT_DOUBLE_EQ(largeur(t.front()), attendues[c])
            << "column " << c << ", measure " << maniere << ": [" << t.front().toStdString() << "]";
      }
    }
  }
}

// The font is asked for a character's width only when a text holds it (besides the printable
// ASCII ones): a character the font does not hold makes it look through every other font. The
// widest texts stay those of every width known at once: a character met late (the euro sign), one
// absent from the font and wider than any printable one (U+0001) in texts too short to be widest
// were they printable, a width that is no whole 64th (the e acute) met once texts were summed in
// 64ths; measured as the rows are added (by the columns' plan, or by their rule) and when asked.
TEST(LignesTableau, TheFontIsAskedOnlyForTheCharactersTheTextsHoldAndTheWidestTextsStayTheSame) {
  static const ui::ColonnesRegistre colonnes = {
      {"", 0, false, "", ui::Tri::Numero, 0},
      {"Numéro", 1500, false, "NumNational", ui::Tri::Texte, 1},
      {"Age", 500, false, "Age", ui::Tri::Nombre, 0},
      {"Lot", 1800, false, "Lot", ui::Tri::Texte, 10},
      {"Observation", 3000, false, "Observation", false, 0},
      {"Travail", 500, true, "NumTravail", ui::Tri::Nombre, 2},
      {"Agnelage", 1000, false, "DateAgnelage", ui::Tri::Date, 8},
      {"Nb", 500, false, "NbAnimaux", ui::Tri::Nombre, 0},
  };
  // Digits of unequal widths; a date column whose widest field holds no digit (shown empty); a
  // column of a rule of its own.
  const auto age = [](const char* champ, int) { return texteAge(entier16(champ)); };
  const ui::LignesTableau<EnrLait> tableau(colonnes, {{6, true}, {7, false, age}});
  const auto largeurDe = [](char16_t u) -> qreal {
    switch (u) {
      case u'i':
        return 3;
      case u'W':
        return 9;
      case u'm':
        return 8.5;
      case u' ':
        return 2.5;
      case u'\u20AC':
        return 7.75;
      case u'\u00E9':
        return 6.3;
      case u'\u0001':
        return 30;
      default:
        return 4 + (u % 7) * 0.25;
    }
  };
  std::uint32_t graine = 4321;
  const auto hasard = [&graine](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  };
  // From row 200 on, euro signs; from row 300 on, e acutes (a record's texts in UTF-8).
  const auto texte = [&](std::size_t largeur, int k) {
    const std::vector<std::string> lettres = {"i", "W", "m", " ", "0", "\u20AC", "\u00E9"};
    const auto n = static_cast<std::uint32_t>(k >= 300 ? 7 : k >= 200 ? 6 : 5);
    std::string t;
    for (std::size_t i = hasard(static_cast<std::uint32_t>(largeur) + 1); i > 0; --i) t += lettres[hasard(n)];
    return t;
  };
  std::vector<EnrLait> enregistrements;
  for (int k = 0; k < 400; ++k) {
    EnrLait l{};
    l.NumNational = texte(20, k);
    l.Age = texte(10, k);
    l.Lot = texte(6, k);
    l.Observation = texte(300, k);
    // Runs of equal values, negative ones among them.
    l.NumTravail = static_cast<std::int16_t>(k % 3 == 0   ? static_cast<int>(hasard(20000))
                                             : k % 7 == 1 ? -(k % 10)
                                                          : k / 40);
    l.DateAgnelage = k % 5 == 0   ? "WWWWWWWWWW"
                     : k % 5 == 1 ? "  /  /    "
                                  : "0" + std::to_string(hasard(9) + 1) + "/02/2010";
    l.NbAnimaux = static_cast<std::int16_t>(k % 4 == 0 ? hasard(2000) : 7);
    enregistrements.push_back(l);
  }
  // Short texts, yet the widest: before the e acute is met and after.
  enregistrements[250].Lot = "\x01\x01\x01";
  enregistrements[330].Age = "\x01\x01\x01\u00E9";
  std::vector<qreal> attendues(colonnes.size(), 0);
  std::vector<std::string> plusLarges(colonnes.size());
  for (std::size_t k = 0; k < enregistrements.size(); ++k) {
    std::vector<std::string> cellules(colonnes.size());
    tableau.ecrire(enregistrements[k], static_cast<int>(k) + 1, cellules.data());
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
      qreal l = 0;
      for (const QChar ch : QString::fromStdString(cellules[c])) l += largeurDe(ch.unicode());
      if (l > attendues[c]) {
        attendues[c] = l;
        plusLarges[c] = cellules[c];
      }
    }
  }
  ASSERT_EQ(plusLarges[3], "\x01\x01\x01");
  ASSERT_EQ(plusLarges[2], "\x01\x01\x01\xC3\xA9");
  auto regles = std::make_shared<ui::DescriptionLignes>(*tableau.description());
  regles->plan = nullptr;
  for (int maniere = 0; maniere < 3; ++maniere) {
    std::set<char16_t> demandes;
    const std::function<qreal(char16_t)> avance = [&demandes, &largeurDe](char16_t u) {
      demandes.insert(u);
      return largeurDe(u);
    };
    ui::LignesEnregistrements lignes(maniere == 1 ? regles : tableau.description());
    if (maniere < 2) lignes.mesurerEnAjoutant(avance);
    for (std::size_t k = 0; k < enregistrements.size(); ++k)
      std::memcpy(lignes.ajouterEntiere({static_cast<int>(k) + 1}), octetsGardes(tableau, enregistrements[k]).data(),
                  static_cast<std::size_t>(tableau.description()->octets));
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
      const QStringList t = lignes.textesLesPlusLargesEnPixels(static_cast<int>(c), avance);
      ASSERT_EQ(t.size(), 1) << "column " << c << ", measure " << maniere;
      EXPECT_EQ(t.front().toStdString(), plusLarges[c]) << "column " << c << ", measure " << maniere;
    }
    for (const char16_t u : demandes)
      EXPECT_TRUE((u >= 0x20 && u < 0x7F) || u == 0x20AC || u == 0xE9 || u == 0x01)
          << "the font asked for U+" << std::hex << static_cast<int>(u) << ", measure " << maniere;
    EXPECT_TRUE(demandes.count(0x20AC) && demandes.count(0xE9) && demandes.count(0x01)) << "measure " << maniere;
  }
}

}  // namespace
}  // namespace korvel
