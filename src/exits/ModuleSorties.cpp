#include "ModuleSorties.h"

#include "IdentSorties.h"
#include "IdentSortiesCons.h"
#include "IdentSortiesEngr.h"
#include "IdentSortiesEngrCons.h"
#include "IdentSortiesGr.h"
#include "AnnuaireFenetres.h"

namespace korvel::sorties {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Ident_Sorties"), [] { return new Ident_Sorties; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Sorties_Cons"), [] { return new Ident_Sorties_Cons; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Sorties_Gr"), [] { return new Ident_Sorties_Gr; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Sorties_Engr"), [] { return new Ident_Sorties_Engr; });
  ui::enregistrerFenetre(QStringLiteral("Ident_Sorties_Engr_Cons"), [] { return new Ident_Sorties_Engr_Cons; });
}

}  // namespace korvel::sorties
