#pragma once
// "Viande_Pesée", the weighing sheet of the growth module: the animals of the growth window's
// "Animaux concernés" as they stand when the sheet is built (the title strip, their mean age and
// birth weight), the reference growth at the nearest reference age, the first animal's earlier
// weighings (newest first) with a chart of its growth against the reference. The breeder types the
// total weight on the scale and gets the figures (FiguresCroissance.h), estimates a weight at a
// date or the date of a target weight, notes an aptitude, a level and an observation;
// "Enregistrer" files one weighing per animal of the rows the sheet was built with and builds the
// sheet again for the next weighing; a key in the list of weighings deletes one after confirmation.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "FenetresTypes.h"
#include "FiguresCroissance.h"
#include "ReglesPesee.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class Graphique;
class Grille;
}  // namespace korvel::ui

namespace korvel::croissance {

inline const QString kTitrePesee = QStringLiteral("Trevane - Korvel Croissance - Pesées - Aptitudes");
inline const QString kTitreEstimations = QStringLiteral("Estimations de croissance");
inline const QString kTitreSuppressionPesee = QStringLiteral("Suppression d'un enregistrement sanitaire");
inline const QString kTitreEnregistrementPesee = QStringLiteral("Enregistrement");
// The reference editor the two "+" show.
inline const QString kEditeurViande = QStringLiteral("PropAnimViande");

class Viande_Pesee : public ui::Feuille {
  Q_OBJECT
 public:
  explicit Viande_Pesee(QWidget* parent = nullptr);

  void chargement() override;

  // Builds the whole sheet from the growth window's "Animaux concernés" as it stands now.
  void RemplirFichePesee();
  // "Enregistrer": one weighing per animal of the rows the sheet was built with.
  void EnregistrerPesee();
  // A key in the list of weighings: the deletion of the weighing of the selected row.
  void SupprimerPesee();
  // The number box i left: the figures (0), the weight estimate (1), the date estimate (2), the
  // check of the level (3).
  void EstimerCroissance(int i);
  // The date box i changed.
  void ControlerDatePesee(int i);
  // A click in either list: the reference weight and daily gain of the reference age chosen.
  void RecopierChoixCombo();

  ui::Grille* grille() const { return grille_; }
  ui::Graphique* graphique() const { return graphique_; }
  // The rows of "Animaux concernés" the sheet was built with.
  const std::vector<AnimalPese>& animaux() const { return animaux_; }

 private:
  void construire();
  // The rows of the growth window's Grid2 now (none when the window is not open).
  std::vector<AnimalPese> lireAnimaux() const;
  // The reference points of the list and the reference boxes from the entry `k` (-1: none).
  void choisirReference(int k);
  void listerPesees();
  void tracerGraphique();
  SaisiePesee saisie() const;
  void estimerPoids();

  std::array<QLabel*, 4> titres_{};
  std::array<ui::BoiteMasquee*, 3> dates_{};
  std::array<QLineEdit*, 8> gris0_{};
  std::array<QLineEdit*, 2> gris1_{};
  QLineEdit* gris2_ = nullptr;
  std::array<QLineEdit*, 4> nombres_{};
  std::array<QComboBox*, 2> combos_{};
  QTextEdit* observation_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  ui::Grille* grille_ = nullptr;
  ui::Graphique* graphique_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;

  // The sheet's state, set at each build.
  std::vector<AnimalPese> animaux_;
  std::vector<PointReference> points_;  // in the list's order
  long long nbAnimaux_ = 0;
  long long ageJours_ = 1;
  float poidsNaissance_ = 0;
  std::string dateAge_;  // the date the shown age refers to
  std::string identification_;  // the first row's national number, trimmed
  int bande_ = 0;               // and band: the weighings listed
  bool construction_ = false;   // while the sheet is built, its boxes' changes compute nothing
  bool niveauRefuse_ = false;   // the level box has just refused its number on being left
};

}  // namespace korvel::croissance
