// Appends over damaged data folders, as every save makes them: the number taken at the moment of the
// save, the record written, then the count. Whatever the damage (a count behind or ahead of its
// file, an empty or cut file, a missing or unreadable count, a folder in place of the file), no
// record that was there is touched and no count names a record that was not written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrSortie.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Suppression.h"

namespace korvel {
namespace {

using test::DossierTemporaire;
using test::octets;
using test::poser;

// Every count of the record folders, whose appends never overwrite a record.
const Compteur kDossiersEnregistrements[] = {
    compteurs::Agenda, compteurs::Identites, compteurs::AnimLots, compteurs::Lots,  compteurs::MvtLots,
    compteurs::Portees, compteurs::RotCultures, compteurs::Viande, compteurs::Lait, compteurs::Lacta,
    compteurs::Perf,   compteurs::Medic,    compteurs::Ordo,     compteurs::ProvOrdo, compteurs::Repro,
    compteurs::Batiments};

// Slot k of a file of records of length l: recognisable bytes, none of them zero.
std::string brut(int k, int l) {
  std::string s(static_cast<std::size_t>(l), static_cast<char>('A' + k % 26));
  s[0] = static_cast<char>(k);
  return s;
}
std::string bruts(int combien, int l) {
  std::string s;
  for (int k = 1; k <= combien; ++k) s += brut(k, l);
  return s;
}

// An append as a save makes it, in raw bytes: the number, the record, then the count.
Resultat ajouter(const Compteur& c, int& n) {
  if (Resultat r = prochainNumero(c, n); !r) return r;
  if (Resultat r = ecrireBloc(c.fichier, static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(c.longueur),
                              brut(90, c.longueur));
      !r)
    return r;
  return ecrireCompteur(c, n);
}

// A damaged folder: what the record file holds (in slots of its length, halves allowed) and what its
// count file holds (nothing: no count file), and the number the next record must take.
struct Degat {
  const char* nom;
  double slotsSurDisque;
  std::optional<std::string> compte;
  int attendu;
};
const Degat kDegats[] = {
    {"sound", 3, "3\r\n", 4},
    {"count behind at 0", 3, "0\r\n", 4},
    {"count one behind", 3, "2\r\n", 4},
    {"count ahead", 3, "53\r\n", 54},
    {"empty file", 0, "3\r\n", 4},
    {"file cut inside a record", 2.5, "1\r\n", 4},
    {"no count file", 3, std::nullopt, 4},
    {"unreadable count", 3, "abc\r\n", 4},
};

TEST(Ajouts, NoAppendOverwritesARecordOfTheRecordFolders) {
  for (const Compteur& c : kDossiersEnregistrements) {
    for (const Degat& d : kDegats) {
      DossierTemporaire dossier;
      const std::string cas = std::string(c.fichier) + ", " + d.nom;
      const std::string avant = bruts(3, c.longueur).substr(0, static_cast<std::size_t>(d.slotsSurDisque * c.longueur));
      poser(c.fichier, avant);
      if (d.compte) poser(c.chemin, *d.compte);
      int n = 0;
      ASSERT_TRUE(ajouter(c, n)) << cas;
      EXPECT_EQ(n, d.attendu) << cas;
      const std::string apres = octets(c.fichier);
      // Every byte that was there stays; the new record sits whole in its own slot, named by the count.
      EXPECT_EQ(apres.substr(0, avant.size()), avant) << cas;
      ASSERT_EQ(apres.size(), static_cast<std::size_t>(n) * static_cast<std::size_t>(c.longueur)) << cas;
      EXPECT_EQ(apres.substr(static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(c.longueur)), brut(90, c.longueur))
          << cas;
      EXPECT_EQ(octets(c.chemin), std::to_string(n) + "\r\n") << cas;
    }
  }
}

TEST(Ajouts, AFolderInPlaceOfTheRecordFileRefusesTheRecordAndLeavesTheCount) {
  for (const Compteur& c : kDossiersEnregistrements) {
    DossierTemporaire dossier;
    ASSERT_TRUE(creerDossier(c.fichier));
    poser(c.chemin, "7\r\n");
    int n = 0;
    const Resultat r = ajouter(c, n);
    EXPECT_FALSE(r) << c.fichier;
    EXPECT_NE(r.message.find(nomAffiche(c.fichier)), std::string::npos) << r.message;
    EXPECT_EQ(octets(c.chemin), "7\r\n") << c.fichier;
  }
}

// Record n of the four animal files belongs to animal n: a new animal goes past the longest of them.
TEST(Ajouts, ANewAnimalGoesPastTheLongestOfTheFourAnimalFiles) {
  const struct {
    const char* fichier;
    int longueur;
  } animaux[] = {{"\\Identite\\Identites.fic", 1288},
                 {"\\Identite\\Etat.fic", EnrEtat::disposition().longueur()},
                 {"\\Identite\\Généa.fic", EnrGenea::disposition().longueur()},
                 {"\\Identite\\Sorties.fic", EnrSortie::disposition().longueur()}};
  for (const auto& plusLong : animaux) {
    for (const char* compte : {"0\r\n", "2\r\n"}) {
      DossierTemporaire dossier;
      for (const auto& f : animaux) poser(f.fichier, bruts(&f == &plusLong ? 5 : 2, f.longueur));
      poser(compteurs::Identites.chemin, compte);
      int n = 0;
      ASSERT_TRUE(prochainNumero(compteurs::Identites, n));
      EXPECT_EQ(n, 6) << plusLong.fichier << " " << compte;
      EXPECT_EQ(dernierSlotEcrit(compteurs::Identites), 5);
    }
  }
}

// Under \Propos a count set back on purpose is followed: the next entries overwrite the records.
TEST(Ajouts, CountsOfTheSettingsFoldersAreFollowedAsTheyStand) {
  for (const Compteur& c : {compteurs::ReproFem, compteurs::TiersAdmin, compteurs::SanitMedic}) {
    DossierTemporaire dossier;
    poser(c.fichier, bruts(3, c.longueur));
    poser(c.chemin, "0\r\n");
    int n = 0;
    ASSERT_TRUE(prochainNumero(c, n));
    EXPECT_EQ(n, 1) << c.fichier;
  }
}

// One message for every full file, whatever the count or the file says, never a wrapped number.
TEST(Ajouts, AFullFileSaysSoWithoutWrappingRound) {
  const std::string plein =
      "Le fichier \\Agendas\\Agenda.fic est plein : il ne peut tenir plus de 32767 enregistrements.\r"
      "Rien n'a été enregistré.";
  struct Cas {
    const char* nom;
    const char* compte;
    std::uint64_t slotsSurDisque;
    int combien;
  };
  const Cas cas[] = {{"count at the limit", "32767\r\n", 0, 1},
                     {"three entries past the limit", "32765\r\n", 0, 3},
                     {"many entries past the limit", "32767\r\n", 0, 32767},
                     {"count behind a full file", "0\r\n", 32767, 1}};
  for (const Cas& k : cas) {
    DossierTemporaire dossier;
    poser(compteurs::Agenda.chemin, k.compte);
    poser(compteurs::Agenda.fichier, "");
    std::filesystem::resize_file("Agendas/Agenda.fic", k.slotsSurDisque * 274);
    int premier = 0;
    const Resultat r = prochainsNumeros(compteurs::Agenda, k.combien, premier);
    EXPECT_FALSE(r) << k.nom;
    EXPECT_EQ(r.message, plein) << k.nom;
  }
  DossierTemporaire dossier;
  poser(compteurs::Agenda.chemin, "32764\r\n");
  int premier = 0;
  ASSERT_TRUE(prochainsNumeros(compteurs::Agenda, 3, premier));
  EXPECT_EQ(premier, 32765);
}

TEST(Ajouts, ACompletedSaveNeverSetsACountBack) {
  DossierTemporaire dossier;
  poser(compteurs::Viande.chemin, "5\r\n");
  ASSERT_TRUE(avancerCompteur(compteurs::Viande, 3));
  EXPECT_EQ(octets(compteurs::Viande.chemin), "5\r\n");
  ASSERT_TRUE(avancerCompteur(compteurs::Viande, 6));
  EXPECT_EQ(octets(compteurs::Viande.chemin), "6\r\n");
  // A count file that holds no number is written.
  poser(compteurs::Viande.fichier, bruts(4, 824));
  for (const char* compte : {"", "xyz\r\n"}) {
    poser(compteurs::Viande.chemin, compte);
    ASSERT_TRUE(avancerCompteur(compteurs::Viande, 4));
    EXPECT_EQ(octets(compteurs::Viande.chemin), "4\r\n");
  }
}

TEST(Ajouts, NeverWrittenAndDeletedSlotsAreSkipped) {
  const std::pair<std::string, bool> cas[] = {
      {std::string(20, '\0'), true}, {std::string(1, '\0'), true},   {"@@@", true},
      {"@@@FR1234", true},           {"", false},                    {"FR1234", false},
      {std::string("\0A", 2), false}, {std::string("A\0", 2), false}, {"@@", false}};
  for (const auto& [champ, saute] : cas) EXPECT_EQ(estSupprime(champ), saute) << champ.size();
}

// The fault-injection hook of the tests makes the Nth write fail as a full disk does, undone.
TEST(Ajouts, TheTestHookFailsTheNthWriteAndLeavesNoPartialRecord) {
  DossierTemporaire dossier;
  poser(compteurs::Agenda.chemin, "0\r\n");
  poser(compteurs::Agenda.fichier, "");
  essai::echouerALEcriture(2);
  int n = 0;
  ASSERT_TRUE(prochainNumero(compteurs::Agenda, n));
  ASSERT_TRUE(ecrireBloc(compteurs::Agenda.fichier, 0, brut(1, 274)));
  const Resultat r = ecrireBloc(compteurs::Agenda.fichier, 274, brut(2, 274));
  EXPECT_FALSE(r);
  EXPECT_EQ(r.message, "Écriture impossible dans le fichier \\Agendas\\Agenda.fic : le disque est plein.\rRien n'a "
                       "été enregistré dans ce fichier.");
  EXPECT_EQ(octets(compteurs::Agenda.fichier), brut(1, 274));
  // One write fails, not the next ones.
  EXPECT_TRUE(ecrireFichierEntier(compteurs::Agenda.chemin, "1\r\n"));
  EXPECT_EQ(essai::ecrituresComptees(), 3);
  // A whole-file write that fails keeps the former content and leaves no draft beside it.
  essai::echouerALEcriture(1);
  EXPECT_FALSE(ecrireFichierEntier(compteurs::Agenda.chemin, "2\r\n"));
  essai::echouerALEcriture(0);
  EXPECT_EQ(octets(compteurs::Agenda.chemin), "1\r\n");
  int fichiers = 0;
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator("Agendas")) ++fichiers;
  EXPECT_EQ(fichiers, 2);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The messages of a failed write give the common causes in French, and the system's words only
// for the rarer ones.
TEST(Ajouts, AFailedWriteSaysItsCauseInFrench) {
  DossierTemporaire dossier;
  poser("\\Agendas\\Agenda.fic", "");
  std::filesystem::create_directories("Agendas/Dossier.fic");
  poser("\\Fichier", "x");
  const std::string longNom = "\\Agendas\\" + std::string(300, 'a') + ".fic";
  struct Cas {
    const char* quoi;
    std::function<Resultat()> ecriture;
    std::string fichier, cause;
  };
  const Cas cas[] = {
      {"a full disk (the test hook), a record",
       [] {
         essai::echouerALEcriture(1);
         return ecrireBloc("\\Agendas\\Agenda.fic", 0, "abc");
       },
       "\\Agendas\\Agenda.fic", "le disque est plein"},
      {"a full disk (the test hook), a whole file",
       [] {
         essai::echouerALEcriture(1);
         return ecrireFichierEntier("\\Agendas\\Agenda.fic", "abc");
       },
       "\\Agendas\\Agenda.fic", "le disque est plein"},
      {"a folder in place of the file, a record", [] { return ecrireBloc("\\Agendas\\Dossier.fic", 0, "abc"); },
       "\\Agendas\\Dossier.fic", "un dossier porte ce nom : ce n'est pas un fichier"},
      {"a folder in place of the file, a whole file", [] { return ecrireFichierEntier("\\Agendas\\Dossier.fic", "abc"); },
       "\\Agendas\\Dossier.fic", "un dossier porte ce nom : ce n'est pas un fichier"},
      {"a missing folder", [] { return ecrireFichierEntier("\\Absent\\Agenda.fic", "abc"); }, "\\Absent\\Agenda.fic",
       "le dossier qui doit le contenir n'existe pas"},
      {"a missing folder, a record", [] { return ecrireBloc("\\Absent\\Agenda.fic", 0, "abc"); },
       "\\Absent\\Agenda.fic", "le dossier qui doit le contenir n'existe pas"},
      {"a file in place of a folder", [] { return ecrireFichierEntier("\\Fichier\\Agenda.fic", "abc"); },
       "\\Fichier\\Agenda.fic", "un fichier porte le nom d'un des dossiers qui doivent le contenir"},
      {"a rare cause in the system's words", [&] { return ecrireFichierEntier(longNom, "abc"); }, longNom,
       std::strerror(ENAMETOOLONG)},
  };
  for (const Cas& c : cas) {
    const Resultat r = c.ecriture();
    essai::echouerALEcriture(0);
    EXPECT_FALSE(r) << c.quoi;
    EXPECT_EQ(r.message, "Écriture impossible dans le fichier " + c.fichier + " : " + c.cause +
                             ".\rRien n'a été enregistré dans ce fichier.")
        << c.quoi;
  }
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), "");

