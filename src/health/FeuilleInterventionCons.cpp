#include "FeuilleInterventionCons.h"

#include <QScrollBar>
#include <QTimer>

#include <QComboBox>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichesTiers.h"
#include "Grille.h"
#include "InterventionsSanitaires.h"
#include "LignesOrdonnance.h"
#include "Listes.h"
#include "Messages.h"
#include "Partage.h"
#include "PlanificationSanitaire.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::sanitaire {

FeuilleInterventionCons::FeuilleInterventionCons(const QString& nom, const QString& titre, bool repro, QWidget* parent)
    : FeuilleIntervention(nom, titre, repro, repro, parent) {}

void FeuilleInterventionCons::chargement() {
  MettreAuPremierPlan(45, repro_ ? 435 : 3930, 15240, repro_ ? 3855 : 3720);
  ui::InitialiserSaisieDatee(calendrier_, date_);
  date_->vider();

  // The intervention named by NumMedicCourant, when the file holds it: else nothing to show.
  const int n = partage::NumMedicCourant;
  const std::optional<EnrMedic> e = lireIntervention(n);
  if (!e) {
    ui::decharger(objectName());
    return;
  }
  numero_ = n;
  charge_ = *e;

  combo_[0]->clear();
  for (const auto& l : libellesFichesTiers(compteurs::TiersSanit)) combo_[0]->addItem(q(l.texte), l.numero);
  remplirListe(combo_[1], chemins::Affections);
  preparerGrilleChargement();

  setWindowTitle(legende(charge_));
  date_->setTexteOuVider(q(charge_.DateInter));
  afficherType(charge_.TypeInter <= 0 ? 0 : (charge_.TypeInter == 1 ? 1 : 2));
  combo_[0]->setEditText(q(rogner(charge_.Intervenant)));
  combo_[1]->setEditText(q(rogner(charge_.Objet)));
  ordonnance_->setText(q(rogner(charge_.NumOrdonnance)));
  cout_->setText(q(rogner(charge_.Cout)));
  riche_[0]->setPlainText(lignesEcran(rogner(charge_.Analyses)));
  riche_[1]->setPlainText(lignesEcran(rogner(charge_.Observation)));

  listerLignes(ordonnance_->text().trimmed(), uneFoisChacune());
}

void FeuilleInterventionCons::listerLignes(const QString& numero, bool uneFois) {
  ui::SansRedessin sans(*grille_);
  int derniere = 0;
  for (const auto& l : lignesOrdonnance(numero.toStdString(), uneFois)) {
    derniere = ligneNouvelle(*grille_);
    ecrireLigneOrdonnance(*grille_, derniere, l.numero, l.ligne);
  }
  // The current cell is the last row filled, column 10; without a line, row 1, column 0.
  if (derniere > 0) {
    grille_->setLigne(derniere);
    grille_->setColonne(OrdoObservation);
  } else {
    grille_->setLigne(1);
    grille_->setColonne(OrdoNumero);
  }
  // The lines are read from their first column, whatever cell is current (also once the sheet, just
  // loaded, is shown).
  grille_->horizontalScrollBar()->setValue(0);
  QTimer::singleShot(0, grille_, [g = grille_] { g->horizontalScrollBar()->setValue(0); });
}

void FeuilleInterventionCons::SupprimerLigneOrdonnance(int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return;
  ui::bip();
  if (!ui::confirmer(this, kQuestionSuppressionLigne, kTitreSuppressionLigne, ui::Icone::Exclamation)) return;
  const int ligne = grille_->ligne();
  const int n = ligne >= 1 ? entierCellule(*grille_, ligne, OrdoNumero) : 0;
  if (n == 0) return;
  bool ecrit = false;
  if (const Resultat r = supprimerLigneOrdonnance(n, &ecrit); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  // A number that names no saved line leaves the file and the grid as they were.
  if (!ecrit) return;
  preparerGrilleSuppression();
  listerLignes(ordonnance_->text(), false);
}

std::string FeuilleInterventionCons::observation() const { return lignesFichier(riche_[1]->toPlainText()); }

bool FeuilleInterventionCons::saisieAcceptee(bool planifie) {
  if (combo_[1]->currentText().trimmed().isEmpty()) {
    ui::erreur(this, kMessageCompleterAffection);
    return false;
  }
  if (valeurNumerique(grille_->texte(1, OrdoNumero).toStdString()) > 0 && ordonnance_->text().trimmed().isEmpty()) {
    ui::erreur(this, kMessageCompleterOrdonnance);
    return false;
  }
  // The treatment dates of the lines are weighed against the intervention date, and a planned milk
  // withdrawal may count its days from it: such lines need a date. Without such a line an empty
  // date is saved as the box shows it.
  if (dateInterventionRequise(dateIntervention(), lignesDeLaGrille(*grille_), planifie)) return ui::dateExigee(date_);
  return true;
}

EnrMedic FeuilleInterventionCons::enregistrementCorrige(std::int16_t type) const {
  // The identity and the reserves as read; the intervention from the sheet.
  EnrMedic e = charge_;
  e.NumEnr = static_cast<std::int16_t>(numero_);
  e.DateInter = dateIntervention();
  e.TypeInter = type;
  e.Intervenant = combo_[0]->currentText().toStdString();
  e.Objet = combo_[1]->currentText().toStdString();
  e.NumOrdonnance = ordonnance_->text().toStdString();
  e.Cout = cout_->text().toStdString();
  e.Analyses = premiersCaracteres(riche_[0]->toPlainText(), 200);
  e.Observation = premiersCaracteres(riche_[1]->toPlainText(), 200);
  appliquerResume(e, resumerOrdonnance(e.DateInter, lignesDeLaGrille(*grille_)));
  return e;
}

}  // namespace korvel::sanitaire
