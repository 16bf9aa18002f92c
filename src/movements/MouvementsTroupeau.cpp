#include "MouvementsTroupeau.h"

#include <QEvent>

#include "Partage.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

Mouvements_Troupeau::Mouvements_Troupeau(QWidget* parent)
    // The place of the second lot list, with its dark green titles.
    : ListeAnimaux(ui::noms::kMouvementsTroupeau,
                   {45, 7425, 15210, 4005, QColor(18, 114, 23), QColor(255, 255, 255)}, parent) {}

void Mouvements_Troupeau::chargement() {
  ListeAnimaux::chargement();
  setWindowTitle(kTitreTroupeau + partage::SuffixeTitre);
}

void Mouvements_Troupeau::remplir() {
  // The filter reads the deletion mark only; it is always the same, and names its rows.
  static const LectureAnimaux champsTroupeau{{"NumNational"}, {}, {}};
  RemplirGrille(champsTroupeau, animalDuTroupeau, FormatTravail::QuatreChiffres, "troupeau");
}

bool Mouvements_Troupeau::event(QEvent* e) {
  // Back from another window: the chosen animal's row follows its records (the loading and the
  // entry sheet's closing save set the chosen animal to 0, and nothing is rewritten then).
  if (e->type() == QEvent::WindowActivate && partage::NumAnimalCourant != 0) ActualiserLigne(partage::NumAnimalCourant);
  return ListeAnimaux::event(e);
}

}  // namespace korvel::mouvements
