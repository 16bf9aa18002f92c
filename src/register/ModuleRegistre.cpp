#include "ModuleRegistre.h"

namespace korvel::registre {
void enregistrerFenetres() {}
}  // namespace korvel::registre
