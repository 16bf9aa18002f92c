// The first start: the data tree it makes in an empty folder, byte for byte, and what it does
// with a folder that already holds data or that cannot be written.
#include "Initialisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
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

// A reference row: label 40, code 4, number 2, reserve 40, value 2, which makes 88 bytes.
constexpr std::size_t kLigne = 88;

// Where a data path lies on disk.
fs::path surDisque(std::string_view cheminDonnees) { return chemin(cheminDonnees); }

// The marker file is added by hand to the first start's files; as this is a set, a path given
// twice counts once.
std::set<std::string> cheminsAttendus() {
  std::set<std::string> s{"\\Init.fic"};
  for (const auto& f : attendu::premierDemarrage()) s.insert(f.chemin);
  return s;
}

std::set<std::string> cles(const std::map<std::string, std::string>& m) {
  std::set<std::string> s;
  for (const auto& [k, v] : m) s.insert(k);
  return s;
}

// A test name made of the path's letters and digits.
std::string nomDeTest(const std::string& chemin) {
  std::string n;
  for (unsigned char c : chemin) n += std::isalnum(c) && c < 0x80 ? static_cast<char>(c) : '_';
  return n;
}

Resultat demarrer(Demarrage* etat = nullptr) { return preparerDonnees(etat); }

// --- The expected lines themselves, checked once against literal bytes. ---

TEST(ContenuAttendu, ReferenceRowLayout) {
  const std::string l = attendu::ligne("Béliers", "0.30", 7, 300);
  ASSERT_EQ(l.size(), kLigne);
  // In single-byte text the label takes 7 bytes, so 33 blanks fill it to 40. The \xE9 escape ends
  // where it should because the next letter, l, is not a hexadecimal digit.
  EXPECT_EQ(l.substr(0, 40), "B\xE9liers" + std::string(33, ' '));
  EXPECT_EQ(l.substr(40, 4), "0.30");
  // The explicit length is needed: built from the literal alone, the string would stop before the
  // zero byte.
  EXPECT_EQ(l.substr(44, 2), std::string("\x07\x00", 2));
  EXPECT_EQ(l.substr(46, 40), std::string(40, ' '));
  // 300 is 0x012C, stored low byte first.
  EXPECT_EQ(l.substr(86, 2), std::string("\x2C\x01", 2));
}

TEST(ContenuAttendu, SettingsLines) {
  EXPECT_EQ(attendu::premierDemarrage("\\ExplAdmin.fic")->octets,
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  // The line opens with a comma: its first field is empty, and dropping it would move the other
  // settings one place.
  EXPECT_EQ(attendu::premierDemarrage("\\Propos\\Paramètres\\ReproParamètres.fic")->octets,
            ",1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  EXPECT_EQ(attendu::premierDemarrage("\\Propos\\Paramètres\\IdentParamètres.fic")->octets,
            "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0\r\n");
}

// --- A first start in an empty folder. ---

TEST(PremierDemarrage, MakesEveryFolder) {
  DossierTemporaire dossier;
  Demarrage etat{};
  const Resultat r = demarrer(&etat);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(etat, Demarrage::Cree);
  for (const auto& d : attendu::dossiers()) EXPECT_TRUE(fs::is_directory(surDisque(d))) << d;
  const auto trouves = attendu::sousDossiers();
  EXPECT_EQ(std::set<std::string>(trouves.begin(), trouves.end()),
            std::set<std::string>(attendu::dossiers().begin(), attendu::dossiers().end()));
}

TEST(PremierDemarrage, WritesExactlyTheExpectedFiles) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  // Equality, not inclusion: a file made beyond the expected ones fails too.
  EXPECT_EQ(cles(attendu::contenu()), cheminsAttendus());
}

TEST(PremierDemarrage, InitHoldsOneAfterwards) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  EXPECT_EQ(octets("\\Init.fic"), "1\r\n");
}

TEST(PremierDemarrage, InitHoldingZeroRunsTheCreation) {
  DossierTemporaire dossier;
  poser("\\Init.fic", "0\r\n");
  Demarrage etat{};
  ASSERT_TRUE(demarrer(&etat).ok);
  // Cree and not Complete: a marker at 0 with nothing else beside it does not count as data
  // already there.
  EXPECT_EQ(etat, Demarrage::Cree);
  EXPECT_EQ(octets("\\Init.fic"), "1\r\n");
  EXPECT_EQ(cles(attendu::contenu()), cheminsAttendus());
}

