/*
 * Ties each window name of the lots and movements module to a factory that builds the matching
 * window. The menus and commands of the lots window then open these windows by name, without
 * needing their classes.
 */
#include "ModuleMouvements.h"

#include "Mouvements.h"
#include "ListeDuLot.h"
#include "DeplacementLot.h"
#include "MouvementsLotsCons.h"
#include "MouvementsLotsHisto.h"
#include "MouvementsParametres.h"
#include "MouvementsTroupeau.h"
#include "MouvementsTroupeauHisto.h"
#include "MvtsBatHisto.h"
#include "MvtsCateg.h"
#include "MvtsLotsHisto.h"
#include "MvtsParcHisto.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

// Each factory creates its window without a parent, and nothing here keeps the pointer, so whoever
// calls the factory takes charge of the window.
void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kMouvements, [] { return new Mouvements; });
  ui::enregistrerFenetre(ui::noms::kMouvementsLotsHisto, [] { return new Mouvements_Lots_Histo; });
  ui::enregistrerFenetre(ui::noms::kMouvementsTroupeauHisto, [] { return new Mouvements_Troupeau_Histo; });
  ui::enregistrerFenetre(ui::noms::kMouvementsParametres, [] { return new Mouvements_Parametres; });
  ui::enregistrerFenetre(ui::noms::kMouvementsLots, [] { return new DeplacementLot; });
  ui::enregistrerFenetre(ui::noms::kMouvementsLotsCons, [] { return new Mouvements_Lots_Cons; });
  // One class serves both lists, and only the Volet tells them apart. Name and Volet must stay
  // paired: swapped, a pane would carry the registry name and flag of the other.
  ui::enregistrerFenetre(ui::noms::kMouvementsLot0, [] { return new ListeDuLot(voletSecond()); });
  ui::enregistrerFenetre(ui::noms::kMouvementsLot, [] { return new ListeDuLot(voletPremier()); });
  ui::enregistrerFenetre(ui::noms::kMouvementsTroupeau, [] { return new Mouvements_Troupeau; });
  ui::enregistrerFenetre(ui::noms::kMvtsCateg, [] { return new Mvts_Categ; });
  ui::enregistrerFenetre(ui::noms::kMvtsLotsHisto, [] { return new Mvts_Lots_Histo; });
  ui::enregistrerFenetre(ui::noms::kMvtsParcHisto, [] { return new Mvts_Parc_Histo; });
  ui::enregistrerFenetre(ui::noms::kMvtsBatHisto, [] { return new Mvts_Bat_Histo; });
}

}  // namespace korvel::mouvements
