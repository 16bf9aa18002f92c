// A drop-down list filled in one step: its items, their data, the search of a text, the emptying,
// and an editable list's text; a list box filled in one step: its items, their data, the item a
// later change of data reaches, the selection.
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>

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

TEST(ListeEnBloc, AListBoxBehavesAsFilledItemByItem) {
  QListWidget liste;
  liste.addItem(QStringLiteral("ancien"));
  liste.setCurrentRow(0);
  QSignalSpy selection(&liste, &QListWidget::itemSelectionChanged);
  ui::remplirEnBloc(&liste, {{QStringLiteral("FR 001"), 12}, {QStringLiteral("FR 002"), 5}, {QStringLiteral("Sans"), {}}});
  EXPECT_EQ(selection.count(), 0) << "the list is filled without a selection signal";
  ASSERT_EQ(liste.count(), 3);
  EXPECT_EQ(liste.currentRow(), -1);
  EXPECT_TRUE(liste.selectedItems().isEmpty());
  EXPECT_EQ(liste.item(0)->text(), "FR 001");
  EXPECT_EQ(liste.item(0)->data(Qt::UserRole).toInt(), 12);
  EXPECT_EQ(liste.item(1)->data(Qt::UserRole).toInt(), 5);
  EXPECT_FALSE(liste.item(2)->data(Qt::UserRole).isValid());
  EXPECT_EQ(liste.findItems(QStringLiteral("FR 002"), Qt::MatchExactly).value(0), liste.item(1));
  // The items are the list's own: a later change of an item reaches the views, a row can be taken.
  QSignalSpy change(liste.model(), &QAbstractItemModel::dataChanged);
  liste.item(1)->setData(Qt::UserRole, 6);
  EXPECT_EQ(change.count(), 1);
  delete liste.takeItem(0);
  ASSERT_EQ(liste.count(), 2);
  EXPECT_EQ(liste.item(0)->data(Qt::UserRole).toInt(), 6);
  liste.setCurrentRow(1);
  EXPECT_EQ(selection.count(), 1);

  // Filled again: the former items are gone.
  ui::remplirEnBloc(&liste, {{QStringLiteral("Seul"), 3}});
  ASSERT_EQ(liste.count(), 1);
  EXPECT_EQ(liste.item(0)->text(), "Seul");
  EXPECT_EQ(liste.currentRow(), -1);
}

}  // namespace
}  // namespace korvel
