#include "Outils.h"

#include "AnnuaireFenetres.h"

namespace korvel::app {

void enregistrerOutils() {
  ui::enregistrerFenetre("Calcul", [] { return new Calcul; });
  ui::enregistrerFenetre("Ecran", [] { return new Ecran; });
  ui::enregistrerFenetre("Courrier", [] { return new Courrier; });
}

}  // namespace korvel::app
