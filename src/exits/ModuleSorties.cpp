#include "ModuleSorties.h"

#include "Registre.h"

namespace korvel::sorties {

void enregistrerFenetres() {}

}  // namespace korvel::sorties
