/*
 * Checks the one-line settings files, from the text parser alone up to the readers of particular
 * files. Most cases first make a DossierTemporaire, put exact bytes there with test::poser or save
 * through ecrireParametres, then compare the values read with the bytes on disk. A path with a
 * leading backslash lands under that folder, where the plain relative paths of std::filesystem
 * find the same file. Stored bytes are Windows-1252 and the values handed back UTF-8, so é is the
 * single byte E9 on disk.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Chemins.h"
#include "Compteur.h"
#include "DelaisEtPlans.h"
#include "DossierTemporaire.h"
#include "Exploitation.h"
#include "Fichiers.h"
#include "Parametres.h"

namespace korvel {
namespace {

TEST(Parametres, ParsesTheSequentialFormat) {
  struct Cas {
    const char* texte;
    std::vector<std::string> valeurs;
  };
  // A comma outside quotes opens another value, even an empty one, while a line end merely closes
  // the current one: "1," gives "1" and "", two lines of one value give two values, and an empty
  // text gives none. Blanks around unquoted values are dropped.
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
  // An empty value is written as nothing at all, hence the leading comma; only the text gets
  // quotes.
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
  // entierParametre counts from 1: position 2 is the 123 held at index 1, and position 7, past the
  // two values of the file, gives 0.
  EXPECT_EQ(entierParametre(lireParametres("\\ExplAdmin.fic"), 2), 123);
  EXPECT_EQ(entierParametre(lireParametres("\\ExplAdmin.fic"), 7), 0);
}

TEST(Parametres, TextsThatCannotBeReadBackAreRefused) {
  test::DossierTemporaire dossier;
  for (const char* t : {"a\"b", "a\rb", "a\nb"}) {
    const Resultat r = ecrireParametres("\\ExplAdmin.fic", {ValeurParametre::texte(t)});
    EXPECT_FALSE(r) << t;
  }
  // A refused text leaves no file at all, not even an empty one.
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
  // poser made the only file here, so a second entry would be a leftover of the failed save.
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

namespace korvel {
namespace {

// A UTF-8 byte-order mark (EF BB BF) that another editor left at the very start of a settings or
// count file reads as nothing in every reader of those files; anywhere else its bytes are text as
// any others (each byte one Windows-1252 character).
TEST(Parametres, AByteOrderMarkAtTheStartOfATextFileReadsAsNothing) {
  const std::string marque = "\xEF\xBB\xBF";
  // lire turns whatever its reader returns into one text, so that readers of switches, numbers and
  // texts can share the loop below.
  struct Cas {
    const char* quoi;
    std::string_view fichier;
    std::string octets;
    std::function<std::string()> lire;
    std::string attendu;
  };
  const auto plans = [] {
    std::string s;
    for (bool b : lirePlans()) s += b ? '1' : '0';
    return s;
  };
  // Asking for 3 columns gives four flags: a leading 1, then the file's own values, so 1,0,1 reads
  // as 1101.
  const auto colonnes = [] {
    std::string s;
    for (bool b : colonnesVisibles(chemins::IdentParametres, 3)) s += b ? '1' : '0';
    return s;
  };
  // Two plan cases expect 1011 for different reasons: in the first the file holds 1,0,1,1 after a
  // skipped mark, in the other the second value is a mark followed by 1, which does not read as 1
  // and leaves that switch off. With the mark twice, the first is dropped and the second stays as
  // three characters before the 1.
  const Cas cas[] = {
      {"the plan switches", chemins::Plans, marque + "1,0,1,1\r\n", plans, "1011"},
      {"the delays", chemins::PropViande, marque + "147,30,8,17,60\r\n",
       [] { return std::to_string(lirePropViande().DureeGestation); }, "147"},
      {"a count file", compteurs::Agenda.chemin, marque + "3\r\n",
       [] { return std::to_string(lireCompteur(compteurs::Agenda)); }, "3"},
      {"a register's columns", chemins::IdentParametres, marque + "1,0,1\r\n", colonnes, "1101"},
      {"a quoted text first", chemins::ExplAdmin, marque + "\"Ferme du Pr\xE9\",\"123\"\r\n",
       [] { return lireExplAdmin()[ExplAdmin::Intitule]; }, "Ferme du Pré"},
      {"a settings file read as found", "\\Propos\\Essai.fic", marque + "12,\"a\"\r\n",
       [] {
         const auto v = lireParametres("\\Propos\\Essai.fic");
         return v.empty() ? std::string("(rien)") : v.front() + "|" + std::to_string(v.size());
       },
       "12|2"},
      // Only at the start, and only the whole mark, once.
      {"the mark after the first value", chemins::Plans, "1," + marque + "1,1,1\r\n", plans, "1011"},
      {"the mark twice", "\\Propos\\Essai.fic", marque + marque + "1\r\n",
       [] { return lireParametres("\\Propos\\Essai.fic").front(); }, "ï»¿1"},
      {"two bytes of the mark", "\\Propos\\Essai.fic", "\xEF\xBB" "1\r\n",
       [] { return lireParametres("\\Propos\\Essai.fic").front(); }, "ï»1"},
      {"a file of the mark alone", chemins::Plans, marque, plans, "0000"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Several cases write the same path, so each gets a folder of its own.
    test::DossierTemporaire dossier;
    test::poser(std::string(c.fichier), c.octets);
    EXPECT_EQ(c.lire(), c.attendu);
    EXPECT_EQ(test::octets(std::string(c.fichier)), c.octets) << "read, not rewritten";
  }
}

}  // namespace
}  // namespace korvel
