#include "ModuleRepro.h"

#include "Registre.h"

namespace korvel::repro {

void enregistrerFenetres() {}

}  // namespace korvel::repro
