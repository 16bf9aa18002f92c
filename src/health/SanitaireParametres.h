#pragma once
// "Sanitaire_Paramètres": the column chooser of the health register, "Paramètres d'affichage -
// Sanitaire". Box k + 1 shows value k of SanitaireParamètres.fic (ticked when column k + 1 is
// shown). The boxes of the columns always shown (identification number, date, object) are greyed,
// those of "Bande" and "Nom" are not shown: all five write back the values read. "OK" writes the 16
// values, lays the register out at once and closes the chooser; the close box closes it without
// saving.
#include <array>

#include "FenetresTypes.h"
#include "ReglesSanitaire.h"

class QCheckBox;

namespace korvel::sanitaire {

inline const QString kTitreParametresSanitaire = QStringLiteral("Paramètres d'affichage - Sanitaire");

class Sanitaire_Parametres : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Sanitaire_Parametres(QWidget* parent = nullptr);
  void chargement() override;

  // Box i (2 to 17; 0 and 1 carry no value), or nullptr.
  QCheckBox* check(int i) const { return i >= 0 && i <= kDrapeaux + 1 ? checks_[static_cast<std::size_t>(i)] : nullptr; }
  // "OK": writes the file, lays the register out, closes the chooser. A file that cannot be written
  // is said and the chooser stays open.
  void EnregistrerParametresAffichage();

 private:
  std::array<QCheckBox*, kDrapeaux + 2> checks_{};
  Drapeaux lues_{};
};

}  // namespace korvel::sanitaire
