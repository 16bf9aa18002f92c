// The pop-up calendar frame: its calendar buttons, a chosen date, "Date du Jour" and "X".
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "IconesGardees.h"
#include "Partage.h"

namespace korvel {
namespace {

using ui::BoiteMasquee;
using ui::FrameCalendrier;

// A window with two date boxes and their calendar buttons bound to its calendar frame.
class FenetreCalendrier : public QWidget {
 public:
  explicit FenetreCalendrier(bool xMasque = true) {
    cadre = new FrameCalendrier(this, xMasque);
    for (int i = 0; i < 2; ++i) {
      dates[i] = new BoiteMasquee(ui::kMasqueDate, this);
      dates[i]->setObjectName(QString("MaskEdBoxDate_%1").arg(i));
      ui::installerChampDate(dates[i]);
      auto* b = new QPushButton("...", this);
      b->setObjectName(QString("CommandDate_%1").arg(i));
      cadre->lier(i, dates[i]);
      cadre->brancher(b, i);
    }
  }
  FrameCalendrier* cadre;
  BoiteMasquee* dates[2];
};

using Calendrier = test::EssaiFenetres;

// The icon theme named `nom`, searched for in `dossier` (else where it is searched already), for the
// length of a test.
class ThemeIcones {
 public:
  explicit ThemeIcones(const QString& nom, const QString& dossier = {})
      : nom_(QIcon::themeName()), chemins_(QIcon::themeSearchPaths()) {
    if (!dossier.isEmpty()) QIcon::setThemeSearchPaths({dossier});
    QIcon::setThemeName(nom);
  }
  ~ThemeIcones() {
    QIcon::setThemeSearchPaths(chemins_);
    QIcon::setThemeName(nom_);
  }
  ThemeIcones(const ThemeIcones&) = delete;
  ThemeIcones& operator=(const ThemeIcones&) = delete;

 private:
  QString nom_;
  QStringList chemins_;
};

// A new style of the kind the application's proxy draws with.
std::unique_ptr<QStyle> styleDeBase() {
  auto* proxy = dynamic_cast<QProxyStyle*>(QApplication::style());
  return std::unique_ptr<QStyle>(
      QStyleFactory::create(proxy ? proxy->baseStyle()->name() : QApplication::style()->name()));
}

TEST_F(Calendrier, TheFrameHoldsItsControlsUnderTheirNamesAndStartsHidden) {
  FenetreCalendrier f;
  EXPECT_EQ(test::controle(&f, "FrameCalendrier"), f.cadre);
  EXPECT_EQ(f.cadre->title(), "Trevane - Calendrier");
  EXPECT_NE(f.cadre->calendrier(), nullptr);
  EXPECT_EQ(test::controle<QCalendarWidget>(&f, "MonthView"), f.cadre->calendrier());
  auto* jour = test::controle<QPushButton>(&f, "MonthViewCommand");
  ASSERT_NE(jour, nullptr);
  EXPECT_EQ(jour->text(), "Date du Jour");
  auto* x = test::controle<QPushButton>(&f, "CommandCalend");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->text(), "X");
  EXPECT_TRUE(f.cadre->isHidden());
  EXPECT_EQ(f.cadre->calendrier()->minimumDate(), QDate(1900, 1, 1)) << "the boxes refuse earlier years";
}

TEST_F(Calendrier, EveryCalendarShowsTheStylesArrowsMadeOnce) {
  FenetreCalendrier a, b;
  a.cadre->calendrier();
  b.cadre->calendrier();
  for (const char* nom : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
    auto* x = a.cadre->findChild<QToolButton*>(nom);
    auto* y = b.cadre->findChild<QToolButton*>(nom);
    ASSERT_NE(x, nullptr) << nom;
    ASSERT_NE(y, nullptr) << nom;
    EXPECT_FALSE(x->icon().isNull()) << nom;
    EXPECT_EQ(x->icon().cacheKey(), y->icon().cacheKey()) << nom << ": the second calendar made its arrow again";
  }
  // The arrows kept are those the style draws where no icon theme holds arrows, at every size and
  // in both directions of the layout.
  auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  const std::unique_ptr<QStyle> base = styleDeBase();
  ASSERT_NE(base, nullptr);
  const ThemeIcones theme("sans-theme-d-icones");
  const Qt::LayoutDirection sens = QGuiApplication::layoutDirection();
  for (const Qt::LayoutDirection d : {Qt::LeftToRight, Qt::RightToLeft}) {
    QGuiApplication::setLayoutDirection(d);
    for (const QStyle::StandardPixmap icone : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight})
      for (const int taille : {16, 32, 128})
        EXPECT_EQ(style->standardIcon(icone).pixmap(taille).toImage(), base->standardIcon(icone).pixmap(taille).toImage())
            << "direction " << d << ", icon " << icone << ", " << taille << " px";
  }
  QGuiApplication::setLayoutDirection(sens);
}

