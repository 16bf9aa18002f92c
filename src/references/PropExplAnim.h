#pragma once
// "PropExplAnim", the summary "Animaux sur l'exploitation": one row per category of the category
// list with the number of animals present, the category's coefficient and their product, and a
// TOTAL row. Computed once, when the window loads; a later show only brings it forward.
#include <QString>
#include <string>
#include <vector>

#include "FenetresTypes.h"

namespace korvel::ui {
class Grille;
}

namespace korvel::references {

inline const QString kTitreExplAnim = QStringLiteral("Trevane - Korvel - Animaux sur l'exploitation");

// The cells of the summary, as the grid shows them.
struct LigneAnimauxPresents {
  std::string categorie;    // the category's label, trimmed
  std::string nombre;       // present animals, empty when none
  std::string coefficient;  // "0.00"
  std::string ppe;          // nombre x coefficient as shown, "0.00"
};
struct AnimauxPresents {
  std::vector<LigneAnimauxPresents> categories;  // in the list's order
  std::string totalNombre;                       // "0" when none
  std::string totalPpe;                          // "0.00" when none
};

// Reads the category list and the animal file. An animal is present when its record is not
// deleted and its status is one blank; each present record counts one (a group record too) on
// every category row whose trimmed label equals its trimmed category, letter case counting. The
// products and the totals are taken from the figures as shown, the coefficient with two decimals.
AnimauxPresents calculerAnimauxPresents();

class PropExplAnim : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropExplAnim(QWidget* parent = nullptr);
  void chargement() override;

  ui::Grille* grille() const { return grille_; }

 private:
  ui::Grille* grille_ = nullptr;
};

}  // namespace korvel::references
