// A breeder's whole road through the real windows: from the main window to the register, the
// entry of a bought-in ewe, her pedigree, and her row in the register; the rows the entry sheets
// write into the register, double-clicked before and after a correction.
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <functional>

#include "Agenda.h"
#include "Compteur.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Grilles.h"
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

// The record number of the animal whose national number is `numero` (0 when none).
int numeroAnimal(const std::string& numero) {
  const FichierEnregistrements<EnrIdentite> f("\\Identite\\Identites.fic");
  for (int n = 1; n <= f.nombreEnregistrements(); ++n)
    if (f.lire(n).NumNational == numero) return n;
  return 0;
}

// The data row of the register's grid whose column 1 shows `numero` (0 when none).
int ligneDuNumeroNational(const ui::Grille* g, const QString& numero) {
  for (int l = 1; l < g->lignes(); ++l)
    if (g->texte(l, 1) == numero) return l;
  return 0;
}

// Each sheet that writes a new animal's row into the register without reading the register again
// (the entry sheet, its pedigree sheet, the group entry), and the two consultation sheets that write
// a corrected animal's row again, over those rows and over a row the register read: a double-click
// on the row opens the grid's menu on that animal, and the register's sort keeps it.
TEST_F(Parcours, TheRowsTheSheetsWriteIntoTheRegisterNameTheirAnimals) {
  auto* agenda = ui::charger<app::Agenda>("Agenda");
  ASSERT_TRUE(agenda);
  test::action(agenda, "MenuIdentification")->trigger();
  auto* registre = qobject_cast<registre::Identification*>(ui::fenetre("Identification"));
  ASSERT_TRUE(registre);
  ui::Grille* grille = registre->grille();
  ASSERT_EQ(grille->texte(1, 1), "");  // an empty flock: the first animal's row takes the empty row
  const auto ficheEntree = [](const char* numero) {
    QWidget* fiche = ui::fenetre("Ident_Entrées");
    if (!fiche) return fiche;
    test::saisir(test::controle(fiche, "MaskEdBoxIdent"), numero);
    test::saisir(test::controle(fiche, "MaskEdBoxDate_3"), "01/03/2009");
    EXPECT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_1"), "Lacaune Lait"));
    EXPECT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_6"), "Brebis lait"));
    return fiche;
  };
  struct Chemin {
    const char* nom;
    std::function<void()> enregistrer;
    QStringList numeros;  // the animals saved, as their rows show them
  };
  const std::vector<Chemin> chemins = {
      {"entry sheet",
       [&] {
         ASSERT_TRUE(test::cliquer(registre, "MenuEntrée"));
         QWidget* fiche = ficheEntree("fr12345678901");
         ASSERT_TRUE(fiche);
         ASSERT_TRUE(test::cliquer(fiche, "Enregistrement"));
         EXPECT_EQ(grille->lignes(), 2) << "the empty row taken";
       },
       {"FR_123_456_78901"}},
      {"the register's own row",
       [&] {
         auto a = test::brebisVierge("FR_123_456_70000");
         a.identite.DateNaissance = "01/03/2009";
         test::ajouterAnimal(a);
         registre->Recharge();
       },
       {"FR_123_456_70000"}},
      {"pedigree sheet",
       [&] {
         ASSERT_TRUE(test::cliquer(registre, "MenuEntrée"));
         QWidget* fiche = ficheEntree("fr12345678902");
         ASSERT_TRUE(fiche);
         ASSERT_TRUE(test::cliquer(fiche, "Suite (Généalogie)"));
         QWidget* genealogie = ui::fenetre("Ident_Généalogie");
         ASSERT_TRUE(genealogie);
         ASSERT_TRUE(test::cliquer(genealogie, "Command1"));
       },
       {"FR_123_456_78902"}},
      {"group entry",
       [&] {
         test::action(registre, "MenuEntréeEngr")->trigger();
         QWidget* fiche = ui::fenetre("Ident_Entrées_Engr");
         ASSERT_TRUE(fiche);
         test::saisir(test::controle(fiche, "MaskEdBoxIdent"), "fr123456");
         test::saisir(test::controle(fiche, "MaskEdBoxDate_3"), "01/03/2009");
         ASSERT_TRUE(test::choisir(test::controle<QComboBox>(fiche, "Combo1_6"), "Brebis lait"));
         for (const char* n : {"00012", "00013"}) {
           test::controle<QComboBox>(fiche, "ComboOrdre")->setEditText(n);
           test::controle<QPushButton>(fiche, "CommandOrdre_1")->click();
         }
         ASSERT_TRUE(test::cliquer(fiche, "Enregistrement"));
       },
       {"FR_123_456_00012", "FR_123_456_00013"}},
  };
  // A double-click on the animal's row: the menu opens and the animal is the current one.
  const auto choisir = [&](const QString& numero, const char* quand) {
    const int ligne = ligneDuNumeroNational(grille, numero);
    ASSERT_GT(ligne, 0) << quand;
    partage::NumAnimalCourant = 0;
    EXPECT_TRUE(test::doubleCliquerMenu(grille, registre->menuFlot(), ligne, 1)) << quand;
    EXPECT_EQ(partage::NumAnimalCourant, numeroAnimal(numero.toStdString())) << quand;
    EXPECT_EQ(partage::IdentAnimalCourant, numero) << quand;
  };
  for (const Chemin& c : chemins) {
    SCOPED_TRACE(c.nom);
    c.enregistrer();
    test::traiterEvenements();
    for (const QString& numero : c.numeros) {
      SCOPED_TRACE(numero.toStdString());
      choisir(numero, "saved");
      // "Fiche", a correction saved: the row is written again.
      ASSERT_TRUE(test::cliquer(registre, "MenuFlotConsEntrée"));
      test::traiterEvenements();
      QWidget* fiche =
          ui::fenetre(ui::estChargee("Ident_Entrées_Engr_Cons") ? "Ident_Entrées_Engr_Cons" : "Ident_Entrées_Cons");
      ASSERT_TRUE(fiche);
      test::saisir(test::controle(fiche, "Text_3"), "F-" + numero.right(2));
      ASSERT_TRUE(test::cliquer(fiche, "Enregistrement"));
      test::traiterEvenements();
      const FichierEnregistrements<EnrIdentite> identites("\\Identite\\Identites.fic");
      EXPECT_EQ(identites.lire(numeroAnimal(numero.toStdString())).Facture, ("F-" + numero.right(2)).toStdString());
      choisir(numero, "corrected");
    }
  }
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  // The sort lists every animal written.
  registre->TrierGrille(1, true);
  EXPECT_EQ(test::textesColonne(grille, 1), (QStringList{"FR_123_456_00012", "FR_123_456_00013", "FR_123_456_70000",
                                                         "FR_123_456_78901", "FR_123_456_78902"}));
}

}  // namespace
}  // namespace korvel
