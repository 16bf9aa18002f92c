#pragma once
// "Mouvements": the module window of the lots and their movements. Its grid lists every lot with
// its current stay (parcel, building, first and last day, remark), newest lot first; its two date
// boxes hold the period of the movement registers. A double-click on a lot opens the pop-up menu
// of the lot: its movement history or the whole flock's, the move of the lot, its animal lists and
// the creation of a lot. The grid is rebuilt when the window loads and by "Consulter" only; the
// move and correction sheets rewrite the row of the lot they saved.
#include <QString>
#include <memory>
#include <vector>

#include "EnrLot.h"
#include "FenetreRegistre.h"

class QAction;

namespace korvel::ui {
class LignesEnregistrements;
}

namespace korvel::mouvements {

inline const QString kTitreMouvements = QStringLiteral("Trevane - Korvel - Mouvements des Lots d'animaux");
inline const QString kTitreDatesMouvements = QStringLiteral("Mouvements - Dates Début et Fin");
inline const QString kMessageDeuxListes =
    QStringLiteral("Veuillez fermer une des listes avant d'appeler une nouvelle recherche");

// The row selected in the lots grid, as the lot animal lists read it: the lot's number (the numeric
// value of the hidden column 0), its number in four digits, its name, its parcel and building.
struct LotSelectionne {
  int ligne = 0;  // the grid row (0: none)
  int numero = 0;
  QString cle, nom, localisation1, localisation2;
  // The lot as animal records name it: the four-digit number, a blank, the name.
  QString texte() const { return cle + QLatin1Char(' ') + nom; }
};

class Mouvements : public ui::FenetreRegistre {
  Q_OBJECT
 public:
  explicit Mouvements(QWidget* parent = nullptr);

  void chargement() override;

  // Rebuilds the lots grid from the lot file.
  void Recharge();
  // "Consulter": the period check, then the reload.
  void Consulter();

  // The row of lot `numero` (the one whose hidden column 0 holds that number) shows the lot record
  // `lot`; no row changes when the grid does not list the lot.
  void reecrireLigneLot(int numero, const EnrLot& lot);

  // The pop-up menu's commands, on the lot of the last double-click.
  void AfficherSuiviLot();
  void AfficherSuiviTroupeau();
  void DeplacerLot();
  void ListeAnimauxLot();
  // "Liste du Troupeau": the flock list, loaded at its first use, else brought to the front.
  void ListeTroupeau();
  // The hidden "Affichage": closes the animal's entry sheet and opens the column settings.
  void Affichage();

  // The lots grid (Grid1); its pop-up menu is "PopMenuLot".
  ui::Grille* grille() const { return grille1_; }
  // The row where the grid's selection ends (its row 0 when none is selected).
  LotSelectionne lotSelectionne() const;
  // The lots of the grid's rows, from its last row to its first: the lot numbers their "N°Lot"
  // cells show (lotDeLaCle), a cell that shows none left out.
  std::vector<int> lotsDuDernierAuPremier() const;

 private:
  void construireMenus();
  void actualiserMenus() override;
  void doubleClic();

  ui::BoiteMasquee* debut_ = nullptr;
  ui::BoiteMasquee* fin_ = nullptr;
  QAction* deplacer_ = nullptr;
  QAction* listeAnimaux_ = nullptr;
  // The lot of the last double-click: its record number and its "N°Lot" cell.
  int lotChoisi_ = 0;
  QString cleChoisie_;
  // The rows of the last fill (Recharge), which the grid shows until a save rewrites one.
  std::shared_ptr<const ui::LignesEnregistrements> lignes_;
};

}  // namespace korvel::mouvements
