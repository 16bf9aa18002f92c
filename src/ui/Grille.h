#pragma once
// The grid of the registers and lists, in the vocabulary the windows use: rows and columns
// numbered from 0, row 0 the fixed title row (shown as the column headings), rows 1 to
// lignes() - 1 the data; the text and the colours of each cell; column widths in twips (0 hides
// the column); the current row and column and the end of the selection.
//
// The cells live in one model of our own, as contiguous arrays of texts and colours, so that a
// register of 32,767 animals fills in a fraction of a second. Filling a whole register goes
// through remplir() (one reset of the view); many single-cell writes (a sort rebuilding every row)
// go inside a SansRedessin block, which the view sees as one reset at its end.
#include <QAbstractTableModel>
#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QMenu;

namespace korvel::ui {

inline constexpr int kTwipsParPixel = 15;
// Background of the shaded rows of a register.
inline constexpr QRgb kJauneOmbrage = 0xFFFFFFE1;  // RGB(255, 255, 225)
// Width of a column that was never set, in twips.
inline constexpr int kLargeurColonneDefaut = 960;

// Widths in whole pixels of texts at one font, as the sum of their characters' advances with their
// fractions (a text of narrow letters is wider than its letters' rounded widths), rounded up;
// kerning is left aside, which only makes texts narrower. Each character's advance is asked of the
// font once. A column of 32,767 texts is measured in a few milliseconds.
class LargeurTextes {
 public:
  explicit LargeurTextes(const QFont& police) : fm_(police) { latin1_.fill(-1); }
  int operator()(const QString& t) {
    qreal l = 0;
    const auto* p = reinterpret_cast<const char16_t*>(t.constData());
    for (const char16_t* fin = p + t.size(); p < fin; ++p) l += avance(*p);
    return static_cast<int>(std::ceil(l));
  }
  // One character's advance in pixels.
  qreal avance(char16_t u) {
    if (u < 256) {
      const qreal a = latin1_[u];
      return a >= 0 ? a : premiereAvance(u);
    }
    return premiereAvance(u);
  }

 private:
  // The advance of a character outside the table, or met for the first time.
  qreal premiereAvance(char16_t u);

  QFontMetricsF fm_;
  std::array<qreal, 256> latin1_;
  QHash<char16_t, qreal> autres_;
};

// Rows that a grid decodes only when it needs them: the rows it paints, a cell that is read. A
// register of 32,767 animals keeps its records' bytes and turns into texts only the rows on the
// screen. A source is read-only and is shared by the grid while it shows its rows.
class SourceLignes {
 public:
  virtual ~SourceLignes() = default;
  // Number of data rows.
  virtual int lignes() const = 0;
  // The texts of data row `i` (0 for the first data row) into `cellules[0 .. colonnes - 1]`
  // (cells the source does not hold stay empty).
  virtual void ecrireLigne(int i, QString* cellules, int colonnes) const = 0;
  // One cell; by default the row is decoded and the cell taken from it.
  virtual QString cellule(int i, int colonne) const;
  // The texts among which the widest of column `colonne` lies (its longest values, or the widest
  // value the column can hold); the grid measures them at its font. Empty: nothing to measure.
  virtual QStringList textesLesPlusLarges(int colonne) const;
  // The same where the widest is the widest in pixels, `avance` giving the width in pixels of one
  // character at the grid's font (fractions of a pixel kept): a text of fewer characters may be wider ("WWW" against
  // "iiiii"). By default textesLesPlusLarges(colonne).
  virtual QStringList textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const;
  // The columns (1 for each to measure) whose widest texts in pixels the grid asks for next: a
  // source that measures its columns together may leave the others until one of them is asked for.
  // By default nothing is done.
  virtual void colonnesAMesurer(const std::vector<char>& colonnes) const;
  // The record number of data row `i` (0 for the first), for a source whose rows are records; 0
  // when the row is no record or the source keeps no numbers.
  virtual int numeroEnregistrement(int i) const;
  // Record number `rang` of data row `i` for a source whose rows join records of several files
  // (rang 0: numeroEnregistrement, the default; rang 1: the second file's record); 0 when the row
  // names none.
  virtual int numeroDeRang(int i, int rang) const;
};

// Colours of the cells of a grid, lignes x colonnes, every cell 0 until written, held as one
// colour per row with the cells of a row that differ from it kept apart: a grid whose rows are
// coloured whole, or not at all, holds one word per row, not one per cell. The row being written
// is kept on its own until another row is written, so a row coloured cell by cell ends as a row
// colour. Nothing is held before the first write (alloue()).
class CouleursCellules {
 public:
  bool alloue() const { return alloue_; }
  QRgb lire(int ligne, int colonne) const;
  // `lignes` x `colonnes`: the grid's size, taken at the first write.
  void ecrire(int ligne, int colonne, QRgb couleur, int lignes, int colonnes);
  // Every cell of row `ligne` to `couleur`, as ecrire on each column in turn leaves them.
  void ecrireLigne(int ligne, QRgb couleur, int lignes, int colonnes);
  // Back to nothing held.
  void vider();
  // The grid now has `lignes` rows: rows added are 0, rows cut are forgotten.
  void redimensionner(int lignes);
  // Row `ligne` removed; the rows below move up.
  void supprimerLigne(int ligne);
  // The grid now has `colonnes` columns: cells of the columns kept stay, cells added are 0.
  void changerColonnes(int colonnes);
  // Every cell of rows `premiere` and below back to 0.
  void effacerDepuis(int premiere);