  // The causes no test folder can give (the tests may run with every right).
  const std::pair<int, std::string> causes[] = {
      {ENOSPC, "le disque est plein"},
      {EROFS, "le disque est en lecture seule"},
      {EACCES, "l'accès est refusé : ce programme n'a pas le droit d'écrire à cet endroit"},
      {EPERM, "l'accès est refusé : ce programme n'a pas le droit d'écrire à cet endroit"},
      {EISDIR, "un dossier porte ce nom : ce n'est pas un fichier"},
      {ENOENT, "le dossier qui doit le contenir n'existe pas"},
      {EIO, std::strerror(EIO)},
  };
  for (const auto& [err, cause] : causes) {
    EXPECT_EQ(causeErreur(err), cause) << err;
    EXPECT_EQ(causeErreur(std::make_error_code(static_cast<std::errc>(err))), cause) << err;
  }
}

// The write beside a file that tells why a write there fails: 0 where a file can be written, the
// cause otherwise (the test hook's full disk, a missing folder, a file where a folder should be),
// never a file left behind nor the file itself touched.
TEST(Ajouts, AWriteBesideAFileTellsWhyAWriteThereFails) {
  DossierTemporaire dossier;
  poser("\\Agendas\\Agenda.fic", "abc");
  poser("\\Fichier", "x");
  struct Cas {
    const char* quoi;
    int echec;  // the test hook's write to fail (0: none)
    const char* fichier;
    int erreur;
  };
  const Cas cas[] = {
      {"a folder with room", 0, "\\Agendas\\Agenda.fic", 0},
      {"a full disk (the test hook)", 1, "\\Agendas\\Agenda.fic", ENOSPC},
      {"the hook's next write", 2, "\\Agendas\\Agenda.fic", 0},
      {"a missing folder", 0, "\\Absent\\Agenda.fic", ENOENT},
      {"a file where a folder should be", 0, "\\Fichier\\Agenda.fic", ENOTDIR},
  };
  for (const Cas& c : cas) {
    essai::echouerALEcriture(c.echec);
    EXPECT_EQ(erreurEcriture(c.fichier), c.erreur) << c.quoi;
    essai::echouerALEcriture(0);
  }
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), "abc");
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::current_path()))
    fichiers.push_back(std::filesystem::relative(e.path()).string());
  std::sort(fichiers.begin(), fichiers.end());
  EXPECT_EQ(fichiers, (std::vector<std::string>{"Agendas", "Agendas/Agenda.fic", "Fichier"}));
  EXPECT_TRUE(disquePlein(ENOSPC));
  EXPECT_FALSE(disquePlein(EACCES));
}

