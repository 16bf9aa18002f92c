#pragma once
// What the two sheets of one reproduction event share, the entry sheet Repro_Saisie and the
// correction sheet Repro_Saisie_Cons: the frame Frame1 captioned with the female, the ten event
// types (Option1_1 to Option1_10), the event date and the two dates it implies (the heat check or
// planned weaning, the expected lambing) with their calendar, the ram and its breed, the
// veterinarian with its "+", the lambing rank, the remark and the two save buttons.
//
// A change of the event date proposes the implied dates again (RecalculerDatesEvenement); the
// veterinarians are read again when the sheet comes back from their editor; a ram picked in the
// list of rams goes to the sheet that showed the list. Each sheet adds its own choice of a type and
// its own save.
#include <QString>
#include <array>

#include "DelaisEtPlans.h"
#include "EnregistrementRepro.h"
#include "FenetresTypes.h"
#include "InterventionRepro.h"
#include "NomsFenetres.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QGridLayout;
class QHBoxLayout;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class Grille;
}  // namespace korvel::ui

namespace korvel::repro {

inline const QString kNomSaisie = ui::kSaisieRepro;
inline const QString kNomSaisieCons = ui::noms::kReproSaisieCons;
inline const QString kNomListeBeliers = ui::noms::kReproListeTaureaux;
inline const QString kNomAgnelage = ui::noms::kReproEntrees;

class Repro;
// The reproduction window when it is loaded, else nullptr.
Repro* fenetreRepro();
// What a save reads of row r of the reproduction window's females grid: her record number as the
// grid keeps it (in digits, empty when the row names no animal) and columns 2 to 6.
FemelleChoisie femelleDeLigne(const ui::Grille& g, int r);

// Whether an event of this type can be recorded: a lambing is taken over by the lambing sheet,
// which must be built.
bool typeDisponible(int type);

// What the planned views do with the entry sheet once it is shown: " " + `mot` appended to its
// caption (two blanks before the word), every type disabled but `type`, which is chosen (a type
// that cannot be recorded stays disabled and unchosen). Works on the controls' names.
void restreindreSaisie(QWidget* saisie, int type, const QString& mot);

class FeuilleEvenementRepro : public ui::Feuille {
  Q_OBJECT
 public:
  // The type chosen: the highest index whose option is checked; 0 when none is.
  int typeChoisi() const;
  // The female the sheet is for: the caption of Frame1, trimmed.
  QString femelle() const;

  QGroupBox* cadre() const { return frame1_; }
  QRadioButton* option(int k) const { return options_[static_cast<std::size_t>(k)]; }
  ui::BoiteMasquee* date(int k) const { return dates_[static_cast<std::size_t>(k)]; }
  QLineEdit* texte0(int k) const { return textes0_[static_cast<std::size_t>(k)]; }
  QComboBox* intervenant() const { return combo_; }
  QLineEdit* rang() const { return rang_; }
  QTextEdit* observation() const { return observation_; }
  QPushButton* bouton(int b) const { return boutons_[static_cast<std::size_t>(b)]; }
  ui::FrameCalendrier* calendrier() const { return calendrier_; }

  // Whether the planned weaning of a lambing still holds the date computed from the event date,
  // and so follows it.
  bool sevrageSuitLaDate() const;

  // The fields every save reads (the type, the texts, the rank, the dates); the lambing sheet reads
  // them too.
  SaisieRepro lireSaisie() const;

  // A ram picked in the list of rams: its number into Text0_1, its breed into Text0_3, and the
  // three boxes Text0_1 to Text0_3 shown.
  void recevoirBelier(const QString& numero, const QString& race);

  // A change of the event date: when its box holds a valid date of a year from 2000, the heat check
  // of types 1 to 6 and the expected lambing of the matings are proposed again (the list of rams
  // shown again for a mating, brought to the front without taking the keyboard from the sheet;
  // while the breeder types in the box, once, not again until the box is left), and the planned
  // weaning of a lambing while it still holds the date computed when the lambing was chosen
  // (`sevrageCalcule_`); otherwise nothing changes.
  void RecalculerDatesEvenement();

 protected:
  FeuilleEvenementRepro(const QString& nom, const QString& titre, QWidget* parent = nullptr);

  virtual void ChoisirTypeEvenement(int k) = 0;
  virtual void Enregistrer(int bouton) = 0;

  // Coming back from the health contacts' editor, the veterinarians are read again.
  bool event(QEvent* e) override;

  // The loading both sheets begin with: on top at the design place, the calendar and the event date
  // at today, no type chosen, the veterinarians listed.
  void chargerFeuille();

  // The rows that the types show or hide.
  void montrerVoir(bool visible, const QString& legende = QStringLiteral(" Voir le"));
  void montrerTerme(bool visible);
  void montrerRang(bool visible);
  void montrerBelier(bool visible);
  // Box k := the event date plus `jours` days, when the event date is a valid date; else emptied.
  void proposerDate(int k, int jours);
  // Shows the list of rams in front, without making it the active window (the keyboard stays where
  // the breeder types), placed clear of the sheet; the list sends the ram picked to this sheet.
  void afficherListeBeliers();
  // A save clicked while a date box holds a date its check refuses: the check runs (beeps, box
  // emptied) and the save does nothing.
  bool datesAcceptees();
  // A save planned (`r`, into plan_): true when it was; else its message, the focus on the rank
  // when the rank was refused.
  bool planAccepte(const Resultat& r);
  // Makes the writes of plan_ from the first one not made yet (`bouton` 1: with the health
  // intervention); false after the message of a failed write, the plan kept for the next click.
  bool executerPlan(int bouton);

  QGridLayout* grille() const { return grille_; }

  const QString nom_;
  PlanRepro plan_;
  int faites_ = 0;
  bool enCours_ = false;         // a save stopped by a failed write, to be completed by the next click
  QHBoxLayout* haut_ = nullptr;  // Frame1, and the lambs' frame of the entry sheet beside it
  PropViande delais_;
  QGroupBox* frame1_ = nullptr;
  QButtonGroup* groupe_ = nullptr;
  std::array<QRadioButton*, 11> options_{};  // 1 to 10
  std::array<ui::BoiteMasquee*, 3> dates_{};
  std::array<QPushButton*, 3> boutonsDate_{};
  std::array<QLabel*, 3> labels_{};
  std::array<QLineEdit*, 4> textes0_{};
  QComboBox* combo_ = nullptr;
  QPushButton* plus_ = nullptr;
  QLabel* labelRg_ = nullptr;
  QLineEdit* rang_ = nullptr;
  QTextEdit* observation_ = nullptr;
  std::array<QPushButton*, 2> boutons_{};
  ui::FrameCalendrier* calendrier_ = nullptr;
  // The planned weaning of a lambing as computed from the event date; empty when none was, or
  // when the type chosen is another.
  QString sevrageCalcule_;

 private:
  QGridLayout* grille_ = nullptr;
  bool dateRefusee_ = false;
  // The date box whose typing last showed the list of rams, until the focus leaves it.
  QWidget* listeMontreePar_ = nullptr;
};

}  // namespace korvel::repro
