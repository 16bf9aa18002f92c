#pragma once
// "Sanitaire_Batiments", the list of the health interventions on the farm's buildings
// (\Sanitaire\Batiments.fic): one row per intervention not deleted, the record saved last first
// (the order of entry, not of the dates), with its date, building, intervention, cost and
// observation. Its menu "Enregistrement" opens the entry sheet; a double-click on a cell marks it
// and opens the pop-up menu: the deletion of the intervention of the row, or the sorts on the
// column of that cell. The list is built again from the files each time the window comes back to
// the front from another window of the program (after the sheet's save it shows the new
// intervention in row 1).
#include <QString>
#include <memory>

#include "FenetresTypes.h"
#include "NomsFenetres.h"

class QMenu;
class QMenuBar;

namespace korvel::ui {
class Grille;
class LignesEnregistrements;
class RetourFenetre;
}  // namespace korvel::ui

namespace korvel::sanitaire {

inline const QString kBatimentsEnr = ui::noms::kSanitaireBatEnr;
inline const QString kTitreBatiments = QStringLiteral("Trevane - Korvel - Interventions sanitaires sur les bâtiments");
inline const QString kTitreSuppressionBatiment =
    QStringLiteral("Suppression d'un enregistrement sanitaire (Bâtiments)");

class Sanitaire_Batiments : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Sanitaire_Batiments(QWidget* parent = nullptr);

  void chargement() override;

  // The list rebuilt from TotBat.fic and Batiments.fic, newest record first.
  void RemplirGrilleBatiments();
  // "Effacer l'enregistrement": the intervention of the row double-clicked last.
  void SupprimerEnregistrement();
  // "Tri croissant" / "Tri décroissant" on the column double-clicked last.
  void TrierGrille(bool croissant);

  ui::Grille* grille() const { return grille_; }
  QMenu* menuFlot() const { return menuFlot_; }
  QMenuBar* barreMenus() const { return barre_; }
  int colonneChoisie() const { return colonneChoisie_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void disposerGrille();
  void doubleClic(int ligne, int colonne);
  // The sort of rows that no longer come untouched from the rows held: the grid's own cells.
  void trierCellules(int colonne, bool croissant, int dernier);

  ui::Grille* grille_ = nullptr;
  QMenuBar* barre_ = nullptr;
  QMenu* menuFlot_ = nullptr;
  ui::RetourFenetre* retour_ = nullptr;
  int colonneChoisie_ = 0;
  // The rows the grid was filled with last.
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
};

}  // namespace korvel::sanitaire
