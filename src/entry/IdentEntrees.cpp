/*
 * Enters one new animal: the sheet is filled with lists and defaults at loading, its boxes are
 * read into a SaisieAnimal, and the save hands that to enregistrerNouvelAnimal together with
 * bilan_. The member bilan_ lives as long as the sheet, which lets a later click continue the
 * animal an earlier one began. NumAnimalCourant carries the animal's number to the other windows,
 * and FormAppelante tells the reload which editor changed a list.
 */
#include "Chemins.h"
#include "Conversions.h"
#include "IdentEntrees.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Grille.h"
#include "Messages.h"
#include "Partage.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::entree {

Ident_Entrees::Ident_Entrees(QWidget* parent) : FicheEntree(Modele::Nouvel, parent) {
  setObjectName(ui::noms::kIdentEntrees);
}

void Ident_Entrees::ChargerFicheEntree() {
  MettreAuPremierPlan(5040, 1335, 9705, 6660);
  ui::InitialiserSaisieDatee(calendrier_, date_[0]);
  date_[4]->setTexteOuVider(partage::DateDuJour);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);

  (destinationParDefaut() == 0 ? option1_[0] : option1_[1])->setChecked(true);
  remplirRaces(combo_[1], false);
  remplirCombo(3, {});
  remplirCombo(4, listeTiers(compteurs::TiersFournAnim, true));
  remplirCombo(5, listeTiers(compteurs::TiersFournDiv, false));
  remplirCombo(6, listeReference(chemins::Categories, true));
  remplirLots();
  ident_->setFocus(Qt::OtherFocusReason);
}

void Ident_Entrees::RechargerListesSaisie() {
  const QString appelante = partage::FormAppelante;
  if (appelante == ui::noms::kPropTiersFournAnim) {
    remplirCombo(3, {});
    const auto fournisseurs = listeTiers(compteurs::TiersFournAnim, false);
    remplirCombo(4, fournisseurs);
    mettreTexteCombo(4, fournisseurs.empty() ? QString() : q(fournisseurs.front().texte));
  } else if (!rechargerListe(appelante)) {
    // FormAppelante keeps its value on this path, whereas a handled name is cleared so that it
    // does not cause a second reload.
    return;  // any other caller (the entry causes' editor among them): nothing reloaded
  }
  partage::FormAppelante.clear();
}

void Ident_Entrees::enregistrer(int index) {
  const SaisieAnimal s = lireSaisie();
  if (!controlerSaisie(s, true)) return;

  // After a save that stopped half-way, this one completes the same animal.
  const Resultat r = enregistrerNouvelAnimal(s, bilan_);
  // Done before the result is tested, so an animal begun by a failed save is current too; n is 0
  // as long as no record number was given.
  if (bilan_.n) partage::NumAnimalCourant = static_cast<std::int16_t>(bilan_.n);
  if (!r) {
    ui::erreur(this, q(r.message));
    return;
  }
  if (rogner(s.categorie) == "Verrats") afficherListeBeliers(ident_->texte());

  if (index == 1) {
    // The register row is added while NumAnimalCourant still holds the new number; the reset to 0
    // and the closing come after it.
    ajouterLigneRegistre(bilan_.n);
    partage::NumAnimalCourant = 0;
    ui::decharger(ui::noms::kIdentEntrees);
  } else if (index == 0) {
    // The animal exists now: a second click would create another one.
    activerEnregistrement(false);
    ui::afficher(ui::noms::kIdentGenealogie);
  }
}

}  // namespace korvel::entree
