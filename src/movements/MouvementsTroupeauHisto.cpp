/*
 * Gives the shared history base its title, its numbers and the herd's column table, then sets this
 * window's own object name.
 */
#include "MouvementsTroupeauHisto.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

Mouvements_Troupeau_Histo::Mouvements_Troupeau_Histo(QWidget* parent)
    : HistoriqueMouvements({"Trevane - Korvel - Mouvements du Troupeau", 45, 330, 11130, 4455,
                            &colonnesHistoriqueTroupeau()},
                           parent) {
  setObjectName(ui::noms::kMouvementsTroupeauHisto);
}

}  // namespace korvel::mouvements
