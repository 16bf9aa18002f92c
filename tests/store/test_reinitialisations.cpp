// The two re-initialisations of the main window: the reference lists ("Initialisation des
// Propositions") and the record files ("Initialisation des Fichiers d'enregistrements").
#include "Initialisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "ContenuAttendu.h"
#include "DossierTemporaire.h"
#include "Fichiers.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {

using test::DossierTemporaire;
using test::octets;
using test::poser;
namespace attendu = test::attendu;

using Contenu = std::map<std::string, std::string>;

// Where a data path lies on disk.
fs::path surDisqueReinit(std::string_view cheminDonnees) { return chemin(cheminDonnees); }

// Matched by whole folder path, so \Propos\Paramètres stays outside this group although it also
// lies under \Propos; the settings have their own tests. A file such as \ExplAdmin.fic belongs to
// neither group.
const std::vector<std::string> kDossiersListes = {"\\Propos\\Admin", "\\Propos\\Animaux", "\\Propos\\Sanitaire",
                                                  "\\Propos\\Agendas"};
// \Sanitaire here and \Propos\Sanitaire above are different folders, and each holds a
// Batiments.fic in the tree in use. The list re-initialisation keeps the one under \Propos, while
// the record re-initialisation deletes this one.
const std::vector<std::string> kDossiersEnregistrements = {"\\Sanitaire", "\\Identite", "\\Production",
                                                           "\\Agendas"};

// The folder must equal one of the entries exactly. A prefix test would be wrong here: "\Propos"
// paths would start to overlap between groups.
bool dansUnDe(const std::string& chemin, const std::vector<std::string>& dossiers) {
  return std::find(dossiers.begin(), dossiers.end(), attendu::dossierDe(chemin)) != dossiers.end();
}

// The files of a part of the tree: those whose folder is (or is not) among `dossiers`.
Contenu partie(const Contenu& tout, const std::vector<std::string>& dossiers, bool dedans) {
  // With `dedans` false the result is the complement, so the two calls split the tree with no file
  // in both parts and none lost.
  Contenu c;
  for (const auto& [chemin, o] : tout)
    if (dansUnDe(chemin, dossiers) == dedans) c.emplace(chemin, o);
  return c;
}

// The first-start files of some folders, as a first start wrote them.
Contenu premiersFichiers(const Contenu& premierDemarrage, const std::vector<std::string>& dossiers) {
  return partie(premierDemarrage, dossiers, true);
}

// Filler of a chosen size. Each file that uses it in donneesEnService has its own letter, so bytes
// that land in the wrong file show up in a comparison of contents.
std::string rec(char c, std::size_t n) { return std::string(n, c); }

