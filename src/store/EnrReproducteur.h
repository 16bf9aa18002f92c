#pragma once
// One breeding ewe (\Propos\Animaux\PropReproFem.fic) or ram (\Propos\Animaux\PropReproMâles.fic),
// with its own pedigree of fourteen ascendants: slots of 2067 bytes, 1959 of fields, record n at
// record number n, records 1 to the number held by the count file (compteurs::ReproFem,
// compteurs::ReproMales). "@@@" at the start of NumNational marks a deleted animal.
// From offset 225 on the record has the layout of EnrGenea from its offset 66 on.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Compteur.h"
#include "EnrGenea.h"
#include "Enregistrement.h"
#include "Resultat.h"

namespace korvel {

struct EnrReproducteur {
  std::int16_t Numero = 0;       // 0: the record's own number
  std::string NumNational;       // 2, 40: identification as its box shows it, mask separators included
  std::string CodePays;          // 42, 2
  std::string Complement;        // 44, 15
  std::string Race;              // 59, 40: a label of Races.fic
  std::int16_t Inscrit = 0;      // 99: herd-book registration, 0 or 1
  std::string Origine;           // 101, 40: an animal supplier
  std::int16_t Reserve1 = 0;     // 141
  std::int16_t Reserve2 = 0;     // 143
  std::string Reserve3;          // 145, 40
  std::string Reserve4;          // 185, 40
  // Block 0 at 225, RangPortee at 327, block 1 at 329, block k >= 2 at 431 + 102 (k - 2).
  std::array<EnrAscendant, 14> Ascendant;
  std::int16_t RangPortee = 0;   // 327: rank of the dam's litter the animal comes from
  std::string Observation;       // 1655, 200
  std::int16_t ReserveEntier1 = 0;  // 1855
  std::int16_t ReserveEntier2 = 0;  // 1857
  std::string ReserveCourt1;     // 1859, 10
  std::string ReserveCourt2;     // 1869, 10
  std::string ReserveLong1;      // 1879, 40
  std::string ReserveLong2;      // 1919, 40

  static const Disposition<EnrReproducteur>& disposition();
};

// One live animal of a breeding-stock register as its lists show it.
struct ReproducteurListe {
  int numero = 0;           // the record's EnrReproducteur.Numero (not its place in the loop)
  std::string numNational;  // trimmed
  std::string race;         // trimmed
};

// The live animals of a register (compteurs::ReproFem or compteurs::ReproMales) in record order:
// records 1 to the count, those whose identification begins with "@@@" left out.
std::vector<ReproducteurListe> listerReproducteurs(const Compteur& registre);
// The same list, shared rather than copied: while a LectureReproducteursCommune lives, every call for
// a register hands the one list read (the windows opened together keep it without a copy each).
std::shared_ptr<const std::vector<ReproducteurListe>> listerReproducteursPartages(const Compteur& registre);

// While one of these lives, listerReproducteurs reads each register once and hands the same list to
// every later call: for windows opened together in one step (nothing writes a register meanwhile).
class LectureReproducteursCommune {
 public:
  LectureReproducteursCommune();
  ~LectureReproducteursCommune();
  LectureReproducteursCommune(const LectureReproducteursCommune&) = delete;
  LectureReproducteursCommune& operator=(const LectureReproducteursCommune&) = delete;
};
// Whether one of those live animals has `numNational` as its trimmed identification: the register
// read from its last record down, up to the first found.
bool estDansRegistre(const Compteur& registre, std::string_view numNational);

// Record n of a register; a blank record when n names no record.
EnrReproducteur lireReproducteur(const Compteur& registre, int n);

// --- Writers -----------------------------------------------------------------------------------
// Every writer of a register goes through these three: the registers' own windows, and the
// weaning and the lambing that add their ewes.

// Appends `r` to the register at the number its count file gives at this moment (count + 1, read
// now, never a count read earlier): the record is written with Numero set to that number, then
// the count. `numero` receives the number (0 on a refusal or a failure, which leaves nothing
// written). A full register is refused with the store's message.
Resultat ajouterReproducteur(const Compteur& registre, EnrReproducteur r, int& numero);

// Rewrites record n in place (Numero set to n); the count is not touched. Record 0 and numbers
// beyond the file's limit are refused.
Resultat reecrireReproducteur(const Compteur& registre, int n, EnrReproducteur r);

// The deletion of record n: a record of zero bytes but Numero (n), NumNational ("@@@" padded with
// blanks), the country code, complement, breed and origin given, and the four reserves (0 and
// blanks). The pedigree, the registration, the rank and the remark are not kept; the count is not
// touched. Record 0 is refused.
struct IdentiteSupprimee {
  std::string codePays;
  std::string complement;
  std::string race;
  std::string origine;
};
Resultat supprimerReproducteur(const Compteur& registre, int n, const IdentiteSupprimee& identite);

}  // namespace korvel
