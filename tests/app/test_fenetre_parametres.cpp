/*
 * Drives the settings window as a user would: it is registered, opened by name, changed through
 * its controls and saved, and the files it leaves are compared byte for byte.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include "Essai.h"
#include "FenetreParametres.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

class FenetreParametres : public test::EssaiFenetres {
 protected:
  QWidget* ouvrir() {
    ui::enregistrerFenetre("Paramètres", [] { return new app::FenetreParametres; });
    return ui::afficher("Paramètres");
  }
};

TEST_F(FenetreParametres, ShowsAndSavesThePlansAndTheDisplaySettings) {
  QWidget* w = ouvrir();
  ASSERT_TRUE(w);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(test::controle<QCheckBox>(w, QString("CheckPlan_%1").arg(i))->isChecked()) << i;
  auto* races = test::controle<QComboBox>(w, "Combo1");
  ASSERT_EQ(races->count(), 48);
  EXPECT_EQ(races->currentData().toInt(), 14);
  EXPECT_TRUE(test::controle<QRadioButton>(w, "Option1_0")->isChecked());
  EXPECT_EQ(test::controle<QSpinBox>(w, "TextNb_0")->value(), 10);

  test::controle<QCheckBox>(w, "CheckPlan_1")->setChecked(false);
  ASSERT_TRUE(test::choisir(races, "Lacaune Lait"));
  test::controle<QRadioButton>(w, "Option1_1")->setChecked(true);
  test::controle<QSpinBox>(w, "TextNb_0")->setValue(12);
  ASSERT_TRUE(test::cliquer(w, "Enregistrer"));
  // Only the second value is 0, since CheckPlan_1 alone was unchecked.
  EXPECT_EQ(test::octets("\\Propos\\Sanitaire\\Plans.fic"), "1,0,1,1\r\n");
  // The 12 in second place is the value just given to TextNb_0, which opened on 10.
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\Affichages.fic"), "0,12,0,0,31,0,1,0,0\r\n");
  // Pending events run first, so that a window whose closing is queued is gone by the check.
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Paramètres"));
}

TEST_F(FenetreParametres, ValuesItDoesNotShowAreWrittenBackAsRead) {
  // Written before the window opens, with quoted text, a negative, a decimal and an empty last
  // field, so that reformatting any of them on saving breaks the comparison.
  test::poser("\\Propos\\Paramètres\\Affichages.fic", "\"Vue\",10,3,-2,14,\"x y\",0,7.5,\r\n");
  QWidget* w = ouvrir();
  ASSERT_TRUE(test::cliquer(w, "Enregistrer"));
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\Affichages.fic"), "\"Vue\",10,3,-2,14,\"x y\",0,7.5,\r\n");
}

}  // namespace
}  // namespace korvel
