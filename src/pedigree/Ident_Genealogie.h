#pragma once
// Ident_Généalogie: the pedigree sheet of an animal that the entry sheet has just created. Its
// loading reads the hand-off file \Identite\CourAnimal.fic once and keeps the animal it names
// (record number and identity); its save writes that animal's pedigree record, whatever the count
// file or the shared variables hold by then, closes the entry sheet, writes the animal's row into
// the register grid when the register is open, sets NumAnimalCourant to 0 and closes.
#include "FeuilleGenealogie.h"
#include "NomsFenetres.h"

namespace korvel::genealogie {

inline const QString kNomGenealogie = ui::noms::kIdentGenealogie;

class Ident_Genealogie : public ui::FeuilleGenealogie {
  Q_OBJECT
 public:
  explicit Ident_Genealogie(QWidget* parent = nullptr);

  // ChargerGenealogieEntree.
  void chargement() override;
  // EnregistrerGenealogieEntree ("Enregistrer"). A pedigree that cannot be written shows why and
  // leaves every window open.
  void EnregistrerGenealogieEntree();

  // The animal the sheet loaded.
  const AnimalGenealogie& animal() const { return animal_; }

 private:
  AnimalGenealogie animal_;
};

}  // namespace korvel::genealogie
