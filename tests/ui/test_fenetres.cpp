// The window kinds and moving between windows: sheets placed in twips and kept on top, module
// windows with their "MENU GENERAL", navigation, the reproduction views and child windows.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QCheckBox>
#include <QTest>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>

#include "AjustementFenetre.h"
#include "Ecrans.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Lisibilite.h"
#include "FenetresTypes.h"
#include "FenetreModule.h"
#include "Partage.h"
#include "PlacementListe.h"

namespace korvel {
namespace {

using ui::ElementMenuGeneral;
using ui::FenetreModule;
using ui::Feuille;

// A module window that counts its loadings and closings.
class ModuleEssai : public FenetreModule {
 public:
  explicit ModuleEssai(std::vector<ElementMenuGeneral> elements = ui::menuGeneralStandard(),
                       QStringList filles = {}) {
    ajouterMenuGeneral(elements);
    setFenetresFilles(filles);
  }
  void chargement() override { ++chargements; }
  void dechargement() override {
    ++dechargements;
    FenetreModule::dechargement();
  }
  static inline int chargements = 0, dechargements = 0;
};

class FeuilleEssai : public Feuille {
 public:
  void dechargement() override { ++dechargements; }
  static inline int dechargements = 0;
};

class Fenetres : public test::EssaiFenetres {
 protected:
  Fenetres() {
    ModuleEssai::chargements = ModuleEssai::dechargements = 0;
    FeuilleEssai::dechargements = 0;
  }
  // Registers a module window under each name.
  static void enregistrerModules(const QStringList& noms) {
    for (const QString& n : noms) ui::enregistrerFenetre(n, [] { return new ModuleEssai; });
  }
};

// --- Sheets ------------------------------------------------------------------------------------

TEST(Twips, FifteenTwipsToThePixelWholeNumberDivision) {
  EXPECT_EQ(ui::twipsEnPixels(0), 0);
  EXPECT_EQ(ui::twipsEnPixels(14), 0);
  EXPECT_EQ(ui::twipsEnPixels(15), 1);
  EXPECT_EQ(ui::twipsEnPixels(6029), 401);
  EXPECT_EQ(ui::twipsEnPixels(-20), -1);
}

TEST_F(Fenetres, ASheetIsPlacedAtItsDesignPlaceAndSizeAndKeptOnTop) {
  Feuille feuille;
  feuille.MettreAuPremierPlan(1200, 2400, 6029, 4500);
  EXPECT_EQ(feuille.pos(), QPoint(80, 160));
  EXPECT_EQ(feuille.size(), QSize(401, 300));
  EXPECT_TRUE(feuille.isWindow());
  EXPECT_TRUE(feuille.windowFlags() & Qt::WindowStaysOnTopHint);
  feuille.show();
  EXPECT_EQ(feuille.pos(), QPoint(80, 160));
  EXPECT_EQ(feuille.size(), QSize(401, 300));

  Feuille ordinaire(nullptr, false);
  ordinaire.MettreAuPremierPlan(150, 150, 3000, 3000);
  EXPECT_FALSE(ordinaire.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(ordinaire.isWindow());
  EXPECT_EQ(ordinaire.pos(), QPoint(10, 10));
  EXPECT_EQ(ordinaire.size(), QSize(200, 200));
}

TEST_F(Fenetres, AnyWindowCanBePlacedOnTop) {
  QWidget w;
  w.show();
  ui::MettreAuPremierPlan(&w, 300, 600, 1500, 1500);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w.isVisible()) << "a shown window stays shown";
  EXPECT_EQ(w.pos(), QPoint(20, 40));
  EXPECT_EQ(w.size(), QSize(100, 100));
}

TEST_F(Fenetres, ClosingASheetByItsCloseBoxUnloadsIt) {
  ui::enregistrerFenetre("EssaiFeuille", [] { return new FeuilleEssai; });
  QWidget* f = ui::OuvrirFenetre("EssaiFeuille");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  f->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("EssaiFeuille"));
  EXPECT_EQ(FeuilleEssai::dechargements, 1);
}

TEST_F(Fenetres, ASheetHasACaptionAndACloseBoxButNoMinimizeOrMaximizeButton) {
  for (const bool premierPlan : {true, false}) {
    Feuille f(nullptr, premierPlan);
    const Qt::WindowFlags d = f.windowFlags();
    EXPECT_TRUE(d & Qt::WindowCloseButtonHint) << premierPlan;
    EXPECT_TRUE(d & Qt::WindowTitleHint) << premierPlan;
    EXPECT_TRUE(d & Qt::CustomizeWindowHint) << premierPlan;
    EXPECT_FALSE(d & Qt::WindowMinimizeButtonHint) << premierPlan;
    EXPECT_FALSE(d & Qt::WindowMaximizeButtonHint) << premierPlan;
  }
}

TEST_F(Fenetres, EscapeClosesASheetAsItsCloseBoxDoes) {
  ui::enregistrerFenetre("EssaiEchap", [] {
    auto* f = new FeuilleEssai;
    auto* boite = new QLineEdit(f);
    boite->setObjectName("Text1");
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiEchap");
  test::activer(f);
  auto* boite = test::controle(f, "Text1");
  boite->setFocus();
  test::traiterEvenements();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("EssaiEchap"));
  EXPECT_EQ(FeuilleEssai::dechargements, 1) << "its closing work ran";
}

TEST_F(Fenetres, ASheetWhoseDesignPlaceLiesPastTheScreenEdgeIsMovedInside) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), test::kEcranPetit);
  ui::enregistrerFenetre("EssaiBord", [] {
    auto* f = new FeuilleEssai;
    f->MettreAuPremierPlan(18000, 9000, 6000, 4500);  // 1200, 600: past the right and bottom edges
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiBord");
  test::traiterEvenements();
  EXPECT_EQ(f->size(), QSize(400, 300)) << "its size stays the design's";
  EXPECT_TRUE(test::kEcranPetit.contains(f->frameGeometry()))
      << f->frameGeometry().x() << "," << f->frameGeometry().y();
  EXPECT_EQ(f->frameGeometry().right(), test::kEcranPetit.right());
  EXPECT_EQ(f->frameGeometry().bottom(), test::kEcranPetit.bottom());

  // A place inside the screen is kept.
  Feuille dedans;
  dedans.MettreAuPremierPlan(1500, 1500, 3000, 3000);
  EXPECT_EQ(dedans.pos(), QPoint(100, 100));
}

// A module window whose menu bar is as tall as two rows of a large menu font, and whose loading
// shows a sheet, as a hub shows its editors.
class ModuleQuiOuvre : public ModuleEssai {
 public:
  explicit ModuleQuiOuvre(QString feuille) : feuille_(std::move(feuille)) { menuBar()->setFixedHeight(90); }
  void chargement() override {
    if (!feuille_.isEmpty()) ui::afficher(feuille_);
  }

 private:
  QString feuille_;
};

// Where a window's menu bar lies on the screen.
QRect bandeMenu(QMainWindow* m) { return QRect(m->menuWidget()->mapToGlobal(QPoint(0, 0)), m->menuWidget()->size()); }

// A sheet kept on top never lies over the menu bar of the window that opened it, whether it was
// shown by that window's loading (before that window is shown), from it while it is the active
// window, or from a sheet without a menu bar that it opened; one taller than what the screen
// leaves below the bar scrolls there.
TEST_F(Fenetres, ASheetNeverCoversTheMenuBarOfTheWindowThatOpenedIt) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), test::kEcranPetit);
  ui::enregistrerFenetre("EssaiSousLaBarre", [] {
    auto* f = new FeuilleEssai;
    f->MettreAuPremierPlan(600, 0, 9000, 9000);  // 40, 0; 600 x 600
    return f;
  });
  ui::enregistrerFenetre("EssaiGrandeSousLaBarre", [] {
    auto* f = new FeuilleEssai;
    f->setFixedSize(600, 690);
    f->MettreAuPremierPlan(600, 450, 9000, 10350);  // 40, 30; 600 x 690
    return f;
  });
  ui::enregistrerFenetre("EssaiFeuilleOuvrante", [] {
    auto* f = new FeuilleEssai;
    f->MettreAuPremierPlan(9000, 3000, 3000, 3000);
    return f;
  });
  ui::enregistrerFenetre("EssaiModuleOuvrant", [] { return new ModuleQuiOuvre("EssaiSousLaBarre"); });
  auto* m = qobject_cast<QMainWindow*>(ui::afficher("EssaiModuleOuvrant"));
  ASSERT_TRUE(m);
  test::attendreCadre(m);
  const QRect bande = bandeMenu(m);
  ASSERT_EQ(bande.height(), 90);
  const auto sousLaBarre = [&](const QString& nom) {
    SCOPED_TRACE(nom.toStdString());
    QWidget* f = ui::fenetre(nom);
    ASSERT_TRUE(f && f->isVisible());
    test::attendreCadre(f);
    EXPECT_EQ(ui::fenetreOuvrante(f), m);
    EXPECT_FALSE(f->frameGeometry().intersects(bande)) << f->frameGeometry().y() << " over " << bande.bottom();
    EXPECT_TRUE(test::kEcranPetit.contains(f->frameGeometry())) << f->frameGeometry().bottom();
    EXPECT_TRUE(test::controlesHorsEcran(f, test::kEcranPetit).isEmpty());
  };
  sousLaBarre("EssaiSousLaBarre");
  EXPECT_EQ(ui::fenetre("EssaiSousLaBarre")->frameGeometry().top(), bande.bottom() + 1) << "moved down only as far as the bar";

  ui::decharger("EssaiSousLaBarre");
  test::traiterEvenements();
  test::activer(m);
  ui::afficher("EssaiSousLaBarre");
  test::traiterEvenements();
  sousLaBarre("EssaiSousLaBarre");

  test::activer(m);
  ui::afficher("EssaiFeuilleOuvrante");
  test::traiterEvenements();
  test::activer(ui::fenetre("EssaiFeuilleOuvrante"));
  ui::afficher("EssaiGrandeSousLaBarre");
  test::traiterEvenements();
  sousLaBarre("EssaiGrandeSousLaBarre");
  EXPECT_TRUE(ui::fenetre("EssaiGrandeSousLaBarre")->findChild<QScrollArea*>());
  ui::decharger("EssaiModuleOuvrant");
  ui::dechargerTout();
  test::traiterEvenements();
}

