// The farm window opened from the main window: its farm windows shown at once, its items bringing
// each forward again, "MENU GENERAL" leading to the other modules, and its closing taking the farm
// windows with it; the farm windows' captions all fit and the windows fit a small screen.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "EssaiExploitation.h"
#include "Grille.h"
#include "Partage.h"
#include "PropExpl.h"

namespace korvel {
namespace {

using references::fenetresExploitation;

// Opens the farm window and follows the windows it brings with it through the ui functions that
// tell, by name, which are available, loaded or visible. The list given by fenetresExploitation is
// the common reference: construites filters it by what can be opened and chargees by what is open
// now. Both keep its order, so the two lists can be compared directly after an opening, and
// chargees must be empty after a closing. Menu items are triggered by object name, and events are
// processed before looking for windows that should be gone.
class FenetreExploitation : public test::EssaiExploitation {
 protected:
  // The farm windows that are built.
  static QStringList construites() {
    QStringList n;
    for (const QString& nom : fenetresExploitation())
      if (ui::estDisponible(nom)) n << nom;
    return n;
  }
  static QStringList chargees() {
    QStringList n;
    for (const QString& nom : fenetresExploitation())
      if (ui::estChargee(nom)) n << nom;
    return n;
  }
};

TEST_F(FenetreExploitation, OpensMaximizedWithItsFarmWindowsShown) {
  // Placed before the opening because the caption takes the farm's name from this file, without
  // its quotes.
  test::poser("\\ExplAdmin.fic", "\"GAEC des Causses\"\r\n");
  QWidget* f = ouvrirExploitation();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel -  Exploitation  -  GAEC des Causses");
  EXPECT_TRUE(f->isMaximized());
  EXPECT_EQ(fenetresExploitation(),
            (QStringList{"PropExplAdmin", "PropExplAnim", "PropExplParc", "PropExplBat", "PropExplCultures"}));
  // Keeps the comparison below from passing on two empty lists, and covers the three windows that
  // the other tests open by name.
  ASSERT_TRUE(construites().contains("PropExplAdmin") && construites().contains("PropExplAnim") &&
              construites().contains("PropExplCultures"));
  EXPECT_EQ(chargees(), construites()) << "those not built are passed over";
  for (const QString& nom : chargees()) EXPECT_TRUE(ui::fenetre(nom)->isVisible()) << nom.toStdString();

  QStringList barre;
  // Name and caption are joined so that one comparison fixes the order of the bar, the object
  // names used by the other tests and the visible texts.
  for (QAction* a : static_cast<QMainWindow*>(f)->menuBar()->actions()) barre << a->objectName() + "=" + a->text();
  EXPECT_EQ(barre, (QStringList{"MenuGen=MENU GENERAL", "MenuFiche=Fiche d'exploitation",
                                "MenuAnimaux=Animaux présents", "MenuCultures=Prairies et Cultures fourragères",
                                "MenuAssol=Assolement fourrager", "MenuBat=Bâtiments d'élevage", "MenuAide=Aide"}));
  // An item whose window is not built must be disabled, so the expected state follows availability
  // and is not fixed to true or false.
  EXPECT_EQ(test::action(f, "MenuAssol")->isEnabled(), ui::estDisponible("PropExplParc"));
  EXPECT_EQ(test::action(f, "MenuBat")->isEnabled(), ui::estDisponible("PropExplBat"));
  EXPECT_EQ(test::action(f, "MenuViande")->text(), "Production Viande");
  EXPECT_EQ(test::action(f, "MenuLait")->text(), "Production Lait");
  EXPECT_TRUE(test::action(f, "MenuProposExploitation")->isEnabled());
}

TEST_F(FenetreExploitation, AnItemOpensAClosedWindowAgainAndOnlyBringsAnOpenOneForward) {
  QWidget* f = ouvrirExploitation();
  ASSERT_TRUE(f);
  QWidget* fiche = ui::fenetre("PropExplAdmin");
  auto* intitule = test::controle<QLineEdit>(fiche, "Text_0");
  // Unsaved text serves as a marker: a window loaded again would lose it, while one merely brought
  // forward keeps it.
  test::taper(intitule, "En cours");
  ASSERT_TRUE(test::cliquer(f, "MenuFiche"));
  EXPECT_EQ(ui::fenetre("PropExplAdmin"), fiche);
  EXPECT_EQ(intitule->text(), "En cours") << "not loaded again";

  ui::fenetre("PropExplCultures")->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropExplCultures"));
  ASSERT_TRUE(test::cliquer(f, "MenuCultures"));
  EXPECT_TRUE(ui::estChargee("PropExplCultures"));
  // Unloading by name is the second way of closing tried here, after the window's own close(). The
  // item must open a new window in both cases.
  ui::decharger("PropExplAnim");
  test::traiterEvenements();
  ASSERT_TRUE(test::cliquer(f, "MenuAnimaux"));
  EXPECT_TRUE(ui::estChargee("PropExplAnim"));
  EXPECT_TRUE(ui::estChargee("PropExpl"));
}

TEST_F(FenetreExploitation, ANavigationItemShowsItsModuleThenClosesTheFarmWindows) {
  QWidget* f = ouvrirExploitation();
  ASSERT_TRUE(f);
  QWidget* cultures = ui::fenetre("PropExplCultures");
  // An entry is left in the crop window, so that its closing by the navigation has something to
  // write.
  test::controle<QLineEdit>(cultures, "Text1")->setText("Sorgho");
  ASSERT_TRUE(test::cliquer(cultures, "Command1"));
  ASSERT_TRUE(test::cliquer(f, "MenuIdentification"));
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("Identification"));
  EXPECT_FALSE(ui::estChargee("PropExpl"));
  EXPECT_TRUE(chargees().isEmpty());
  // The reading starts at byte 440, that is 5 * 88, and takes six characters, the length of
  // "Sorgho". Finding the crop there proves that the closing saved the list and did not just drop
  // the window.
  EXPECT_EQ(test::octets("\\Propos\\Admin\\Cultures.fic").substr(5 * 88, 6), "Sorgho") << "the crop list closed";
}

TEST_F(FenetreExploitation, ItsOwnItemFermerAndTheCloseBoxCloseIt) {
  // Each pass opens the window afresh, so every way of closing starts with the farm windows loaded
  // and must take them all away.
  for (const char* moyen : {"MenuProposExploitation", "MenuFermer", "close"}) {
    SCOPED_TRACE(moyen);
    QWidget* f = ouvrirExploitation();
    ASSERT_TRUE(f);
    if (QString(moyen) == "close")
      f->close();
    else
      ASSERT_TRUE(test::cliquer(f, moyen));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee("PropExpl"));
    EXPECT_TRUE(chargees().isEmpty());
  }
}

