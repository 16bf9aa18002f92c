#pragma once
// "PropExplAdmin", the farm identity sheet "Fiche d'exploitation": the farm's name, number,
// address, phones, notes and observation (\ExplAdmin.fic), and the list of its workers
// (\Propos\Admin\ExplInter.fic, a label-only list). Nothing is written until "Enregistrer", which
// writes both files and closes the sheet; closing it any other way drops every change, the
// workers' included. Printed registers read the farm file at each printing, so they show a saved
// name at once; the captions keep the name read at start-up.
#include <QString>
#include <array>
#include <string>

#include "Exploitation.h"
#include "FenetresTypes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class EditeurPropositions;
}

namespace korvel::references {

inline const QString kTitreExplAdmin = QStringLiteral("Trevane - Korvel - Fiche d'exploitation");

// Said at the save when the typed EDE indicator (%1) does not have the form that lamb numbers
// need; the farm file still takes it as typed.
inline const QString kIndicatifEdeHorsForme = QStringLiteral(
    "Indicatif EDE « %1 » : la forme attendue est ??_###_### (code pays, 3 chiffres, 3 chiffres, par "
    "exemple FR_123_456).\rLa fiche est enregistrée, mais les agneaux ne peuvent être numérotés "
    "qu'avec un indicatif de cette forme.");

// The seventeen boxes `Text` 0 to 16 hold values 1 to 17; the note holds value 18.
inline constexpr int kBoitesExplAdmin = 17;
// Longest typed entry of the note.
inline constexpr int kLongueurObsExplAdmin = 200;

// The caption of the label beside box `Text` k, trimmed ("Intitulé", "Code postal").
QString legendeBoiteExplAdmin(int boite);
// True for the boxes that take digits and blanks only (post code, phones, mobile, fax, VAT).
bool boiteChiffresExplAdmin(int boite);
// The note as it is stored: its line breaks become one blank each.
std::string obsAStocker(const QString& textePlain);

class PropExplAdmin : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropExplAdmin(QWidget* parent = nullptr);
  void chargement() override;

  // "Enregistrer": checks every value, writes the farm file, then the workers file, and closes
  // the sheet. A typed EDE indicator that does not have the form "??_###_###" is written as typed,
  // after a message that says the form. A value that cannot be written, or a failed write, shows its message and keeps the
  // sheet open; false then.
  bool Enregistrer();

  ui::EditeurPropositions* intervenants() const { return editeur_; }

 private:
  void construire();
  // The values of the boxes, the note and the plan reference, in file order.
  ExplAdmin valeursSaisies() const;

  std::array<QLineEdit*, kBoitesExplAdmin> boites_{};
  QTextEdit* obs_ = nullptr;
  QLabel* labelPlan_ = nullptr;
  QListWidget* liste_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  QPushButton* plan_ = nullptr;
  QPushButton* ok_ = nullptr;
  ui::EditeurPropositions* editeur_ = nullptr;
  std::string planReference_;  // value 19, read when the sheet loads; no box shows it
};

}  // namespace korvel::references
