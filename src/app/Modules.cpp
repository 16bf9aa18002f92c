#include "Modules.h"

#include "ModuleEntree.h"
#include "ModuleGenealogie.h"
#include "ModuleRegistre.h"

namespace korvel::app {

void enregistrerModules() {
  registre::enregistrerFenetres();
  entree::enregistrerFenetres();
  genealogie::enregistrerFenetres();
}

}  // namespace korvel::app