TEST_F(FenetreExploitation, OpeningTheReproSubMenuPutsTheViewsBack) {
  QWidget* f = ouvrirExploitation();
  ASSERT_TRUE(f);
  // Values other than 0, and different from each other, so that the reset of each view can be
  // seen.
  partage::VueAgnelagesPrevus = 1;
  partage::VueSevragesPrevus = 2;
  // The signal is emitted directly, which runs what is connected to it without showing a popup
  // menu.
  emit test::controle<QMenu>(f, "MenuRepro")->aboutToShow();
  EXPECT_EQ(partage::VueAgnelagesPrevus, 0);
  EXPECT_EQ(partage::VueSevragesPrevus, 0);
}

TEST_F(FenetreExploitation, HelpOpensTheManual) {
  int aides = 0;
  const auto ancienne = ui::ouvrirAide;
  // The help function can be replaced, and a counter takes its place so that no manual is opened
  // during the test. The window is opened afterwards, with the counter already installed.
  ui::ouvrirAide = [&](QWidget*) { ++aides; };
  QWidget* f = ouvrirExploitation();
  ASSERT_TRUE(f);
  EXPECT_TRUE(test::action(f, "MenuAide")->isEnabled());
  ASSERT_TRUE(test::cliquer(f, "MenuAide"));
  EXPECT_EQ(aides, 1);
  // The replacement refers to the local counter, which ends with this test; left in place, a later
  // call would write to a variable that no longer exists.
  ui::ouvrirAide = ancienne;
}

TEST_F(FenetreExploitation, NoCaptionIsCutAndTheFarmWindowsFitASmallScreen) {
  ouvrirExploitation();
  // Only loaded windows are measured, so one that is not built is left out here and comes under
  // these checks as soon as it is available.
  for (const QString& nom : chargees()) {
    SCOPED_TRACE(nom.toStdString());
    QWidget* w = ui::fenetre(nom);
    const QRect g = w->geometry();
    // Sizes: the shared placement keeps a sheet's design position inside the screen.
    EXPECT_LE(g.width(), 1280);
    EXPECT_LE(g.height(), 720);
    for (auto* l : w->findChildren<QLabel*>())
      if (!l->text().isEmpty()) {
        EXPECT_LE(ui::largeurLegende(l, l->text()), l->width()) << l->text().toStdString();
      }
    for (auto* b : w->findChildren<QAbstractButton*>())
      if (!b->text().isEmpty()) {
        EXPECT_LE(ui::largeurLegende(b, b->text()), b->width()) << b->text().toStdString();
      }
    for (auto* g : w->findChildren<ui::Grille*>())
      for (int c = 0; c < g->colonnes(); ++c) {
        if (g->largeurColonne(c) == 0) continue;  // a hidden column shows nothing to cut
        // The first row holds the captions. Column widths are divided by 15 to compare them with
        // the pixels of the font metrics, and 8 pixels are kept for margins: a column of 1500
        // gives 100 pixels, so its caption may take 92.
        EXPECT_LE(g->horizontalHeader()->fontMetrics().horizontalAdvance(g->texte(0, c)) + 8, g->largeurColonne(c) / 15)
            << g->texte(0, c).toStdString();
      }
    // Every designed control lies inside its window.
    for (auto* c : w->findChildren<QWidget*>())
      if (c->isVisibleTo(w) && !c->objectName().isEmpty() && !c->objectName().startsWith("qt_")) {
        // A geometry is relative to the parent, so controls inside frames are moved to window
        // coordinates first: one at 10,20 in a frame at 100,50 is checked at 110,70. Hidden
        // controls, unnamed ones and Qt's internal "qt_" parts do not come this far.
        const QRect r = c->geometry().translated(c->parentWidget()->mapTo(w, QPoint()));
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString() << " " << r.x() << "," << r.y() << " "
                                           << r.width() << "x" << r.height() << " in " << w->width() << "x"
                                           << w->height();
      }
  }
}

}  // namespace
}  // namespace korvel
