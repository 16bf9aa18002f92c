#pragma once
// The provisional prescription lines: the lines of the prescription being typed on an intervention
// entry sheet, \Sanitaire\ProvOrdo.fic, records 1 to the count of CourProvOrdo.fic (EnrOrdo with
// NumEnr 0 and a blank prescription number). A line taken out of the grid before the save is marked
// "@@@" in its prescription number and is neither listed nor copied. The file lives from the first
// line typed until the entry sheet closes, which discards it.
#include <vector>

#include "LignesOrdonnance.h"
#include "Resultat.h"

namespace korvel {

// The provisional lines not taken out, in record order, with their numbers.
std::vector<LigneOrdonnance> lignesProvisoires();

// Takes provisional line n out: "@@@" in its prescription number, every other field as read. A
// number outside 1 to the provisional count writes nothing.
Resultat retirerLigneProvisoire(int n);

// Discards every provisional line: the count written 0, then the file deleted (a failure of the
// deletion passed over: with a count of 0 no line of it is read).
Resultat abandonnerLignesProvisoires();

}  // namespace korvel
