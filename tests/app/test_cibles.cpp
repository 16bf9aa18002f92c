// Every menu item and button that opens a window by name names a window the program has: none of
// them stays greyed out for want of its window.
#include <QAbstractButton>
#include <QAction>

#include "Agenda.h"
#include "Essai.h"
#include "Modules.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

class Cibles : public test::EssaiFenetres {
 protected:
  Cibles() {
    app::enregistrerModules();
    app::Agenda::terminer = [] {};
  }
  ~Cibles() override { app::Agenda::terminer = nullptr; }
};

TEST_F(Cibles, EveryWindowAMenuItemOrButtonOpensIsBuilt) {
  QStringList noms = ui::fenetresEnregistrees();
  ASSERT_GE(noms.size(), 10);
  QStringList manquantes;
  int vues = 0;
  for (const QString& nom : noms) {
    QWidget* f = ui::afficher(nom);
    if (!f) continue;
    test::traiterEvenements();
    QList<QObject*> elements;
    for (QAction* a : f->findChildren<QAction*>()) elements << a;
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) elements << b;
    for (QObject* o : elements) {
      const QString cible = o->property("korvelCible").toString();
      if (cible.isEmpty()) continue;
      ++vues;
      if (!ui::estDisponible(cible)) manquantes << nom + " -> " + cible;
    }
    ui::decharger(nom);
    test::traiterEvenements();
  }
  manquantes.removeDuplicates();
  EXPECT_GT(vues, 50);
  EXPECT_TRUE(manquantes.isEmpty()) << manquantes.join("\n").toStdString();
}

}  // namespace
}  // namespace korvel
