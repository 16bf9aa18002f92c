/*
 * Reopens a recorded intervention in the shared correction sheet. Loading clears the shared
 * prescription number before the base class fills the sheet, and the kind given to afficherType
 * checks its option. Saving passes the record, the grid's lines and the observation to
 * corrigerInterventionSanitaire, and the sheet closes only when that call succeeds.
 */
#include "SanitaireInterventionsCons.h"

#include <QLabel>
#include <QRadioButton>

#include "Chemins.h"
#include "Conversions.h"
#include "CorrectionSanitaire.h"
#include "Grille.h"
#include "InterventionsSanitaires.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "Texte.h"

namespace korvel::sanitaire {

Sanitaire_Interventions_Cons::Sanitaire_Interventions_Cons(QWidget* parent)
    : FeuilleInterventionCons(kInterventionsCons, kTitreInterventionsCons, false, parent) {
  connect(grille_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { OuvrirLigne(i.row() + 1); });
}

void Sanitaire_Interventions_Cons::chargement() {
  // Cleared first, so that the base loading cannot meet a number left by another sheet.
  partage::NumOrdoCourant = 0;
  FeuilleInterventionCons::chargement();
}

QString Sanitaire_Interventions_Cons::legende(const EnrMedic& e) const {
  return kTitreInterventionsCons + QStringLiteral("  Animal : ") + q(rogner(e.NumNational)) + QStringLiteral("  ") +
         QString::number(e.Bande) + QStringLiteral("  ") + q(rogner(e.Nom)) + QStringLiteral("  Lot : ") +
         q(rogner(e.Lot));
}

void Sanitaire_Interventions_Cons::preparerGrilleChargement() { preparerGrilleOrdonnance(*grille_, 500, 600, false); }
void Sanitaire_Interventions_Cons::preparerGrilleSuppression() { preparerGrilleOrdonnance(*grille_, 500, 500, false); }

void Sanitaire_Interventions_Cons::afficherType(int type) {
  // The kind serves directly as an index, so it has to be that of an existing option.
  options_[static_cast<std::size_t>(type)]->setChecked(true);
  // Kind 0 loads the prophylaxes as a click on its option does; the others keep the affections.
  if (type == 0) cliquerType(0);
}

void Sanitaire_Interventions_Cons::cliquerType(int k) {
  if (k == 0) {
    label1_->setText(QStringLiteral("Prophylaxies, Vaccinations"));
    remplirListe(combo_[1], chemins::Prophylaxie);
  } else if (k == 1) {
    label1_->setText(QStringLiteral("Affection -Intervention"));
    remplirListe(combo_[1], chemins::Affections);
  }
}

void Sanitaire_Interventions_Cons::OuvrirLigne(int ligne) { ouvrirLigneOrdonnance(ligne, kPrescriptionsCons); }

void Sanitaire_Interventions_Cons::Enregistrer() {
  if (!saisieAcceptee(true)) return;
  const std::int16_t type = options_[0]->isChecked() ? 0 : (options_[1]->isChecked() ? 1 : 2);
  // On failure the message is shown and the function returns before the unload, which leaves the
  // typed values on screen for another try.
  if (const Resultat r = corrigerInterventionSanitaire(numero_, enregistrementCorrige(type), lignesDeLaGrille(*grille_),
                                                       observation());
      !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  ui::decharger(objectName());
}

}  // namespace korvel::sanitaire
