// The prescription sheet after the medicines catalogue its "+" opened is closed, as a breeder meets
// it on a desktop whose window manager hands the keyboard to the window of its choice (the health
// window behind the sheets): the sheet is active again and lists the medicine just added. Run
// offscreen and on the real X display with its window manager (scripts/korvel.sh test).
#include <QListView>
#include <QTest>

#include "Agenda.h"
#include "AnnuaireFenetres.h"
#include "EnrEtat.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "Grille.h"
#include "Modules.h"
#include "NomsFenetres.h"

namespace korvel {
namespace {

class RetourCatalogue : public test::EssaiFenetres {
 protected:
  RetourCatalogue() {
    app::enregistrerModules();
    app::Agenda::terminer = [] {};
  }
  ~RetourCatalogue() override { app::Agenda::terminer = nullptr; }
};

QStringList lignes(QListView* liste) {
  QStringList l;
  for (int r = 0; r < liste->model()->rowCount(); ++r) l << liste->model()->index(r, 0).data().toString().trimmed();
  return l;
}

TEST_F(RetourCatalogue, ThePrescriptionSheetListsTheMedicineAddedOnceTheCatalogueCloses) {
  const int brebis = test::ajouterAnimal(test::brebisVierge("FR1"));
  EnrEtat e = EnrEtat::disposition().vierge();
  e.NumNational = "FR1";
  test::ecrireEtat(brebis, e);
  // The main window, the health window and the intervention sheet of one ewe, as the breeder opens
  // them.
  auto* agenda = ui::charger<app::Agenda>(ui::noms::kAgenda);
  ASSERT_NE(agenda, nullptr);
  agenda->showMaximized();
  test::attendreCadre(agenda);
  QAction* sante = test::action(agenda, "MenuSanitaire");
  ASSERT_TRUE(sante);
  sante->trigger();
  test::traiterEvenements();
  QWidget* sanitaire = ui::fenetre(ui::noms::kSanitaire);
  ASSERT_NE(sanitaire, nullptr);
  test::attendreCadre(sanitaire);
  auto* animaux = sanitaire->findChild<ui::Grille*>("Grid2");
  ASSERT_NE(animaux, nullptr);
  animaux->setLignes(2);
  animaux->setTexte(1, 0, QString::number(brebis));
  animaux->setTexte(1, 2, "FR1");
  emit animaux->boutonDroit(1, 0, Qt::RightButton);
  test::traiterEvenements();
  QWidget* intervention = ui::fenetre(ui::noms::kSanitaireInterventions);
  ASSERT_NE(intervention, nullptr);
  test::attendreCadre(intervention);

  QTest::mouseClick(test::controle(intervention, "Command0"), Qt::LeftButton);
  test::traiterEvenements();
  QWidget* f = ui::fenetre(ui::noms::kSanitairePrescriptions);
  ASSERT_NE(f, nullptr);
  test::attendreCadre(f);
  auto* liste = test::controle<QListView>(f, "List0");
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(lignes(liste), QStringList());

  QTest::mouseClick(test::controle(f, "Commandplus0"), Qt::LeftButton);
  test::traiterEvenements();
  QWidget* catalogue = ui::fenetre(ui::noms::kPropSanitMedicaments);
  ASSERT_NE(catalogue, nullptr);
  test::attendreCadre(catalogue);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == catalogue; }, 2000));
  test::saisir(test::controle(catalogue, "Text_0"), "Albendazole");
  QTest::mouseClick(test::controle(catalogue, "Command1"), Qt::LeftButton);
  test::traiterEvenements();
  ASSERT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();

  // Closed by its close box.
  catalogue->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f; }, 2000))
      << "active: " << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none");
  // The desktop's own moves of the focus done, the sheet stays active.
  QTest::qWait(300);
  EXPECT_EQ(QApplication::activeWindow(), f);
  EXPECT_EQ(lignes(liste), QStringList{"Albendazole"});
}

}  // namespace
}  // namespace korvel
