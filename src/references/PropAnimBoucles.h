#pragma once
// The ear-tag counter "PropAnimBoucles", caption "Boucles d'identification": the next ear-tag
// order number, the five digits that end the next lamb's national number (record 1 of
// Boucles.fic). The box opens on the stored number written with five digits (empty when none is
// stored): accepting it as shown stores it again. "Enregistrer" refuses a number that is not five
// characters; otherwise it closes the window, whose closing writes the number and, inside the
// animal reference hub, brings back the hub's editors. Closed any other way (its close box, the
// hub's closing) it writes nothing and brings back nothing.
#include "FenetresTypes.h"

class QLineEdit;
class QListWidget;

namespace korvel::references {

inline const QString kMessageNumeroOrdre = QStringLiteral("Numéro d'ordre incorrect ( Entrez 5 chiffres )");

class PropAnimBoucles : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropAnimBoucles(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  // "Enregistrer": the length check, then the window closes (its closing writes the number).
  void Enregistrer();

 private:
  QLineEdit* numero_ = nullptr;
  QListWidget* lus_ = nullptr;
  bool enregistre_ = false;
};

}  // namespace korvel::references
