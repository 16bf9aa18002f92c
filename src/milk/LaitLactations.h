#pragma once
// "Lait_Lactations", the lactation sheet of the ewe chosen in the milk herd list: her three lines
// (identity, lambing and lactation, totals), the herd's figures over the same controls and the grid
// of her controls of the current lactation, newest first. Built once when it loads, from the row
// where the selection of the herd list's grid ends; shown again, it only comes to the front. A ewe
// without any milk control gets "Rien en fichier pour cet animal" and no sheet.
#include <QString>
#include <array>

#include "FenetresTypes.h"
#include "ReglesLactation.h"

class QFrame;
class QLabel;

namespace korvel::ui {
class Grille;
}

namespace korvel::lait {

inline const QString kTitreLactations = QStringLiteral("Trevane - Korvel - Lactations");

class LaitLactations : public ui::Feuille {
  Q_OBJECT
 public:
  explicit LaitLactations(QWidget* parent = nullptr);

  void chargement() override;

  ui::Grille* grille() const { return grille_; }

 private:
  // The texts of columns 1 to 7 of the herd list's chosen row; empty texts when the list is not
  // open. The list's current cell is left on that row.
  LigneTroupeauLait lireLigneTroupeau() const;
  void afficher(const FicheLactation& f);

  QFrame* cadre_ = nullptr;
  std::array<QLabel*, 3> lignes_{};
  std::array<QLabel*, 5> troupeau_{};
  ui::Grille* grille_ = nullptr;
};

}  // namespace korvel::lait
