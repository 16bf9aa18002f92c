#include "ModuleEntree.h"

#include "IdentEntrees.h"
#include "IdentEntreesCons.h"
#include "IdentEntreesEngr.h"
#include "IdentEntreesEngrCons.h"
#include "AnnuaireFenetres.h"

namespace korvel::entree {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Ident_Entrées"), [] { return new Ident_Entrees; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Entrées_Cons"), [] { return new Ident_Entrees_Cons; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Entrées_Engr"), [] { return new Ident_Entrees_Engr; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Entrées_Engr_Cons"), [] { return new Ident_Entrees_Engr_Cons; });
}

}  // namespace korvel::entree
