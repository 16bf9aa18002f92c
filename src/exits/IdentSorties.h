#pragma once
// Ident_Sorties: the exit of one animal record, opened by "Sortie" of the entry consultation sheet for
// the animal NumAnimalCourant names. Its save writes the exit record, marks the animal exited and,
// when the litter and group journal holds an event of the animal, continues it.
#include "FicheSortie.h"

namespace korvel::sorties {

class Ident_Sorties : public FicheSortie {
  Q_OBJECT
 public:
  explicit Ident_Sorties(QWidget* parent = nullptr);
  void chargement() override;
  void enregistrer() override;
};

}  // namespace korvel::sorties
