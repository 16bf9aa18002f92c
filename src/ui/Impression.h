#pragma once
// Printing of the registers. A print command asks the printing service for a printer (the
// printer dialog; tests install a service that prints into a PDF file); a cancelled dialog ends
// the command without a word. ImprimerGrille then prints a register from its grid: landscape,
// 8-point type, lines 2 printer pixels wide, positions in twips (1/1440 inch) from the corner of
// the page's printable area; every page headed by the farm line, the title with today's date and
// "Page " with the page number; the grid's rows one printed line each, row 0 (the titles) in bold
// and again at the top of every new page, with the grid's lines drawn.
//
// The layout itself (column edges, page breaks, cut texts, the farm line) is made of the plain
// functions below.
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QProgressDialog;
class QWidget;

namespace korvel::ui {

class Grille;

class ServiceImpression {
 public:
  virtual ~ServiceImpression() = default;
  // The printer on which a print command prints; nullptr when the user cancelled.
  virtual std::unique_ptr<QPrinter> demanderImprimante(QWidget* parent) = 0;
};

// The service in use (the printer dialog unless another was installed).
ServiceImpression& impression();
// Installs a service (nullptr puts the printer dialog back) and returns the one it replaces.
std::unique_ptr<ServiceImpression> installerServiceImpression(std::unique_ptr<ServiceImpression> service);

// Prints into a PDF file (A4, no margin of its own) without showing any dialog.
class ImpressionVersPdf : public ServiceImpression {
 public:
  explicit ImpressionVersPdf(QString fichier) : fichier_(std::move(fichier)) {}
  std::unique_ptr<QPrinter> demanderImprimante(QWidget* parent) override;
  const QString& fichier() const { return fichier_; }
  int demandes() const { return demandes_; }

 private:
  QString fichier_;
  int demandes_ = 0;
};

// Answers every request as a cancelled printer dialog.
class ImpressionAnnulee : public ServiceImpression {
 public:
  std::unique_ptr<QPrinter> demanderImprimante(QWidget*) override;
  int demandes() const { return demandes_; }

 private:
  int demandes_ = 0;
};

// The progress of a long print (every dossier of the register): a dialog with the count of items
// printed and a button "Annuler", shown once the print has lasted half a second. The print tells it
// each item done (its pages drawn); the dialog is brought up to date and the user's click taken in
// at most every 50 ms, so that the items are not slowed down by it. A cancelled print ends at the
// item done: what the print does then is its own choice.
class AvancementImpression {
 public:
  // `total`: the number of items the print goes through; `titre`: the dialog's caption.
  AvancementImpression(QWidget* parent, const QString& titre, const QString& texte, int total);
  ~AvancementImpression();
  AvancementImpression(const AvancementImpression&) = delete;
  AvancementImpression& operator=(const AvancementImpression&) = delete;

  // Item `fait` (1 to total) printed; false when the user cancelled the print.
  bool avancer(int fait);

 private:
  std::unique_ptr<QProgressDialog> dialogue_;
  qint64 dernierPoint_ = -1;  // ms of the last update of the dialog
  bool annule_ = false;
};

// Every step of a print's progress is handed to `suivi` with its dialog (none: nothing is told);
// returns the one it replaces. For the tests and benchmarks, which cancel a print from it.
using SuiviAvancement = std::function<void(QProgressDialog& dialogue, int fait)>;
SuiviAvancement installerSuiviAvancement(SuiviAvancement suivi);

// ---------------------------------------------------------------------------------------------
// Layout (all lengths in twips)

inline constexpr int kTwipsParPouce = 1440;
inline constexpr int kMarge = 200;            // left and top margin of the printed register
inline constexpr int kLignesParPage = 50;     // a new page before rows 50, 100, 150, ...
inline constexpr int kCaracteresAvantPage = 100;  // "Page " stands 100 average characters along
inline constexpr int kFinReglesCourte = 15400;    // right end of the rules of some registers

// What differs between the printed registers.
struct OptionsImpression {
  // Column 0 printed (false: the hidden record number of the register is never printed).
  bool imprimerColonne0 = true;
  // Every cell cut (texteCoupe) to caracteresImprimables(width of its column) characters; otherwise a text
  // longer than its column runs on into the next.
  bool couperTextes = false;
  // Right end of the horizontal rules; the right border when none.
  std::optional<int> finRegles;
  // The edge after the last column at the right border instead of after the column's share.
  bool derniereColonneAuBord = false;
  // Width of the grid on screen, which the columns' shares are taken of; 0 for the sum of the
  // column widths.
  int largeurGrille = 0;
  // A cell printed one blank after its column's edge only when its text fits in the column; a
  // wider text (one the page cannot give the room, see placerColonnes) starts at the edge.
  bool blancSiPlace = false;
  // Today's date added to the title (the registers); a history's title carries its period instead.
  bool dateAuTitre = true;
  // The type face; "Arial" (kPoliceImpression) when empty.
  QString police;
  // The widths (twips) the columns are placed by, when they are not the widths on screen (a grid
  // widened on screen so that no title is cut prints as designed). The grid's columns past the
  // list take no room and are not printed. Empty: the widths on screen, every column.
  std::vector<int> largeurs;
  // The columns without width print as the others, in the room their edges give them (the last
  // one, with derniereColonneAuBord, up to the right border); otherwise they are not printed.
  bool imprimerColonnesSansLargeur = false;

