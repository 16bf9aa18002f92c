#include "ModuleEntree.h"

#include "IdentEntrees.h"
#include "IdentEntreesCons.h"
#include "IdentEntreesEngr.h"
#include "IdentEntreesEngrCons.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::entree {

void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kIdentEntrees, [] { return new Ident_Entrees; });
  ui::enregistrerFenetre(ui::noms::kIdentEntreesCons, [] { return new Ident_Entrees_Cons; });
  ui::enregistrerFenetre(ui::noms::kIdentEntreesEngr, [] { return new Ident_Entrees_Engr; });
  ui::enregistrerFenetre(ui::noms::kIdentEntreesEngrCons, [] { return new Ident_Entrees_Engr_Cons; });
}

}  // namespace korvel::entree
