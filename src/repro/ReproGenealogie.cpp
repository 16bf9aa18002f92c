/*
 * Shows the pedigree sheet of a lambing, prefilled from the ewe selected in the reproduction
 * window, and saves it as the current animal's pedigree record. Loading reads the animal, fills
 * the breed and ram lists, then writes the prefill over the tree; the save uses the animal kept
 * since loading.
 */
#include "ReproGenealogie.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "Agnelage.h"
#include "ArbreGenealogie.h"
#include "Chemins.h"
#include "Conversions.h"
#include "EnrGenea.h"
#include "FeuilleEvenementRepro.h"
#include "FichierEnregistrements.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReproEntrees.h"
#include "ReproSaisie.h"

namespace korvel::repro {

Repro_Genealogie::Repro_Genealogie(QWidget* parent)
    : ui::FeuilleGenealogie(kNomGenealogieAgnelage, QStringLiteral("Trevane - Korvel - Généalogie"), 12360, 6630,
                                    parent) {
  garderPaireBrebis_ = true;
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this, &Repro_Genealogie::Enregistrer);
}

void Repro_Genealogie::chargement() {
  preparerChargement();
  animal_ = ui::lireCourAnimal();
  afficherIdentite(animal_);
  chargerListeRaces();
  chargerBeliers();

  // The lambing's prefill on this sheet's tree: the dam's caption with one blank before her breed.
  const PanneauGenealogie p = PreremplirGenealogieAgnelage(brebisChoisieDansRepro(), " ");
  // Each position k owns two text boxes, its number at 2k and its name at 2k + 1, with frame and
  // check box at 2k: k = 3 uses 6 and 7.
  ui::ArbreGenealogie& a = arbre();
  for (int k = 0; k < ui::kPositions; ++k) {
    const int i = 2 * k;
    const AscendantPanneau& x = p.ascendants[static_cast<std::size_t>(k)];
    cadre(i)->setTitle(q(x.legende));
    inscr(i)->setChecked(x.inscrit != 0);
    a.afficherTexteSansChoix(i, q(x.numero));
    a.afficherTexteSansChoix(i + 1, q(x.nom));
  }
  rang()->setText(q(p.rangPortee));
}

void Repro_Genealogie::Enregistrer() {
  EnrGenea genea;
  // Each step runs only if the one before succeeded, so a failed check writes nothing, and any
  // failure leaves the sheet open with its entries.
  Resultat r = ui::verifierAnimalDuRegistre(animal_);
  if (r) r = ui::construireGenea(animal_, saisie(), genea);
  if (r) r = FichierEnregistrements<EnrGenea>(chemins::Genea).ecrire(animal_.numero, genea);
  if (!r) {
    ui::erreur(this, q(r.message));
    return;
  }
  if (partage::AvecInterventionSanitaire == -1) ui::OuvrirFenetre(kNomInterventions);
  // This sheet is unloaded last, and nothing after that touches its members.
  ui::decharger(kNomSaisie);
  ui::decharger(kNomAgnelage);
  ui::decharger(kNomGenealogieAgnelage);
}

}  // namespace korvel::repro
