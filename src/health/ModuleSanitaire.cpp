#include "ModuleSanitaire.h"

#include "Registre.h"

namespace korvel::sanitaire {

void enregistrerFenetres() {}

}  // namespace korvel::sanitaire
