#include "ModuleReferences.h"

#include "Registre.h"

namespace korvel::references {

void enregistrerFenetres() {}

}  // namespace korvel::references