// A pick list that a sheet kept on top moves out of its way goes where it covers neither the sheet
// nor the menu bar of the module window under them: not above the sheet, where the bar is.
TEST_F(Fenetres, APickListMovedOutOfItsSheetsWayStaysOffTheMenuBar) {
  ui::enregistrerFenetre("EssaiModuleBarreHaute", [] { return new ModuleQuiOuvre(QString()); });
  ui::enregistrerFenetre("EssaiFeuilleDessus", [] {
    auto* f = new FeuilleEssai;
    f->MettreAuPremierPlan(1500, 4500, 4500, 3000);  // 100, 300; 300 x 200
    return f;
  });
  ui::enregistrerFenetre("EssaiListeDessous", [] {
    auto* l = new Feuille(nullptr, false);
    l->MettreAuPremierPlan(1500, 4500, 3000, 3750);  // 100, 300; 200 x 250: above the sheet, it reaches the bar
    return l;
  });
  auto* m = qobject_cast<QMainWindow*>(ui::afficher("EssaiModuleBarreHaute"));
  ASSERT_TRUE(m);
  test::attendreCadre(m);
  const QRect bande = bandeMenu(m);
  test::activer(m);
  QWidget* f = ui::afficher("EssaiFeuilleDessus");
  ASSERT_TRUE(f);
  test::attendreCadre(f);
  test::activer(f);
  QWidget* l = ui::afficher("EssaiListeDessous");
  ASSERT_TRUE(l);
  ui::placerHorsDe(l, f);
  test::attendreCadre(l);
  EXPECT_EQ(ui::fenetreOuvrante(l), m) << "the sheet has no menu bar: the window that opened it";
  // (A desktop may leave the list's frame on the sheet's edge: a pixel.)
  EXPECT_FALSE(l->frameGeometry().intersects(f->frameGeometry().adjusted(1, 1, -1, -1)))
      << l->frameGeometry().x() << "," << l->frameGeometry().y() << " beside the sheet at " << f->frameGeometry().x();
  EXPECT_FALSE(l->frameGeometry().intersects(bande)) << l->frameGeometry().y() << " over " << bande.bottom();
  EXPECT_TRUE(test::kEcranPetit.contains(l->frameGeometry()));
  ui::dechargerTout();
  test::traiterEvenements();
}

