#include "ModuleRepro.h"

#include "Registre.h"
#include "Repro.h"
#include "ReproListeTroupeau.h"
#include "ReproSevrage.h"
#include "ReproParametres.h"

namespace korvel::repro {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Repro"), [] { return new Repro; });
  ui::enregistrerFenetre(QStringLiteral("Repro_Paramètres"), [] { return new Repro_Parametres; });
  ui::enregistrerFenetre(QStringLiteral("Repro_ListeTroupeau"), [] { return new Repro_ListeTroupeau; });
  ui::enregistrerFenetre(QStringLiteral("Repro_Sevrage"), [] { return new Repro_Sevrage; });
}

}  // namespace korvel::repro