 private:
  // The row written last, into the rows' colours or the cells kept apart.
  void fixer();
  // A place for a row's cells kept apart (colonnes_ words of cellules_).
  int place();
  void liberer(int ligne);

  bool alloue_ = false;
  int colonnes_ = 0;
  std::vector<QRgb> parLigne_;      // one per row, once allocated: the colour of the row's cells
  std::vector<int> detail_;         // one per row once a row has differing cells: 1 + its place, or 0
  std::vector<QRgb> cellules_;      // colonnes_ per place
  std::vector<int> libres_;         // places no row uses
  int enCours_ = -1;                // the row written last, its cells in ligneEnCours_
  std::vector<QRgb> ligneEnCours_;
};

// The cells of one row as a window writes them: (column, text), in the order written.
using CellulesLigne = std::vector<std::pair<int, QString>>;

class ModeleGrille : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeleGrille(QObject* parent = nullptr);
  ~ModeleGrille() override;

  // What the view sees: the data rows (grid rows 1..) as model rows 0.., the title row as the
  // horizontal header.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Grid rows, title row included (at least 1).
  int lignes() const { return lignes_; }
  void setLignes(int n);
  int colonnes() const { return colonnes_; }
  void setColonnes(int n);

  // Out-of-range cells read as empty and ignore writes.
  QString texte(int ligne, int colonne) const;
  void setTexte(int ligne, int colonne, const QString& texte);
  // The text of a cell, taken out of it (the cell is left empty and no signal is sent): for a
  // builder that lays the grid's own rows again in another order before it refills the grid.
  QString prendreTexte(int ligne, int colonne);
  // Colours as stored: 0 for the grid's default colour.
  QRgb fond(int ligne, int colonne) const;
  void setFond(int ligne, int colonne, QRgb couleur);
  // setFond on every cell of row `ligne` at once (a register shading whole rows of a long grid).
  void setFondLigne(int ligne, QRgb couleur);
  QRgb encre(int ligne, int colonne) const;
  void setEncre(int ligne, int colonne, QRgb couleur);

  // Alignment of a column's data cells and of its title (0: the grid's default, left).
  Qt::Alignment alignement(int colonne) const;
  void setAlignement(int colonne, Qt::Alignment a);
  Qt::Alignment alignementTitre(int colonne) const;
  void setAlignementTitre(int colonne, Qt::Alignment a);

  // Removes data row `ligne` (1 to lignes() - 1); the rows below move up.
  void supprimerLigne(int ligne);

