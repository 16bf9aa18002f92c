#pragma once
// Ident_Entrées: the sheet on which the breeder enters one breeding animal (a purchase), opened by
// the register's "Entrée Reproducteur". "Enregistrement" creates the animal's records and its
// register row and closes the sheet; "Suite (Généalogie)" creates them and goes on to the pedigree
// sheet of the new animal, the sheet staying open with its save buttons disabled. A save that stopped
// half-way (a full disk) leaves the sheet open; the next click completes the same animal.
#include "FicheEntree.h"

namespace korvel::entree {

class Ident_Entrees : public FicheEntree {
  Q_OBJECT
 public:
  explicit Ident_Entrees(QWidget* parent = nullptr);

  void chargement() override { ChargerFicheEntree(); }
  // The loading: today's date in the entry and lot boxes, the default destination and breed, the
  // lists of breeds, suppliers, carriers, categories and lots.
  void ChargerFicheEntree();
  void RechargerListesSaisie() override;

 protected:
  void enregistrer(int index) override;

 private:
  // What the saves of this sheet wrote so far: the animal begun by a save that stopped half-way.
  BilanNouvel bilan_;
};

}  // namespace korvel::entree
