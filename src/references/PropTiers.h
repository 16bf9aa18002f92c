#pragma once
// The address book window "PropTiers": a module window with "MENU GENERAL" and one item per list
// of third parties. Its loading opens the seven list editors over it, in their order; an item
// brings its editor forward (loading again one the user closed); "Aide" opens the manual. It holds
// no data and writes no file; unloading it unloads the editors still open.
#include "FenetreModule.h"

namespace korvel::references {

inline const QString kTitreCarnet = QStringLiteral("Trevane - Korvel - Carnet d'adresses");

class PropTiers : public ui::FenetreModule {
  Q_OBJECT
 public:
  explicit PropTiers(QWidget* parent = nullptr);

  void chargement() override;
};

}  // namespace korvel::references
