#pragma once
// The lots of the farm as the lists and the lot search panels offer them.
#include <string>
#include <vector>

#include "EnrLot.h"

namespace korvel {

// The lots 1 to the count of CourLots.fic that Lots.fic holds, in record order, deleted ones
// ("@@@" at the start of the name) left out.
std::vector<EnrLot> lotsPresents();

// The text of a lot as the lists and the records show it: its number in four digits (a minus sign
// before a negative one), a blank, its trimmed name ("0012 Agnelles").
std::string texteLot(int numLot, const std::string& nomLot);

}  // namespace korvel
