// The prescription sheets with the real intervention sheets: two lines typed through
// "Sanitaire_Prescriptions" opened by the entry sheet's prescriptions button, the intervention saved
// for two animals (each its copies of the lines), then a saved line corrected through
// "Sanitaire_Prescriptions_Cons" opened by a click on its row, and the correction's summary taken
// from the corrected line.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "Catalogue.h"
#include "Compteur.h"
#include "EnrEtat.h"
#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "EssaiBoites.h"
#include "EssaiSanitaire.h"
#include "FeuilleOrdonnance.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "OctetsAttendus.h"
#include "SanitaireInterventions.h"
#include "SanitaireInterventionsCons.h"

namespace korvel {
// A namespace of its own: the test files of this folder are compiled together.
namespace essai_ordonnances_bout {

// Length in bytes of one prescription line, in the waiting file as in the saved one. Line k
// therefore starts at (k - 1) * 746, which the byte comparisons below rely on.
constexpr int kLongueurOrdo = 746;

// GoogleTest builds a new fixture for each test, so the constructor adds its two medicines before
// every test body. The expected dates, withdrawal days and row counts below derive from those two
// entries.
class OrdonnancesBoutEnBout : public test::EssaiSanitaire {
 protected:
  OrdonnancesBoutEnBout() {
    for (const char* nom : {"Oxytétra LA", "Vétalgine"}) {
      EnrPropMedic m;
      m.Nom = nom;
      m.MatiereActive = "Substance";
      m.Quantite = "2";
      m.Unite = "ml";
      m.Par = "10 kg";  // not a row of the default list: the box keeps its first row
      m.FoisParJour = "1";
      // The two medicines differ in duration and milk withdrawal so that a mix-up between lines
      // shows: Oxytétra LA has 3 days and 7, Vétalgine 2 days and 4.
      m.Jours = nom[0] == 'O' ? "3" : "2";
      m.RemanenceLait = nom[0] == 'O' ? "7" : "4";
      m.RemanenceViande = "28";
      int n = 0;
      // A fatal ASSERT cannot be used in a constructor because it returns from the function, so a
      // failed addition is only recorded here.
      EXPECT_TRUE(ajouterMedicament(m, n));
    }
  }

  // Adds a ewe and writes her state record under the same number, with the same national number.
  // The returned record number is what the tests put in column 0 of the animals grid.
  static int brebis(const std::string& numero) {
    const int n = test::ajouterAnimal(test::brebisVierge(numero));
    EnrEtat e = EnrEtat::disposition().vierge();
    e.NumNational = numero;
    test::ecrireEtat(n, e);
    return n;
  }

  // One line typed through the prescription sheet that the entry sheet's button opens.
  static void prescrire(QWidget* intervention, const QString& medicament) {
    // The ASSERTs in this helper leave only the helper: the calling test carries on, and a line
    // that was not entered shows up in its later checks of the grid.
    ASSERT_TRUE(test::cliquer(intervention, "Command0"));
    auto* f = dynamic_cast<sanitaire::FeuilleOrdonnance*>(ui::fenetre(sanitaire::kPrescriptions));
    ASSERT_NE(f, nullptr);
    auto* liste = test::controle<QListView>(f, "List0");
    // The limit of -1 asks for all matches rather than the first, so the size check also catches a
    // medicine listed twice.
    const QModelIndexList trouves =
        liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, medicament, -1, Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1);
    liste->setCurrentIndex(trouves[0]);
    // Setting the current index from code does not emit clicked, so the signal is sent by hand
    // after the selection.
    emit liste->clicked(trouves[0]);
    ASSERT_TRUE(test::cliquer(f, "Command1"));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(sanitaire::kPrescriptions));
  }
};

