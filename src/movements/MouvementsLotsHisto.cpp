#include "MouvementsLotsHisto.h"

#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Lots.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::mouvements {

Mouvements_Lots_Histo::Mouvements_Lots_Histo(QWidget* parent)
    : HistoriqueMouvements({"Trevane - Korvel - Mouvements de Lots (historique)", 60, 345, 10710, 4455,
                            &largeursHistoriqueLot()},
                           parent) {
  setObjectName(QStringLiteral("Mouvements_Lots_Histo"));
  connect(grille(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { ChoisirSejour(i.row() + 1); });
}

void Mouvements_Lots_Histo::ChoisirSejour(int ligne) {
  ui::Grille* g = grille();
  g->setLigne(ligne);
  g->setColonne(0);
  const long n = entierEnTete(g->texte(ligne, 0).toStdString());
  const int sejour = n >= 1 && n <= kNumeroMax ? static_cast<int>(n) : 0;
  partage::NumLotCourant = static_cast<std::int16_t>(sejour);
  if (!lireSejour(sejour)) return;
  ui::OuvrirFenetre(QStringLiteral("Mouvements_Lots_Cons"));
}

}  // namespace korvel::mouvements
