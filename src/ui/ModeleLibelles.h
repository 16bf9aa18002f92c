#pragma once
// A list of labels, each with the number of the record it names (Qt::UserRole), for the lists and
// pick lists that a window fills again and again from files of up to 32,767 records: the rows are
// replaced whole in one reset, without an item object per row.
#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace korvel::ui {

class ModeleLibelles : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ModeleLibelles(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  struct Ligne {
    QString libelle;
    int numero = 0;
  };
  // Replaces every row.
  void remplacer(std::vector<Ligne> lignes);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<Ligne> lignes_;
};

}  // namespace korvel::ui
