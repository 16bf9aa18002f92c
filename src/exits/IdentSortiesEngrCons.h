#pragma once
// Ident_Sorties_Engr_Cons: a stored exit of part of a batch, shown and corrected. NumAnimalCourant
// names the batch and NumPorteeCourante the journal event of that exit, which must belong to the
// batch. The exit shown is first given back to the batch, so that the counts are checked against
// the animals remaining before it; a save without change leaves the batch's state as it was.
#include "FicheSortie.h"

namespace korvel::sorties {

class Ident_Sorties_Engr_Cons : public FicheSortie {
  Q_OBJECT
 public:
  explicit Ident_Sorties_Engr_Cons(QWidget* parent = nullptr);
  void chargement() override;
  void enregistrer() override;
};

}  // namespace korvel::sorties
