#pragma once
// The save of a new health intervention on animals, apart from its sheets: one EnrMedic per animal
// (\Sanitaire\Medic.fic), each with its own copy of every prescription line (\Sanitaire\OrdoMedic.fic,
// numbered animal after animal, all carrying the prescription number), and
//  - on the health sheet, the planning of each animal (PlanificationSanitaire.h): its reminder,
//    treatment and withdrawal days in the agenda, and its health state when a withdrawal results;
//  - on the reproduction sheet, the link of the reproduction event just saved (the last record of
//    \Sanitaire\Repro.fic) to the last intervention and the last line written.
// Every number the save needs is taken, and checked to fit, before the first write; the count files
// are written after every record (Medic, provisional lines back to 0, lines, agenda).
#include <cstdint>
#include <string>
#include <vector>

#include "LignesOrdonnance.h"
#include "Resultat.h"

namespace korvel::sanitaire {

// An animal of the intervention, as the grid it comes from lists it.
struct AnimalIntervention {
  int numAnimal = 0;        // its record number in the parallel animal files
  std::string numNational;
  std::string bande;        // the band as listed ("07")
  std::string nom;          // EnrMedic.Nom (the name, or the order text of a reproduction event)
  std::string lot;
};

// The animal a grid row names, when the number its grid keeps for it is 1 to 32,767; else none (an
// empty row, or a number no animal file can hold).
bool animalValable(int numAnimal);

struct SaisieIntervention {
  std::string date;          // as the date box shows it
  std::int16_t type = 1;     // 0 prophylaxis, 1 affection, 2 reproduction
  std::string intervenant;
  std::string objet;
  std::string ordonnance;
  std::string cout;
  std::string analyses;      // first 200 characters
  std::string observation;   // first 200 characters
  std::vector<AnimalIntervention> animaux;  // the animals that get a record, in grid order
  std::vector<LigneOrdonnance> lignes;      // the provisional lines to copy, in record order
  bool planifier = true;     // the agenda entries and the health state (the health sheet)
  bool lier = false;         // the link into the last reproduction event (the reproduction sheet)
};

// What the save wrote. The sheet keeps it from one click to the next: after a save stopped by a
// failed write it names the slots already written, and the next click completes that same
// intervention at those numbers instead of writing a second one.
struct BilanIntervention {
  int premiere = 0, derniere = 0;  // the EnrMedic records written
  int derniereLigne = 0;           // the last line of OrdoMedic.fic written, 0 none
  int entreesAgenda = 0;           // agenda entries written
  int evenementLie = 0;            // the record of Repro.fic linked, 0 none
  // The slots written so far, in the order of the save: the records of the animals in Medic.fic,
  // the line copies in OrdoMedic.fic, the entries in Agenda.fic.
  std::vector<int> interventions, lignes, agenda;
  bool termine = false;  // every record and every count written

  // A save wrote part of the intervention and stopped.
  bool enPartie() const { return !termine && (!interventions.empty() || !lignes.empty() || !agenda.empty()); }
};

// The save, the checks of the sheets done (affection, prescription number, date, animals). Refused
// with nothing written when a file cannot number what the save needs. A failed write stops the save
// with the store's message naming the file and saying that the records written before it stay.
// Called again with the same `bilan` after such a stop, the save completes the same intervention:
// every record is written again whole, those already written at their numbers and the others at
// new ones; a slot of the earlier try that the entry no longer needs (an animal, a line or an
// agenda day fewer) is marked deleted; no count is ever set back. The provisional lines' count is
// set back to 0 last, once everything else is written, so that a retry still reads the lines.
Resultat enregistrerIntervention(const SaisieIntervention& s, BilanIntervention& bilan);

}  // namespace korvel::sanitaire
