// The types of the printed layouts: the designed families asked by name, and a fixed-pitch type
// where the layout counts on one.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "Polices.h"

namespace korvel {
namespace {

TEST(Polices, TheFixedTypeHasEveryCharacterAsWideAsTheNext) {
  const QFont f = ui::policeFixe(8);
  EXPECT_TRUE(QFontInfo(f).fixedPitch()) << QFontInfo(f).family().toStdString();
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 8);
  const QFontMetricsF m(f);
  // The columns of a dossier are made of blanks: a blank, a digit and the widest capitals take
  // the same room.
  for (const QString& texte : {QStringLiteral("W"), QStringLiteral("i"), QStringLiteral("0"), QStringLiteral("é")})
    EXPECT_DOUBLE_EQ(m.horizontalAdvance(texte), m.horizontalAdvance(QStringLiteral(" "))) << texte.toStdString();
}

TEST(Polices, TheDesignedFamiliesAreAskedAndTheirStandInsServeThem) {
  EXPECT_EQ(ui::policeImpression(8).family(), "Arial");
  EXPECT_DOUBLE_EQ(ui::policeImpression(8).pointSizeF(), 8);
  // Where the install step's fonts are there, the system serves their metric-compatible stand-ins
  // for the designed names (and nothing the machine happens to hold besides).
  if (!QFontDatabase::families().contains(QStringLiteral("Liberation Mono")))
    GTEST_SKIP() << "fonts-liberation2 is not installed";
  EXPECT_EQ(QFontInfo(ui::policeImpression(8)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(ui::policeFixe(8)).family(), "Liberation Mono");
}

TEST(Polices, TheFallbackFamiliesAreFixedPitchFamilies) {
  for (const QString& nom : ui::policesFixesDeRepli()) {
    if (!QFontDatabase::families().contains(nom)) continue;
    QFont f(nom);
    f.setPointSizeF(8);
    EXPECT_TRUE(QFontInfo(f).fixedPitch()) << nom.toStdString();
  }
}

}  // namespace
}  // namespace korvel
