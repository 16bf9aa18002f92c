#pragma once
// What the two movement histories share: a frame covering the window (hidden until the first
// fill) holding the grid "Grid1bis" of the recorded stays, newest first. Neither fills itself: the
// lots window fills them from its pop-up menu. The correction sheet rewrites the row of the stay
// it saved.
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "EnrLot.h"
#include "FenetresTypes.h"
#include "ReglesMouvements.h"

class QGroupBox;

namespace korvel::ui {
class Grille;
class SourceLignes;
}

namespace korvel::mouvements {

class HistoriqueMouvements : public ui::Feuille {
  Q_OBJECT
 public:
  // Fills the grid with the history's rows (eight cells each) and the frame's caption, and shows
  // the frame.
  void remplir(std::vector<QString> lignes, const std::string& legende, std::vector<int> numeros = {});
  // The same with rows made when shown.
  void remplir(std::shared_ptr<const ui::SourceLignes> lignes, const std::string& legende);
  // The row of stay `numero` (the one whose hidden column 0 holds it) shows the stay record
  // `sejour`; no row changes when the history does not list it.
  void reecrireLigneSejour(int numero, const EnrLot& sejour);

  ui::Grille* grille() const { return grille_; }
  QGroupBox* cadre() const { return cadre_; }

 protected:
  struct Dessin {
    const char* titre;
    int gauche, haut, largeur, hauteur;             // the window, in twips
    const ui::ColonnesRegistre* colonnes;          // the columns
  };
  HistoriqueMouvements(const Dessin& dessin, QWidget* parent);
  void chargement() override;

 private:
  Dessin dessin_;
  QGroupBox* cadre_ = nullptr;
  ui::Grille* grille_ = nullptr;
};

}  // namespace korvel::mouvements
