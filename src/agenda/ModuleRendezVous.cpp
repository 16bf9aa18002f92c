/*
 * Registers two builders per kind, the sheet and its object editor, each made only when its lambda
 * is called.
 */
#include "ModuleRendezVous.h"

#include "FeuilleRendezVous.h"
#include "PropAgenda.h"
#include "AnnuaireFenetres.h"

namespace korvel::rendezvous {

void enregistrerFenetres() {
  for (const Genre& g : genres()) {
    ui::enregistrerFenetre(QString::fromUtf8(g.feuille), [&g] { return new FeuilleRendezVous(g); });
    ui::enregistrerFenetre(QString::fromUtf8(g.editeur), [&g] { return new PropAgenda(g); });
  }
}

}  // namespace korvel::rendezvous
