#include "ModuleCarriere.h"

#include "Registre.h"

namespace korvel::carriere {

void enregistrerFenetres() {}

}  // namespace korvel::carriere