// A sheet of a fixed size taller and wider than the screen, its "Enregistrer" at the bottom right
// of the design: it opens inside the screen, its controls in a scroll area, every one reachable.
TEST_F(Fenetres, ASheetLargerThanTheScreenScrollsItsControlsIntoReach) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), test::kEcranPetit);
  ui::enregistrerFenetre("EssaiGrande", [] {
    auto* f = new FeuilleEssai;
    auto* nom = new QLineEdit(f);
    nom->setObjectName("Text1");
    nom->setGeometry(20, 20, 200, 24);
    auto* enregistrer = new QPushButton("Enregistrer", f);
    enregistrer->setObjectName("Command1");
    enregistrer->setGeometry(1300, 840, 100, 30);
    auto* cache = new QPushButton("Cache", f);
    cache->setObjectName("Command2");
    cache->setGeometry(20, 60, 100, 30);
    cache->hide();
    f->setFixedSize(1420, 900);
    f->MettreAuPremierPlan(0, 0, 21300, 13500);
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiGrande");
  ASSERT_TRUE(f);
  test::traiterEvenements();
  EXPECT_TRUE(test::kEcranPetit.contains(f->frameGeometry()))
      << f->frameGeometry().width() << "x" << f->frameGeometry().height();
  EXPECT_TRUE(test::controlesHorsEcran(f, test::kEcranPetit).isEmpty())
      << test::controlesHorsEcran(f, test::kEcranPetit).join("\n").toStdString();
  // The controls keep their names, places and sizes inside the scrolled contents; a hidden one
  // stays hidden.
  auto* enregistrer = test::controle<QPushButton>(f, "Command1");
  ASSERT_TRUE(enregistrer);
  EXPECT_EQ(enregistrer->geometry(), QRect(1300, 840, 100, 30));
  EXPECT_TRUE(enregistrer->isVisible());
  EXPECT_FALSE(test::controle<QPushButton>(f, "Command2")->isVisible());
  auto* zone = qobject_cast<QScrollArea*>(enregistrer->parentWidget()->parentWidget()->parentWidget());
  ASSERT_TRUE(zone);
  EXPECT_GT(zone->verticalScrollBar()->maximum(), 0);
  EXPECT_GT(zone->horizontalScrollBar()->maximum(), 0);
  // Scrolled to it, the button is in sight inside the window.
  zone->ensureWidgetVisible(enregistrer);
  const QRect vu(enregistrer->mapTo(f, QPoint(0, 0)), enregistrer->size());
  EXPECT_TRUE(f->rect().contains(vu)) << vu.x() << "," << vu.y();
  // Shown again, it is not wrapped twice.
  f->hide();
  f->show();
  test::traiterEvenements();
  EXPECT_EQ(f->findChildren<QScrollArea*>().size(), 1);
  ui::decharger("EssaiGrande");
  ui::retirerFenetre("EssaiGrande");
}

// A sheet too tall for the screen is put in its scroll area when it is placed, before it is first
// shown (on a desktop, as soon as an earlier window told how wide its frame is): its captions are
// still widened when it is shown, inside the scrolled contents, and what follows them moves right.
TEST_F(Fenetres, ASheetPutInItsScrollAreaBeforeItIsShownStillHasItsCaptionsWidened) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), test::kEcranPetit);
  ui::enregistrerFenetre("EssaiHauteSerree", [] {
    auto* f = new FeuilleEssai;
    auto* etiquette = new QLabel(" Rémanence viande (jours)", f);
    etiquette->setObjectName("Etiquette");
    QFont gras = etiquette->font();
    gras.setBold(true);
    etiquette->setFont(gras);
    etiquette->setGeometry(20, 20, 40, 17);
    auto* boite = new QLineEdit(f);
    boite->setObjectName("Boite");
    boite->setGeometry(60, 20, 80, 19);
    auto* option = new QRadioButton("pendant", f);
    option->setObjectName("Option");
    option->setGeometry(20, 60, 20, 17);
    f->setFixedSize(400, 900);
    f->MettreAuPremierPlan(0, 0, 6000, 13500);
    return f;
  });
  QWidget* f = ui::afficher("EssaiHauteSerree");
  ASSERT_TRUE(f);
  test::traiterEvenements();
  auto* etiquette = test::controle<QLabel>(f, "Etiquette");
  ASSERT_TRUE(qobject_cast<QScrollArea*>(etiquette->parentWidget()->parentWidget()->parentWidget()))
      << "the sheet scrolls";
  EXPECT_TRUE(test::legendesCoupees(f).isEmpty()) << test::legendesCoupees(f).join("\n").toStdString();
  EXPECT_GE(test::controle(f, "Boite")->x(), etiquette->x() + etiquette->fontMetrics().horizontalAdvance(etiquette->text()))
      << "the box after the caption moves right";
  ui::decharger("EssaiHauteSerree");
  ui::retirerFenetre("EssaiHauteSerree");
}

