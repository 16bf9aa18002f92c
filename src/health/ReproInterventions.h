#pragma once
// "Repro_Interventions", the entry sheet of the health intervention that goes with a reproduction
// event saved with "Enregistrer avec Intervention sanitaire": the females are those of the event,
// taken from the reproduction window's grid of females when the sheet loads (the event sheet's
// save empties that grid when the reproduction window is reloaded); the affection box is preset
// from the event ("Avortement", "Sevrage", "Agnelage avec intervention"). The kind written is 2,
// "Reproduction"; the save writes no agenda entry and no health state, keeps the greatest
// withdrawal values of the lines, and links the event just saved (the last record of Repro.fic,
// while AvecInterventionSanitaire is -1) to its last intervention and its last line. The "+"
// buttons do nothing. Loading the sheet closes the event sheet; when the sheet was opened by such a
// save, its own closing (after its save or by its close box) reloads the reproduction window.
#include "FeuilleInterventionSaisie.h"

namespace korvel::sanitaire {

inline const QString kTitreReproInterventions = QStringLiteral("Trevane - Korvel - Reproduction_Interventions");

class Repro_Interventions : public FeuilleInterventionSaisie {
  Q_OBJECT
 public:
  explicit Repro_Interventions(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  // The females taken at loading.
  const std::vector<AnimalIntervention>& femelles() const { return femelles_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  std::vector<AnimalIntervention> animaux() const override { return femelles_; }
  std::int16_t typeIntervention() const override { return 2; }
  void preparerGrille() override;
  void apresRefus() override;
  void apresEnregistrement(const BilanIntervention& bilan) override;

 private:
  std::vector<AnimalIntervention> femelles_;
  bool rechargerRepro_ = false;  // opened by an event save that left the reproduction window's reload
  bool fermetureVoulue_ = false; // closed by its save or its close box, not by another window
};

}  // namespace korvel::sanitaire