// A data tree in use: records everywhere, lists edited, settings changed.
const std::vector<std::pair<std::string, std::string>>& donneesEnService() {
  // Built once, at the first call, and handed to every test by reference. Sizes are written as
  // number of records times record size where there are several, and agree with the count file
  // beside them: Identites.fic is 3 * 1288 bytes and CourIdentites.fic says 3. The plain counts
  // are all above zero, so a reset to "0" can be told from a file left alone.
  static const std::vector<std::pair<std::string, std::string>> d = {
      {"\\ExplAdmin.fic", attendu::valeurs({"\"GAEC des Causses\"", "\"012345678\"", "\"\"", "\"Le Bourg\"",
                                            "\"12100\"", "\"Millau\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                            "\"FR_012_345\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                            "\"\""})},
      // Records and day notes.
      {"\\Agendas\\Agenda.fic", rec('A', 2 * 274)},
      {"\\Agendas\\CourAgenda.fic", "2\r\n"},
      {"\\Agendas\\20260101.rtf", "{\\rtf1 Tonte des agnelles}"},
      {"\\Identite\\Identites.fic", rec('I', 3 * 1288)},
      {"\\Identite\\CourIdentites.fic", "3\r\n"},
      {"\\Identite\\Généa.fic", rec('G', 3 * 1804)},
      {"\\Identite\\Lots.fic", rec('L', 398)},
      {"\\Identite\\CourLots.fic", "1\r\n"},
      {"\\Identite\\CourMvtLots.fic", "4\r\n"},
      {"\\Identite\\RotCultures.fic", rec('C', 368)},
      {"\\Identite\\CourRotCultures.fic", "1\r\n"},
      {"\\Identite\\CourAnimal.fic", "1,\"FR1234567890\",0,\"\",\"\"\r\n"},
      {"\\Production\\Viande.fic", rec('V', 824)},
      {"\\Production\\CourViande.fic", "1\r\n"},
      {"\\Production\\CourPerf.fic", "7\r\n"},
      {"\\Sanitaire\\Medic.fic", rec('M', 788)},
      {"\\Sanitaire\\CourMedic.fic", "1\r\n"},
      {"\\Sanitaire\\ProvOrdo.fic", rec('P', 746)},
      {"\\Sanitaire\\CourProvOrdo.fic", "1\r\n"},
      {"\\Sanitaire\\Batiments.fic", rec('B', 352)},
      {"\\Sanitaire\\TotBat.fic", "1\r\n"},
      {"\\Sanitaire\\Repro.fic", rec('R', 652)},
      {"\\Sanitaire\\CourRepro.fic", "1\r\n"},
      // Address book, farm lists and breeding stock.
      {"\\Propos\\Admin\\PropFournAnim.fic", rec('F', 568)},
      {"\\Propos\\Admin\\PropTiersFournAnim.fic", "1\r\n"},
      {"\\Propos\\Admin\\PropParcelles.fic", rec('Q', 2 * 568)},
      {"\\Propos\\Admin\\PropExplParcelles.fic", "2\r\n"},
      {"\\Propos\\Admin\\Cultures.fic", attendu::ligne("Luzerne", "", 1)},
      {"\\Propos\\Admin\\Notes.txt", "à garder ?"},
      {"\\Propos\\Animaux\\Races.fic", attendu::ligne("31 Lacaune du voisin", "31", 1)},
      {"\\Propos\\Animaux\\PropViande.fic", attendu::valeurs({"150", "250", "8", "17", "70"})},
      {"\\Propos\\Animaux\\PropReproFem.fic", rec('E', 2 * 2067)},
      {"\\Propos\\Animaux\\PropAnimReproFem.fic", "2\r\n"},
      {"\\Propos\\Animaux\\PropReproMâles.fic", rec('H', 2067)},
      {"\\Propos\\Animaux\\PropAnimReproMâles.fic", "1\r\n"},
      {"\\Propos\\Sanitaire\\Batiments.fic", attendu::ligne("Paillage", "", 1) + attendu::ligne("Curage", "", 2)},
      {"\\Propos\\Sanitaire\\PropMedic.fic", rec('D', 696)},
      {"\\Propos\\Sanitaire\\PropSanitMedic.fic", "1\r\n"},
      {"\\Propos\\Sanitaire\\Plans.fic", attendu::valeurs({"0", "1", "0", "1"})},
      {"\\Propos\\Sanitaire\\Affections.fic", attendu::ligne("Piétin", "", 1)},
      {"\\Propos\\Agendas\\Ident.fic", attendu::ligne("Pesée", "", 1)},
      {"\\Propos\\Agendas\\Tonte.fic", attendu::ligne("Tonte", "", 1)},
      // Every settings file of \Propos\Paramètres, changed.
      {"\\Propos\\Paramètres\\Affichages.fic", attendu::valeurs({"1", "8", "2", "3", "31", "4", "1", "5", "6"})},
      {"\\Propos\\Paramètres\\IdentParamètres.fic", attendu::valeurs(attendu::repete("0", 35))},
      {"\\Propos\\Paramètres\\ReproParamètres.fic", attendu::valeurs(attendu::suivi({""}, attendu::repete("0", 17)))},
      {"\\Propos\\Paramètres\\SanitaireParamètres.fic", attendu::valeurs(attendu::repete("0", 16))},
      {"\\Propos\\Paramètres\\ViandeParamètres.fic", attendu::valeurs(attendu::repete("0", 18))},
      {"\\Propos\\Paramètres\\MvtsParamètres.fic", attendu::valeurs(attendu::repete("0", 34))},
  };
  return d;
}

