#include "ModuleLait.h"

#include "Lait.h"
#include "Registre.h"

namespace korvel::lait {

void enregistrerFenetres() { ui::enregistrerFenetre(QStringLiteral("Lait"), [] { return new Lait; }); }

}  // namespace korvel::lait
