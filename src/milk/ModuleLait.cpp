/*
 * Gives the window registry a name and a creating lambda for each milk window; no window is built
 * by the registering itself, as each `new` waits inside its lambda.
 */
#include "ModuleLait.h"

#include "Lait.h"
#include "LaitAptitudes.h"
#include "LaitLactations.h"
#include "LaitSaisie.h"
#include "LaitListeTroupeau.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::lait {

void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kLait, [] { return new Lait; });
  ui::enregistrerFenetre(kSaisie, [] { return new LaitSaisie; });
  ui::enregistrerFenetre(kAptitudes, [] { return new LaitAptitudes; });
  ui::enregistrerFenetre(kLactations, [] { return new LaitLactations; });
  ui::enregistrerFenetre(kListeTroupeau, [] { return new Lait_ListeTroupeau; });
}

}  // namespace korvel::lait
