#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "Fichiers.h"
#include "Parametres.h"

namespace korvel {
namespace {

TEST(Parametres, ParsesTheSequentialFormat) {
  struct Cas {
    const char* texte;
    std::vector<std::string> valeurs;
  };
  const Cas cas[] = {
      {"1,1,0\r\n", {"1", "1", "0"}},
      {",1,1\r\n", {"", "1", "1"}},
      {"\"\",\"\",\"\"\r\n", {"", "", ""}},
      {"\"Ferme, du Pré\",\"12\"\r\n", {"Ferme, du Pré", "12"}},
      {" 145 , 250,8\r\n", {"145", "250", "8"}},
      {"1,\r\n", {"1", ""}},
      {"1\r\n2\r\n", {"1", "2"}},
      {"", {}},
  };
  for (const auto& c : cas) EXPECT_EQ(analyserValeurs(c.texte), c.valeurs) << c.texte;
}

TEST(Parametres, WritesOneLineWithQuotedTexts) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Propos");
  ASSERT_TRUE(ecrireParametres("\\Propos\\Essai.fic", {ValeurParametre::vide(), ValeurParametre::nombre(1),
                                                       ValeurParametre::texte("Pré"), ValeurParametre::decimal(0.25),
                                                       ValeurParametre::nombre(-3)}));
  EXPECT_EQ(test::octets("\\Propos\\Essai.fic"), ",1,\"Pr\xE9\",0.25,-3\r\n");
  EXPECT_EQ(lireParametres("\\Propos\\Essai.fic"), (std::vector<std::string>{"", "1", "Pré", "0.25", "-3"}));
}

TEST(Parametres, MissingValuesReadAsEmpty) {
  test::DossierTemporaire dossier;
  test::poser("\\ExplAdmin.fic", "\"Ferme\",\"123\"\r\n");
  const auto v = lireParametres("\\ExplAdmin.fic", 19);
  ASSERT_EQ(v.size(), 19u);
  EXPECT_EQ(v[0], "Ferme");
  EXPECT_EQ(v[18], "");
  EXPECT_EQ(lireParametres("\\Absent.fic", 3), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(entierParametre(lireParametres("\\ExplAdmin.fic"), 2), 123);
  EXPECT_EQ(entierParametre(lireParametres("\\ExplAdmin.fic"), 7), 0);
}

TEST(Parametres, TextsThatCannotBeReadBackAreRefused) {
  test::DossierTemporaire dossier;
  for (const char* t : {"a\"b", "a\rb", "a\nb"}) {
    const Resultat r = ecrireParametres("\\ExplAdmin.fic", {ValeurParametre::texte(t)});
    EXPECT_FALSE(r) << t;
  }
  EXPECT_FALSE(std::filesystem::exists("ExplAdmin.fic"));
}

TEST(Parametres, FailedWriteKeepsTheOldContent) {
  test::DossierTemporaire dossier;
  test::poser("\\Propos\\Paramètres\\Plans.fic", "1,1,1,1\r\n");
  // The disk fills up while the new content is written.
  essai::echouerALEcriture(1);
  EXPECT_FALSE(ecrireParametres("\\Propos\\Paramètres\\Plans.fic", {ValeurParametre::nombre(0)}));
  essai::echouerALEcriture(0);
  EXPECT_EQ(test::octets("\\Propos\\Paramètres\\Plans.fic"), "1,1,1,1\r\n");
  // Nothing is left beside it.
  int fichiers = 0;
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator("Propos/Paramètres")) ++fichiers;
  EXPECT_EQ(fichiers, 1);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(Parametres, AFolderWhereTheFileShouldBeReadsAsMissing) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories("Propos/Paramètres/Ecran.fic");
  EXPECT_EQ(lireParametres("\\Propos\\Paramètres\\Ecran.fic", 2), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace korvel
