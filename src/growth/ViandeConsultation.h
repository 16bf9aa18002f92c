#pragma once
// "Viande_Consultation", the performances view of growth and fattening: a grid of weighings
// ("Pesées") and a grid of aptitudes ("Aptitudes et Performances"), each with its titles only, two
// frames kept for their charts, and a menu whose "Enregistrer Pesée" shows the weighing sheet. The
// view reads no file. It is known by its name; no command of the program opens it.
#include "FenetresTypes.h"

class QMenuBar;

namespace korvel::ui {
class Grille;
}

namespace korvel::croissance {

inline const QString kTitreConsultation = QStringLiteral("Trevane - Korvel - Performances Croissance - Engraissement");

class Viande_Consultation : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Viande_Consultation(QWidget* parent = nullptr);

  void chargement() override;

  QMenuBar* barreMenus() const { return barre_; }

 private:
  ui::Grille* pesees_ = nullptr;
  ui::Grille* aptitudes_ = nullptr;
  QMenuBar* barre_ = nullptr;
};

}  // namespace korvel::croissance
