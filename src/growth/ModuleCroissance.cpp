#include "ModuleCroissance.h"

#include "Registre.h"

namespace korvel::croissance {

void enregistrerFenetres() {}

}  // namespace korvel::croissance
