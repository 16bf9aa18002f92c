// A grid's paint, pixel by pixel: the same image as a plain table view of the same cells, whose
// lines Qt draws itself and whose cells are painted the plain way (the cell's roles read one by
// one, the painter saved and restored around each text). What the grid does to paint faster (its
// own lines, one look at the cell, the painter left as it is between cells) changes no pixel.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <functional>

#include "Essai.h"
#include "Grille.h"

namespace korvel {
namespace {

using ui::Grille;

// A cell painted the plain way: background, then the text in its colour at the left (or as the
// column is aligned) inside the cell's margins, cut at the cell when too wide, then the focus frame.
class PeintureSimple : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool choisi = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup groupe = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
    if (choisi)
      p->fillRect(option.rect, option.palette.brush(groupe, QPalette::Highlight));
    else if (const QVariant fond = index.data(Qt::BackgroundRole); fond.isValid())
      p->fillRect(option.rect, fond.value<QBrush>());
    const QString texte = index.data(Qt::DisplayRole).toString();
    if (!texte.isEmpty()) {
      QColor encre = option.palette.color(groupe, choisi ? QPalette::HighlightedText : QPalette::Text);
      if (!choisi)
        if (const QVariant e = index.data(Qt::ForegroundRole); e.isValid()) encre = e.value<QBrush>().color();
      QStaticText t(texte);
      t.setTextFormat(Qt::PlainText);
      t.prepare(QTransform(), option.font);
      const int marge = option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
      const QRect place = option.rect.adjusted(marge, 0, -marge, 0);
      const QVariant a = index.data(Qt::TextAlignmentRole);
      const Qt::Alignment alignement = a.isValid() ? Qt::Alignment(a.toInt()) : Qt::AlignLeft;
      qreal x = place.left();
      if (alignement & Qt::AlignRight)
        x = place.right() + 1 - t.size().width();
      else if (alignement & Qt::AlignHCenter)
        x = place.left() + (place.width() - t.size().width()) / 2.0;
      p->save();
      p->setPen(encre);
      p->setFont(option.font);
      if (t.size().width() > place.width()) {
        p->setClipRect(place, Qt::IntersectClip);
        x = place.left();
      }
      p->drawStaticText(QPointF(x, place.top() + (place.height() - t.size().height()) / 2.0), t);
      p->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect f;
      f.QStyleOption::operator=(option);
      f.backgroundColor = option.palette.color(groupe, choisi ? QPalette::Highlight : QPalette::Window);
      option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, option.widget);
    }
  }
};

// A grid and, beside it in the same window, a plain table view of the same cells, selection and
// current cell, columns, rows and scrolling.
struct DeuxVues {
  QWidget fenetre;
  Grille* grille = new Grille(&fenetre);
  QTableView* simple = new QTableView(&fenetre);

  DeuxVues() {
    fenetre.resize(1400, 420);
    grille->setGeometry(0, 0, 690, 400);
    simple->setGeometry(700, 0, 690, 400);
    simple->setItemDelegate(new PeintureSimple(simple));
    simple->verticalHeader()->hide();
    simple->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    simple->setWordWrap(false);
  }

  // The plain view made like the grid, as it is now.
  void accorder() {
    if (simple->model() != &grille->modele()) {
      simple->setModel(&grille->modele());
      simple->setSelectionModel(grille->selectionModel());
    }
    QHeaderView* h = simple->horizontalHeader();
    for (int c = 0; c < grille->colonnes(); ++c) {
      h->setSectionHidden(c, grille->isColumnHidden(c));
      h->resizeSection(c, grille->columnWidth(c));
    }
    simple->verticalHeader()->setMinimumSectionSize(1);
    simple->verticalHeader()->setDefaultSectionSize(grille->verticalHeader()->defaultSectionSize());
    simple->horizontalHeader()->setFixedHeight(grille->horizontalHeader()->height());
    test::traiterEvenements();
    simple->horizontalScrollBar()->setValue(grille->horizontalScrollBar()->value());
    simple->verticalScrollBar()->setValue(grille->verticalScrollBar()->value());
    test::traiterEvenements();
  }