// googletest makes a new fixture object for each test, so the changes one test makes to the tree
// do not carry over to the next.
class Reinitialisation : public testing::Test {
 protected:
  // The order matters: the first start fills the tree, its contents are copied, and only then is
  // the data in use laid over it. Taking premier_ after the loop would make it equal to avant_,
  // and the tests could no longer tell a reset file from an untouched one. A failed ASSERT here
  // keeps the test body from running.
  void SetUp() override {
    const Resultat r = preparerDonnees();
    ASSERT_TRUE(r.ok) << r.message;
    premier_ = attendu::contenu();
    for (const auto& [chemin, o] : donneesEnService()) poser(chemin, o);
    avant_ = attendu::contenu();
  }

  // As a member it exists before SetUp runs preparerDonnees, and it lasts until the test has
  // ended.
  DossierTemporaire dossier_;
  Contenu premier_;  // the tree just after the first start
  Contenu avant_;    // the tree in use, before the re-initialisation
};

// --- "Initialisation des Propositions" ---

const std::set<std::string> kGardesParLesListes = {"\\Propos\\Animaux\\PropReproFem.fic",
                                                   "\\Propos\\Animaux\\PropReproMâles.fic",
                                                   "\\Propos\\Sanitaire\\Batiments.fic"};

// The settings folder holds six files; the three not named here (Affichages, ReproParamètres,
// MvtsParamètres) must come through the list re-initialisation with the user's values.
const std::set<std::string> kParametresReecrits = {"\\Propos\\Paramètres\\IdentParamètres.fic",
                                                   "\\Propos\\Paramètres\\SanitaireParamètres.fic",
                                                   "\\Propos\\Paramètres\\ViandeParamètres.fic"};

// The expected tree is the first-start contents of the list folders, with the three kept files put
// back as they were in use. Comparing whole maps checks names as well as bytes, so a leftover file
// fails the test just as a missing one does.
TEST_F(Reinitialisation, ListsFoldersBackToTheirFirstContents) {
  const Resultat r = initialiserPropositions();
  ASSERT_TRUE(r.ok) << r.message;

  Contenu voulu = premiersFichiers(premier_, kDossiersListes);
  for (const auto& g : kGardesParLesListes) voulu[g] = avant_.at(g);
  EXPECT_EQ(partie(attendu::contenu(), kDossiersListes, true), voulu);
}

// premier_ was written by the program itself, so a fault shared by the first start and the
// re-initialisation would pass the test above. This one compares with the separate table of
// attendu::premierDemarrage instead.
TEST_F(Reinitialisation, ListsMatchTheirFirstBytes) {
  ASSERT_TRUE(initialiserPropositions().ok);
  for (const auto& f : attendu::premierDemarrage()) {
    if (!dansUnDe(f.chemin, kDossiersListes)) continue;
    ASSERT_TRUE(fs::is_regular_file(surDisqueReinit(f.chemin))) << f.chemin;
    // Some entries may carry no expected bytes; for those, only the presence of a regular file is
    // checked.
    if (f.octets) {
      EXPECT_EQ(octets(f.chemin), *f.octets) << f.chemin;
    }
  }
}

// All five were added by donneesEnService. Notes.txt shows that the removal is not confined to
// .fic files, and Tonte.fic that a list unknown to the first start goes too.
TEST_F(Reinitialisation, ListsRemovesTheAddressBookAndExtraFiles) {
  ASSERT_TRUE(initialiserPropositions().ok);
  for (const char* parti : {"\\Propos\\Admin\\PropFournAnim.fic", "\\Propos\\Admin\\PropParcelles.fic",
                            "\\Propos\\Admin\\Notes.txt", "\\Propos\\Sanitaire\\PropMedic.fic",
                            "\\Propos\\Agendas\\Tonte.fic"})
    EXPECT_FALSE(fs::exists(surDisqueReinit(parti))) << parti;
}

