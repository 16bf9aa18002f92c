// The texts shared among the cells of a big grid.
#include <gtest/gtest.h>

#include "TextesPartages.h"

namespace korvel::ui {
namespace {

// isSharedWith tells whether two strings use the same data, which equality alone would not show.
TEST(TextesPartages, EqualTextsShareOneStringUpToTheMaximum) {
  TextesPartages t(3);
  const QString a = t.texte("Le Pré Haut");
  const QString b = t.texte(std::string("Le Pré Haut"));
  EXPECT_EQ(a, "Le Pré Haut");
  EXPECT_TRUE(a.isSharedWith(b));
  EXPECT_TRUE(t.texte("").isEmpty());
  // These two use up what is left of the maximum of three, so "Hangar" finds no place and is not
  // kept.
  t.texte("Tunnel");
  t.texte("Bergerie");
  // A fourth text is its own string each time.
  const QString c = t.texte("Hangar"), d = t.texte("Hangar");
  EXPECT_EQ(c, d);
  EXPECT_FALSE(c.isSharedWith(d));
}

TEST(TextesPartages, ManyTextsAreAllFoundAgain) {
  TextesPartages t(10000);
  // The strings of the first pass are held so that the second can prove it gets the same data
  // back, not an equal copy. With 5000 texts under a maximum of 10000, none may be refused.
  std::vector<QString> premiers;
  for (int i = 0; i < 5000; ++i) premiers.push_back(t.texte("lot " + std::to_string(i)));
  for (int i = 0; i < 5000; ++i) {
    const QString again = t.texte("lot " + std::to_string(i));
    EXPECT_EQ(again, QString::fromStdString("lot " + std::to_string(i)));
    EXPECT_TRUE(again.isSharedWith(premiers[static_cast<std::size_t>(i)])) << i;
  }
}

TEST(TextesPartages, AMakerGivesTheTextOfAKey) {
  TextesPartages t;
  int faits = 0;
  const auto majuscules = [&](std::string_view s) {
    ++faits;
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUpper();
  };
  // The maker runs only for a key not yet met: the second call finds "abc" and returns the kept
  // "ABC", so faits stays at 1.
  EXPECT_EQ(t.texte("abc", majuscules), "ABC");
  EXPECT_EQ(t.texte("abc", majuscules), "ABC");
  EXPECT_EQ(faits, 1);
}

}  // namespace
}  // namespace korvel::ui
