/*
 * Binds the name of each health window to a small factory, so that code elsewhere can ask for a
 * window by name without including its class. Registering builds nothing: a sheet is constructed
 * when its factory is called, and each call makes a new one.
 */
#include "ModuleSanitaire.h"

#include "FeuilleOrdonnance.h"
#include "AnnuaireFenetres.h"
#include "ReproInterventions.h"
#include "ReproInterventionsCons.h"
#include "Sanitaire.h"
#include "SanitaireBatEnr.h"
#include "SanitaireBatiments.h"
#include "SanitaireCarnet.h"
#include "SanitaireInterventions.h"
#include "SanitaireInterventionsCons.h"
#include "SanitaireListeTroupeau.h"
#include "SanitaireParametres.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {

// Must run before a health window is asked for by name. The pairing matters: Repro_Interventions,
// for one, gives its base the same kReproInterventions it is registered under, and its loading
// stops when the registry's window of that name is another object.
void enregistrerFenetres() {
  ui::enregistrerFenetre(ui::noms::kSanitaire, [] { return new Sanitaire; });
  ui::enregistrerFenetre(kParametres, [] { return new Sanitaire_Parametres; });
  ui::enregistrerFenetre(kBatiments, [] { return new Sanitaire_Batiments; });
  ui::enregistrerFenetre(kBatimentsEnr, [] { return new Sanitaire_Bat_Enr; });
  ui::enregistrerFenetre(kListeTroupeau, [] { return new Sanitaire_ListeTroupeau; });
  ui::enregistrerFenetre(kCarnet, [] { return new Sanitaire_Carnet; });
  ui::enregistrerFenetre(kPrescriptions, [] { return new Sanitaire_Prescriptions; });
  ui::enregistrerFenetre(kReproPrescriptions, [] { return new Repro_Prescriptions; });
  ui::enregistrerFenetre(kPrescriptionsCons, [] { return new Sanitaire_Prescriptions_Cons; });
  ui::enregistrerFenetre(kReproPrescriptionsCons, [] { return new Repro_Prescriptions_Cons; });
  ui::enregistrerFenetre(kInterventions, [] { return new Sanitaire_Interventions; });
  ui::enregistrerFenetre(kReproInterventions, [] { return new Repro_Interventions; });
  ui::enregistrerFenetre(kInterventionsCons, [] { return new Sanitaire_Interventions_Cons; });
  ui::enregistrerFenetre(kReproInterventionsCons, [] { return new Repro_Interventions_Cons; });
}

}  // namespace korvel::sanitaire
