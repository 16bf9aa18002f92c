#include "ModuleSanitaire.h"

#include "Registre.h"
#include "Sanitaire.h"
#include "SanitaireParametres.h"

namespace korvel::sanitaire {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Sanitaire"), [] { return new Sanitaire; });
  ui::enregistrerFenetre(kParametres, [] { return new Sanitaire_Parametres; });
}

}  // namespace korvel::sanitaire
