#pragma once
// "PropExpl", the farm settings module window. It holds no data: its loading shows the farm
// windows (the identity sheet, the summary of the animals present, the parcels and buildings
// registers, the crop list), its items bring each forward again, "MENU GENERAL" leads to the other
// modules, and its closing unloads the farm windows with it (a parcel's crop rotation stays open).
#include <QString>
#include <QStringList>

#include "FenetreModule.h"

namespace korvel::references {

inline const QString kTitreExpl = QStringLiteral("Trevane - Korvel -  Exploitation");

// The farm windows in the order the loading shows them and the closing unloads them; those not
// built are passed over.
const QStringList& fenetresExploitation();

class PropExpl : public ui::FenetreModule {
  Q_OBJECT
 public:
  explicit PropExpl(QWidget* parent = nullptr);
  void chargement() override;

 protected:
  bool event(QEvent* e) override;
};

}  // namespace korvel::references
