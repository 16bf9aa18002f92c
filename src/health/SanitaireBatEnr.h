#pragma once
// "Sanitaire_Bat_Enr", the entry sheet of a health intervention on a building: the breeder picks a
// building (List1: each site directly followed by its building) and an intervention (List2: the
// labels of building interventions as stored), each by a double-click into its grey box, types the
// date, the cost and an observation; "Enregistrer" appends the intervention to
// \Sanitaire\Batiments.fic, rewrites TotBat.fic and closes the sheet. The sheet checks nothing: a
// record with no building, no intervention, no date or no cost is saved as it stands. The "+"
// buttons open the editors of the two lists; both lists are read again each time the sheet comes
// back to the front from another window (their selections lost, the boxes kept).
#include <QString>

#include "FenetresTypes.h"
#include "NomsFenetres.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class RetourFenetre;
}  // namespace korvel::ui

namespace korvel::sanitaire {

// The editors the two "+" buttons open.
inline const QString kEditeurSitesBatiments = ui::noms::kPropExplBat;
inline const QString kEditeurInterventionsBatiments = ui::noms::kPropSanitBatiments;
inline const QString kTitreEnregistrementBatiment = QStringLiteral("Enregistrement");

class Sanitaire_Bat_Enr : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Sanitaire_Bat_Enr(QWidget* parent = nullptr);

  void chargement() override;

  // Both lists read again from their files (the activation's work).
  void ChargerListes();
  // "Enregistrer" (EnregistrerInterventionBatiment): the append, then the sheet unloaded; a failure
  // is shown and the sheet stays open with its entries.
  void EnregistrerInterventionBatiment();

  QListWidget* batiments() const { return batiments_; }
  QListWidget* interventions() const { return interventions_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void remplirInterventions();
  void remplirBatiments();

  QListWidget* batiments_ = nullptr;      // List1
  QListWidget* interventions_ = nullptr;  // List2
  QLineEdit* batiment_ = nullptr;         // TextGris_0
  QLineEdit* intervention_ = nullptr;     // TextGris_1
  ui::BoiteMasquee* date_ = nullptr;      // MaskEdBoxDate_0
  QLineEdit* cout_ = nullptr;             // TextNb_0
  QTextEdit* observation_ = nullptr;      // RichTextBox
  QPushButton* enregistrer_ = nullptr;    // Command3
  ui::FrameCalendrier* calendrier_ = nullptr;
  ui::RetourFenetre* retour_ = nullptr;
};

}  // namespace korvel::sanitaire
