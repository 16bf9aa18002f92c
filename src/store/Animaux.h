#pragma once
// The animals of the flock as their three files hold them: the identity (Identites.fic), the
// pedigree (Généa.fic) and the exit (Sorties.fic) records of the same number, read one animal at a
// time or the whole flock in one pass, decoding only the fields a reader needs. The register, the
// lot animal lists, the flock list and the careers read the animals through here.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrSortie.h"

namespace korvel {

struct Animal {
  EnrIdentite identite;
  EnrGenea genea;
  EnrSortie sortie;
};

// The highest animal number: the count of CourIdentites.fic, bounded by the whole records that
// \Identite\Identites.fic really holds (a count ahead of a short file names no animal).
int dernierAnimal();

// Reads the three records of animal n.
Animal lireAnimal(int n);

// True when n names an animal of the files: a record number from 1 to the count of
// CourIdentites.fic, inside Identites.fic, and not deleted.
bool estAnimal(int n);

// The animal's age in days on `dateDuJour`; nothing without a birth date or a date of the day.
std::optional<long> ageJours(const Animal& a, const std::string& dateDuJour);

// The national number as the lot lists and the flock list sort on it and the change of lot records
// it: the country code, a blank and the trimmed number, the whole trimmed (a blank country code
// leaves the number alone).
std::string numeroAvecPays(const EnrIdentite& i);

// --- Reading the whole flock --------------------------------------------------------------------

// The fields a bulk read decodes: field names of each record ("Ascendant" for the dam's and the
// sire's blocks of the pedigree). The other fields of the records handed over stay blank.
struct LectureAnimaux {
  std::vector<std::string_view> identite, genea, sortie;
};

// Visits animals 1 to `dernier` in order as visiter(n, animal), reading each of the three files in
// one pass and decoding only the fields of `lecture` (files without a field to read are not
// opened). Past the end of a file the records are blank. The animal handed over is only valid
// during the call.
void parcourirAnimaux(int dernier, const LectureAnimaux& lecture, const std::function<void(int, const Animal&)>& visiter);
// The same handing over the three records' bytes undecoded (identity, pedigree, exit; blank
// records for a file `lecture` leaves out), valid during the call.
void parcourirAnimauxOctets(int dernier, const LectureAnimaux& lecture,
                            const std::function<void(int, const char*, const char*, const char*)>& visiter);

// The three records' bytes of the animals among `numeros` (record numbers, in any order, repeats and
// numbers naming no record allowed) that the files hold, in the order of the files (blank records
// for a file `lecture` leaves out), valid during the call: a few animals are read one by one, more
// in one pass over the files. Deleted animals are handed over too.
void parcourirAnimauxNumerosOctets(const std::vector<int>& numeros, const LectureAnimaux& lecture,
                                   const std::function<void(int, const char*, const char*, const char*)>& visiter);
}  // namespace korvel
