#pragma once
// The rules of the health interventions of \Sanitaire\Medic.fic (EnrMedic), which every health
// window follows: the scan of the file, the numbers a save takes for the animals of one
// intervention, the summary of its prescription lines stored in the record, and the two ways a
// record is marked deleted (by the register, which empties the slot, and with its animal, which
// keeps the other fields).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "Enregistrement.h"
#include "Resultat.h"

namespace korvel {

class PlanEcriture;

// The last intervention a reader visits: the count of CourMedic.fic, never past the file's end.
int derniereIntervention();

// Visits the interventions 1 to derniereIntervention() that are not deleted, in record order,
// decoding the fields of `d` (all of them by default).
void parcourirInterventions(const std::function<void(int n, const EnrMedic&)>& visiter,
                            const Disposition<EnrMedic>& d = EnrMedic::disposition());

// Visits the interventions whose numbers are listed (any order; numbers outside 1 to
// derniereIntervention() and deleted records are passed over), each once, in record order, read in
// one pass of the file.
void parcourirInterventions(const std::vector<int>& numeros, const std::function<void(int n, const EnrMedic&)>& visiter,
                            const Disposition<EnrMedic>& d = EnrMedic::disposition());

// The same two visits handing the bytes of each record (its whole slot, valid during the call) in
// place of a decoded record: for the grids that keep the bytes of the fields they show.
void parcourirInterventionsOctets(const std::function<void(int n, const char* slot)>& visiter);
void parcourirInterventionsOctets(const std::vector<int>& numeros, const std::function<void(int n, const char* slot)>& visiter);

// The last intervention of each animal of `animaux` (their record numbers in Identites.fic): the
// live intervention of highest record number whose NumAnimal is the animal's number, whatever its
// date. Medic.fic is read once from its last record down, and the reading stops as soon as every
// animal listed has its intervention. Visits them as visiter(animal, n, record), the fields of `d`
// decoded (NumNational and NumAnimal among them); an animal without intervention is not visited.
void parcourirDernieresInterventions(const std::vector<int>& animaux,
                                     const std::function<void(int animal, int n, const EnrMedic&)>& visiter,
                                     const Disposition<EnrMedic>& d = EnrMedic::disposition());

// The same handing each last intervention's bytes (its whole slot, valid during the call).
void parcourirDernieresInterventionsOctets(const std::vector<int>& animaux,
                                           const std::function<void(int animal, int n, const char* slot)>& visiter);

// Intervention n; nothing when n names no record of the file (0, past the count or the file's end)
// or a deleted one.
std::optional<EnrMedic> lireIntervention(int n);

// --- Saving -----------------------------------------------------------------------------------------

// The numbers of the records of one intervention on `combien` animals, taken together at the moment
// of the save: `premier` to `premier + combien - 1`, refused as a whole (nothing to write) when the
// file cannot hold the last. Numbers are never reused: a deleted record keeps its slot.
Resultat numerosInterventions(int combien, int& premier);

// Writes intervention `e` at number n with its NumEnr set to n. The count file is the save's to
// raise once its records are written (avancerCompteur(compteurs::Medic, last)).
Resultat ecrireIntervention(int n, EnrMedic e);

// What a record keeps of the prescription lines of its intervention.
struct ResumeOrdonnance {
  std::string DebutTraitement;   // the earliest of the intervention date and the lines' starts
  std::string FinTraitement;     // the latest of the intervention date and the lines' ends
  std::string Rappel;            // "Oui" when a line has a reminder date, else "Non"
  std::string RemanenceLait;     // the largest milk withdrawal, as the first line holding it writes it
  std::string RemanenceViande;   // the same for the meat withdrawal
  std::string TraitesEliminees;  // the same for the milkings discarded
  bool operator==(const ResumeOrdonnance&) const = default;
};

// The summary of the lines typed for an intervention of `dateInter`. A date of a line takes part
// when its numeric value is above 0 (a date was typed); dates are compared as calendar dates, and
// a treatment date starts from the intervention date (a line's start on that same day, or an
// intervention date that is no date, gives way to the line). A withdrawal value is compared as a
// number; it stays empty when no line has one above 0, and on equal values the earlier line's text
// is kept. No line: start and end are the intervention date, "Non", the three values empty.
ResumeOrdonnance resumerOrdonnance(std::string_view dateInter, const std::vector<EnrOrdo>& lignes);
// Copies the summary into the record's fields.
void appliquerResume(EnrMedic& e, const ResumeOrdonnance& r);

// --- Deletion marks ----------------------------------------------------------------------------------

// The register's deletion of intervention n: its slot becomes zero bytes but for "@@@" and 17 blanks
// in NumNational. Nothing is kept of the intervention.
Resultat effacerIntervention(int n);

// The deletion of an animal: every live intervention whose trimmed national number is `numNational`
// and that names this animal's record number (or none, 0) gets "@@@" at the start of NumNational,
// every other field written back as read, the writes added to `plan`.
void planifierMarqueInterventionsAnimal(PlanEcriture& plan, std::string_view numNational, int numAnimal);

}  // namespace korvel
