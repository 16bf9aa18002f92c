#pragma once
// What the four registers of the lots window share: a sheet kept on top at its design place, a
// coloured frame covering it with the register's grid "Grid1", and the one menu "Impression"
// ("MenuImpr"). A register builds its grid once, when it loads, and prints that grid; showing it
// again while it is loaded only brings it forward. The period registers read their period from the
// lots window's two date boxes, at loading and again when they print.
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Fichiers.h"
#include "FenetresTypes.h"
#include "Impression.h"

class QGroupBox;

namespace korvel::ui {
class Grille;
class LignesEnregistrements;
class SourceLignes;
}

namespace korvel::mouvements {

// The lots window's period as its two date boxes show it ("__/__/____" for an empty box, and for
// both when the lots window is not loaded).
struct PeriodeLots {
  QString debut, fin;
};
PeriodeLots periodeDesLots();

// How the three period registers print through ImprimerHistorique: in the printer's own type at 8
// points, each cell one blank after its column's edge (a wider text too), the columns placed by
// the designed `largeurs` of the grid of `largeurGrille` twips (the columns past them take no
// room) with column 0 hidden; a white cell printed blank (and left blank in the grid); the rules
// ending at `finRegles`.
ui::OptionsImpression optionsRegistrePeriode(int finRegles, int largeurGrille, std::vector<int> largeurs);

struct RegistreLieux;

// A register of places and the grid's rows made of it, kept together from one opening to the next
// (with the widest texts the grid measured on them).
struct LieuxMontres {
  std::shared_ptr<const RegistreLieux> registre;
  std::shared_ptr<const ui::SourceLignes> lignes;
};

class FenetreRegistresImprimes : public ui::Feuille {
  Q_OBJECT
 public:
  ui::Grille* grille() const { return grille_; }
  QGroupBox* cadre() const { return cadre_; }

  // "Impression": prints the grid as it stands.
  virtual void Imprimer() = 0;

 protected:
  struct Dessin {
    const char* nom;                                 // registry name, objectName
    const char* titre;                               // caption, before SuffixeTitre
    int gauche, haut, largeur, hauteur;              // the window, in twips
    int grilleHaut, grilleLargeur, grilleHauteur;    // the grid in the frame (120 twips from its left)
    QColor fond;                                     // the frame's background
  };
  FenetreRegistresImprimes(const Dessin& dessin, QWidget* parent);
  void chargement() override;
  // An unloaded register lets go of its rows at once (the window itself goes later, with the
  // events): the next register opened builds its rows in their storage.
  void dechargement() override;
  // Builds the grid (once, at loading).
  virtual void construire() = 0;
  const Dessin& dessin() const { return dessin_; }

  // The columns' titles and designed widths (twips): the widths are minimums on screen, never
  // cutting a title or a sample text of the column.
  void poserColonnes(const std::vector<QString>& titres, const std::vector<int>& largeurs,
                     const std::vector<QStringList>& exemples = {});
  // Storage for a register's rows: that of a register closed before when there is one (see
  // Recyclage), else new.
  static std::shared_ptr<ui::LignesEnregistrements> lignesRecyclees();
  // The grid's rows of a register of places.
  static std::shared_ptr<LieuxMontres> lignesDesLieux(std::shared_ptr<const RegistreLieux> registre);
  // Fills the grid with those rows: the rows that name a place (a crop, a building) shaded light
  // yellow across every column, the others white; titles and one empty row when there is none.
  void remplirLieux(const LieuxMontres& lieux);

 private:
  static constexpr int kLargeurEcran = 1280;  // the narrowest screen the windows fit, in pixels
  void elargir();

  Dessin dessin_;
  QGroupBox* cadre_ = nullptr;
  ui::Grille* grille_ = nullptr;
};

// The occupation registers of the parcels and of the buildings: each place (a shaded row) and the
// stays of lots on it over the lots window's period. "Impression" prints every column but the
// last, hidden, with the area (column 3) set right.
class RegistreOccupation : public FenetreRegistresImprimes {
  Q_OBJECT
 public:
  void Imprimer() override;

  struct Occupation {
    std::vector<QString> titres;
    std::vector<int> largeurs;  // designed, in twips
    std::vector<QStringList> exemples;
    // The register of the period between two date keys.
    std::shared_ptr<const RegistreLieux> (*lire)(const std::string& cleDebut, const std::string& cleFin);
    int finRegles;  // of the print
    QString titreImpression;
    // The register of the last opening, which serves again for the same period (LectureGardee).
    LectureGardee<LieuxMontres>* gardee;
  };

 protected:
  RegistreOccupation(const Dessin& dessin, Occupation occupation, QWidget* parent);
  void construire() override;

 private:
  Occupation occupation_;
};

}  // namespace korvel::mouvements
