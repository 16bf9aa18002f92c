#pragma once
// The save of a reproduction event for the females chosen in the reproduction window
// (Repro_Saisie's "Enregistrer") and the save of a corrected event (Repro_Saisie_Cons), apart from
// the windows.
//
// For each female in turn, as the event calls for it: her agenda entries that the event makes
// obsolete cancelled; at an abortion or a lambing her category, a new lactation and her state "in
// lactation"; at a weaning her state "weaned" and the weaning date in her current lactation; at a
// lambing her planned weaning in the agenda and, at her first lambing, her record in the
// breeding-ewe list (the lambing record itself is the lambing sheet's); for the other events the
// expected lambing of her latest event that has one cleared, the event appended and its agenda
// entries (follow-ups and plan reminders) planned. A weaning then rewrites the lambing's lamb list
// and flags the lambs weaned.
//
// Every write is planned before the first one: the numbers of the records appended are taken then,
// so that a full file refuses the save with nothing written; the files are read once for all the
// females (no pass over a file per female). The plan is then written in order, the records first
// and each count file once at the end (a count never names a record not yet written); a plan
// stopped by a failed write is completed by running it again from where it stopped, so a second
// click makes no second copy.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "EnrEtat.h"
#include "EnrIdentite.h"
#include "EnrLacta.h"
#include "EnrRepro.h"
#include "EnrReproducteur.h"
#include "PlanEcriture.h"
#include "Resultat.h"

namespace korvel::repro {

inline constexpr const char* kChoisirEvenement = "Veuillez choisir un Evénement";
inline constexpr const char* kSevrageImpossible = "Cet animal n'est pas enregistré en lactation - Sevrage impossible";
inline constexpr const char* kRangIncorrect = "RANG AGNELAGE - Nombre incorrect";

// What the save reads of a row of the reproduction window's females grid.
struct FemelleChoisie {
  std::string animal;       // column 0: her record number in the animal files
  std::string numNational;  // column 2
  std::string bande;        // column 3
  std::string ordre;        // column 4
  std::string lot;          // column 5
  std::string categorie;    // column 6
};

// What the sheet holds when its save runs.
struct SaisieRepro {
  int type = 0;              // the event chosen, 1 "Chaleurs" to 10 "Synchro"
  std::string evenement;     // its name as Text0_0 holds it
  std::string pere, reserve1, racePere;  // Text0_1 to Text0_3
  std::string intervenant;   // Combo1_0
  std::string observation;   // RichTextBox_0, its lines ended by CR LF
  std::string rang;          // TextRg
  std::string date = kDateVide, dateVoir = kDateVide, dateTerme = kDateVide;  // MaskEdBoxDate_0 to _2
  // The female the sheet was opened for (the caption of Frame1), and the females, one per row of
  // the females grid (for a lambing, the sheet's female alone).
  std::string femelle;
  std::vector<FemelleChoisie> femelles;
  // A weaning: the lambing whose lambs were listed (0 when none was), the lambs weaned now (those
  // left in ListAgneaux) and the lambs as first listed (ListAgneauxBis).
  int agnelage = 0;
  std::vector<std::string> agneaux, agneauxListes;
};

// Every write of a save, in order, each belonging to its female (index in `femelles`), to the
// weaning's litter (kPortee) or to the count files (kComptes).
struct PlanRepro {
  static constexpr int kPortee = PlanEcriture::kSansPartie;
  static constexpr int kComptes = -2;
  PlanEcriture ecritures;
  std::vector<std::string> femelles;  // the national numbers of the females treated, in order
  std::vector<std::string> refusees;  // the females whose weaning is refused (not in lactation)
  int agnelage = 0;                   // a lambing: the number its record will take in Repro.fic
  int entreesAjoutees = 0;            // the agenda entries appended
  bool etatEcrit = false;             // a state record or a breeding-ewe record is written
  bool correction = false;
};

// The lambing `numero` of Repro.fic when it is one of the female `numNational`: a record of the
// count, not deleted, of kind 9, her national number (trimmed). Nothing otherwise.
std::optional<EnrRepro> agnelageDeLaFemelle(int numero, std::string_view numNational);

// The sire a lambing proposes: the ram of the female's most recent event (the highest record
// number, deleted ones never matching) that names one; nothing when none does.
struct Pere {
  std::string numNational, race;
};
std::optional<Pere> dernierPere(std::string_view numNational);

// Plans the save of the event `s` for its females, in their order.
//  - A row whose column 0 names no animal (empty, 0, past the last identity record, or deleted) is
//    passed over.
//  - A female's state record is record (column 0) when its trimmed national number is hers, else
//    the first record of Etat.fic that holds her number; without one her state, identity and
//    lactation stay as they are and she gets no breeding-ewe record.
//  - A full weaning (every lamb listed weaned now) of a female whose state is not "in lactation" is
//    refused for her: nothing is planned for her and her number goes to `refusees`.
//  - The lamb list and the lambs' flags are planned only when `s.agnelage` names a lambing of the
//    sheet's female (agnelageDeLaFemelle); a lamb
//    is flagged only when it is an animal whose number ends with its short number and whose
//    pedigree names the lambing's ewe as dam (the highest record number first); one that is none is
//    passed over.
// Refused with nothing planned: no event chosen, a rank beyond 32767, or a file that cannot take
// the records to append.
Resultat planifierEvenementRepro(const SaisieRepro& s, PlanRepro& plan);

// Plans the correction of event `numero`: the record rewritten with the sheet's type, name, rank,
// dates, ram, contact and remark, every other field as read; when the event's name is "Agnelage",
// "Chaleurs", "Insémination", "Lutte libre" or "Monte en main", the "Repro" entries this event
// planned for its female cancelled and its entries appended again (a lambing: "Sevrage" dated by
// the planned weaning; a heat: "Chaleurs", a mating: "Retour" dated by the heat check and
// "Agnelage" by the expected lambing). Refused with nothing planned: no event chosen, a rank beyond
// 32767, an event no longer in the file, or a full agenda.
Resultat planifierCorrectionRepro(int numero, const SaisieRepro& s, PlanRepro& plan);

// Writes the plan from write `faites` on; `faites` counts the writes done. A write that fails stops
// it: the message names the file, says for which females the event is recorded (or that the
// correction is written in part) and that a new click on "Enregistrer" completes it (calling again
// with the same plan and count).
Resultat executerPlanRepro(const PlanRepro& plan, int& faites);

}  // namespace korvel::repro
