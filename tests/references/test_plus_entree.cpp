// The "+" buttons of the two entry sheets beside the suppliers and the carriers: each opens its
// address-book editor, a save closes it, and the sheet's list holds the new card once the sheet is
// active again; a refused save leaves the editor open; opened from the address book window, an
// editor stays open after a save.
#include <QComboBox>
#include <QLineEdit>

#include "BoiteMasquee.h"
#include "EssaiBoites.h"
#include "EssaiCarnet.h"
#include "Ferme.h"
#include "FichesTiers.h"
#include "ModuleEntree.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

// Fixture for the entry sheets' "+" buttons. The tests follow one exchange through the shared
// partage::FormAppelante: a "+" press stores the opened editor's name there, and the sheet's next
// activation reloads the matching list and empties it.
class PlusEntree : public test::EssaiCarnet {
 protected:
  // Runs before each test body, so that ui::afficher can find the entry sheets by name.
  PlusEntree() { entree::enregistrerFenetres(); }

  // Returns the trimmed texts of the box Combo1_<combo>, in list order; a box that isn't found
  // gives an empty list instead of a null dereference.
  static QStringList elements(QWidget* fiche, int combo) {
    QStringList l;
    auto* c = test::controle<QComboBox>(fiche, QStringLiteral("Combo1_%1").arg(combo));
    if (!c) return l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i).trimmed();
    return l;
  }
  // The sheet made active again after another window, as when the editor closes.
  static void reactiver(QWidget* fiche) {
    // The throwaway window takes the activation first, so that the sheet really gains it again:
    // activating a window that is already active would signal nothing. It is destroyed on return.
    QWidget autre;
    test::activer(&autre);
    test::activer(fiche);
  }
};

TEST_F(PlusEntree, EachPlusButtonOpensItsEditorAndTheSheetListsTheNewCard) {
  const int animal = test::ajouterAnimal(test::animalVierge("FR1234567890"));
  // Buttons 3 and 4 open the same editor. Its cards show in Combo1_4 alone on the first sheet, but
  // in both Combo1_3 and Combo1_4 on the consultation sheet; button 5 feeds Combo1_5 on both.
  struct Cas {
    const char* fiche;
    int bouton;
    const char* editeur;
    std::vector<int> combos;  // the lists that show the new card
  } cas[] = {
      {"Ident_Entrées", 3, "PropTiersFournAnim", {4}},     {"Ident_Entrées", 4, "PropTiersFournAnim", {4}},
      {"Ident_Entrées", 5, "PropTiersFournDiv", {5}},      {"Ident_Entrées_Cons", 3, "PropTiersFournAnim", {3, 4}},
      {"Ident_Entrées_Cons", 4, "PropTiersFournAnim", {3, 4}}, {"Ident_Entrées_Cons", 5, "PropTiersFournDiv", {5}},
  };
  // Numbers the labels "Tiers 1" to "Tiers 6". The cards saved in earlier rounds remain, so a
  // repeated label could satisfy a later check without any reload.
  int k = 0;
  for (const Cas& c : cas) {
    const QString nomFiche = QString::fromUtf8(c.fiche), nomEditeur = QString::fromUtf8(c.editeur);
    // The current animal is shared state, not an argument of ui::afficher, so it is set before the
    // sheet is shown.
    partage::NumAnimalCourant = static_cast<std::int16_t>(animal);
    QWidget* fiche = ui::afficher(nomFiche);
    ASSERT_TRUE(fiche);
    test::activer(fiche);
    ASSERT_TRUE(test::cliquer(fiche, QStringLiteral("CommandPlus_%1").arg(c.bouton)));
    auto* e = qobject_cast<references::EditeurFiches*>(ui::fenetre(nomEditeur));
    ASSERT_TRUE(e) << c.fiche << " " << c.bouton;
    EXPECT_TRUE(e->isVisible());
    // The name stays set while the editor is open; it is what the sheet goes by when it is
    // activated again below.
    EXPECT_EQ(partage::FormAppelante, nomEditeur);

    const QString libelle = QStringLiteral("Tiers %1").arg(++k);
    test::controle<QLineEdit>(e, "Text_0")->setText(libelle);
    // Filled only in an editor that has this box.
    if (auto* ede = test::controle<ui::BoiteMasquee>(e, "MaskEdBoxIdent")) ede->setTexte("FR_000_001");
    ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(nomEditeur)) << c.fiche << " " << c.bouton;

    reactiver(fiche);
    EXPECT_EQ(partage::FormAppelante, "");
    for (int combo : c.combos) EXPECT_TRUE(elements(fiche, combo).contains(libelle)) << c.fiche << " combo " << combo;
    // Unloaded so that the next round opens a new sheet instead of finding this one with its lists
    // already reloaded.
    ui::decharger(nomFiche);
    test::traiterEvenements();
  }
  EXPECT_TRUE(messages().journal.empty());
}

