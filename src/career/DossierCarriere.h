#pragma once
// The career record of an animal as lines of text, apart from its window: the animal's identity and
// parentage, its location, its reproduction events, its health interventions and its
// meat-production records (aptitudes and weighings), gathered at each build from the animal files
// and from the reproduction, health and growth files.
//
// A dossier is a list of rows. Every row's text begins with two blanks; the section titles carry
// them in their own text, the other rows are "  " followed by the line. A field is shown trimmed,
// at its full stored width (a date 10 characters, a national number 20, a label 40: with the
// fixed-pitch font of the window and of the print, what follows lines up), or as the decimal text
// of an Integer.
//
// The window builds the dossier of one animal by reading each of the three files once
// (lireHistorique); the printing of every dossier reads each file once for the whole flock and
// shares the records out by animal (parcourirDossiers). Both build the lines with the same
// routines, with the two differences of the printed dossiers: no lambs line under the events, and
// the interventions found by the animal's record number instead of its national number.
#include <cstdint>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "EnrSortie.h"
#include "EnrViande.h"

namespace korvel::carriere {

// Background colours of the section titles, 0xRRGGBB; their text is white.
inline constexpr std::uint32_t kFondLocalisation = 0x00A0A0;
inline constexpr std::uint32_t kFondReproduction = 0xFF00FF;
inline constexpr std::uint32_t kFondSanitaire = 0xA0A0A0;
inline constexpr std::uint32_t kFondViande = 0xFF0000;

// The text of a row: a view on text the dossier holds or shares (see Dossier), read like a
// std::string_view and turned into a std::string where one is asked for.
struct TexteLigne : std::string_view {
  TexteLigne() = default;
  TexteLigne(std::string_view s) : std::string_view(s) {}
  operator std::string() const { return std::string(data(), size()); }
};

struct LigneDossier {
  TexteLigne texte;        // the whole row, its two leading blanks included
  std::uint32_t fond = 0;  // a section title's background (white text on it); 0: the grid's colours
  bool operator==(const LigneDossier& o) const {
    return fond == o.fond && static_cast<std::string_view>(texte) == static_cast<std::string_view>(o.texte);
  }
};

// The rows of a dossier. A copy holds its own copy of the rows' texts; the dossiers handed out
// one after the other by parcourirDossiers share texts the printing keeps (each line of a file's
// records written once) and are only valid during the call that gets them.
class Dossier {
 public:
  Dossier() = default;
  Dossier(const Dossier& o) { copier(o); }
  Dossier& operator=(const Dossier& o) {
    if (this != &o) copier(o);
    return *this;
  }
  // Moved, the texts held stay where they are; the dossier moved from has no row.
  Dossier(Dossier&& o) noexcept : lignes_(std::move(o.lignes_)), n_(std::exchange(o.n_, 0)), texte_(std::move(o.texte_)) {}
  Dossier& operator=(Dossier&& o) noexcept {
    lignes_ = std::move(o.lignes_);
    n_ = std::exchange(o.n_, 0);
    texte_ = std::move(o.texte_);
    return *this;
  }

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  const LigneDossier& operator[](std::size_t i) const { return lignes_[i]; }
  const LigneDossier& at(std::size_t i) const {
    if (i >= n_) throw std::out_of_range("Dossier::at");
    return lignes_[i];
  }
  const LigneDossier& front() const { return lignes_[0]; }
  const LigneDossier& back() const { return lignes_[n_ - 1]; }
  const LigneDossier* begin() const { return lignes_.data(); }
  const LigneDossier* end() const { return lignes_.data() + n_; }
  bool operator==(const Dossier& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

  // The building of dossiers: no row; a row whose text is not copied (it must outlive the
  // dossier, or its next copy).
  void vider() { n_ = 0; }
  void ajouterPartage(std::uint32_t fond, std::string_view texte) {
    if (n_ == lignes_.size()) agrandir();
    lignes_[n_++] = {TexteLigne(texte), fond};
  }

 private:
  void copier(const Dossier& o);
  void agrandir();

  std::vector<LigneDossier> lignes_;  // rows 0 to n_ - 1; those past them serve again
  std::size_t n_ = 0;
  std::vector<char> texte_;  // the texts of a copy (a vector: moved, its bytes stay where they are)
};

// --- Small formats ------------------------------------------------------------------------------

// The leading number of a text as decimal text: "+2" gives "2", "028" gives "28", "2.50" gives
// "2.5", an empty text or one that does not begin with a number gives "0".
std::string texteNombreEnTete(std::string_view s);
// That text right-aligned in four characters, blanks on the left; a longer text whole.
std::string quatrePlaces(std::string_view s);
// An Integer with at least two digits: 3 gives "03", 123 gives "123", -3 gives "-03".
std::string deuxChiffresAuMoins(int v);

// --- What the dossier shows of each record --------------------------------------------------------

// The fields of the animal's own records (identity, pedigree, exit) that its dossier shows, as
// texts shown (zero bytes cut off, the stored padding dropped).
struct FicheAnimal {
  bool existe = false;  // its identity record was written: a slot never written names no animal
  // Identity.
  std::string numNational, ordre, sexe, race, categorie, dateEntree, origine, dateNaissance, poidsNaissance,
      intervenant, lot, localisation1, localisation2;
  std::int16_t bande = 0, destination = 0, sevre = 0;
  // Pedigree: the dam (0) and the sire (1), and the herd-book mark.
  struct Parent {
    std::string numNational, nom, race;
  };
  Parent parents[2];
  std::int16_t inscription = 0;
  // Exit.
  std::string categorieSortie, dateSortie, destinationSortie;
  bool sorti = false;  // its exit date is present: it has left the farm

