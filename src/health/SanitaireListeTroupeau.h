#pragma once
// "Sanitaire_ListeTroupeau", the pick list of the health window ("Liste des animaux de
// l'exploitation"): the flock of the herd option and "Sortis" box the health window keeps, the
// animal recorded last first, each with its last intervention. The right button copies the rows
// selected into the health window's selection (Sanitaire.Grid2), from which the intervention sheet
// records one intervention per row; a row that names no animal is not copied. The pop-up menu of a
// double-click sorts on the cell's column, opens the search panel of that column (the work number,
// the order, the lot, the categories, the dates, object and prescription of the interventions) or
// lists the flock again ("Ensemble"). The list reads its files when it loads, at "Ensemble" and after
// a search that finds nothing: what was saved meanwhile shows then.
#include <array>
#include <memory>
#include <vector>

#include "EnsembleRecherche.h"
#include "Fichiers.h"
#include "ListeTroupeau.h"
#include "TroupeauSanitaire.h"

namespace korvel::ui {
class FrameCalendrier;
}

namespace korvel::sanitaire {

class Sanitaire_ListeTroupeau : public ui::ListeTroupeau {
  Q_OBJECT
 public:
  explicit Sanitaire_ListeTroupeau(QWidget* parent = nullptr);

  // RemplirListeTroupeau: the rows of the herd choice; rows an earlier, longer fill left below stay,
  // emptied.
  void RemplirListeTroupeau() override;
  void OuvrirRecherche() override;
  // ChercherListeTroupeau, whichever panel's "Chercher" was clicked.
  void ChercherAnimaux(int index) override;
  void TrierGrille(bool croissant) override;

  ui::FrameCalendrier* calendrier() const { return calendrier_; }
  // The animals the next search examines.
  const std::vector<int>& ensemble() const { return ensemble_.numeros(); }

 protected:
  // Sanitaire.Grid2, the health window loaded when it is not.
  ui::Grille* grilleSelection() override;
  bool lignesVidesCopiees() const override { return false; }

 private:
  // Grid1 emptied, laid out with these widths and titled, then filled with these rows, at least
  // `lignesMin` rows; rows 1, 3, 5 ... shaded, row 1 column 1 current.
  void afficher(std::shared_ptr<ui::LignesEnregistrements> lignes, const std::array<int, kColonnesListe>& largeurs,
                int lignesMin);

  ui::FrameCalendrier* calendrier_ = nullptr;
  EnsembleRecherche ensemble_;
  // The rows Grid1 was filled with last.
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  // The files those rows were read from.
  LecturesGardees lectures_;
};

}  // namespace korvel::sanitaire
