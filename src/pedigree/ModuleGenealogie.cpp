/*
 * Registers a factory for each of the two pedigree windows and gives the ui side
 * afficherGenealogieCons() as the way to open the second.
 */
#include "ModuleGenealogie.h"

#include "Ident_Genealogie.h"
#include "Ident_Genealogie_Cons.h"
#include "OuvertureGenealogie.h"
#include "AnnuaireFenetres.h"

namespace korvel::genealogie {

void enregistrerFenetres() {
  ui::enregistrerFenetre(kNomGenealogie, [] { return new Ident_Genealogie; });
  ui::enregistrerFenetre(kNomGenealogieCons, [] { return new Ident_Genealogie_Cons; });
  ui::definirOuvertureGenealogieCons(afficherGenealogieCons);
}

}  // namespace korvel::genealogie
