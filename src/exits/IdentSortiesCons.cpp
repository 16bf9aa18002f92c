/*
 * Shows one animal's stored exit and lets it be rewritten or cancelled from what the sheet then
 * holds; loading must succeed first, since the later actions stop when numero_ is below 1.
 */
#include "IdentSortiesCons.h"

#include "Chemins.h"
#include "FichierEnregistrements.h"
#include "Partage.h"
#include "NomsFenetres.h"

namespace korvel::sorties {

Ident_Sorties_Cons::Ident_Sorties_Cons(QWidget* parent) : FicheSortie(Modele::Consultation, parent) {
  setObjectName(ui::noms::kIdentSortiesCons);
}

void Ident_Sorties_Cons::chargement() {
  if (!chargerAnimalCourant()) return;
  const int n = numeroAnimal();
  afficherSortie(FichierEnregistrements<EnrSortie>(chemins::Sorties).lire(n));
}

void Ident_Sorties_Cons::enregistrer() {
  if (numero_ < 1 || !dateSortieSaisie()) return;
  PlanSortie plan;
  plan.animal = numero_;
  plan.sortie = lireSortie();
  fermerSiReussi(enregistrerSortie(plan));
}

void Ident_Sorties_Cons::AnnulerSortie() {
  if (numero_ < 1) return;
  fermerSiReussi(annulerSortie(numero_, lireSortie()));
}

void Ident_Sorties_Cons::OuvrirFicheEntree() {
  if (numero_ < 1) return;
  // Set before the window opens; the cast to 16 bits keeps the number intact only up to 32767.
  partage::NumAnimalCourant = static_cast<std::int16_t>(numero_);
  ui::OuvrirFenetre(ui::noms::kIdentEntreesCons);
}

}  // namespace korvel::sorties
