#pragma once
// "Mouvements_Paramètres": which of the 34 data columns the lot animal lists and the flock list
// show, one box per column as MvtsParamètres.fic says. The boxes "Lot", "Local 1" and "Local 2"
// cannot be changed. "OK" saves the boxes and closes the dialog; a list already open keeps its
// columns until it is opened again. Closing by the title bar saves nothing.
#include <QString>
#include <array>

#include "ColonnesLots.h"
#include "FenetresTypes.h"

class QCheckBox;

namespace korvel::mouvements {

inline const QString kTitreParametres = QStringLiteral("Trevane - Korvel - Paramètres d'affichage (Lots)");

// Captions of boxes 1 to 34 (index 0 unused).
const std::array<const char*, kColonnesLots + 1>& legendesColonnesLots();

class Mouvements_Parametres : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Mouvements_Parametres(QWidget* parent = nullptr);
  void chargement() override;

  QCheckBox* check(int i) const;
  // "OK": writes the file and closes the dialog. A file that cannot be written is said and the
  // dialog stays open.
  void EnregistrerParametres();

 private:
  std::array<QCheckBox*, kColonnesLots + 1> checks_{};
  ColonnesLots lues_{};
};

}  // namespace korvel::mouvements
