#pragma once
// File access of the data tree. Paths are written as in the data tree ("\Identite\Identites.fic")
// and resolved at each use against the current folder, the folder the program started in.
// Every function opens, works and closes: nothing is kept open between two calls. Every reading
// function (lireFichier to existe) records the file it reads in the recorders active on its thread
// (NoterLectures, with the rule of rows kept).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Resultat.h"

namespace korvel {

// "\Propos\Animaux\Races.fic" -> <current folder>/Propos/Animaux/Races.fic (UTF-8 names).
std::filesystem::path chemin(std::string_view cheminDonnees);

// Why a file could not be written, in French, for the messages: the common causes (a full disk, a
// read-only disk, a refused access, a folder where a file should be, a missing folder) in words
// of the program's own; any rarer cause in the system's words.
std::string causeErreur(int err);
std::string causeErreur(const std::error_code& ec);
// Whether an error of a write is a full disk (no room left, or the user's share of it used up):
// the errors causeErreur says "le disque est plein" of.
bool disquePlein(int err);

// Why a file cannot be written where `cheminDonnees` names one, for a write made elsewhere that
// failed without saying why: a draft of one byte is written beside it, as ecrireFichierEntier
// writes its drafts, then removed (the file itself is left alone). 0 when it could be written,
// else the system's error (ENOSPC on a full disk, EACCES, EROFS...). One write for the test hook
// below, which fails it as a full disk.
int erreurEcriture(std::string_view cheminDonnees);

// Text shown to the user for a data path: the path as the data tree writes it.
std::string nomAffiche(std::string_view cheminDonnees);

// Whole content of a file, or nothing when it cannot be read.
std::optional<std::string> lireFichier(std::string_view cheminDonnees);

// Whole content of a text file (a settings file, a count file, a day's note), as lireFichier reads
// it but for a UTF-8 byte-order mark (EF BB BF) at its very start, which an editor of another
// program may leave there: it is read as nothing. Every reader of those files reads through it.
std::optional<std::string> lireTexte(std::string_view cheminDonnees);

// Up to `longueur` bytes from `position`; shorter (possibly empty) at the end of the file.
std::string lireBloc(std::string_view cheminDonnees, std::uint64_t position, std::size_t longueur);

// A file opened once for reads of blocks anywhere in it, each into storage used again (no
// storage made nor file opened per block).
class LectureBlocs {
 public:
  explicit LectureBlocs(std::string_view cheminDonnees);
  ~LectureBlocs();
  LectureBlocs(const LectureBlocs&) = delete;
  LectureBlocs& operator=(const LectureBlocs&) = delete;
  // Up to `longueur` bytes from `position`, as lireBloc reads them (shorter, possibly empty, at
  // the end of the file; empty when it cannot be opened); valid until the next read.
  std::string_view lire(std::uint64_t position, std::size_t longueur);

