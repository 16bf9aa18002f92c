// The address book window PropTiers: its caption, the seven editors it opens, its list items, its
// "Aide", and the ways it closes with its editors; the items that open it from other windows.
#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "Agenda.h"
#include "CarnetAdresses.h"
#include "EssaiBoites.h"
#include "EssaiCarnet.h"
#include "Modules.h"
#include "FenetresTypes.h"
#include "Grille.h"
#include "Fichiers.h"
#include "Partage.h"
#include "ModuleReferences.h"
#include "PropTiers.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using references::EditeurFiches;
using references::MembreCarnet;
using references::membresCarnet;

// Drives the address book window through the window registry: a test shows PropTiers by name, runs
// the pending events, then asks the registry which editors are loaded. The table membresCarnet()
// gives the form, menu item and place used for each editor, so the loops follow it instead of
// repeating names. chargees() reduces a list of names to the loaded ones, and its size tells
// whether an editor was lost or reloaded. The help hook, the window factories and the shared flags
// live outside the fixture, so what a test puts there has to be set before the window needs it.
class CarnetFenetre : public test::EssaiCarnet {
 protected:
  // The help test installs a lambda that holds references to its own local variables. Clearing the
  // hook here also covers a test that stops early on a failed assertion, so no later call reaches
  // variables that are gone.
  ~CarnetFenetre() override { ui::ouvrirAide = nullptr; }

  // Returns null when the registered window is of another class; the expectation then fails but
  // the calling test goes on. The events run before the return, so tests look at a window whose
  // loading is finished.
  references::PropTiers* ouvrir() {
    auto* f = qobject_cast<references::PropTiers*>(ui::afficher("PropTiers"));
    EXPECT_NE(f, nullptr);
    test::traiterEvenements();
    return f;
  }
  // Keeps the order of the names received, so the result can be compared as a list as well as
  // counted.
  static QStringList chargees(const QStringList& noms) {
    QStringList l;
    for (const QString& n : noms)
      if (ui::estChargee(n)) l << n;
    return l;
  }
};

TEST_F(CarnetFenetre, ItsLoadingOpensTheSevenEditorsInOrderAtTheirPlaces) {
  // Set before the opening, because the captions compared below must already end with it once the
  // windows are loaded.
  partage::SuffixeTitre = " - GAEC des Essais";
  // Editors that note the order of their loadings (the usual ones come back at the end).
  static QStringList ordre;
  // The list is static, so it would keep the names of an earlier run of this test in the same
  // process.
  ordre.clear();
  // The factory keeps a reference to the table's element and not a copy, so the table must outlive
  // the factories registered here.
  for (const MembreCarnet& m : membresCarnet())
    ui::enregistrerFenetre(QString::fromUtf8(m.formulaire), [&m] {
      // Noted when the factory runs, not when the window is shown: an editor built twice would
      // appear twice and break the comparison of the order.
      ordre << QString::fromUtf8(m.formulaire);
      return new EditeurFiches(references::descriptionCarnet(m));
    });
  references::PropTiers* f = ouvrir();
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Carnet d'adresses - GAEC des Essais");
  EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(ordre, (QStringList{"PropTiersFournAnim", "PropTiersCliAnim", "PropTiersSanit", "PropTiersFournAlim",
                                "PropTiersFournDiv", "PropTiersAdmin", "PropTiersDiv"}));
  // Follows the order of membresCarnet(): k walks this array without a bound check, so a member
  // added to the table needs its title here at the same position.
  const QString titres[] = {"Fournisseurs d'animaux", "Clients d'animaux",   "Tiers Sanitaire", "Fournisseurs d'aliments",
                            "Fournisseurs divers",    "Administrations",     "Divers"};
  int k = 0;
  for (const MembreCarnet& m : membresCarnet()) {
    QWidget* e = ui::fenetre(QString::fromUtf8(m.formulaire));
    ASSERT_TRUE(e) << m.formulaire;
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "Trevane - Korvel - " + titres[k++] + " - GAEC des Essais");
    EXPECT_EQ(e->pos(), QPoint(m.gauche / 15, m.haut / 15)) << m.formulaire;
    // The design's size; wider when "Enregistrer" had to move clear of the boxes the font in use widened.
    EXPECT_EQ(e->height(), 5310 / 15);
    // Only a lower limit of 13350 / 15 = 890 pixels, while the height is compared exactly with
    // 5310 / 15 = 354.
    EXPECT_GE(e->width(), 13350 / 15);
    const QPushButton* enregistrer = qobject_cast<EditeurFiches*>(e)->boutonEnregistrer();
    // The button's corner is mapped into the editor's coordinates first, since its own position is
    // relative to its direct parent. The whole rectangle has to be inside, not just the corner.
    EXPECT_TRUE(e->rect().contains(QRect(enregistrer->mapTo(e, QPoint(0, 0)), enregistrer->size())));
  }
  // The window writes nothing.
  EXPECT_FALSE(existe(compteurs::TiersFournAnim.fichier));
  // Puts the usual factories back; otherwise windows opened later would still be built by the
  // lambdas above and written to the list.
  references::enregistrerFenetres();
}