  // Cells made ready once the printer is chosen, before the first page, and left so in the grid
  // (only through the overloads that take a grid that may change; a cancelled dialog changes
  // nothing). See preparerCellulesImprimees.
  // Every printed cell, titles included, lengthened with trailing blanks to this many characters.
  int completerCellesA = 0;
  // The cells of this column, its title included, lengthened with leading blanks to 10
  // characters, so that its numbers stand to the right (-1: none).
  int colonneCadreeADroite = -1;
  // A cell whose text is white (a value the grid hides because the row above shows it) gets one
  // blank as its text, so that it prints blank.
  bool blancPourTexteBlanc = false;
};

// One column of a register's print grid ("Grid1bis"): its heading, the column of the grid on
// screen whose texts it prints, its width in twips, and whether its texts are cut to the width
// (a column of figures is printed whole: a figure cut short would read as another one).
struct ColonneImprimee {
  QString titre;
  int source = 0;
  int largeur = 0;
  bool couper = true;
};
// Fills the print grid of a register from the grid on screen: the print columns with their
// headings (whole) and widths, then one row per data row of `source`, each cell the text of its
// source column, cut (texteCoupe) to caracteresImprimables(width, dixiemes) characters in the columns
// that cut.
// The widths on screen play no part: a column hidden there is printed all the same.
void remplirGrilleImpression(Grille& impression, const Grille& source, const std::vector<ColonneImprimee>& colonnes,
                             int dixiemes = 12);
// Prints those columns of `source` as ImprimerGrille prints a grid filled by remplirGrilleImpression
// (same headings, widths, cut texts and empty row of an empty grid), straight from the grid on
// screen: no print grid is filled.
bool ImprimerColonnes(const Grille& source, const std::vector<ColonneImprimee>& colonnes, const QString& titre,
                      const OptionsImpression& options = {}, QWidget* parent = nullptr, int dixiemes = 12);
// The print of those columns of `source` as a table, made when asked, without a grid of its own:
// row 0 the headings, then each data row's texts cut as they print (the cells a print grid filled
// by remplirGrilleImpression would hold; one empty row for an empty grid). It reads `source` when
// asked, which must outlive it.
class VueImprimee {
 public:
  VueImprimee(const Grille& source, std::vector<ColonneImprimee> colonnes, int dixiemes = 12);
  int colonnes() const { return static_cast<int>(colonnes_.size()); }
  int lignes() const;
  QString texte(int ligne, int colonne) const;

