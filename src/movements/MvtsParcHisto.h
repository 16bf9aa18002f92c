#pragma once
// "Mvts_Parc_Histo": the occupation of the parcels over the lots window's period. For each parcel,
// its crops of the period (shaded rows), then the stays of lots on it (RegistreLieux,
// occupationParcelles). "Impression" prints the register "Registre d'occupation des Parcelles",
// the areas lengthened with leading blanks to ten characters (the grid keeps them so).
#include "FenetreRegistresImprimes.h"

namespace korvel::mouvements {

inline const QString kTitreImpressionParcelles = QStringLiteral("Registre d'occupation des Parcelles -  du ");

class Mvts_Parc_Histo : public RegistreOccupation {
  Q_OBJECT
 public:
  explicit Mvts_Parc_Histo(QWidget* parent = nullptr);
};

}  // namespace korvel::mouvements
