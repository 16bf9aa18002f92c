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

namespace korvel::mouvements {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Mouvements"), [] { return new Mouvements; });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Lots_Histo"), [] { return new Mouvements_Lots_Histo; });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Troupeau_Histo"), [] { return new Mouvements_Troupeau_Histo; });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Paramètres"), [] { return new Mouvements_Parametres; });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Lots"), [] { return new DeplacementLot; });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Lots_Cons"), [] { return new Mouvements_Lots_Cons; });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Lot0"), [] { return new ListeDuLot(voletSecond()); });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Lot"), [] { return new ListeDuLot(voletPremier()); });
  ui::enregistrerFenetre(QStringLiteral("Mouvements_Troupeau"), [] { return new Mouvements_Troupeau; });
  ui::enregistrerFenetre(QStringLiteral("Mvts_Categ"), [] { return new Mvts_Categ; });
  ui::enregistrerFenetre(QStringLiteral("Mvts_Lots_Histo"), [] { return new Mvts_Lots_Histo; });
  ui::enregistrerFenetre(QStringLiteral("Mvts_Parc_Histo"), [] { return new Mvts_Parc_Histo; });
  ui::enregistrerFenetre(QStringLiteral("Mvts_Bat_Histo"), [] { return new Mvts_Bat_Histo; });
}

}  // namespace korvel::mouvements
