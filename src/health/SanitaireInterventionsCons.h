#pragma once
// "Sanitaire_Interventions_Cons", the correction of a health intervention of the register: the
// intervention NumMedicCourant of one animal with its prescription lines, each listed once although
// it was saved for every animal of the intervention. A click on a line opens it in the prescription
// consultation sheet; Delete takes a line out. "Enregistrer" rewrites the record with the summary of
// the lines worked out again, replans its reminder, treatment and withdrawal days in the agenda
// (the entries of earlier saves cancelled), updates the animal's health state and closes the sheet.
#include "FeuilleInterventionCons.h"

namespace korvel::sanitaire {

inline const QString kTitreInterventionsCons =
    QStringLiteral("Trevane - Korvel - Sanitaire_Interventions (Consultation)");

class Sanitaire_Interventions_Cons : public FeuilleInterventionCons {
  Q_OBJECT
 public:
  explicit Sanitaire_Interventions_Cons(QWidget* parent = nullptr);

  void chargement() override;
  // "Enregistrer" (CorrigerIntervention).
  void Enregistrer() override;
  // A click on a row of the grid: its line in the prescription consultation sheet.
  void OuvrirLigne(int ligne);

 protected:
  void afficherType(int type) override;
  void cliquerType(int k) override;
  void preparerGrilleChargement() override;
  void preparerGrilleSuppression() override;
  bool uneFoisChacune() const override { return true; }
  QString legende(const EnrMedic& e) const override;
};

}  // namespace korvel::sanitaire
