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
// A text field as a data file stores it (Windows-1252, padded with blanks), shown without its
// blanks at either end: what a grid cell shows of a field read in its raw bytes.
inline QString qStockeRogne(std::string_view octets) {
  std::size_t debut = 0, fin = octets.size();
  while (debut < fin && octets[debut] == ' ') ++debut;
  while (fin > debut && octets[fin - 1] == ' ') --fin;
  QString t(static_cast<qsizetype>(fin - debut), Qt::Uninitialized);
  const auto& table = caracteresCp1252();
  QChar* c = t.data();
  for (std::size_t i = debut; i < fin; ++i) *c++ = QChar(table[static_cast<unsigned char>(octets[i])]);
  return t;
}

// Today's date by the program's clock (aujourdhui()), for a calendar or a date computed with QDate.
inline QDate qDateDuJour() {
  const DateCivile d = aujourdhui();
  return QDate(d.annee, d.mois, d.jour);
}

}  // namespace korvel
