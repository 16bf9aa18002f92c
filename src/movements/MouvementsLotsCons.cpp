/*
 * Loads one recorded stay into the sheet and writes the corrected stay back. Loading copies the
 * shared NumLotCourant into sejour_ and saving works from that copy, so a later click elsewhere
 * cannot redirect the save. After the save, the history and lots windows that are open get their
 * row rewritten.
 */
#include "MouvementsLotsCons.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Conversions.h"
#include "HistoriqueMouvements.h"
#include "Mouvements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

Mouvements_Lots_Cons::Mouvements_Lots_Cons(QWidget* parent) : FeuilleSejour(parent) {
  setObjectName(ui::noms::kMouvementsLotsCons);
  setWindowTitle(kTitreCorrection);
  auto* racine = new QVBoxLayout(this);
  cadre_ = construireCadreSejour(QString());
  racine->addWidget(cadre_);
  calendrier_->placer(300, 480, 4095, 2775);
  calendrier_->raise();
  connect(enregistrer_, &QPushButton::clicked, this, [this] { CorrigerMouvementLot(); });
}

void Mouvements_Lots_Cons::ChargerMouvementLot() {
  MettreAuPremierPlan(1800, 2100, 6600, 4500);
  setWindowTitle(kTitreCorrection + partage::SuffixeTitre);
  ui::InitialiserSaisieDatee(calendrier_, nullptr);
  remplirListes();

  // NumLotCourant holds a stay number here, not a lot number: the history's ChoisirSejour puts it
  // there before opening the sheet.
  const std::optional<EnrLot> s = lireSejour(partage::NumLotCourant);
  if (!s) {
    // No stay to correct: the sheet shows nothing and cannot save.
    sejour_ = 0;
    enregistrer_->setEnabled(false);
    return;
  }
  sejour_ = partage::NumLotCourant;
  cadre_->setTitle(q(texteLot(s->NumLot, s->NomLot)));
  choisirLieu(0, s->Localisation1);
  choisirLieu(1, s->Localisation2);
  // A blank or ill-formed stored date shows as an empty box.
  date_[2]->setTexteOuVider(q(s->Du));
  date_[3]->setTexteOuVider(q(s->Au));
  riche_[1]->setPlainText(lignesEcran(rogner(s->Observation)));
}

void Mouvements_Lots_Cons::CorrigerMouvementLot() {
  if (sejour_ < 1) return;
  const BilanCorrection bilan = corrigerSejour(sejour_, sejourSaisi());
  // Rows are rewritten before the result is tested, because a failed result may still come with a
  // stay, as signalerEchec is told below.
  if (bilan.sejour)
    if (auto* histo = qobject_cast<HistoriqueMouvements*>(ui::fenetre(ui::noms::kMouvementsLotsHisto)))
      histo->reecrireLigneSejour(sejour_, *bilan.sejour);
  // The lot number is taken from bilan.sejour untested, so this relies on corrigerSejour giving a
  // lot only together with its stay.
  if (bilan.lot)
    if (auto* lots = qobject_cast<Mouvements*>(ui::fenetre(ui::noms::kMouvements)))
      lots->reecrireLigneLot(bilan.sejour->NumLot, *bilan.lot);
  if (!bilan.resultat) {
    signalerEchec(bilan.resultat, bilan.sejour.has_value());
    return;
  }
  ui::decharger(ui::noms::kMouvementsLotsCons);
}

}  // namespace korvel::mouvements