 private:
  int fd_ = -1;
  std::unique_ptr<char[]> tampon_;
  std::size_t taille_ = 0;
};

// Reads a file from its start in pieces of at most `taillePiece` bytes, handing each piece to
// `recevoir(octets, taille)`; stops at the end of the file. False when the file cannot be opened.
bool lireParPieces(std::string_view cheminDonnees, std::size_t taillePiece, std::uint64_t limite,
                   void (*recevoir)(void* contexte, const char* octets, std::size_t taille), void* contexte);

// Reads the first `limite` bytes of a file from the end towards the start: the piece that ends at
// `limite` and starts `taillePiece` bytes before it (or at 0), then the one before, and so on,
// handing each to `recevoir(contexte, position, octets, taille)` (`taille` shorter than asked when
// the file ends early) until it returns false or the start is reached. False when the file
// cannot be opened.
bool lireParPiecesDepuisLaFin(std::string_view cheminDonnees, std::size_t taillePiece, std::uint64_t limite,
                              bool (*recevoir)(void* contexte, std::uint64_t position, const char* octets,
                                               std::size_t taille),
                              void* contexte);

// Size of a file in bytes, 0 when it is missing.
std::uint64_t tailleFichier(std::string_view cheminDonnees);

bool existe(std::string_view cheminDonnees);

// Replaces the whole file: written beside it under a name no other write uses, flushed (but under
// a save's journal, see DurabiliteEnFin), then renamed over it in one step, so a failed write
// leaves the old content (or no file) and never a partial one.
Resultat ecrireFichierEntier(std::string_view cheminDonnees, std::string_view octets);

// Writes `octets` at `position`, creating the file when missing. A failed write is undone as far
// as the file grew, so no partial record is left behind.
Resultat ecrireBloc(std::string_view cheminDonnees, std::uint64_t position, std::string_view octets);

// Writes each block at its position, in order, the file opened once (records written one after the
// other): each block as ecrireBloc writes it, a failed one stopping the others. `faits` receives
// the number of blocks written before the first failure. (The test hook counts one write per block.)
Resultat ecrireBlocs(std::string_view cheminDonnees, const std::vector<std::pair<std::uint64_t, std::string_view>>& blocs,
                     std::size_t& faits);

// Reads `longueur` bytes at each of `positions`, in order, the file opened once (records read by
// their numbers), handing each to `recevoir(contexte, i, octets, taille)`: `taille` is shorter at
// the end of the file, 0 past it. False when the file cannot be opened.
bool lireBlocs(std::string_view cheminDonnees, const std::vector<std::uint64_t>& positions, std::size_t longueur,
               void (*recevoir)(void* contexte, std::size_t i, const char* octets, std::size_t taille), void* contexte);

// Puts back what a write at `position` replaced: the bytes `ancien` read there before it (not
// written again when the slot still holds them), and the file cut back to `tailleAvant` when the
// write made it grow.
Resultat retablirBloc(std::string_view cheminDonnees, std::uint64_t position, std::string_view ancien,
                      std::uint64_t tailleAvant);

// Creates an empty file when none exists (an existing file is left as it is).
Resultat creerSiAbsent(std::string_view cheminDonnees);

// Creates a folder of the data tree (and its parents); true when it exists afterwards.
bool creerDossier(std::string_view cheminDonnees);

// Deletes one file; a missing file is not an error.
Resultat supprimerFichier(std::string_view cheminDonnees);

// Writes the whole file in place and makes it durable (the file and the folder that holds it
// flushed to the disk) before it returns: the write of the save journal, which no later step may
// overtake. Not counted as a write of the data (the test hook leaves it alone).
Resultat ecrireFichierDurable(std::string_view cheminDonnees, std::string_view octets);
// Flushes to the disk what was written into the files `fichiers`, and the folders that hold the
// files `nommes` (a file made, or replaced by a rename), so that nothing written before is lost by a
// power cut after. Files missing are skipped.
void rendreDurables(const std::vector<std::string>& fichiers, const std::vector<std::string>& nommes);

// Held by a save while it writes under its journal (from the journal made durable to the end of
// the writes): a file written whole (ecrireFichierEntier) is renamed over the old one without being
// flushed first. The journal holds its former content, which a start after a power cut puts back,
// and the end of the save flushes each file it wrote once (rendreDurables) before the journal is
// removed, where a count file written three times in one save was flushed three times.
class DurabiliteEnFin {
 public:
  DurabiliteEnFin();
  ~DurabiliteEnFin();
  DurabiliteEnFin(const DurabiliteEnFin&) = delete;
  DurabiliteEnFin& operator=(const DurabiliteEnFin&) = delete;

