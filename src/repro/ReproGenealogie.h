#pragma once
// "Repro_Généalogie", the pedigree sheet of the animal registered last (the last lamb of a
// lambing), on the pedigree sheets' tree: prefilled from the ewe chosen in the reproduction window
// and the ram of her latest mating, every sire box listing the rams, the dam's box the ewes once
// its "+" has opened their register. Its loading reads the hand-off file \Identite\CourAnimal.fic
// once and keeps the animal it names; "Enregistrer" writes that animal's pedigree record, shows the
// reproduction intervention sheet when the event was saved with one to follow, and closes the
// event sheet, the lambing sheet and itself. No command opens it: it is known by its name.
#include "FeuilleGenealogie.h"
#include "NomsFenetres.h"

namespace korvel::repro {

inline const QString kNomGenealogieAgnelage = ui::noms::kReproGenealogie;

class Repro_Genealogie : public ui::FeuilleGenealogie {
  Q_OBJECT
 public:
  explicit Repro_Genealogie(QWidget* parent = nullptr);

  void chargement() override;
  // "Enregistrer". A pedigree that cannot be written (the animal kept at loading no longer in the
  // register at its number, a band or rank beyond a 2-byte field, a failed write) shows why,
  // writes nothing and leaves every window open.
  void Enregistrer();

  const AnimalGenealogie& animal() const { return animal_; }

 private:
  AnimalGenealogie animal_;
};

}  // namespace korvel::repro
