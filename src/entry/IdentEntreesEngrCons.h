#pragma once
// Ident_Entrées_Engr_Cons: the consultation sheet of a group entry. It lists in ListIdent the
// animals of the rows selected in the register (from the register's current row to the end of its
// selection), shows the entry of the first of them, and corrects the whole group: what the user
// changed on the sheet goes into every listed animal's records, each keeping its own values in
// every other field. "Sortie" hands the list to the grouped exit, which copies it while it loads.
//
// ListIdent is the sheet's only memory of the group: one item per animal in register row order,
// its text the national number, its data (Qt::UserRole, int) the record number in Identites.fic.
#include "IdentEntreesCons.h"

class QListWidget;

namespace korvel::entree {

class Ident_Entrees_Engr_Cons : public Ident_Entrees_Cons {
  Q_OBJECT
 public:
  explicit Ident_Entrees_Engr_Cons(QWidget* parent = nullptr);

  // The loading: the group from the register's selection, the lists, then the first animal.
  void chargement() override;
  // "Sortie": the grouped exit Ident_Sorties_Gr, which takes the list; nothing is written.
  void Sortie() override;
  // Backspace, Delete or Cancel on ListIdent: the selected animal leaves the group once the user
  // confirms; nothing is written.
  void ExclureAnimal();

  // The record numbers of the listed animals, in list order.
  std::vector<int> numerosListes() const;

 protected:
  // EnregistrerEntreeEngrCons: the correction of every listed animal.
  void enregistrer(int index) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // The rows of the register's selection into ListIdent (none when the selection was made upwards);
  // false when the selection ends on no animal's row, and the sheet keeps its design values.
  bool listerSelectionRegistre();

  QListWidget* liste_ = nullptr;
};

}  // namespace korvel::entree
