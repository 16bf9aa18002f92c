#pragma once
// The pop-up calendar frame of a window: a month calendar, a "Date du Jour" button and an "X"
// button, placed inside the window and hidden until a calendar button beside a date box shows it.
// It is an opaque panel over the rest of its window, at least as large as six weeks with their
// day names and its two buttons need (its design size is a minimum), and moved inside its window
// when that size would take it past the window's edge.
// It fills the window's date boxes, bound to it by their index in the window's array
// (MaskEdBoxDate_k); the shared IndexDateCalendrier says which box the last calendar button served.
#include <QDate>
#include <QGroupBox>
#include <map>

class QAbstractButton;
class QCalendarWidget;
class QPushButton;
class QVBoxLayout;

namespace korvel::ui {

class BoiteMasquee;

inline const QString kTitreCalendrier = QStringLiteral("Trevane - Calendrier");

// Hides a frame (the "X" button of a calendar, search or selection panel).
void MasquerCadre(QWidget* cadre);

class FrameCalendrier : public QGroupBox {
  Q_OBJECT
 public:
  // `xMasque` false: the "X" button does nothing (as in the register, where only a choice of date
  // hides the frame).
  explicit FrameCalendrier(QWidget* parent, bool xMasque = true);

  // The month calendar ("MonthView"), made the first time it is asked for or the frame shows.
  QCalendarWidget* calendrier();
  // The date the calendar shows (an invalid date changes nothing), kept until the calendar is made.
  void montrerDate(const QDate& date);
  QPushButton* boutonDateDuJour() const { return dateDuJour_; }  // "MonthViewCommand"
  QPushButton* boutonX() const { return x_; }                    // "CommandCalend"

  // The frame remembers itself which box the last calendar button served, instead of the shared
  // IndexDateCalendrier: another window's calendar can then never make it fill a box of its own.
  void garderIndexPropre() { indexPropre_ = true; }
  // The box the next chosen date goes into.
  int indexCourant() const;

  // Binds date box `index` of the window's array to the frame.
  void lier(int index, BoiteMasquee* boite);
  // Binds a calendar button to date box `index`: its click runs AfficherCalendrier(index).
  void brancher(QAbstractButton* bouton, int index);
  BoiteMasquee* boite(int index) const;

  // The calendar button of box `index`: IndexDateCalendrier := index (or the frame's own index),
  // then the frame is shown (the calendar keeps the date it showed last).
  void AfficherCalendrier(int index);
  // A date chosen in the calendar goes into box indexCourant() as "dd/mm/yyyy" and the frame
  // is hidden. The box does not get the focus, so its date check does not run.
  void ChoisirDateCalendrier(const QDate& date);
  // "Date du Jour": DateDuJour goes into box indexCourant(), the calendar is set to that date
  // and the frame is hidden.
  void ChoisirDateDuJour();

  // Places the frame at its design place and size in twips.
  void placer(int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips);

 private:
  // Before it shows: over its whole window, large enough, inside the window.
  void ajusterAFenetre();

  QCalendarWidget* calendrier_ = nullptr;
  QWidget* place_;  // the calendar's place in the tab order until it is made
  QDate dateMontree_;
  QVBoxLayout* disposition_;
  QPushButton* dateDuJour_;
  QPushButton* x_;
  std::map<int, BoiteMasquee*> boites_;
  bool indexPropre_ = false;
  int index_ = 0;
};

// The loading of a dated entry window: its calendar shows today (DateDuJour) and its date box
// holds today's date.
void InitialiserSaisieDatee(FrameCalendrier* cadre, BoiteMasquee* date);

}  // namespace korvel::ui
