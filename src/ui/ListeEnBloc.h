#pragma once
// A drop-down list filled with many items at once (a full address book or lot file: 32,767 items).
// Added one by one, each item costs an insertion into the list's model; here the texts and their
// item data go into one model of our own, given to the list in one step. The list then behaves as
// with its own model: item texts, item data (Qt::UserRole), findText, the edited text.
#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <vector>

class QComboBox;
class QListWidget;

namespace korvel::ui {

struct ElementListe {
  QString texte;
  QVariant donnee;  // the item data; invalid for none
};

class ModeleListeEnBloc : public QAbstractListModel {
  Q_OBJECT
 public:
  ModeleListeEnBloc(std::vector<ElementListe> elements, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Emptying the list (QComboBox::clear) removes every row.
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
  // The list's search of an exact text (findText) compares the texts themselves, without going
  // through an item index and a QVariant for each of the 32,767 rows; other searches as any model.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

 private:
  std::vector<ElementListe> elements_;
};

// Replaces the items of `liste` with `elements`, in their order; nothing is chosen and the text of an
// editable list is empty.
void remplirEnBloc(QComboBox* liste, std::vector<ElementListe> elements);

// Replaces the items of the list box `liste` with `elements`, in their order (the list box keeps its
// own items: its texts, item data and selection as with items added one by one). Each item is made
// with its data before it enters the list, and the rows go in without a change notice per row (the
// view takes them all at once), which a full file's list (32,767 items) would otherwise pay for each
// item. Nothing is current nor selected after.
void remplirEnBloc(QListWidget* liste, std::vector<ElementListe> elements);

}  // namespace korvel::ui