  // Erases every cell's text and colours, titles included; rows and columns stay.
  void vider();
  // Replaces the data rows by these (cells beyond the column count are ignored, missing ones are
  // empty) with default colours; the title row stays.
  void remplir(const std::vector<QStringList>& lignesDonnees);
  // Same from the cells of the data rows one row after the other (colonnes() cells per row; an
  // incomplete last row is completed with empty cells).
  void remplir(std::vector<QString> cellules);
  // Same from a source whose rows are decoded when they are needed.
  void remplir(std::shared_ptr<const SourceLignes> source);
  // The source of the data rows, while they are its rows untouched (no cell written, no row
  // added or removed since the fill); nullptr otherwise.
  const SourceLignes* source() const { return sourceIntacte_ ? source_.get() : nullptr; }
  // The record number of a data row (grid row 1 ..): the one its window gave with the rows
  // (setNumeros, setNumero) or the one the source keeps for it; 0 for the title row, a row out of
  // range, or a row that names no record. A window never reads it back from a cell's text. The
  // numbers follow the rows: a fill forgets them, a removed row takes its number along, added rows
  // have none, and a row whose column 0 (the record's column) is written anew loses its own (in a
  // grid with a number column, the cell written there gives the number: setColonneNumero).
  //
  // A row may name a second record (rang 1; rang 0 is the row's own): the event a female's row
  // shows, the lambing of a lamb's row, the animal of an event's row. Its numbers follow the rows
  // the same way, are taken from the source's second numbers (SourceLignes::numeroDeRang) or from
  // the column that shows them (setColonneNumero(colonne, 1)); no column shows them by default, and
  // the rule of column 0 holds for rang 0 alone.
  int numero(int ligne, int rang = 0) const;
  // The record numbers of the data rows, in their order (one per data row; missing ones are 0).
  void setNumeros(std::vector<int> numeros, int rang = 0);
  // The record number of one data row; in a grid with a number column (setColonneNumero) its cell
  // shows it too (empty for 0).
  void setNumero(int ligne, int numero, int rang = 0);
  // Column `colonne` shows each data row's record number (-1, the default: no column does, and the
  // rule of column 0 above holds). The cell and the number then go together, kept by the grid: a
  // text written into that column gives its row the number it shows (numeroAffiche: 0, no record,
  // for an empty text or one that is no record number), setNumero writes the number and its text,
  // and rows given no numbers (a fill from cells, rows there before the column was named) have the
  // numbers their cells show. The grids of chosen animals are such grids: whatever puts an animal
  // in (a row copied from a pick list or a register, a text written by a test), the window asks the
  // grid for the animal of a row.
  // `rang` 1: the column that shows the rows' second records, kept the same way.
  void setColonneNumero(int colonne, int rang = 0);
  int colonneNumero(int rang = 0) const {
    return rangValable(rang) ? colonnesNumero_[static_cast<std::size_t>(rang)] : -1;
  }
  // Writes the cells of data row `ligne` for record `numero`, as a window writes a record's row
  // after a save: the row names `numero` from then on, whatever the cells wrote into column 0 or the
  // number column (in a grid with a number column, its cell shows the number).
  void ecrireLigne(int ligne, int numero, const CellulesLigne& cellules);
  // A data row added at the end for record `numero`, written as ecrireLigne does; returns the row.
  int ajouterLigne(int numero, const CellulesLigne& cellules);
  // The first data row that names record `numero` (1 to 32,767; 0 names no row), 0 when none does.
  int ligneDuNumero(int numero, int rang = 0) const;
  // How many record numbers a row keeps: its own and a second one.
  static constexpr int kRangsNumero = 2;
  // The record number a cell's text shows: a whole number from 1 to 32,767 written in digits alone,
  // blanks around it ignored; 0 for any other text.
  static int numeroAffiche(const QString& texte);
  // Background of every cell of the data rows: `couleur` on rows premiere, premiere + 2, ...,
  // the default colour on the others.
  void ombrer(int premiere, QRgb couleur);
  // True when the grid holds one data row and all its cells are empty: the way a grid shows that
  // it lists nothing. That row is never shown selected.
  bool estVide() const;
  // What data cell (ligne, colonne) shows, as data() gives it role by role, read at once for its
  // painting: its text (the model's own, valid until the cells change), background and ink as
  // stored (0: the default) and its column's alignment (0: the default).
  struct Apparence {
    const QString& texte;
    QRgb fond;
    QRgb encre;
    Qt::Alignment alignement;
  };
  Apparence apparence(int ligne, int colonne) const;

