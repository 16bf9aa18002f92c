#pragma once
// "Repro_Saisie", the entry sheet of a reproduction event for the females chosen in the
// reproduction window (its grid Grid2). The breeder chooses the type and the date; the sheet
// proposes the dates the type implies (heat check, expected lambing, planned weaning of a lambing),
// the lambing rank of an abortion or a lambing (the rank of the female's last event plus one), the
// sire of a lambing (the ram of her latest event that names one), the list of rams for a mating,
// and for a weaning the lambs of the lambing it was opened for (ListAgneaux: the breeder removes
// those not weaned now). "Enregistrer" records the event for every female (EnregistrementRepro.h),
// then closes the sheet and reloads the reproduction window; a lambing, for the sheet's female
// alone, writes nothing here: the lambing sheet takes over and saves it whole with its litter, this
// sheet staying open for it. The planned weaning of a lambing follows the event date while it
// holds the date computed from it; a date the breeder typed there is kept.
#include <QString>

#include "FeuilleEvenementRepro.h"
#include "NomsFenetres.h"

class QGroupBox;
class QListWidget;

namespace korvel::repro {

inline const QString kTitreSaisie = QStringLiteral("Trevane - Korvel - Reproduction - Saisie d'événement");
inline const QString kNomInterventions = ui::noms::kReproInterventions;

class Repro_Saisie : public FeuilleEvenementRepro {
  Q_OBJECT
 public:
  explicit Repro_Saisie(QWidget* parent = nullptr);

  // On top at its design place; the calendar and the event date at today, no type chosen, the
  // veterinarians listed, the rank of the female of the selected row of the reproduction window's
  // Grid2 (its column 8).
  void chargement() override;
  // The list of rams is unloaded with the sheet.
  void dechargement() override;

  // The choice of type k (a click, or the option chosen by code).
  void ChoisirTypeEvenement(int k) override;
  // "Enregistrer" (0) and "Enregistrer avec Intervention sanitaire" (1).
  void Enregistrer(int bouton) override;
  // Backspace, Delete or Cancel in ListAgneaux: the selected lamb is removed; none selected, nothing.
  bool RetirerAgneau(int cle);

  QListWidget* agneaux() const { return listAgneaux_; }
  QListWidget* agneauxListes() const { return listAgneauxBis_; }
  // The lambing whose lambs are listed (0 none), as the choice of "Sevrage" found it.
  int agnelage() const { return agnelage_; }
  // The lambing as the last "Enregistrer" of "Agnelage" read the sheet (type 0 before any): the
  // ewe's own records are saved from it, whatever birth date the lambing sheet writes back since.
  const SaisieRepro& agnelageEnregistre() const { return agnelageEnregistre_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void listerAgneaux();

  QGroupBox* frameAgneaux_ = nullptr;
  QListWidget* listAgneaux_ = nullptr;
  QListWidget* listAgneauxBis_ = nullptr;
  QString rangCharge_;  // column 8 of the row the sheet was loaded for
  int agnelage_ = 0;
  SaisieRepro agnelageEnregistre_;
};

}  // namespace korvel::repro
