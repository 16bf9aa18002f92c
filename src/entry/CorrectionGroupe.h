#pragma once
// The correction of a group of animals from the group consultation sheet, without widgets. The
// sheet shows the first animal of the group; what the user changed there is carried into every
// listed animal's identity, first lot placement and first weighing, each keeping what its own
// records hold in every other field.
#include <string>
#include <vector>

#include "Resultat.h"
#include "EnregistrementsAnimal.h"

namespace korvel::entree {

// An animal the correction went through: its record number and the identity it now holds (what the
// hand-off file, the register row and the pedigree sheet are given).
struct AnimalCorrige {
  int n = 0;
  std::string numNational;  // trimmed
  int bande = 0;
  std::string ordre;        // trimmed
};

// What a correction of a group wrote.
struct BilanGroupe {
  std::vector<AnimalCorrige> animaux;  // the listed animals that name a record, in list order
};

// The first weighing of an animal of a group: only its category and lot follow the sheet, when those
// boxes changed; its date, age, weights and count stay (a group's entry weighing is not turned into
// a weighing at birth).
EnrViande peseeCorrigeeGroupe(const EnrViande& lue, const SaisieAnimal& chargee, const SaisieAnimal& saisie, int r);

// Corrects the animals whose record numbers are listed, in list order. A number that names no
// animal of Identites.fic (0, past the end of the file, a deleted slot) is passed over. Before the
// first write every animal's stored number and order are checked for the hand-off file: a refusal
// names the animal and writes nothing. The first placements and first weighings are found in one
// pass over each file, by the national number each identity record holds. Each file is then
// written once, animal after animal: the identities, the placements, the weighings; last the
// hand-off file names the last animal with its own band and order. A failure names the file and the
// animal it stopped at and says what stays corrected; the same save made again completes the
// correction (every write is a rewrite in place, nothing is appended). When no box changed since
// the loading nothing is written at all, the hand-off file included.
Resultat enregistrerCorrectionGroupe(const std::vector<int>& numeros, const SaisieAnimal& chargee,
                                     const SaisieAnimal& saisie, BilanGroupe& bilan);

}  // namespace korvel::entree
