// The "+" buttons of the entry sheets beside the categories and (on the consultation sheet) the
// entry causes: each opens its editor under its own name, the editor closes on its save and
// writes its file, and the sheet, active again, lists the new rows.
#include <QComboBox>

#include "EssaiBoites.h"
#include "EssaiListesAnimaux.h"
#include "Ferme.h"
#include "Partage.h"

namespace korvel {
namespace {

using namespace test;

class PlusListesAnimaux : public EssaiListesAnimaux {
 protected:
  static QStringList elements(QWidget* fiche, int combo) {
    QStringList l;
    auto* c = controle<QComboBox>(fiche, QStringLiteral("Combo1_%1").arg(combo));
    if (!c) return l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i).trimmed();
    return l;
  }
  // The sheet made active again after another window, as when the editor closes.
  static void reactiver(QWidget* fiche) {
    QWidget autre;
    activer(&autre);
    activer(fiche);
  }
};

TEST_F(PlusListesAnimaux, TheCategoriesPlusOfBothEntrySheetsOpensTheEditorAndTheSheetReloadsTheList) {
  const int animal = ajouterAnimal(animalVierge("FR1234567890"));
  int k = 0;
  for (const char* nomFiche : {"Ident_Entrées", "Ident_Entrées_Cons"}) {
    SCOPED_TRACE(nomFiche);
    partage::NumAnimalCourant = static_cast<std::int16_t>(animal);
    QWidget* fiche = ui::afficher(QString::fromUtf8(nomFiche));
    ASSERT_TRUE(fiche);
    activer(fiche);
    ASSERT_TRUE(cliquer(fiche, "CommandPlus_6"));
    auto* e = dynamic_cast<ui::EditeurListe*>(ui::fenetre("PropAnimCateg"));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(partage::FormAppelante, "PropAnimCateg");
    // Moutons renamed; the modification keeps the editor open; a save without a double-click
    // closes it, which writes the file.
    const QString nouveau = QStringLiteral("Moutons %1").arg(++k);
    jouer(e, {doubleCliquer(3), libelle(nouveau), repondre(true), enregistrer()});
    EXPECT_TRUE(ui::estChargee("PropAnimCateg"));
    jouer(e, {code("1"), enregistrer()});
    EXPECT_FALSE(ui::estChargee("PropAnimCateg"));
    reactiver(fiche);
    EXPECT_EQ(partage::FormAppelante, "");
    EXPECT_EQ(elements(fiche, 6).at(3), nouveau);
    EXPECT_FALSE(elements(fiche, 6).contains("Moutons"));
    ui::decharger(QString::fromUtf8(nomFiche));
    traiterEvenements();
  }
  EXPECT_TRUE(messages().journal.size() == 2u) << "the two modification questions only";
}

TEST_F(PlusListesAnimaux, TheEntryCausesPlusOfTheConsultationSheetOpensItsEditorAndTheSheetListsTheNewRow) {
  partage::NumAnimalCourant = static_cast<std::int16_t>(ajouterAnimal(animalVierge("FR1234567890")));
  QWidget* fiche = ui::afficher("Ident_Entrées_Cons");
  ASSERT_TRUE(fiche);
  activer(fiche);
  ASSERT_TRUE(cliquer(fiche, "CommandPlus_0"));
  auto* e = dynamic_cast<ui::EditeurListe*>(ui::fenetre("PropAnimEntrées"));
  ASSERT_TRUE(e);
  EXPECT_EQ(partage::FormAppelante, "PropAnimEntrées");
  jouer(e, {presser(1), libelle("Entrée Don"), code("D"), enregistrer()});
  EXPECT_FALSE(ui::estChargee("PropAnimEntrées")) << "a new row closes the editor";
  reactiver(fiche);
  EXPECT_EQ(partage::FormAppelante, "");
  EXPECT_EQ(elements(fiche, 0).mid(0, 3), (QStringList{"A  Entrée Achat", "D  Entrée Don", "F  Entrée Centre rassemblement"}));
  EXPECT_TRUE(messages().journal.empty());
}

}  // namespace
}  // namespace korvel
