#include "ModuleCroissance.h"

#include "Registre.h"
#include "Viande.h"
#include "ViandeListeTroupeau.h"
#include "ViandeParametres.h"

namespace korvel::croissance {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Viande"), [] { return new Viande; });
  ui::enregistrerFenetre(kListeTroupeau, [] { return new Viande_ListeTroupeau; });
  ui::enregistrerFenetre(kParametres, [] { return new Viande_Parametres; });
}

}  // namespace korvel::croissance
