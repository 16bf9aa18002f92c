// Every window the program registers, as a breeder sees it on the smallest screen it is built for:
// no caption cut nor drawn too faint on what is behind it, every window and every control inside
// the screen.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>
#include <functional>

#include "Agenda.h"
#include "EcritureFerme.h"
#include "Ecrans.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "Essai.h"
#include "Lisibilite.h"
#include "Initialisation.h"
#include "Modules.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel {
namespace {

class Lisibilite : public test::EssaiFenetres {
 protected:
  Lisibilite() {
    app::enregistrerModules();
    app::Agenda::terminer = [] {};
  }
  ~Lisibilite() override { app::Agenda::terminer = nullptr; }
};

// Opens every window of the registry in turn on the first screen and lists what a breeder could
// not read or reach in it, one line each, prefixed by the window's name.
QStringList defautsDesFenetres() {
  const QStringList noms = ui::fenetresEnregistrees();
  EXPECT_GE(noms.size(), 10);
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  QStringList defauts;
  for (const QString& nom : noms) {
    QWidget* f = ui::afficher(nom);
    if (!f) continue;  // a window that declines to open with nothing chosen
    test::attendreCadre(f);
    if (!f->isVisible()) continue;
    for (const QString& c : test::legendesCoupees(f)) defauts << nom + " | " + c;
    if (const QString h = test::horsEcran(f, ecran); !h.isEmpty()) defauts << nom + " | " + h;
    for (const QString& c : test::controlesHorsEcran(f, ecran)) defauts << nom + " | " + c;
    for (const QString& c : test::legendesPeuContrastees(f)) defauts << nom + " | " + c;
    for (const QString& c : test::controlesSuperposes(f)) defauts << nom + " | " + c;
    ui::decharger(nom);
    test::traiterEvenements();
  }
  return defauts;
}

TEST_F(Lisibilite, NoCaptionOfAnyRegisteredWindowIsCutOrFaintAndEveryControlFitsTheScreen) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), test::kEcranPetit);
  const QStringList defauts = defautsDesFenetres();
  EXPECT_TRUE(defauts.isEmpty()) << defauts.join("\n").toStdString();
}

// The animal reference window opens its editors over itself; the two breeding-stock registers, kept
// above the other windows and nearly as tall as the screen, leave its menu bar whole in sight,
// whether the window opens them or its menu items show them again; they stay inside the screen
// with every control reachable (scrolled when the room under the bar is shorter than they are).
TEST_F(Lisibilite, NoBreedingStockRegisterCoversTheMenuBarOfTheReferenceWindow) {
  // A desktop whose menus are written large (28 pixels): the registers, moved up to fit the screen's
  // height, would reach over the bar.
  const QFont avant = QApplication::font("QMenuBar");
  QFont grande = avant;
  grande.setPixelSize(28);
  QApplication::setFont(grande, "QMenuBar");
  struct Remettre {
    QFont f;
    ~Remettre() { QApplication::setFont(f, "QMenuBar"); }
  } remettre{avant};
  auto* hub = qobject_cast<QMainWindow*>(ui::afficher(ui::noms::kPropAnim));
  ASSERT_TRUE(hub);
  test::attendreCadre(hub);
  ASSERT_TRUE(hub->menuWidget());
  const auto verifier = [hub](const QString& nom) {
    SCOPED_TRACE(nom.toStdString());
    QWidget* r = ui::fenetre(nom);
    ASSERT_TRUE(r && r->isVisible());
    test::attendreCadre(r);
    test::attendreCadre(hub);
    const QWidget* barre = hub->menuWidget();
    const QRect bande(barre->mapToGlobal(QPoint(0, 0)), barre->size());
    EXPECT_FALSE(r->frameGeometry().intersects(bande))
        << "frame " << r->frameGeometry().x() << "," << r->frameGeometry().y() << " " << r->frameGeometry().width() << "x"
        << r->frameGeometry().height() << " over the menu bar " << bande.y() << ".." << bande.bottom();
    EXPECT_TRUE(test::horsEcran(r, test::kEcranPetit).isEmpty()) << test::horsEcran(r, test::kEcranPetit).toStdString();
    EXPECT_TRUE(test::controlesHorsEcran(r, test::kEcranPetit).isEmpty())
        << test::controlesHorsEcran(r, test::kEcranPetit).join("\n").toStdString();
  };
  verifier(ui::noms::kPropAnimReproFem);
  verifier(ui::noms::kPropAnimReproMales);
  for (const char* element : {"MenuReproFem", "MenuReproMâles"}) {
    hub->activateWindow();
    ASSERT_TRUE(test::cliquer(hub, QString::fromUtf8(element)));
    test::traiterEvenements();
    verifier(QString::fromUtf8(std::string_view(element) == "MenuReproFem" ? ui::noms::kPropAnimReproFem
                                                                            : ui::noms::kPropAnimReproMales));
  }
  ui::decharger(ui::noms::kPropAnim);
  test::traiterEvenements();
}