  // The national number as the health and growth records are matched against it, trimmed.
  std::string identifiant() const;
};
void lireIdentite(FicheAnimal& f, const EnrIdentite& i);
void lireGenea(FicheAnimal& f, const EnrGenea& g);
void lireSortie(FicheAnimal& f, const EnrSortie& s);

// The lines (without the row's two blanks) of one reproduction event, appended to `lignes`: the
// event, its lambs when `avecAgneaux` and it has some, its intervener and health links, its remark.
void lignesEvenement(const EnrRepro& r, bool avecAgneaux, std::vector<std::string>& lignes);
// The lines of one health intervention: the object and date, prescription and analyses, remark,
// intervener.
void lignesIntervention(const EnrMedic& m, std::vector<std::string>& lignes);

// What the dossier shows of one weighing.
struct PeseeCarriere {
  bool ouvreSection = false;  // an aptitude, or a GMQ other than 0: the section is shown
  std::string aptitude;       // its aptitude line, empty when it has no aptitude
  bool listee = false;        // its individual weight is filled in: it has a weighing line
  std::string date;           // the weighing date as stored (the age is taken to it)
  std::string mesures;        // the end of the weighing line: weight, deviation, GMQ
  std::string observation;    // its remark, trimmed
};
PeseeCarriere peseeCarriere(const EnrViande& v);

// --- The dossier ----------------------------------------------------------------------------------

// The dossier of an animal from its records and the lines of its events, interventions and
// weighings, in file order; ages are taken to `dateDuJour`.
Dossier construireDossier(const FicheAnimal& a, const std::vector<std::string>& reproduction,
                          const std::vector<std::string>& sanitaire, const std::vector<PeseeCarriere>& pesees,
                          std::string_view dateDuJour);

// --- Reading the files ----------------------------------------------------------------------------

// The records of animal n; nothing is read when n is outside 1 to the register's last animal
// (dernierAnimal), and the fiche then names no animal (existe false).
FicheAnimal lireFiche(int n);

// Events, interventions and weighings of one animal, as its window shows them.
struct Historique {
  std::vector<std::string> reproduction, sanitaire;
  std::vector<PeseeCarriere> pesees;
};
// One pass over each of the three files, records 1 to their count within the file: the events whose
// female is record `numAnimal`, the interventions that carry the national number `identifiant`
// (and an animal number), the weighings that carry it. Deleted records are never listed.
Historique lireHistorique(int numAnimal, std::string_view identifiant);

// Every dossier as the printing of all dossiers builds them, animal 1 to the register's last animal
// in turn: each of the six files read once, the records shared out by animal (events by the
// female's record number, without their lambs line; interventions by the animal's record number;
// weighings by national number), every line written once into storage used again.
// `recevoir(n, identifiant, dossier)` gets each animal's trimmed national number (as
// FicheAnimal::identifiant gives it) and its dossier, or nullptr for an animal left out (it has left
// the farm while `sortis` is false, or its slot names no animal); both are only valid during the
// call. `recevoir` returns false to stop. Deleted animals are built like any other.
void parcourirDossiers(bool sortis, std::string_view dateDuJour,
                       const std::function<bool(int, std::string_view, const Dossier*)>& recevoir);

}  // namespace korvel::carriere