// Unlike the supplier editors, the lot editor stays loaded after a save, so the test goes back to
// the sheet with the editor still open and unloads it itself.
TEST_F(PlusEntree, ThePlusOfTheLotListOpensTheLotEditorAndTheSheetListsTheNewLot) {
  const int animal = test::ajouterAnimal(test::animalVierge("FR1234567890"));
  test::ajouterLot("Brebis");
  int k = 0;
  for (const char* nomFiche : {"Ident_Entrées", "Ident_Entrées_Cons"}) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(animal);
    QWidget* fiche = ui::afficher(QString::fromUtf8(nomFiche));
    ASSERT_TRUE(fiche);
    test::activer(fiche);
    ASSERT_TRUE(test::cliquer(fiche, "CommandPlus_7"));
    QWidget* e = ui::fenetre("PropAnimLots");
    ASSERT_TRUE(e) << nomFiche;
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(partage::FormAppelante, "PropAnimLots");
    // A further activation of the editor must not empty the name, or the sheet would have nothing
    // to tell it to reload its lots.
    test::activer(e);
    EXPECT_EQ(partage::FormAppelante, "PropAnimLots") << "the editor's activation keeps the sheet's name";

    const QString lot = QStringLiteral("Agneaux %1").arg(++k);
    test::controle<QLineEdit>(e, "Text1")->setText(lot);
    ASSERT_TRUE(test::cliquer(e, "Command1"));
    test::traiterEvenements();
    EXPECT_TRUE(ui::estChargee("PropAnimLots")) << "the lot editor never closes itself";

    reactiver(fiche);
    EXPECT_EQ(partage::FormAppelante, "");
    // Lots are listed as a four-digit number and a label. "Brebis" was added first and holds 0001,
    // so round one (k = 1) expects "0002 Agneaux 1" and round two "0003 Agneaux 2".
    EXPECT_TRUE(elements(fiche, 7).contains(QStringLiteral("%1 %2").arg(k + 1, 4, 10, QChar(u'0')).arg(lot)))
        << nomFiche << " " << elements(fiche, 7).join(", ").toStdString();
    ui::decharger("PropAnimLots");
    ui::decharger(QString::fromUtf8(nomFiche));
    test::traiterEvenements();
  }
  EXPECT_TRUE(messages().journal.empty());
}

// FormAppelante holds one name only. When the lot editor consumes the name left by its own "+",
// the value is already empty as the sheet becomes active, and the sheet keeps the list it had.
TEST_F(PlusEntree, OnceTheLotEditorReloadedAPlaceTheSheetNoLongerReloadsItsLots) {
  test::ajouterCarte(compteurs::ExplParcelles, "Le Pré Haut");
  QWidget* fiche = ui::afficher("Ident_Entrées");
  ASSERT_TRUE(fiche);
  test::activer(fiche);
  ASSERT_TRUE(test::cliquer(fiche, "CommandPlus_7"));
  QWidget* e = ui::fenetre("PropAnimLots");
  ASSERT_TRUE(e);
  // The editor's own "+" named the parcels' editor; coming back, the editor reloads its parcels.
  partage::FormAppelante = "PropExplParc";
  reactiver(e);
  EXPECT_EQ(partage::FormAppelante, "");
  test::controle<QLineEdit>(e, "Text1")->setText("Agneaux");
  ASSERT_TRUE(test::cliquer(e, "Command1"));
  reactiver(fiche);
  // No lot existed before, so the saved one would read "0001 Agneaux"; it is absent because the
  // sheet didn't reload.
  EXPECT_FALSE(elements(fiche, 7).contains("0001 Agneaux"));
}

TEST_F(PlusEntree, ARefusedSaveLeavesTheEditorOpen) {
  QWidget* fiche = ui::afficher("Ident_Entrées");
  ASSERT_TRUE(fiche);
  test::activer(fiche);
  ASSERT_TRUE(test::cliquer(fiche, "CommandPlus_5"));
  auto* e = qobject_cast<references::EditeurFiches*>(ui::fenetre("PropTiersFournDiv"));
  ASSERT_TRUE(e);
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_EQ(textesAffiches(), QStringList{"Veuillez renseigner l'Intitulé"});
  EXPECT_TRUE(ui::estChargee("PropTiersFournDiv"));
  // The file still holds its zero count, so the refusal came before any card was written; the
  // corrected save below then creates card 1.
  EXPECT_EQ(test::octets(compteurs::TiersFournDiv.chemin), "0\r\n");
  // Corrected, the save goes through and closes the editor.
  test::controle<QLineEdit>(e, "Text_0")->setText("Transports Vidal");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("PropTiersFournDiv"));
  EXPECT_EQ(lireFicheTiers(compteurs::TiersFournDiv, 1).Libelle, "Transports Vidal");
}

// Here no "+" is pressed: showing PropTiers is enough to load the editor, and a save then leaves
// it open with the new card in the first row of its grid.
TEST_F(PlusEntree, AnEditorOpenedFromTheAddressBookStaysOpenAfterASave) {
  ASSERT_TRUE(ui::afficher("PropTiers"));
  auto* e = qobject_cast<references::EditeurFiches*>(ui::fenetre("PropTiersFournDiv"));
  ASSERT_TRUE(e);
  test::controle<QLineEdit>(e, "Text_0")->setText("Transports Vidal");
  ASSERT_TRUE(test::cliquer(e, "Enregistrer"));
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("PropTiersFournDiv"));
  EXPECT_EQ(e->grille()->texte(1, 1), "Transports Vidal");
}

}  // namespace
}  // namespace korvel