// Captions whose colours do not stand out from what is behind them: white on the light grey under
// an option, white on orange, dark red on light orange. Each is drawn in black or white, whichever
// reads better, its background kept; a caption that reads, and a greyed one, keep their colours.
TEST_F(Fenetres, ACaptionTooFaintOnItsBackgroundIsDrawnInBlackOrWhite) {
  EXPECT_NEAR(ui::rapportContraste(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ui::rapportContraste(QColor(255, 128, 0), Qt::white), 2.52, 0.01);
  EXPECT_EQ(ui::encreLisible(QColor(0, 130, 190)), QColor(Qt::black));
  EXPECT_EQ(ui::encreLisible(QColor(0, 0, 128)), QColor(Qt::white));

  ui::enregistrerFenetre("EssaiCouleurs", [] {
    auto* f = new FeuilleEssai;
    const auto peindre = [](QWidget* w, const QColor& fond, const QColor& texte, bool remplir) {
      QPalette p = w->palette();
      p.setColor(QPalette::Window, fond);
      p.setColor(QPalette::WindowText, texte);
      w->setPalette(p);
      w->setAutoFillBackground(remplir);
    };
    auto* option = new QRadioButton("pendant", f);  // white on the sheet's own grey
    option->setObjectName("Option1");
    peindre(option, QColor(0, 100, 150), Qt::white, false);
    option->setGeometry(10, 10, 120, 24);
    auto* orange = new QLabel("Nom", f);
    orange->setObjectName("Label1");
    peindre(orange, QColor(255, 128, 0), Qt::white, true);
    orange->setGeometry(10, 40, 120, 20);
    auto* cadre = new QGroupBox("Administration", f);
    cadre->setObjectName("Frame1");
    peindre(cadre, QColor(255, 192, 128), QColor(192, 0, 0), true);
    cadre->setGeometry(10, 70, 300, 100);
    auto* lisible = new QLabel("Obs", f);
    lisible->setObjectName("Label2");
    peindre(lisible, QColor(0, 0, 128), Qt::white, true);
    lisible->setGeometry(10, 180, 120, 20);
    auto* grise = new QCheckBox("Sortis", f);
    grise->setObjectName("Check1");
    peindre(grise, QColor(255, 128, 0), Qt::white, true);
    grise->setEnabled(false);
    grise->setGeometry(10, 210, 120, 24);
    f->resize(400, 260);
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiCouleurs");
  ASSERT_TRUE(f);
  test::traiterEvenements();
  EXPECT_TRUE(test::legendesPeuContrastees(f).isEmpty()) << test::legendesPeuContrastees(f).join("\n").toStdString();
  EXPECT_EQ(test::controle(f, "Option1")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(test::controle(f, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(test::controle(f, "Label1")->palette().color(QPalette::Window), QColor(255, 128, 0)) << "background kept";
  EXPECT_EQ(test::controle(f, "Frame1")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(test::controle(f, "Label2")->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(test::controle(f, "Check1")->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white))
      << "a greyed control keeps its colours";
  ui::decharger("EssaiCouleurs");
  ui::retirerFenetre("EssaiCouleurs");
}

// A sheet placed by hand whose captions need more room than the design gives them at the font
// in use: a row of options set edge to edge, a label before a box, a narrow button, a list of
// padded items, a frame title.
class FeuilleSerree : public Feuille {
 public:
  FeuilleSerree() {
    setFixedSize(300, 320);
    auto* cadre = new QGroupBox("Un titre de cadre assez long", this);
    cadre->setObjectName("Cadre");
    ui::placerControle(cadre, 0, 0, 2000, 1500);
    const char* options[3] = {"Nouveau format", "Ancien", "Libre"};
    for (int k = 0; k < 3; ++k) {
      auto* o = new QRadioButton(options[k], cadre);
      o->setObjectName(QString("Option_%1").arg(k));
      ui::placerControle(o, 60 + 600 * k, 300, 600, 300);  // 40 pixels each
    }
    auto* apres = new QLineEdit(this);
    apres->setObjectName("Apres");
    ui::placerControle(apres, 2100, 300, 900, 300);  // to the right of the frame, in its rows
    auto* dessous = new QLineEdit(this);
    dessous->setObjectName("Dessous");
    ui::placerControle(dessous, 1500, 4200, 900, 300);  // to the right, in other rows
    auto* etiquette = new QLabel(" Lot d'appartenance", this);
    etiquette->setObjectName("Etiquette");
    ui::placerControle(etiquette, 0, 1800, 600, 300);
    auto* boite = new QLineEdit(this);
    boite->setObjectName("Boite");
    ui::placerControle(boite, 600, 1800, 600, 300);
    auto* bouton = new QPushButton("Enregistrement", this);
    bouton->setObjectName("Bouton");
    ui::placerControle(bouton, 0, 2400, 600, 400);
    auto* liste = new QListWidget(this);
    liste->setObjectName("Liste");
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->addItem("Berrichon du Cher" + QString(23, ' '));  // padded as the files store it
    liste->addItem("Texel" + QString(35, ' '));
    ui::placerControle(liste, 0, 3000, 900, 900);
  }
};

// A frame whose sheet colours only its title keeps the default ink in its palette: the caption pass
// adds the readable ink at the end of its sheet once, not again at each show, and leaves alone a
// sheet that already ends with it.
TEST_F(Fenetres, ASheetColouredCaptionGetsItsReadableInkOnceAcrossShows) {
  const QString titreBlanc = "QGroupBox#Frame2 { background-color: rgb(255,128,0); }QGroupBox#Frame2::title { color: white; }";
  ui::enregistrerFenetre("EssaiEncreFeuille", [titreBlanc] {
    auto* f = new FeuilleEssai;
    auto* fond = new QFrame(f);
    fond->setObjectName("Fond");
    fond->setAutoFillBackground(true);
    QPalette p = fond->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    fond->setPalette(p);
    fond->setGeometry(0, 0, 400, 260);
    auto* cadre = new QGroupBox("Races ovines", fond);
    cadre->setObjectName("Frame2");
    cadre->setStyleSheet(titreBlanc);
    cadre->setGeometry(10, 10, 200, 120);
    auto* deja = new QGroupBox("Races ovines", fond);
    deja->setObjectName("Frame3");
    deja->setStyleSheet(titreBlanc + "; color: #ffffff;");
    deja->setGeometry(10, 140, 200, 100);
    f->resize(400, 260);
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiEncreFeuille");
  auto* cadre = test::controle<QGroupBox>(f, "Frame2");
  auto* deja = test::controle<QGroupBox>(f, "Frame3");
  EXPECT_EQ(cadre->styleSheet(), titreBlanc + "; color: #ffffff;");
  EXPECT_EQ(deja->styleSheet(), titreBlanc + "; color: #ffffff;");
  f->hide();
  f->show();
  test::traiterEvenements();
  EXPECT_EQ(cadre->styleSheet(), titreBlanc + "; color: #ffffff;") << "the same ink is not added again";
  EXPECT_EQ(deja->styleSheet(), titreBlanc + "; color: #ffffff;");
  ui::retirerFenetre("EssaiEncreFeuille");
}

TEST_F(Fenetres, CaptionsPlacedByHandAreWidenedAndWhatFollowsInTheirRowsMovesRight) {
  ui::enregistrerFenetre("EssaiSerree", [] { return new FeuilleSerree; });
  QWidget* f = ui::OuvrirFenetre("EssaiSerree");
  test::traiterEvenements();
  EXPECT_TRUE(test::legendesCoupees(f).isEmpty()) << test::legendesCoupees(f).join("\n").toStdString();
  auto* o0 = test::controle(f, "Option_0");
  auto* o1 = test::controle(f, "Option_1");
  auto* o2 = test::controle(f, "Option_2");
  EXPECT_GE(o1->x(), o0->x() + o0->width()) << "the next option follows the widened one";
  EXPECT_GE(o2->x(), o1->x() + o1->width());
  auto* cadre = test::controle(f, "Cadre");
  EXPECT_GE(cadre->width(), o2->x() + o2->width()) << "the frame holds its options";
  EXPECT_GE(test::controle(f, "Apres")->x(), cadre->x() + cadre->width()) << "what follows the frame in its rows";
  EXPECT_EQ(test::controle(f, "Dessous")->x(), 100) << "other rows stay";
  EXPECT_GT(cadre->width() - (o2->x() + o2->width()), 0) << "the frame keeps its margin";
  EXPECT_GE(test::controle(f, "Boite")->x(), test::controle(f, "Etiquette")->x() +
                                                 f->fontMetrics().horizontalAdvance(" Lot d'appartenance"));
  // The list shows its items whole (their padding blanks aside), with no "…".
  auto* liste = test::controle<QListWidget>(f, "Liste");
  EXPECT_EQ(liste->textElideMode(), Qt::ElideNone);
  EXPECT_GT(liste->viewport()->width(), liste->fontMetrics().horizontalAdvance("Berrichon du Cher"));
  EXPECT_GE(f->width(), test::controle(f, "Apres")->x() + test::controle(f, "Apres")->width())
      << "the sheet grows with what it holds";
  EXPECT_EQ(f->minimumWidth(), f->maximumWidth()) << "and keeps a fixed size";
}

TEST_F(Fenetres, ADropDownListOpensAsWideAsItsLongestItem) {
  ui::enregistrerFenetre("EssaiListe", [] {
    auto* f = new FeuilleEssai;
    f->resize(300, 200);
    auto* c = new QComboBox(f);
    c->setObjectName("Combo1");
    c->setEditable(true);
    ui::placerControle(c, 0, 0, 1200, 315);
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiListe");
  auto* c = test::controle<QComboBox>(f, "Combo1");
  // Items added after the window was shown, as the windows fill their lists.
  c->addItem("Mérinos d'Arles" + QString(25, ' '));
  c->addItem("Rouge de l'Ouest, lignée laitière");
  test::traiterEvenements();
  c->showPopup();
  test::traiterEvenements();
  const int longest = c->view()->fontMetrics().horizontalAdvance("Rouge de l'Ouest, lignée laitière");
  EXPECT_GT(c->view()->viewport()->width(), longest);
  EXPECT_EQ(c->view()->textElideMode(), Qt::ElideNone);
  c->hidePopup();
}

// A drop-down list hidden when its window is shown (alone, or inside a hidden frame) opens as wide
// as its longest item once it is shown.
TEST_F(Fenetres, AHiddenDropDownListOpensAsWideAsItsLongestItemOnceShown) {
  ui::enregistrerFenetre("EssaiListeCachee", [] {
    auto* f = new FeuilleEssai;
    f->resize(300, 200);
    auto* seule = new QComboBox(f);
    seule->setObjectName("Seule");
    seule->setEditable(true);
    ui::placerControle(seule, 0, 0, 1200, 315);
    seule->hide();
    auto* cadre = new QGroupBox(f);
    cadre->setObjectName("Cadre");
    ui::placerControle(cadre, 0, 600, 2400, 1200);
    auto* dedans = new QComboBox(cadre);
    dedans->setObjectName("Dedans");
    ui::placerControle(dedans, 120, 240, 1200, 315);
    cadre->hide();
    for (QComboBox* c : {seule, dedans}) {
      c->addItem("Mérinos d'Arles" + QString(25, ' '));
      c->addItem("Rouge de l'Ouest, lignée laitière");
    }
    return f;
  });
  QWidget* f = ui::OuvrirFenetre("EssaiListeCachee");
  test::traiterEvenements();
  test::controle(f, "Seule")->show();
  test::controle(f, "Cadre")->show();
  test::traiterEvenements();
  for (const char* nom : {"Seule", "Dedans"}) {
    auto* c = test::controle<QComboBox>(f, nom);
    // An item added once shown counts as well.
    c->addItem("Blanche du Massif Central, lignée bouchère");
    c->showPopup();
    test::traiterEvenements();
    const int longest = c->view()->fontMetrics().horizontalAdvance("Blanche du Massif Central, lignée bouchère");
    EXPECT_GT(c->view()->viewport()->width(), longest) << nom;
    EXPECT_EQ(c->view()->textElideMode(), Qt::ElideNone) << nom;
    c->hidePopup();
  }
}

// --- Module windows ----------------------------------------------------------------------------

TEST_F(Fenetres, AModuleWindowOpensMaximizedWithoutMinimizeOrMaximizeButtons) {
  ModuleEssai m;
  EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(m.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(m.windowFlags() & Qt::WindowCloseButtonHint);
  m.show();
  EXPECT_TRUE(m.isMaximized());
}

// A module window whose controls ask for more room just after it is shown (as its fitting may widen
// them), before the desktop has maximized it: it stays maximized, as large as its screen's room. On
// a real display the desktop's answer comes a millisecond or so after the showing, so the controls
// grow at times spread over the first three milliseconds, a fresh window each time. Run offscreen
// and on the real X display with its window manager (scripts/korvel.sh test).
TEST_F(Fenetres, AModuleWindowWhoseControlsGrowAsItIsShownStaysMaximized) {
  ui::enregistrerFenetre("EssaiModuleQuiGrandit", [] {
    auto* m = new ModuleEssai;
    m->setCentralWidget(new QWidget);
    return m;
  });
  for (int quarts = 0; quarts <= 12; ++quarts) {
    auto* m = qobject_cast<QMainWindow*>(ui::afficher("EssaiModuleQuiGrandit"));
    ASSERT_NE(m, nullptr);
    QElapsedTimer attente;
    attente.start();
    while (attente.nsecsElapsed() < quarts * 250'000LL) QApplication::processEvents();
    m->centralWidget()->setMinimumSize(600, 300);
    test::attendreCadre(m);
    EXPECT_TRUE(m->isMaximized()) << quarts;
    EXPECT_EQ(m->frameGeometry().width(), m->screen()->availableGeometry().width()) << quarts;
    ui::decharger("EssaiModuleQuiGrandit");
    test::traiterEvenements();
  }
  ui::retirerFenetre("EssaiModuleQuiGrandit");
}

// Names and captions of a menu, sub-menus in brackets.
QStringList plan(QMenu* menu) {
  QStringList p;
  for (QAction* a : menu->actions()) {
    QString ligne = a->objectName() + "=" + (a->isSeparator() ? "-" : a->text());
    if (a->menu()) ligne += " [" + plan(a->menu()).join(", ") + "]";
    p << ligne;
  }
  return p;
}

TEST_F(Fenetres, TheModuleMenuHoldsItsItemsInOrderUnderTheirNames) {
  ModuleEssai m;
  QMenu* gen = m.menuGeneral();
  ASSERT_NE(gen, nullptr);
  EXPECT_EQ(gen->objectName(), "MenuGen");
  EXPECT_EQ(gen->title(), "MENU GENERAL");
  EXPECT_EQ(m.menuBar()->actions().value(0), gen->menuAction());
  EXPECT_EQ(plan(gen),
            (QStringList{"MenuPropos=Propositions [MenuProposExploitation=Exploitation, "
                         "MenuProposAdresses=Carnet d'adresses, MenuProposAnimaux=Animaux, "
                         "MenuProposSanitaire=Sanitaire]",
                         "MenuIdentification=Identification", "MenuMouvements=Mouvements",
                         "MenuRepro=Repro [MenuReproGeneral=Général, MenuReproAgnelages=Agnelages prévus, "
                         "MenuReproSevragesBrebis=Sevrages prévus / Brebis, "
                         "MenuReproSevragesAgneaux=Sevrages prévus / Agneaux]",
                         "MenuSanitaire=Sanitaire", "MenuViande=Croissance - Engraissement",
                         "MenuLait=Production Lait", "MenuSepar=-", "MenuFermer=Fermer"}));
}

TEST_F(Fenetres, AWindowWhoseMenuDiffersEditsTheList) {
  auto elements = ui::menuGeneralStandard();
  EXPECT_TRUE(ui::retirerElement(elements, "MenuLait"));
  EXPECT_TRUE(ui::renommerElement(elements, "MenuReproGeneral", "Général (tout)"));
  EXPECT_FALSE(ui::retirerElement(elements, "MenuInconnu"));
  ModuleEssai m(elements);
  EXPECT_EQ(test::action(&m, "MenuLait"), nullptr);
  ASSERT_NE(test::action(&m, "MenuReproGeneral"), nullptr);
  EXPECT_EQ(test::action(&m, "MenuReproGeneral")->text(), "Général (tout)");
}

TEST_F(Fenetres, AnItemWhoseTargetIsNotBuiltIsDisabledAndEnabledOnceItIs) {
  // A name that no run of the test has registered yet (the registry lasts as long as the program).
  static int essai = 0;
  const QString cible = QString("EssaiCibleEnregistreeEnCours_%1").arg(++essai);
  ElementMenuGeneral e;
  e.nom = "MenuEssaiCible";
  e.legende = "Essai";
  e.cible = cible;
  ModuleEssai m({e});
  QAction* a = test::action(&m, "MenuEssaiCible");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->isEnabled());
  a->trigger();  // a disabled item does nothing
  EXPECT_FALSE(ui::estChargee(cible));
  ui::enregistrerFenetre(cible, [] { return new QWidget; });
  emit m.menuGeneral()->aboutToShow();
  EXPECT_TRUE(a->isEnabled());
  // Every standard item is enabled exactly when its target is built.
  ModuleEssai standard;
  for (QAction* x : standard.menuGeneral()->findChildren<QAction*>()) {
    const QString cible = x->property("korvelCible").toString();
    if (!cible.isEmpty()) {
      EXPECT_EQ(x->isEnabled(), ui::estDisponible(cible)) << qPrintable(x->objectName());
    }
  }
  EXPECT_TRUE(test::action(&standard, "MenuFermer")->isEnabled());
}

TEST_F(Fenetres, AnItemShowsItsTargetThenUnloadsTheCurrentModuleWindow) {
  enregistrerModules({"Identification", "Mouvements"});
  QWidget* identification = ui::afficher("Identification");
  ASSERT_NE(identification, nullptr);
  ASSERT_TRUE(test::action(identification, "MenuMouvements")->isEnabled());
  ASSERT_TRUE(test::cliquer(identification, "MenuMouvements"));
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("Mouvements"));
  EXPECT_TRUE(ui::fenetre("Mouvements")->isVisible());
  EXPECT_FALSE(ui::estChargee("Identification"));
  EXPECT_EQ(ModuleEssai::chargements, 2);
  EXPECT_EQ(ModuleEssai::dechargements, 1);
}

TEST_F(Fenetres, TheItemOfTheWindowsOwnModuleClosesIt) {
  enregistrerModules({"Mouvements"});
  QWidget* mouvements = ui::afficher("Mouvements");
  ASSERT_TRUE(test::cliquer(mouvements, "MenuMouvements"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Mouvements"));
  EXPECT_EQ(ModuleEssai::chargements, 1) << "the show found it loaded";
  EXPECT_EQ(ModuleEssai::dechargements, 1);
}

TEST_F(Fenetres, FermerUnloadsTheWindowAndATargetThatIsNotBuiltKeepsItOpen) {
  enregistrerModules({"Sanitaire"});
  QWidget* sanitaire = ui::afficher("Sanitaire");
  EXPECT_FALSE(ui::NaviguerVersModule(sanitaire, "EssaiFenetreJamaisEnregistree"));
  EXPECT_TRUE(ui::estChargee("Sanitaire"));
  ASSERT_TRUE(test::cliquer(sanitaire, "MenuFermer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Sanitaire"));
  EXPECT_EQ(ModuleEssai::dechargements, 1);
}

TEST_F(Fenetres, TheCloseBoxOfAModuleWindowUnloadsIt) {
  enregistrerModules({"Viande"});
  QWidget* viande = ui::afficher("Viande");
  viande->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Viande"));
  EXPECT_EQ(ModuleEssai::dechargements, 1);
}

TEST_F(Fenetres, TheReproductionItemsSetTheirViewBeforeShowingTheirWindow) {
  struct Cas {
    const char* item;
    const char* cible;
    int agnelages, sevrages;
  };
  const Cas cas[] = {{"MenuReproGeneral", "Repro", 0, 0},
                     {"MenuReproAgnelages", "Repro", 1, 0},
                     {"MenuReproSevragesBrebis", "Repro", 0, 1},
                     {"MenuReproSevragesAgneaux", "Repro_Sevrage", 0, 2}};
  enregistrerModules({"Lait", "Repro", "Repro_Sevrage"});
  for (const Cas& c : cas) {
    ui::dechargerTout();
    test::traiterEvenements();
    QWidget* lait = ui::afficher("Lait");
    // Opening the "Repro" sub-menu puts both views back to 0.
    partage::VueAgnelagesPrevus = partage::VueSevragesPrevus = 5;
    QMenu* sousMenu = test::controle<QMenu>(lait, "MenuRepro");
    ASSERT_NE(sousMenu, nullptr);
    emit sousMenu->aboutToShow();
    EXPECT_EQ(partage::VueAgnelagesPrevus, 0);
    EXPECT_EQ(partage::VueSevragesPrevus, 0);
    ASSERT_TRUE(test::cliquer(lait, c.item));
    test::traiterEvenements();
    EXPECT_EQ(partage::VueAgnelagesPrevus, c.agnelages) << c.item;
    EXPECT_EQ(partage::VueSevragesPrevus, c.sevrages) << c.item;
    EXPECT_TRUE(ui::estChargee(c.cible)) << c.item;
    EXPECT_FALSE(ui::estChargee("Lait")) << c.item;
  }
}

TEST_F(Fenetres, TheMainWindowShowsAReproductionViewAndStays) {
  enregistrerModules({"Repro_Sevrage"});
  QWidget principale;
  EXPECT_TRUE(ui::NaviguerVersRepro(nullptr, ui::VueRepro::SevragesAgneaux));
  EXPECT_EQ(partage::VueSevragesPrevus, 2);
  EXPECT_TRUE(ui::estChargee("Repro_Sevrage"));
  ui::ReinitialiserVueRepro();
  EXPECT_EQ(partage::VueSevragesPrevus, 0);
  EXPECT_EQ(ui::cibleVueRepro(ui::VueRepro::Agnelages), "Repro");
}

TEST_F(Fenetres, UnloadingAModuleWindowUnloadsItsChildWindows) {
  ui::enregistrerFenetre("EssaiFilleA", [] { return new FeuilleEssai; });
  ui::enregistrerFenetre("EssaiFilleB", [] { return new FeuilleEssai; });
  ui::enregistrerFenetre("EssaiModuleMere", [] { return new ModuleEssai(ui::menuGeneralStandard(), {"EssaiFilleA", "EssaiFilleB"}); });
  ui::enregistrerFenetre("EssaiAutre", [] { return new FeuilleEssai; });
  ui::afficher("EssaiModuleMere");
  ui::OuvrirFenetre("EssaiFilleA");
  ui::OuvrirFenetre("EssaiAutre");
  EXPECT_TRUE(ui::estChargee("EssaiModuleMere")) << "opening a child leaves the module open";
  ui::FermerFenetre(ui::fenetre("EssaiModuleMere"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("EssaiModuleMere"));
  EXPECT_FALSE(ui::estChargee("EssaiFilleA"));
  EXPECT_FALSE(ui::estChargee("EssaiFilleB"));
  EXPECT_TRUE(ui::estChargee("EssaiAutre")) << "a window that is not its child stays";
  EXPECT_EQ(FeuilleEssai::dechargements, 1);
}

TEST_F(Fenetres, WindowsAreFoundByTheirRegistryName) {
  ui::enregistrerFenetre("EssaiNom", [] { return new FeuilleEssai; });
  QWidget* w = ui::OuvrirFenetre("EssaiNom");
  EXPECT_EQ(ui::nomFenetre(w), "EssaiNom");
  EXPECT_EQ(ui::OuvrirFenetre("EssaiNom"), w) << "an open window only comes to the front";
  QWidget libre;
  libre.show();
  EXPECT_EQ(ui::nomFenetre(&libre), "");
  ui::FermerFenetre(&libre);
  EXPECT_TRUE(libre.isHidden()) << "a window outside the registry is only hidden";
  EXPECT_EQ(ui::OuvrirFenetre("EssaiInconnue"), nullptr);
  ui::FermerFenetre(nullptr);
}

}  // namespace
}  // namespace korvel