TEST_F(Calendrier, TheArrowsAreQtsOwnWhateverIconThemeTheDesktopNames) {
  // Qt's arrows, as the style draws them where no icon theme holds arrows.
  std::vector<QImage> propres;
  {
    const ThemeIcones aucun("sans-theme-d-icones");
    const std::unique_ptr<QStyle> base = styleDeBase();
    ASSERT_NE(base, nullptr);
    for (const QStyle::StandardPixmap icone : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight})
      for (const int taille : {16, 32, 128}) propres.push_back(base->standardIcon(icone).pixmap(taille).toImage());
  }
  // A theme of the desktop's that holds both arrows, red.
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  ASSERT_TRUE(QDir(dossier.path()).mkpath("rouge/16x16/actions"));
  {
    QFile index(dossier.filePath("rouge/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Rouge\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
  }
  QImage rouge(16, 16, QImage::Format_ARGB32);
  rouge.fill(Qt::red);
  for (const char* nom : {"go-previous", "go-next"})
    ASSERT_TRUE(rouge.save(dossier.filePath(QString("rouge/16x16/actions/%1.png").arg(nom))));
  const ThemeIcones theme("rouge", dossier.path());
  const std::unique_ptr<QStyle> base = styleDeBase();
  ASSERT_NE(base, nullptr);
  ASSERT_EQ(base->standardIcon(QStyle::SP_ArrowLeft).pixmap(16).toImage().pixel(8, 8), QColor(Qt::red).rgb())
      << "the style takes its arrows from the theme";
  std::size_t i = 0;
  for (const QStyle::StandardPixmap icone : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight})
    for (const int taille : {16, 32, 128}) {
      EXPECT_EQ(ui::flecheDeQt(icone).pixmap(taille).toImage(), propres[i]) << "icon " << icone << ", " << taille << " px";
      EXPECT_EQ(QApplication::style()->standardIcon(icone).pixmap(taille).toImage(), propres[i])
          << "icon " << icone << ", " << taille << " px";
      ++i;
    }
  EXPECT_TRUE(ui::flecheDeQt(QStyle::SP_ArrowUp).isNull());
  // A new calendar's month buttons show them.
  FenetreCalendrier f;
  auto* precedent = f.cadre->calendrier()->findChild<QToolButton*>("qt_calendar_prevmonth");
  ASSERT_NE(precedent, nullptr);
  EXPECT_EQ(precedent->icon().pixmap(16).toImage(), propres[0]);
}

TEST_F(Calendrier, ACalendarButtonNamesItsBoxAndShowsTheFrame) {
  FenetreCalendrier f;
  f.show();
  ASSERT_TRUE(test::cliquer(&f, "CommandDate_1"));
  EXPECT_EQ(partage::IndexDateCalendrier, 1);
  EXPECT_TRUE(f.cadre->isVisible());
  ASSERT_TRUE(test::cliquer(&f, "CommandDate_0"));
  EXPECT_EQ(partage::IndexDateCalendrier, 0);
}

TEST_F(Calendrier, AClickedDateGoesIntoTheBoxThatOpenedTheFrameWithoutItsCheck) {
  FenetreCalendrier f;
  f.show();
  ASSERT_TRUE(test::cliquer(&f, "CommandDate_1"));
  emit f.cadre->calendrier()->clicked(QDate(2009, 3, 5));
  EXPECT_EQ(f.dates[1]->texte(), "05/03/2009");
  EXPECT_EQ(f.dates[0]->texte(), "__/__/____");
  EXPECT_TRUE(f.cadre->isHidden());
  EXPECT_FALSE(f.dates[1]->hasFocus());
  EXPECT_EQ(messages().bips, 0);
}