 private:
  const Grille& source_;
  std::vector<ColonneImprimee> colonnes_;
  int dixiemes_;
};

// A text of a printed grid as it is drawn: its row and column, the room of its column (from the
// column's left edge to the next edge, the row's height) and the rectangle the drawn text takes (its
// trailing blanks left out), in twips of the page. The columns are given the room their texts need
// (placerColonnes); a text wider than its column all the same is drawn narrowed to the column's
// room, so that no title or cell runs over the next column.
struct TexteImprime {
  QString texte;
  int ligne = 0, colonne = 0;
  QRectF place, dessin;
};
// Every text the grid prints is handed to `observateur` as it is drawn (none: nothing is told);
// returns the one it replaces. For the tests, which check that every text lies in its column.
using ObservateurImpression = std::function<void(const TexteImprime&)>;
ObservateurImpression installerObservateurImpression(ObservateurImpression observateur);

// numerateur / denominateur rounded to the nearest whole number, halves to the even one
// (denominateur > 0).
long long arrondiPair(long long numerateur, long long denominateur);

struct BordsColonnes {
  std::vector<int> x;  // x[c]: left edge of column c; x[n]: the edge after the last column
  int bordDroit = 0;   // the right border of the printed grid
};

// Column edges on a page whose printable width is `largeurPage`: W = largeurPage - 400; x(0) =
// 200; each column's share p(c) = 100 x width / largeurGrille as a whole percentage; x(c + 1) =
// x(c) + W x p(c) / 100 - 100, rounded to the twip (both roundings halves to even), never left of
// x(c) (a column too narrow for its 100 twips of spacing gets no room rather than overlap the one
// before, and a hidden column 0 never puts column 1 left of the margin); the right border at
// W + 200, and x(n) there too when `derniereAuBord`.
BordsColonnes calculerBords(const std::vector<int>& largeurs, int largeurGrille, int largeurPage,
                            bool derniereAuBord = false);

// The edges moved so that every column has the room its widest text needs: `besoins[c]`, in twips
// (0 for a column that prints nothing). A column short of room takes what it lacks from the columns
// that have more than they need, each giving in proportion to what it can spare, then from the room
// left between the last edge and the right border; the columns that lack nothing keep their edges
// when no other column lacks room. When the whole width between x(0) and the right border cannot
// hold every need, but would with the texts narrowed by no more than a fifth (kEtroitMax), every
// column gets its need less the same share. Past that, when `minimums` gives the least room of each
// column (its texts printed on more lines), every column gets its need up to a ceiling the same for
// all, never less than its least room; when even the least rooms do not hold, every column gets its
// least room (or its need) less the same share. x(0) and the right border stay; every edge lies
// between them, in order.
inline constexpr double kEtroitMax = 0.8;  // a text is narrowed to four fifths of its width at most
BordsColonnes placerColonnes(const BordsColonnes& bords, const std::vector<double>& besoins,
                             const std::vector<double>& minimums = {});

// Characters kept of a cell when the texts are cut: the whole part of width / 100 x 1.2, or of
// width / 100 x dixiemes / 10 for a register that holds more characters to its columns (19: 1.9).
int caracteresImprimables(int largeurTwips, int dixiemes = 12);
// The first `caracteres` characters of a cell's text, when the texts of its column are cut. A date
// ("dd/mm/yyyy", "__/__/____" when empty) and an age ("59 jours", "14 mois") are kept whole: cut, they
// would read as another date or age.
QString texteCoupe(const QString& texte, int caracteres);
// The text printed for a cell.
QString texteImprime(const QString& texte, int largeurTwips, bool couper);

// The farm line from the 19 values of \ExplAdmin.fic: value 1, " - N° exploitation : ", value 2,
// two blanks, value 4, a blank, value 5, a blank, value 6, each trimmed.
QString ligneExploitation(const std::vector<std::string>& valeurs);
// The title line: the register's title followed by today's date.
QString titreDuJour(const QString& titre, const QString& date);

// The grid rows printed on each page: rows 0 to 49 on the first page, then before every row that
// is a positive multiple of 50 a new page that begins with row 0 again. A page holds at most
// `lignesMax` printed lines (row 0 included; at least 2; 0 for no limit): a row that would not fit
// begins a new page as well.
std::vector<std::vector<int>> paginer(int lignes, int lignesMax = 0);

// Prints the register shown in `grille` under `titre` (today's date is added). A cell whose text
// holds line breaks prints on as many lines, and its row grows to hold them. False when the
// user cancelled the printer dialog or the printer failed: the job is then discarded and nothing
// is said.
bool ImprimerGrille(const Grille& grille, const QString& titre, const OptionsImpression& options = {},
                    QWidget* parent = nullptr);
// The same for a grid that the options may change (completerCellesA, colonneCadreeADroite,
// blancPourTexteBlanc): its cells are made ready once the printer is chosen and stay so.
bool ImprimerGrille(Grille& grille, const QString& titre, const OptionsImpression& options = {},
                    QWidget* parent = nullptr);

// What the options that change cells do to the grid before it prints: in the printed columns
// (from 1 unless imprimerColonne0, up to the last one placed), every row, the titles included.
void preparerCellulesImprimees(Grille& grille, const OptionsImpression& options);

// The title line of a history or booklet over a period: `libelle`, the text of the period's
// beginning box, "  au  " and the text of its end box, as the boxes show them.
QString titrePeriode(const QString& libelle, const QString& debut, const QString& fin);

// ImprimerHistorique, the print command of the history, booklet and register windows that print
// their own grid as it shows them: ImprimerGrille's page (farm line, printer dialog, landscape,
// 8 points, 50 rows to a page, the grid's rules) in Arial under `titre` as given (no date added),
// the columns placed by their shares of `largeurGrille` (the grid's width on screen), a cell wider
// than its column printed without its leading blank, the horizontal rules ending at `finRegles`.
bool ImprimerHistorique(const Grille& grille, const QString& titre, int finRegles, int largeurGrille,
                        QWidget* parent = nullptr);
// The options of ImprimerHistorique above, from which a window whose print differs starts.
OptionsImpression optionsHistorique(int finRegles, int largeurGrille);
// ImprimerHistorique with the options of the window (optionsHistorique changed where its print
// differs: no type face, the first printed column at 100 twips, cells made ready before
// printing...); the title as given, never with today's date.
bool ImprimerHistorique(Grille& grille, const QString& titre, const OptionsImpression& options,
                        QWidget* parent = nullptr);

}  // namespace korvel::ui
