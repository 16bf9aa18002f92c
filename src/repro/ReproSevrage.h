#pragma once
// "Repro_Sevrage", the list of the lambs to wean: every animal not yet weaned with the planned
// weaning of its dam's lambing (ListesRepro.h), built once when the window loads. The breeder
// gathers lambs into the selection below it with the right button, sorts the list from the pop-up
// menu of a double-click, chooses a lot and a date, and "Enregistrer le sevrage" weans the lambs
// gathered (SevrageAgneaux.h), then the window closes.
#include <QString>
#include <optional>
#include <string>

#include "FenetresTypes.h"
#include "Fichiers.h"
#include "ListesRepro.h"
#include "SevrageAgneaux.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace korvel::ui {
class BoiteMasquee;
class LignesEnregistrements;
class FrameCalendrier;
class Grille;
class PanneauxRecherche;
}  // namespace korvel::ui

namespace korvel::repro {

inline const QString kTitreSevrage = QStringLiteral("Trevane - Korvel - Liste des agneaux à sevrer");
inline const QString kAucunAnimalRetenu = QStringLiteral("Aucun animal retenu\rEnregistrement impossible");
inline const QString kLotNonChoisi = QStringLiteral("LOT\rVous n'avez pas choisi de Lot d'appartenance");

class Repro_Sevrage : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Repro_Sevrage(QWidget* parent = nullptr);

  // On top at its design place, DateDuJour set to today and put in the date box, the lots and the
  // lambs listed.
  void chargement() override;

  // The lambs to wean into Grid1 (at least one row), even rows shaded; the selection emptied.
  void RemplirListeAgneaux();
  // The lot list Combo1_5: the lots of the farm, "0000 name", none chosen, the site emptied.
  void RemplirLots();
  // A lot chosen: its site or building in Text_2.
  void AfficherLot();
  // The double-click on a cell of Grid1: its column becomes colonneTri(); on a row holding an
  // animal, NumReproCourant and IdentAnimalCourant name it, the cell is marked and MenuFlot opens
  // (NumReproCourant 0 and nothing more on an empty row).
  void SelectionnerAgneau();
  // The right button on Grid1: the rows selected copied into Grid2 (AjouterASelection).
  int AjouterASelection();
  // "Tri croissant" / "Tri décroissant" on colonneTri().
  void TrierGrille(bool croissant);
  // "Enregistrer le sevrage".
  void EnregistrerSevrage();

  ui::Grille* grille1() const { return grid1_; }
  ui::Grille* grille2() const { return grid2_; }
  QComboBox* lots() const { return combo_; }
  QMenu* menuFlot() const { return menuFlot_; }
  int colonneTri() const { return colonneTri_; }
  // The column the next sort works on, as a double-click chooses it.
  void choisirColonne(int colonne) { colonneTri_ = colonne; }

 protected:
  bool event(QEvent* e) override;

 private:
  void disposer(ui::Grille& g, bool tousLesTitres);
  void afficherAgneaux(std::shared_ptr<const ui::LignesEnregistrements> lignes);

  ui::Grille* grid1_ = nullptr;
  ui::Grille* grid2_ = nullptr;
  QComboBox* combo_ = nullptr;       // Combo1_5
  QLineEdit* site_ = nullptr;        // Text_2
  ui::BoiteMasquee* date_ = nullptr; // MaskEdBoxDateSevrage
  ui::FrameCalendrier* calendrier_ = nullptr;
  ui::PanneauxRecherche* panneaux_ = nullptr;
  QMenu* menuFlot_ = nullptr;
  int colonneTri_ = 0;
  // The files the lambs' rows were read from and the day their ages were taken on: while both hold,
  // a sort reorders the rows held instead of reading the files again.
  LecturesGardees lectures_;
  std::string jourLignes_;
  // Whether the rows Grid1 shows are those of a sort (column 9 holding the dam's lambing date).
  bool lignesDeTri_ = false;
  // A weaning stopped by a failed write, completed by the next click.
  std::optional<PlanSevrage> plan_;
  int faites_ = 0;
};

}  // namespace korvel::repro
