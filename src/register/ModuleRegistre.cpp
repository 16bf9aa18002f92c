#include "ModuleRegistre.h"

#include "IdentNotification.h"
#include "IdentParametres.h"
#include "Identification.h"
#include "AnnuaireFenetres.h"

namespace korvel::registre {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Identification"), [] { return new Identification; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Paramètres"), [] { return new Ident_Parametres; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Notification"), [] { return new Ident_Notification; });
}

}  // namespace korvel::registre
