#include "ModuleRendezVous.h"

#include "Registre.h"

namespace korvel::rendezvous {

void enregistrerFenetres() {}

}  // namespace korvel::rendezvous