 private:
  bool avant_;
};

// The calls this program made of the write functions above since it started (never reset).
std::uint64_t ecrituresDuProgramme();
// The same calls for one file alone (its path resolved as chemin resolves it), whatever the
// spelling of its path: the writes the rule of rows kept (below) counts.
std::uint64_t ecrituresDuFichier(std::string_view cheminDonnees);
// The flushes to the disk of that file's written bytes this program asked for since it started (a
// whole file's write and rendreDurables count them; never reset).
std::uint64_t vidagesDuFichier(std::string_view cheminDonnees);

// --- Rows kept ---------------------------------------------------------------------------------
// A list that keeps the rows it read (to show them again, search or sort them without reading the
// files) may serve them again only while the files it read are as they were. One rule decides it,
// LecturesGardees::inchangees: a file is as it was read while this program has not written it
// since (ecrituresDuFichier) and its fingerprint is the same (size, times of modification and of
// change, inode: another program's write changes its size or its times, a file put in its place
// its inode, and the time of change, which the system sets at each change of the file, no program
// can set back), in the same folder. Its limit: a rewrite by another program at the same size within
// one tick of the clock that stamps files (a few milliseconds) leaves the same fingerprint and goes
// unseen. The files are not named by the lists: the reading functions above record each file they
// read in the recorders active on the thread (NoterLectures), so a list cannot read a file without
// it being checked.

// What tells a file changed (all 0 for a file missing).
struct EmpreinteFichier {
  std::uint64_t taille = 0;
  std::int64_t modification = 0;  // nanoseconds
  std::int64_t changement = 0;    // nanoseconds
  std::uint64_t inode = 0;
  bool operator==(const EmpreinteFichier&) const = default;
};

// The files a list read, each with its fingerprint and this program's writes of it as they were
// when the list first read it (before reading its bytes).
class LecturesGardees {
 public:
  // Whether rows made of these files may serve again: something was read, in the folder that is
  // the current one, and every file is as it was read (the rule above). When they may, the files
  // count as read by the recorders active on this thread, as rows made of them are rows of them.
  bool inchangees() const;
  // The files recorded count as read by the recorders active on this thread (rows read by another
  // thread into this one's list).
  void rapporter() const;

 private:
  friend class NoterLectures;
  struct Lecture {
    std::string fichier;  // resolved against the current folder, as chemin resolves it
    EmpreinteFichier empreinte;
    std::uint64_t ecritures = 0;
  };
  void noter(const std::string& fichier);
  std::filesystem::path dossier_;
  std::vector<Lecture> lectures_;
};

// While one lives, the reading functions called on its thread record in `lectures` each file they
// read (and in the recorders active around it: a list read while another is made is part of it).
class NoterLectures {
 public:
  explicit NoterLectures(LecturesGardees& lectures);
  ~NoterLectures();
  NoterLectures(const NoterLectures&) = delete;
  NoterLectures& operator=(const NoterLectures&) = delete;
  // Records the file in every recorder active on this thread (the reading functions call it).
  static void noter(const std::filesystem::path& fichier);

 private:
  friend class LecturesGardees;
  LecturesGardees& lectures_;
  NoterLectures* precedent_;
};

// What `lire()` returns, the files it read recorded in `lectures`.
template <class Lire>
auto enNotant(LecturesGardees& lectures, Lire&& lire) {
  NoterLectures noter(lectures);
  return lire();
}

// What a reading gave, kept with the files it read and what it was read for (a period, the lots it
// names; empty when nothing but the files matters): asked again for the same while those files are
// as they were read (the rule of rows kept), it serves again unread. A window keeps one from one
// opening to the next.
template <class T>
class LectureGardee {
 public:
  // What `lire()` (a std::shared_ptr<T>) gives for `pour`: that kept when it may serve, else read
  // anew (and kept). The value kept is let go before the new reading.
  template <class Lire>
  std::shared_ptr<T> obtenir(const std::string& pour, Lire&& lire) {
    if (!valeur_ || pour != pour_ || !lectures_.inchangees()) {
      valeur_.reset();
      lectures_ = LecturesGardees();
      valeur_ = enNotant(lectures_, std::forward<Lire>(lire));
      pour_ = pour;
    }
    return valeur_;
  }

 private:
  std::shared_ptr<T> valeur_;
  LecturesGardees lectures_;
  std::string pour_;
};

// Test hook of the fault-injection tests (the program never calls it): the calls of
// ecrireFichierEntier and ecrireBloc are counted from here, and the `n`th fails as on a full disk
// (part of its bytes written, then the error of a full disk, "le disque est plein", undone as any
// failed write is).
// 0 counts without failing.
namespace essai {
void echouerALEcriture(int n);
// The same, and the disk stays full: every write from the `n`th on fails as the `n`th does, the
// take-back of a failed save included (cutting a file back and removing one still work, as they
// free room), until the next echouerALEcriture.
void remplirDisqueALEcriture(int n);
// The same count, and the `n`th write ends the process at once before it writes a byte, as a power
// cut or the program killed would: nothing the program would do after it runs (no take-back, no
// journal removed). The process ends with the code kCodeCoupure. 0: none.
inline constexpr int kCodeCoupure = 75;
void couperALEcriture(int n);
// Writes counted since the last echouerALEcriture.
int ecrituresComptees();
}  // namespace essai

}  // namespace korvel
