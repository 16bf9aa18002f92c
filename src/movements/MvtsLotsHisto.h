#pragma once
// "Mvts_Lots_Histo": the register of lot movements over the lots window's period. Every stay of
// every lot of the lots grid that overlaps the period, grouped by lot: the lots in the reverse
// order of the lots grid, each lot's stays in recording order. A lot number or name equal to the
// row above's is written in white, so that each lot shows them on its first row only; the print
// leaves those cells blank, in the grid too. The lots grid's current cell ends on column 1 of its
// last row, as the walk over its rows leaves it.
#include "FenetreRegistresImprimes.h"

namespace korvel::mouvements {

inline const QString kTitreImpressionLots = QStringLiteral("Registre des Mouvements de Lots d'animaux -  du ");

class Mvts_Lots_Histo : public FenetreRegistresImprimes {
  Q_OBJECT
 public:
  explicit Mvts_Lots_Histo(QWidget* parent = nullptr);
  void Imprimer() override;

 protected:
  void construire() override;
};

}  // namespace korvel::mouvements
