#pragma once
// The register of the animals, "Identification": the whole flock in one grid of 35 columns, newest
// animal first, filtered by four herd options and the "Sortis" box, sorted and searched on any
// column, with chosen columns hidden, printed as the identification register. The grid's
// double-click opens the pop-up menu of the animal of the row (its sheet, its career record, its
// deletion, the sorts, the search); the right button opens the animal's sheet.
//
// The rows come from the animal files (ReglesRegistre.h) each time the window is loaded or comes
// back to the front from another window of the program, so that what other windows wrote shows.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "FenetreRegistre.h"
#include "LignesRegistre.h"
#include "ReglesRegistre.h"

class QGroupBox;

namespace korvel::registre {

inline const QString kTitreRegistre = QStringLiteral("Trevane - Korvel -  Registre d'Identification des animaux");
inline const QString kTitreImpression = QStringLiteral("Registre d'Identification des animaux");

// The animal sheets the register closes before it opens one (the group entry sheet only for the
// sheet of a line and the notification).
QStringList fichesAnimal(bool avecEntreeGroupee);

class Identification : public ui::FenetreRegistre {
  Q_OBJECT
 public:
  explicit Identification(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  // Clears and fills the grid from the animal files by the herd option and the "Sortis" box
  // (FiltreTroupeau), lays its columns out with the register's widths and hides the columns the
  // settings hide; Label0 tells whether columns are hidden.
  void Recharge();

  // Lays the columns out with the chooser's widths, then hides the columns whose value is 0
  // (values 1 to 34; value 35 changes nothing); Label0 follows.
  void appliquerColonnes(const std::array<int, kColonnes + 1>& visibles);

  // The sheet commands of the window.
  void FermerFichesAnimal(bool avecEntreeGroupee);
  void AfficherNotification();

  // The register's grid (Grid1); its pop-up menu is "Menu Flottant".
  ui::Grille* grille() const { return grille1_; }

  // The search panels by their index (1 number, 2 band, 3 text, 8 period, 9 age).
  QGroupBox* cadreRecherche(int index) const;
  // "Recherche" on a column: shows its panel (nothing for a column without search).
  void OuvrirRecherche(int colonne);
  // "Chercher" of panel `index`: checks its values, then narrows the listed animals to those that
  // match; none found: a message and the grid unchanged.
  void ChercherAnimaux(int index);
  // "Tri croissant" / "Tri décroissant" on the chosen column, or on a given column.
  void TrierGrille(bool croissant) { TrierGrille(colonneChoisie_, croissant); }
  void TrierGrille(int colonne, bool croissant);

 protected:
  // Coming back from another window of the program: the rows are read again.
  void relireRegistre() override { Recharge(); }

 private:
  void construireMenus();
  void construireRecherches();
  void actualiserMenus() override;
  // The widths of the table, 0 for the columns 1 to 34 whose value is 0.
  void poserLargeurs(const ui::ColonnesRegistre& colonnes, const std::array<int, kColonnes + 1>& visibles);

  // The animal of a grid row, made current: NumAnimalCourant, IdentAnimalCourant and
  // NbAnimalCourant set from it; false (NumAnimalCourant 0) when the row names no animal.
  bool choisirLigne(int ligne);
  void doubleClic();
  void boutonDroit(Qt::MouseButton precedent);

  // Pop-up menu commands.
  void ouvrirFiche();
  void effacer();
  void imprimer();

  // The record numbers of the rows shown.
  std::vector<int> numerosAffiches() const;
  // Fills the grid with the reload's rows of these animals, in this order.
  void afficherAnimaux(const std::vector<int>& numeros);
  // New rows for the grid, in the storage of the rows it shows now (which leave it).
  std::shared_ptr<LignesRegistre> nouvellesLignes(LignesRegistre::Cellules cellules);
  // The sort made on the rows held, written the same day, when every animal `affiches` names that
  // has a key has its row there with the bytes the files hold now: those rows shown in key order,
  // no row made again. False (nothing changed) otherwise.
  template <class F>
  void parcourirClesTri(int colonne, const std::vector<int>& affiches, F&& f) const;
  bool trierLignesGardees(int colonne, bool croissant, const std::vector<int>& affiches);

  // The rows of the last reading of the files, which the grid shows until a cell is written.
  std::shared_ptr<LignesRegistre> lignesRegistre_;
  int animalChoisi_ = 0;  // the animal of the last double-click or right button
};

}  // namespace korvel::registre
