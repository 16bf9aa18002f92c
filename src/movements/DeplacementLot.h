#pragma once
// "Mouvements_Lots": the move of a lot to another parcel and building. The left frame shows the
// lot's current stay and takes the end and remark that close it; the right frame takes the new
// stay. "Enregistrer" closes the current stay, records the new one, makes it the lot's current
// stay, copies it into every animal of the lot, rewrites the lot's row of the lots window and
// closes the sheet. The sheet moves the lot NumLotCourant named when it loaded.
#include "FeuilleSejour.h"

class QLineEdit;

namespace korvel::mouvements {

inline const QString kTitreDeplacement = QStringLiteral("Trevane - Korvel - Déplacement de Lot");

class DeplacementLot : public FeuilleSejour {
  Q_OBJECT
 public:
  explicit DeplacementLot(QWidget* parent = nullptr);

  void chargement() override { ChargerDeplacementLot(); }
  void ChargerDeplacementLot();
  // "Enregistrer".
  void DeplacerLot();

  // The lot the sheet moves (0: none, nothing can be saved).
  int lot() const { return lot_; }

 private:
  std::array<QLineEdit*, 3> texte_{};
  int lot_ = 0;
};

// Yesterday by the system clock, "dd/mm/yyyy".
QString hier();

}  // namespace korvel::mouvements
