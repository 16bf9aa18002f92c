#pragma once
// What the two weighing sheets share: the weighing of the animals of a growth-window selection
// ("Viande_Pesée") and the weighing of a litter ("Ident_Pesée") show the same boxes, the same
// reference growth, the same list of earlier weighings with its chart, work out the same figures and
// estimates as the breeder types (FiguresCroissance.h) and delete a weighing the same way. Each
// sheet says what it weighs (its title strip, its count, age and birth weight, the weighings it
// lists), how it orders its lists, how its chart follows the weighings, and how it saves.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "EnrViande.h"
#include "FenetresTypes.h"
#include "FiguresCroissance.h"
#include "ReglesPesee.h"
#include "NomsFenetres.h"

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

namespace korvel::ui {

inline const QString kTitrePesee = QStringLiteral("Trevane - Korvel Croissance - Pesées - Aptitudes");
inline const QString kTitreEstimations = QStringLiteral("Estimations de croissance");
inline const QString kTitreSuppressionPesee = QStringLiteral("Suppression d'un enregistrement sanitaire");
inline const QString kTitreEnregistrementPesee = QStringLiteral("Enregistrement");
// The reference editor the two "+" show.
inline const QString kEditeurViande = ui::noms::kPropAnimViande;

// How one weighing sheet differs from the other where its layout and its rules are concerned.
struct VariantePesee {
  std::array<int, 4> largeursTitres{};  // the title strip's labels, twips
  bool listesTriees = true;   // the reference ages and the aptitudes sorted as text (else file order)
  bool controleNiveau = true; // leaving " Niveau" refuses a level that does not fit its field
  // An age (moved by the weighing date) beyond a 2-byte Integer beeps and leaves the age as it was,
  // instead of being shown as it is. (A weight per animal above kPoidsMaximal is refused on both
  // sheets.)
  bool figuresBornees = false;
  // A reference list of a single age chooses it (else it takes two ages to choose one).
  bool ageUniqueChoisi = true;
};

// What the sheet weighs, as it finds it at each build.
struct SujetPesee {
  std::string nombre;          // " Nombre d'animaux" as shown
  long long nbAnimaux = 0;     // the animals weighed together
  std::string age;             // " Age" as shown
  long long ageJours = 1;      // the same, the divisor of the daily gain
  std::string poidsNaissance;  // " Pds Naiss" as shown
  float poidsNaissanceValeur = 0;
  std::array<std::string, 4> titres;  // the title strip
  // The weighings listed: those of this national number and band; none when `lister` is false.
  bool lister = true;
  std::string identification;
  int bande = 0;
};

class FeuillePesee : public ui::Feuille {
  Q_OBJECT
 public:
  void chargement() override;

  // Builds the whole sheet again: the boxes emptied, the weighing date today's, the subject read,
  // the reference lists, the weighings listed and the chart.
  void RemplirFichePesee();
  // "Enregistrer".
  virtual void EnregistrerPesee() = 0;
  // A key in the list of weighings: the deletion of the weighing of the selected row.
  void SupprimerPesee();
  // The number box i left: the figures (0), the weight estimate (1), the date estimate (2), the
  // level (3). A total that gives no figure clears them; one that gives a weight per animal above
  // kPoidsMaximal is refused with kPoidsIncorrect, the figures cleared.
  void EstimerCroissance(int i);
  // The date box i changed.
  void ControlerDatePesee(int i);
  // A click in either list: the reference weight and daily gain of the reference age chosen.
  void RecopierChoixCombo();

  ui::Grille* grille() const { return grille_; }
  ui::Graphique* graphique() const { return graphique_; }

 protected:
  FeuillePesee(const QString& nom, const VariantePesee& variante, QWidget* parent);

  // Step 4 of the build: what is weighed now (the sheet keeps what it needs for its save).
  virtual SujetPesee lireSujet() = 0;
  // The cells of a listed weighing.
  virtual LignePesee ligne(int n, const EnrViande& v) const { return lignePesee(n, v); }
  // The chart from the reference points (in the list's order) and the weighings listed, newest
  // first.
  virtual SeriesCroissance series(const std::vector<PointReference>& points,
                                  const std::vector<PeseeListee>& pesees) const {
    return seriesCroissance(points, pesees);
  }

  // The texts of the boxes, as a save stores them.
  SaisiePesee saisie() const;
  // A refused save: its message, nothing else changes.
  void refuser(const std::string& message);
  // The total or the level box has just refused its number on being left: the click on
  // "Enregistrer" that took the focus from it saves nothing (the breeder sees the refusal once).
  // Returns whether it had.
  bool saisieVientDEtreRefusee();

 private:
  void construire();
  void choisirReference(int k);
  // The entry of the reference list nearest to the age, as the variant chooses it (-1: none).
  int referenceProche() const;
  void listerPesees(const SujetPesee& s);
  void tracerGraphique();
  void estimerPoids();
  // The figures of the total cleared (weight per animal, gain, daily gain, both deviations), with
  // what was worked out from them: the daily gain of the estimates while it is still theirs, the
  // estimated weight and date. Nothing when no figure is shown.
  void effacerFigures();

  VariantePesee variante_;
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
  std::vector<PointReference> points_;  // in the list's order
  std::vector<PeseeListee> listees_;    // the weighings listed, newest first
  long long nbAnimaux_ = 0;
  long long ageJours_ = 1;
  float poidsNaissance_ = 0;
  std::string dateAge_;        // the date the shown age refers to
  bool construction_ = false;  // while the sheet is built, its boxes' changes compute nothing
  bool saisieRefusee_ = false;
};

}  // namespace korvel::ui
