#pragma once
// How a window hands animals to the pedigree sheet of existing animals without knowing it: the
// animal travels as a plain copy of its identity (AnimalGenealogie), and the pedigree module says,
// when it registers its windows, how its sheet takes one (it shows it, or lets it wait its turn while
// the sheet is open for another animal).
#include <functional>

#include "CourAnimal.h"

namespace korvel::ui {

// Shows the pedigree sheet of an existing animal for `animal`; nothing when no pedigree module is
// registered.
void ouvrirGenealogieCons(const AnimalGenealogie& animal);
// For the pedigree module: how its sheet takes an animal.
void definirOuvertureGenealogieCons(std::function<void(const AnimalGenealogie&)> ouvrir);

}  // namespace korvel::ui