// A text given to a caption, a box or a drop-down list once its window is shown reads whole and
// from its start: the control is widened for it (the controls to its right move along), and a box
// filled while the keyboard is elsewhere shows its first character.
TEST_F(Lisibilite, NoTextGivenToAShownWindowIsCutOrShownFromItsEnd) {
  struct Cas {
    const char* controle;
    bool rempli;  // given by the window, not typed: the box's cursor on its first character
    std::function<void(QWidget*)> donner;
  };
  const Cas cas[] = {
      {"Label1", false, [](QWidget* f) { test::cliquer(f, "Option1"); }},  // " Prophylaxies, Vaccinations"
      {"Text_0", true, [](QWidget* f) { test::controle<QLineEdit>(f, "Text_0")->setText("12_999_00100_000_001"); }},
      {"TextNb_1", true, [](QWidget* f) { test::controle<QLineEdit>(f, "TextNb_1")->setText("123456789.50"); }},
      {"Combo1_1", true,
       [](QWidget* f) {
         auto* c = test::controle<QComboBox>(f, "Combo1_1");
         c->addItem("Vaccination entérotoxémie et pasteurellose des agneaux");
         c->setCurrentIndex(c->count() - 1);
       }},
      // Typed in: widened once the breeder leaves the box.
      {"TextNb_1", false,
       [](QWidget* f) {
         test::activer(f);
         auto* e = test::controle<QLineEdit>(f, "TextNb_1");
         e->setFocus();
         test::taper(e, "123456789.50");
         test::quitter(e);
       }},
      // An item chosen while the list has the keyboard.
      {"Combo1_1", false,
       [](QWidget* f) {
         test::activer(f);
         auto* c = test::controle<QComboBox>(f, "Combo1_1");
         c->setFocus();
         c->addItem("Vaccination entérotoxémie et pasteurellose des agneaux");
         c->setCurrentIndex(c->count() - 1);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.controle);
    QWidget* f = ui::afficher(ui::noms::kSanitaireInterventions);
    ASSERT_TRUE(f);
    test::attendreCadre(f);
    ASSERT_TRUE(test::legendesCoupees(f).isEmpty()) << test::legendesCoupees(f).join("\n").toStdString();
    c.donner(f);
    test::traiterEvenements();
    EXPECT_TRUE(test::legendesCoupees(f).isEmpty()) << test::legendesCoupees(f).join("\n").toStdString();
    EXPECT_TRUE(test::controlesSuperposes(f).isEmpty()) << test::controlesSuperposes(f).join("\n").toStdString();
    QWidget* w = test::controle(f, c.controle);
    auto* e = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) e = combo->lineEdit();
    if (c.rempli) {
      EXPECT_EQ(e->cursorPosition(), 0);
    }
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

// A window that places its controls again at their design widths each time it comes to the front
// (the lots editor) has them widened again after it: its list of lots reads whole.
TEST_F(Lisibilite, NoListBoxIsCutOnceItsWindowComesBackToTheFront) {
  test::ajouterLot(1, "Agnelles de renouvellement");
  test::ajouterLot(2, "Brebis en lactation du printemps");
  QWidget* f = ui::afficher(ui::noms::kPropAnimLots);
  ASSERT_TRUE(f);
  test::attendreCadre(f);
  for (int fois = 0; fois < 2; ++fois) {
    QEvent active(QEvent::WindowActivate);
    QApplication::sendEvent(f, &active);
    test::traiterEvenements();
    EXPECT_TRUE(test::legendesCoupees(f).isEmpty()) << test::legendesCoupees(f).join("\n").toStdString();
    EXPECT_TRUE(test::controlesSuperposes(f).isEmpty()) << test::controlesSuperposes(f).join("\n").toStdString();
  }
}

#ifdef KORVEL_FERME
// The same walk on the full-size farm, its widest values shown: its longest numbers, breeds and
// categories in the boxes and drop-down lists, an animal of it chosen (the last one, a female lamb
// "Berrichon du Cher", "Agneaux < 60 jours", numbered 32767) so that the windows that show a chosen
// animal open on it. Under a real display the screen is the one the display has (1280x720 or
// 1366x768).
TEST_F(Lisibilite, NoTextOfAnyRegisteredWindowIsCutOrShownFromItsEndOnTheFullSizeFarm) {
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LE(ecran.width(), test::kEcranPortable.width());
  const std::filesystem::path dossier = dossier_.racine() / "elevage";
  ASSERT_EQ(test::ecrireFerme(dossier), 0);
  std::filesystem::current_path(dossier);
  ASSERT_TRUE(preparerDonnees());
  partage::NumAnimalCourant = 32767;
  partage::NbAnimalCourant = 1;
  partage::NumReproCourant = 32758;  // a lambing of three lambs
  partage::NumPorteeCourante = 1;
  partage::NumMedicCourant = 32760;
  partage::NumOrdoCourant = 1;
  partage::NumLotCourant = 2;
  partage::FiltreTroupeau = {0, 1};
  const QStringList defauts = defautsDesFenetres();
  EXPECT_TRUE(defauts.isEmpty()) << defauts.join("\n").toStdString();
}
#endif

// Whether `controle` lies whole inside its window's client area, and is shown.
bool enVue(QWidget* controle) {
  if (!controle || !controle->isVisible()) return false;
  QWidget* f = controle->window();
  return f->rect().contains(QRect(controle->mapTo(f, QPoint(0, 0)), controle->size()));
}

struct Ecran {
  const char* nom;
  QRect zone;
};

class FenetrePrincipale : public Lisibilite, public testing::WithParamInterface<Ecran> {};

TEST_P(FenetrePrincipale, TheMainWindowFitsTheScreenWithQuitAndTheDayNoteInSight) {
  const QRect zone = GetParam().zone;
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  agenda->setGeometry(QRect(zone.topLeft() + QPoint(40, 40), QSize(600, 400)));
  agenda->showMaximized();
  test::traiterEvenements();
  ASSERT_EQ(agenda->screen()->geometry(), zone) << "the window opened on the screen it was put on";
  EXPECT_LE(agenda->minimumSizeHint().width(), test::kEcranPetit.width());
  EXPECT_TRUE(zone.contains(agenda->frameGeometry()))
      << agenda->frameGeometry().width() << "x" << agenda->frameGeometry().height();
  EXPECT_EQ(agenda->width(), zone.width()) << "maximized: the whole width of the screen, no more";
  for (const char* nom : {"Label3", "CommandNote", "BlocNotes", "Agenda_Grille", "CommandSupprimer", "Defilement",
                          "DefilementLegende", "Command1_5"})
    EXPECT_TRUE(enVue(test::controle(agenda, nom))) << nom;
  // The month grids and the legend scroll inside their own areas.
  auto* mois = test::controle<QScrollArea>(agenda, "Defilement");
  EXPECT_GT(mois->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(test::legendesCoupees(agenda).isEmpty()) << test::legendesCoupees(agenda).join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, FenetrePrincipale,
                         testing::Values(Ecran{"Petit", test::kEcranPetit}, Ecran{"Portable", test::kEcranPortable}),
                         [](const testing::TestParamInfo<Ecran>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace korvel
