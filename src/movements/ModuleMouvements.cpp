#include "ModuleMouvements.h"

#include "Registre.h"

namespace korvel::mouvements {

void enregistrerFenetres() {}

}  // namespace korvel::mouvements
