#include "ModuleReferences.h"

#include "CarnetAdresses.h"
#include "Registre.h"

namespace korvel::references {

void enregistrerFenetres() {
  enregistrerCarnetAdresses();
}

}  // namespace korvel::references
