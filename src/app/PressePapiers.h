#pragma once
// The clipboard: a text (a date chosen in a calendar) put where the user can paste it.
#include <QString>

namespace korvel::app {

void copierDansPressePapiers(const QString& texte);

}  // namespace korvel::app
