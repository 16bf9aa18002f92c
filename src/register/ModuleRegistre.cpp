/*
 * Gives the window registry, for each of the three register window names, a function that makes a
 * new window of the matching class at each call.
 */
#include "ModuleRegistre.h"

#include "IdentNotification.h"
#include "IdentParametres.h"
#include "Identification.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::registre {

void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kIdentification, [] { return new Identification; });
  ui::enregistrerFenetre(ui::noms::kIdentParametres, [] { return new Ident_Parametres; });
  ui::enregistrerFenetre(ui::noms::kIdentNotification, [] { return new Ident_Notification; });
}

}  // namespace korvel::registre
