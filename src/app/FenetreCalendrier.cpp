/*
 * Shows a month calendar in French, with weeks starting on Monday, and puts the selected date on
 * the clipboard as text. The button and the calendar's own activation both lead to copier, which
 * leaves the window open.
 */
#include "FenetreCalendrier.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Conversions.h"
#include "PressePapiers.h"
#include "NomsFenetres.h"

namespace korvel::app {

FenetreCalendrier::FenetreCalendrier(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kCalendrier);
  setWindowTitle("Trevane - Calendrier");
  auto* racine = new QVBoxLayout(this);
  calendrier_ = new QCalendarWidget(this);
  calendrier_->setObjectName("MonthView");
  calendrier_->setLocale(QLocale(QLocale::French, QLocale::France));
  calendrier_->setFirstDayOfWeek(Qt::Monday);
  racine->addWidget(calendrier_);
  auto* boutons = new QHBoxLayout;
  auto* copie = new QPushButton("Copier la date", this);
  copie->setObjectName("Command1");
  auto* fermer = new QPushButton("Fermer", this);
  fermer->setObjectName("CommandFermer");
  boutons->addWidget(copie);
  boutons->addWidget(fermer);
  racine->addLayout(boutons);
  connect(copie, &QPushButton::clicked, this, [this] { copier(); });
  // activated comes from a double click or the Enter key on a date; a single click only selects.
  connect(calendrier_, &QCalendarWidget::activated, this, [this] { copier(); });
  connect(fermer, &QPushButton::clicked, this, [this] { ui::FermerFenetre(this); });
}

void FenetreCalendrier::chargement() {
  MettreAuPremierPlan(6000, 2500, 4500, 4200);
  calendrier_->setSelectedDate(qDateDuJour());
}

QString FenetreCalendrier::copier() {
  // In Qt formats "MM" is the month and "mm" the minutes. Day and month are padded to two digits,
  // so the fifth of March starts with "05/03/".
  const QString date = calendrier_->selectedDate().toString("dd/MM/yyyy");
  copierDansPressePapiers(date);
  return date;
}

}  // namespace korvel::app