TEST_F(OrdonnancesBoutEnBout, DeuxLignesSaisiesPuisUneCorrigee) {
  const int a = brebis("FR1");
  const int b = brebis("FR2");
  sanitaire::Sanitaire* sanitaire = ouvrir();
  ui::Grille* animaux = sanitaire->grille2();
  // Row 0 is the header, so three rows hold two animals.
  animaux->setLignes(3);
  for (int r = 1; r <= 2; ++r) {
    animaux->setTexte(r, 0, QString::number(r == 1 ? a : b));
    animaux->setTexte(r, 2, r == 1 ? "FR1" : "FR2");
  }
  emit animaux->boutonDroit(1, 0, Qt::RightButton);
  test::traiterEvenements();
  auto* fiche = qobject_cast<sanitaire::Sanitaire_Interventions*>(ui::fenetre(sanitaire::kInterventions));
  ASSERT_NE(fiche, nullptr);
  // The digits are typed without separators; the lines entered next show this date as 12/03/2010.
  test::saisir(test::controle(fiche, "MaskEdBoxDate_0"), "12032010");

  prescrire(fiche, "Oxytétra LA");
  prescrire(fiche, "Vétalgine");
  ui::Grille* lignes = fiche->grille();
  ASSERT_EQ(lignes->lignes(), 3);
  // The end date is the start plus the duration: 12 March plus 3 days gives 15/03/2010, and the
  // second line with its 2 days gives 14/03/2010. Columns 7 and 9 carry the milk and meat
  // withdrawals.
  EXPECT_EQ(ligne(lignes, 1), (QStringList{"1", "Oxytétra LA", "Substance", "12/03/2010", "15/03/2010", "",
                                           "2 ml /kg 1 fois/jr pdt  3 jrs", "7", "", "28", ""}));
  EXPECT_EQ(lignes->texte(2, 0), "2");
  EXPECT_EQ(lignes->texte(2, 4), "14/03/2010");
  EXPECT_EQ(lireCompteur(compteurs::ProvOrdo), 2);
  // The waiting lines are read before the intervention is saved, so the expected bytes do not
  // depend on what the save does to that file.
  const std::string provisoires = test::octets(compteurs::ProvOrdo.fichier);
  ASSERT_EQ(provisoires.size(), 2u * kLongueurOrdo);

  test::controle<QComboBox>(fiche, "Combo1_0")->setEditText("Dr Martin");
  test::controle<QComboBox>(fiche, "Combo1_1")->setEditText("Piétin");
  test::controle<QLineEdit>(fiche, "Text_0")->setText("ORD-5");
  ASSERT_TRUE(test::cliquer(fiche, "Command1"));
  test::traiterEvenements();
  ASSERT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));

  // Each animal its copies of the two lines, numbered animal after animal.
  std::string attendu;
  for (int n = 1; n <= 4; ++n)
    attendu += test::Octets().e(n).t("ORD-5", 20).str() +
               provisoires.substr(static_cast<std::size_t>(((n - 1) % 2) * kLongueurOrdo + 22), kLongueurOrdo - 22);
  EXPECT_EQ(test::octets(compteurs::Ordo.fichier), attendu);
  EXPECT_EQ(lireCompteur(compteurs::Ordo), 4);
  EXPECT_EQ(FichierEnregistrements<EnrMedic>(std::string(compteurs::Medic.fichier)).lire(1).RemanenceLait, "7");

  // The first animal's intervention corrected: a click on its first line opens the line, whose
  // milk withdrawal becomes 20 days; the correction's summary then takes it.
  sanitaire->Recharge();
  // The correction sheet is opened directly, so the selected row and the current intervention
  // number are set first.
  sanitaire->grille1()->setLigne(1);
  partage::NumMedicCourant = 1;
  auto* cons = dynamic_cast<sanitaire::Sanitaire_Interventions_Cons*>(ui::OuvrirFenetre(sanitaire::kInterventionsCons));
  ASSERT_NE(cons, nullptr);
  ui::Grille* g = cons->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{1, 2}));
  test::cliquerCellule(g, 1, 1);
  test::traiterEvenements();
  auto* ligneCons = dynamic_cast<sanitaire::FeuilleOrdonnance*>(ui::fenetre(sanitaire::kPrescriptionsCons));
  ASSERT_NE(ligneCons, nullptr);
  EXPECT_EQ(ligneCons->ligneAffichee(), 1);
  EXPECT_EQ(test::texteBoite(test::controle(ligneCons, "TextNb_3")), "7");
  const std::string autres = test::octets(compteurs::Ordo.fichier).substr(kLongueurOrdo);
  test::controle<QLineEdit>(ligneCons, "TextNb_3")->setText("20");
  ASSERT_TRUE(test::cliquer(ligneCons, "Command1"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kPrescriptionsCons));
  const EnrOrdo corrigee = FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).lire(1);
  EXPECT_EQ(corrigee.RemanenceLait, "20");
  EXPECT_EQ(corrigee.NumOrdonnance, "ORD-5");
  EXPECT_EQ(test::octets(compteurs::Ordo.fichier).substr(kLongueurOrdo), autres);
  // The open grid shows the new value in the same row, with no row added for the correction.
  EXPECT_EQ(g->texte(1, 7), "20");
  EXPECT_EQ(g->lignes(), 3);

  ASSERT_TRUE(test::cliquer(cons, "Command1"));
  test::traiterEvenements();
  ASSERT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
  // The corrected line now has 20 days against 4 for the other, and the summary holds 20. The
  // second animal's intervention keeps 7, since its own copies were not touched.
  EXPECT_EQ(FichierEnregistrements<EnrMedic>(std::string(compteurs::Medic.fichier)).lire(1).RemanenceLait, "20");
  EXPECT_EQ(FichierEnregistrements<EnrMedic>(std::string(compteurs::Medic.fichier)).lire(2).RemanenceLait, "7");
}