TEST_F(CarnetFenetre, NoCaptionIsCutAndEveryEditorFitsASmallScreen) {
  ouvrir();
  for (const QString& nom : references::editeursCarnet()) {
    SCOPED_TRACE(nom.toStdString());
    QWidget* w = ui::fenetre(nom);
    ASSERT_TRUE(w);
    const QRect g = w->geometry();
    // QRect::right() is the last column covered, left + width - 1: a window 890 pixels wide at 0
    // gives 889.
    EXPECT_LE(g.right(), 1280);
    EXPECT_LE(g.bottom(), 720);
    for (auto* l : w->findChildren<QLabel*>())
      if (!l->text().isEmpty()) {
        EXPECT_LE(ui::largeurLegende(l, l->text()), l->width()) << l->text().toStdString();
      }
    for (auto* b : w->findChildren<QAbstractButton*>())
      if (!b->text().isEmpty()) {
        EXPECT_LE(ui::largeurLegende(b, b->text()), b->width()) << b->text().toStdString();
      }
    auto* cadre = test::controle<QGroupBox>(w, "Frame1");
    // The title needs its own width plus 16 pixels of the frame's width.
    EXPECT_LE(cadre->fontMetrics().horizontalAdvance(cadre->title()) + 16, cadre->width());
    auto* grille = qobject_cast<EditeurFiches*>(w)->grille();
    // The title row is measured in pixels while largeurColonne is in units of 15 to the pixel. A
    // column of 1500 offers 100 pixels, so its title may take 92 at most beside the margin of 8.
    // Column 0 is left out.
    for (int c = 1; c < grille->colonnes(); ++c)
      EXPECT_LE(grille->horizontalHeader()->fontMetrics().horizontalAdvance(grille->texte(0, c)) + 8,
                grille->largeurColonne(c) / 15)
          << grille->texte(0, c).toStdString();
    // A postal code, a telephone number and an EDE identifier show whole in their boxes.
    const std::pair<const char*, const char*> modeles[] = {
        {"Text_4", "00000"}, {"Text_6", "00 00 00 00 00"}, {"Text_9", "00 00 00 00 00"}, {"MaskEdBoxIdent", "WW_888_888"}};
    // The models are the widest expected contents, measured with the box's own font; a box that is
    // not found is passed over.
    for (const auto& [boite, modele] : modeles)
      if (auto* b = test::controle<QLineEdit>(w, boite)) {
        EXPECT_LE(b->fontMetrics().horizontalAdvance(modele) + 8, b->width()) << boite;
      }
    // No label or box runs over another.
    QList<QWidget*> champs;
    // Direct children only: their geometries share the frame's coordinates and can be compared,
    // and the inner parts of a box are not set against the box itself. isVisibleTo leaves out
    // those hidden on purpose.
    for (auto* c : cadre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if ((qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)) && c->isVisibleTo(w)) champs << c;
    // Starting j after i compares each pair once and never a field with itself. Rectangles that
    // merely touch, such as columns 0 to 9 and 10 to 19, do not intersect.
    for (int i = 0; i < champs.size(); ++i)
      for (int j = i + 1; j < champs.size(); ++j)
        EXPECT_FALSE(champs[i]->geometry().intersects(champs[j]->geometry()))
            << champs[i]->objectName().toStdString() << " / " << champs[j]->objectName().toStdString();
    // Every control lies inside its window.
    for (auto* c : w->findChildren<QWidget*>())
      if (c->isVisibleTo(w) && !c->objectName().isEmpty() && !c->objectName().startsWith("qt_")) {
        // geometry() is relative to the parent, so the parent's origin is added to bring nested
        // controls into the window's coordinates. Unnamed widgets and Qt's own "qt_" parts are not
        // checked.
        const QRect r = c->geometry().translated(c->parentWidget()->mapTo(w, QPoint()));
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString();
      }
  }
}

