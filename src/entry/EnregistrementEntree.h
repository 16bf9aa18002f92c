#pragma once
// The two saves of the entry sheets: the records of a new animal, and the correction of an existing
// one, each with the hand-off file; the records themselves are built by EnregistrementsAnimal.
#include <vector>

#include "EnregistrementsAnimal.h"
#include "Resultat.h"

namespace korvel::entree {

// What the save of a new animal wrote. The sheet keeps it from one click to the next: after a save
// that stopped half-way it names the animal begun, and the next save completes that same animal.
struct BilanNouvel {
  int n = 0;                  // the animal's number once its identity record is written (0 before)
  int placement = 0;          // L, record of AnimLots.fic, once written
  int pesee = 0;              // V, record of Viande.fic, once written
  std::vector<int> agenda;    // records of Agenda.fic written
  bool termine = false;       // every record and every count written

  // A save wrote part of the animal and stopped.
  bool enPartie() const { return n != 0 && !termine; }
};

// Saves a new animal: takes N past the animal files, writes identity, state, pedigree and exit
// records N, then CourIdentites.fic and the hand-off file CourAnimal.fic; the lot placement L, then
// its count; the weighing at birth V, then its count; and, when the birth date is there, one agenda
// entry per row of the production plan, then their count. Every record is written before the count
// that names it. Every number is checked against the files' limit before anything is written, and
// so are the texts of the hand-off file: a refusal writes nothing.
// A write that fails stops the save and is reported; what was written before it stays, and the
// message names the animal begun. Called again with the same `bilan`, the save completes that
// animal: the records already written are written again whole at their numbers, the others take
// new numbers, and no count is ever set back; no second animal is made.
Resultat enregistrerNouvelAnimal(const SaisieAnimal& s, BilanNouvel& bilan);

// --- Correction of an existing animal ----------------------------------------------------------
// What the correction wrote.
struct BilanCorrection {
  int placement = 0;  // record of AnimLots.fic rewritten, 0 when none matched
  int pesee = 0;      // record of Viande.fic rewritten, 0 when none matched
};

// Saves the correction of animal n: its identity record; its first lot placement and its first
// weighing, both found by the national number the identity record held before the correction (a
// weighing marked deleted is passed over; nothing is found for a blank number); then the hand-off
// file. Nothing is written when n is no animal of the file.
Resultat enregistrerCorrection(int n, const SaisieAnimal& chargee, const SaisieAnimal& saisie, BilanCorrection& bilan);

}  // namespace korvel::entree
