#pragma once
// Ident_Généalogie_Cons: the pedigree sheet of an animal of the register. Its loading keeps the
// record number that NumAnimalCourant holds and the identity that the hand-off file
// \Identite\CourAnimal.fic gives at that moment, and shows the stored pedigree; its save rewrites
// that record with that identity, whatever NumAnimalCourant or the hand-off file hold by then,
// closes the consultation sheet and itself.
//
// A group entry hands several animals over at once: afficherGenealogieCons() shows the sheet for
// the first and keeps the others waiting; each save (or the close box) shows the sheet for the
// next animal, so that every animal gets its own sheet and its own record.
#include "FeuilleGenealogie.h"
#include "NomsFenetres.h"

namespace korvel::genealogie {

inline const QString kNomGenealogieCons = ui::noms::kIdentGenealogieCons;

class Ident_Genealogie_Cons : public ui::FeuilleGenealogie {
  Q_OBJECT
 public:
  explicit Ident_Genealogie_Cons(QWidget* parent = nullptr);

  // ChargerGenealogieCons.
  void chargement() override;
  // A sheet closed by its save or its close box goes on with the next animal waiting; closed by
  // another window (the register closing), it drops the waiting animals.
  void dechargement() override;
  // EnregistrerGenealogieCons ("Enregistrer"). A pedigree that cannot be written shows why and
  // leaves every window open.
  void EnregistrerGenealogieCons();

  // The animal the sheet loaded.
  const AnimalGenealogie& animal() const { return animal_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  AnimalGenealogie animal_;
  bool suivant_ = false;
};

// Shows the pedigree sheet of an existing animal for `animal` (its record number and the identity
// written into the hand-off file for it), setting NumAnimalCourant to its number. When the sheet
// is open for another animal, this one waits its turn.
void afficherGenealogieCons(const AnimalGenealogie& animal);
// How many animals wait for their pedigree sheet.
int genealogiesEnAttente();

}  // namespace korvel::genealogie
