#include "ModuleLait.h"

#include "Registre.h"

namespace korvel::lait {

void enregistrerFenetres() {}

}  // namespace korvel::lait