  // The plain view goes first: it shows the grid's cells and selection.
  ~DeuxVues() { delete simple; }

  // The two viewports painted over `region` (all of them when empty), on a background that neither
  // paints; with `focus`, each has the keyboard focus as it is painted.
  std::pair<QImage, QImage> images(const QRegion& region, bool focus) {
    accorder();
    EXPECT_EQ(grille->viewport()->size(), simple->viewport()->size());
    const auto peindre = [&](QAbstractItemView* vue) {
      if (focus) {
        vue->setFocus();
        test::traiterEvenements();
        fenetre.setAttribute(Qt::WA_KeyboardFocusChange);  // as moved by the keyboard: the frame is drawn
      }
      QWidget* v = vue->viewport();
      QImage i(v->size(), QImage::Format_RGB32);
      i.fill(Qt::magenta);
      v->render(&i, QPoint(), region.isEmpty() ? QRegion(v->rect()) : region);
      return i;
    };
    QImage g = peindre(grille);
    return {g, peindre(simple)};
  }
};

// How many pixels differ, and the first one.
QString difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return QString("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
  int n = 0;
  QPoint premier(-1, -1);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) premier = QPoint(x, y);
  return n == 0 ? QString()
                : QString("%1 pixels differ, the first at (%2, %3)").arg(n).arg(premier.x()).arg(premier.y());
}

// Rows of a register: numbers, national numbers, breeds, dates, a long remark now and then.
void remplirRegistre(Grille& g, int donnees) {
  g.setColonnes(7);
  const QStringList titres = {"N°", "Numéro national", "Race", "Né le", "Poids", "Lot", "Observations"};
  for (int c = 0; c < 7; ++c) g.setTexte(0, c, titres[c]);
  static const char* const races[] = {"Lacaune", "Texel", "Île-de-France", "Suffolk"};
  std::vector<QStringList> lignes;
  for (int r = 1; r <= donnees; ++r)
    lignes.push_back(
        {QString::number(r), QString("FR%1").arg(1000000000 + r * 7), races[r % 4],
         QString("%1/%2/20%3").arg(1 + r % 28, 2, 10, QChar('0')).arg(1 + r % 12, 2, 10, QChar('0')).arg(10 + r % 14),
         r % 3 ? QString("%1,5").arg(20 + r % 40) : QString(), QString("000%1 Brebis").arg(r % 5),
         r % 4 ? QString() : QString("Prévoir le vétérinaire à 9 h, rappel à la fin du mois")});
  g.remplir(lignes);
}

struct Cas {
  const char* nom;
  std::function<void(DeuxVues&)> preparer;
  QRegion region;  // empty: the whole viewport
  bool focus = false;
};

