#pragma once
// What the tests of the lot animal lists share: a small flock spread over three lots, the lots
// window opened, a pane opened on a lot, the list grid's mouse, and the columns read back.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "EssaiMouvements.h"
#include "Ferme.h"

namespace korvel::mouvements {
class ListeAnimaux;
class ListeDuLot;
}  // namespace korvel::mouvements

namespace korvel::test {

class EssaiListes : public EssaiMouvements {
 protected:
  EssaiListes();

  // An animal present in `lot` ("0001 Brebis"), its national number stored with its mask
  // ("FR_01_000_00001" for `n` 1), country code "FR", work number n, female of breed "Lacaune Lait",
  // category "Brebis lait", born on `naissance`, bought ("A  Entrée Achat") on 02/02/2025.
  static Animal animalDuLot(int n, const std::string& lot, const std::string& naissance = "10/10/2024");
  static std::string numeroMasque(int n);

  // The farm of most tests, every column of the lists shown: lots 1 "Brebis" (Le Pré Haut, Bergerie 1, 01/01/2025), 2 "Agnelles" (La
  // Combe, Tunnel, 05/01/2025) and 3 "Béliers" (no animal); animals 1 to 8:
  //   1 lot 1, every column filled;   2 lot 1, gone ("S");   3 lot 1, deleted;
  //   4 lot 2;   5 "0001 Ancien nom";   6 "0012 Brebis";   7 no lot;   8 lot 1, a ram born 01/03/2024.
  void fermeDesListes();

  // A pane opened from the lots window on the lot `numero` (its row chosen there first); the pane
  // that opened (Mouvements_Lot0 first, then ListeDuLot).
  mouvements::ListeDuLot* ouvrirVolet(mouvements::Mouvements* f, int numero);
  // Selects the lot's row in the lots grid, as a click does.
  static void choisirLot(mouvements::Mouvements* f, int numero);

  // A click, then a double-click on a cell of a list; true when the pop-up menu opened (closed again).
  static bool doubleCliquer(mouvements::ListeAnimaux* l, int ligne, int colonne = 1);
  // A double-click on a cell, then the menu item `item`.
  static void commandeListe(mouvements::ListeAnimaux* l, int ligne, int colonne, const QString& item);
  // The right button pressed over a row (the selection is the row last clicked).
  static void boutonDroit(mouvements::ListeAnimaux* l, int ligne);

  // The record numbers of the rows (column 0), the texts of one column, the 35 cells of one row.
  static std::vector<int> numeros(mouvements::ListeAnimaux* l);
  static QStringList colonne(mouvements::ListeAnimaux* l, int c);
  static QStringList ligneListe(mouvements::ListeAnimaux* l, int ligne);
  // The titles of row 0.
  static QStringList titres(mouvements::ListeAnimaux* l);
};

}  // namespace korvel::test
