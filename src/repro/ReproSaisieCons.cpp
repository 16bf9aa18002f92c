/*
 * Loads one recorded event into the shared event sheet and saves its correction through a plan of
 * writes. Loading takes the row selected in the reproduction window's first grid and keeps its
 * record number in numero_, which the save tests before anything else. The choice of a type blanks
 * the dates that depend on it, so loading sets the type first and the stored values after. A plan
 * under way is run again as it stands, not built anew.
 */
#include "ReproSaisieCons.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Conversions.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::repro {

Repro_Saisie_Cons::Repro_Saisie_Cons(QWidget* parent)
    : FeuilleEvenementRepro(kNomSaisieCons, kTitreSaisieCons, parent) {
  // Before a type is chosen, what every type shows; the stored ram is always in sight.
  montrerVoir(false);
  montrerTerme(false);
  montrerRang(false);
  texte0(2)->hide();
}

void Repro_Saisie_Cons::chargement() {
  chargerFeuille();
  setWindowTitle(windowTitle() + partage::SuffixeTitre);

  // The event of the selected row of the events grid, when it is one of the file.
  numero_ = 0;
  std::optional<EnrRepro> e;
  if (auto* repro = qobject_cast<Repro*>(ui::fenetre(ui::noms::kRepro))) {
    const ui::Grille& g = *repro->grille1();
    const int r = g.ligneSel();
    const int n = g.numero(r);
    // A row number outside 1 to the last event, or a record marked deleted, leaves e empty, and
    // the sheet then loads as if no row were selected.
    if (n >= 1 && n <= dernierEvenementRepro()) {
      e = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(static_cast<int>(n));
      if (estSupprime(e->NumNational)) e.reset();
    }
    if (e) {
      numero_ = static_cast<int>(n);
      partage::NumReproCourant = static_cast<std::int16_t>(n);
      partage::NumAnimalCourant = static_cast<std::int16_t>(g.numero(r, 1));
    }
  }
  if (!e) {
    // Nothing to correct: nothing shown, nothing saved.
    for (int k = 1; k <= 10; ++k) option(k)->setEnabled(false);
    bouton(0)->setEnabled(false);
    bouton(1)->setEnabled(false);
    return;
  }

  cadre()->setTitle(q(rogner(e->NumNational)));
  // Comes before the boxes are filled: choosing the type runs ChoisirTypeEvenement, which clears
  // the event name and dates 1 and 2 and would wipe stored values already set.
  if (e->TypeEvenement >= Chaleurs && e->TypeEvenement <= Synchro) option(e->TypeEvenement)->setChecked(true);
  texte0(0)->setText(q(rogner(e->Evenement)));
  // The event date first: its change proposes the implied dates, which the stored ones replace.
  date(0)->setTexteOuVider(q(rogner(e->DateEvenement)));
  date(1)->setTexteOuVider(q(rogner(e->DateVoir)));
  date(2)->setTexteOuVider(q(rogner(e->DateTerme)));
  texte0(1)->setText(q(rogner(e->NumNationalPere)));
  texte0(2)->setText(q(rogner(e->Reserve1)));
  texte0(3)->setText(q(rogner(e->RacePere)));
  intervenant()->setEditText(q(rogner(e->Intervenant)));
  observation()->setPlainText(lignesEcran(rogner(e->Observation)));
  rang()->setText(QString::number(e->RangAgnelage));

  partage::NumMedicCourant = e->NumMedic > 0 ? e->NumMedic : std::int16_t{0};
  if (partage::NumMedicCourant >= 1) ui::OuvrirFenetre(kNomInterventionsCons);
}

void Repro_Saisie_Cons::dechargement() {
  ui::FermerFenetresFilles({kNomListeBeliers, ui::noms::kReproInterventions, ui::noms::kReproPrescriptions});
}

void Repro_Saisie_Cons::ChoisirTypeEvenement(int k) {
  delais_ = lirePropViande();
  texte0(0)->clear();
  montrerRang(false);
  date(1)->vider();
  date(2)->vider();
  texte0(0)->setText(q(nomEvenementRepro(k)));
  montrerVoir(k <= Retour);
  // Pregnancy shows the term date but gets no proposal here: only a mating computes it, from
  // DureeGestation.
  montrerTerme(estSaillie(k) || k == Gestation);
  if (k <= MonteEnMain) proposerDate(1, delais_.RetourChaleurs);
  if (estSaillie(k)) {
    proposerDate(2, delais_.DureeGestation);
    afficherListeBeliers();
  }
  if (k == Agnelage) montrerRang(true);
}

void Repro_Saisie_Cons::Enregistrer(int b) {
  if (numero_ == 0 || !datesAcceptees()) return;
  partage::AvecInterventionSanitaire = 0;
  if (!enCours_) {
    if (typeChoisi() == 0) {
      ui::erreur(this, QString::fromUtf8(kChoisirEvenement));
      return;
    }
    // enCours_ is set only once the plan is accepted, so after a refusal the next click reads the
    // sheet again. faites_ returns to 0 with a new plan only; a resumed one keeps its count.
    if (!planAccepte(planifierCorrectionRepro(numero_, lireSaisie(), plan_))) return;
    faites_ = 0;
    enCours_ = true;
  }
  if (!executerPlan(b)) return;
  if (b == 1) {
    ui::OuvrirFenetre(kNomInterventionsCons);
    return;
  }
  ui::decharger(kNomSaisieCons);
}

}  // namespace korvel::repro
