#include "ModuleLait.h"

#include "Lait.h"
#include "LaitListeTroupeau.h"
#include "Registre.h"

namespace korvel::lait {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Lait"), [] { return new Lait; });
  ui::enregistrerFenetre(kListeTroupeau, [] { return new Lait_ListeTroupeau; });
}

}  // namespace korvel::lait
