#pragma once
// The settings window "Paramètres d'affichage et d'utilisation du logiciel": the health and
// production plans applied by the entry sheets, the default breed and destination of a new animal
// and the length of a national number.
#include <QWidget>

#include "AnnuaireFenetres.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace korvel::app {

class FenetreParametres : public QWidget, public ui::AvecCycleDeVie {
  Q_OBJECT
 public:
  explicit FenetreParametres(QWidget* parent = nullptr);
  void chargement() override;

 protected:
  bool event(QEvent* e) override;

 private:
  void chargerRaces(int codeChoisi);
  void enregistrer();

  QCheckBox* checkPlan_[4] = {};
  QComboBox* races_ = nullptr;
  QSpinBox* longueur_ = nullptr;
  QRadioButton* reproduction_ = nullptr;
  QRadioButton* engraissement_ = nullptr;
};

}  // namespace korvel::app
