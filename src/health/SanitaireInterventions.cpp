/*
 * Fits the shared entry sheet to a new health intervention. The option chosen decides which list
 * file fills the second combo and which editor its "+" button opens, and the overrides give the
 * base sheet the kind, the prescription grid layout and the animals. No copy of the animals is
 * held here: they are taken from the health window's second grid at the moment of the call.
 */
#include "SanitaireInterventions.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Chemins.h"
#include "EditeursListes.h"
#include "Grille.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {

Sanitaire_Interventions::Sanitaire_Interventions(QWidget* parent)
    : FeuilleInterventionSaisie(kInterventions, kTitreInterventions, false, kReproInterventions, kPrescriptions,
                                parent) {
  connect(plus_[0], &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(ui::kEditeurTiersSanit); });
  connect(plus_[1], &QPushButton::clicked, this, [this] { ouvrirEditeurObjets(); });
}

bool Sanitaire_Interventions::event(QEvent* e) {
  // Back from the health contacts' editor, the intervenants are read again; the affection or act
  // list shows a new row once its option is clicked again.
  if (e->type() == QEvent::WindowActivate) ui::RechargerVeterinaires(combo_[0]);
  return FeuilleInterventionSaisie::event(e);
}

void Sanitaire_Interventions::cliquerType(int k) {
  // Kind 2 has no branch, so the caption and list of the kind shown before stay in place.
  if (k == 0) {
    label1_->setText(QStringLiteral(" Prophylaxies, Vaccinations"));
    remplirListe(combo_[1], chemins::Prophylaxie);
  } else if (k == 1) {
    label1_->setText(QStringLiteral(" Affection -Intervention"));
    remplirListe(combo_[1], chemins::Affections);
  }
}

void Sanitaire_Interventions::ouvrirEditeurObjets() {
  if (options_[1]->isChecked())
    ui::OuvrirEditeurListe(ui::noms::kPropSanitAffections);
  else if (options_[0]->isChecked())
    ui::OuvrirEditeurListe(ui::noms::kPropSanitProphylaxie);
}

std::int16_t Sanitaire_Interventions::typeIntervention() const {
  // Options 0 and 1 alone are tested: 2 is also the answer while no option is checked.
  return options_[0]->isChecked() ? 0 : (options_[1]->isChecked() ? 1 : 2);
}

void Sanitaire_Interventions::preparerGrille() { preparerGrilleOrdonnance(*grille_, 500, 500, false); }

std::vector<AnimalIntervention> Sanitaire_Interventions::animaux() const {
  // The animals the health window lists now; its empty rows name none.
  std::vector<AnimalIntervention> a;
  auto* sanitaire = dynamic_cast<Sanitaire*>(ui::fenetre(ui::noms::kSanitaire));
  // With no health window found, or one of another class, the result is an empty list.
  if (!sanitaire) return a;
  ui::Grille& g = *sanitaire->grille2();
  for (int r = 1; r < g.lignes(); ++r) {
    // The current row of the health window's grid moves with the loop and ends on its last row.
    g.setLigne(r);
    const int numero = g.numero(r);
    if (!animalValable(numero)) continue;
    a.push_back({numero, g.texte(r, 2).toStdString(), g.texte(r, 3).toStdString(), g.texte(r, 4).toStdString(),
                 g.texte(r, 5).toStdString()});
  }
  return a;
}

}  // namespace korvel::sanitaire
