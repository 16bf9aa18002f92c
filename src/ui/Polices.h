#pragma once
// The types of the printed layouts. The layouts were drawn for "Arial" (the registers) and
// "Courier New" (the career dossiers, whose columns are made of blanks); the install step brings
// their metric-compatible stand-ins (Liberation Sans and Liberation Mono), which the system's font
// configuration serves for these names, so a page holds the same rows and breaks at the same place
// on every machine.
#include <QFont>
#include <QString>
#include <QStringList>

namespace korvel::ui {

inline const QString kPoliceImpression = QStringLiteral("Arial");
inline const QString kPoliceFixe = QStringLiteral("Courier New");

// The fixed-pitch families tried, in this order, when the system serves no fixed-pitch type for
// "Courier New" (a machine where another family answers that name).
QStringList policesFixesDeRepli();

// The proportional type of the printed registers at `points`.
QFont policeImpression(double points);

// A fixed-pitch type at `points`: "Courier New" when the type the system serves for it is of fixed
// pitch, else the first installed family of policesFixesDeRepli() that is, else the system's own
// fixed type. Every character of it is as wide as the next.
QFont policeFixe(double points);

}  // namespace korvel::ui
