#pragma once
// The career record window, "Carrières": the dossier of one animal in a one-column grid of
// fixed-pitch text (DossierCarriere.h builds its lines), two buttons that step to the previous or
// the next animal record, and two print commands: the dossier shown, or the dossier of every
// animal of the register, each under its header on pages of its own.
//
// The dossier is built when the window loads, for the animal named by NumAnimalCourant, and at
// each step; showing the window again while it is loaded only brings it forward. The window writes
// no file.
#include <QMainWindow>

#include "DossierCarriere.h"
#include "AnnuaireFenetres.h"

class QPushButton;

namespace korvel::ui {
class Grille;
}

namespace korvel::carriere {

inline const QString kTitreCarrieres = QStringLiteral("Trevane - Korvel - Dossiers de Carrières");

class Carrieres : public QMainWindow, public ui::AvecCycleDeVie {
  Q_OBJECT
 public:
  explicit Carrieres(QWidget* parent = nullptr);

  void chargement() override;

  // Builds into the grid the dossier of the animal whose record number is in NumAnimalCourant. An
  // animal gone from the farm while the "Sortis" box is unticked leaves the grid as it was; a
  // number naming no animal shows the empty dossier. IdentAnimalCourant takes the national number
  // of the animal built.
  void RemplirDossierCarriere();
  // The buttons: 0 the previous animal record, 1 the next; a beep at either end.
  void Pas(int index);
  // "Impression Dossier individuel": prints the rows the grid shows.
  void ImprimerDossier();
  // "Impression Tous Dossiers": builds and prints the dossier of every animal of the register.
  void ImprimerTousDossiers();

  ui::Grille* grille() const { return grille_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void afficherDossier(const Dossier& d);
  // The grid as designed: a header row and one row, both empty.
  void viderDossier();
  QStringList lignesGrille() const;
  void echecImpressionTous();

  ui::Grille* grille_ = nullptr;
  QPushButton* precedent_ = nullptr;
  QPushButton* suivant_ = nullptr;
};

}  // namespace korvel::carriere
