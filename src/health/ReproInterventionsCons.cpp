/*
 * Specialises the shared intervention correction sheet for interventions tied to a reproduction
 * event. The constructor adds the row and button actions, the overrides supply the grid layout and
 * caption, and saving runs in strict order: check the entry, build the corrected record, write it,
 * then unload. The intervention number held by the sheet decides both which record is rewritten
 * and which windows close with it.
 */
#include "ReproInterventionsCons.h"

#include <QPushButton>

#include "Conversions.h"
#include "FenetresTypes.h"
#include "Grille.h"
#include "InterventionsSanitaires.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {

Repro_Interventions_Cons::Repro_Interventions_Cons(QWidget* parent)
    : FeuilleInterventionCons(kReproInterventionsCons, kTitreReproInterventionsCons, true, parent) {
  connect(grille_, &ui::Grille::doubleClic, this, [this](int ligne, int) { OuvrirLigne(ligne); });
  // The title row names no line.
  connect(grille_, &ui::Grille::doubleClicTitre, this, [](int) { partage::NumOrdoCourant = 0; });
  connect(prescriptions_, &QPushButton::clicked, this, [this] { Prescriptions(); });
}

void Repro_Interventions_Cons::chargement() { FeuilleInterventionCons::chargement(); }

void Repro_Interventions_Cons::dechargement() {
  // A sheet that found no intervention to show (an event linked to none) closes at once: the
  // event's correction sheet that asked for it stays open.
  if (numero_ == 0) {
    ui::FermerFenetresFilles({kReproPrescriptionsCons});
    return;
  }
  // With an intervention shown, the event's correction sheet closes too, along with the
  // prescription sheet.
  ui::FermerFenetresFilles({kReproPrescriptionsCons, ui::noms::kReproSaisieCons});
}

QString Repro_Interventions_Cons::legende(const EnrMedic& e) const {
  return kTitreReproInterventionsCons + partage::SuffixeTitre + QStringLiteral("  Animal : ") +
         q(rogner(e.NumNational)) + QStringLiteral("  ") + QString::number(e.Bande) + QStringLiteral("  ") +
         q(rogner(e.Nom)) + QStringLiteral("  Lot : ") + q(rogner(e.Lot));
}

// Same arguments as preparerGrilleSuppression, so both hooks give the grid one layout; change the
// two together.
void Repro_Interventions_Cons::preparerGrilleChargement() { preparerGrilleOrdonnance(*grille_, 600, 600, true); }
void Repro_Interventions_Cons::preparerGrilleSuppression() { preparerGrilleOrdonnance(*grille_, 600, 600, true); }

void Repro_Interventions_Cons::OuvrirLigne(int ligne) { ouvrirLigneOrdonnance(ligne, kReproPrescriptionsCons, false); }

void Repro_Interventions_Cons::Prescriptions() {
  // The position is in twips, and the move is skipped when no window comes back.
  if (QWidget* w = ui::OuvrirFenetre(kReproPrescriptionsCons)) w->move(ui::twipsEnPixels(2000), ui::twipsEnPixels(500));
}

void Repro_Interventions_Cons::Enregistrer() {
  // A refused entry returns before the record is built, so nothing is written.
  if (!saisieAcceptee(false)) return;
  const EnrMedic e = enregistrementCorrige(2);
  // A failed write shows its message and returns early, which keeps the sheet open with what was
  // typed.
  if (const Resultat r = ecrireIntervention(numero_, e); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  ui::decharger(objectName());
}

}  // namespace korvel::sanitaire
