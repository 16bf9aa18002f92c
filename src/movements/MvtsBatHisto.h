#pragma once
// "Mvts_Bat_Histo": the occupation of the buildings over the lots window's period. Every building
// (a shaded row), followed by the stays of lots in it (RegistreLieux, occupationBatiments).
// "Impression" prints the register "Registre d'occupation des Bâtiments", the surfaces lengthened
// with leading blanks to ten characters (the grid keeps them so).
#include "FenetreRegistresImprimes.h"

namespace korvel::mouvements {

inline const QString kTitreImpressionBatiments = QStringLiteral("Registre d'occupation des Bâtiments -  du ");

class Mvts_Bat_Histo : public RegistreOccupation {
  Q_OBJECT
 public:
  explicit Mvts_Bat_Histo(QWidget* parent = nullptr);
};

}  // namespace korvel::mouvements
