#pragma once
// What the two entry sheets of a new health intervention share ("Sanitaire_Interventions" for the
// animals picked in the health window, "Repro_Interventions" for the females of a reproduction
// event just saved): the provisional prescription lines typed on the prescription sheet, listed in
// the grid and kept in \Sanitaire\ProvOrdo.fic; their deletion by the keyboard (the line taken out
// of the file and of the grid); the checks and the save; and the life of the provisional lines,
// discarded when the sheet loads and when it closes. The save copies only the lines the grid lists:
// lines left by an earlier run that the loading could not discard are never copied. One entry sheet
// at a time: while one is loaded the other does not open.
#include <QString>
#include <vector>

#include "EnregistrementIntervention.h"
#include "FeuilleIntervention.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {

inline const QString kMessageCompleterAnimaux = QStringLiteral("Veuillez compléter la fiche (Animaux)");
inline const QString kMessageInterventionEnCours = QStringLiteral("Une intervention est déjà en cours de saisie");
inline const QString kReproInterventions = ui::noms::kReproInterventions;
inline const QString kReproPrescriptions = ui::noms::kReproPrescriptions;

class FeuilleInterventionSaisie : public FeuilleIntervention {
  Q_OBJECT
 public:
  // `autre`: the other entry sheet; `prescription`: the prescription sheet this one opens.
  FeuilleInterventionSaisie(const QString& nom, const QString& titre, bool repro, const QString& autre,
                            const QString& prescription, QWidget* parent = nullptr);

  // Refused while the other entry sheet is loaded; else the provisional lines discarded, then the
  // sheet at its place with today's date, its lists and its empty grid.
  void chargement() override;
  // The provisional lines discarded; an open prescription sheet stays open.
  void dechargement() override;

  // After the confirmation, the provisional line of the current row taken out of ProvOrdo.fic and
  // its row removed (the grid back to its two starting rows after the last one).
  void SupprimerLigneOrdonnance(int cle) override;
  // "Enregistrer": the checks in order (affection or act, prescription number, date, animals), then
  // the save and the sheet unloaded; a refusal or a failed write leaves the sheet open. After a
  // failed write the next click completes the same intervention (enregistrerIntervention).
  void Enregistrer() override;

  // Command0: the prescription sheet, placed 500 twips from the top and 2000 from the left.
  void OuvrirPrescriptions();
  // A double-click on a row holding a line: the prescription sheet, at its own place, for a new line.
  void OuvrirLigne(int ligne);

 protected:
  // The animals the save records, in order (rows without an animal left out).
  virtual std::vector<AnimalIntervention> animaux() const = 0;
  // The kind written; the health sheet reads its options.
  virtual std::int16_t typeIntervention() const = 0;
  // The grid as the loading lays it out.
  virtual void preparerGrille() = 0;
  // What the refusal of a second entry sheet leaves to do besides its message.
  virtual void apresRefus() {}
  // What a completed save does before the sheet unloads.
  virtual void apresEnregistrement(const BilanIntervention& /*bilan*/) {}
  // Whether the save plans the agenda and the health state (the health sheet), or links the event
  // (the reproduction sheet).
  bool planifie() const { return !repro_; }

  const QString autre_;
  const QString prescription_;
  bool proprietaire_ = false;  // the provisional lines are this sheet's (not refused at loading)
  BilanIntervention bilan_;    // what the saves of this sheet wrote, kept from one click to the next
  int gaucheTwips_ = 45, hautTwips_ = 3930, largeurTwips_ = 15240, hauteurTwips_ = 3720;
};

}  // namespace korvel::sanitaire
