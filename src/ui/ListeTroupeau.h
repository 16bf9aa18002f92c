#pragma once
// The pick lists of the module windows ("Liste des animaux de l'exploitation"): a sheet whose grid
// Grid1 lists the flock, one animal per row with its record number in column 0, from which the
// breeder copies animals into the module window's selection grid with the right button
// (AjouterASelection, Selection.h). A double-click on a cell notes its column (colonneChoisie())
// and, on the columns the list allows and a row holding an animal, marks the cell and opens the
// pop-up menu MenuFlot: "Tri croissant", "Tri décroissant", "Recherche", "Ensemble du Troupeau".
// The search panels (PanneauxRecherche) lie over the grid, hidden until "Recherche".
//
// The window does the common work; each list fills its rows (usually from Troupeau.h), opens its
// panels, searches and sorts in its own way through the functions it overrides.
#include <QRect>
#include <QString>
#include <vector>

#include "FenetresTypes.h"

class QAction;
class QMenu;

namespace korvel::ui {

class Grille;
class PanneauxRecherche;

inline const QString kTitreListeTroupeau = QStringLiteral("Trevane - Korvel - Liste des animaux de l'exploitation");

class ListeTroupeau : public Feuille {
  Q_OBJECT
 public:
  // `nom`: the registry name; `placeTwips`: the design place and size of the window; `titre`: its
  // caption, to which the loading appends SuffixeTitre.
  ListeTroupeau(const QString& nom, const QRect& placeTwips, QWidget* parent = nullptr,
                const QString& titre = kTitreListeTroupeau);

  // The loading runs OuvrirListeTroupeau.
  void chargement() override;
  // OuvrirListeTroupeau, the loading of a herd list: on top at its design place, the caption
  // followed by SuffixeTitre, DateDuJour set to today, then the full load.
  void OuvrirListeTroupeau();
  // The search panels hidden.
  void dechargement() override;

  // The full load of the grid ("Ensemble du Troupeau").
  virtual void RemplirListeTroupeau() = 0;
  // "Recherche": the panel of colonneChoisie().
  virtual void OuvrirRecherche() = 0;
  // "Chercher" of the panel of that index.
  virtual void ChercherAnimaux(int index) = 0;
  // "Tri croissant" / "Tri décroissant" on colonneChoisie().
  virtual void TrierGrille(bool croissant) = 0;

  // The double-click on a cell (SelectionnerAnimalGrille): its column becomes colonneChoisie();
  // on a column with a menu (menuSurColonne), the current cell goes to the row's column 0, whose
  // number is handed to animalChoisi(); when it names an animal (not 0) every data cell is black
  // on white again with rows 1, 3, 5 ... shaded, the cell is marked white on dark blue and becomes
  // current, and the pop-up menu opens.
  void SelectionnerAnimalGrille(int ligne, int colonne);
  // The right button: the rows selected copied into the module window's selection grid
  // (AjouterASelection). Returns the rows copied; -1 when nothing could be (no grid, a selection
  // ending on the title row or on an empty row).
  int AjouterASelection();
  // Any "X" of the panels.
  void MasquerCadresRecherche();

  Grille* grille() const { return grille_; }
  QMenu* menuFlot() const { return menuFlot_; }
  PanneauxRecherche* panneaux() const { return panneaux_; }
  int colonneChoisie() const { return colonneChoisie_; }

 protected:
  // Whether a double-click on that column opens the menu (all columns unless overridden).
  virtual bool menuSurColonne(int colonne) const;
  // The number in column 0 of the row double-clicked on a column with a menu, 0 for none.
  virtual void animalChoisi(int numero);
  // The module window's selection grid (loading the module window when needed), or nullptr.
  virtual Grille* grilleSelection() = 0;
  // Columns of the selection grid painted with red text.
  virtual std::vector<int> colonnesRougesSelection() const { return {}; }
  // After a copy into the selection grid and its repainting: the marks of the list's own.
  virtual void selectionRepeinte(Grille&) {}
  // Whether the rows of the range that name no animal (column 0 empty or 0) are copied as empty rows.
  virtual bool lignesVidesCopiees() const { return true; }

  // For the lists whose pop-up menu is named otherwise: the menu's objectName and title, a suffix
  // added to the names of its sort and search items ("MenuFlotTriPlus" + suffix ...), and the name
  // and caption of its last item, which loads the whole list again.
  void nommerMenu(const QString& nomMenu, const QString& titre, const QString& suffixe, const QString& nomEnsemble,
                  const QString& legendeEnsemble);

  int colonneChoisie_ = 0;

 private:
  QString nom_;
  QString titre_;
  QRect place_;
  Grille* grille_ = nullptr;
  QMenu* menuFlot_ = nullptr;
  QAction* triPlus_ = nullptr;
  QAction* triMoins_ = nullptr;
  QAction* recherche_ = nullptr;
  QAction* ensemble_ = nullptr;
  PanneauxRecherche* panneaux_ = nullptr;
};

}  // namespace korvel::ui
