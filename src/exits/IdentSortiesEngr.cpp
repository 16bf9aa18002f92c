#include "IdentSortiesEngr.h"

#include "Chemins.h"
#include "FichierEnregistrements.h"
#include "NomsFenetres.h"

namespace korvel::sorties {

Ident_Sorties_Engr::Ident_Sorties_Engr(QWidget* parent) : FicheSortie(Modele::Lot, parent) {
  setObjectName(ui::noms::kIdentSortiesEngr);
}

void Ident_Sorties_Engr::chargement() {
  if (!chargerAnimalCourant()) return;
  const int n = numeroAnimal();
  const EnrIdentite e = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n);
  afficherIdentite(e);
  // The animals gone out and the males and females remaining: the batch's own counters.
  restants_ = etatLot(e.EtatGroupe);
}

void Ident_Sorties_Engr::enregistrer() { enregistrerLot(); }

}  // namespace korvel::sorties
