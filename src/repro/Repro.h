#pragma once
// "Repro", the reproduction register: the events of a period in Grid1, one row per event with its
// date in the column of its kind (the heat checks and expected lambings in red), filtered by herd
// and "Sortis", with the columns the settings show; and in Grid2 the females chosen for the next
// event. Both grids are searched search after search and sorted; a double-click opens a grid's
// pop-up menu; an event can be deleted with what recording it did; "Impression" prints the
// register. The window rebuilds Grid1 only when Recharge runs: at loading, "Consulter",
// "Ensemble du Troupeau", after a deletion and after the event sheets' saves.
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "FenetreRegistre.h"
#include "Fichiers.h"
#include "ReglesRepro.h"

class QAction;
class QHBoxLayout;
class QPushButton;

namespace korvel::repro {

inline const QString kTitreRepro = QStringLiteral("Trevane - Korvel - Reproduction");

class Repro : public ui::FenetreRegistre {
  Q_OBJECT
 public:
  explicit Repro(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  // Rebuilds Grid1 with the events of the period of the two boxes for the herd option and the
  // "Sortis" box, empties Grid2, unloads the child windows and puts the default period back.
  void Recharge();
  // "Consulter".
  void ValiderPeriode();
  // "Détails": every column shown, or the settings' choice again.
  void BasculerDetailColonnes();
  // The column chooser's "OK": every column at its full width, then those of value 0 hidden.
  void appliquerColonnes(const std::array<int, kValeursColonnes + 1>& valeurs);

  // "Recherche" of a grid's menu on a column; "Chercher" of panel `index`.
  void OuvrirRecherche(int grille, int colonne);
  void Chercher(int index);
  // The searches themselves, on ColonneRecherche.
  void RechercherEvenements();
  void RemplirEtatFemelles();
  // The grid and the column a double-click on a cell remembers for the next search and sort.
  void choisirColonne(int grille, int colonne) {
    grilleRecherche_ = grille;
    colonneChoisie_ = colonne;
  }
  // "Tri croissant" / "Tri décroissant" of a grid on ColonneRecherche.
  void TrierEvenements(bool croissant);
  void TrierFemelles(bool croissant);
  // "Evénements Animal": the events of the female of the row double-clicked.
  void EvenementsAnimal();
  // "Effacer l'enregistrement": the event of the row double-clicked.
  void EffacerEvenement();
  // The right button on Grid2: the event sheet for the female of the selected row.
  void OuvrirSaisieRepro();

  QMenu* menuFlot2() const { return menuFlot2_; }
  int grilleRecherche() const { return grilleRecherche_; }
  int colonneRecherche() const { return colonneChoisie_; }
  // The candidates of the next searches of each grid.
  const EnsembleRecherche& candidatsEvenements() const { return ensemble_; }
  const EnsembleRecherche& candidatsFemelles() const { return candidats2_; }

 protected:
  void activee(bool retour) override;

 private:
  void construireMenus();
  QHBoxLayout* construireHaut();
  void construireRecherches();
  // Lays the events grid out (titles, widths) and hides the columns whose value is 0 from
  // `premiere` on; Label0 turns red when one is hidden.
  void disposerGrille1(const ui::ColonnesRegistre& colonnes, int premiere);
  // Fills Grid1 with these rows; shades rows premiereOmbree, +2, ...
  void afficherEvenements(std::shared_ptr<ui::LignesEnregistrements> lignes, int premiereOmbree);
  // The same with the rows of these events read from the files (garderEvenements).
  void afficherEvenements(const std::vector<int>& numeros, bool femellesSeulement, int premiereOmbree);
  void doubleClic1();
  void doubleClic2();
  void actualiserMenus() override;

  QPushButton* elevage_ = nullptr;
  QMenu* menuFlot2_ = nullptr;
  QAction* fiche_ = nullptr;
  QAction* animal_ = nullptr;

  // The grid the next search and sort apply to (the column: colonneChoisie_); the events of the
  // next search of Grid1 are ensemble_.
  int grilleRecherche_ = 0;
  std::string cleDebut_, cleFin_;  // the period of the rows listed
  EnsembleRecherche candidats2_;   // females the next search of Grid2 examines when it lists none
  // The row double-clicked in Grid1: its event and the texts of its cells.
  int evenementChoisi_ = 0;
  // During the loading, whether the ewe list opens beside (a planned view).
  bool chargementAvecListe_ = false;
  // The files read to make the rows Grid1 shows, and those rows (held by the grid).
  LecturesGardees lectures1_;
  std::weak_ptr<ui::LignesEnregistrements> montrees1_;
  // A deletion stopped by a failed write, completed by the next deletion of the same event.
  std::optional<PlanSuppression> suppression_;
  int suppressionFaites_ = 0;
  std::array<std::string, kColonnesEvenements> ligneChoisie_{};
};

}  // namespace korvel::repro
