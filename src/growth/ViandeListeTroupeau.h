#pragma once
// "Viande_ListeTroupeau", the pick list of the growth window ("Liste des animaux de
// l'exploitation"): the flock of the herd option and "Sortis" box last chosen, the newest animal
// first, each with the figures of its newest weighing of the same number and band. The right
// button copies the rows selected into the growth window's "Animaux concernés" (Viande.Grid2);
// the pop-up menu of a double-click on the number, the category or the lot sorts the rows, opens
// the search panel of that column (last five digits of the number, order, categories, lot) or
// brings the whole list back. The list reads its files when it loads and at "Ensemble du
// Troupeau" only: what was saved meanwhile shows then.
#include "ListeTroupeau.h"
#include "TroupeauCroissance.h"

namespace korvel::croissance {

class Viande_ListeTroupeau : public ui::ListeTroupeau {
  Q_OBJECT
 public:
  explicit Viande_ListeTroupeau(QWidget* parent = nullptr);

  void RemplirListeTroupeau() override;
  void OuvrirRecherche() override;
  void ChercherAnimaux(int index) override;
  void TrierGrille(bool croissant) override;

 protected:
  // The number (and the other columns 0 to 4) and the lot.
  bool menuSurColonne(int colonne) const override;
  // Noted as the animal chosen (NumAnimalCourant).
  void animalChoisi(int numero) override;
  // Viande.Grid2, the growth window loaded when it is not.
  ui::Grille* grilleSelection() override;

 private:
  // The rows found or read, laid in the grid in one go, with the growth grids' layout and the
  // column settings; rows 1, 3, 5 ... shaded, row 1 column 1 current.
  void afficher(const std::shared_ptr<ui::LignesEnregistrements>& lignes);
  TroupeauTenu tenu_;  // the rows of the last load or sort, with their marks
  // The rows held before those: the storage the next load or sort fills again (the two sets used
  // in turn, the rows shown kept while the new ones are laid).
  std::shared_ptr<ui::LignesEnregistrements> reserve_;
};

}  // namespace korvel::croissance
