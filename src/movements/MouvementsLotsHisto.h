#pragma once
// "Mouvements_Lots_Histo": the recorded stays of one lot, newest first, under a frame that names
// the lot. A click on a stay opens its correction sheet.
#include "HistoriqueMouvements.h"

namespace korvel::mouvements {

class Mouvements_Lots_Histo : public HistoriqueMouvements {
  Q_OBJECT
 public:
  explicit Mouvements_Lots_Histo(QWidget* parent = nullptr);

  // A click on data row `ligne`: the stay of that row becomes NumLotCourant and its correction
  // sheet opens; a row that names no stay (the empty row of an empty history) opens nothing.
  void ChoisirSejour(int ligne);
};

}  // namespace korvel::mouvements