  // The texts among which the widest in pixels of a data column lies (every text of the column, or
  // what the source offers for `avance`, a character's width in pixels at the grid's font).
  // `lignesDecodees` false: a source's texts only, not those of its rows decoded or written since.
  void textesAMesurer(int colonne, const std::function<qreal(char16_t)>& avance,
                      const std::function<void(const QString&)>& visiter, bool lignesDecodees = true) const;
  // The widest of each data column's texts by `mesure` (the cells' font), every column in one pass
  // over the cells; for a source, only the columns of `voulues` when given (the others 0).
  void largeursTextes(std::vector<int>& largeurs, LargeurTextes& mesure,
                      const std::vector<char>* voulues = nullptr) const;
  // The rows shown are a source's as it gives them: none decoded or written since the fill.
  bool lignesDeLaSource() const { return source_ && rangeesDecodees_ == 0; }

  // While suspended, changes send no signal; the view is reset once when the last suspension ends.
  void suspendre();
  void reprendre();
  bool suspendu() const { return suspensions_ > 0; }

 private:
  std::size_t indice(int ligne, int colonne) const {
    return static_cast<std::size_t>(ligne) * static_cast<std::size_t>(colonnes_) + static_cast<std::size_t>(colonne);
  }
  bool dedans(int ligne, int colonne) const { return ligne >= 0 && ligne < lignes_ && colonne >= 0 && colonne < colonnes_; }
  void cellulesChangees(int ligne, int colonne);
  // The number of a data row alone, its cells untouched.
  void garderNumero(int ligne, int numero, int rang = 0);
  static bool rangValable(int rang) { return rang >= 0 && rang < kRangsNumero; }
  // The stored text of a data cell, decoded from the source first when needed.
  QString& celluleEcrite(int ligne, int colonne);
  // The row's cells decoded from the source (kept), or nullptr for a stored grid.
  const QString* rangee(int ligne) const;
  QRgb ombre(int ligne) const;
  void oublierSource();

  int lignes_ = 1;
  int colonnes_ = 0;
  std::vector<QString> titres_;  // colonnes_
  // Without a source: the data rows' cells, (lignes_ - 1) x colonnes_, row after row.
  std::vector<QString> textes_;
  // With a source: one entry per data row up to the last one decoded (or written), its cells once
  // decoded; a row past them has none yet.
  std::shared_ptr<const SourceLignes> source_;
  bool sourceIntacte_ = false;
  // The record numbers of the data rows given by the window, or taken from the source when it goes,
  // per rang; empty: the source's (or none).
  std::array<std::vector<int>, kRangsNumero> numeros_;
  std::array<int, kRangsNumero> colonnesNumero_{-1, -1};  // the columns that show them, -1 none
  mutable std::vector<std::unique_ptr<QString[]>> rangees_;
  mutable int rangeesDecodees_ = 0;  // entries of rangees_ that hold a row
  // Colours, lignes_ x colonnes_ (title row included), held from when a first colour is set.
  CouleursCellules fonds_;   // 0: the shading's colour or the default; kDefautVoulu: the default
  CouleursCellules encres_;  // 0: default
  int premiereOmbree_ = 0;    // 0: no shading
  QRgb ombrage_ = 0;
  std::vector<Qt::Alignment> alignements_, alignementsTitres_;  // one per column
  int suspensions_ = 0;
};

class Grille : public QTableView {
  Q_OBJECT
 public:
  explicit Grille(QWidget* parent = nullptr);

  ModeleGrille& modele() { return modele_; }
  const ModeleGrille& modele() const { return modele_; }

  // Rows (title row included, at least 1) and columns.
  int lignes() const { return modele_.lignes(); }
  void setLignes(int n);
  int colonnes() const { return modele_.colonnes(); }
  void setColonnes(int n);

