// The farm identity file, the label-only lists as their editors rewrite them, the checks of a
// typed label, the last record a count names and the two-decimal numbers.
#include <gtest/gtest.h>

#include "Compteur.h"
#include "EnrIdentite.h"
#include "FichierEnregistrements.h"
#include "DossierTemporaire.h"
#include "Exploitation.h"
#include "ListePropositions.h"
#include "Listes.h"
#include "Parametres.h"
#include "Texte.h"

namespace korvel {
namespace {

std::string libelle40(const std::string& s) { return s + std::string(40 - s.size(), ' '); }

// One record as the editors write it: Code four zero bytes, Reserve1 blank, Valeur 0.
std::string ligneEcrite(const std::string& libelle, int numero) {
  return libelle40(libelle) + std::string(4, '\0') + std::string{static_cast<char>(numero & 0xFF), static_cast<char>(numero >> 8)} +
         std::string(40, ' ') + std::string(2, '\0');
}

TEST(ExplAdmin, ReadsNineteenValuesAndMissingOnesAsEmpty) {
  test::DossierTemporaire dossier;
  test::poser("\\ExplAdmin.fic", "\"GAEC du Pr\xE9\",\"012345678\",\"\",\"Le Bourg\",\"12000\",\"Rodez\"\r\n");
  const ExplAdmin e = lireExplAdmin();
  EXPECT_EQ(e[ExplAdmin::Intitule], "GAEC du Pré");
  EXPECT_EQ(e[ExplAdmin::Ville], "Rodez");
  EXPECT_EQ(e[ExplAdmin::Plan], "");
  EXPECT_EQ(ligneExploitation(e), "GAEC du Pré - N° exploitation : 012345678  Le Bourg 12000 Rodez");
  std::filesystem::remove("ExplAdmin.fic");
  EXPECT_EQ(lireExplAdmin().valeurs, ExplAdmin{}.valeurs);
}

TEST(ExplAdmin, WritesOneLineOfNineteenQuotedValuesAsTheyAre) {
  test::DossierTemporaire dossier;
  ExplAdmin e;
  e[ExplAdmin::Intitule] = " GAEC des Prés ";
  e[ExplAdmin::Obs] = "Deux lignes";
  ASSERT_TRUE(ecrireExplAdmin(e));
  std::string attendu = "\" GAEC des Pr\xE9s \"";
  for (int i = 1; i < 17; ++i) attendu += ",\"\"";
  attendu += ",\"Deux lignes\",\"\"\r\n";
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), attendu);

  e[ExplAdmin::Note2] = "dit \"le haut\"";
  EXPECT_FALSE(ecrireExplAdmin(e));
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), attendu) << "a refused value writes nothing";
  EXPECT_FALSE(texteParametreEcrivable("a\rb"));
  EXPECT_FALSE(texteParametreEcrivable("a\nb"));
  EXPECT_TRUE(texteParametreEcrivable("Pré d'en haut, côté sud"));
}

TEST(ListePropositions, LoadsLabelsAsStoredUpToTheFirstLabelBelowZero) {
  test::DossierTemporaire dossier;
  test::poser("\\Propos\\Admin\\Cultures.fic",
              ligneEcrite("Luzerne", 4) + ligneEcrite("Tr\xE8" "fle", 9) + ligneEcrite(" Sorgho", 3) + ligneEcrite("Colza", 5));
  const auto l = lireListePropositions("\\Propos\\Admin\\Cultures.fic");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].texte, "Luzerne");
  EXPECT_EQ(l[0].numero, 4);
  EXPECT_EQ(l[1].texte, "Trèfle");
  EXPECT_TRUE(lireListePropositions("\\Propos\\Admin\\Absent.fic").empty());
}

