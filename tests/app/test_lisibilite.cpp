// Every window the program registers, as a breeder sees it on the smallest screen it is built for:
// no caption cut nor drawn too faint on what is behind it, every window and every control inside
// the screen.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Agenda.h"
#include "Ecrans.h"
#include "Essai.h"
#include "Lisibilite.h"
#include "Modules.h"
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

TEST_F(Lisibilite, NoCaptionOfAnyRegisteredWindowIsCutOrFaintAndEveryControlFitsTheScreen) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), test::kEcranPetit);
  const QStringList noms = ui::fenetresEnregistrees();
  ASSERT_GE(noms.size(), 10);
  QStringList defauts;
  for (const QString& nom : noms) {
    QWidget* f = ui::afficher(nom);
    if (!f) continue;  // a window that declines to open with nothing chosen
    test::attendreCadre(f);
    if (!f->isVisible()) continue;
    for (const QString& c : test::legendesCoupees(f)) defauts << nom + " | " + c;
    if (const QString h = test::horsEcran(f, test::kEcranPetit); !h.isEmpty()) defauts << nom + " | " + h;
    for (const QString& c : test::controlesHorsEcran(f, test::kEcranPetit)) defauts << nom + " | " + c;
    for (const QString& c : test::legendesPeuContrastees(f)) defauts << nom + " | " + c;
    for (const QString& c : test::controlesSuperposes(f)) defauts << nom + " | " + c;
    ui::decharger(nom);
    test::traiterEvenements();
  }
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