TEST(PremierDemarrage, FilesMadeOnlyByTheirFirstUseAreAbsent) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  // This list is kept apart from the expected table: if one of these paths were added there, the
  // comparison of sets would accept it, and this loop would still fail. Using exists also refuses
  // a folder of that name.
  for (const char* absent :
       {"\\Sanitaire\\TotBat.fic", "\\Sanitaire\\Batiments.fic", "\\Propos\\Sanitaire\\Batiments.fic",
        "\\Propos\\Sanitaire\\PropMedic.fic", "\\Agendas\\Agenda.fic", "\\Identite\\Identites.fic",
        "\\Identite\\Généa.fic", "\\Identite\\Sorties.fic", "\\Identite\\Etat.fic", "\\Identite\\AnimLots.fic",
        "\\Identite\\Lots.fic", "\\Identite\\MvtLots.fic", "\\Identite\\Portées.fic", "\\Identite\\RotCultures.fic",
        "\\Identite\\CourAnimal.fic", "\\Production\\Viande.fic", "\\Production\\Lait.fic",
        "\\Production\\Lacta.fic", "\\Production\\Performances.fic", "\\Sanitaire\\Medic.fic",
        "\\Sanitaire\\OrdoMedic.fic", "\\Sanitaire\\ProvOrdo.fic", "\\Sanitaire\\Repro.fic",
        "\\Propos\\Admin\\PropFournAnim.fic", "\\Propos\\Admin\\PropBat.fic", "\\Propos\\Admin\\PropParcelles.fic",
        "\\Propos\\Animaux\\PropReproFem.fic", "\\Propos\\Animaux\\PropReproMâles.fic"})
    EXPECT_FALSE(fs::exists(surDisque(absent))) << absent;
}

TEST(PremierDemarrage, SecondCallChangesNothing) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  const auto avant = attendu::contenu();
  Demarrage etat{};
  ASSERT_TRUE(demarrer(&etat).ok);
  EXPECT_EQ(etat, Demarrage::DejaPret);
  EXPECT_EQ(attendu::contenu(), avant);
}

// Each file of the first start, one test per file.
class FichierDuPremierDemarrage : public testing::TestWithParam<attendu::Fichier> {};

TEST_P(FichierDuPremierDemarrage, HoldsItsFirstContents) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  const auto& f = GetParam();
  ASSERT_TRUE(fs::is_regular_file(surDisque(f.chemin))) << f.chemin;
  // A file listed without bytes is only checked for presence here; the breed and affection lists
  // have their own tests below.
  if (f.octets) {
    EXPECT_EQ(octets(f.chemin), *f.octets) << f.chemin;
  }
}

// GoogleTest wants test names that are unique and made of letters, digits or underscores:
// \ExplAdmin.fic becomes _ExplAdmin_fic. Two paths that differ just by punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Tous, FichierDuPremierDemarrage, testing::ValuesIn(attendu::premierDemarrage()),
                         [](const auto& info) { return nomDeTest(info.param.chemin); });

// --- The two long lists, whose rows are checked by their structure. ---

struct Rangee {
  // The function rangees fills these by position, so their order is tied to its braces; it is not
  // the order on disk, where the number comes before the reserve.
  std::string libelle, code, reserve;
  int numero = 0, valeur = 0;
};

std::vector<Rangee> rangees(const std::string& octetsListe) {
  // This check reports a bad size without stopping, hence the loop's own bound, which leaves out
  // an incomplete last row.
  EXPECT_EQ(octetsListe.size() % kLigne, 0u);
  std::vector<Rangee> v;
  auto entier = [&](std::size_t i) {
    // Going through unsigned char keeps a byte above 0x7F from spreading its sign over the other
    // half; the cast to 16 bits then restores the sign of the whole: 2C 01 gives 300, FF FF gives
    // -1.
    return static_cast<int>(static_cast<std::int16_t>(static_cast<unsigned char>(octetsListe[i]) |
                                                      (static_cast<unsigned char>(octetsListe[i + 1]) << 8)));
  };
  for (std::size_t o = 0; o + kLigne <= octetsListe.size(); o += kLigne)
    v.push_back({octetsListe.substr(o, 40), octetsListe.substr(o + 40, 4), octetsListe.substr(o + 46, 40),
                 entier(o + 44), entier(o + 86)});
  return v;
}