TEST_F(Calendrier, DateDuJourWritesTheStartUpDateAndSetsTheCalendarToIt) {
  partage::DateDuJour = "12/01/2009";
  FenetreCalendrier f;
  f.show();
  ASSERT_TRUE(test::cliquer(&f, "CommandDate_0"));
  ASSERT_TRUE(test::cliquer(&f, "MonthViewCommand"));
  EXPECT_EQ(f.dates[0]->texte(), "12/01/2009");
  EXPECT_EQ(f.dates[1]->texte(), "__/__/____");
  EXPECT_EQ(f.cadre->calendrier()->selectedDate(), QDate(2009, 1, 12));
  EXPECT_TRUE(f.cadre->isHidden());
  // The calendar keeps that date when it is shown again.
  ASSERT_TRUE(test::cliquer(&f, "CommandDate_1"));
  EXPECT_EQ(f.cadre->calendrier()->selectedDate(), QDate(2009, 1, 12));
}

TEST_F(Calendrier, XHidesTheFrameUnlessTheWindowGivesItNoAction) {
  {
    FenetreCalendrier f;
    f.show();
    test::cliquer(&f, "CommandDate_0");
    ASSERT_TRUE(test::cliquer(&f, "CommandCalend"));
    EXPECT_TRUE(f.cadre->isHidden());
  }
  FenetreCalendrier registre(false);
  registre.show();
  test::cliquer(&registre, "CommandDate_0");
  ASSERT_TRUE(test::cliquer(&registre, "CommandCalend"));
  EXPECT_TRUE(registre.cadre->isVisible());
  emit registre.cadre->calendrier()->clicked(QDate(2009, 3, 5));
  EXPECT_TRUE(registre.cadre->isHidden());
}

TEST_F(Calendrier, AnIndexWithoutABoxOrAMissingDateOfTheDayWritesNothing) {
  FenetreCalendrier f;
  f.show();
  f.cadre->AfficherCalendrier(7);
  emit f.cadre->calendrier()->clicked(QDate(2009, 3, 5));
  EXPECT_TRUE(f.cadre->isHidden());
  EXPECT_EQ(f.dates[0]->texte(), "__/__/____");
  EXPECT_EQ(f.dates[1]->texte(), "__/__/____");

  partage::DateDuJour.clear();
  f.cadre->AfficherCalendrier(0);
  ASSERT_TRUE(f.dates[0]->setTexte("01/02/2003"));
  f.cadre->ChoisirDateDuJour();
  EXPECT_EQ(f.dates[0]->texte(), "01/02/2003");
  EXPECT_TRUE(f.cadre->isHidden());
}

TEST_F(Calendrier, MasquerCadreHidesAnyFrame) {
  QWidget w;
  auto* cadre = new QWidget(&w);
  w.show();
  ui::MasquerCadre(cadre);
  EXPECT_TRUE(cadre->isHidden());
  ui::MasquerCadre(nullptr);
}

// A window like the entry sheets: the calendar's frame of the design lies in a small frame, near
// the window's right edge.
TEST_F(Calendrier, AnOpaquePanelOverItsWindowWithSixWeeksReadableDayNamesAndItsButtons) {
  QWidget fenetre;
  fenetre.resize(420, 330);
  auto* petit = new QWidget(&fenetre);
  petit->setGeometry(200, 40, 200, 150);
  auto* date = new BoiteMasquee(ui::kMasqueDate, &fenetre);
  auto* cadre = new FrameCalendrier(petit);
  cadre->lier(0, date);
  cadre->placer(600, 240, 4095, 2775);  // 273 x 185 pixels: too small for six weeks
  fenetre.show();
  cadre->AfficherCalendrier(0);
  test::traiterEvenements();

  EXPECT_TRUE(cadre->isVisible());
  EXPECT_TRUE(cadre->autoFillBackground()) << "opaque";
  EXPECT_EQ(cadre->parentWidget(), &fenetre) << "over the whole window, not clipped by its small frame";
  EXPECT_TRUE(fenetre.rect().contains(cadre->geometry())) << "inside the window";
  QCalendarWidget* mois = cadre->calendrier();
  EXPECT_GE(mois->width(), mois->minimumSizeHint().width());
  EXPECT_GE(mois->height(), mois->minimumSizeHint().height());
  // The buttons lie under the calendar, not over its last week.
  for (QPushButton* b : {cadre->boutonDateDuJour(), cadre->boutonX()})
    EXPECT_GE(b->geometry().top(), mois->geometry().bottom()) << b->text().toStdString();

  // Six weeks in sight, and the day names whole.
  auto* vue = mois->findChild<QTableView*>();
  ASSERT_TRUE(vue);
  const QAbstractItemModel* m = vue->model();
  for (int r = 1; r <= 6; ++r)
    EXPECT_TRUE(vue->viewport()->rect().contains(vue->visualRect(m->index(r, 1)))) << "week " << r;
  for (int c = 0; c < m->columnCount(); ++c) {
    if (vue->isColumnHidden(c)) continue;
    const QString jour = m->data(m->index(0, c)).toString();
    EXPECT_LE(vue->fontMetrics().horizontalAdvance(jour), vue->columnWidth(c)) << jour.toStdString();
  }
  EXPECT_EQ(m->data(m->index(0, 1)).toString(), "lun.") << "French day names, weeks from Monday";
}

