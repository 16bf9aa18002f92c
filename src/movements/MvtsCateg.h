#pragma once
// "Mvts_Categ": the animals present on the farm counted by lot and by category, as the records
// stand when the window loads (no period: the frame says "Situation au " and today's date). One
// row per lot that is not deleted, in the descending alphabetical order of the names; one column
// per category, the first nine in alphabetical order; the lot's total, and a total row. A count
// of 0 is an empty cell. "Impression" prints the grid as the register "Registre des Mouvements
// d'animaux (Lots et Catégories)" of today, each printed cell lengthened with trailing blanks to
// ten characters (the grid keeps them so).
#include "FenetreRegistresImprimes.h"

namespace korvel::mouvements {

inline const QString kTitreImpressionCateg = QStringLiteral("Registre des Mouvements d'animaux (Lots et Catégories) - ");

class Mvts_Categ : public FenetreRegistresImprimes {
  Q_OBJECT
 public:
  explicit Mvts_Categ(QWidget* parent = nullptr);
  void Imprimer() override;

 protected:
  void construire() override;

 private:
  // The head counts and the register's rows made of them, kept together from one opening to the
  // next.
  struct Registre;
  static std::shared_ptr<Registre> lireRegistre();
};

}  // namespace korvel::mouvements