// The records and their count part ways here: PropReproFem.fic keeps its 2 * 2067 = 4134 bytes
// while PropAnimReproFem.fic goes from 2 to 0.
TEST_F(Reinitialisation, ListsKeepBreedingStockButResetTheirCounts) {
  ASSERT_TRUE(initialiserPropositions().ok);
  for (const auto& g : kGardesParLesListes) EXPECT_EQ(octets(g), avant_.at(g)) << g;
  EXPECT_EQ(octets("\\Propos\\Animaux\\PropAnimReproFem.fic"), "0\r\n");
  EXPECT_EQ(octets("\\Propos\\Animaux\\PropAnimReproMâles.fic"), "0\r\n");
}

TEST_F(Reinitialisation, ListsRewriteOnlyThreeSettingsFiles) {
  ASSERT_TRUE(initialiserPropositions().ok);
  const Contenu apres = attendu::contenu("\\Propos\\Paramètres");
  for (const auto& [chemin, o] : avant_) {
    if (attendu::dossierDe(chemin) != "\\Propos\\Paramètres") continue;
    // A missing file must stop the test here, because the at() calls below would throw on it.
    ASSERT_TRUE(apres.count(chemin)) << chemin << " was deleted";
    if (kParametresReecrits.count(chemin))
      EXPECT_EQ(apres.at(chemin), *attendu::premierDemarrage(chemin)->octets) << chemin;
    else
      EXPECT_EQ(apres.at(chemin), o) << chemin << " was rewritten";
  }
  // The loop walks the files that existed before, so it cannot see a new one; the total of six
  // catches a file added to the folder.
  EXPECT_EQ(apres.size(), 6u);
}

TEST_F(Reinitialisation, ListsLeaveRecordsAndFarmIdentity) {
  ASSERT_TRUE(initialiserPropositions().ok);
  const Contenu apres = attendu::contenu();
  EXPECT_EQ(partie(apres, kDossiersEnregistrements, true), partie(avant_, kDossiersEnregistrements, true));
  EXPECT_EQ(apres.at("\\ExplAdmin.fic"), avant_.at("\\ExplAdmin.fic"));
  // donneesEnService does not touch \Init.fic, so this value dates from the first start and has to
  // survive the re-initialisation.
  EXPECT_EQ(apres.at("\\Init.fic"), "1\r\n");
}

TEST_F(Reinitialisation, ListsMakeAMissingAppointmentListsFolder) {
  // The whole folder goes, files included, so the call has to create the directory before it can
  // write the lists in it.
  fs::remove_all(surDisqueReinit("\\Propos\\Agendas"));
  ASSERT_TRUE(initialiserPropositions().ok);
  EXPECT_EQ(attendu::contenu("\\Propos\\Agendas"), premiersFichiers(premier_, {"\\Propos\\Agendas"}));
}

// A directory bearing the file's name blocks the write. Unlike a read-only attribute, this also
// works when the tests run under an account that ignores permissions. The regular file must be
// removed first, since create_directories does not replace it.
TEST_F(Reinitialisation, ListsReportAFileThatCannotBeWritten) {
  fs::remove(surDisqueReinit("\\Propos\\Animaux\\Races.fic"));
  fs::create_directories(surDisqueReinit("\\Propos\\Animaux\\Races.fic"));
  const Resultat r = initialiserPropositions();
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
}

// --- "Initialisation des Fichiers d'enregistrements" ---

TEST_F(Reinitialisation, RecordsLeaveOnlyCountFilesAtZero) {
  const Resultat r = initialiserFichiersEnregistrements();
  ASSERT_TRUE(r.ok) << r.message;
  const Contenu voulu = premiersFichiers(premier_, kDossiersEnregistrements);
  EXPECT_EQ(partie(attendu::contenu(), kDossiersEnregistrements, true), voulu);
  // Guards the loop below, which would pass without checking anything if the expected part were
  // empty.
  ASSERT_EQ(voulu.size(), 15u);
  for (const auto& [chemin, o] : voulu) EXPECT_EQ(o, "0\r\n") << chemin;
}