std::string sansBlancsFinaux(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Every row is read (its first byte is not below "0"), labels are distinct, the reserve blank.
void verifierRangeesLisibles(const std::vector<Rangee>& v) {
  std::set<std::string> libelles;
  for (const auto& r : v) {
    // Compared unsigned: an accented capital is above 0x7F and, where char is signed, would read
    // as negative and fail.
    EXPECT_GE(static_cast<unsigned char>(r.libelle[0]), static_cast<unsigned char>('0')) << r.libelle;
    EXPECT_TRUE(libelles.insert(sansBlancsFinaux(r.libelle)).second) << "twice: " << r.libelle;
    EXPECT_EQ(r.reserve, std::string(40, ' ')) << r.libelle;
    EXPECT_EQ(r.valeur, 0) << r.libelle;
  }
}

TEST(PremierDemarrage, BreedList) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  const auto v = rangees(octets("\\Propos\\Animaux\\Races.fic"));
  ASSERT_EQ(v.size(), 48u);
  verifierRangeesLisibles(v);
  std::set<int> codes;
  for (const auto& r : v) {
    // Code: two digits then two blanks; Numero its value; the label is the name alone.
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(r.code[0])) &&
                std::isdigit(static_cast<unsigned char>(r.code[1])))
        << r.code;
    EXPECT_EQ(r.code.substr(2), "  ") << r.libelle;
    // The conversion cannot throw here: the assertion above has already stopped the test unless
    // both characters are digits. A code of "31" with two blanks must go with the number 31.
    EXPECT_EQ(r.numero, std::stoi(r.code.substr(0, 2))) << r.libelle;
    EXPECT_TRUE(codes.insert(r.numero).second) << "code twice: " << r.code;
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(r.libelle[0]))) << r.libelle;
  }
  const auto lacaune = std::find_if(v.begin(), v.end(), [](const Rangee& r) {
    return r.libelle == attendu::texte("Lacaune Lait", 40);
  });
  // This has to be an assertion that stops the test, as the next lines dereference the iterator.
  ASSERT_NE(lacaune, v.end());
  EXPECT_EQ(lacaune->code, "31  ");
  EXPECT_EQ(lacaune->numero, 31);
  // The default breed of the display settings is one of the list.
  EXPECT_TRUE(codes.count(14));
}

TEST(PremierDemarrage, AffectionList) {
  DossierTemporaire dossier;
  ASSERT_TRUE(demarrer().ok);
  const auto v = rangees(octets("\\Propos\\Sanitaire\\Affections.fic"));
  ASSERT_EQ(v.size(), 45u);
  verifierRangeesLisibles(v);
  for (const auto& r : v) {
    // Unlike the breeds, these rows have no code and share the number 1, so the label alone tells
    // them apart.
    EXPECT_EQ(r.code, "    ") << r.libelle;
    EXPECT_EQ(r.numero, 1) << r.libelle;
  }
}

// --- A folder that already holds data, without a first start recorded. ---

