#pragma once
// The list windows of animals of the movements module: one grid of the 35 columns of the lists
// (ReglesListesAnimaux.h), filled when the window loads with the animals the window lists, newest
// first. A double-click on a cell chooses the animal of its row and the column, and opens the
// pop-up menu: the animal's entry sheet, the sorts on the column, and its search panel, whose
// "Chercher" fills the grid again from the whole register. Closing the window closes the animal
// sheets it may have opened. The lot lists read nothing again when they come back to the front; the
// flock list then rewrites the row of the chosen animal (ActualiserLigne).
//
// The two lot animal lists (ListeDuLot) and the flock list (Mouvements_Troupeau) are this
// window, each with its own filling.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "FenetresTypes.h"
#include "Fichiers.h"
#include "LignesListe.h"
#include "ReglesListesAnimaux.h"

class QMenu;

namespace korvel::ui {
class Grille;
class SourceLignes;
class LignesEnregistrements;
class PanneauxRecherche;
}  // namespace korvel::ui

namespace korvel::mouvements {

class ListeAnimaux : public ui::Feuille {
  Q_OBJECT
 public:
  // The window's place and size in twips and its title row's colours.
  struct Apparence {
    int gauche = 45, haut = 7425, largeur = 15210, hauteur = 4005;
    QColor fondTitres{18, 114, 23};
    QColor texteTitres{255, 255, 255};
  };

  ListeAnimaux(const QString& nom, const Apparence& apparence, QWidget* parent = nullptr);

  // Places the window, chooses no animal, lays the columns out (the settings of MvtsParamètres.fic
  // hide theirs) and lists the window's animals (remplir()).
  void chargement() override;
  // Chooses no animal and closes the animal sheets.
  void dechargement() override;

  ui::Grille* grille() const { return grille_; }
  QMenu* menuFlot() const { return menuFlot_; }
  ui::PanneauxRecherche* panneaux() const { return panneaux_; }
  int colonneChoisie() const { return colonneChoisie_; }
  // The animal of the last double-click (0: none).
  int animalChoisi() const { return animalChoisi_; }

  // The pop-up menu's commands.
  void VoirFicheEntree();
  void TrierGrille(bool croissant) { TrierGrille(colonneChoisie_, croissant); }
  void TrierGrille(int colonne, bool croissant);
  void OuvrirRecherche() { OuvrirRecherche(colonneChoisie_); }
  void OuvrirRecherche(int colonne);
  // "Chercher" of panel `index`: the panel's check, then the grid filled with the register's
  // animals that meet the criterion of the chosen column (of `colonne`).
  void ChercherAnimaux(int index) { ChercherAnimaux(index, colonneChoisie_); }
  void ChercherAnimaux(int index, int colonne);

  // The row whose column 0 holds animal `numero`, wherever a sort or a search put it, shows the
  // animal's records as they now stand: all 35 cells written (a cell the records no longer fill is
  // emptied), colours untouched, the current cell on that row's last column. False, and nothing
  // changed, when no row holds the animal or the number names no animal (0, deleted, past the files).
  bool ActualiserLigne(int numero);

 protected:
  // Lists the animals of the window into the laid-out grid (RemplirGrille).
  virtual void remplir() = 0;
  // Fills the grid with the animals `garder` keeps (it sees the fields of `lecture`), newest record
  // first, titles of the loading, rows 1, 3, 5 ... shaded, row 1 column 1 current. A list whose
  // filter is always the same names it (`filtre`): its rows are kept from one window to the next,
  // so that a window opened again compares the files with them (as a loading again does) instead
  // of measuring every row anew.
  void RemplirGrille(const LectureAnimaux& lecture, const std::function<bool(const Animal&)>& garder,
                     FormatTravail travail, const std::string& filtre = {});

 private:
  void construireMenu();
  void construireRecherches();
  void doubleClic();
  void afficherLignes(std::shared_ptr<const ui::SourceLignes> lignes, const std::array<const char*, kColonnesListe>& titres);

  // Lets the grid go of the rows it shows (made here), so that their storage serves the next ones.
  std::shared_ptr<ui::LignesEnregistrements> rendreLignes();
  // The columns the grid shows (a width above 0), whose texts the rows are measured on.
  ColonnesMesurees colonnesMontrees() const;

  Apparence apparence_;
  ui::Grille* grille_ = nullptr;
  // The rows last made for the grid.
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  // The day and the format of work numbers those rows were written in, the columns they were
  // measured on; whether they are a whole fill (RemplirGrille): the next fill's rows unchanged since
  // keep the widths measured on them.
  bool lignesCompletes_ = false;
  std::string jourLignes_;
  FormatTravail travailLignes_ = FormatTravail::Simple;
  ColonnesMesurees mesureesLignes_ = toutesLesColonnes();
  // The rows of the fill before, whose storage serves the next fill that keeps lignes_ to compare.
  std::shared_ptr<ui::LignesEnregistrements> reserve_;
  // The filter of the last whole fill, when it is named (RemplirGrille), and the files that fill
  // read: while they are as they were, a fill of the same filter shows its rows again unread.
  std::string filtre_;
  LecturesGardees lecturesLignes_;
  // The kept rows of the named filter stop being a whole fill's: they are no longer kept.
  void oublierConservees();
  QMenu* menuFlot_ = nullptr;
  ui::PanneauxRecherche* panneaux_ = nullptr;
  int colonneChoisie_ = 0;
  int animalChoisi_ = 0;
};

}  // namespace korvel::mouvements
