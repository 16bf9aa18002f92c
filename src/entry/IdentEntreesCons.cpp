/*
 * Shows a stored animal and saves corrections to it. Loading fills the lists, copies the identity
 * record into the boxes, then reads the boxes back into chargee_, the reference for the next save.
 * A save passes both chargee_ and the newly read entry to enregistrerCorrection, and on success
 * the new entry becomes the reference. The methods that act on the animal use numero_, which is 0
 * when there is none, and they then return without doing anything.
 */
#include "Chemins.h"
#include "Conversions.h"
#include "IdentEntreesCons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "LigneRegistre.h"
#include "Messages.h"
#include "Partage.h"
#include "ReglesEntree.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::entree {
namespace {

QString r(const std::string& s) { return QString::fromStdString(rogner(s)); }

}  // namespace

Ident_Entrees_Cons::Ident_Entrees_Cons(QWidget* parent) : FicheEntree(Modele::Consultation, parent) {
  setObjectName(ui::noms::kIdentEntreesCons);
  connect(command2_, &QPushButton::clicked, this, [this] { Sortie(); });
}

void Ident_Entrees_Cons::ChargerFicheConsultation() {
  numero_ = partage::NumAnimalCourant;
  MettreAuPremierPlan(3045, 1335, 9525, 6510);
  const QString aujourdhui = partage::DateDuJour;
  ui::InitialiserSaisieDatee(calendrier_, nullptr);
  for (ui::BoiteMasquee* d : date_) d->setTexteOuVider(aujourdhui);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  // The lists come before the record: afficherIdentite sets the combo texts last, so the stored
  // values are what stays displayed and not the defaults of the lists.
  remplirListesConsultation();

  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  // Record numbers run from 1 to the number of records. With 250 records, 1 and 250 are read,
  // while 0 and 251 take the other branch.
  if (numero_ >= 1 && numero_ <= identites.nombreEnregistrements()) {
    afficherIdentite(identites.lire(numero_));
  } else {
    // No animal to show: nothing can be saved from the sheet.
    numero_ = 0;
    activerEnregistrement(false);
    command2_->setEnabled(false);
  }
  // Read from the boxes and not from the record, so that a later comparison is between two
  // readings of the same boxes, with whatever the display did to the stored text included in both.
  chargee_ = lireSaisie();
}

void Ident_Entrees_Cons::remplirListesConsultation() {
  const auto entrees = listeReference(chemins::CausesEntree, false, true);
  remplirCombo(0, entrees);
  mettreTexteCombo(0, entrees.empty() ? QString() : q(entrees.front().texte));
  remplirRaces(combo_[1], false);
  // One reading of the supplier list serves both combo boxes, which therefore offer the same
  // entries.
  const auto fournisseurs = listeTiers(compteurs::TiersFournAnim, true);
  remplirCombo(3, fournisseurs);
  remplirCombo(4, fournisseurs);
  remplirCombo(5, listeTiers(compteurs::TiersFournDiv, false));
  remplirCombo(6, listeReference(chemins::Categories, true));
  remplirLots();
}

