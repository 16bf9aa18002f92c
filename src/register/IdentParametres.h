#pragma once
// "Ident_Paramètres": the column chooser of the register. One box per register column 1 to 34 and
// a 35th box "Voir les animaux sortis", ticked as IdentParamètres.fic says; "OK" saves the 35
// boxes, lays the register's columns out at once and closes the chooser.
#include <array>

#include "FenetresTypes.h"
#include "ReglesRegistre.h"

class QCheckBox;

namespace korvel::registre {

inline const QString kTitreParametres = QStringLiteral("Trevane - Korvel - Paramètres d'affichage d' Identité des animaux");

// Captions of the boxes 1 to 35 (index 0 unused).
const std::array<const char*, kColonnes + 1>& legendesParametres();

class Ident_Parametres : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Ident_Parametres(QWidget* parent = nullptr);
  void chargement() override;

  QCheckBox* check(int i) const { return i >= 1 && i <= kColonnes ? checks_[static_cast<std::size_t>(i)] : nullptr; }
  // "OK": writes the file, lays the register out, closes the chooser. A file that cannot be
  // written is said and the chooser stays open.
  void EnregistrerParametresAffichage();

 private:
  std::array<QCheckBox*, kColonnes + 1> checks_{};
};

}  // namespace korvel::registre
