// Keys typed by a breeder land where the breeder types them, whatever window a box's change shows:
// run offscreen with the tests, and on a real X display with a window manager after them
// (scripts/korvel.sh test), where a window that takes the focus takes the keys that follow.
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "AnnuaireFenetres.h"
#include "BoiteMasquee.h"
#include "Clavier.h"
#include "EnrEtat.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "EtatFemelles.h"
#include "Ferme.h"
#include "Grille.h"
#include "GrilleFemelles.h"
#include "Modules.h"
#include "Partage.h"
#include "Repro.h"
#include "Selection.h"

namespace korvel {
namespace {

class Clavier : public test::EssaiFenetres {
 protected:
  Clavier() {
    app::enregistrerModules();
    partage::DateDuJour = "01/03/2024";
  }

  // A ewe of the register with her state record, and her mating of October.
  static int femelle(const std::string& numero) {
    auto a = test::brebisVierge(numero);
    a.identite.Lot = "0001 Brebis";
    const int n = test::ajouterAnimal(a);
    EnrEtat s = EnrEtat::disposition().vierge();
    s.NumNational = numero;
    test::ecrireEtat(n, s);
    return n;
  }

  // The reproduction window with the ewe in Grid2, and the event sheet `nom` opened on her: the
  // entry sheet from the window's right button, the correction sheet on her event `evenement`.
  QWidget* feuille(const QString& nom, int animal, int evenement) {
    auto* repro = qobject_cast<repro::Repro*>(ui::afficher("Repro"));
    EXPECT_TRUE(repro);
    if (!repro) return nullptr;
    test::attendreCadre(repro);
    ui::Grille liste;
    liste.setColonnes(kColonnesFemelles);
    ui::afficherFemelles(liste, lignesFemelles({animal}, partage::DateDuJour.toStdString()));
    liste.setLigne(1);
    liste.setLigneSel(1);
    ui::AjouterASelection(liste, *repro->grille2(), {14, 15});
    repro->grille2()->setLigne(1);
    repro->grille2()->setLigneSel(1);
    QWidget* f = nullptr;
    if (nom == QLatin1String("Repro_Saisie")) {
      repro->OuvrirSaisieRepro();
      f = ui::fenetre(nom);
    } else {
      ui::Grille* g = repro->grille1();
      if (g->lignes() < 2) g->setLignes(2);
      g->setTexte(1, 0, QString::number(evenement));
      g->setTexte(1, 1, QString::number(animal));
      g->setLigne(1);
      g->setLigneSel(1);
      f = ui::afficher(nom);
    }
    EXPECT_TRUE(f) << nom.toStdString();
    if (f) test::attendreCadre(f);
    return f;
  }

  // A click at the start of a box, as the breeder puts the cursor there (its window made active, as
  // a click in it does).
  static void cliquerAuDebut(QWidget* boite) {
    if (QApplication::activeWindow() != boite->window()) test::activer(boite->window());
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(3, boite->height() / 2));
    test::traiterEvenements();
  }
};

// With a mating chosen, every change of a whole event date shows the list of rams again: typed over
// the date the box holds, each key makes one. The whole date lands in the box, the focus stays
// there and the list is in sight, on the entry sheet and on the correction sheet alike.
TEST_F(Clavier, AMatingDateTypedKeyByKeyLandsWholeInItsBoxAndTheListOfRamsIsInSight) {
  const int a = femelle("FR4000000001");
  const int n = test::ajouterEvenementRepro(test::evenementRepro(a, "FR4000000001", 3, "01/02/2024"));
  struct Cas {
    const char* feuille;
    int type;
  };
  for (const Cas& c :
       {Cas{"Repro_Saisie", 4}, Cas{"Repro_Saisie", 3}, Cas{"Repro_Saisie_Cons", 4}, Cas{"Repro_Saisie_Cons", 3}}) {
    SCOPED_TRACE(std::string(c.feuille) + " " + std::to_string(c.type));
    QWidget* f = feuille(c.feuille, a, n);
    ASSERT_TRUE(f);
    test::activer(f);
    test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(c.type))->click();
    test::traiterEvenements();
    QWidget* liste = ui::fenetre("Repro_ListeTaureaux");
    ASSERT_TRUE(liste);
    test::attendreCadre(liste);
    EXPECT_TRUE(liste->isVisible());
    auto* date = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
    cliquerAuDebut(date);
    ASSERT_EQ(QApplication::focusWidget(), date);
    test::taperAuClavier(QStringLiteral("15032024"));
    EXPECT_EQ(test::texteBoite(date), "15/03/2024");
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(QApplication::activeWindow(), f);
    EXPECT_TRUE(liste->isVisible());
    // The dates the typed date implies.
    EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_1")), "01/04/2024");
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

// Typed in, the date box shows the list of rams at its first whole date and not again while the
// breeder types in it: closed then, the list stays closed until the box is left and typed in again.
TEST_F(Clavier, TheListOfRamsComesBackOnlyWhenTheDateBoxIsTypedInAgainAfterLeavingIt) {
  // A desktop, told so, leaves the keyboard in the sheet when the list is first shown; the offscreen
  // platform makes every window it shows for the first time the active one.
  const bool bureau = QGuiApplication::platformName() != QLatin1String("offscreen");
  const int a = femelle("FR4000000001");
  QWidget* f = feuille("Repro_Saisie", a, 0);
  ASSERT_TRUE(f);
  test::activer(f);
  test::controle<QRadioButton>(f, "Option1_4")->click();
  test::traiterEvenements();
  ASSERT_TRUE(ui::fenetre("Repro_ListeTaureaux"));
  ui::decharger("Repro_ListeTaureaux");
  test::traiterEvenements();
  auto* date = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0");
  cliquerAuDebut(date);
  test::taperAuClavier(QStringLiteral("1"));
  QWidget* liste = ui::fenetre("Repro_ListeTaureaux");
  ASSERT_TRUE(liste) << "the first whole date typed shows the list";
  test::attendreCadre(liste);
  EXPECT_TRUE(liste->isVisible());
  if (bureau) {
    EXPECT_EQ(QApplication::focusWidget(), date);
  }
  // Closed by its close box while the breeder goes on typing: the whole date typed again from the
  // box's start, the box not left.
  liste->close();
  test::traiterEvenements();
  ASSERT_FALSE(ui::fenetre("Repro_ListeTaureaux"));
  cliquerAuDebut(date);
  ASSERT_EQ(QApplication::focusWidget(), date);
  test::taperAuClavier(QStringLiteral("15032024"));
  EXPECT_EQ(test::texteBoite(date), "15/03/2024");
  EXPECT_EQ(QApplication::focusWidget(), date);
  EXPECT_FALSE(ui::fenetre("Repro_ListeTaureaux"));
  // Left, then typed in again: shown again.
  auto* voir = test::controle(f, "MaskEdBoxDate_1");
  cliquerAuDebut(voir);
  ASSERT_EQ(QApplication::focusWidget(), voir);
  EXPECT_FALSE(ui::fenetre("Repro_ListeTaureaux"));
  cliquerAuDebut(date);
  test::taperAuClavier(QStringLiteral("2"));
  EXPECT_EQ(test::texteBoite(date), "25/03/2024");
  ASSERT_TRUE(ui::fenetre("Repro_ListeTaureaux"));
  EXPECT_TRUE(ui::fenetre("Repro_ListeTaureaux")->isVisible());
  if (bureau) {
    EXPECT_EQ(QApplication::focusWidget(), date);
  }
}

}  // namespace
}  // namespace korvel
