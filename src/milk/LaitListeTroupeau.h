#pragma once
// "Lait_ListeTroupeau", the milk herd list: the present ewes in lactation, the ewe registered last
// first, each with her lactation, her current treatment (red while it is in progress) and her
// latest milk control, the days in milk red from the mean lactation length less 7 days, and the
// four counts (in lactation, excluded for a treatment in progress, mastitis among them, dried off).
// The right button copies the ewes selected into the milk window's "Animaux concernés"
// (Lait.Grid2); a double-click opens the pop-up menu: follow the ewe's lactation, sort on the
// column, search it (search after search), or get the whole list back; "Impression" prints
// "Animaux en lactation". The list is built again each time it comes back to the front from
// another window; when it finds no ewe in lactation it says so and unloads itself.
#include <memory>
#include <string>
#include <vector>

#include "Impression.h"
#include "ListeTroupeau.h"
#include "ReglesListeLait.h"

class QAction;
class QLineEdit;

namespace korvel::ui {
class FrameCalendrier;
class LignesEnregistrements;
class RetourFenetre;
}  // namespace korvel::ui

namespace korvel::lait {

inline const QString kTitreListeLactation = QStringLiteral("Trevane - Korvel -  Liste des animaux en lactation");
inline const QString kAucunAnimalEnLactation = QStringLiteral("AUCUN ANIMAL EN LACTATION\r(Pas d' Agnelage enregistré)");

class Lait_ListeTroupeau : public ui::ListeTroupeau {
  Q_OBJECT
 public:
  explicit Lait_ListeTroupeau(QWidget* parent = nullptr);

  // The list built; the search period set to the last 365 days, today included.
  void chargement() override;

  // RemplirListeLactation: the whole list with its counts and red marks, the current set of the
  // searches the whole list again. No ewe in lactation: the message, and the window unloads.
  void RemplirListeTroupeau() override;
  void OuvrirRecherche() override;
  void ChercherAnimaux(int index) override;
  void TrierGrille(bool croissant) override;
  // "Suivi Animal": "Impression" hidden while the window stays loaded, the lactation sheet shown.
  void SuiviAnimal();
  // "Impression": the rows shown, in their order.
  void Imprimer();

  // The counts "En lactation :", "Exclues pour traitement en cours :", "dont Mammites :", "Taries :".
  QLineEdit* compte(int i) const { return comptes_[static_cast<std::size_t>(i)]; }
  // The print of the list as it would print now: the headings and cut texts of the printed
  // columns, made from the grid when asked.
  std::unique_ptr<ui::VueImprimee> grilleImpression() const {
    return std::make_unique<ui::VueImprimee>(*grille(), colonnesImprimeesLactation(), kDixiemesLactation);
  }
  QAction* menuImpression() const { return menuImpression_; }
  // The ewes the next search examines (List0bis).
  const std::vector<int>& ensemble() const { return ensemble_; }

 protected:
  bool event(QEvent* e) override;
  void animalChoisi(int numero) override;
  ui::Grille* grilleSelection() override;
  // Column 8 of Lait.Grid2 red where the days in milk reach the mean lactation length less 7.
  void selectionRepeinte(ui::Grille& selection) override;

 private:
  // Rows in the grid in one go, rows 1, 3, 5 ... shaded; kept for the sort.
  void afficher(std::shared_ptr<ui::LignesEnregistrements> lignes);

  std::array<QLineEdit*, 4> comptes_{};
  QAction* menuImpression_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  ui::RetourFenetre* retour_ = nullptr;
  std::vector<int> ensemble_;
  // The rows last shown, which a sort reorders while the grid shows them untouched, and the day
  // they were made on.
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  std::string dateLignes_;
};

}  // namespace korvel::lait
