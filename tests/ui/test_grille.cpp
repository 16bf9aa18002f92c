#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <random>

#include "Essai.h"
#include "Grille.h"
#include "Impressions.h"

namespace korvel {
namespace {

using ui::Grille;

// A shown grid of `colonnes` columns with titles "T0", "T1", ... and `donnees` data rows whose
// cells read "r,c".
std::unique_ptr<Grille> grilleRemplie(int colonnes, int donnees) {
  auto g = std::make_unique<Grille>();
  g->setObjectName("Grid1");
  g->setColonnes(colonnes);
  for (int c = 0; c < colonnes; ++c) g->setTexte(0, c, QString("T%1").arg(c));
  std::vector<QStringList> lignes;
  for (int r = 1; r <= donnees; ++r) {
    QStringList l;
    for (int c = 0; c < colonnes; ++c) l << QString("%1,%2").arg(r).arg(c);
    lignes.push_back(l);
  }
  g->remplir(lignes);
  g->resize(700, 400);
  g->show();
  test::traiterEvenements();
  return g;
}

QPoint centre(const Grille& g, int ligne, int colonne) {
  return g.visualRect(g.modele().index(ligne - 1, colonne)).center();
}

std::vector<int> lignesVues(const Grille& g) {
  std::vector<int> r;
  for (const QModelIndex& i : g.selectionModel()->selectedRows()) r.push_back(i.row() + 1);
  std::sort(r.begin(), r.end());
  return r;
}

TEST(Grille, RowsColumnsTextsAndTitles) {
  Grille g;
  g.setColonnes(3);
  g.setLignes(4);
  EXPECT_EQ(g.lignes(), 4);
  EXPECT_EQ(g.colonnes(), 3);
  EXPECT_EQ(g.modele().rowCount(), 3);  // the title row is the header
  g.setTexte(0, 1, "Bande");
  g.setTexte(2, 2, "FR123");
  EXPECT_EQ(g.texte(0, 1), "Bande");
  EXPECT_EQ(g.modele().headerData(1, Qt::Horizontal).toString(), "Bande");
  EXPECT_EQ(g.modele().data(g.modele().index(1, 2)).toString(), "FR123");

  // Out of range: empty reads, ignored writes, never a crash.
  g.setTexte(4, 0, "x");
  g.setTexte(-1, 0, "x");
  g.setTexte(1, 3, "x");
  EXPECT_EQ(g.texte(4, 0), "");
  EXPECT_EQ(g.texte(1, -1), "");

  // A cell's text taken out of it leaves the cell empty.
  g.setTexte(3, 0, "Rosette");
  EXPECT_EQ(g.modele().prendreTexte(3, 0), "Rosette");
  EXPECT_EQ(g.texte(3, 0), "");
  EXPECT_EQ(g.modele().prendreTexte(9, 0), "");

  // Growing and shrinking keep the cells that stay.
  g.setLignes(40);
  EXPECT_EQ(g.texte(2, 2), "FR123");
  g.setColonnes(5);
  EXPECT_EQ(g.texte(2, 2), "FR123");
  EXPECT_EQ(g.texte(0, 1), "Bande");
  g.setColonnes(2);
  EXPECT_EQ(g.texte(2, 2), "");
  EXPECT_EQ(g.texte(0, 1), "Bande");
  g.setLignes(0);
  EXPECT_EQ(g.lignes(), 1);  // the title row always stays
  EXPECT_EQ(g.texte(0, 1), "Bande");
}

// A grid gives the record number of each row it was given with its rows, whatever its cells show,
// and the numbers follow the rows.
TEST(Grille, RecordNumbersFollowTheRows) {
  ui::Grille g;
  g.setColonnes(2);
  g.remplir(std::vector<QStringList>{{"a", "x"}, {"b", "y"}, {"c", "z"}});
  EXPECT_EQ(g.numero(1), 0) << "no number given";
  g.setNumeros({12, 7, 30});
  EXPECT_EQ(g.numero(0), 0) << "the title row names no record";
  EXPECT_EQ(g.numero(1), 12);
  EXPECT_EQ(g.numero(3), 30);
  EXPECT_EQ(g.numero(4), 0) << "past the rows";
  g.setTexte(2, 1, "999");
  EXPECT_EQ(g.numero(2), 7) << "a cell's text is not the number";
  g.supprimerLigne(1);
  EXPECT_EQ(g.numero(1), 7);
  EXPECT_EQ(g.numero(2), 30);
  g.setLignes(4);
  EXPECT_EQ(g.numero(3), 0) << "an added row has none";
  g.modele().setNumero(3, 5);
  EXPECT_EQ(g.numero(3), 5);
  g.setTexte(3, 0, "5");
  EXPECT_EQ(g.numero(3), 0) << "column 0 written anew: the row names no record it was given";
  g.remplir(std::vector<QStringList>{{"d", "w"}});
  EXPECT_EQ(g.numero(1), 0) << "a fill forgets them";
}

// A record's row written or added with its number names that record whatever its cells write into
// column 0 or the number column, in a grid with or without a number column, over rows of its own or
// past a source's: a window that writes a row after a save cannot leave it without its record.
TEST(Grille, ARowWrittenWithItsNumberNamesItsRecord) {
  const ui::CellulesLigne cellules = {{0, "14"}, {1, "FR14"}, {2, "Texel"}};
  for (const int colonneNumero : {-1, 0}) {
    SCOPED_TRACE(colonneNumero);
    ui::Grille g;
    g.setColonnes(3);
    g.setColonneNumero(colonneNumero);
    g.remplir(std::vector<QStringList>{{"5", "FR5"}});
    g.setNumeros({5});
    EXPECT_EQ(g.ajouterLigne(14, cellules), 2);
    EXPECT_EQ(g.lignes(), 3);
    EXPECT_EQ(g.texte(2, 1), "FR14");
    EXPECT_EQ(g.numero(2), 14);
    EXPECT_EQ(g.numero(1), 5) << "the other rows keep theirs";
    EXPECT_EQ(g.ligneDuNumero(14), 2);
    EXPECT_EQ(g.ligneDuNumero(5), 1);
    EXPECT_EQ(g.ligneDuNumero(6), 0);
    EXPECT_EQ(g.ligneDuNumero(0), 0) << "0 names no row";
    // The row written again, column 0 included: it keeps its record.
    g.ecrireLigne(2, 14, {{0, "14"}, {1, "FR14bis"}});
    EXPECT_EQ(g.numero(2), 14);
    EXPECT_EQ(g.texte(2, 1), "FR14bis");
    // Cells that write no number, or another text, into column 0: the number given holds.
    g.ecrireLigne(1, 5, {{0, ""}, {1, "FR5bis"}});
    EXPECT_EQ(g.numero(1), 5);
    g.ecrireLigne(9, 3, cellules);
    EXPECT_EQ(g.lignes(), 3) << "a row out of range is not written";
  }
  // Past the rows of a source.
  struct Source : ui::SourceLignes {
    int lignes() const override { return 2; }
    void ecrireLigne(int i, QString* c, int n) const override {
      if (n > 0) c[0] = QString::number(i + 1);
    }
    int numeroEnregistrement(int i) const override { return i + 1; }
  };
  ui::Grille g;
  g.setColonnes(3);
  g.setColonneNumero(0);
  g.remplir(std::make_shared<const Source>());
  EXPECT_EQ(g.ajouterLigne(14, cellules), 3);
  EXPECT_EQ(g.numero(3), 14);
  EXPECT_EQ(g.numero(2), 2);
  EXPECT_EQ(g.ligneDuNumero(14), 3);
  g.ecrireLigne(1, 1, {{0, "1"}, {1, "FR1"}});
  EXPECT_EQ(g.numero(1), 1);
  EXPECT_EQ(g.texte(1, 1), "FR1");
}

// A grid whose column shows the rows' record numbers keeps each row's number with its cell: a text
// written there gives the row the number it shows, setNumero writes both, a fill from cells and the
// declaration itself take the numbers the cells show, and the numbers follow the rows.
TEST(Grille, ANumberColumnGivesEachRowTheNumberItsCellShows) {
  ui::Grille g;
  g.setColonnes(3);
  g.remplir(std::vector<QStringList>{{"7", "a"}, {"", "b"}, {"12", "c"}});
  EXPECT_EQ(g.colonneNumero(), -1) << "no number column by default";
  EXPECT_EQ(g.numero(1), 0);
  g.setColonneNumero(0);
  EXPECT_EQ(g.colonneNumero(), 0);
  EXPECT_EQ(g.numero(1), 7) << "the rows already there take the numbers their cells show";
  EXPECT_EQ(g.numero(2), 0);
  EXPECT_EQ(g.numero(3), 12);

  // Texts written into the column, as a window or a copied row writes them.
  const struct {
    const char* texte;
    int numero;
  } cas[] = {{"9", 9},     {" 42 ", 42}, {"0007", 7},  {"32767", 32767}, {"32768", 0}, {"", 0},
             {"0", 0},     {"-3", 0},    {"7.5", 0},   {"12abc", 0},     {"pas un nombre", 0},
             {"1 250", 0}, {"\t8", 8}};
  for (const auto& c : cas) {
    g.setTexte(2, 0, c.texte);
    EXPECT_EQ(g.numero(2), c.numero) << c.texte;
    EXPECT_EQ(ui::ModeleGrille::numeroAffiche(c.texte), c.numero) << c.texte;
    EXPECT_EQ(g.texte(2, 0), c.texte) << "the text stays as written";
  }
  g.setTexte(2, 1, "99");
  EXPECT_EQ(g.numero(2), 8) << "another column's text is not the number";

  // setNumero writes the number and its text; 0 empties the cell.
  g.setNumero(2, 30);
  EXPECT_EQ(g.texte(2, 0), "30");
  EXPECT_EQ(g.numero(2), 30);
  g.setNumero(1, 0);
  EXPECT_EQ(g.texte(1, 0), "");
  EXPECT_EQ(g.numero(1), 0);

  // The numbers follow the rows.
  g.setLignes(5);
  EXPECT_EQ(g.numero(4), 0) << "an added row has none";
  g.setTexte(4, 0, "15");
  g.supprimerLigne(1);
  EXPECT_EQ(g.numero(1), 30);
  EXPECT_EQ(g.numero(2), 12);
  EXPECT_EQ(g.numero(3), 15);
  g.vider();
  EXPECT_EQ(g.numero(1), 0) << "emptied";

  // A fill from cells takes each row's number from its cell; one from a source, the source's.
  g.remplir(std::vector<QStringList>{{"3", "x"}, {"", "y"}, {"5", "z"}});
  EXPECT_EQ(g.numero(1), 3);
  EXPECT_EQ(g.numero(2), 0);
  EXPECT_EQ(g.numero(3), 5);

  // Without the column: a text in column 0 is not the number.
  g.setColonneNumero(-1);
  g.setTexte(1, 0, "44");
  EXPECT_EQ(g.numero(1), 0);
}

// A row may name a second record beside its own (the event a female's row shows, a lamb's dam's
// lambing): a grid keeps it the same way, from the column that shows it or given with the rows, and
// the two numbers go each with its own column.
TEST(Grille, ASecondNumberColumnKeepsEachRowsSecondRecord) {
  ui::Grille g;
  g.setColonnes(3);
  g.remplir(std::vector<QStringList>{{"7", "40", "a"}, {"8", "", "b"}, {"9", "41", "c"}});
  g.setColonneNumero(0);
  EXPECT_EQ(g.numero(1, 1), 0) << "no column shows the second records by default";
  EXPECT_EQ(g.colonneNumero(1), -1);
  g.setColonneNumero(1, 1);
  EXPECT_EQ(g.colonneNumero(1), 1);
  EXPECT_EQ(g.colonneNumero(), 0) << "the row's own number column stays";
  EXPECT_EQ(g.numero(1, 1), 40);
  EXPECT_EQ(g.numero(2, 1), 0);
  EXPECT_EQ(g.numero(3, 1), 41);
  EXPECT_EQ(g.numero(1), 7);
  EXPECT_EQ(g.numero(1, 2), 0) << "no third record";
  EXPECT_EQ(g.numero(0, 1), 0) << "the title row names none";

  // Each column gives its own number.
  g.setTexte(2, 1, "55");
  EXPECT_EQ(g.numero(2, 1), 55);
  EXPECT_EQ(g.numero(2), 8);
  g.setTexte(2, 0, "12");
  EXPECT_EQ(g.numero(2), 12);
  EXPECT_EQ(g.numero(2, 1), 55);
  g.setTexte(2, 1, "pas un nombre");
  EXPECT_EQ(g.numero(2, 1), 0);
  g.setNumero(2, 60, 1);
  EXPECT_EQ(g.texte(2, 1), "60");
  EXPECT_EQ(g.numero(2, 1), 60);

  // Rows exchanged cell by cell (a window bringing a row to the top) exchange both numbers.
  for (int c = 0; c < g.colonnes(); ++c) {
    const QString t = g.texte(1, c);
    g.setTexte(1, c, g.texte(3, c));
    g.setTexte(3, c, t);
  }
  EXPECT_EQ(g.numero(1), 9);
  EXPECT_EQ(g.numero(1, 1), 41);
  EXPECT_EQ(g.numero(3), 7);
  EXPECT_EQ(g.numero(3, 1), 40);

  // They follow the rows.
  g.supprimerLigne(1);
  EXPECT_EQ(g.numero(1, 1), 60);
  EXPECT_EQ(g.numero(2, 1), 40);
  g.setLignes(4);
  EXPECT_EQ(g.numero(3, 1), 0) << "an added row has none";

  // Given with the rows, in a grid whose column does not show them.
  ui::Grille h;
  h.setColonnes(2);
  h.remplir(std::vector<QStringList>{{"a", "x"}, {"b", "y"}});
  h.setNumeros({3, 4});
  h.setNumeros({30, 0}, 1);
  EXPECT_EQ(h.numero(1, 1), 30);
  EXPECT_EQ(h.numero(2, 1), 0);
  EXPECT_EQ(h.numero(1), 3);
  h.setTexte(1, 0, "z");
  EXPECT_EQ(h.numero(1), 0) << "column 0 written anew: the row's own record goes";
  EXPECT_EQ(h.numero(1, 1), 30) << "its second stays";
  h.supprimerLigne(1);
  EXPECT_EQ(h.numero(1, 1), 0);
  EXPECT_EQ(h.numero(1), 4);
  h.remplir(std::vector<QStringList>{{"c", "w"}});
  EXPECT_EQ(h.numero(1, 1), 0) << "a fill forgets them";
}

TEST(Grille, ColumnWidthsInTwipsAndZeroHides) {
  auto g = grilleRemplie(4, 3);
  g->setLargeurColonne(1, 1500);
  g->setLargeurColonne(2, 0);
  EXPECT_EQ(g->largeurColonne(1), 1500);
  EXPECT_EQ(g->columnWidth(1), 100);
  EXPECT_TRUE(g->isColumnHidden(2));
  EXPECT_EQ(g->largeurColonne(2), 0);
  EXPECT_EQ(g->largeurColonne(9), 0);

  // Widths and hidden columns stay through a fill, a clearing and more columns.
  g->remplir(std::vector<QStringList>{{"a", "b", "c", "d"}});
  g->vider();
  g->setColonnes(6);
  EXPECT_EQ(g->columnWidth(1), 100);
  EXPECT_TRUE(g->isColumnHidden(2));
  EXPECT_EQ(g->largeurColonne(5), ui::kLargeurColonneDefaut);

  g->setLargeurColonne(2, 450);
  EXPECT_FALSE(g->isColumnHidden(2));
  EXPECT_EQ(g->columnWidth(2), 30);

  // A width dragged by the user is the column's width.
  g->horizontalHeader()->resizeSection(3, 80);
  EXPECT_EQ(g->largeurColonne(3), 1200);
}

// Texts shared among the rows of a column (one string for many cells, met in any order, among more
// texts than a column keeps track of) size the column as the same texts each of its own would: the
// widest is never skipped, a shorter text over the same characters is not taken for the longer.
TEST(Grille, SharedTextsSizeTheirColumnsAsTextsOfTheirOwn) {
  std::vector<QString> reserve;
  for (int k = 0; k < 150; ++k) reserve.push_back(QString(k % 23 + 1, k % 3 ? QChar('i') : QChar('W')));
  static const QChar brut[] = {u'W', u'W', u'W', u'W', u'W', u'W', u'W', u'W', u'W', u'W', u'W', u'W'};
  for (int cas = 0; cas < 3; ++cas) {
    SCOPED_TRACE(cas);
    std::vector<QString> partages, propres;
    for (int r = 0; r < 400; ++r) {
      const QString& t = reserve[static_cast<std::size_t>((r * 37 + cas) % 150)];
      // The same characters given at two lengths.
      const QString sur = QString::fromRawData(brut, (r + cas) % 5 == 0 ? 12 : 3);
      for (const QString& x : {t, sur, QString::number(r * 7919 % 1000)}) {
        partages.push_back(x);
        propres.push_back(QString(x.constData(), x.size()));  // characters of its own
      }
    }
    if (cas == 2) partages[3 * 399] = propres[3 * 399] = QString(40, QChar('W'));  // the widest, last
    Grille a, b;
    for (Grille* g : {&a, &b}) g->setColonnes(3);
    a.remplir(std::move(partages));
    b.remplir(std::move(propres));
    for (int c = 0; c < 3; ++c) {
      EXPECT_GT(a.largeurNecessaire(c), 0) << c;
      EXPECT_EQ(a.largeurNecessaire(c), b.largeurNecessaire(c)) << c;
    }
  }
}

TEST(Grille, BulkFillReplacesDataRowsAndKeepsTitles) {
  auto g = grilleRemplie(3, 5);
  g->setCouleurFond(2, 1, Qt::red);
  g->setLigne(4);
  g->remplir(std::vector<QStringList>{{"a", "b", "c", "trop"}, {"d"}});
  EXPECT_EQ(g->ligne(), 2);  // brought back inside the fewer rows
  EXPECT_EQ(g->currentIndex().row(), 1);
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(0, 2), "T2");
  EXPECT_EQ(g->texte(1, 2), "c");
  EXPECT_EQ(g->texte(2, 0), "d");
  EXPECT_EQ(g->texte(2, 1), "");
  EXPECT_EQ(g->couleurFond(2, 1), QColor(Qt::white));

