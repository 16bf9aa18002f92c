/*
 * Turns a click on a row of a lot's history into the opening of the correction sheet, handing over
 * the stay number through the shared NumLotCourant.
 */
#include "MouvementsLotsHisto.h"

#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Lots.h"
#include "Partage.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

Mouvements_Lots_Histo::Mouvements_Lots_Histo(QWidget* parent)
    : HistoriqueMouvements({"Trevane - Korvel - Mouvements de Lots (historique)", 60, 345, 10710, 4455,
                            &colonnesHistoriqueLot()},
                           parent) {
  setObjectName(ui::noms::kMouvementsLotsHisto);
  // Model rows count from 0 and data rows of the grid from 1, so a click on model row 0 calls
  // ChoisirSejour(1).
  connect(grille(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { ChoisirSejour(i.row() + 1); });
}

void Mouvements_Lots_Histo::ChoisirSejour(int ligne) {
  ui::Grille* g = grille();
  g->setLigne(ligne);
  g->setColonne(0);
  const int n = g->numero(ligne);
  const int sejour = n >= 1 && n <= kNumeroMax ? n : 0;
  // Set before the window opens, since the sheet reads it while loading.
  partage::NumLotCourant = static_cast<std::int16_t>(sejour);
  if (!lireSejour(sejour)) return;
  ui::OuvrirFenetre(ui::noms::kMouvementsLotsCons);
}

}  // namespace korvel::mouvements
