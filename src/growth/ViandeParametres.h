#pragma once
// "Viande_Paramètres", the column chooser of the growth grids ("Paramètres d'affichage -
// Croissance"): one box per column 1 to 18, ticked as ViandeParamètres.fic says (a value the file
// lacks ticks its box). Unticking "Poids", "GMQ", "Aptitude" or "Date Prév." unticks the box that
// follows it. "OK" saves the 18 boxes, lays out the growth window's weighings grid and its
// indicator at once, and closes the chooser; the close box saves nothing. The boxes of "N°
// national" and "Date" are greyed, those of "N° travail" and "Nom" not shown, and "Grp" lies out
// of sight: the values of these boxes go back to the file as they were read.
#include <array>

#include "FenetresTypes.h"
#include "ReglesCroissance.h"

class QCheckBox;

namespace korvel::croissance {

inline const QString kTitreParametresViande = QStringLiteral("Paramètres d'affichage - Croissance");

// Captions of the boxes 1 to 18 (index 0 unused).
const std::array<const char*, kColonnesReglables + 1>& legendesParametresViande();

class Viande_Parametres : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Viande_Parametres(QWidget* parent = nullptr);
  void chargement() override;

  QCheckBox* check(int i) const {
    return i >= 1 && i <= kColonnesReglables ? checks_[static_cast<std::size_t>(i)] : nullptr;
  }
  // "OK": writes the file, lays the weighings grid out, closes the chooser. A file that cannot be
  // written is said (the message names it) and the chooser stays open, the grid unchanged.
  void EnregistrerParametresAffichage();

 private:
  // A box clicked: a leading box unticked unticks the one that follows it.
  void caseCliquee(int i);

  std::array<QCheckBox*, kColonnesReglables + 1> checks_{};
};

}  // namespace korvel::croissance
