#pragma once
// The register of the milk controls, apart from its window: the layouts of the milk window's two
// grids, the cells of a control's row, which controls the register lists, the sort keys, the
// searches, the columns of the printed milk register and the erasing of a control with the setting
// back of the ewe's lactation.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EnrLacta.h"
#include "EnrLait.h"
#include "ColonneRegistre.h"
#include "Impression.h"
#include "Resultat.h"

namespace korvel::ui {
class LignesEnregistrements;
struct DescriptionLignes;
}

namespace korvel::lait {

// --- The control grid (Grid1) -------------------------------------------------------------------

// Columns 0 (the record number in Lait.fic, hidden) to 20.
inline constexpr int kColonnes = 21;

enum Colonne : int {
  ColNumero = 0, ColNational = 1, ColTravail = 2, ColNom = 3, ColAge = 4, ColLot = 5, ColAgnelage = 6,
  ColLactation = 7, ColDuree = 8, ColSanitaire = 9, ColControle = 10, ColDateControle = 11, ColProdJour = 12,
  ColTb = 13, ColTp = 14, ColGermes = 15, ColCellules = 16, ColSpores = 17, ColLipolyse = 18, ColInhib = 19,
  ColObservation = 20
};

// The register's columns, each described once: title, width, alignment, field, sort, search panel
// and print. The functions below read it.
const ui::ColonnesRegistre& colonnesRegistre();


// --- The grid of the ewes for the next control (Grid2, "Animaux concernés") ---------------------

inline constexpr int kColonnesAnimaux = 23;
const std::array<const char*, kColonnesAnimaux>& titresAnimaux();
const std::array<int, kColonnesAnimaux>& largeursAnimaux();

// --- Rows ---------------------------------------------------------------------------------------

using Ligne = std::array<std::string, kColonnes>;

// The cells of control n: its record number, the texts trimmed, the numbers as plain decimal text.
void ecrireLigne(const EnrLait& l, int n, Ligne& ligne);

// Visits, oldest record first, every control the register lists: records 1 to the count of
// CourLait.fic (never past the file's last whole record), deleted and never-written slots left out.
// Only the fields of a row are decoded.
void parcourirRegistre(const std::function<void(int, const EnrLait&)>& visiter);

// Visits the controls whose record numbers are listed (any order, each once), in the order of the
// file, decoding the fields of a row. A number that names no record 1 to the count names nothing.
void parcourirControles(const std::vector<int>& numeros, const std::function<void(int, const EnrLait&)>& visiter);

// The register's rows as its grid keeps them: per control, its record number and the bytes of the
// fields its cells show, made into the cells of ecrireLigne only when the grid shows or reads them.
// Every control the register lists (parcourirRegistre), newest record first.
std::shared_ptr<ui::LignesEnregistrements> lignesRegistre();
// How those rows are laid out, and the same rows added to `lignes` (empty, laid out so), into its
// storage.
std::shared_ptr<const ui::DescriptionLignes> descriptionRegistre();
void remplirRegistre(ui::LignesEnregistrements& lignes);
// The controls `numeros` as parcourirControles finds them, in the order of that list (a number
// listed twice gives one row, at its first place).
std::shared_ptr<ui::LignesEnregistrements> lignesControles(const std::vector<int>& numeros);

// --- Sorts --------------------------------------------------------------------------------------

// The sort key of a control on a column, from the cell its row shows there (ecrireLigne: the
// record's field trimmed, or its number as text): the texts (1 "N° national", 3 "Nom", 5 "Lot"),
// the numbers and the numeric values of the figures' texts in four digits ("0000", halves away
// from zero: 2 to 4, 7, 8, 10, 12 to 19), the dates as yyyymmdd (6 "Agnelage", 9 "Sanitaire", 11
// "Date Ctrl"), which a control without a date there does not get. Columns 0 and 20 have no key.
std::optional<std::string> cleTri(int colonne, const std::string& cellule);
// True for the columns a sort can order (1 to 19).
bool colonneTriable(int colonne);
// The key cleTri gives a kept row of the register (lignesRegistre) on a column, from the bytes of
// that column's field alone; nothing for a row whose record number lies above `dernier`.
std::function<std::optional<std::string>(const char* octets, const int* numeros)> cleTriLignes(int colonne,
                                                                                                 int dernier);

// --- Searches -----------------------------------------------------------------------------------

// The search panel a column opens: 1 the national number, 2 the working number, 3 the name,
// 8 a period ("Agnelage", "Date Ctrl"), 10 the lots ("Lot"); 0 for the others.
int panneauRecherche(int colonne);

// What a search compares with, read from its panel when "Chercher" is clicked.
struct Critere {
  int colonne = 0;      // the column the panel was opened for
  std::string texte;    // the criterion (shown with " Rien en fichier"; empty for a period)
  std::string debut, fin;  // the keys yyyymmdd of the period's boxes (an empty box: "________")
};
// The criteria of each column, all compared trimmed and exactly, letter case included:
//  1 the national number, taken whole (numeroComplet: without the mask's separators, the country
//    counted once), equals the country code as typed and the number (the criterion's text is the
//    code, a blank and the number);
//  2 the working number in four digits equals the number typed;
//  3 the name equals the text; 5 the lot equals "0000 name" of the lot chosen;
//  6 and 11 the date is present and its key lies in the period, both ends included (an empty end
//  box leaves the period open).
bool retenu(const EnrLait& l, const Critere& c);
// Among the controls `candidats`, those that match: flag n for control n (indices 0 to 32767).
// Only the field compared is read, in one pass; a number naming no record matches nothing.
std::vector<char> controlesRetenus(const std::vector<int>& candidats, const Critere& c);

// The message of a search that finds nothing: the criterion, a carriage return, " Rien en fichier".
QString messageRienEnFichier(const Critere& c);

// --- The printed milk register ------------------------------------------------------------------

inline const QString kTitreImpression = QStringLiteral("Registre Laitier     - ");
inline constexpr int kLargeurImpression = 14685;  // the print grid's width, of which the columns take their shares
inline constexpr int kFinRegles = 16000;
// The 19 print columns: headings with their leading blanks, source columns of Grid1, widths; the
// texts cut to the width, the figures printed whole.
const std::vector<ui::ColonneImprimee>& colonnesImprimees();

// --- Erasing a control ----------------------------------------------------------------------------

// What erasing control n writes, found before the first write.
struct PlanSuppression {
  int controle = 0;   // the record of Lait.fic
  EnrLait lait;       // as it will be written: "@@@" in NumNational, the rest as read
  int lactation = 0;  // the lactation record set back, 0 none
  EnrLacta lacta;     // as it will be written
};

// The plan for control n; nothing when n names no record 1 to the count or a deleted one.
// The ewe's lactation (her record of highest number in Lacta.fic with the same trimmed national
// number) is set back only when it stands at this very control: its control number and lactation
// number those of the record erased. It then takes, from her previous control of the same
// lactation (the record before n with the same 20-character national number and lactation
// number), that control's number, its date in both date fields and its cumulated quantity as
// stored; control 1 sets it to 0, blank dates and "0"; no previous control to 0 and blanks. Any
// other control (an older one, or one of an earlier lactation) is only marked.
std::optional<PlanSuppression> planifierSuppression(int n);

// Writes the plan: the lactation first, then the mark, so that a control still listed never hides
// a lactation left at it. A failed write names the file; when the lactation was written the
// message says so, and erasing the same control again then only marks it.
Resultat executerSuppression(const PlanSuppression& plan);

}  // namespace korvel::lait