// Blocks read from a file opened once read as lireBloc reads them: shorter at the end of the
// file, empty past it, in any order; a missing file reads empty.
TEST(LectureBlocs, ReadsAsLireBlocDoes) {
  DossierTemporaire dossier;
  poser(compteurs::Agenda.fichier, "abcdefghij");
  LectureBlocs l(compteurs::Agenda.fichier);
  const std::pair<std::uint64_t, std::size_t> cas[] = {{0, 4}, {6, 8}, {10, 3}, {12, 2}, {2, 3}, {0, 10}, {0, 0}};
  for (const auto& [position, longueur] : cas)
    EXPECT_EQ(l.lire(position, longueur), lireBloc(compteurs::Agenda.fichier, position, longueur)) << position << "+" << longueur;
  EXPECT_EQ(l.lire(2, 3), "cde");
  EXPECT_EQ(l.lire(6, 8), "ghij");
  LectureBlocs absent("\\Agendas\\Absent.fic");
  EXPECT_EQ(absent.lire(0, 4), "");
}

// The pieces lireParPieces hands.
std::vector<std::string> pieces(std::string_view fichier, std::size_t taillePiece, std::uint64_t limite, bool* ouvert = nullptr) {
  std::vector<std::string> v;
  const bool ok = lireParPieces(fichier, taillePiece, limite,
                                [](void* c, const char* o, std::size_t n) {
                                  static_cast<std::vector<std::string>*>(c)->emplace_back(o, n);
                                },
                                &v);
  if (ouvert) *ouvert = ok;
  return v;
}

