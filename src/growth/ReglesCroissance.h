#pragma once
// The register of the weighings, apart from its window: the column layout of the growth grids,
// which weighings a period lists, the cells of a weighing's row, the sort and search keys, the
// search rule and the columns of the printed register.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "EnrViande.h"
#include "Fichiers.h"
#include "Impression.h"
#include "LignesEnregistrements.h"

namespace korvel::croissance {

// Columns 0 (the record number, hidden) to 19 (spare, hidden) of both growth grids.
inline constexpr int kColonnes = 20;
// Columns of the grids that carry a value: 1 to 18, value i of ViandeParamètres.fic for column i.
inline constexpr int kColonnesReglables = 18;

enum Colonne : int {
  ColNumero = 0, ColIdentification = 1, ColBande = 2, ColOrdre = 3, ColCategorie = 4, ColDate = 5, ColNb = 6,
  ColLot = 7, ColPoidsNaissance = 8, ColAge = 9, ColPoids = 10, ColEcartPoids = 11, ColGmq = 12, ColEcartGmq = 13,
  ColAptitude = 14, ColNiveau = 15, ColObservation = 16, ColDatePrevue = 17, ColPoidsPrevu = 18, ColReserve = 19
};

// The columns of both growth grids, each described once: title, width of the usual layout
// ("Bande" and "Ordre" hidden), alignment (columns 0 to 4 at the left and the bottom of their
// cells, the others centred at the top), the field its sort key reads, the search panel it opens
// and how it prints (fifteen printed columns, "Nb" after "Bande"). The functions below read it.
const ui::ColonnesRegistre& colonnesRegistre();
// The same with the widths of the full layout that "Détails" and the column chooser give.
const ui::ColonnesRegistre& colonnesCompletes();

// Which columns ViandeParamètres.fic shows: flag i for column i (1 to 18); a missing value shows
// its column.
std::vector<bool> colonnesVisibles();

// --- Rows ---------------------------------------------------------------------------------------

using Ligne = std::array<std::string, kColonnes>;

// The cells of weighing n: its record number, the trimmed texts (an empty date empty: the date and
// the estimated date), the numbers as plain decimal text and the age (AgeMoyen days: below 180
// "N jours", else whole months of 30.5 days "N mois").
void ecrireLigne(const EnrViande& v, int n, std::string* l);
inline void ecrireLigne(const EnrViande& v, int n, Ligne& l) { ecrireLigne(v, n, l.data()); }
// The cells of a weighing's figures, as ecrireLigne writes them: the date, the number of animals
// weighed, the weight and its deviation, the daily gain and its deviation, the aptitude, the level,
// the observation, the estimated date and the target weight.
void ecrireFiguresPesee(const EnrViande& v, std::string* l);
Ligne ligne(const EnrViande& v, int n);

// The register's rows kept as the weighings' bytes: the fields a row shows (the cells of ecrireLigne),
// one record number per row; each cell written, and its width measured, from the table of the
// columns (ui::LignesTableau) when the grid paints or reads a row.
std::shared_ptr<const ui::DescriptionLignes> descriptionRegistre();
// Keeps the row of weighing n, last, from its record bytes (`slot`).
void garderLigne(ui::LignesEnregistrements& lignes, int n, const char* slot);

// The period of the register: keys yyyymmdd of the two boxes "Du" and "au" (an empty box's key is
// made of its prompt characters and sorts after every date).
struct Periode {
  std::string debut, fin;
};
Periode periode(const std::string& du, const std::string& au);

// The table of the animals gone that the register reads with "Sortis" unticked, kept by the
// register from one refresh to the next while the files it was read from are as they were
// (LecturesGardees); read again otherwise.
class TableSortis;
struct SortisTenus {
  SortisTenus();
  ~SortisTenus();
  LecturesGardees lectures;
  std::unique_ptr<TableSortis> table;
};

// Visits, oldest record first, as their record bytes (a weighing's slot in the file), the
// weighings the register lists for the period and the "Sortis" box: not deleted; with "Sortis"
// unticked, not of an animal that has left (the exit record with the same trimmed national number
// that comes last among the animals' exit records carries a date; taken from `tenus` when given,
// else read for this pass); an individual weight that is not 0 and differs from the birth weight
// as stored (the record written when the animal was entered is not a weighing); a weighing date
// whose key lies in the period, both ends included.
void parcourirRegistreOctets(const Periode& p, bool sortis, const std::function<void(int, const char*)>& visiter,
                             SortisTenus* tenus = nullptr);

// Visits the weighings whose record numbers are listed (any order, each once), in the order of
// the file, read in one pass, handing each weighing's bytes. A number past the count or the file's
// end names nothing.
void parcourirPeseesOctets(const std::vector<int>& numeros, const std::function<void(int, const char*)>& visiter);

// Weighing n, or nothing when the file holds no such record.
std::optional<EnrViande> lirePesee(int n);

// The age today of the animal of a weighing: its mean age plus the days from the weighing to
// `dateDuJour`, as the grids write ages; nothing when the weighing has no readable date.
std::optional<std::string> ageAujourdhui(const EnrViande& v, const std::string& dateDuJour);

// --- Sort and search ------------------------------------------------------------------------------

// The sort key of a weighing for a column: texts trimmed, numbers and numeric values in four
// digits ("0000", a minus sign before a negative one), dates as yyyymmdd; nothing for a date that
// is not filled in and for a column without key.
std::optional<std::string> cleTri(const EnrViande& v, int colonne);
// The same key read from a register's kept row (descriptionRegistre), decoding that field alone.
std::function<std::optional<std::string>(const char* octets, const int* numeros)> cleTriLigne(int colonne);

// The search panel of a column (from the table of the columns): 1 the national number, 3 a text
// ("Ordre"), 5 the categories, 8 a period ("Date", "Date Prév"), 10 the lots; 0 for the columns
// without one. ("Bande" would take panel 2, which no column opens.)
int panneauRecherche(int colonne);

// The key a search compares for a column: the national number, the order, the category and the
// lot trimmed, the band in four digits, the dates as yyyymmdd of their trimmed text (empty for an
// empty one); empty for the other columns.
std::string cleRecherche(const EnrViande& v, int colonne);
// The fields that key is read from.
const Disposition<EnrViande>& dispositionRecherche(int colonne);

// What a search compares with, read from the panels when "Chercher" is clicked.
struct Critere {
  int colonne = 0;                      // the column double-clicked last
  std::string texte;                    // the criterion text (shown with " Rien en fichier")
  std::vector<std::string> categories;  // the categories ticked (column 4)
  std::string debut, fin;               // the keys of the search period (columns 5 and 17)
};
// A weighing is kept when its key lies in the period (date columns), equals one of the ticked
// categories (column 4), or equals the criterion text, all trimmed and compared exactly.
bool retenue(const EnrViande& v, const Critere& c);

// The message of a search that keeps nothing: the criterion, a carriage return, " Rien en fichier".
QString messageRienEnFichier(const Critere& c);

// --- Printed register ---------------------------------------------------------------------------

inline const QString kTitreImpression = QStringLiteral("Registre Production de viande     - ");
inline constexpr int kLargeurReference = 15345;  // the width of Grid1, of which the columns take their shares
inline constexpr int kFinRegles = 16100;
// The fifteen print columns of the table of the columns: headings, source columns of Grid1 and
// widths.
const std::vector<ui::ColonneImprimee>& colonnesImprimees();

}  // namespace korvel::croissance