TEST_F(Calendrier, TheCalendarIsMadeWhenFirstShownWithTheDateGivenAndItsPlaceInTheTabOrder) {
  QWidget fenetre;
  auto* avant = new QLineEdit(&fenetre);
  FrameCalendrier* cadre = new FrameCalendrier(&fenetre);
  auto* apres = new QLineEdit(&fenetre);
  cadre->placer(0, 0, 4095, 2775);
  cadre->montrerDate(QDate(2009, 3, 5));
  cadre->montrerDate(QDate());  // no date: nothing changes
  fenetre.resize(640, 480);
  fenetre.show();
  test::traiterEvenements();
  EXPECT_EQ(test::controle<QCalendarWidget>(&fenetre, "MonthView"), nullptr) << "not made before it is needed";

  cadre->AfficherCalendrier(0);
  test::traiterEvenements();
  auto* mois = test::controle<QCalendarWidget>(&fenetre, "MonthView");
  ASSERT_NE(mois, nullptr);
  EXPECT_EQ(mois, cadre->calendrier());
  EXPECT_EQ(mois->selectedDate(), QDate(2009, 3, 5));
  EXPECT_GE(cadre->boutonDateDuJour()->geometry().top(), mois->geometry().bottom());
  cadre->montrerDate(QDate(2010, 1, 2));
  EXPECT_EQ(mois->selectedDate(), QDate(2010, 1, 2));

  // Tab goes from the box before the frame into the calendar, through it to its buttons, then to
  // the box after the frame, as when the calendar is made with its frame.
  std::vector<QWidget*> ordre;
  for (QWidget* w = avant->nextInFocusChain(); w != avant; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) ordre.push_back(w);
  const auto place = [&](QWidget* w) { return std::find(ordre.begin(), ordre.end(), w) - ordre.begin(); };
  std::vector<std::ptrdiff_t> duCalendrier;
  for (std::size_t i = 0; i < ordre.size(); ++i)
    if (mois->isAncestorOf(ordre[i]) || ordre[i] == mois) duCalendrier.push_back(static_cast<std::ptrdiff_t>(i));
  ASSERT_FALSE(duCalendrier.empty());
  EXPECT_EQ(duCalendrier.front(), 0) << "first after the box before the frame";
  EXPECT_EQ(duCalendrier.back() - duCalendrier.front() + 1, static_cast<std::ptrdiff_t>(duCalendrier.size()))
      << "the calendar's controls together";
  EXPECT_EQ(place(cadre->boutonDateDuJour()), duCalendrier.back() + 1);
  EXPECT_EQ(place(cadre->boutonX()), duCalendrier.back() + 2);
  EXPECT_EQ(place(apres), duCalendrier.back() + 3);
}

TEST_F(Calendrier, AFrameNeverPlacedShowsAtTheSizeItNeeds) {
  FenetreCalendrier f;
  f.resize(640, 480);
  f.show();
  f.cadre->AfficherCalendrier(0);
  test::traiterEvenements();
  EXPECT_EQ(f.cadre->size(), f.cadre->sizeHint().expandedTo(f.cadre->minimumSizeHint()));
  EXPECT_GE(f.cadre->boutonX()->geometry().top(), f.cadre->calendrier()->geometry().bottom());
}

TEST_F(Calendrier, TheFrameIsPlacedInTwips) {
  FenetreCalendrier f;
  f.cadre->placer(1500, 3000, 4500, 3600);
  EXPECT_EQ(f.cadre->geometry(), QRect(100, 200, 300, 240));
}

}  // namespace
}  // namespace korvel
