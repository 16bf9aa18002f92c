#include "FeuilleInterventionSaisie.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "EditeursListes.h"
#include "Grille.h"
#include "LignesProvisoires.h"
#include "Messages.h"
#include "Partage.h"
#include "PlanificationSanitaire.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::sanitaire {

FeuilleInterventionSaisie::FeuilleInterventionSaisie(const QString& nom, const QString& titre, bool repro,
                                                     const QString& autre, const QString& prescription, QWidget* parent)
    : FeuilleIntervention(nom, titre, repro, true, parent), autre_(autre), prescription_(prescription) {
  connect(prescriptions_, &QPushButton::clicked, this, [this] { OuvrirPrescriptions(); });
  connect(grille_, &ui::Grille::doubleClic, this, [this](int ligne, int) { OuvrirLigne(ligne); });
}

void FeuilleInterventionSaisie::chargement() {
  // One entry sheet at a time: both would share the one provisional file.
  if (ui::fenetre(autre_)) {
    ui::erreur(this, kMessageInterventionEnCours);
    ui::afficher(autre_);
    apresRefus();
    ui::decharger(objectName());
    return;
  }
  // Lines left by a run that ended without closing the sheet are no line of this intervention.
  proprietaire_ = true;
  if (const Resultat r = abandonnerLignesProvisoires(); !r) ui::erreur(this, q(r.message));

  MettreAuPremierPlan(gaucheTwips_, hautTwips_, largeurTwips_, hauteurTwips_);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  ui::InitialiserSaisieDatee(calendrier_, date_);
  date_->setTexteOuVider(partage::DateDuJour);
  ui::remplirListeTiers(combo_[0], compteurs::TiersSanit);
  remplirListe(combo_[1], chemins::Affections);
  preparerGrille();
}

void FeuilleInterventionSaisie::dechargement() {
  // A sheet refused at loading leaves the lines of the sheet that is open.
  if (proprietaire_) (void)abandonnerLignesProvisoires();
}

void FeuilleInterventionSaisie::SupprimerLigneOrdonnance(int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return;
  ui::bip();
  if (!ui::confirmer(this, kQuestionSuppressionLigne, kTitreSuppressionLigne, ui::Icone::Exclamation)) return;
  const int ligne = grille_->ligne();
  const int n = ligne >= 1 && ligne < grille_->lignes() ? entierCellule(*grille_, ligne, OrdoNumero) : 0;
  if (n <= 0) return;
  if (const Resultat r = retirerLigneProvisoire(n); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  if (grille_->lignes() <= 2)
    preparerGrille();
  else
    grille_->supprimerLigne(ligne);
}

void FeuilleInterventionSaisie::Enregistrer() {
  if (combo_[1]->currentText().trimmed().isEmpty()) {
    ui::erreur(this, kMessageCompleterAffection);
    return;
  }
  SaisieIntervention s;
  // The lines the grid lists, and no other line the provisional file may still hold.
  s.lignes = lignesProvisoires(numerosLignes(*grille_));
  if (!s.lignes.empty() && ordonnance_->text().trimmed().isEmpty()) {
    ui::erreur(this, kMessageCompleterOrdonnance);
    return;
  }
  s.date = dateIntervention();
  // The treatment dates of the lines are weighed against the intervention date, and a planned milk
  // withdrawal may count its days from it: such lines need a date. Without such a line an empty
  // date is saved as the box shows it.
  std::vector<EnrOrdo> textes;
  for (const LigneOrdonnance& l : s.lignes) textes.push_back(l.ligne);
  if (dateInterventionRequise(s.date, textes, planifie()) && !ui::dateExigee(date_)) return;
  s.animaux = animaux();
  if (s.animaux.empty()) {
    ui::erreur(this, kMessageCompleterAnimaux);
    return;
  }
  s.type = typeIntervention();
  s.intervenant = combo_[0]->currentText().toStdString();
  s.objet = combo_[1]->currentText().toStdString();
  s.ordonnance = ordonnance_->text().toStdString();
  s.cout = cout_->text().toStdString();
  s.analyses = premiersCaracteres(riche_[0]->toPlainText(), 200);
  s.observation = premiersCaracteres(riche_[1]->toPlainText(), 200);
  s.planifier = planifie();
  s.lier = repro_ && partage::AvecInterventionSanitaire == -1;

  // After a save stopped by a failed write, this click completes the same intervention.
  if (const Resultat r = enregistrerIntervention(s, bilan_); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  apresEnregistrement(bilan_);
  ui::decharger(objectName());
}

void FeuilleInterventionSaisie::OuvrirPrescriptions() {
  QWidget* f = ui::OuvrirFenetre(prescription_);
  if (f) f->move(ui::twipsEnPixels(2000), ui::twipsEnPixels(500));
}

void FeuilleInterventionSaisie::OuvrirLigne(int ligne) { ouvrirLigneOrdonnance(ligne, prescription_); }

}  // namespace korvel::sanitaire
