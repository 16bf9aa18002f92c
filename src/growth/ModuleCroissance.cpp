#include "ModuleCroissance.h"

#include "Registre.h"
#include "Viande.h"

namespace korvel::croissance {

void enregistrerFenetres() { ui::enregistrerFenetre(QStringLiteral("Viande"), [] { return new Viande; }); }

}  // namespace korvel::croissance
