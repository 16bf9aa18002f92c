#pragma once
// "Viande_Pesée", the weighing sheet of the growth module: the animals of the growth window's
// "Animaux concernés" as they stand when the sheet is built (the title strip, their mean age and
// birth weight), the reference growth at the nearest reference age, the first animal's earlier
// weighings (newest first) with a chart of its growth against the reference. The breeder types the
// total weight on the scale and gets the figures (FiguresCroissance.h), estimates a weight at a
// date or the date of a target weight, notes an aptitude, a level and an observation;
// "Enregistrer" files one weighing per animal of the rows the sheet was built with and builds the
// sheet again for the next weighing; a key in the list of weighings deletes one after confirmation.
#include <vector>

#include "FeuillePesee.h"

namespace korvel::croissance {

class Viande_Pesee : public ui::FeuillePesee {
  Q_OBJECT
 public:
  explicit Viande_Pesee(QWidget* parent = nullptr);

  // "Enregistrer": one weighing per animal of the rows the sheet was built with.
  void EnregistrerPesee() override;

  // The rows of "Animaux concernés" the sheet was built with.
  const std::vector<AnimalPese>& animaux() const { return animaux_; }

 protected:
  // The animals as "Animaux concernés" holds them now, the first one's weighings listed (and made
  // the current animal line).
  ui::SujetPesee lireSujet() override;

 private:
  // The rows of the growth window's Grid2 now (none when the window is not open).
  std::vector<AnimalPese> lireAnimaux() const;

  std::vector<AnimalPese> animaux_;
};

}  // namespace korvel::croissance
