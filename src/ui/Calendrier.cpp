#include "Calendrier.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "FenetresTypes.h"
#include "Partage.h"

namespace korvel::ui {

void MasquerCadre(QWidget* cadre) {
  if (cadre) cadre->hide();
}

FrameCalendrier::FrameCalendrier(QWidget* parent, bool xMasque) : QGroupBox(kTitreCalendrier, parent) {
  setObjectName(QStringLiteral("FrameCalendrier"));
  // The month calendar is made when it is first needed (calendrier()): most windows are closed
  // without their calendar shown, and making one costs a window's opening more than the rest of its
  // frame. Until then a hidden widget holds its place in the window's tab order.
  place_ = new QWidget(this);
  place_->setFocusPolicy(Qt::TabFocus);
  place_->hide();
  dateDuJour_ = new QPushButton(QStringLiteral("Date du Jour"), this);
  dateDuJour_->setObjectName(QStringLiteral("MonthViewCommand"));
  x_ = new QPushButton(QStringLiteral("X"), this);
  x_->setObjectName(QStringLiteral("CommandCalend"));

  auto* boutons = new QHBoxLayout;
  boutons->addWidget(dateDuJour_, 1);
  boutons->addWidget(x_);
  disposition_ = new QVBoxLayout(this);
  disposition_->addLayout(boutons);
  // An opaque panel: what lies under it does not show through.
  setAutoFillBackground(true);

  connect(dateDuJour_, &QPushButton::clicked, this, &FrameCalendrier::ChoisirDateDuJour);
  if (xMasque) connect(x_, &QPushButton::clicked, this, [this] { MasquerCadre(this); });
  // Its size is the window's design size (placer), made large enough when it shows.
  hide();
}

QCalendarWidget* FrameCalendrier::calendrier() {
  if (calendrier_) return calendrier_;
  calendrier_ = new QCalendarWidget(this);
  calendrier_->setObjectName(QStringLiteral("MonthView"));
  // The date boxes refuse years before 1900: the calendar offers none.
  calendrier_->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
  calendrier_->setGridVisible(true);
  calendrier_->setLocale(QLocale(QLocale::French, QLocale::France));  // French months, weeks from Monday
  if (dateMontree_.isValid()) calendrier_->setSelectedDate(dateMontree_);
  disposition_->insertWidget(0, calendrier_, 1);
  // In the tab order where its place was, before the frame's buttons.
  QWidget::setTabOrder(place_, calendrier_);
  delete place_;
  place_ = nullptr;
  connect(calendrier_, &QCalendarWidget::clicked, this, &FrameCalendrier::ChoisirDateCalendrier);
  connect(calendrier_, &QCalendarWidget::activated, this, &FrameCalendrier::ChoisirDateCalendrier);
  return calendrier_;
}

void FrameCalendrier::montrerDate(const QDate& date) {
  if (!date.isValid()) return;
  if (calendrier_)
    calendrier_->setSelectedDate(date);
  else
    dateMontree_ = date;
}

void FrameCalendrier::lier(int index, BoiteMasquee* boite) { boites_[index] = boite; }

void FrameCalendrier::brancher(QAbstractButton* bouton, int index) {
  connect(bouton, &QAbstractButton::clicked, this, [this, index] { AfficherCalendrier(index); });
}

BoiteMasquee* FrameCalendrier::boite(int index) const {
  const auto it = boites_.find(index);
  return it == boites_.end() ? nullptr : it->second;
}

int FrameCalendrier::indexCourant() const { return indexPropre_ ? index_ : partage::IndexDateCalendrier; }

void FrameCalendrier::AfficherCalendrier(int index) {
  if (indexPropre_)
    index_ = index;
  else
    partage::IndexDateCalendrier = index;
  calendrier();
  ajusterAFenetre();
  show();
  raise();
}

void FrameCalendrier::ajusterAFenetre() {
  // The panel lies over everything of its window, whatever frame of the design holds it.
  QWidget* fenetre = window();
  if (fenetre && fenetre != this && parentWidget() != fenetre) {
    const QPoint place = mapTo(fenetre, QPoint(0, 0));
    setParent(fenetre);
    move(place);
  }
  // Six weeks, the day names whole and both buttons under them (a frame never placed: what it needs).
  const QSize taille = size().expandedTo(minimumSizeHint());
  if (taille != size()) resize(taille);
  if (fenetre && fenetre != this) {
    const int x = std::clamp(pos().x(), 0, std::max(0, fenetre->width() - width()));
    const int y = std::clamp(pos().y(), 0, std::max(0, fenetre->height() - height()));
    move(x, y);
  }
}

void FrameCalendrier::ChoisirDateCalendrier(const QDate& date) {
  if (BoiteMasquee* b = boite(indexCourant()); b && date.isValid())
    b->setTexte(date.toString(QStringLiteral("dd/MM/yyyy")));
  MasquerCadre(this);
}

void FrameCalendrier::ChoisirDateDuJour() {
  const QString aujourdhui = partage::DateDuJour;
  if (BoiteMasquee* b = boite(indexCourant())) b->setTexte(aujourdhui);
  const QDate d = QDate::fromString(aujourdhui, QStringLiteral("dd/MM/yyyy"));
  montrerDate(d);
  MasquerCadre(this);
}

void FrameCalendrier::placer(int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips) {
  ui::placerControle(this, gaucheTwips, hautTwips, largeurTwips, hauteurTwips);
}

void InitialiserSaisieDatee(FrameCalendrier* cadre, BoiteMasquee* date) {
  const QDate jour = QDate::fromString(partage::DateDuJour, QStringLiteral("dd/MM/yyyy"));
  if (cadre) cadre->montrerDate(jour);
  if (date) date->setTexteOuVider(partage::DateDuJour);
}

}  // namespace korvel::ui
