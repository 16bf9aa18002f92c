#pragma once
// "PropSanit", the module window of the health reference lists. It holds no data: its loading
// shows the eight health editors at their design places over it, its menu bar brings one forward
// (or loads it again), opens the health contacts of the address book and the help, "MENU GENERAL"
// leads to the other modules, and its closing unloads the editors and the health contacts, each
// running its own closing work (the label-only and plan editors rewrite their files).
#include <QString>
#include <QStringList>

#include "FenetreModule.h"

namespace korvel::references {

inline const QString kTitreSanit = QStringLiteral("Trevane - Korvel - Sanitaire");

// The editors the loading shows, in order; those not built are passed over.
const QStringList& editeursSanitaires();
// The windows the closing unloads, in order: the editors and the health contacts.
const QStringList& fenetresSanitaires();

class PropSanit : public ui::FenetreModule {
  Q_OBJECT
 public:
  explicit PropSanit(QWidget* parent = nullptr);
  void chargement() override;
};

}  // namespace korvel::references
