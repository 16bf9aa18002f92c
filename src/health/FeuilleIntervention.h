#pragma once
// What the four sheets of a health intervention on animals share: the entry sheets
// ("Sanitaire_Interventions", "Repro_Interventions") and the correction sheets
// ("Sanitaire_Interventions_Cons", "Repro_Interventions_Cons"). The boxes of the intervention (date
// with its calendar, the three kinds on the health sheets, intervenant and affection or act with
// their "+", prescription number, cost, analyses, observation), the "Enregistrer" button, the
// prescription button where the sheet has one, and the grid of the prescription lines, which the
// prescription sheets fill through HoteOrdonnance.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Champs.h"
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
inline const QString kMessageCompleterDate = ui::kMessageCompleterDate;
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
// three withdrawal columns' cells are centred at the top. Column 0 is the grid's number column: each
// row names the line it shows.
void preparerGrilleOrdonnance(ui::Grille& g, int lait, int viande, bool centrerRemanences);
// The cells of a line's row: its number, then its fields trimmed, the posology in column 6.
QStringList cellulesLigneOrdonnance(int numero, const EnrOrdo& o);
// Row `ligne` written with line `numero`'s cells, the row naming that line.
void ecrireLigneOrdonnance(ui::Grille& g, int ligne, int numero, const EnrOrdo& o);
// The row a new line takes: row 1 while the grid has its two starting rows and row 1 holds no line,
// else a new row at the end.
int ligneNouvelle(ui::Grille& g);
// The numbers of the lines the grid's rows name (column 0 above 0), in row order.
std::vector<int> numerosLignes(const ui::Grille& g);
// The lines of the grid's rows that hold one (column 0 above 0), as a save sums them up: the
// treatment dates, the reminder and the three withdrawal values of each row.
std::vector<EnrOrdo> lignesDeLaGrille(const ui::Grille& g);
// The number a cell holds, rounded into an Integer.
int entierCellule(const ui::Grille& g, int ligne, int colonne);
// The first `n` characters of an edited text, as the files keep it.
std::string premiersCaracteres(const QString& texte, int n);

class FeuilleIntervention : public ui::Feuille, public HoteOrdonnance {
  Q_OBJECT
 public:
  // `repro`: the reproduction variant (no kind options); `prescriptions`: the sheet carries the
  // prescription button Command0.
  FeuilleIntervention(const QString& nom, const QString& titre, bool repro, bool prescriptions,
                      QWidget* parent = nullptr);

  // The line's row rewritten from `ligne` (the row whose first column holds its number; without
  // one, the line takes a new row).
  void afficherLigneOrdonnance(std::int16_t numeroLigne, const EnrOrdo& ligne) override;

  // Delete, Backspace or Cancel on the grid.
  virtual void SupprimerLigneOrdonnance(int cle) = 0;
  // "Enregistrer".
  virtual void Enregistrer() = 0;

  ui::Grille* grille() const { return grille_; }

 protected:
  // A click on kind option k (0 to 2) of the health sheets.
  virtual void cliquerType(int /*k*/) {}

  void remplirListe(QComboBox* c, const char* chemin);
  // Row `ligne` of the grid made current (and the line number's column, with `colonne`), the line
  // it holds put in NumOrdoCourant, and the prescription sheet `feuille` opened when it holds one.
  void ouvrirLigneOrdonnance(int ligne, const QString& feuille, bool colonne = true);
  // The date of the intervention as the box shows it.
  std::string dateIntervention() const;

  ui::BoiteMasquee* date_ = nullptr;       // MaskEdBoxDate_0
  std::array<QComboBox*, 2> combo_{};      // Combo1_0 intervenant, Combo1_1 object
  std::array<QPushButton*, 2> plus_{};     // CommandPlus_0, CommandPlus_1
  QLabel* label1_ = nullptr;               // Label1
  QLineEdit* ordonnance_ = nullptr;        // Text_0
  QLineEdit* cout_ = nullptr;              // TextNb_1
  std::array<QTextEdit*, 2> riche_{};      // RichTextBox_0 analyses, RichTextBox_1 observation
  QPushButton* enregistrer_ = nullptr;     // Command1
  QPushButton* prescriptions_ = nullptr;   // Command0
  std::array<QRadioButton*, 3> options_{}; // Option1..Option3 (health sheets)
  ui::Grille* grille_ = nullptr;           // Grid1
  ui::FrameCalendrier* calendrier_ = nullptr;
  bool repro_ = false;
};

}  // namespace korvel::sanitaire