struct DonneesPresentes {
  const char* nom;
  const char* init;  // content of \Init.fic, nullptr when missing
  std::vector<std::pair<std::string, std::string>> fichiers;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type; without it a failure would print the raw bytes of the structure.
void PrintTo(const DonneesPresentes& d, std::ostream* os) { *os << d.nom; }

std::string enregistrement(char c, std::size_t longueur) { return std::string(longueur, c); }

class DossierAvecDonnees : public testing::TestWithParam<DonneesPresentes> {};

// Places the case's files, starts, then checks that the marker is at 1, that the files placed are
// untouched and that the others of a first start are added. The state must be Complete, which sets
// this apart from a creation from nothing.
TEST_P(DossierAvecDonnees, OnlyAddsWhatIsMissing) {
  DossierTemporaire dossier;
  const auto& cas = GetParam();
  if (cas.init) poser("\\Init.fic", cas.init);
  for (const auto& [chemin, contenu] : cas.fichiers) poser(chemin, contenu);

  Demarrage etat{};
  const Resultat r = demarrer(&etat);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(etat, Demarrage::Complete);
  EXPECT_EQ(octets("\\Init.fic"), "1\r\n");

  std::set<std::string> poses;
  for (const auto& [chemin, contenu] : cas.fichiers) {
    poses.insert(chemin);
    EXPECT_EQ(octets(chemin), contenu) << chemin << " was changed";
  }
  for (const auto& f : attendu::premierDemarrage()) {
    // A file placed by the case keeps its own bytes, checked above, so the first contents do not
    // apply to it.
    if (poses.count(f.chemin)) continue;
    ASSERT_TRUE(fs::is_regular_file(surDisque(f.chemin))) << f.chemin << " was not added";
    if (f.octets) {
      EXPECT_EQ(octets(f.chemin), *f.octets) << f.chemin;
    }
  }
  auto attendus = cheminsAttendus();
  // Some placed files, such as \Agendas\Agenda.fic, are not made by a first start and have to be
  // added here; paths in both lists merge in the set.
  attendus.insert(poses.begin(), poses.end());
  EXPECT_EQ(cles(attendu::contenu()), attendus);
}

// One row in place of the usual 48, with a label starting with a digit, which BreedList refuses in
// a fresh list: replacing the list or adding rows to it would show.
const std::string kRaceModifiee = attendu::ligne("31 Lacaune de mon voisin", "31", 1);

// Each case leaves a different trace, down to a single day note, and each must be enough for the
// folder to be taken as holding data.
INSTANTIATE_TEST_SUITE_P(
    Cas, DossierAvecDonnees,
    testing::Values(
        DonneesPresentes{"AnimalsAndListsWithoutInit",
                         nullptr,
                         {{"\\Identite\\Identites.fic", enregistrement('I', 1288)},
                          {"\\Identite\\CourIdentites.fic", "1\r\n"},
                          {"\\Propos\\Animaux\\Races.fic", kRaceModifiee},
                          {"\\Propos\\Admin\\PropFournAnim.fic", enregistrement('F', 568)},
                          {"\\Propos\\Admin\\PropTiersFournAnim.fic", "1\r\n"}}},
        DonneesPresentes{"AnimalsAndListsWithInitAtZero",
                         "0\r\n",
                         {{"\\Identite\\Identites.fic", enregistrement('I', 1288)},
                          {"\\Propos\\Animaux\\Races.fic", kRaceModifiee},
                          {"\\Propos\\Admin\\PropFournAnim.fic", enregistrement('F', 568)}}},
        DonneesPresentes{"DayNoteOnly", nullptr, {{"\\Agendas\\20260101.rtf", "{\\rtf1 Tonte}"}}},
        DonneesPresentes{"BreedingEwesOnly",
                         nullptr,
                         {{"\\Propos\\Animaux\\PropReproFem.fic", enregistrement('R', 2067)},
                          {"\\Propos\\Animaux\\PropAnimReproFem.fic", "1\r\n"}}},
        DonneesPresentes{"BuildingInterventionsOnly",
                         nullptr,
                         {{"\\Propos\\Sanitaire\\Batiments.fic", attendu::ligne("Paillage", "", 1)},
                          {"\\Sanitaire\\Batiments.fic", enregistrement('B', 352)},
                          {"\\Sanitaire\\TotBat.fic", "1\r\n"}}},
        DonneesPresentes{"AgendaOnly",
                         nullptr,
                         {{"\\Agendas\\Agenda.fic", enregistrement('A', 274)},
                          {"\\Agendas\\CourAgenda.fic", "1\r\n"},
                          {"\\Propos\\Agendas\\Ident.fic", attendu::ligne("Pesée mensuelle", "", 1)}}}),
    [](const auto& info) { return std::string(info.param.nom); });

// --- A creation that cannot be finished. ---

class CreationEmpechee : public testing::TestWithParam<const char*> {};

// A start that fails must leave a tree the next one can finish: once the obstacle is gone, the
// second run has to reach the same files and bytes as a start in an empty folder.
TEST_P(CreationEmpechee, ReportsTheFailureAndIsTriedAgain) {
  DossierTemporaire dossier;
  const std::string obstacle = GetParam();
  // A folder where the file must go: no write can replace it, whoever runs the tests.
  fs::create_directories(surDisque(obstacle));

  const Resultat r = demarrer();
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
  // The check is is_regular_file and not exists, since in one case the obstacle is itself a folder
  // named \Init.fic.
  EXPECT_FALSE(fs::is_regular_file(surDisque("\\Init.fic"))) << "the first start was recorded as done";

  // This deletes a folder only when it is empty, so it would throw if the failed start had put
  // something inside.
  fs::remove(surDisque(obstacle));
  Demarrage etat{};
  const Resultat r2 = demarrer(&etat);
  ASSERT_TRUE(r2.ok) << r2.message;
  EXPECT_EQ(octets("\\Init.fic"), "1\r\n");
  EXPECT_EQ(cles(attendu::contenu()), cheminsAttendus());
  for (const auto& f : attendu::premierDemarrage())
    if (f.octets) {
    EXPECT_EQ(octets(f.chemin), *f.octets) << f.chemin;
  }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, CreationEmpechee,
                         testing::Values("\\Propos\\Animaux\\Races.fic", "\\Agendas\\CourAgenda.fic",
                                         "\\ExplAdmin.fic", "\\Propos\\Paramètres\\MvtsParamètres.fic",
                                         "\\Init.fic"),
                         [](const auto& info) { return nomDeTest(info.param); });

TEST(PremierDemarrage, FailedCreationLeavesInitAtZero) {
  DossierTemporaire dossier;
  poser("\\Init.fic", "0\r\n");
  // The parent folders are made too, so the start meets a tree already begun. The 0 must survive
  // the failure: with 1 there, the next start would take the work as done.
  fs::create_directories(surDisque("\\Propos\\Sanitaire\\Plans.fic"));
  EXPECT_FALSE(demarrer().ok);
  EXPECT_EQ(octets("\\Init.fic"), "0\r\n");
}

// --- A first start already recorded. ---

TEST(PremierDemarrage, InitAtOneInAnEmptyFolderDoesNothing) {
  DossierTemporaire dossier;
  poser("\\Init.fic", "1\r\n");
  Demarrage etat{};
  ASSERT_TRUE(demarrer(&etat).ok);
  // The marker alone decides: at 1, nothing is made again, even though the folders and files are
  // absent.
  EXPECT_EQ(etat, Demarrage::DejaPret);
  EXPECT_EQ(cles(attendu::contenu()), std::set<std::string>{"\\Init.fic"});
  EXPECT_TRUE(attendu::sousDossiers().empty());
  EXPECT_EQ(octets("\\Init.fic"), "1\r\n");
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Unlike the cases above, no record or note is placed: edited lists and settings alone must be
// kept, and the marker still ends at 1.
TEST(PremierDemarrage, EditedListsWithoutInitAreKept) {
  // A folder copied in with its reference lists and settings but no records yet.
  test::DossierTemporaire dossier;
  const std::string races = attendu::ligne("31 Lacaune de mon voisin", "31", 1);
  test::poser("\\Propos\\Animaux\\Races.fic", races);
  test::poser("\\Propos\\Agendas\\Ident.fic", attendu::ligne("Tonte", "", 1));
  test::poser("\\ExplAdmin.fic", "\"GAEC du Pré\",\"123\"\r\n");
  ASSERT_TRUE(preparerDonnees());
  EXPECT_EQ(test::octets("\\Propos\\Animaux\\Races.fic"), races);
  EXPECT_EQ(test::octets("\\Propos\\Agendas\\Ident.fic"), attendu::ligne("Tonte", "", 1));
  EXPECT_EQ(test::octets("\\ExplAdmin.fic"), "\"GAEC du Pré\",\"123\"\r\n");
  EXPECT_EQ(test::octets("\\Init.fic"), "1\r\n");
  // Keeping the edited lists must not stop the other files from being added. This path is relative
  // to the working folder, so the test expects the data tree to lie there.
  EXPECT_TRUE(std::filesystem::is_regular_file("Propos/Animaux/Entrées.fic"));
}

}  // namespace
}  // namespace korvel
