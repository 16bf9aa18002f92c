#pragma once
// Ident_Entrées_Cons: the entry sheet of an animal already in the register, to look at and correct.
// It shows the animal whose record number NumAnimalCourant held when the sheet loaded, and keeps
// that number: its save, "Sortie" and "Suite (Généalogie)" act on that animal whatever another
// window has put in NumAnimalCourant since.
#include "FicheEntree.h"

namespace korvel::entree {

class Ident_Entrees_Cons : public FicheEntree {
  Q_OBJECT
 public:
  explicit Ident_Entrees_Cons(QWidget* parent = nullptr);

  void chargement() override { ChargerFicheConsultation(); }
  // The loading: the lists, then the identity record of the animal NumAnimalCourant.
  void ChargerFicheConsultation();
  void RechargerListesSaisie() override;
  // "Sortie": the exit sheet of the animal shown.
  virtual void Sortie();

  // The record number of the animal shown (0: none).
  int numeroAnimal() const { return numero_; }

 protected:
  // EnregistrerEntreeCons: the correction save.
  void enregistrer(int index) override;

  // The lists of the loading: entry causes, breeds (the default breed shown), suppliers, carriers,
  // categories and lots.
  void remplirListesConsultation();
  // The fields of an identity record into the boxes.
  void afficherIdentite(const EnrIdentite& e);

  SaisieAnimal chargee_;  // the sheet as loaded (or as last saved)

 private:
  int numero_ = 0;
};

}  // namespace korvel::entree
