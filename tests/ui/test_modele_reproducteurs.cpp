// The list of breeding animals the pedigree drop-downs show: a list shared by several models (the
// editors opened together) changes for the model that updates a row, never for the others.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArbreGenealogie.h"

namespace korvel {
namespace {

TEST(ModeleReproducteurs, ASharedListChangesOnlyForTheModelThatUpdatesIt) {
  const auto liste = std::make_shared<const std::vector<ReproducteurListe>>(
      std::vector<ReproducteurListe>{{1, "FR 001", "LACAUNE"}, {3, "FR 003", "MANECH"}});
  ui::ModeleReproducteurs a, b;
  a.remplir(liste);
  b.remplir(liste);
  ASSERT_EQ(a.rowCount(), 2);
  EXPECT_EQ(a.data(a.index(1, 0), Qt::DisplayRole).toString(), "FR 003");
  EXPECT_EQ(a.data(a.index(1, 1), Qt::DisplayRole).toString(), "MANECH");
  EXPECT_EQ(a.data(a.index(1, 0), Qt::UserRole).toInt(), 3);
  EXPECT_EQ(a.texteUtf8(1, 0), "FR 003");

  const ReproducteurListe nouveau{2, "FR 002", "TEXEL"};
  a.actualiser(2, &nouveau);
  const ReproducteurListe renomme{1, "FR 009", "LACAUNE"};
  a.actualiser(1, &renomme);
  a.actualiser(3, nullptr);
  ASSERT_EQ(a.rowCount(), 2);
  EXPECT_EQ(a.data(a.index(0, 0), Qt::DisplayRole).toString(), "FR 009");
  EXPECT_EQ(a.data(a.index(1, 0), Qt::DisplayRole).toString(), "FR 002");

  // The other model and the list itself are as they were.
  ASSERT_EQ(b.rowCount(), 2);
  EXPECT_EQ(b.data(b.index(0, 0), Qt::DisplayRole).toString(), "FR 001");
  EXPECT_EQ(b.data(b.index(1, 0), Qt::DisplayRole).toString(), "FR 003");
  ASSERT_EQ(liste->size(), 2u);
  EXPECT_EQ((*liste)[0].numNational, "FR 001");
}

}  // namespace
}  // namespace korvel
