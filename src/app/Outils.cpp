/*
 * Registers the tool windows Calcul, Ecran and Courrier, each built only when its factory is
 * called.
 */
#include "Outils.h"

#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::app {

void enregistrerOutils() {
  ui::enregistrerFenetre(ui::noms::kCalcul, [] { return new Calcul; });
  ui::enregistrerFenetre(ui::noms::kEcran, [] { return new Ecran; });
  ui::enregistrerFenetre(ui::noms::kCourrier, [] { return new Courrier; });
}

}  // namespace korvel::app
