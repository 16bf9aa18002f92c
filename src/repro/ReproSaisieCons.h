#pragma once
// "Repro_Saisie_Cons", the correction of a recorded reproduction event: the event of the selected
// row of the reproduction window's events grid (Grid1), shown with the controls of the entry sheet.
// The breeder may change its type, dates, ram, contact, rank and remark; the save rewrites the
// record in place, keeping its female, links and litter, and plans again the agenda entries of the
// corrected event (EnregistrementRepro.h). The sheet keeps the record number it loaded; with no
// event to load it shows nothing and saves nothing. No command of the program shows it: it is known
// to the registry by its name.
#include <QString>

#include "FeuilleEvenementRepro.h"
#include "NomsFenetres.h"

namespace korvel::repro {

inline const QString kTitreSaisieCons = QStringLiteral("Trevane - Korvel - Reproduction - Consultation");
inline const QString kNomInterventionsCons = ui::noms::kReproInterventionsCons;

class Repro_Saisie_Cons : public FeuilleEvenementRepro {
  Q_OBJECT
 public:
  explicit Repro_Saisie_Cons(QWidget* parent = nullptr);

  // On top at its design place, its caption followed by SuffixeTitre; the event of the selected row
  // of Repro.Grid1 loaded (NumReproCourant and NumAnimalCourant set from the row); the intervention
  // linked to it shown.
  void chargement() override;
  // The list of rams and the intervention and prescription sheets are unloaded with the sheet.
  void dechargement() override;

  // The correction's choice of type k: no lambing check, no sire, no planned weaning, no lambs; the
  // ram boxes keep what they hold.
  void ChoisirTypeEvenement(int k) override;
  // "Enregistrer" (0) closes the sheet, "Enregistrer avec Intervention sanitaire" (1) leaves it open
  // and shows the intervention linked to the event.
  void Enregistrer(int bouton) override;

  // The record the sheet corrects (0: none loaded).
  int numero() const { return numero_; }

 private:
  int numero_ = 0;
};

}  // namespace korvel::repro
