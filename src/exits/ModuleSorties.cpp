/*
 * Ties each exit window's name to a lambda that creates it, so registering builds no window by
 * itself.
 */
#include "ModuleSorties.h"

#include "IdentSorties.h"
#include "IdentSortiesCons.h"
#include "IdentSortiesEngr.h"
#include "IdentSortiesEngrCons.h"
#include "IdentSortiesGr.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::sorties {

// Each lambda call allocates a new window and passes it no parent, so no parent widget is there to
// delete it.
void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kIdentSorties, [] { return new Ident_Sorties; });
  ui::enregistrerFenetre(ui::noms::kIdentSortiesCons, [] { return new Ident_Sorties_Cons; });
  ui::enregistrerFenetre(ui::noms::kIdentSortiesGr, [] { return new Ident_Sorties_Gr; });
  ui::enregistrerFenetre(ui::noms::kIdentSortiesEngr, [] { return new Ident_Sorties_Engr; });
  ui::enregistrerFenetre(ui::noms::kIdentSortiesEngrCons, [] { return new Ident_Sorties_Engr_Cons; });
}

}  // namespace korvel::sorties
