#include "ModuleGenealogie.h"

namespace korvel::genealogie {
void enregistrerFenetres() {}
}  // namespace korvel::genealogie
