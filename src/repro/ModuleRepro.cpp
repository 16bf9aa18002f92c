/*
 * Ties reproduction to the ui layer: enregistrerFenetres gives the registry one factory per window
 * name, and hands ui two functions that read the reproduction windows or reload the register. Both
 * look the windows up at each call, so no window pointer is kept here.
 */
#include "ModuleRepro.h"

#include "AnnuaireFenetres.h"
#include "Grille.h"
#include "InterventionRepro.h"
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
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

// What the health intervention sheet of an event takes: the event sheet's type and female, and the
// rows of the reproduction window's grid of females.
ui::EvenementReproSaisi evenementPourIntervention() {
  ui::EvenementReproSaisi ev;
  // The cast gives null when no such window is found or it is of another class; type and femelle
  // then keep their defaults.
  if (auto* saisie = dynamic_cast<FeuilleEvenementRepro*>(ui::fenetre(kNomSaisie))) {
    ev.type = saisie->typeChoisi();
    ev.femelle = saisie->femelle();
  }
  if (Repro* r = fenetreRepro()) {
    const ui::Grille& g = *r->grille2();
    // Row 0 is left out: a grid of 4 rows gives rows 1 to 3, in grid order.
    for (int l = 1; l < g.lignes(); ++l) {
      const FemelleChoisie f = femelleDeLigne(g, l);
      ev.femelles.push_back({g.numero(l), f.numNational, f.bande, f.ordre, f.lot});
    }
  }
  return ev;
}

void rechargerFenetreRepro() {
  if (Repro* r = fenetreRepro()) r->Recharge();
}

}  // namespace

void enregistrerFenetres() {
  ui::definirEvenementRepro(evenementPourIntervention, rechargerFenetreRepro);
  // Registering builds no window: each lambda makes a new one per call and returns it as a bare
  // pointer.
  ui::enregistrerFenetre(ui::noms::kRepro, [] { return new Repro; });
  ui::enregistrerFenetre(ui::noms::kReproParametres, [] { return new Repro_Parametres; });
  ui::enregistrerFenetre(ui::noms::kReproListeTroupeau, [] { return new Repro_ListeTroupeau; });
  ui::enregistrerFenetre(ui::noms::kReproSevrage, [] { return new Repro_Sevrage; });
  ui::enregistrerFenetre(kNomSaisie, [] { return new Repro_Saisie; });
  ui::enregistrerFenetre(kNomSaisieCons, [] { return new Repro_Saisie_Cons; });
  ui::enregistrerFenetre(kNomListeBeliers, [] { return new ListeDesBeliers; });
  ui::enregistrerFenetre(kNomAgnelage, [] { return new Repro_Entrees; });
  ui::enregistrerFenetre(kNomAgnelageCons, [] { return new Repro_Entrees_Cons; });
  ui::enregistrerFenetre(kNomGenealogieAgnelage, [] { return new Repro_Genealogie; });
}

}  // namespace korvel::repro
