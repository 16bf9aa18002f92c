#pragma once
// The lots of \Identite\Lots.fic as every list of lots reads them: lot n is record n, CourLots.fic
// holds the highest lot number, and a lot whose name begins with "@@@" is deleted.
#include <functional>
#include <optional>
#include <string>

#include "EnrLot.h"

namespace korvel {

// The text of a lot in the lists: its number in four digits, a blank, its trimmed name
// ("0003 Agnelles").
std::string texteLot(int numLot, const std::string& nomLot);

// Visits the lots 1 to the count of CourLots.fic (never past the end of Lots.fic), deleted ones
// left out. With `nomEtNumero`, only NumLot and NomLot are decoded.
void parcourirLots(const std::function<void(int numero, const EnrLot&)>& visiter, bool nomEtNumero = false);

// Lot n of Lots.fic; nothing when the file holds no such record.
std::optional<EnrLot> lireLot(int numero);

}  // namespace korvel