TEST_F(OrdonnancesBoutEnBout, UnMedicamentAjouteAuCatalogueParLePlusGardeLesChoix) {
  auto* f = dynamic_cast<sanitaire::FeuilleOrdonnance*>(ui::afficher(sanitaire::kReproPrescriptions));
  ASSERT_NE(f, nullptr);
  test::activer(f);
  // An entry other than the first is chosen, so a box reset to its first row would be noticed.
  test::choisir(test::controle<QComboBox>(f, "Combo1_0"), test::controle<QComboBox>(f, "Combo1_0")->itemText(1));
  const QString mode = test::texteBoite(test::controle(f, "Combo1_0"));
  ASSERT_TRUE(test::cliquer(f, "Commandplus0"));
  QWidget* catalogue = ui::fenetre(QStringLiteral("PropSanitMédicaments"));
  ASSERT_NE(catalogue, nullptr);
  test::activer(catalogue);
  EnrPropMedic m;
  m.Nom = "Albendazole";
  int n = 0;
  // The medicine is added straight to the catalogue while its window is open; activating the
  // prescription sheet again must then list three, the fixture's two and this one.
  ASSERT_TRUE(ajouterMedicament(m, n));
  test::activer(f);
  EXPECT_EQ(test::controle<QListView>(f, "List0")->model()->rowCount(), 3);
  EXPECT_EQ(test::texteBoite(test::controle(f, "Combo1_0")), mode);
}

// Each intervention sheet's grid of prescription lines names the line of each row it writes after a
// save: the line a prescription sheet saved (a waiting line on the entry sheets, a corrected line
// on the correction sheet) and the lines the correction sheet lists.
TEST_F(OrdonnancesBoutEnBout, ChaqueRangeeEcriteApresUnEnregistrementNommeSaLigne) {
  const int a = brebis("FR1");
  sanitaire::Sanitaire* sanitaire = ouvrir();
  ui::Grille* animaux = sanitaire->grille2();
  animaux->setTexte(1, 0, QString::number(a));
  animaux->setTexte(1, 2, "FR1");
  // Set by the second case and used by the third, through capture by reference.
  sanitaire::Sanitaire_Interventions_Cons* cons = nullptr;
  struct Cas {
    const char* nom;
    std::function<ui::Grille*()> enregistrer;  // the sheet's grid after the save
    std::vector<int> lignes;                   // the line each row names
  };
  // The cases run in this order and build on each other: the second saves the sheet the first left
  // open, and the third corrects a line in the window the second opened.
  const std::vector<Cas> cas = {
      {"Sanitaire_Interventions: two lines waiting",
       [&]() -> ui::Grille* {
         emit animaux->boutonDroit(1, 0, Qt::RightButton);
         test::traiterEvenements();
         auto* fiche = qobject_cast<sanitaire::Sanitaire_Interventions*>(ui::fenetre(sanitaire::kInterventions));
         // A lambda that returns a value cannot use ASSERT, so a failed step returns null and the
         // loop's check on the grid stops the test.
         if (!fiche) return nullptr;
         test::saisir(test::controle(fiche, "MaskEdBoxDate_0"), "12032010");
         prescrire(fiche, "Oxytétra LA");
         prescrire(fiche, "Vétalgine");
         return fiche->grille();
       },
       {1, 2}},
      {"Sanitaire_Interventions_Cons: the lines of the intervention saved",
       [&]() -> ui::Grille* {
         QWidget* fiche = ui::fenetre(sanitaire::kInterventions);
         if (!fiche) return nullptr;
         test::controle<QComboBox>(fiche, "Combo1_0")->setEditText("Dr Martin");
         test::controle<QComboBox>(fiche, "Combo1_1")->setEditText("Piétin");
         test::controle<QLineEdit>(fiche, "Text_0")->setText("ORD-5");
         if (!test::cliquer(fiche, "Command1")) return nullptr;
         test::traiterEvenements();
         sanitaire->Recharge();
         sanitaire->grille1()->setLigne(1);
         partage::NumMedicCourant = 1;
         cons =
             dynamic_cast<sanitaire::Sanitaire_Interventions_Cons*>(ui::OuvrirFenetre(sanitaire::kInterventionsCons));
         return cons ? cons->grille() : nullptr;
       },
       {1, 2}},
      {"Sanitaire_Interventions_Cons: a line corrected",
       [&]() -> ui::Grille* {
         if (!cons) return nullptr;
         // Row 2 is clicked, so a sheet that always took the first line would leave this row's
         // milk withdrawal at 4 instead of 20.
         test::cliquerCellule(cons->grille(), 2, 1);
         test::traiterEvenements();
         QWidget* ligne = ui::fenetre(sanitaire::kPrescriptionsCons);
         if (!ligne) return nullptr;
         test::controle<QLineEdit>(ligne, "TextNb_3")->setText("20");
         if (!test::cliquer(ligne, "Command1")) return nullptr;
         test::traiterEvenements();
         EXPECT_EQ(cons->grille()->texte(2, 7), "20");
         return cons->grille();
       },
       {1, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ui::Grille* g = c.enregistrer();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(messages().journal.empty()) << textesAffiches().join("|").toStdString();
    std::vector<int> lignes;
    // Reading starts at row 1 to skip the header, and comparing whole vectors also catches a
    // missing or extra row.
    for (int r = 1; r < g->lignes(); ++r) lignes.push_back(g->numero(r));
    EXPECT_EQ(lignes, c.lignes);
  }
}

}  // namespace essai_ordonnances_bout
}  // namespace korvel
