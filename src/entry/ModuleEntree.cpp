#include "ModuleEntree.h"

namespace korvel::entree {
void enregistrerFenetres() {}
}  // namespace korvel::entree