// CourAnimal.fic and TotBat.fic are deleted along with the records, whereas the other count files
// are rewritten at zero. ProvOrdo.fic shows the usual pair: the record file disappears and its
// CourProvOrdo.fic stays with "0".
TEST_F(Reinitialisation, RecordsDeleteRecordFilesDayNotesAndBuildingCount) {
  ASSERT_TRUE(initialiserFichiersEnregistrements().ok);
  for (const char* parti :
       {"\\Agendas\\Agenda.fic", "\\Agendas\\20260101.rtf", "\\Identite\\Identites.fic", "\\Identite\\Généa.fic",
        "\\Identite\\Lots.fic", "\\Identite\\RotCultures.fic", "\\Identite\\CourAnimal.fic",
        "\\Production\\Viande.fic", "\\Sanitaire\\Medic.fic", "\\Sanitaire\\ProvOrdo.fic",
        "\\Sanitaire\\Batiments.fic", "\\Sanitaire\\TotBat.fic", "\\Sanitaire\\Repro.fic"})
    EXPECT_FALSE(fs::exists(surDisqueReinit(parti))) << parti;
  EXPECT_EQ(octets("\\Sanitaire\\CourProvOrdo.fic"), "0\r\n");
}

// Passing false on both sides compares everything outside the four record folders, so
// \ExplAdmin.fic, the lists and all the settings must be byte for byte as they were in use.
TEST_F(Reinitialisation, RecordsLeaveListsAndSettings) {
  ASSERT_TRUE(initialiserFichiersEnregistrements().ok);
  EXPECT_EQ(partie(attendu::contenu(), kDossiersEnregistrements, false),
            partie(avant_, kDossiersEnregistrements, false));
}

// Only \Production is removed, yet the call must succeed as a whole and give that folder back its
// zero counts.
TEST_F(Reinitialisation, RecordsMakeAMissingRecordFolder) {
  fs::remove_all(surDisqueReinit("\\Production"));
  ASSERT_TRUE(initialiserFichiersEnregistrements().ok);
  EXPECT_EQ(attendu::contenu("\\Production"), premiersFichiers(premier_, {"\\Production"}));
}

TEST_F(Reinitialisation, RecordsReportAFileThatCannotBeWritten) {
  // CourLots.fic is chosen because this re-initialisation has to rewrite it at zero; a directory
  // in its place makes that write fail, and the result must carry a message.
  fs::remove(surDisqueReinit("\\Identite\\CourLots.fic"));
  fs::create_directories(surDisqueReinit("\\Identite\\CourLots.fic"));
  const Resultat r = initialiserFichiersEnregistrements();
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
}

// Both in a row leave a tree equal to a first start, but for what the lists keep.
TEST_F(Reinitialisation, BothInARowGiveBackAFirstStart) {
  ASSERT_TRUE(initialiserFichiersEnregistrements().ok);
  ASSERT_TRUE(initialiserPropositions().ok);
  // Starts from the first-start tree and puts back seven files in their in-use state: the three
  // the lists keep, the farm identity and the three settings files that are not rewritten. The
  // comparison covers the entire tree, so any other trace of use fails it.
  Contenu voulu = premier_;
  for (const auto& g : kGardesParLesListes) voulu[g] = avant_.at(g);
  for (const char* garde : {"\\ExplAdmin.fic", "\\Propos\\Paramètres\\Affichages.fic",
                            "\\Propos\\Paramètres\\ReproParamètres.fic", "\\Propos\\Paramètres\\MvtsParamètres.fic"})
    voulu[garde] = avant_.at(garde);
  EXPECT_EQ(attendu::contenu(), voulu);
}

}  // namespace
}  // namespace korvel
