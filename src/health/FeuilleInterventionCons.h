#pragma once
// What the two sheets that correct a saved health intervention share ("Sanitaire_Interventions_Cons"
// for an intervention of the health register, "Repro_Interventions_Cons" for one recorded with a
// reproduction event): the boxes of the intervention, the grid of its saved prescription lines, the
// deletion of a line by the keyboard, and the checks of a save. The sheet keeps the record number
// and the record it loaded: its save rewrites that record with the animal it names, whatever the
// register's grids show by then. A sheet with no intervention to show unloads itself while it loads.
#include <QString>
#include <cstdint>

#include "EnrMedic.h"
#include "FeuilleIntervention.h"

namespace korvel::sanitaire {

class FeuilleInterventionCons : public FeuilleIntervention {
  Q_OBJECT
 public:
  // `repro`: the reproduction variant (no kind options, its grid's withdrawal columns centred and a
  // prescription button).
  FeuilleInterventionCons(const QString& nom, const QString& titre, bool repro, QWidget* parent = nullptr);

  void chargement() override;

  // Delete, Backspace or Cancel on the grid (SupprimerLigneOrdonnance): after the confirmation, the
  // line of the current row marked deleted and the grid listing again every line of the number
  // typed in Text(0).
  void SupprimerLigneOrdonnance(int cle) override;

  // The record the sheet loaded.
  const EnrMedic& intervention() const { return charge_; }

 protected:
  // The kind the loading shows (the health sheet's options); none on the reproduction sheet.
  virtual void afficherType(int /*type*/) {}
  // The widths of the grid's columns 7 to 9 at loading.
  virtual void preparerGrilleChargement() = 0;
  // The grid as a deletion lays it out again.
  virtual void preparerGrilleSuppression() = 0;
  // Whether the loading takes each line once (name, end, quantity) or lists every copy.
  virtual bool uneFoisChacune() const = 0;
  // The caption the loading writes from the record.
  virtual QString legende(const EnrMedic& e) const = 0;

  // The checks every save makes first, in order (affection, prescription number, date); a refusal
  // shows its message and answers false. `planifie`: the save plans agenda days from the lines.
  bool saisieAcceptee(bool planifie);
  // The observation as typed, as the files keep it.
  std::string observation() const;
  // The record to write: the loaded identity, the sheet's fields, the summary of the grid's lines.
  EnrMedic enregistrementCorrige(std::int16_t type) const;
  void listerLignes(const QString& numero, bool uneFois);

  int numero_ = 0;
  EnrMedic charge_;
};

}  // namespace korvel::sanitaire
