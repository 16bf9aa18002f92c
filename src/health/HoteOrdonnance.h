#pragma once
// A sheet whose grid lists the prescription lines of one intervention (the two intervention entry
// sheets and their two consultation sheets). The prescription sheets find their host by its window
// name and hand it the line they saved through this one method.
#include <cstdint>

#include "EnrOrdo.h"

namespace korvel::sanitaire {

class HoteOrdonnance {
 public:
  virtual ~HoteOrdonnance() = default;
  // Shows line `numeroLigne` (its record number in ProvOrdo.fic on an entry sheet, in OrdoMedic.fic
  // on a consultation sheet): the row whose first column holds that number is rewritten from
  // `ligne`; without such a row, the line takes a new row.
  virtual void afficherLigneOrdonnance(std::int16_t numeroLigne, const EnrOrdo& ligne) = 0;
};

}  // namespace korvel::sanitaire
