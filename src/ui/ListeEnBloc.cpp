#include "ListeEnBloc.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace korvel::ui {

ModeleListeEnBloc::ModeleListeEnBloc(std::vector<ElementListe> elements, QObject* parent)
    : QAbstractListModel(parent), elements_(std::move(elements)) {}

int ModeleListeEnBloc::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(elements_.size());
}

QVariant ModeleListeEnBloc::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const ElementListe& e = elements_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return e.texte;
  if (role == Qt::UserRole) return e.donnee;
  return {};
}

Qt::ItemFlags ModeleListeEnBloc::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool ModeleListeEnBloc::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
  beginRemoveRows(parent, row, row + count - 1);
  elements_.erase(elements_.begin() + row, elements_.begin() + row + count);
  endRemoveRows();
  return true;
}

void remplirEnBloc(QComboBox* liste, std::vector<ElementListe> elements) {
  if (!liste) return;
  const QSignalBlocker bloque(liste);
  // The list owns its model: the former one goes with it.
  liste->setModel(new ModeleListeEnBloc(std::move(elements), liste));
  liste->setCurrentIndex(-1);
  if (liste->isEditable()) liste->setEditText(QString());
}

}  // namespace korvel::ui
