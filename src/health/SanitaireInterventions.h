#pragma once
// "Sanitaire_Interventions", the entry sheet of a new health intervention for the animals picked in
// the health window's second grid (Sanitaire.Grid2, read when the breeder saves): the date, the
// kind ("Prophylaxies, Vaccinations", "Affection - Intervention", "Reproduction"), the intervenant,
// the affection or act from the list of its kind, the prescription number, the cost, the analyses,
// the observation and the medicines typed on "Sanitaire_Prescriptions". "Enregistrer" records one
// intervention per animal with its own copy of every line, plans the reminder, the treatment days
// and the milk-withdrawal days in the agenda and sets the health state of the animals under
// withdrawal.
#include "FeuilleInterventionSaisie.h"

namespace korvel::sanitaire {

inline const QString kTitreInterventions = QStringLiteral("Trevane - Korvel - Sanitaire_Interventions");

class Sanitaire_Interventions : public FeuilleInterventionSaisie {
  Q_OBJECT
 public:
  explicit Sanitaire_Interventions(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;
  std::vector<AnimalIntervention> animaux() const override;
  std::int16_t typeIntervention() const override;
  void preparerGrille() override;
  void cliquerType(int k) override;

 private:
  // "+" beside the affection list: the editor of the list of the kind chosen.
  void ouvrirEditeurObjets();
};

}  // namespace korvel::sanitaire
