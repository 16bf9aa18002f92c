#include "ModuleRepro.h"

#include "AnnuaireFenetres.h"
#include "ReproEntrees.h"
#include "ReproEntreesCons.h"
#include "ReproGenealogie.h"
#include "Repro.h"
#include "ReproListeTroupeau.h"
#include "ReproSevrage.h"
#include "ListeDesBeliers.h"
#include "ReproParametres.h"
#include "ReproSaisie.h"
#include "ReproSaisieCons.h"

namespace korvel::repro {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Repro"), [] { return new Repro; });
  ui::enregistrerFenetre(QStringLiteral("Repro_Paramètres"), [] { return new Repro_Parametres; });
  ui::enregistrerFenetre(QStringLiteral("Repro_ListeTroupeau"), [] { return new Repro_ListeTroupeau; });
  ui::enregistrerFenetre(QStringLiteral("Repro_Sevrage"), [] { return new Repro_Sevrage; });
  ui::enregistrerFenetre(kNomSaisie, [] { return new Repro_Saisie; });
  ui::enregistrerFenetre(kNomSaisieCons, [] { return new Repro_Saisie_Cons; });
  ui::enregistrerFenetre(kNomListeBeliers, [] { return new ListeDesBeliers; });
  ui::enregistrerFenetre(kNomAgnelage, [] { return new Repro_Entrees; });
  ui::enregistrerFenetre(kNomAgnelageCons, [] { return new Repro_Entrees_Cons; });
  ui::enregistrerFenetre(kNomGenealogieAgnelage, [] { return new Repro_Genealogie; });
}

}  // namespace korvel::repro
