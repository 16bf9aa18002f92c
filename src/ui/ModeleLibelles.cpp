#include "ModeleLibelles.h"

namespace korvel::ui {

void ModeleLibelles::remplacer(std::vector<Ligne> lignes) {
  beginResetModel();
  lignes_ = std::move(lignes);
  endResetModel();
}

int ModeleLibelles::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

QVariant ModeleLibelles::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const Ligne& l = lignes_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return l.libelle;
  if (role == Qt::UserRole) return l.numero;
  return {};
}

}  // namespace korvel::ui
