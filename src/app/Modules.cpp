/*
 * Fills the window registry, which links a window name to a function that builds the window. Some
 * windows are registered here directly, the others by the registration function of their module.
 * It also sets the hook through which the help is opened.
 */
#include "Modules.h"

#include "Agenda.h"
#include "FenetreCalendrier.h"
#include "FenetreParametres.h"
#include "FenetresTypes.h"
#include "ImpressionAgenda.h"
#include "ModuleEntree.h"
#include "ModuleGenealogie.h"
#include "Aide.h"
#include "ModuleRegistre.h"
#include "ModuleReferences.h"
#include "ModuleSorties.h"
#include "ModuleRepro.h"
#include "ModuleSanitaire.h"
#include "ModuleLait.h"
#include "ModuleCroissance.h"
#include "ModuleMouvements.h"
#include "ModuleCarriere.h"
#include "ModuleRendezVous.h"
#include "FenetresTypes.h"
#include "Outils.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::app {

void enregistrerModules() {
  // Each lambda builds its window only when called, so registering creates none. The day note is
  // not listed here: OuvrirNoteDuJour registers it, because its factory must carry a date.
  ui::enregistrerFenetre(ui::noms::kAgenda, [] { return new Agenda; });
  ui::enregistrerFenetre(ui::noms::kParametres, [] { return new FenetreParametres; });
  ui::enregistrerFenetre(ui::noms::kAgendaImpression, [] { return new ImpressionAgenda; });
  ui::enregistrerFenetre(ui::noms::kCalendrier, [] { return new FenetreCalendrier; });
  enregistrerOutils();
  ui::ouvrirAide = [](QWidget* parent) { OuvrirAide(parent); };
  registre::enregistrerFenetres();
  entree::enregistrerFenetres();
  genealogie::enregistrerFenetres();
  references::enregistrerFenetres();
  sorties::enregistrerFenetres();
  repro::enregistrerFenetres();
  sanitaire::enregistrerFenetres();
  lait::enregistrerFenetres();
  croissance::enregistrerFenetres();
  mouvements::enregistrerFenetres();
  carriere::enregistrerFenetres();
  rendezvous::enregistrerFenetres();
}

}  // namespace korvel::app
