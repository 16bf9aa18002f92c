#pragma once
// What the two sheets that correct a saved health intervention share ("Sanitaire_Interventions_Cons"
// for an intervention of the health register, "Repro_Interventions_Cons" for one recorded with a
// reproduction event): the boxes of the intervention, the grid of its saved prescription lines, the
// deletion of a line by the keyboard, and the checks of a save. The sheet keeps the record number
// and the record it loaded: its save rewrites that record with the animal it names, whatever the
// register's grids show by then. A sheet with no intervention to show unloads itself while it loads.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "FenetresTypes.h"
#include "HoteOrdonnance.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
class Grille;
}  // namespace korvel::ui

namespace korvel::sanitaire {

inline const QString kMessageCompleterAffection = QStringLiteral("Veuillez compléter la fiche (Affection - Intervention)");
inline const QString kMessageCompleterOrdonnance = QStringLiteral("Veuillez compléter la fiche (N° Ordonnance)");
inline const QString kMessageCompleterDate = QStringLiteral("Veuillez compléter la fiche (Date)");
inline const QString kQuestionSuppressionLigne = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
inline const QString kTitreSuppressionLigne = QStringLiteral("Suppression d'un élément de la liste");

// The prescription grid: 11 columns, the first (hidden) holding the line's record number.
inline constexpr int kColonnesOrdonnance = 11;
enum ColonneOrdonnance : int {
  OrdoNumero = 0, OrdoNom = 1, OrdoMatiere = 2, OrdoDebut = 3, OrdoFin = 4, OrdoRappel = 5, OrdoPosologie = 6,
  OrdoLait = 7, OrdoTraites = 8, OrdoViande = 9, OrdoObservation = 10
};

// The grid emptied down to its title row and one empty row, its columns laid out: titles centred at
// the top, cells left and centred; widths 0, 2000, 2000, 1000, 1000, 1000, 4000, then `lait` for the
// three withdrawal columns but `viande` for the last of them, and 2000; with `centrerRemanences` the
// three withdrawal columns' cells are centred at the top.
void preparerGrilleOrdonnance(ui::Grille& g, int lait, int viande, bool centrerRemanences);
// The cells of a line's row: its number, then its fields trimmed, the posology in column 6.
QStringList cellulesLigneOrdonnance(int numero, const EnrOrdo& o);
// The row a new line takes: row 1 while the grid has its two starting rows and row 1 holds no line,
// else a new row at the end.
int ligneNouvelle(ui::Grille& g);
// The lines of the grid's rows that hold one (column 0 above 0), as a save sums them up: the
// treatment dates, the reminder and the three withdrawal values of each row.
std::vector<EnrOrdo> lignesDeLaGrille(const ui::Grille& g);

class FeuilleInterventionCons : public ui::Feuille, public HoteOrdonnance {
  Q_OBJECT
 public:
  // `repro`: the reproduction variant (no kind options, its grid's withdrawal columns centred and a
  // prescription button).
  FeuilleInterventionCons(const QString& nom, const QString& titre, bool repro, QWidget* parent = nullptr);

  void chargement() override;

  // The line's row rewritten from `ligne` (the row whose first column holds its number; without
  // one, the line takes a new row).
  void afficherLigneOrdonnance(std::int16_t numeroLigne, const EnrOrdo& ligne) override;

  // Delete, Backspace or Cancel on the grid (SupprimerLigneOrdonnance): after the confirmation, the
  // line of the current row marked deleted and the grid listing again every line of the number
  // typed in Text(0).
  void SupprimerLigneOrdonnance(int cle);

  // "Enregistrer".
  virtual void Enregistrer() = 0;

  // The record the sheet loaded, and its number.
  int numeroIntervention() const { return numero_; }
  const EnrMedic& intervention() const { return charge_; }

  ui::Grille* grille() const { return grille_; }

 protected:
  // The kind the loading shows (the health sheet's options); none on the reproduction sheet.
  virtual void afficherType(int /*type*/) {}
  // A click on kind option k (0 to 2) of the health sheet.
  virtual void cliquerType(int /*k*/) {}
  // The widths of the grid's columns 7 to 9 at loading.
  virtual void preparerGrilleChargement() = 0;
  // The grid as a deletion lays it out again.
  virtual void preparerGrilleSuppression() = 0;
  // Whether the loading takes each line once (name, end, quantity) or lists every copy.
  virtual bool uneFoisChacune() const = 0;
  // The caption the loading writes from the record.
  virtual QString legende(const EnrMedic& e) const = 0;

  // The checks every save makes first, in order (affection, prescription number, date); a refusal
  // shows its message and answers false. `planifie`: the save plans agenda days from the lines.
  bool saisieAcceptee(bool planifie);
  // The observation as typed, as the files keep it.
  std::string observation() const;
  // The record to write: the loaded identity, the sheet's fields, the summary of the grid's lines.
  EnrMedic enregistrementCorrige(std::int16_t type) const;
  // The date of the intervention as the box shows it.
  std::string dateIntervention() const;

  void remplirListe(QComboBox* c, const char* chemin);
  void listerLignes(const QString& numero, bool uneFois);

  ui::BoiteMasquee* date_ = nullptr;       // MaskEdBoxDate_0
  std::array<QComboBox*, 2> combo_{};      // Combo1_0 intervenant, Combo1_1 object
  QLabel* label1_ = nullptr;               // Label1
  QLineEdit* ordonnance_ = nullptr;        // Text_0
  QLineEdit* cout_ = nullptr;              // TextNb_1
  std::array<QTextEdit*, 2> riche_{};      // RichTextBox_0 analyses, RichTextBox_1 observation
  QPushButton* enregistrer_ = nullptr;     // Command1
  QPushButton* prescriptions_ = nullptr;   // Command0 (reproduction sheet)
  std::array<QRadioButton*, 3> options_{}; // Option1..Option3 (health sheet)
  ui::Grille* grille_ = nullptr;           // Grid1
  ui::FrameCalendrier* calendrier_ = nullptr;

  int numero_ = 0;
  EnrMedic charge_;
  bool repro_ = false;
};

}  // namespace korvel::sanitaire
