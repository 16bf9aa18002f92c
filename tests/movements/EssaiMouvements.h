#pragma once
// What the tests of the lots windows share: a small farm (parcels, buildings, lots with their
// stays, animals), the windows of every module registered, the lots window opened, its pop-up
// menu, and the expected bytes of lot and stay records (the grid's mouse: Grilles.h).
#include <QString>
#include <string>

#include "Essai.h"
#include "Grilles.h"
#include "OctetsAttendus.h"

class QMenu;

namespace korvel::ui {
class Grille;
}
namespace korvel::mouvements {
class Mouvements;
}

namespace korvel::test {

class EssaiMouvements : public EssaiFenetres {
 protected:
  EssaiMouvements();

  static constexpr const char* kAujourdhui = "15/03/2025";

  // The farm's places: parcels "Le Pré Haut" (1), "La Combe" (2), a deleted one (3), "Les
  // Vergnes" (4); buildings "Bergerie 1" (1), "Tunnel" (2).
  static void ajouterLieux();

  // The lots window, loaded and shown.
  mouvements::Mouvements* ouvrir();

  // A double-click on a row of the lots grid; true when it opened the pop-up menu (closed again).
  static bool doubleCliquer(mouvements::Mouvements* f, int ligne);
  // A double-click on a row, then the pop-up item `item`.
  static void commande(mouvements::Mouvements* f, int ligne, const QString& item);
  // The row of the lots grid whose hidden column 0 holds `numero` (0 when none).
  static int ligneDuLot(ui::Grille* g, int numero);

  // The eight cells of a grid row.
  static QStringList ligne(ui::Grille* g, int ligne);
};

}  // namespace korvel::test
