#pragma once
// "Repro_Paramètres": the column chooser of the reproduction register, "Paramètres d'affichage -
// Repro". One box per value 2 to 18 of ReproParamètres.fic, ticked when the column is shown; box 2
// ("N° Identification") is greyed, boxes 3, 4 and 10 are not shown and keep the values read. "OK"
// writes the 18 values, lays the register's events grid out at once and closes the chooser; the
// close box closes it without saving.
#include <array>

#include "FenetresTypes.h"
#include "ReglesRepro.h"

class QCheckBox;

namespace korvel::repro {

inline const QString kTitreParametresRepro = QStringLiteral("Paramètres d'affichage - Repro");

// Captions of the boxes 2 to 18 (empty for the boxes that are not shown and for 0 and 1).
const std::array<const char*, kValeursColonnes + 1>& legendesParametresRepro();

class Repro_Parametres : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Repro_Parametres(QWidget* parent = nullptr);
  void chargement() override;

  QCheckBox* check(int i) const {
    return i >= 2 && i <= kValeursColonnes ? checks_[static_cast<std::size_t>(i)] : nullptr;
  }
  // "OK": writes the file, lays the events grid out, closes the chooser. A file that cannot be
  // written is said and the chooser stays open.
  void EnregistrerParametresAffichage();

 private:
  std::array<QCheckBox*, kValeursColonnes + 1> checks_{};
  std::array<int, kValeursColonnes + 1> lues_{};
};

}  // namespace korvel::repro