TEST_F(CarnetFenetre, ItsMenuBarHoldsTheModuleMenuTheSevenListsAndHelp) {
  references::PropTiers* f = ouvrir();
  QStringList barre;
  for (QAction* a : f->menuBar()->actions()) barre << a->objectName() + "=" + a->text();
  // Name and caption joined in one list, so a single comparison covers the items, their texts and
  // their order.
  EXPECT_EQ(barre, (QStringList{"MenuGen=MENU GENERAL", "MenuFournAnim=Fournisseurs d'animaux",
                                "MenuCliAnim=Client d'animaux", "MenuSanit=Sanitaire",
                                "MenuFournAlim=Fournisseurs d'aliments", "MenuFournDiv=Fournisseurs divers",
                                "MenuAdmin=Administrations", "MenuDivTiers=Divers Tiers", "MenuAide=Aide"}));
  for (const char* item : {"MenuProposExploitation", "MenuProposAdresses", "MenuProposAnimaux", "MenuProposSanitaire",
                           "MenuIdentification", "MenuMouvements", "MenuReproGeneral", "MenuReproAgnelages",
                           "MenuReproSevragesBrebis", "MenuReproSevragesAgneaux", "MenuSanitaire", "MenuViande",
                           "MenuLait", "MenuFermer"})
    EXPECT_TRUE(test::action(f, item)) << item;
  EXPECT_TRUE(test::action(f, "MenuProposAdresses")->isEnabled());
}

TEST_F(CarnetFenetre, AListItemBringsItsEditorForwardAndReloadsOneTheUserClosed) {
  references::PropTiers* f = ouvrir();
  QWidget* clients = ui::fenetre("PropTiersCliAnim");
  QWidget* admin = ui::fenetre("PropTiersAdmin");
  ASSERT_TRUE(clients && admin);
  admin->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropTiersAdmin"));

  ASSERT_TRUE(test::cliquer(f, "MenuAdmin"));
  test::traiterEvenements();
  // Asked again by name, because the pointer taken before the closing belongs to a window that has
  // been unloaded.
  QWidget* adminRouvert = ui::fenetre("PropTiersAdmin");
  ASSERT_TRUE(adminRouvert);
  EXPECT_TRUE(adminRouvert->isVisible());
  // The others are left as they were.
  EXPECT_EQ(ui::fenetre("PropTiersCliAnim"), clients);
  EXPECT_EQ(chargees(references::editeursCarnet()).size(), 7);

  // Every item, for its own editor: closed by the user, it comes back loaded and shown.
  for (const MembreCarnet& m : membresCarnet()) {
    const QString editeur = QString::fromUtf8(m.formulaire);
    ui::fenetre(editeur)->close();
    test::traiterEvenements();
    ASSERT_FALSE(ui::estChargee(editeur));
    ASSERT_TRUE(test::cliquer(f, QString::fromUtf8(m.nomMenu))) << m.nomMenu;
    test::traiterEvenements();
    ASSERT_TRUE(ui::estChargee(editeur)) << m.nomMenu;
    EXPECT_TRUE(ui::fenetre(editeur)->isVisible()) << m.nomMenu;
    EXPECT_EQ(chargees(references::editeursCarnet()).size(), 7) << m.nomMenu;
  }
  // The loop closed and reloaded this editor too, so the pointer taken at the start of the test no
  // longer holds.
  clients = ui::fenetre("PropTiersCliAnim");

  // An open editor keeps its state when its item brings it forward.
  auto* e = qobject_cast<EditeurFiches*>(clients);
  // Typed but not saved: an editor built again would not show this text, so it proves that the
  // item reuses the open one.
  test::controle<QLineEdit>(e, "Text_0")->setText("en cours");
  ASSERT_TRUE(test::cliquer(f, "MenuCliAnim"));
  test::traiterEvenements();
  EXPECT_EQ(ui::fenetre("PropTiersCliAnim"), clients);
  EXPECT_EQ(test::texteBoite(test::controle(clients, "Text_0")), "en cours");
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(CarnetFenetre, FermerAndItsOwnItemUnloadItWithTheEditorsStillOpen) {
  // Each turn opens the window anew, since the previous item has unloaded it with its editors.
  for (const char* item : {"MenuFermer", "MenuProposAdresses"}) {
    references::PropTiers* f = ouvrir();
    // Two editors are closed beforehand, leaving 7 - 2 = 5, so the closing also meets members that
    // are already gone.
    ui::fenetre("PropTiersSanit")->close();
    ui::fenetre("PropTiersDiv")->close();
    test::traiterEvenements();
    ASSERT_EQ(chargees(references::editeursCarnet()).size(), 5);
    ASSERT_TRUE(test::cliquer(f, item)) << item;
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee("PropTiers")) << item;
    EXPECT_TRUE(chargees(references::editeursCarnet()).isEmpty()) << item;
    EXPECT_TRUE(messages().journal.empty());
  }
  // The close box does the same.
  references::PropTiers* f = ouvrir();
  f->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropTiers"));
  EXPECT_TRUE(chargees(references::editeursCarnet()).isEmpty());
}

