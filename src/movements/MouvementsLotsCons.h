#pragma once
// "Mouvements_Lots_Cons": the correction of one recorded stay of a lot: its parcel, building,
// start, end and remark. "Enregistrer" rewrites the stay, its row of the lot history and, when it
// is the lot's current stay, the lot record and the lot's row of the lots window; the animals keep
// their copy. The sheet corrects the stay NumLotCourant named when it loaded.
#include "FeuilleSejour.h"

namespace korvel::mouvements {

inline const QString kTitreCorrection = QStringLiteral("Trevane - Korvel - Déplacement de Lot (Modification)");

class Mouvements_Lots_Cons : public FeuilleSejour {
  Q_OBJECT
 public:
  explicit Mouvements_Lots_Cons(QWidget* parent = nullptr);

  void chargement() override { ChargerMouvementLot(); }
  void ChargerMouvementLot();
  // "Enregistrer".
  void CorrigerMouvementLot();

  // The stay the sheet corrects (0: none, nothing can be saved).
  int sejour() const { return sejour_; }

 private:
  QGroupBox* cadre_ = nullptr;
  int sejour_ = 0;
};

}  // namespace korvel::mouvements