TEST(ListePropositions, RewritesTheWholeFileNumberedByPositionOrByRow) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Propos/Admin");
  const std::vector<LigneProposition> lignes = {{"Exploitant", 7}, {"Salarié", 0}, {"Apprenti  ", 3}};
  ASSERT_TRUE(ecrireListePropositions("\\Propos\\Admin\\ExplInter.fic", lignes, NumerotationListe::Position));
  EXPECT_EQ(test::octets("\\Propos\\Admin\\ExplInter.fic"),
            ligneEcrite("Exploitant", 1) + ligneEcrite("Salari\xE9", 2) + ligneEcrite("Apprenti", 3));
  ASSERT_TRUE(ecrireListePropositions("\\Propos\\Admin\\ExplInter.fic", lignes, NumerotationListe::Ligne));
  EXPECT_EQ(test::octets("\\Propos\\Admin\\ExplInter.fic"),
            ligneEcrite("Exploitant", 7) + ligneEcrite("Salari\xE9", 0) + ligneEcrite("Apprenti", 3));
  ASSERT_TRUE(ecrireListePropositions("\\Propos\\Admin\\ExplInter.fic", {}, NumerotationListe::Position));
  EXPECT_TRUE(std::filesystem::exists("Propos/Admin/ExplInter.fic"));
  EXPECT_EQ(test::octets("\\Propos\\Admin\\ExplInter.fic"), "");
}

TEST(ListePropositions, ChecksATypedLabel) {
  const std::vector<std::string> lignes = {libelle40("Exploitant"), "Salarié"};
  struct Cas {
    const char* saisi;
    bool modification;
    RefusLibelle refus;
  };
  const Cas cas[] = {
      {"", false, RefusLibelle::Vide},
      {"   ", true, RefusLibelle::Vide},
      {"Apprenti", false, RefusLibelle::Aucun},
      {"  Apprenti", false, RefusLibelle::Aucun},        // the leading blanks are removed
      {"-Apprenti", false, RefusLibelle::Signe},         // would end the list
      {"  (Apprenti)", true, RefusLibelle::Signe},       // in modify mode too
      {"  Exploitant ", false, RefusLibelle::Doublon},   // both trimmed
      {"exploitant", false, RefusLibelle::Aucun},        // letter case counts
      {"Salarie", false, RefusLibelle::Aucun},           // accents count
      {"Exploitant", true, RefusLibelle::Aucun},         // no duplicate test when modifying
      {"Élève", false, RefusLibelle::Aucun},
      {"0 Stagiaire", false, RefusLibelle::Aucun},
  };
  for (const Cas& c : cas) EXPECT_EQ(examinerLibelle(c.saisi, lignes, c.modification), c.refus) << c.saisi;
  EXPECT_EQ(libelleAStocker("  Apprenti  "), "Apprenti  ");
}

TEST(Compteurs, TheLastRecordIsTheCountButNeverPastTheWholeRecordsOfTheFile) {
  test::DossierTemporaire dossier;
  const Compteur c{"\\Identite\\CourEssai.fic", "\\Identite\\Essai.fic", 10};
  test::poser(c.fichier, std::string(35, 'x'));
  test::poser(c.chemin, "2\r\n");
  EXPECT_EQ(dernierEnregistrement(c), 2);
  test::poser(c.chemin, "9\r\n");
  EXPECT_EQ(dernierEnregistrement(c), 3);
  test::poser(c.chemin, "0\r\n");
  EXPECT_EQ(dernierEnregistrement(c), 0);
}

TEST(Compteurs, AReaderCanDecodeTheFieldsItNeedsOnly) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Identite");
  const FichierEnregistrements<EnrIdentite> f("\\Identite\\Identites.fic");
  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = "FR123";
  i.Ordre = "Rosette";
  i.Statut = "S";
  i.Categorie = "Brebis lait";
  ASSERT_TRUE(f.ecrire(1, i));
  std::vector<EnrIdentite> lus;
  f.parcourirChamps(2, {"NumNational", "Statut", "Categorie"}, [&](int, const EnrIdentite& r) { lus.push_back(r); });
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[0].NumNational, "FR123");
  EXPECT_EQ(lus[0].Statut, "S");
  EXPECT_EQ(lus[0].Categorie, "Brebis lait");
  EXPECT_EQ(lus[0].Ordre, "") << "a field not named is not decoded";
  EXPECT_EQ(lus[1].NumNational, "") << "past the end of the file: blank";
}

TEST(Texte, TwoDecimalsWithAPoint) {
  EXPECT_EQ(deuxDecimales(5), "5.00");
  EXPECT_EQ(deuxDecimales(0.25 * 20), "5.00");
  EXPECT_EQ(deuxDecimales(6.2), "6.20");
  EXPECT_EQ(deuxDecimales(0.1 * 12), "1.20");
  EXPECT_EQ(deuxDecimales(-0.5), "-0.50");
  EXPECT_EQ(deuxDecimales(0), "0.00");
}

}  // namespace
}  // namespace korvel