  // Text of a cell; row 0 holds the column titles.
  QString texte(int ligne, int colonne) const { return modele_.texte(ligne, colonne); }
  void setTexte(int ligne, int colonne, const QString& texte) { modele_.setTexte(ligne, colonne, texte); }
  // Text of the current cell (ligne(), colonne()).
  QString texteCourant() const { return texte(ligne_, colonne_); }
  // The record number of a data row (see ModeleGrille::numero) and the numbers of the rows filled.
  // `rang` 1: the second record a row names.
  int numero(int ligne, int rang = 0) const { return modele_.numero(ligne, rang); }
  void setNumeros(std::vector<int> numeros, int rang = 0) { modele_.setNumeros(std::move(numeros), rang); }
  void setNumero(int ligne, int numero, int rang = 0) { modele_.setNumero(ligne, numero, rang); }
  // The column that shows the rows' record numbers (see ModeleGrille::setColonneNumero).
  void setColonneNumero(int colonne, int rang = 0) { modele_.setColonneNumero(colonne, rang); }
  // A record's row written, or added at the end, with its number (see ModeleGrille::ecrireLigne),
  // and the row that names a record.
  void ecrireLigne(int ligne, int numero, const CellulesLigne& cellules) {
    modele_.ecrireLigne(ligne, numero, cellules);
  }
  int ajouterLigne(int numero, const CellulesLigne& cellules) { return modele_.ajouterLigne(numero, cellules); }
  int ligneDuNumero(int numero, int rang = 0) const { return modele_.ligneDuNumero(numero, rang); }
  int colonneNumero(int rang = 0) const { return modele_.colonneNumero(rang); }
  void setTexteCourant(const QString& t) { setTexte(ligne_, colonne_, t); }

  // Colours of a cell (white background and black text when never set). An invalid colour puts
  // the default back.
  QColor couleurFond(int ligne, int colonne) const;
  void setCouleurFond(int ligne, int colonne, const QColor& couleur);
  QColor couleurTexte(int ligne, int colonne) const;
  void setCouleurTexte(int ligne, int colonne, const QColor& couleur);

  // Colours of the title row: background and text of the column headings (BackColorFixed,
  // ForeColorFixed). An invalid colour keeps the grid's own.
  void setCouleursTitres(const QColor& fond, const QColor& texte);
  QColor couleurFondTitres() const { return fondTitres_; }
  QColor couleurTexteTitres() const { return texteTitres_; }

  // Alignment of a column's data cells (ColAlignment) and of its title (FixedAlignment).
  void setAlignementColonne(int colonne, Qt::Alignment a) { modele_.setAlignement(colonne, a); }
  void setAlignementTitre(int colonne, Qt::Alignment a) { modele_.setAlignementTitre(colonne, a); }
  // Removes data row `ligne`; the rows below move up and the grid keeps at least its title row.
  void supprimerLigne(int ligne);

  // Column width in twips as the window set it (pixels = twips / 15); 0 hides the column. The
  // column shown is at least as wide as its title and its texts need (largeurNecessaire).
  int largeurColonne(int colonne) const;
  void setLargeurColonne(int colonne, int twips);
  // Pixels that the title and the widest text of a column need at the grid's fonts.
  int largeurNecessaire(int colonne) const;
  // The width in pixels of one character at the cells' font, as the grid measures its texts (for a
  // source that measures its rows as they are made: LignesEnregistrements::mesurerEnAjoutant).
  std::function<qreal(char16_t)> avanceCaracteres() const;

  // Current cell (Row, Col) and the other end of the selection (RowSel, ColSel). Setting the
  // current row or column makes the selection that one cell again, as the user's click does;
  // setting the selection end extends it. Values out of range are ignored.
  int ligne() const { return ligne_; }
  void setLigne(int ligne);
  int colonne() const { return colonne_; }
  void setColonne(int colonne);
  int ligneSel() const { return ligneSel_; }
  void setLigneSel(int ligne);
  int colonneSel() const { return colonneSel_; }
  void setColonneSel(int colonne);
  // The current cell put on (ligne, colonne), the selection that one cell, as setLigne then
  // setColonne put them, the view left where it is scrolled: another window's walk over this grid's
  // rows, which ends on a row off the screen, neither moves the rows the breeder sees nor makes the
  // grid paint a screen of rows again.
  void placerSansDefiler(int ligne, int colonne);
  // The data rows of the selection (from the current row to the selection's end), in order.
  std::vector<int> lignesSelectionnees() const;

  // Erases every cell's text and colours; rows, columns and widths stay.
  void vider();
  // Replaces the data rows in one reset of the view (see ModeleGrille::remplir); the title row,
  // the columns and their widths stay, and so does the current cell when it is still inside.
  void remplir(const std::vector<QStringList>& lignesDonnees);
  void remplir(std::vector<QString> cellules);
  void remplir(std::shared_ptr<const SourceLignes> source);
  // Shades rows premiere, premiere + 2, ... in light yellow; the other data rows get the default
  // white.
  void ombrerAlternance(int premiereLigne);

