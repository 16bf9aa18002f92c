#include "ModuleCarriere.h"

#include "Carrieres.h"
#include "IdentPesee.h"
#include "AnnuaireFenetres.h"

namespace korvel::carriere {

void enregistrerFenetres() {
  ui::enregistrerFenetre(QStringLiteral("Carrières"), [] { return new Carrieres; });
  ui::enregistrerFenetre(ui::kPeseePortee, [] { return new Ident_Pesee; });
}

}  // namespace korvel::carriere