// A file of several mebibytes is handed in pieces that start at each multiple of the piece's size,
// each as long as asked but the last, up to the limit or the end of the file, whatever the size of a
// piece against the system's pages and against what is read at a time.
TEST(LectureParPieces, HandsEachPieceWhereAndAsLongAsAReadWould) {
  DossierTemporaire dossier;
  std::string contenu(3 * (std::size_t{1} << 20) + 12345, '\0');
  for (std::size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>((i * 7 + i / 251) % 256);
  poser(compteurs::Lots.fichier, contenu);
  const std::uint64_t taille = contenu.size();
  const std::pair<std::size_t, std::uint64_t> cas[] = {
      {398 * 160, taille}, {1000, taille},      {4096, taille - 1}, {63680, 2 * taille},
      {70000, 1500000},    {1 << 20, taille},   {3, 10},            {5000000, taille}, {100, 0}};
  for (const auto& [piece, limite] : cas) {
    const std::string attendu = contenu.substr(0, static_cast<std::size_t>(std::min(limite, taille)));
    const std::vector<std::string> v = pieces(compteurs::Lots.fichier, piece, limite);
    std::string lu;
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k + 1 < v.size()) EXPECT_EQ(v[k].size(), piece) << piece << " " << limite << " piece " << k;
      lu += v[k];
    }
    EXPECT_EQ(v.size(), (attendu.size() + piece - 1) / piece) << piece << " " << limite;
    EXPECT_TRUE(lu == attendu) << piece << " " << limite;
  }
  EXPECT_TRUE(pieces(compteurs::Lots.fichier, 0, taille).empty());
  bool ouvert = true;
  EXPECT_TRUE(pieces("\\Identite\\Absent.fic", 100, 1000, &ouvert).empty());
  EXPECT_FALSE(ouvert);
  // An empty file: opened, nothing handed.
  poser(compteurs::MvtLots.fichier, "");
  EXPECT_TRUE(pieces(compteurs::MvtLots.fichier, 100, 1000, &ouvert).empty());
  EXPECT_TRUE(ouvert);
}

// What is no file on the disk (a device here) is read as before, up to the limit.
TEST(LectureParPieces, ReadsWhatIsNoPlainFile) {
  DossierTemporaire dossier;
  std::error_code ec;
  std::filesystem::create_symlink("/dev/zero", dossier.racine() / "Zero", ec);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_EQ(pieces("\\Zero", 100, 250), (std::vector<std::string>{std::string(100, '\0'), std::string(100, '\0'), std::string(50, '\0')}));
}

}  // namespace
}  // namespace korvel
