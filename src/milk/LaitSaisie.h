#pragma once
// "Lait_Saisie", the entry of a milk control for the ewes of the milk window's "Animaux concernés":
// the period, the control number, reference, controller, herd counts, the quantity, the laboratory
// results and a note. In a group control ("Saisie groupée") one "Enregistrer" records every ewe with
// the group's quantity divided by " Contrôlées", then the sheet closes; in the other modes each
// "Enregistrer" records the ewe named at the top and steps to the next one, the last one closing
// the sheet. "Aptitudes" opens the aptitude sheet beside it.
//
// The sheet takes its ewes from the milk window's grid when it loads, from row 1, and again from
// the selected row when an entry mode is clicked while it is open; rows that name no animal are
// passed over. It follows the mode of the last option clicked in the milk window.
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "FenetresTypes.h"
#include "ReglesSaisieLait.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::lait {

class Lait;

inline const QString kTitreSaisie = QStringLiteral("Trevane - Korvel - Lait - Enregistrement de contrôle");

class LaitSaisie : public ui::Feuille {
  Q_OBJECT
 public:
  explicit LaitSaisie(QWidget* parent = nullptr);

  void chargement() override;

  // The controllers: the health contacts of the address book; FormAppelante emptied.
  void RemplirControleurs();
  // The activation after the health contacts' editor ("PropTiersSanit" in FormAppelante): the
  // controllers read again. Any other activation: nothing.
  void RechargerVeterinaires();
  // An entry mode clicked in the milk window while the sheet is open: the ewes from that row on.
  void reprendreA(int ligne);
  // "Enregistrer".
  void Enregistrer();

  // The ewes the sheet works through, and the one the next save starts with.
  const std::vector<BrebisLait>& brebis() const { return brebis_; }
  int brebisCourante() const { return courante_; }
  // What the boxes hold, as the save reads them.
  SaisieControle lireSaisie() const;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire();
  QLineEdit* nombre(int index) const { return nombres_.at(index); }
  Lait* lait() const;
  int mode() const;
  // The ewes of the milk window's grid from `ligne` on, " Contrôlées" and the top line.
  void lireBrebis(int ligne);
  void afficherBrebisCourante();
  void calculerMoyenne(int index);
  void avertirDates();
  void controlerEntier(int index);
  void apresEnregistrement(int enregistrees);

  std::array<ui::BoiteMasquee*, 2> dates_{};
  std::map<int, QLineEdit*> nombres_;  // TextNb_0 to _7, _20 to _25
  std::array<QLineEdit*, 8> gris_{};   // TextGris_0 to _7
  QLineEdit* reference_ = nullptr;
  QComboBox* controleur_ = nullptr;
  QGroupBox* moyenne_ = nullptr;
  QLabel* titre_ = nullptr;
  QTextEdit* observation_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;

  std::vector<BrebisLait> brebis_;
  int courante_ = 0;
  int nbAnimaux_ = 0;
  // A save stopped by a failed write: the rest of the same plan is written by the next click.
  std::optional<PlanControle> plan_;
  int faites_ = 0;
};

}  // namespace korvel::lait
