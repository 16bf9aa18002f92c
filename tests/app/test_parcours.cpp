// A breeder's whole road through the real windows: from the main window to the register, the
// entry of a bought-in ewe, her pedigree, and her row in the register.
#include <QComboBox>
#include <QPushButton>

#include "Agenda.h"
#include "Compteur.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Impressions.h"
#include "Identification.h"
#include "Modules.h"
#include "Partage.h"

namespace korvel {
namespace {

class Parcours : public test::EssaiFenetres {
 protected:
  Parcours() {
    app::enregistrerModules();
    app::Agenda::terminer = [] {};
  }
  ~Parcours() override { app::Agenda::terminer = nullptr; }
};

TEST_F(Parcours, FromTheMainWindowToARegisteredEweWithHerPedigree) {
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  QAction* identification = test::action(agenda, "MenuIdentification");
  ASSERT_TRUE(identification && identification->isEnabled());
  identification->trigger();
  QWidget* registre = ui::fenetre("Identification");
  ASSERT_TRUE(registre);
  ui::Grille* grille = test::grille(registre, "Grid1");
  ASSERT_TRUE(grille);
  EXPECT_EQ(grille->texte(1, 0), "");  // an empty flock: one empty row

  ASSERT_TRUE(test::cliquer(registre, "MenuEntrée"));
  QWidget* fiche = ui::fenetre("Ident_Entrées");
  ASSERT_TRUE(fiche);
  test::saisir(test::controle(fiche, "MaskEdBoxIdent"), "fr12345678901");
  test::saisir(test::controle(fiche, "MaskEdBoxDate_3"), "01/03/2009");
  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_1"), "Lacaune Lait"));
  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_6"), "Brebis lait"));
  ASSERT_TRUE(test::cliquer(fiche, "Suite (Généalogie)"));
  EXPECT_EQ(lireCompteur(compteurs::Identites), 1);

  QWidget* genealogie = ui::fenetre("Ident_Généalogie");
  ASSERT_TRUE(genealogie);
  ASSERT_TRUE(test::cliquer(genealogie, "Command1"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Généalogie"));
  EXPECT_FALSE(ui::estChargee("Ident_Entrées"));

  const EnrIdentite i = FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(1);
  EXPECT_EQ(i.NumNational, "FR_123_456_78901");
  EXPECT_EQ(i.Race, "Lacaune Lait");
  EXPECT_EQ(FichierEnregistrements<EnrGenea>("\\Identite\\Généa.fic").lire(1).NumNational, "FR_123_456_78901");
  // The register, active again, lists her.
  static_cast<registre::Identification*>(registre)->Recharge();
  bool trouve = false;
  for (int r = 1; r < grille->lignes(); ++r) trouve = trouve || grille->texte(r, 1) == "FR_123_456_78901";
  EXPECT_TRUE(trouve);
  // Three agenda entries of the production plan, painted by the main window.
  EXPECT_EQ(lireCompteur(compteurs::Agenda), 3);
}

TEST_F(Parcours, TheRegisterOpensTheGroupEntryWhichSavesABatchAndClosesWithTheRegister) {
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  test::action(agenda, "MenuIdentification")->trigger();
  QWidget* registre = ui::fenetre("Identification");
  ASSERT_TRUE(registre);
  QAction* groupe = test::action(registre, "MenuEntréeEngr");
  ASSERT_TRUE(groupe && groupe->isEnabled());
  groupe->trigger();
  QWidget* fiche = ui::fenetre("Ident_Entrées_Engr");
  ASSERT_TRUE(fiche);
  test::saisir(test::controle(fiche, "MaskEdBoxIdent"), "fr123456");
  ASSERT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_6"), "Brebis lait"));
  for (const char* n : {"00012", "00013", "00014"}) {
    auto* ordre = test::controle<QComboBox>(fiche, "ComboOrdre");
    ordre->setEditText(n);
    test::controle<QPushButton>(fiche, "CommandOrdre_1")->click();
  }
  ASSERT_TRUE(test::cliquer(fiche, "Enregistrement"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Engr"));
  EXPECT_EQ(lireCompteur(compteurs::Identites), 3);
  ui::Grille* grille = test::grille(registre, "Grid1");
  EXPECT_EQ(grille->texte(3, 1), "FR_123_456_00014");
  EXPECT_EQ(grille->texte(3, 13), "Engraissement");
  // Open again, the sheet is unloaded when the register closes.
  groupe->trigger();
  ASSERT_TRUE(ui::estChargee("Ident_Entrées_Engr"));
  ASSERT_TRUE(test::cliquer(registre, "MenuFermerRegistre"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Ident_Entrées_Engr"));
}

}  // namespace
}  // namespace korvel
