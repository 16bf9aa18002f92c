#include "ModuleCarriere.h"

#include "Carrieres.h"
#include "Registre.h"

namespace korvel::carriere {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Carrières"), [] { return new Carrieres; });
}

}  // namespace korvel::carriere