TEST_F(CarnetFenetre, AnItemOfTheModuleMenuShowsItsTargetThenUnloadsTheAddressBook) {
  // The item's target belongs to another module, so the modules' windows are registered before it
  // is triggered.
  app::enregistrerModules();
  references::PropTiers* f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuIdentification"));
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("Identification"));
  EXPECT_FALSE(ui::estChargee("PropTiers"));
  EXPECT_TRUE(chargees(references::editeursCarnet()).isEmpty());
}

TEST_F(CarnetFenetre, OpeningTheReproSubMenuPutsBothViewFlagsBack) {
  references::PropTiers* f = ouvrir();
  partage::VueAgnelagesPrevus = 1;
  partage::VueSevragesPrevus = 2;
  // The signal is emitted by hand in place of a user opening the menu. The flags were given 1 and
  // 2, so a reset that forgot either of them would show.
  emit test::controle<QMenu>(f, "MenuRepro")->aboutToShow();
  EXPECT_EQ(partage::VueAgnelagesPrevus, 0);
  EXPECT_EQ(partage::VueSevragesPrevus, 0);
}

TEST_F(CarnetFenetre, AideOpensTheManualThroughTheProgramsHelp) {
  int aides = 0;
  QWidget* parent = nullptr;
  // Installed before the opening, as "Aide" is expected to be enabled right after it. The window
  // passes itself as the parent.
  ui::ouvrirAide = [&](QWidget* p) {
    ++aides;
    parent = p;
  };
  references::PropTiers* f = ouvrir();
  EXPECT_TRUE(test::action(f, "MenuAide")->isEnabled());
  ASSERT_TRUE(test::cliquer(f, "MenuAide"));
  EXPECT_EQ(aides, 1);
  EXPECT_EQ(parent, f);
}

TEST_F(CarnetFenetre, TheMainWindowAndTheModuleWindowsOpenTheAddressBook) {
  app::enregistrerModules();
  // A function that does nothing stands in while the main window is loaded; null comes back only
  // after everything has been unloaded.
  app::Agenda::terminer = [] {};
  // The main window: its item opens the address book and the main window stays.
  QWidget* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  QAction* item = test::action(agenda, "MenuProposAdresses");
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("PropTiers"));
  EXPECT_TRUE(ui::estChargee("Agenda"));
  EXPECT_EQ(chargees(references::editeursCarnet()).size(), 7);
  // Unloaded here so that the second half proves that the register's item opens the address book,
  // and not that it was still there.
  ui::decharger("PropTiers");
  test::traiterEvenements();

  // A module window's "MENU GENERAL": the register shows the address book and unloads itself.
  QWidget* registre = ui::afficher("Identification");
  ASSERT_TRUE(registre);
  test::traiterEvenements();
  QAction* propos = test::action(registre, "MenuProposAdresses");
  ASSERT_TRUE(propos);
  EXPECT_TRUE(propos->isEnabled());
  propos->trigger();
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("PropTiers"));
  // Unlike the main window, which stays loaded, a module window gives way to the address book.
  EXPECT_FALSE(ui::estChargee("Identification"));
  // The program's help is set: "Aide" of the address book is enabled.
  EXPECT_TRUE(test::action(ui::fenetre("PropTiers"), "MenuAide")->isEnabled());
  ui::dechargerTout();
  test::traiterEvenements();
  app::Agenda::terminer = nullptr;
}

}  // namespace
}  // namespace korvel
