#pragma once
// "Lait_Aptitudes", the milk aptitude sheet: a criterion picked in the list of milk aptitudes
// (\Propos\Animaux\PerfLait.fic), a level, a date and a remark; each "Valider" appends one aptitude
// record per ewe of the milk window's "Animaux concernés", all with the same values, and the sheet
// stays open for the next one. The list is read again whenever the sheet is activated.
#include <QString>
#include <optional>

#include "FenetresTypes.h"
#include "ReglesSaisieLait.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::lait {

inline const QString kTitreAptitudes = QStringLiteral("Trevane - Korvel - Aptitudes Lait");

class LaitAptitudes : public ui::Feuille {
  Q_OBJECT
 public:
  explicit LaitAptitudes(QWidget* parent = nullptr);

  void chargement() override;
  // The criteria of PerfLait.fic, in file order, up to the row that ends the list.
  void RemplirAptitudes();
  // "Valider".
  void Valider();

  SaisieAptitude lireSaisie() const;

 protected:
  bool event(QEvent* e) override;

 private:
  void controlerNiveau();

  QListWidget* liste_ = nullptr;
  ui::BoiteMasquee* date_ = nullptr;
  QLineEdit* aptitude_ = nullptr;
  QLineEdit* niveau_ = nullptr;
  QTextEdit* observation_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  // Aptitudes stopped by a failed write: the rest of the same records is written by the next click.
  std::optional<PlanAptitudes> plan_;
  int faites_ = 0;
};

}  // namespace korvel::lait
