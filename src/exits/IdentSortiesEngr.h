#pragma once
// Ident_Sorties_Engr: the exit of part of a batch (a group entered together or a litter: one animal
// record standing for several animals), NumAnimalCourant naming the batch. The males and females
// leaving are checked against those remaining (counters 11 and 12 of the batch's state); the save
// writes the exit record, the batch marked exited with its new counters, and a "Sortie" event of
// the litter and group journal.
#include "FicheSortie.h"

namespace korvel::sorties {

class Ident_Sorties_Engr : public FicheSortie {
  Q_OBJECT
 public:
  explicit Ident_Sorties_Engr(QWidget* parent = nullptr);
  void chargement() override;
  void enregistrer() override;
};

}  // namespace korvel::sorties
