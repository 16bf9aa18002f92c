#pragma once
// "Mouvements_Troupeau": the flock list. The list window of the lot lists, without lot, change of
// lot or right-button action: its loading lists every animal of the register that is not deleted,
// present or gone, newest first, and it has the lists' double-click, pop-up menu, search and sort.
// Each time it becomes the active window again while an animal is chosen (NumAnimalCourant), the
// row of that animal shows its records as they now stand. It writes no file.
#include "ListeAnimaux.h"

namespace korvel::mouvements {

inline const QString kTitreTroupeau = QStringLiteral("Trevane - Korvel - Liste du Troupeau");

class Mouvements_Troupeau : public ListeAnimaux {
  Q_OBJECT
 public:
  explicit Mouvements_Troupeau(QWidget* parent = nullptr);

  // The list's loading, then the caption followed by the farm's suffix.
  void chargement() override;

 protected:
  void remplir() override;
  bool event(QEvent* e) override;
};

}  // namespace korvel::mouvements
