#pragma once
// "Viande", the module window of growth and fattening: the register of the weighings of a period
// (Grid1, newest record first) with their weights, daily gains, deviations and ages, searched,
// sorted and printed as the "Registre Production de viande"; and the animals for the next weighing
// (Grid2, "  Animaux concernés"), which the flock's pick list fills and the weighing sheet reads.
//
// The rows come from the weighing file each time the window is loaded, comes back to the front
// from another window of the program, or its period or "Sortis" box changes (ReglesCroissance.h).
#include <QString>
#include <vector>

#include "FenetreRegistre.h"
#include "NomsFenetres.h"
#include "ReglesCroissance.h"

class QLayout;

namespace korvel::croissance {

// The column layout of the growth grids (InitialiserGrilleViande): the grid emptied down to its
// titles and one empty line, the usual widths and alignments, then, with `reglages`, width 0 for
// the columns ViandeParamètres.fic switches off.
void InitialiserGrilleViande(ui::Grille& g, bool reglages = true);
// The full layout of "Détails" and of the column chooser: every column 1 to 18 shown; the texts stay.
void disposerGrilleComplete(ui::Grille& g);

inline const QString kTitreViande = QStringLiteral("Trevane - Korvel - Croissance - Engraissement");

// The windows of the module that the growth window opens and unloads with itself.
inline const QString kListeTroupeau = ui::noms::kViandeListeTroupeau;
inline const QString kParametres = ui::noms::kViandeParametres;
inline const QString kPesee = ui::noms::kViandePesee;
inline const QString kConsultation = ui::noms::kViandeConsultation;

class Viande : public ui::FenetreRegistre {
  Q_OBJECT
 public:
  explicit Viande(QWidget* parent = nullptr);

  void chargement() override;

  // The refresh of Grid1 (RemplirRegistreCroissance): the weighings of the period of the boxes
  // "Du" and "au", newest record first, the search panels hidden.
  void RemplirRegistreCroissance();

  // What the column chooser does when it saves: the full layout, then width 0 for the columns
  // switched off (flag i for column i), Label0 red when one is, green otherwise.
  void appliquerColonnes(const std::vector<bool>& visibles);

  // "Détails": the switch between the columns the settings choose and every column.
  void Details();
  // "Consulter": checks the period, then refreshes.
  void Consulter();
  // "Elevage": empties Grid2 and shows the flock's pick list.
  void Elevage();
  // "Voir la Fiche complète": the chosen weighing into Grid2, and the weighing sheet.
  void VoirFicheComplete();
  // The right button on Grid2: the weighing sheet for the animals of Grid2.
  void SaisirPourSelection();

  // "Recherche": the panel of the column double-clicked last.
  void OuvrirRecherche();
  // "Chercher" of panel `index`.
  void ChercherAnimaux(int index);
  // "Tri croissant" / "Tri décroissant" on the column double-clicked last.
  void TrierGrille(bool croissant);

 protected:
  void relireRegistre() override;

 private:
  QLayout* construireHaut();
  void construireMenus();
  // The grids "Détails" lays out: Grid1, Grid2 and the pick list's Grid1 (loaded when needed).
  std::vector<ui::Grille*> grillesDisposees();
  // Shows these rows of weighings in Grid1, in the usual layout without the column settings, and
  // holds them.
  void afficherPesees(std::shared_ptr<ui::LignesEnregistrements> lignes);
  // The rows of the weighings `numeros`, read in one pass, in this order.
  static std::shared_ptr<ui::LignesEnregistrements> lignesDesPesees(const std::vector<int>& numeros);
  // The places among rows kept (`rangee`: a weighing's place, -1 for none) of the weighings
  // `numeros`, in this order.
  static std::vector<int> ordreDesNumeros(const std::vector<int>& rangee, const std::vector<int>& numeros);
  void doubleClic(int ligne, int colonne);

  ui::BoiteMasquee* du_ = nullptr;     // MaskEdBoxDate_2
  ui::BoiteMasquee* au_ = nullptr;     // MaskEdBoxDate_3
  ui::LignesEnAlternance alternance_;  // the storage of the register's fills, used in turn
  SortisTenus partis_;                 // the animals gone, kept from one fill to the next
};

}  // namespace korvel::croissance
