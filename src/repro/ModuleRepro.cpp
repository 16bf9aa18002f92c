#include "ModuleRepro.h"

#include "Registre.h"
#include "Repro.h"
#include "ReproParametres.h"

namespace korvel::repro {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Repro"), [] { return new Repro; });
  ui::enregistrerFenetre(QStringLiteral("Repro_Paramètres"), [] { return new Repro_Parametres; });
}

}  // namespace korvel::repro
