#pragma once
// "Repro_Interventions_Cons", the correction of a health intervention recorded with a reproduction
// event (the event correction sheet opens it on its link NumMedicCourant): the intervention with
// every saved copy of its prescription lines. A double-click on a line, or "Prescriptions
// Médicaments", opens the reproduction prescription consultation sheet; Delete takes a line out.
// "Enregistrer" rewrites the record (kind "Reproduction", the greatest withdrawal values of the
// lines) and closes the sheet; it writes no agenda entry and no health state.
#include "FeuilleInterventionCons.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {

inline const QString kReproInterventionsCons = ui::noms::kReproInterventionsCons;
inline const QString kReproPrescriptionsCons = ui::noms::kReproPrescriptionsCons;
inline const QString kTitreReproInterventionsCons =
    QStringLiteral("Trevane - Korvel - Reproduction_Interventions (Consultation)");

class Repro_Interventions_Cons : public FeuilleInterventionCons {
  Q_OBJECT
 public:
  explicit Repro_Interventions_Cons(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;
  // "Enregistrer".
  void Enregistrer() override;
  // A double-click on a row of the grid: its line in the prescription consultation sheet.
  void OuvrirLigne(int ligne);
  // "Prescriptions Médicaments": the prescription consultation sheet on the line chosen last.
  void Prescriptions();

 protected:
  void preparerGrilleChargement() override;
  void preparerGrilleSuppression() override;
  bool uneFoisChacune() const override { return false; }
  QString legende(const EnrMedic& e) const override;
};

}  // namespace korvel::sanitaire
