#pragma once
// The weaning of the lambs gathered in the selection of Repro_Sevrage ("Enregistrer le sevrage"),
// lamb by lamb: each lamb is flagged weaned in Identites.fic and struck off the lamb list of its
// dam's lambing; the row that strikes off the last lamb of a list gives the dam a weaning event
// (kind 8 "Sevrage", dated with the panel's date, her lot, category and rank as recorded at the
// lambing) and cancels her most recent planned "Sevrage" appointment of the agenda. Nothing else
// changes: the lamb's lot and category, the dam's state and lactation stay as they are.
//
// Every write is planned before the first one, so that a refusal (a full Repro.fic) writes nothing;
// the plan is then written in order, and a plan stopped by a failed write is completed by running it
// again from where it stopped.
#include <string>
#include <vector>

#include "EnrIdentite.h"
#include "EnrRepro.h"
#include "PlanEcriture.h"
#include "Resultat.h"

namespace korvel::repro {

// What the weaning reads of a row of the selection.
struct LigneSevrage {
  std::string animal;    // column 0: the lamb's record number
  std::string agnelage;  // column 1: the record number of its dam's lambing
  std::string mere;      // column 8: the dam's national number
};

// The weaning's writes, in order; the lambs' identities belong to part kAgneau.
struct PlanSevrage {
  static constexpr int kAgneau = 0;
  PlanEcriture ecritures;
};

// Plans the weaning of these rows, in order, dated `date` (the date box's text as it stands, empty
// "__/__/____" included):
//  - a row whose column 0 names no animal (empty, 0, past the last identity record, or deleted)
//    is passed over;
//  - the lamb: its identity, every field as read, with Sevre 1;
//  - its litter, when column 1 names a lambing (kind 9, not deleted, within the count; otherwise
//    the row stops at the lamb): the slots of the lambing's lamb list whose numeric value is above
//    0, less the first that equals the lamb's short number; when one was struck off, the list
//    rewritten with those left, each in its six-character slot; and when that was the last one,
//    the dam's most recent agenda entry "Repro" / "Sevrage" for the number of column 8 not yet
//    cancelled (none when there is none) and her weaning event. A lamb missing from the list
//    leaves the lambing as it is.
// Rows of one litter see the list as the rows before them left it. Refused, with nothing planned,
// when Repro.fic cannot take the weaning events.
Resultat planifierSevrage(const std::vector<LigneSevrage>& lignes, const std::string& date, PlanSevrage& plan);

// Writes the plan from write `faites` on, in order; `faites` counts the writes done. A write that
// fails stops it: the message names the file, says how many lambs stay weaned and that a new click
// completes the weaning (calling again with the same plan and count).
Resultat executerSevrage(PlanSevrage& plan, int& faites);

}  // namespace korvel::repro