void Ident_Entrees_Cons::afficherIdentite(const EnrIdentite& e) {
  texte_[0]->setText(r(e.CodePays));
  ident_->setText(r(e.NumNational));  // no mask: "Libre" stays chosen
  nb_[1]->setText(QString::number(e.Bande));
  nb_[2]->setText(r(e.Ordre));
  mettreTexteCombo(1, r(e.Race));
  (e.Destination == 0 ? option1_[0] : option1_[1])->setChecked(true);
  mettreTexteCombo(2, r(e.TypeEntree));
  // A blank or ill-formed stored date or time shows as an empty box.
  date_[0]->setTexteOuVider(r(e.DateEntree));
  heure_[0]->setTexteOuVider(r(e.HeureEntree));
  nb_[0]->setText(r(e.PoidsEntree));
  // A stored value other than 0 or 1 leaves the check box as it was; the same holds for the
  // passport and weaned boxes below.
  if (e.Notification == 0 || e.Notification == 1) check1_[0]->setChecked(e.Notification == 1);
  date_[1]->setTexteOuVider(r(e.DateNotification));
  if (e.Passeport == 0 || e.Passeport == 1) check1_[1]->setChecked(e.Passeport == 1);
  date_[2]->setTexteOuVider(r(e.DatePasseport));
  date_[3]->setTexteOuVider(r(e.DateNaissance));
  heure_[1]->setTexteOuVider(r(e.HeureNaissance));
  nb_[3]->setText(r(e.PoidsNaissance));
  mettreTexteCombo(2, r(e.Intervenant));
  setTexteRiche(0, rogner(e.ObservationNaissance));
  mettreTexteCombo(3, r(e.Origine));
  // Cleared first, so that a stored sex that matches none of the three captions leaves no button
  // chosen.
  choisirAucun(groupeSexe_);
  for (int k = 0; k < 3; ++k)
    if (option2_[k]->text().trimmed() == r(e.Sexe)) option2_[k]->setChecked(true);
  // The value is used directly as an array index, so the range 0 to 4 has to be tested before it.
  if (e.AideNaissance >= 0 && e.AideNaissance <= 4) option3_[e.AideNaissance]->setChecked(true);
  mettreTexteCombo(4, r(e.OrigineAchat));
  mettreTexteCombo(5, r(e.Transporteur));
  texte_[2]->setText(r(e.Vehicule));
  texte_[3]->setText(r(e.Facture));
  nb_[4]->setText(r(e.NbAnimaux));
  nb_[5]->setText(r(e.PoidsAchat));
  nb_[6]->setText(r(e.PoidsUnitaire));
  nb_[7]->setText(r(e.Prix));
  nb_[8]->setText(r(e.PrixUnitaire));
  setTexteRiche(1, rogner(e.Observation));
  mettreTexteCombo(6, r(e.Categorie));
  if (e.Sevre == 0 || e.Sevre == 1) sevre_->setChecked(e.Sevre == 1);
  mettreTexteCombo(7, r(e.Lot));
  texte_[4]->setText(r(e.Localisation1));
  texte_[5]->setText(r(e.Localisation2));
  date_[4]->setTexteOuVider(r(e.LotDu));
  setTexteRiche(2, rogner(e.ObservationLot));
}

void Ident_Entrees_Cons::RechargerListesSaisie() {
  const QString appelante = partage::FormAppelante;
  if (appelante == ui::noms::kPropAnimEntrees) {
    remplirCombo(0, listeReference(chemins::CausesEntree, true, true));
  } else if (appelante == ui::noms::kPropTiersFournAnim) {
    const auto fournisseurs = listeTiers(compteurs::TiersFournAnim, false);
    remplirCombo(3, fournisseurs);
    remplirCombo(4, fournisseurs);
  } else if (!rechargerListe(appelante)) {
    return;
  }
  // Cleared only after a reload, so the next call does not read the same lists again over what was
  // typed since.
  partage::FormAppelante.clear();
}

void Ident_Entrees_Cons::Sortie() {
  if (numero_ < 1) return;
  // The exit sheet loads the animal NumAnimalCourant names: the one shown here.
  partage::NumAnimalCourant = static_cast<std::int16_t>(numero_);
  ui::OuvrirFenetre(ui::noms::kIdentSorties);
}

void Ident_Entrees_Cons::enregistrer(int index) {
  if (numero_ < 1) return;
  const SaisieAnimal s = lireSaisie();
  // The number is tested ahead of the other rules, and both tests come before
  // enregistrerCorrection: a refused entry has changed no record.
  if (numeroCorrectionRefuse(s.numero)) {
    ui::refuser(ident_, kMessageNumero);
    return;
  }
  if (!controlerSaisie(s, false)) return;

  BilanCorrection bilan;
  const Resultat resultat = enregistrerCorrection(numero_, chargee_, s, bilan);
  if (!resultat) {
    ui::erreur(this, q(resultat.message));
    return;
  }
  // Reached only on success. After a failure chargee_ keeps the earlier values, so the next click
  // again starts from the last complete state.
  chargee_ = s;  // the records now hold what the sheet shows
  if (rogner(s.categorie) == "Taureaux") afficherListeBeliers(ident_->texte());

  if (index == 1) {
    // The register grid pointer can be null, and the row may not be rewritten; the shading is
    // redone only when there is a grid and the row was rewritten.
    if (ui::Grille* g = ui::grilleRegistre(); g && reecrireLigneRegistre(*g, numero_)) ui::ombrerRegistre(*g);
    partage::NumAnimalCourant = 0;
    ui::decharger(ui::noms::kIdentEntreesCons);
  } else if (index == 0) {
    // The sheet is not unloaded here: it can save again, with chargee_ already brought up to date.
    partage::NumAnimalCourant = static_cast<std::int16_t>(numero_);
    ui::afficher(ui::noms::kIdentGenealogieCons);
  }
}

}  // namespace korvel::entree
