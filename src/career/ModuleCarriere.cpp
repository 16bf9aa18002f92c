/*
 * Binds two window names to factories; each factory call makes a new window, handed over as a raw
 * pointer.
 */
#include "ModuleCarriere.h"

#include "Carrieres.h"
#include "IdentPesee.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::carriere {

void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kCarrieres, [] { return new Carrieres; });
  ui::enregistrerFenetre(ui::kPeseePortee, [] { return new Ident_Pesee; });
}

}  // namespace korvel::carriere
