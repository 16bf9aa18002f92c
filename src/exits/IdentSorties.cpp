/*
 * Fills the sheet from the animal's identity record, then gathers the boxes into one plan that
 * enregistrerSortie carries out. Loading must come first, since it sets the animal number the save
 * relies on.
 */
#include "IdentSorties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Chemins.h"
#include "FichierEnregistrements.h"
#include "NomsFenetres.h"

namespace korvel::sorties {

Ident_Sorties::Ident_Sorties(QWidget* parent) : FicheSortie(Modele::Sortie, parent) {
  setObjectName(ui::noms::kIdentSorties);
}

void Ident_Sorties::chargement() {
  if (!chargerAnimalCourant()) return;
  const int n = numeroAnimal();
  afficherIdentite(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n));
}

void Ident_Sorties::enregistrer() {
  // The number is tested first, so a sheet with no animal (0) stops before the date refusal can
  // show.
  if (numero_ < 1 || !dateSortieSaisie()) return;
  PlanSortie plan;
  plan.animal = numero_;
  // lireSortie leaves NumAnimal at 0; the animal is named by plan.animal.
  plan.sortie = lireSortie();
  // The journal event, made only after an earlier event of the animal.
  const double m = ui::lireNombre(nb_[10]->text()), f = ui::lireNombre(nb_[11]->text());
  // this-> is required: the new local males hides the method of that name.
  const int males = this->males(), femelles = this->femelles();
  const std::string date = date_[0]->texte().toStdString();
  const std::string lot = combo_[3]->currentText().toStdString();
  const std::string localisation = gris_[5]->text().toStdString();
  const std::string categorie = combo_[0]->currentText().toStdString();
  const std::string observation = plan.sortie.Observation;
  // Captures copies, so building the event reads no box.
  plan.evenement = [=](const EnrPortee* modele, const EnrIdentite& id) -> std::optional<EnrPortee> {
    if (!modele) return std::nullopt;
    // The exit is applied to the earlier event's counters, not to restants_.
    const EtatLot avant{modele->Compteur10, modele->Compteur11, modele->Compteur12};
    EnrPortee e = evenementSortie(modele, id.NumNational, id.Bande, etatApresSortie(avant, males, femelles));
    e.DateEvenement = date;
    e.Quantite1 = static_cast<float>(m);
    e.Quantite2 = static_cast<float>(f);
    e.Lot = lot;
    e.Localisation = localisation;
    e.Categorie = categorie;
    e.Observation = observation;
    return e;
  };
  fermerSiReussi(enregistrerSortie(plan));
}

}  // namespace korvel::sorties
