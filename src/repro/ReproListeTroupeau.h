#pragma once
// "Repro_ListeTroupeau", the list of the farm's ewe lambs and ewes from which the breeder chooses
// the females of the next reproduction event: each with her last event (ListesRepro.h), or, in the
// views of the planned lambings and weanings, only the females awaiting one, with its date. Built
// once when the window loads. A double-click on a cell opens the pop-up menu MenuFlot2 (sorts and
// search on that column); the search panels narrow the list search after search
// (RemplirEtatFemelles); the right button copies the rows selected into the females grid of the
// reproduction window and, in the view of the planned lambings, opens the event sheet for a lambing.
#include <QString>

#include "EnsembleRecherche.h"
#include "FenetresTypes.h"
#include "GrilleFemelles.h"
#include "ListesRepro.h"

class QMenu;

namespace korvel::ui {
class Grille;
class PanneauxRecherche;
}  // namespace korvel::ui

namespace korvel::repro {

inline const QString kTitreListeFemelles = QStringLiteral("Trevane - Korvel - Liste des Agnelles et Brebis de l'exploitation");

// The sheets the building of the list closes, and those its double-click closes.
const QStringList& feuillesFermeesParListe();
const QStringList& feuillesFermeesParDoubleClic();

class Repro_ListeTroupeau : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Repro_ListeTroupeau(QWidget* parent = nullptr);

  // On top at its design place, DateDuJour set to today, the list built.
  void chargement() override;

  // Builds the list in the view the shared flags name, widening column 14 (planned weanings) or
  // 15 (planned lambings) here and in the reproduction window's females grid.
  void RemplirListeFemelles();
  // The double-click on a cell (its row and column the selection's end): the column becomes
  // colonneTri(); on a row holding a female and a column below 16 other than 10, the grid is
  // repainted, the cell marked, the event sheets closed and MenuFlot2 opened.
  void AfficherMenuAnimal();
  // The right button: the rows selected copied into the reproduction window's females grid; in the
  // view of the planned lambings, the event sheet opened for a lambing on the first female. Returns
  // the rows copied, -1 when the selection ends on the title row or on an empty row.
  int AjouterFemellesRepro();
  // "Recherche": the panel of colonneTri().
  void OuvrirRecherche();
  // "Chercher" of any panel: the search on colonneTri().
  void RemplirEtatFemelles();
  // "Tri croissant" / "Tri décroissant" on colonneTri().
  void TrierGrille(bool croissant);

  ui::Grille* grille() const { return grid2_; }
  ui::PanneauxRecherche* panneaux() const { return panneaux_; }
  QMenu* menuFlot2() const { return menuFlot2_; }
  int colonneTri() const { return colonneTri_; }
  // The column the next search or sort works on, as a double-click chooses it.
  void choisirColonne(int colonne) { colonneTri_ = colonne; }
  VueFemelles vue() const { return vue_; }
  // The females the next search examines.
  const EnsembleRecherche& ensemble() const { return ensemble_; }
  const ui::FemellesTenues& tenues() const { return tenues_; }

 private:
  ui::Grille* grid2_ = nullptr;
  ui::PanneauxRecherche* panneaux_ = nullptr;
  QMenu* menuFlot2_ = nullptr;
  int colonneTri_ = 0;
  VueFemelles vue_ = VueFemelles::Normale;
  EnsembleRecherche ensemble_;  // the current set of the searches
  ui::FemellesTenues tenues_;   // rows the searches may take instead of reading the files
};

}  // namespace korvel::repro
