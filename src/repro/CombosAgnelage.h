#pragma once
// The drop-down lists of the lambing sheet and of its consultation sheet: a list filled from the
// entry sheets' lists in one step (a list of lots or of contacts may hold 32,767 items: one model
// reset, not one insertion per item), and a text shown in a list without running its choice.
#include <QAbstractListModel>
#include <QComboBox>
#include <QSignalBlocker>
#include <vector>

#include "Conversions.h"
#include "ListesEntree.h"

namespace korvel::repro {

// The items of one list: their texts and their item data (Qt::UserRole), in order.
class ModeleListeAgnelage : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void remplir(const std::vector<entree::Element>& elements) {
    beginResetModel();
    textes_.clear();
    donnees_.clear();
    textes_.reserve(elements.size());
    donnees_.reserve(elements.size());
    for (const entree::Element& e : elements) {
      textes_.push_back(q(e.texte));
      donnees_.push_back(e.donnee ? QVariant(*e.donnee) : QVariant());
    }
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(textes_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto r = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return textes_[r];
    if (role == Qt::UserRole) return donnees_[r];
    return {};
  }

 private:
  std::vector<QString> textes_;
  std::vector<QVariant> donnees_;
};

// The items with their data; no item chosen and an empty text.
inline void remplirListeAgnelage(QComboBox* c, const std::vector<entree::Element>& elements) {
  const QSignalBlocker bloque(c);
  auto* modele = dynamic_cast<ModeleListeAgnelage*>(c->model());
  if (!modele) {
    modele = new ModeleListeAgnelage(c);
    c->setModel(modele);
  }
  modele->remplir(elements);
  c->setCurrentIndex(-1);
  c->setEditText(QString());
}

// The list's text := `texte`, its item chosen when it lists it.
inline void afficherTexteListe(QComboBox* c, const QString& texte) {
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(c->findText(texte));
  c->setEditText(texte);
}

}  // namespace korvel::repro
