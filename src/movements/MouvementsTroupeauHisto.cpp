#include "MouvementsTroupeauHisto.h"

namespace korvel::mouvements {

Mouvements_Troupeau_Histo::Mouvements_Troupeau_Histo(QWidget* parent)
    : HistoriqueMouvements({"Trevane - Korvel - Mouvements du Troupeau", 45, 330, 11130, 4455,
                            &largeursHistoriqueTroupeau()},
                           parent) {
  setObjectName(QStringLiteral("Mouvements_Troupeau_Histo"));
}

}  // namespace korvel::mouvements
