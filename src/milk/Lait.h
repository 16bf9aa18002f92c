#pragma once
// "Lait", the module window of milk recording: the register of every milk control recorded (Grid1,
// one row per ewe and control, newest record first), which a double-click on a cell lets the
// breeder erase, sort on the column or search, search after search, and which "Impression" prints
// as the milk register; and the ewes picked for the next control (Grid2, "Animaux concernés"),
// which the milk herd list fills and the control entry reads, with the three entry modes that open
// the control entry.
//
// Grid1 is rebuilt from the control file when the window is loaded, when it comes back to the
// front from another window of the program, after an erasing and after a search that finds
// nothing (ReglesLait.h).
#include <QString>
#include <array>
#include <memory>

#include "FenetreRegistre.h"
#include "NomsFenetres.h"
#include "ReglesLait.h"
#include "ReglesSaisieLait.h"

class QLayout;

namespace korvel::lait {

inline const QString kTitreLait = QStringLiteral("Trevane - Korvel - Production Lait");
// The title of the period-order message when a date box of the search period is left.
inline const QString kTitrePeriodeLait = QStringLiteral("Production de Lait - Dates Début et Fin");
inline const QString kNumeroIncorrect = QStringLiteral("NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect");
inline const QString kTravailIncorrect = QStringLiteral("NUMERO NATIONAL DE TRAVAIL - Nombre incorrect");
inline const QString kTitreSuppression = QStringLiteral("Suppression d'un enregistrement en Production laitière");

// The windows of the module that the milk window opens, unloaded with it in this order.
inline const QString kAptitudes = ui::noms::kLaitAptitudes;
inline const QString kListeTroupeau = ui::noms::kLaitListeTroupeau;
inline const QString kSaisie = ui::noms::kLaitSaisie;
inline const QString kLactations = ui::noms::kLaitLactations;

// The layout of the control grid: emptied down to its titles and one empty row, the widths and
// alignments of the register.
void InitialiserGrilleLait(ui::Grille& g);
// The layout of the grid of the ewes for the next control: emptied down to its titles and one
// empty row, titles centred, the widths of its 23 columns.
void InitialiserGrilleAnimaux(ui::Grille& g);

class Lait : public ui::FenetreRegistre {
  Q_OBJECT
 public:
  explicit Lait(QWidget* parent = nullptr);

  void chargement() override;

  // RemplirControlesLait: the entry modes cleared, Grid1 rebuilt with every control recorded,
  // newest record first, and the search set reset to them.
  void RemplirControlesLait();

  // "Troupeau": Grid2 emptied, the milk herd list shown.
  void Troupeau();
  // An entry mode clicked: the mode remembered (FiltreTroupeau element 0 and the window's own), the
  // herd list unloaded, and the control entry shown when the selected row of Grid2 holds a ewe; an
  // entry already open starts again from that row.
  void ChoisirMode(int mode);
  // The mode of the last option clicked (0 "Saisie groupée", 1 "Saisie individuelle", 2 "Saisie
  // individuelle (Qté)"), which the control entry follows; -1 before the first click. The refill
  // that unticks the options leaves it as it is.
  int modeSaisie() const { return modeSaisie_; }
  // The ewes of Grid2 from row `ligne` to the last, the rows naming no animal left out.
  std::vector<BrebisLait> brebisConcernees(int ligne = 1) const;

  // The pop-up menu's commands, on the row and column double-clicked last.
  void EffacerControle();
  void TrierGrille(bool croissant);
  void OuvrirRecherche();
  // "Chercher" of panel `index`: searches the column that panel was opened for.
  void Chercher(int index);

 protected:
  // Back to the front from another window of the program (a control saved): the register refilled.
  void relireRegistre() override { RemplirControlesLait(); }

 private:
  QLayout* construireHaut();
  QLayout* construireMilieu();
  void construireMenus();
  void construireRecherches();
  void doubleClic(int ligne, int colonne);
  // Fills Grid1 with the controls `numeros`, in this order.
  void afficherControles(const std::vector<int>& numeros);
  // Shows these rows in Grid1, as the register lays them out.
  void montrer(std::shared_ptr<ui::LignesEnregistrements> lignes);

  std::array<ui::BoiteMasquee*, 2> periode_{};  // MaskEdBox_0, MaskEdBox_1
  std::array<QRadioButton*, 3> modes_{};        // the entry modes
  int modeSaisie_ = -1;
  // The control of the row double-clicked last (its record number in Lait.fic, 0 none).
  int controleChoisi_ = 0;
};

}  // namespace korvel::lait
