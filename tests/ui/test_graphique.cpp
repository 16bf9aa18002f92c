// The chart widget: the points' labels, the series with their legends and values, the axes' titles
// kept from drawing to drawing, a new drawing in place of the last, equal labels kept apart, and a
// chart shown offscreen without a point.
#include <QApplication>

#include "Graphique.h"

namespace korvel {
namespace {

using ui::Graphique;
using ui::SerieGraphique;

TEST(Graphique, ShowsItsSeriesOverTheLabelledPointsAndReadsThemBack) {
  Graphique g;
  g.setTitresAxes("Age (jours)", "Poids (kg)");
  g.tracer({"1", "60", "100"}, {{"Type", {4, 24, 39}}, {"Animal", {0, 21.5, 0}}});
  g.resize(400, 300);
  g.show();
  QApplication::processEvents();
  EXPECT_EQ(g.etiquettes(), (QStringList{"1", "60", "100"}));
  EXPECT_EQ(g.series(), (std::vector<SerieGraphique>{{"Type", {4, 24, 39}}, {"Animal", {0, 21.5, 0}}}));
  EXPECT_EQ(g.titreHorizontal(), "Age (jours)");
  EXPECT_EQ(g.titreVertical(), "Poids (kg)");
  EXPECT_TRUE(g.legendeVisible());

  // A new drawing replaces the last; the titles stay.
  g.tracer({"5", "5", "9"}, {{"Type", {1, 2, 3}}});
  EXPECT_EQ(g.etiquettes(), (QStringList{"5", "5", "9"})) << "two equal labels stay two points";
  EXPECT_EQ(g.series(), (std::vector<SerieGraphique>{{"Type", {1, 2, 3}}}));
  EXPECT_EQ(g.titreHorizontal(), "Age (jours)");

  // A series with fewer values than points stops early; values past the points are left out.
  g.tracer({"1", "2"}, {{"Court", {7}}, {"Long", {1, 2, 3}}});
  EXPECT_EQ(g.series(), (std::vector<SerieGraphique>{{"Court", {7}}, {"Long", {1, 2}}}));

  g.effacer();
  QApplication::processEvents();
  EXPECT_TRUE(g.etiquettes().isEmpty());
  EXPECT_TRUE(g.series().empty());
  EXPECT_EQ(g.titreVertical(), "Poids (kg)");
}

}  // namespace
}  // namespace korvel
