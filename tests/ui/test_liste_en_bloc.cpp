// A drop-down list filled in one step: its items, their data, the search of a text, the emptying,
// and an editable list's text.
#include <QComboBox>

#include "ListeEnBloc.h"

namespace korvel {
namespace {

TEST(ListeEnBloc, BehavesAsAListFilledItemByItem) {
  QComboBox liste;
  liste.setEditable(true);
  liste.setEditText(QStringLiteral("ancien"));
  ui::remplirEnBloc(&liste, {{QStringLiteral("0001 Brebis"), 1}, {QStringLiteral("0007 Agnelles"), 7}, {QStringLiteral("Sans"), {}}});
  EXPECT_EQ(liste.count(), 3);
  EXPECT_EQ(liste.currentIndex(), -1);
  EXPECT_TRUE(liste.currentText().isEmpty());
  EXPECT_EQ(liste.itemText(1), "0007 Agnelles");
  EXPECT_EQ(liste.itemData(1).toInt(), 7);
  EXPECT_FALSE(liste.itemData(2).isValid());
  EXPECT_EQ(liste.findText(QStringLiteral("0001 Brebis")), 0);
  liste.setCurrentIndex(1);
  EXPECT_EQ(liste.currentData().toInt(), 7);
  EXPECT_EQ(liste.currentText(), "0007 Agnelles");

  // Filled again: the former items are gone.
  ui::remplirEnBloc(&liste, {{QStringLiteral("Seul"), 3}});
  EXPECT_EQ(liste.count(), 1);
  EXPECT_EQ(liste.currentIndex(), -1);
  liste.clear();
  EXPECT_EQ(liste.count(), 0);
}

}  // namespace
}  // namespace korvel