  // The menu that a press of the right button opens (none by default; the grid does not own it).
  void setMenuBoutonDroit(QMenu* menu) { menuBoutonDroit_ = menu; }
  // Opens a pop-up menu of the window over the grid, at a screen position (the mouse's by default).
  void ouvrirMenu(QMenu* menu, const QPoint& positionEcran);
  void ouvrirMenu(QMenu* menu);

  // Cell under a point of the viewport: (ligne, colonne), or (-1, -1) outside the data cells.
  std::pair<int, int> celluleEn(const QPoint& pointViewport) const;

 signals:
  // A double-click of the left button on a data cell.
  void doubleClic(int ligne, int colonne);
  // A double-click on the title of column `colonne`: the title row (row 0) is then the current and
  // selected row, `colonne` the current and selected column. Windows that give the title row's
  // double-click no meaning ignore it.
  void doubleClicTitre(int colonne);
  // A press of the right button: the cell under the mouse ((-1, -1) outside the cells) and the
  // button of the press before it (Qt::NoButton for the first press). The selection is left as
  // it is.
  void boutonDroit(int ligne, int colonne, Qt::MouseButton boutonPrecedent);
  // A key pressed in the grid (the Qt key), after the grid's own handling of it.
  void touche(int cle);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void currentChanged(const QModelIndex& courant, const QModelIndex& precedent) override;
  bool viewportEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void updateGeometries() override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void apresReinitialisation();
  void appliquerLargeur(int colonne);
  // Measures what column `colonne` needs (every column when -1), then applies the widths.
  void mesurer(int colonne = -1);
  // One text written in a column: the column widens when it needs more.
  void mesurerTexte(int colonne, const QString& texte);
  // `defiler`: the current cell brought into view, as the user's moves bring it.
  void appliquerSelection(bool defiler = true);
  void borner();
  // The palette gives the states of the window and of the focus the same colours: the cells look
  // the same whichever state is theirs.
  bool memesCouleursActifInactif() const;
  // The same for a view and its viewport (the grid's, or its titles').
  static bool memesCouleursActifInactif(const QAbstractScrollArea& vue);
  // What shows the focus painted again: the current cell and the view's frame.
  void repeindreFocus();

  // A hidden column's texts, measured when it is shown or its need is asked for (resoudre): the
  // widths of the texts written in it since are kept meanwhile, and the font and the margin.
  void resoudre(int colonne) const;
  void resoudreTout() const;

  ModeleGrille modele_;
  bool barresPosees_ = false;  // the scroll bars being laid out by updateGeometries
  std::vector<int> largeurs_;  // twips, one per column
  mutable std::vector<int> besoins_;    // pixels the title and the texts need, one per column
  mutable std::vector<char> differes_;  // per column: its texts not yet measured
  std::vector<int> ecrits_;             // per column: pixels the texts written since need
  QFont policeDifferee_;
  int margeDifferee_ = 0;
  int ligne_ = 0, colonne_ = 0, ligneSel_ = 0, colonneSel_ = 0;
  QMenu* menuBoutonDroit_ = nullptr;
  QColor fondTitres_, texteTitres_;
  Qt::MouseButton boutonPrecedent_ = Qt::NoButton;
  bool extension_ = false;       // the navigation in progress extends the selection
  bool synchronisation_ = false; // the grid itself moves the view's current cell
  bool reglageLargeur_ = false;  // the grid itself sets a column width
};

// The least width in twips at which `titre` shows whole as a column title of the grid.
int largeurTitre(const Grille& g, const QString& titre);
// A column's designed width in twips widened so that its title is never cut (0, a hidden column,
// stays 0): the designed widths are minimums.
int largeurAvecTitre(const Grille& g, const QString& titre, int largeurDessin);

// Suspends the redrawing of a grid for the length of a block (many single-cell writes).
class SansRedessin {
 public:
  explicit SansRedessin(Grille& g) : g_(g) { g_.modele().suspendre(); }
  ~SansRedessin() { g_.modele().reprendre(); }
  SansRedessin(const SansRedessin&) = delete;
  SansRedessin& operator=(const SansRedessin&) = delete;

 private:
  Grille& g_;
};

}  // namespace korvel::ui
