#include "ColonneRegistre.h"
#include "Essai.h"
#include "Grille.h"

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

TEST(ColonneRegistre, AColumnOutsideTheTableHasNeitherSortNorPanel) {
  EXPECT_EQ(ui::colonneDe(table(), 1).panneau, 1);
  EXPECT_TRUE(ui::colonneDe(table(), 2).aDroite);
  for (int c : {-1, 5, 400}) {
    const ui::ColonneRegistre& col = ui::colonneDe(table(), c);
    EXPECT_EQ(col.panneau, 0) << c;
    EXPECT_FALSE(col.triable) << c;
    EXPECT_FALSE(col.aDroite) << c;
    EXPECT_TRUE(col.champ.empty()) << c;
    EXPECT_EQ(col.titreImprime, nullptr) << c;
  }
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

}  // namespace
}  // namespace korvel
