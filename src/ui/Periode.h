#pragma once
// The period of a window: a beginning and an end date box that the window's commands read as a
// period. Both boxes are checked when they are left (ControlerPeriode) and by the window's
// "Consulter" button (ValiderPeriode); the message of a beginning that comes after the end bears
// the window's own title ("Mouvements - Dates Début et Fin").
//
// Dates are compared through their keys yyyymmdd taken as texts: an empty box "__/__/____" gives a
// key of underscores, which comes after every date.
#include <QString>
#include <functional>
#include <memory>

namespace korvel::ui {

class BoiteMasquee;

inline const QString kDatesNonConcordantes = QStringLiteral("Dates non concordantes");

// The key yyyymmdd of a box's text: characters 7 to 10, then 4 and 5, then 1 and 2.
QString clePeriode(const QString& texte);

class Periode {
 public:
  // Equips both boxes: colours while edited, Enter as Tab, Backspace empties the box, and on
  // leaving the date tests followed by the period check.
  Periode(BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre);

  BoiteMasquee* debut() const;
  BoiteMasquee* fin() const;
  // The keys built by the last check (underscores before any).
  const QString& cleDebut() const;
  const QString& cleFin() const;

  // A box of the period left: the date tests (a wrong date beeps, empties the box and keeps the
  // focus), then, whatever they gave, both keys are built; a beginning after the end shows "Dates
  // non concordantes" (critical icon, the window's title) and empties the box just left. True when
  // the period is in order.
  bool ControlerPeriode(BoiteMasquee* quittee);

  // "Consulter": an end box that holds no date only beeps; a beginning after the end shows "Dates
  // non concordantes" and empties the beginning box; otherwise `recharger` runs. True when it ran.
  bool ValiderPeriode(const std::function<void()>& recharger);

 private:
  struct Etat;
  // Builds the keys; false (after the message, the box emptied) when the beginning is after the end.
  static bool comparer(Etat& e, BoiteMasquee* aVider);
  std::shared_ptr<Etat> etat_;
};

}  // namespace korvel::ui
