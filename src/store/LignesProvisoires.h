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

// The provisional lines among `numeros` (the lines an entry sheet lists), not taken out, in record
// order, with their numbers. A line of the file that the sheet does not list is no line of its
// intervention: one left by an earlier run that could not be discarded when the sheet opened (a
// full disk) is never copied nor planned by its save.
std::vector<LigneOrdonnance> lignesProvisoires(const std::vector<int>& numeros);

// Takes provisional line n out: "@@@" in its prescription number, every other field as read. A
// number outside 1 to the provisional count writes nothing.
Resultat retirerLigneProvisoire(int n);

// Discards every provisional line: the count written 0, then the file deleted (a failure of the
// deletion passed over: with a count of 0 no line of it is read).
Resultat abandonnerLignesProvisoires();

}  // namespace korvel
