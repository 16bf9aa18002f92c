#pragma once
// The production plan editor "PropAnimPlan" and the breed list editor "PropAnimRaces": the two
// list editors whose rows are a two-digit number, a blank and a label ("15 Aliment 1", "07 Texel"),
// saved by EnregistrerPlan.
//
// The plan: its rows are sorted when it loads (by day count, then label); a new row goes to its
// sorted place, or before the row pressed, where it stays until the next loading. The days box
// Text2 (two digits at the save) and the weeks box Text3 are kept in step (ConvertirJoursSemaines).
// Closing rewrites Plan.fic and brings back no other editor.
//
// The breeds: rows in file order; the first-run breeds hold their name alone, rows added or
// modified here the code, a blank and the label. Opened by a "+" ("PropAnimRaces" in
// FormAppelante) it closes after one addition. Closing rewrites Races.fic, every row numbered by
// its position with its code kept, and inside the animal reference hub brings back its editors.
#include "EditeurListe.h"

class QLineEdit;

namespace korvel::references {

class PropAnimPlan : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAnimPlan(QWidget* parent = nullptr);

  QLineEdit* semaines() const { return semaines_; }

 private:
  QLineEdit* semaines_ = nullptr;
};

class PropAnimRaces : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAnimRaces(QWidget* parent = nullptr);
};

}  // namespace korvel::references
