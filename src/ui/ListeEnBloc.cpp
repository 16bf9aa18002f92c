#include "ListeEnBloc.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QSignalBlocker>
#include <algorithm>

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

QModelIndexList ModeleListeEnBloc::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                         Qt::MatchFlags flags) const {
  const bool texteExact = (role == Qt::DisplayRole || role == Qt::EditRole) && value.typeId() == QMetaType::QString &&
                          (flags & ~Qt::MatchWrap) == (Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (!texteExact || start.parent().isValid() || start.column() != 0)
    return QAbstractListModel::match(start, role, value, hits, flags);
  const QString texte = value.toString();
  const int n = rowCount();
  const int depart = std::clamp(start.row(), 0, n);
  const int tours = flags.testFlag(Qt::MatchWrap) ? n : n - depart;
  QModelIndexList trouves;
  for (int k = 0; k < tours && (hits == -1 || trouves.size() < hits); ++k) {
    const int r = (depart + k) % n;
    if (elements_[static_cast<std::size_t>(r)].texte == texte) trouves.append(index(r, 0));
  }
  return trouves;
}

void remplirEnBloc(QComboBox* liste, std::vector<ElementListe> elements) {
  if (!liste) return;
  const QSignalBlocker bloque(liste);
  // The list owns its model: the former one goes with it.
  liste->setModel(new ModeleListeEnBloc(std::move(elements), liste));
  liste->setCurrentIndex(-1);
  if (liste->isEditable()) liste->setEditText(QString());
}

namespace {

// A list box item that holds its item data (Qt::UserRole) in a field of its own: made with it before
// it enters the list, it needs no change notice from the list's model.
class ElementAvecDonnee : public QListWidgetItem {
 public:
  ElementAvecDonnee(const QString& texte, QVariant donnee) : QListWidgetItem(texte), donnee_(std::move(donnee)) {}
  QVariant data(int role) const override { return role == Qt::UserRole ? donnee_ : QListWidgetItem::data(role); }
  void setData(int role, const QVariant& valeur) override {
    if (role == Qt::UserRole) donnee_ = valeur;
    QListWidgetItem::setData(role, valeur);
  }
  QListWidgetItem* clone() const override { return new ElementAvecDonnee(*this); }

 private:
  QVariant donnee_;
};

}  // namespace

void remplirEnBloc(QListWidget* liste, std::vector<ElementListe> elements) {
  if (!liste) return;
  {
    const QSignalBlocker bloque(liste);
    liste->clear();
  }
  {
    // The list was just emptied: the rows go in without a notice each, then the view takes the
    // whole list at once, as after the model's reset that emptied it.
    const QSignalBlocker bloque(liste);
    const QSignalBlocker silence(liste->model());
    for (ElementListe& e : elements) {
      QListWidgetItem* item = e.donnee.isValid() ? new ElementAvecDonnee(e.texte, std::move(e.donnee))
                                                 : new QListWidgetItem(e.texte);
      liste->insertItem(liste->count(), item);
    }
  }
  const QSignalBlocker bloque(liste);
  liste->reset();
  liste->setCurrentRow(-1);
}

}  // namespace korvel::ui
