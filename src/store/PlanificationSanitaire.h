#pragma once
// What a health intervention plans for one animal: the agenda entries of kind "Sanitaire" (the
// reminder, the treatment days, the milk-withdrawal days) and the health state of the animal under
// withdrawal (EnrEtat.Sanitaire, DebutSanitaire, FinSanitaire). The intervention entry sheet plans
// each animal of a new intervention with these routines, and the consultation sheet its correction.
//
// The plan of an intervention dated `dateInter` with its prescription lines in their order:
//  - "Rappel": one entry on the reminder date of the last line that has one;
//  - "Traitement": the days of the last line's treatment, from its start to the day before its end
//    (both dates typed, the end after the start);
//  - "Rémanence": the milk-withdrawal days of the line whose withdrawal ends last, one per day from
//    the day after its base (its treatment end when typed, else the intervention date) to the base
//    plus its whole number of milk days; on equal last days the later line gives the days. A line
//    whose base is no date plans no withdrawal. The last of these days ends the withdrawal: it is
//    the animal's FinSanitaire.
// A date counts as typed when its numeric value is above 0; computed dates roll over like every
// calendar date of the program (29/02/2009 + 1 day is 02/03/2009).
#include <string>
#include <string_view>
#include <vector>

#include "EnrAgenda.h"
#include "EnrEtat.h"
#include "EnrOrdo.h"
#include "Resultat.h"

namespace korvel {

inline constexpr const char* kObjetRappel = "Rappel";
inline constexpr const char* kObjetTraitement = "Traitement";
inline constexpr const char* kObjetRemanence = "Rémanence";

struct EntreePlanifiee {
  std::string date;   // "dd/mm/yyyy"
  std::string objet;  // kObjetRappel, kObjetTraitement or kObjetRemanence
  bool operator==(const EntreePlanifiee&) const = default;
};

struct PlanSanitaire {
  // The reminder, then the treatment days, then the withdrawal days, each in date order. A plan
  // never holds more entries than the agenda can number (32,768 at most: a plan that long cannot
  // be written and its save is refused by the number check).
  std::vector<EntreePlanifiee> entrees;
  std::string finRemanence;  // the last withdrawal day; empty when no withdrawal day is planned
};

// The plan of one animal's intervention (the same for every animal of an intervention).
PlanSanitaire planifierIntervention(std::string_view dateInter, const std::vector<EnrOrdo>& lignes);

// True when the lines need an intervention date that `dateInter` does not give: a line carries a
// treatment start or end, or (when the save plans the withdrawal, `remanence`) a milk withdrawal
// above 0, while the intervention date is not typed (or reads as no date). The saves refuse such an
// intervention before writing anything.
bool dateInterventionRequise(std::string_view dateInter, const std::vector<EnrOrdo>& lignes, bool remanence = true);

// How an agenda entry names the animal: its national number trimmed, followed by " " and its band
// trimmed when the band's numeric value is above 0.
std::string animalAgenda(std::string_view numNational, std::string_view bande);

// The animal an intervention record was written for, as its agenda entries name it.
struct AnimalPlanifie {
  int numMedic = 0;          // the intervention record (EnrAgenda.NumActe)
  std::string numNational;   // as listed in the grid the animal comes from
  std::string bande;         // the band's text as listed ("07", "7", "" ...)
  std::string lot;
};

// The agenda records of a plan for one animal, numbered from `premier` in the plan's order: kind
// "Sanitaire", NumActe the intervention record, the animal's text and lot, `observation` (cut to
// the field's 120 characters).
std::vector<EnrAgenda> entreesAgendaPlan(const PlanSanitaire& plan, const AnimalPlanifie& animal,
                                         std::string_view observation, int premier);

// The health state of an animal under withdrawal: its affection or act, the intervention date and
// the last withdrawal day; every other field stays as read.
void appliquerEtatSanitaire(EnrEtat& etat, std::string_view objet, std::string_view dateInter,
                            std::string_view finRemanence);

// --- Writing -------------------------------------------------------------------------------------------

// The numbers of `combien` agenda entries appended together, taken at the moment of the save:
// `premier` to `premier + combien - 1`; refused as a whole ("Le fichier ... est plein") when the
// agenda cannot number the last. No entry: nothing to number, `premier` 0.
Resultat numerosAgenda(int combien, int& premier);

// Writes the entries at their NumEnr, \Agendas\Agenda.fic opened once. The count file is the
// save's to raise once every record of the save is written (avancerCompteur(compteurs::Agenda, ..)).
// `faits`, when given, receives how many entries were written before a failure stopped the others.
Resultat ecrireEntreesAgenda(const std::vector<EnrAgenda>& entrees, int* faits = nullptr);

// True when `animal` names an animal of the parallel animal files (1 to the count of
// CourIdentites.fic): only such an animal has a state record to rewrite.
bool animalAvecEtat(int animal);

// Reads the state record of `animal`, applies appliquerEtatSanitaire and writes it back at the same
// number; refused, nothing written, when animalAvecEtat(animal) is false.
Resultat ecrireEtatSanitaire(int animal, std::string_view objet, std::string_view dateInter,
                             std::string_view finRemanence);

}  // namespace korvel
