#pragma once
// Texts cross between the store (UTF-8 std::string) and the windows (QString) in one place, and so
// does today's date for the windows that compute with QDate.
#include <QDate>
#include <QString>
#include <string>
#include <string_view>

#include "Codec.h"
#include "Dates.h"

#include "Texte.h"

namespace korvel {

inline QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A note or remark as the files keep it: its lines ended by CR LF (a text box ends them with LF).
inline std::string lignesFichier(const QString& texte) { return observationStockee(texte.toStdString()); }
// A stored note as a text box shows it.
inline QString lignesEcran(const std::string& texte) { return q(observationAffichee(texte)); }
// Today's date by the program's clock (aujourdhui()), for a calendar or a date computed with QDate.
inline QDate qDateDuJour() {
  const DateCivile d = aujourdhui();
  return QDate(d.annee, d.mois, d.jour);
}

}  // namespace korvel