  // The flat form: cells of the data rows one row after the other.
  g->remplir(std::vector<QString>{"1", "2", "3", "4"});
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(2, 0), "4");
  EXPECT_EQ(g->texte(2, 2), "");
  EXPECT_EQ(g->modele().rowCount(), 2);

  g->remplir(std::vector<QStringList>{});
  EXPECT_EQ(g->lignes(), 1);
  EXPECT_EQ(g->texte(0, 0), "T0");
}

TEST(Grille, AlternateShadingAndCellColours) {
  struct Cas {
    int premiere;
    std::vector<int> ombrees;
  };
  for (const Cas& cas : {Cas{1, {1, 3, 5}}, Cas{2, {2, 4}}, Cas{5, {5}}}) {
    auto g = grilleRemplie(3, 5);
    g->setCouleurFond(4, 0, Qt::red);
    g->ombrerAlternance(cas.premiere);
    for (int r = 1; r <= 5; ++r) {
      const bool ombree = std::count(cas.ombrees.begin(), cas.ombrees.end(), r) > 0;
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g->couleurFond(r, c), ombree ? QColor(255, 255, 225) : QColor(Qt::white))
            << "première " << cas.premiere << " ligne " << r << " colonne " << c;
      const QVariant fond = g->modele().data(g->modele().index(r - 1, 1), Qt::BackgroundRole);
      EXPECT_EQ(fond.isValid(), ombree);
      if (ombree) {
        EXPECT_EQ(fond.value<QBrush>().color(), QColor(255, 255, 225));
      }
    }
  }

  auto g = grilleRemplie(2, 2);
  g->setCouleurTexte(1, 1, QColor(0, 0, 255));
  EXPECT_EQ(g->couleurTexte(1, 1), QColor(0, 0, 255));
  EXPECT_EQ(g->couleurTexte(1, 0), QColor(Qt::black));
  EXPECT_EQ(g->modele().data(g->modele().index(0, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
  g->setCouleurTexte(1, 1, QColor());
  EXPECT_EQ(g->couleurTexte(1, 1), QColor(Qt::black));
}

TEST(Grille, ClearingErasesTextsAndColoursButKeepsTheShape) {
  auto g = grilleRemplie(3, 4);
  g->setLargeurColonne(0, 0);
  g->ombrerAlternance(1);
  g->vider();
  EXPECT_EQ(g->lignes(), 5);
  EXPECT_EQ(g->colonnes(), 3);
  EXPECT_TRUE(g->isColumnHidden(0));
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(g->texte(r, c), "");
      EXPECT_EQ(g->couleurFond(r, c), QColor(Qt::white));
    }
}

TEST(Grille, ColumnAndTitleAlignments) {
  auto g = grilleRemplie(3, 2);
  g->setAlignementColonne(1, Qt::AlignCenter);
  g->setAlignementTitre(2, Qt::AlignCenter);
  const auto& m = g->modele();
  EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  EXPECT_FALSE(m.data(m.index(0, 0), Qt::TextAlignmentRole).isValid());
  EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  EXPECT_FALSE(m.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
  g->setColonnes(4);
  EXPECT_EQ(g->modele().alignement(1), Qt::AlignCenter) << "kept when columns are added";
}

TEST(Grille, CurrentRowAndSelectionEnd) {
  auto g = grilleRemplie(4, 6);
  g->setLigne(3);
  g->setColonne(2);
  EXPECT_EQ(g->ligne(), 3);
  EXPECT_EQ(g->ligneSel(), 3);
  EXPECT_EQ(g->colonneSel(), 2);
  EXPECT_EQ(g->texteCourant(), "3,2");
  EXPECT_EQ(lignesVues(*g), (std::vector<int>{3}));

  g->setLigneSel(5);
  g->setColonneSel(3);
  EXPECT_EQ(g->ligne(), 3);
  EXPECT_EQ(g->lignesSelectionnees(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(lignesVues(*g), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(g->currentIndex().row() + 1, 5);

  // Setting the current row makes the selection one row again; backwards selections too.
  g->setLigne(4);
  EXPECT_EQ(g->ligneSel(), 4);
  g->setLigneSel(2);
  EXPECT_EQ(g->lignesSelectionnees(), (std::vector<int>{2, 3, 4}));

  g->setTexteCourant("changé");
  EXPECT_EQ(g->texte(4, 2), "changé");

  // Out of range: ignored.
  g->setLigne(7);
  g->setColonne(-1);
  EXPECT_EQ(g->ligne(), 4);
  EXPECT_EQ(g->colonne(), 2);

  // Row 0 is the title row: no data row selected.
  g->setLigne(0);
  EXPECT_EQ(g->ligne(), 0);
  EXPECT_TRUE(g->lignesSelectionnees().empty());
  EXPECT_TRUE(lignesVues(*g).empty());

  // Fewer rows bring the current row back inside.
  g->setLigne(6);
  g->setLignes(3);
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_EQ(g->ligneSel(), 2);
}

// The current cell put by the window on a row off the screen: setLigne brings it into view, as a
// user's move does; placerSansDefiler leaves the rows shown where they were, the cell and the
// selection the same either way.
TEST(Grille, ACellPutWithoutScrollingLeavesTheRowsShownWhereTheyWere) {
  struct Cas {
    const char* nom;
    std::function<void(Grille&)> placer;
    bool defile;
  };
  const std::vector<Cas> cas = {
      {"setLigne then setColonne",
       [](Grille& g) {
         g.setLigne(200);
         g.setColonne(1);
       },
       true},
      {"placerSansDefiler", [](Grille& g) { g.placerSansDefiler(200, 1); }, false},
  };
  for (const Cas& c : cas) {
    auto g = grilleRemplie(4, 200);
    g->setLigne(2);
    g->setLigneSel(3);
    g->setColonne(3);
    ASSERT_EQ(g->verticalScrollBar()->value(), 0) << c.nom;
    c.placer(*g);
    test::traiterEvenements();
    EXPECT_EQ(g->ligne(), 200) << c.nom;
    EXPECT_EQ(g->colonne(), 1) << c.nom;
    EXPECT_EQ(g->ligneSel(), 200) << c.nom;
    EXPECT_EQ(g->colonneSel(), 1) << c.nom;
    EXPECT_EQ(g->currentIndex(), g->modele().index(199, 1)) << c.nom;
    EXPECT_EQ(lignesVues(*g), (std::vector<int>{200})) << c.nom;
    EXPECT_EQ(g->verticalScrollBar()->value() > 0, c.defile) << c.nom;
    // The user's own moves still bring the current cell into view.
    g->verticalScrollBar()->setValue(0);
    QTest::keyClick(g.get(), Qt::Key_Up);
    EXPECT_EQ(g->ligne(), 199) << c.nom;
    EXPECT_GT(g->verticalScrollBar()->value(), 0) << c.nom;
  }
  // Out of range: the other half still placed, as setLigne and setColonne each ignore theirs.
  auto g = grilleRemplie(4, 6);
  g->placerSansDefiler(9, 2);
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 2);
  g->placerSansDefiler(5, 7);
  EXPECT_EQ(g->ligne(), 5);
  EXPECT_EQ(g->colonne(), 2);
}

TEST(Grille, ClicksSetRowAndShiftClickExtendsTheSelection) {
  auto g = grilleRemplie(4, 8);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(*g, 2, 1));
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(g->ligneSel(), 2);

  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(*g, 5, 3));
  EXPECT_EQ(g->ligne(), 2);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(g->ligneSel(), 5);
  EXPECT_EQ(g->colonneSel(), 3);
  EXPECT_EQ(g->lignesSelectionnees(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(lignesVues(*g), (std::vector<int>{2, 3, 4, 5}));

  // The keyboard moves the current row; with Shift it moves the selection's end.
  g->setFocus();
  QTest::keyClick(g.get(), Qt::Key_Down);
  EXPECT_EQ(g->ligne(), 6);
  EXPECT_EQ(g->ligneSel(), 6);
  QTest::keyClick(g.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(g->ligne(), 6);
  EXPECT_EQ(g->ligneSel(), 7);

  // A plain click on the current cell makes the selection that cell again.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(*g, 6, 0));
  EXPECT_EQ(g->ligne(), 6);
  EXPECT_EQ(g->ligneSel(), 6);
}

TEST(Grille, DoubleClickGivesTheCell) {
  auto g = grilleRemplie(4, 5);
  QSignalSpy espion(g.get(), &Grille::doubleClic);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(*g, 4, 2));
  ASSERT_EQ(espion.count(), 1);
  EXPECT_EQ(espion[0][0].toInt(), 4);
  EXPECT_EQ(espion[0][1].toInt(), 2);
  EXPECT_EQ(g->ligneSel(), 4);
  EXPECT_EQ(g->colonneSel(), 2);
}

TEST(Grille, RightButtonKnowsThePreviousButtonKeepsTheSelectionAndOpensTheMenu) {
  auto g = grilleRemplie(4, 6);
  QMenu menu;
  menu.addAction("Fiche");
  QSignalSpy espion(g.get(), &Grille::boutonDroit);

  // Right press first: no previous button, no menu yet.
  QTest::mousePress(g->viewport(), Qt::RightButton, {}, centre(*g, 2, 1));
  QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, centre(*g, 2, 1));
  ASSERT_EQ(espion.count(), 1);
  EXPECT_EQ(espion[0][2].value<Qt::MouseButton>(), Qt::NoButton);
  EXPECT_FALSE(menu.isVisible());

  // A left click selects rows 3 to 4; the right press after it on row 5 leaves them selected.
  g->setMenuBoutonDroit(&menu);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(*g, 3, 1));
  g->setLigneSel(4);
  QTest::mousePress(g->viewport(), Qt::RightButton, {}, centre(*g, 5, 2));
  ASSERT_EQ(espion.count(), 2);
  EXPECT_EQ(espion[1][0].toInt(), 5);
  EXPECT_EQ(espion[1][1].toInt(), 2);
  EXPECT_EQ(espion[1][2].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(g->ligne(), 3);
  EXPECT_EQ(g->lignesSelectionnees(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, centre(*g, 5, 2));

  // Two right presses in a row: the previous button is the right one.
  QTest::mousePress(g->viewport(), Qt::RightButton, {}, centre(*g, 5, 2));
  EXPECT_EQ(espion.last()[2].value<Qt::MouseButton>(), Qt::RightButton);
  menu.hide();
}

TEST(Grille, WritesWithoutRedrawingShowAtTheEnd) {
  auto g = grilleRemplie(3, 2);
  g->setLargeurColonne(0, 0);
  g->setLargeurColonne(1, 1500);
  {
    ui::SansRedessin bloc(*g);
    g->vider();
    g->setLignes(1000);
    for (int r = 1; r < 1000; ++r) g->setTexte(r, 1, QString::number(r));
    g->setLigne(999);
    EXPECT_EQ(g->texte(500, 1), "500");
  }
  EXPECT_EQ(g->modele().rowCount(), 999);
  EXPECT_EQ(g->modele().data(g->modele().index(498, 1)).toString(), "499");
  EXPECT_TRUE(g->isColumnHidden(0));
  EXPECT_EQ(g->columnWidth(1), 100);
  EXPECT_EQ(g->currentIndex().row() + 1, 999);
  EXPECT_EQ(test::celluleGrille(g.get(), "Grid1", 999, 1), "999");
}

// The paints a widget receives.
class PeinturesComptees : public QObject {
 public:
  explicit PeinturesComptees(QWidget* w) { w->installEventFilter(this); }
  int n = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

TEST(Grille, ItsWindowComingToTheFrontRepaintsTheCellsOnlyWhereTheirColoursChange) {
  auto g = grilleRemplie(3, 40);
  g->setLigne(2);
  test::traiterEvenements();
  PeinturesComptees peintures(g->viewport());
  PeinturesComptees titres(g->horizontalHeader()->viewport());
  g->viewport()->update();
  g->horizontalHeader()->viewport()->update();
  test::traiterEvenements();
  ASSERT_GT(peintures.n, 0) << "the viewport's paints are counted";
  ASSERT_GT(titres.n, 0) << "the titles' paints are counted";
  // The palette gives an active and an inactive window the same colours: the cells, the selection
  // among them and the titles would be painted again as they are.
  ASSERT_TRUE(g->palette().isEqual(QPalette::Active, QPalette::Inactive));
  const auto activer = [&](QEvent::Type t) {
    peintures.n = titres.n = 0;
    QEvent e(t);
    QApplication::sendEvent(g.get(), &e);
    test::traiterEvenements();
    return std::pair(peintures.n, titres.n);
  };
  EXPECT_EQ(activer(QEvent::WindowActivate), std::pair(0, 0));
  EXPECT_EQ(activer(QEvent::WindowDeactivate), std::pair(0, 0));
  // A palette whose inactive selection differs: the cells are painted again in the new colours,
  // and the titles, which take the view's palette.
  QPalette p = g->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
  g->setPalette(p);
  test::traiterEvenements();
  for (const QEvent::Type t : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
    const auto [cellules, enTete] = activer(t);
    EXPECT_GT(cellules, 0);
    EXPECT_GT(enTete, 0);
  }
}

// The resizes and the paints a widget receives.
class TaillesComptees : public QObject {
 public:
  explicit TaillesComptees(QWidget* w) { w->installEventFilter(this); }
  int tailles = 0, peintures = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) ++tailles;
    if (e->type() == QEvent::Paint) ++peintures;
    return false;
  }
};

TEST(Grille, ItsScrollBarsFollowItsSizeAtOnceNotAfterItsNextPaint) {
  // Ten columns of 100 pixels: a grid of 700 pixels needs its horizontal bar, one of 1200 does not.
  auto g = grilleRemplie(10, 200);
  for (int c = 0; c < 10; ++c) g->setLargeurColonne(c, 1500);
  test::traiterEvenements();
  QScrollBar* h = g->horizontalScrollBar();
  QScrollBar* v = g->verticalScrollBar();
  ASSERT_TRUE(h->isVisible());
  ASSERT_TRUE(v->isVisible());
  const auto espace = [&] { return g->viewport()->geometry(); };
  const QRect avant = espace();

  // Made wider, as a window manager makes a window fit its screen: the bar goes, and the cells take
  // its place, before anything is painted.
  g->resize(1200, 400);
  EXPECT_FALSE(h->isVisible());
  EXPECT_TRUE(v->isVisible());
  const QRect large = espace();
  EXPECT_GT(large.height(), avant.height());
  EXPECT_EQ(large.bottom(), g->contentsRect().bottom()) << "no room is left for the bar";
  // The events that follow change nothing: the cells are not laid out nor painted a second time.
  TaillesComptees apres(g->viewport());
  test::traiterEvenements();
  EXPECT_EQ(apres.tailles, 0);
  EXPECT_EQ(espace(), large);
  EXPECT_LE(apres.peintures, 1);
  EXPECT_FALSE(h->isVisible());

  // Narrower again: the bar comes back at once. Rows taken away (laid out by the view once the
  // events run): the vertical bar goes, and the cells take its place.
  g->resize(700, 400);
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(espace(), avant);
  g->setLignes(3);
  test::traiterEvenements();
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(espace().right(), g->contentsRect().right());

  // A grid filled while hidden shows the bars its rows need when it is shown.
  g->hide();
  g->setLignes(200);
  g->resize(1200, 400);
  g->show();
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(h->isVisible());
  test::traiterEvenements();
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(h->isVisible());
}

// --- Widths that never cut a title or a text ---------------------------------------------------------

TEST(Grille, AColumnIsNeverNarrowerThanItsTitleOrItsWidestText) {
  auto g = grilleRemplie(4, 3);
  for (int c = 0; c < 4; ++c) g->setLargeurColonne(c, 150);  // 10 pixels: too narrow for anything
  g->setTexte(0, 1, "Date Entrée");
  std::vector<QStringList> lignes = {{"1", "17/12/2023", "45 mois", "Agneaux < 60 jours"},
                                     {"2", "01/01/2024", "179 jours", ""}};
  g->remplir(lignes);
  test::traiterEvenements();
  const QFontMetrics cellules = g->fontMetrics(), titres = g->horizontalHeader()->fontMetrics();
  EXPECT_GT(g->columnWidth(1), titres.horizontalAdvance("Date Entrée"));
  EXPECT_GT(g->columnWidth(1), cellules.horizontalAdvance("17/12/2023"));
  EXPECT_GT(g->columnWidth(2), cellules.horizontalAdvance("179 jours"));
  EXPECT_GT(g->columnWidth(3), cellules.horizontalAdvance("Agneaux < 60 jours"));
  EXPECT_EQ(g->largeurColonne(1), 150) << "the window's own width stays as it set it";

  // A text written later widens its column; a wide design width stays.
  g->setTexte(2, 2, "Un texte bien plus long que les autres");
  EXPECT_GT(g->columnWidth(2), cellules.horizontalAdvance("Un texte bien plus long que les autres"));
  g->setLargeurColonne(0, 6000);
  EXPECT_EQ(g->columnWidth(0), 400);
  // A hidden column stays hidden.
  g->setLargeurColonne(3, 0);
  EXPECT_TRUE(g->isColumnHidden(3));
}

TEST(Grille, AGridThatListsNothingShowsNoSelectedRow) {
  auto g = grilleRemplie(3, 0);
  g->setLignes(2);  // the one empty row of an empty list
  g->setLigne(1);
  EXPECT_EQ(g->ligne(), 1) << "the window still reads row 1";
  EXPECT_TRUE(lignesVues(*g).empty());
  EXPECT_FALSE(g->modele().flags(g->modele().index(0, 1)) & Qt::ItemIsSelectable);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(*g, 1, 1));
  EXPECT_TRUE(lignesVues(*g).empty());

  // Once the row holds something, it is shown selected.
  g->setTexte(1, 1, "FR123");
  EXPECT_EQ(lignesVues(*g), (std::vector<int>{1}));
}

// --- Rows decoded when they are needed ---------------------------------------------------------------

// Rows "n", "n,1", "n,2"..., counting the rows decoded whole.
class Carres : public ui::SourceLignes {
 public:
  explicit Carres(int n) : n_(n) {}
  int lignes() const override { return n_; }
  void ecrireLigne(int i, QString* cellules, int colonnes) const override {
    ++decodees;
    for (int c = 0; c < colonnes; ++c) cellules[c] = c == 0 ? QString::number(i + 1) : QString("%1,%2").arg(i + 1).arg(c);
  }
  QString cellule(int i, int colonne) const override { return colonne == 0 ? QString::number(i + 1) : SourceLignes::cellule(i, colonne); }
  QStringList textesLesPlusLarges(int colonne) const override {
    return {QString("%1,%2").arg(n_).arg(colonne)};
  }
  mutable int decodees = 0;

 private:
  int n_;
};

TEST(Grille, ASourceFillsAGridAndOnlyTheRowsShownAreDecoded) {
  auto g = grilleRemplie(3, 2);
  auto source = std::make_shared<Carres>(32767);
  g->remplir(source);
  g->ombrerAlternance(1);
  g->viewport()->repaint();
  EXPECT_EQ(g->lignes(), 32768);
  EXPECT_EQ(g->texte(0, 1), "T1") << "the titles stay";
  EXPECT_GT(source->decodees, 0);
  EXPECT_LT(source->decodees, 100) << "only the rows on the screen";
  EXPECT_EQ(g->modele().source(), source.get());

  // A cell read on its own, the record numbers of every row: no row decoded for them.
  const int avant = source->decodees;
  for (int l = 1; l < g->lignes(); ++l) ASSERT_EQ(g->texte(l, 0), QString::number(l));
  EXPECT_EQ(source->decodees, avant);
  EXPECT_EQ(g->texte(20000, 2), "20000,2");
  EXPECT_EQ(g->couleurFond(3, 1), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(4, 1), QColor(Qt::white));
  EXPECT_GT(g->columnWidth(1), g->fontMetrics().horizontalAdvance("32767,1"));

  // Writing a cell keeps every other row as the source gives it; the grid is no more the
  // source's rows untouched.
  g->setTexte(5, 1, "changé");
  g->setCouleurFond(6, 2, Qt::red);
  EXPECT_EQ(g->texte(5, 1), "changé");
  EXPECT_EQ(g->texte(5, 2), "5,2");
  EXPECT_EQ(g->texte(6, 2), "6,2");
  EXPECT_EQ(g->couleurFond(6, 2), QColor(Qt::red));
  EXPECT_EQ(g->modele().source(), nullptr);

  // More rows than the source: empty ones; more columns: every row as the source gives it.
  g->setLignes(32770);
  EXPECT_EQ(g->texte(32769, 1), "");
  g->setColonnes(4);
  EXPECT_EQ(g->texte(7, 3), "");
  EXPECT_EQ(g->texte(7, 2), "7,2");
  EXPECT_EQ(g->texte(5, 1), "changé");
  g->vider();
  EXPECT_EQ(g->texte(7, 2), "");
  EXPECT_EQ(g->lignes(), 32770);
}

// A row's decoded cells are kept from when it is first shown or written, in whatever order the
// rows come: the last row before the first, rows cut off by fewer rows and given back, rows added
// past the source's.
TEST(Grille, RowsDecodedInAnyOrderKeepTheirCells) {
  auto g = grilleRemplie(3, 2);
  auto source = std::make_shared<Carres>(5000);
  g->remplir(source);
  ui::ModeleGrille& m = g->modele();
  EXPECT_EQ(m.data(m.index(4999, 2)).toString(), "5000,2") << "the last row decoded first";
  EXPECT_EQ(m.data(m.index(9, 1)).toString(), "10,1");
  EXPECT_EQ(m.apparence(5000, 1).texte, "5000,1");
  EXPECT_EQ(g->texte(4000, 2), "4000,2") << "a row never decoded";

  // A cell written far down is read back and widens its column.
  const QString ecrit = "Un texte écrit tout en bas de la grille";
  g->setTexte(4990, 2, ecrit);
  EXPECT_EQ(g->texte(4990, 2), ecrit);
  EXPECT_EQ(g->texte(4990, 1), "4990,1");
  EXPECT_GT(g->columnWidth(2), g->fontMetrics().horizontalAdvance(ecrit));

  // Fewer rows, then as many again: the rows given back are the source's.
  g->setLignes(101);
  EXPECT_EQ(g->texte(100, 1), "100,1");
  EXPECT_EQ(g->texte(4990, 2), "");
  g->setLignes(5001);
  EXPECT_EQ(g->texte(4990, 2), "4990,2");
  EXPECT_EQ(m.data(m.index(4999, 1)).toString(), "5000,1");

  // Rows past the source's are empty rows of their own, and take what is written into them.
  g->setLignes(5004);
  EXPECT_EQ(g->texte(5002, 1), "");
  EXPECT_EQ(m.data(m.index(5002, 1)).toString(), "");
  g->setTexte(5003, 1, "ajoutée");
  EXPECT_EQ(g->texte(5003, 1), "ajoutée");
  EXPECT_EQ(g->texte(5000, 1), "5000,1");
  g->viewport()->repaint();
  EXPECT_EQ(g->texte(1, 1), "1,1");
}

// Colours are held per row with the differing cells apart: whatever the order of the writes,
// shading, removed rows and resizes, every cell reads what a plain table of one colour per cell
// reads (a cell's colour is 0 until set; the shading shows under a cell never set; a shading
// clears the data rows' colours; a colour put back to the default stays the default when its row
// moves under the shading).
TEST(Grille, CellColoursReadAsATableOfOneColourPerCell) {
  struct Table {
    int lignes = 1, colonnes = 0;
    bool fondsTenus = false, encresTenues = false;
    std::vector<std::vector<QRgb>> fonds, encres;  // [ligne][colonne]
    int premiere = 0;
    QRgb ombrage = 0;
    QRgb ombre(int l) const { return ombrage && premiere > 0 && l >= premiere && (l - premiere) % 2 == 0 ? ombrage : 0; }
    QRgb fond(int l, int c) const {
      const QRgb f = fondsTenus ? fonds[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] : 0;
      if (f == 1) return 0;
      return f ? f : (l > 0 ? ombre(l) : 0);
    }
    QRgb encre(int l, int c) const { return encresTenues ? encres[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] : 0; }
    void tenir(std::vector<std::vector<QRgb>>& v) { v.assign(static_cast<std::size_t>(lignes), std::vector<QRgb>(static_cast<std::size_t>(colonnes), 0)); }
  };
  const QRgb palette[] = {0, qRgb(255, 0, 0), qRgb(0, 0, 255), ui::kJauneOmbrage};
  for (unsigned graine = 1; graine <= 40; ++graine) {
    std::mt19937 hasard(graine);
    const auto tirer = [&](int n) { return n <= 0 ? 0 : static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    ui::ModeleGrille m;
    Table t;
    m.setColonnes(4);
    t.colonnes = 4;
    m.setLignes(9);
    t.lignes = 9;
    for (int pas = 0; pas < 300; ++pas) {
      const int op = tirer(100);
      const int l = tirer(t.lignes), c = tirer(t.colonnes);
      const QRgb x = palette[tirer(4)];
      if (op < 30) {
        // A whole row, as the registers colour their rows, or a single cell.
        const bool rang = tirer(2) == 0;
        for (int k = rang ? 0 : c; k < (rang ? t.colonnes : std::min(c + 1, t.colonnes)); ++k) {
          m.setFond(l, k, x);
          if (!t.fondsTenus && !(x == 0 && t.ombre(l) == 0)) {
            t.fondsTenus = true;
            t.tenir(t.fonds);
          }
          if (t.fondsTenus) t.fonds[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)] = x ? x : 1;
        }
      } else if (op < 55 && t.colonnes > 0) {
        m.setEncre(l, c, x);
        if (!t.encresTenues && x != 0) {
          t.encresTenues = true;
          t.tenir(t.encres);
        }
        if (t.encresTenues) t.encres[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] = x;
      } else if (op < 55) {
      } else if (op < 70) {
        if (t.lignes > 1) {
          const int r = 1 + tirer(t.lignes - 1);
          m.supprimerLigne(r);
          if (t.fondsTenus) t.fonds.erase(t.fonds.begin() + r);
          if (t.encresTenues) t.encres.erase(t.encres.begin() + r);
          --t.lignes;
        }
      } else if (op < 78) {
        const int p = 1 + tirer(2);
        m.ombrer(p, ui::kJauneOmbrage);
        t.premiere = p;
        t.ombrage = ui::kJauneOmbrage;
        if (t.fondsTenus)
          for (int r = 1; r < t.lignes; ++r) std::fill(t.fonds[static_cast<std::size_t>(r)].begin(), t.fonds[static_cast<std::size_t>(r)].end(), 0);
      } else if (op < 88) {
        const int n = 1 + tirer(12);
        m.setLignes(n);
        t.lignes = n;
        for (auto* v : {&t.fonds, &t.encres})
          if (!v->empty() || (v == &t.fonds ? t.fondsTenus : t.encresTenues))
            v->resize(static_cast<std::size_t>(n), std::vector<QRgb>(static_cast<std::size_t>(t.colonnes), 0));
      } else if (op < 95) {
        const int n = tirer(6);
        m.setColonnes(n);
        t.colonnes = n;
        for (auto* v : {&t.fonds, &t.encres})
          for (auto& rang : *v) rang.resize(static_cast<std::size_t>(n), 0);
      } else {
        m.remplir(std::vector<QString>(static_cast<std::size_t>(tirer(8) * std::max(1, t.colonnes))));
        t.lignes = m.lignes();
        t.fondsTenus = t.encresTenues = false;
        t.fonds.clear();
        t.encres.clear();
        t.premiere = 0;
        t.ombrage = 0;
      }
      ASSERT_EQ(m.lignes(), t.lignes);
      ASSERT_EQ(m.colonnes(), t.colonnes);
      for (int r = 0; r < t.lignes; ++r)
        for (int k = 0; k < t.colonnes; ++k) {
          ASSERT_EQ(m.fond(r, k), t.fond(r, k)) << "graine " << graine << " pas " << pas << " cellule " << r << "," << k;
          ASSERT_EQ(m.encre(r, k), t.encre(r, k)) << "graine " << graine << " pas " << pas << " cellule " << r << "," << k;
        }
    }
  }
}

// A whole row coloured at once reads as the same row coloured cell by cell, whatever was written,
// shaded, removed or resized before and after, and both grids are told the same cells changed.
TEST(Grille, ARowColouredAtOnceReadsAsColouredCellByCell) {
  const QRgb palette[] = {0, qRgb(255, 0, 0), qRgb(0, 0, 255), ui::kJauneOmbrage};
  for (unsigned graine = 1; graine <= 40; ++graine) {
    std::mt19937 hasard(graine);
    const auto tirer = [&](int n) { return n <= 0 ? 0 : static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    ui::ModeleGrille parLigne, parCellule;
    int changesLigne = 0, changesCellule = 0;
    QObject::connect(&parLigne, &QAbstractItemModel::dataChanged, [&] { ++changesLigne; });
    QObject::connect(&parLigne, &QAbstractItemModel::headerDataChanged, [&] { ++changesLigne; });
    QObject::connect(&parCellule, &QAbstractItemModel::dataChanged, [&] { ++changesCellule; });
    QObject::connect(&parCellule, &QAbstractItemModel::headerDataChanged, [&] { ++changesCellule; });
    for (ui::ModeleGrille* m : {&parLigne, &parCellule}) {
      m->setColonnes(4);
      m->setLignes(9);
    }
    for (int pas = 0; pas < 300; ++pas) {
      const int op = tirer(100);
      const int l = tirer(parLigne.lignes() + 1) - (tirer(10) == 0 ? 1 : 0), c = tirer(parLigne.colonnes());
      const QRgb x = palette[tirer(4)];
      if (op < 35) {
        parLigne.setFondLigne(l, x);
        for (int k = 0; k < parCellule.colonnes(); ++k) parCellule.setFond(l, k, x);
      } else if (op < 60) {
        for (ui::ModeleGrille* m : {&parLigne, &parCellule}) m->setFond(l, c, x);
      } else if (op < 70) {
        if (parLigne.lignes() > 1) {
          const int r = 1 + tirer(parLigne.lignes() - 1);
          for (ui::ModeleGrille* m : {&parLigne, &parCellule}) m->supprimerLigne(r);
        }
      } else if (op < 78) {
        const int p = 1 + tirer(2);
        for (ui::ModeleGrille* m : {&parLigne, &parCellule}) m->ombrer(p, ui::kJauneOmbrage);
      } else if (op < 88) {
        const int n = 1 + tirer(12);
        for (ui::ModeleGrille* m : {&parLigne, &parCellule}) m->setLignes(n);
      } else if (op < 95) {
        const int n = tirer(6);
        for (ui::ModeleGrille* m : {&parLigne, &parCellule}) m->setColonnes(n);
      } else {
        const auto n = static_cast<std::size_t>(tirer(8) * std::max(1, parLigne.colonnes()));
        for (ui::ModeleGrille* m : {&parLigne, &parCellule}) m->remplir(std::vector<QString>(n));
      }
      ASSERT_EQ(parLigne.lignes(), parCellule.lignes());
      ASSERT_EQ(changesLigne, changesCellule) << "graine " << graine << " pas " << pas;
      for (int r = 0; r < parLigne.lignes(); ++r)
        for (int k = 0; k < parLigne.colonnes(); ++k)
          ASSERT_EQ(parLigne.fond(r, k), parCellule.fond(r, k)) << "graine " << graine << " pas " << pas << " (" << r << ", " << k << ")";
    }
  }
}

// A cell coloured inside a shaded register row keeps its colour when a row above it is removed,
// and the rows coloured whole keep theirs.
TEST(Grille, ACellColourInAShadedRowFollowsItsRowWhenARowIsRemoved) {
  auto g = grilleRemplie(3, 6);
  g->ombrerAlternance(1);
  for (int c = 0; c < 3; ++c) g->setCouleurFond(4, c, Qt::green);
  g->setCouleurFond(5, 1, Qt::red);
  g->setCouleurTexte(5, 2, Qt::blue);
  g->modele().supprimerLigne(2);
  EXPECT_EQ(g->texte(4, 1), "5,1");
  EXPECT_EQ(g->couleurFond(4, 1), QColor(Qt::red));
  // The shading stays with the positions: rows 1, 3, 5, ...
  EXPECT_EQ(g->couleurFond(4, 0), QColor(Qt::white));
  EXPECT_EQ(g->couleurTexte(4, 2), QColor(Qt::blue));
  EXPECT_EQ(g->couleurTexte(4, 1), QColor(Qt::black));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(g->couleurFond(3, c), QColor(Qt::green));
  EXPECT_EQ(g->couleurFond(5, 0), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(1, 2), QColor(255, 255, 225));
}

}  // namespace
}  // namespace korvel