TEST(PeintureGrille, AGridPaintsTheSamePixelsAsAPlainTableViewOfTheSameCells) {
  const std::vector<Cas> cas = {
      {"a register's screen", [](DeuxVues& d) { remplirRegistre(*d.grille, 200); }, {}},
      {"aligned columns, coloured cells, shaded rows",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 60);
         d.grille->setAlignementColonne(0, Qt::AlignRight | Qt::AlignVCenter);
         d.grille->setAlignementColonne(4, Qt::AlignHCenter | Qt::AlignVCenter);
         d.grille->ombrerAlternance(1);
         d.grille->setCouleurFond(4, 2, QColor(255, 0, 0));
         d.grille->setCouleurTexte(5, 1, QColor(0, 0, 255));
         d.grille->setCouleurTexte(5, 3, QColor(0, 128, 0));
         d.grille->setCouleurFond(6, 6, QColor(192, 192, 192));
       },
       {}},
      {"rows selected, the current cell with the focus",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 60);
         d.grille->setCouleurTexte(4, 2, QColor(0, 0, 255));
         d.grille->setLigne(3);
         d.grille->setLigneSel(6);
       },
       {},
       true},
      {"a hidden column, scrolled across and down",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 300);
         d.grille->setLargeurColonne(2, 0);
         d.grille->setLargeurColonne(6, 9000);
         d.grille->horizontalScrollBar()->setValue(137);
         d.grille->verticalScrollBar()->setValue(41);
       },
       {}},
      {"texts wider than the column the user narrowed",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 40);
         d.grille->setAlignementColonne(1, Qt::AlignRight | Qt::AlignVCenter);
         d.grille->horizontalHeader()->resizeSection(1, 30);
         d.grille->horizontalHeader()->resizeSection(6, 45);
       },
       {}},
      {"a few rows, the lines stopping at the last row and column",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 4);
         d.grille->setLargeurColonne(6, 600);
       },
       {}},
      {"parts of the viewport painted",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 100);
         d.grille->setLigne(2);
       },
       QRegion(3, 7, 180, 40) + QRegion(200, 31, 301, 97) + QRegion(0, 150, 690, 1) + QRegion(0, 181, 690, 2) +
           QRegion(0, 230, 690, 3) + QRegion(61, 260, 1, 100) + QRegion(120, 260, 2, 100) + QRegion(183, 260, 3, 100) +
           QRegion(300, 270, 17, 1) + QRegion(400, 280, 1, 1)},
      {"a grid that lists nothing",
       [](DeuxVues& d) {
         remplirRegistre(*d.grille, 0);
         d.grille->setLignes(2);
       },
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DeuxVues d;
    d.fenetre.show();
    test::traiterEvenements();
    c.preparer(d);
    test::traiterEvenements();
    const auto [grille, simple] = d.images(c.region, c.focus);
    EXPECT_EQ(difference(grille, simple), QString());
    if (c.focus)
      EXPECT_NE(difference(grille, d.images(c.region, false).first), QString()) << "the focus frame is painted";
  }
}

// The regions of the paints a widget receives.
class RegionsPeintes : public QObject {
 public:
  explicit RegionsPeintes(QWidget* w) { w->installEventFilter(this); }
  QRegion region;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

TEST(PeintureGrille, TakingOrLosingTheFocusPaintsAgainOnlyWhatShowsTheFocus) {
  QWidget fenetre;
  fenetre.resize(720, 420);
  auto* grille = new Grille(&fenetre);
  grille->setGeometry(0, 0, 690, 380);
  auto* autre = new QLineEdit(&fenetre);
  autre->setGeometry(0, 390, 100, 24);
  remplirRegistre(*grille, 200);
  grille->setLigne(5);
  grille->setColonne(2);
  fenetre.show();
  test::traiterEvenements();
  fenetre.setAttribute(Qt::WA_KeyboardFocusChange);  // as moved by the keyboard: the focus frame is drawn
  grille->viewport()->update();
  test::traiterEvenements();
  // What the window shows (its backing store) against the window painted whole, as it is now.
  const auto montre = [&] {
    return fenetre.screen()->grabWindow(fenetre.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto peinte = [&] { return fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  ASSERT_EQ(difference(montre(), peinte()), QString()) << "the window's screen is read back";
  RegionsPeintes peintures(grille->viewport());
  const QRect cellule = grille->visualRect(grille->currentIndex());
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    peintures.region = {};
    autre->setFocus();
    test::traiterEvenements();
    ASSERT_FALSE(grille->hasFocus());
    EXPECT_TRUE(cellule.contains(peintures.region.boundingRect())) << "only the current cell is painted again";
    EXPECT_EQ(difference(montre(), peinte()), QString()) << "the focus frame goes";
    peintures.region = {};
    grille->setFocus();
    test::traiterEvenements();
    ASSERT_TRUE(grille->hasFocus());
    EXPECT_TRUE(cellule.contains(peintures.region.boundingRect())) << "only the current cell is painted again";
    EXPECT_FALSE(peintures.region.isEmpty());
    EXPECT_EQ(difference(montre(), peinte()), QString()) << "the focus frame shows";
  }
  // A palette whose inactive colours differ: the cells are painted again whole, in the colours of
  // the state that goes with the focus.
  QPalette p = grille->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
  grille->setPalette(p);
  test::traiterEvenements();
  peintures.region = {};
  autre->setFocus();
  test::traiterEvenements();
  EXPECT_EQ(peintures.region, QRegion(grille->viewport()->rect()));
  EXPECT_EQ(difference(montre(), peinte()), QString());
}

}  // namespace
}  // namespace korvel
