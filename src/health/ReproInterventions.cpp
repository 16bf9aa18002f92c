#include "ReproInterventions.h"

#include <QCloseEvent>
#include <QComboBox>

#include "Conversions.h"
#include "Grille.h"
#include "InterventionRepro.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"

namespace korvel::sanitaire {
namespace {

// The event types whose intervention is preset.
constexpr int kAvortement = 7, kSevrage = 8, kAgnelage = 9;

}  // namespace

Repro_Interventions::Repro_Interventions(QWidget* parent)
    : FeuilleInterventionSaisie(kReproInterventions, kTitreReproInterventions, true, kInterventions,
                                kReproPrescriptions, parent) {
  gaucheTwips_ = 45;
  hautTwips_ = 435;
  hauteurTwips_ = 3855;
  // The "+" buttons have no action on this sheet.
  // The title row names no line.
  connect(grille_, &ui::Grille::doubleClicTitre, this, [](int) { partage::NumOrdoCourant = 0; });
}

void Repro_Interventions::chargement() {
  rechargerRepro_ = partage::AvecInterventionSanitaire == -1;
  FeuilleInterventionSaisie::chargement();
  if (ui::fenetre(objectName()) != this) return;

  // The event's females, once: the rows of the grid of females that name an animal; a lambing is
  // recorded for the event sheet's female alone.
  const ui::EvenementReproSaisi ev = ui::evenementReproSaisi();
  for (const ui::FemelleEvenement& f : ev.femelles) {
    const int numero = f.animal;
    if (!animalValable(numero)) continue;
    if (ev.type == kAgnelage && q(f.numNational).trimmed() != ev.femelle) continue;
    femelles_.push_back({numero, f.numNational, f.bande, f.ordre, f.lot});
  }
  if (ev.type == kAvortement)
    combo_[1]->setEditText(QStringLiteral("Avortement"));
  else if (ev.type == kSevrage)
    combo_[1]->setEditText(QStringLiteral("Sevrage"));
  else if (ev.type == kAgnelage)
    combo_[1]->setEditText(QStringLiteral("Agnelage avec intervention"));
  ui::decharger(ui::kSaisieRepro);
}

void Repro_Interventions::preparerGrille() { preparerGrilleOrdonnance(*grille_, 600, 600, true); }

void Repro_Interventions::closeEvent(QCloseEvent* e) {
  fermetureVoulue_ = true;
  FeuilleInterventionSaisie::closeEvent(e);
}

void Repro_Interventions::apresRefus() {
  // The event is saved: its sheet closes and the reproduction window is reloaded, as the event
  // save would have done without this sheet.
  if (!rechargerRepro_) return;
  ui::decharger(ui::kSaisieRepro);
  ui::rechargerRepro();
}

void Repro_Interventions::apresEnregistrement(const BilanIntervention&) {
  if (partage::AvecInterventionSanitaire == -1) partage::AvecInterventionSanitaire = 0;
  fermetureVoulue_ = true;
}

void Repro_Interventions::dechargement() {
  FeuilleInterventionSaisie::dechargement();
  // The reload the event save left to this sheet, once, when the sheet closes by itself.
  if (rechargerRepro_ && fermetureVoulue_) ui::rechargerRepro();
}

}  // namespace korvel::sanitaire
