#include "Conversions.h"
#include "IdentSortiesEngrCons.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>

#include "Chemins.h"
#include "FichierEnregistrements.h"
#include "Partage.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::sorties {

Ident_Sorties_Engr_Cons::Ident_Sorties_Engr_Cons(QWidget* parent) : FicheSortie(Modele::LotConsultation, parent) {
  setObjectName(ui::noms::kIdentSortiesEngrCons);
}

void Ident_Sorties_Engr_Cons::chargement() {
  chargementCommun();
  const int n = partage::NumAnimalCourant;
  std::optional<EnrPortee> evenement;
  EnrIdentite lot;
  if (animalEnregistre(n)) {
    lot = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n);
    evenement = evenementPortee(partage::NumPorteeCourante, lot.NumNational, lot.Bande);
  }
  if (!evenement) {
    // No exit of this batch to show: nothing shown, nothing saved.
    command1_->setEnabled(false);
    return;
  }
  numero_ = n;
  afficherSortie(FichierEnregistrements<EnrSortie>(chemins::Sorties).lire(n));
  const EnrPortee& e = *evenement;
  nb_[10]->setText(formatDeuxChiffres(e.Quantite1));
  nb_[11]->setText(formatDeuxChiffres(e.Quantite2));
  combo_[3]->setEditText(q(rogner(e.Lot)));
  retenirLot();
  gris_[6]->setText(q(rogner(e.Localisation)));
  gris_[5]->setText(q(rogner(e.Reserve2)));
  riche_->setPlainText(lignesEcran(rogner(e.Observation)));
  // The prices and the fat grade as stored, so that a save without change keeps them.
  nb_[7]->setText(q(texteReel(e.Quantite3)));
  nb_[8]->setText(q(texteReel(e.Quantite4)));
  nb_[4]->setText(q(texteReel(e.Quantite5)));

  // The exit shown given back: the batch as it stood before it.
  const EtatLot etat = etatLot(lot.EtatGroupe);
  const int males = static_cast<int>(std::lround(e.Quantite1)), femelles = static_cast<int>(std::lround(e.Quantite2));
  restants_ = {etat.sortis - males - femelles, etat.males + males, etat.femelles + femelles};
}

void Ident_Sorties_Engr_Cons::enregistrer() { enregistrerLot(); }

}  // namespace korvel::sorties
