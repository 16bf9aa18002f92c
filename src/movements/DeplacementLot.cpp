/*
 * Builds, fills and saves the sheet that moves a lot to a new place. The constructor lays out the
 * left frame and leaves the right one to the shared stay sheet; loading then reads the current lot
 * and fills the left frame from its record. Saving gathers both frames into one Deplacement, hands
 * it to deplacerLot and uses the returned report to refresh the lots window and to choose between
 * signalling a failure and closing. The lot number stored at loading links the two steps: while it
 * is 0, saving does nothing.
 */
#include "DeplacementLot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Conversions.h"
#include "Mouvements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

const QColor kGrisLecture(192, 192, 192);

// A box that shows without being typed into or entered, greyed.
void enLecture(QLineEdit* b) {
  b->setReadOnly(true);
  // Read-only alone would still let Tab or a click give the box the focus.
  b->setFocusPolicy(Qt::NoFocus);
  ui::colorerChamp(b, kGrisLecture);
}

}  // namespace

// The calendar arithmetic crosses months and years: on 01/03/2024 the result is 29/02/2024.
QString hier() { return qDateDuJour().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")); }

DeplacementLot::DeplacementLot(QWidget* parent) : FeuilleSejour(parent) {
  setObjectName(ui::noms::kMouvementsLots);
  setWindowTitle(kTitreDeplacement);

  auto* precedente = new QGroupBox(QStringLiteral("Localisation précédente"), this);
  precedente->setObjectName(QStringLiteral("LotFrame1"));
  ui::colorer(precedente, QColor(230, 255, 230), QColor(0, 128, 128));
  auto* g = new QGridLayout(precedente);
  const QString legendes[3] = {QStringLiteral(" Lot"), QStringLiteral(" Localisation   1"),
                               QStringLiteral(" Localisation   2")};
  for (int i = 0; i < 3; ++i) {
    g->addWidget(etiquette(legendes[i], precedente), i, 0);
    auto* t = new QLineEdit(precedente);
    t->setObjectName(QStringLiteral("Text_%1").arg(i));
    t->setMinimumWidth(200);
    enLecture(t);
    texte_[static_cast<std::size_t>(i)] = t;
    g->addWidget(t, i, 1, 1, 2);
  }
  g->addWidget(etiquette(QStringLiteral(" Du"), precedente), 3, 0);
  enLecture(dateAvecBouton(0, g, 3, precedente));
  // The box being read-only does not stop its calendar button, so the button is disabled
  // separately.
  boutonDate_[0]->setEnabled(false);
  g->addWidget(etiquette(QStringLiteral(" au"), precedente), 4, 0);
  dateAvecBouton(1, g, 4, precedente);
  g->addWidget(etiquette(QStringLiteral(" Observation"), precedente), 5, 0, Qt::AlignTop);
  riche_[0] = new QTextEdit(precedente);
  riche_[0]->setObjectName(QStringLiteral("RichTextBox_0"));
  riche_[0]->setAcceptRichText(false);
  g->addWidget(riche_[0], 5, 1, 1, 2);

  auto* racine = new QHBoxLayout(this);
  racine->addWidget(precedente);
  racine->addWidget(construireCadreSejour(QStringLiteral("Localisation nouvelle")));
  calendrier_->placer(600, 480, 4095, 2775);
  calendrier_->raise();
  connect(enregistrer_, &QPushButton::clicked, this, [this] { DeplacerLot(); });
}

void DeplacementLot::ChargerDeplacementLot() {
  MettreAuPremierPlan(1200, 1500, 11400, 4800);
  setWindowTitle(kTitreDeplacement + partage::SuffixeTitre);
  date_[2]->setTexteOuVider(partage::DateDuJour);
  ui::InitialiserSaisieDatee(calendrier_, nullptr);
  date_[1]->setTexteOuVider(hier());
  remplirListes();

  const std::optional<EnrLot> lot = lireLot(partage::NumLotCourant);
  if (!lot) {
    // No lot to move: the sheet shows nothing and cannot save.
    lot_ = 0;
    enregistrer_->setEnabled(false);
    return;
  }
  lot_ = partage::NumLotCourant;
  texte_[0]->setText(q(texteLot(lot->NumLot, lot->NomLot)));
  texte_[1]->setText(q(rogner(lot->Localisation1)));
  texte_[2]->setText(q(rogner(lot->Localisation2)));
  date_[0]->setTexteOuVider(q(lot->Du));
  // A stay still open (its end holds no date) is closed yesterday unless the user says otherwise.
  date_[1]->setTexteOuVider(q(lot->Au));
  // The test reads the text back from the box, not from the record, so it judges the date as the
  // box holds it.
  if (entierEnTete(date_[1]->texte().toStdString()) == 0) date_[1]->setTexteOuVider(hier());
  riche_[0]->setPlainText(lignesEcran(rogner(lot->Observation)));
}

void DeplacementLot::DeplacerLot() {
  // Needed beside the disabled button, since this public method can also be called directly.
  if (lot_ < 1) return;
  Deplacement d;
  d.lot = lot_;
  d.finPrecedente = date_[1]->texte().toStdString();
  d.observationPrecedente = lignesFichier(riche_[0]->toPlainText());
  d.nouveau = sejourSaisi();
  const BilanDeplacement bilan = deplacerLot(d);
  // The lot's row shows the lot record once it is written.
  if (bilan.lot)
    if (auto* lots = qobject_cast<Mouvements*>(ui::fenetre(ui::noms::kMouvements)))
      lots->reecrireLigneLot(lot_, *bilan.lot);
  // Tested only after the row is rewritten: a move can fail after the lot record was written, and
  // the lots window must show that record all the same. On failure the sheet stays open with what
  // was typed.
  if (!bilan.resultat) {
    signalerEchec(bilan.resultat, bilan.sejour > 0);
    return;
  }
  // Kept as the last statement, so that no member is used once the sheet is unloaded.
  ui::decharger(ui::noms::kMouvementsLots);
}

}  // namespace korvel::mouvements
