#pragma once
// The printed agenda list: every entry of a chosen period with its date, kind, object, animal, lot
// and note.

#include "FenetresTypes.h"

namespace korvel::ui {
class BoiteMasquee;
class Grille;
}

namespace korvel::app {

class ImpressionAgenda : public ui::Feuille {
  Q_OBJECT
 public:
  explicit ImpressionAgenda(QWidget* parent = nullptr);
  void chargement() override;
  // Prints the entries of the period in the two date boxes; false when the period is refused.
  bool imprimer();
  // The hidden grid the list is printed from.
  ui::Grille* grille() const { return grille_; }

 private:
  ui::BoiteMasquee* debut_ = nullptr;
  ui::BoiteMasquee* fin_ = nullptr;
  ui::Grille* grille_ = nullptr;
};

}  // namespace korvel::app
