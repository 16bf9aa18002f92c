#pragma once
// Ident_Sorties_Cons: the stored exit of the animal NumAnimalCourant names, shown and corrected. Its
// save rewrites the exit record and marks the animal exited; AnnulerSortie cancels the exit.
#include "FicheSortie.h"

namespace korvel::sorties {

class Ident_Sorties_Cons : public FicheSortie {
  Q_OBJECT
 public:
  explicit Ident_Sorties_Cons(QWidget* parent = nullptr);
  void chargement() override;
  void enregistrer() override;
  // Cancels the exit: the exit record keeps only the animal's identity, the animal is present again;
  // then the sheet closes. No control offers it.
  void AnnulerSortie();
  // Shows the entry consultation sheet of the same animal; this sheet stays open.
  void OuvrirFicheEntree();
};

}  // namespace korvel::sorties
