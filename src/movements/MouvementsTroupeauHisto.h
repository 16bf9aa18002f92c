#pragma once
// "Mouvements_Troupeau_Histo": every recorded stay of every lot, newest first. A click does nothing.
#include "HistoriqueMouvements.h"

namespace korvel::mouvements {

class Mouvements_Troupeau_Histo : public HistoriqueMouvements {
  Q_OBJECT
 public:
  explicit Mouvements_Troupeau_Histo(QWidget* parent = nullptr);
};

}  // namespace korvel::mouvements
