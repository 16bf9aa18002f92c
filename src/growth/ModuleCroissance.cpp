/*
 * Gives the registry a name and a creating lambda for each growth window; each call of a lambda
 * returns a newly allocated window.
 */
#include "ModuleCroissance.h"

#include "AnnuaireFenetres.h"
#include "Viande.h"
#include "ViandeConsultation.h"
#include "ViandeGraph.h"
#include "ViandeListeTroupeau.h"
#include "ViandeParametres.h"
#include "ViandePesee.h"
#include "NomsFenetres.h"

namespace korvel::croissance {

void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kViande, [] { return new Viande; });
  // From here on the names are found without qualification from this namespace, unlike kViande,
  // which comes from ui::noms.
  ui::enregistrerFenetre(kListeTroupeau, [] { return new Viande_ListeTroupeau; });
  ui::enregistrerFenetre(kParametres, [] { return new Viande_Parametres; });
  ui::enregistrerFenetre(kPesee, [] { return new Viande_Pesee; });
  ui::enregistrerFenetre(kConsultation, [] { return new Viande_Consultation; });
  ui::enregistrerFenetre(kGraphique, [] { return new Viande_Graph; });
}

}  // namespace korvel::croissance
