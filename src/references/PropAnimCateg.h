#pragma once
// "PropAnimCateg", the sheep categories "Catégories ovines" (\Propos\Animaux\Catégories.fic): each
// row a label and its UGB coefficient, kept as text in the record's Code. The list shows the labels
// alone; a double-click puts a row's label and coefficient into the boxes for a modification. The
// window adds no row: "Enregistrer" saves a modification, or, when a "+" button opened it for the
// categories (FormAppelante "PropAnimCateg"), closes it. A deletion key removes the selected row
// after the warning question, with no earlier press. The file is rewritten whole when the window
// closes.
#include <QString>

#include "EditeurListe.h"

namespace korvel::references {

inline const QString kMessageCoefficientVide = QStringLiteral("Veuillez renseigner le coefficient UGB");

// The coefficient box's filter on a typed character (8 Backspace, 13 Enter, else the character):
// Enter saves, "," becomes ".", "." and the digits pass, any other character (Backspace included)
// is dropped and empties the box.
ui::FrappeCode FiltrerCoefficient(int caractere);
// True when a coefficient left in its box is kept: its numeric value is at most 1.
bool coefficientAdmis(const QString& texte);

class PropAnimCateg : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAnimCateg(QWidget* parent = nullptr);

  // "Enregistrer", clicked or pressed by Enter in the coefficient box. True when not refused.
  bool Enregistrer();
};

}  // namespace korvel::references
