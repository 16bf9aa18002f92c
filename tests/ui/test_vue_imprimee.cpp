#include "Essai.h"
#include "Grille.h"
#include "Impression.h"

namespace korvel {
namespace {

// The print of chosen columns read as a table holds, cell by cell, what a print grid filled from
// the same grid holds: headings, texts cut to their columns, figures whole, one empty row for an
// empty grid.
TEST(VueImprimee, HoldsWhatThePrintGridFilledFromTheSameGridHolds) {
  const std::vector<ui::ColonneImprimee> colonnes = {
      {"   LOT", 2, 1000}, {"N° IDENT", 1, 1500, false}, {"", 3, 0}, {"  REC", 0, 500}};
  for (int donnees : {0, 1, 7}) {
    ui::Grille g;
    g.setColonnes(4);
    std::vector<QStringList> lignes;
    for (int r = 1; r <= donnees; ++r)
      lignes.push_back({QString::number(r), QStringLiteral("FR400000%1").arg(r),
                        QStringLiteral("Un lot dont le nom déborde largement de sa colonne %1").arg(r),
                        QStringLiteral("caché")});
    g.remplir(lignes);
    ui::Grille impression;
    ui::remplirGrilleImpression(impression, g, colonnes);
    const ui::VueImprimee vue(g, colonnes);
    ASSERT_EQ(vue.colonnes(), impression.colonnes()) << donnees;
    ASSERT_EQ(vue.lignes(), impression.lignes()) << donnees;
    for (int l = 0; l < vue.lignes(); ++l)
      for (int c = 0; c < vue.colonnes(); ++c) EXPECT_EQ(vue.texte(l, c), impression.texte(l, c)) << donnees << " " << l << " " << c;
    EXPECT_EQ(vue.texte(0, 1), QStringLiteral("N° IDENT"));
    EXPECT_EQ(vue.texte(vue.lignes(), 0), QString()) << "no row past the last";
    EXPECT_EQ(vue.texte(1, 4), QString()) << "no column past the last";
  }
}

}  // namespace
}  // namespace korvel
