#pragma once
// The lots and their stays.
//  - A lot is record n of \Identite\Lots.fic (EnrLot), numbered n; \Identite\CourLots.fic holds the
//    highest lot number. The lot record mirrors the lot's current stay (parcel Localisation1,
//    building Localisation2, Du, Au, Observation) and names that stay's record of
//    \Identite\MvtLots.fic in NumRenvoi.
//  - Every stay ever made is one EnrLot record of \Identite\MvtLots.fic, tied to its lot by NumLot,
//    numbered by \Identite\CourMvtLots.fic and never removed. A stay is open while its Au holds no
//    date.
//  - Each animal's EnrIdentite names its lot in Lot ("0012 Brebis") and keeps a copy of the lot's
//    current stay in Localisation1, Localisation2, LotDu, LotAu and ObservationLot.
// A lot or a stay whose name begins with "@@@" is deleted; readers pass over it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EnrIdentite.h"
#include "EnrLot.h"
#include "Resultat.h"

namespace korvel {

// How every list, caption and animal record names a lot: its number with four digits (leading
// zeros), one blank, its trimmed name ("0012 Brebis").
std::string texteLot(int numLot, std::string_view nomLot);
// The same into `sortie`, reusing its storage.
void texteLotDans(int numLot, std::string_view nomLot, std::string& sortie);
// The same written at `sortie`, which has room for kTexteLotSansNom bytes more than `nomLot` has;
// returns its length.
inline constexpr std::size_t kTexteLotSansNom = 13;  // a sign, at most ten digits, the blank
std::size_t texteLotDans(int numLot, std::string_view nomLot, char* sortie);
// The digits a lot's number shows (at least four, zeros ahead; its sign apart), written into
// `chiffres` from the last to the first; returns how many.
int chiffresNumeroLot(int numLot, char (&chiffres)[12]);

// The lot number of a lot text: the number that its digits before the first blank form; 0 when
// there are none ("0012 Brebis" is 12, " 12 Brebis" and "" are 0).
int numeroLotDuTexte(std::string_view texte);

// The number of the last lot (stay) the files hold: the count file's number, never past the last
// whole record of the record file.
int dernierLot();
int dernierSejour();

// Lot (stay) n when it names a record: n from 1 to the last one, and not deleted.
std::optional<EnrLot> lireLot(int numero);
std::optional<EnrLot> lireSejour(int numero);

// Visits the lots (stays) 1 to the last one in file order, deleted ones passed over. With
// `nomEtNumero`, only NumLot and NomLot are decoded (the lists of lots).
void parcourirLots(const std::function<void(int numero, const EnrLot&)>& visiter, bool nomEtNumero = false);
void parcourirSejours(const std::function<void(int numero, const EnrLot&)>& visiter);

// The same visits with each record as its stored bytes (398, valid during the call), for the
// grids that list a whole file and decode only what they show.
void parcourirLotsBruts(const std::function<void(int numero, const char* slot)>& visiter);
void parcourirSejoursBruts(const std::function<void(int numero, const char* slot)>& visiter);

// What a stay holds, as a sheet gives it: texts are stored cut to their field's width (the remark
// to 200 characters in a lot or a stay, to 80 in an animal's record).
struct Sejour {
  std::string localisation1;  // parcel
  std::string localisation2;  // building
  std::string du;
  std::string au;             // "__/__/____" for a stay left open
  std::string observation;
};

// The record numbers of the animals of lot `numLot` in \Identite\Identites.fic: every animal up to
// the count whose Lot names that lot number (exited animals included), deleted animals passed over.
std::vector<int> animauxDuLot(int numLot);

// --- Creating a lot, rewriting a lot ------------------------------------------------------------
// The lot editor creates a lot together with its first stay and rewrites a lot with its current
// stay. Both write the same values into the two records: the name, the parcel and the building,
// the start and the remark given; the lot record's Au is "__/__/____" and the stay record's Au ten
// blanks, so that the stay is open. The stay's NumRenvoi names its lot. A name that
// identifiantEnregistrable (Suppression.h) refuses is refused with nothing written.

// The number the next lot created takes: the count read now plus one (past any slot written after
// it); 0 when the lot file is full.
int prochainLotCree();

// A creation that wrote part of its records keeps their numbers here, so that the next call
// completes that very lot instead of making a second one.
struct CreationLot {
  int lot = 0;     // L, once a record was written (0: nothing pending)
  int sejour = 0;  // S
  bool enPartie() const { return lot != 0; }
};

// Creates the next lot L with the next stay S (both numbers taken and checked when called: a full
// file refuses the creation with nothing written). Writes, in order: the stay S (NumRenvoi L), the
// lot L (NumRenvoi S), CourMvtLots.fic, CourLots.fic; a count is never set back. `s.au` is not
// used. A write that fails stops the creation; the message names the file and says what stays
// written, and `creation` keeps L and S: called again with it, the creation writes the same two
// records again with the values given and completes the counts. A creation that ends well empties
// `creation`; `lot` receives L.
Resultat creerLot(const std::string& nom, const Sejour& s, CreationLot& creation, int& lot);

// Rewrites lot `lot` with NumRenvoi `sejour` and the values given, and stay `sejour` likewise
// (NumRenvoi the lot, NumLot the lot's number); what the records hold besides (their reserved
// fields) stays as read, and no count file is written. A lot that is not a lot of the file is
// refused with nothing written. The stay is written only when it is a stay of the file (up to its
// count, not deleted); otherwise the lot alone is rewritten. When the stay cannot be written the
// message says that the lot stays rewritten.
Resultat reecrireLot(int lot, int sejour, const std::string& nom, const Sejour& s);

// --- Moving a lot ------------------------------------------------------------------------------
// The move closes the lot's current stay with the end and remark given, records the new stay as
// the next stay of MvtLots.fic (NumRenvoi 0), makes it the lot's current stay in Lots.fic and
// copies it into every animal of the lot.
//
// Every number it needs is checked before the first write, so a lot that no longer exists or a
// full stay file refuses the move with nothing written. Writes, in order: the new stay, the stay
// count, the lot record, the closed stay (none when the lot record named no stay), the animals.
// The count never names a stay that was not written. A write that fails stops the move; the
// message names the file and says what stays written (for the animals, how many got the stay).
struct Deplacement {
  int lot = 0;                       // the lot's record number
  std::string finPrecedente;         // end given to the stay that is closed
  std::string observationPrecedente; // its remark
  Sejour nouveau;
};

struct BilanDeplacement {
  Resultat resultat;
  int sejour = 0;              // the new stay's number, once written
  std::optional<EnrLot> lot;   // the lot record as written, once written
  int animaux = 0;             // animals of the lot
  int animauxReecrits = 0;     // of which rewritten with the new stay
};

BilanDeplacement deplacerLot(const Deplacement& d);

// --- Correcting a stay -------------------------------------------------------------------------
// Rewrites stay `numero` with the place, dates and remark given (its lot and name as read, its
// reserved fields emptied) and, when the lot record names that stay as its current one, the lot
// record likewise. The animals are never touched. A stay that no longer exists is refused with
// nothing written; when the lot record cannot be written the message says the stay stays
// corrected.
struct BilanCorrection {
  Resultat resultat;
  std::optional<EnrLot> sejour;  // the stay as written, once written
  std::optional<EnrLot> lot;     // the lot record as written, when it was rewritten
};

BilanCorrection corrigerSejour(int numero, const Sejour& s);

// --- Changing an animal's lot ------------------------------------------------------------------
// The animal's identity record takes the lot, its parcel and building and the first day of its
// stay in that lot (Lot, Localisation1, Localisation2, LotDu; every other field written back as
// read, LotAu and ObservationLot included), and one placement of kind "E" is appended to the lot
// journal \Identite\AnimLots.fic with its count.
//
// An animal that no longer exists (a number outside 1 to the count, or deleted) and a full journal
// refuse the change with nothing written. Writes, in order: the identity record, the placement,
// the journal's count. When the placement or its count cannot be written, the count is left as it
// was, the placement taken back and the identity record written back as it was read, so that a
// failed change leaves the files as they were; the message names the file.
struct ChangementLot {
  int animal = 0;             // the animal's record number
  std::string numNational;    // the placement's national number, as the list shows it
  std::string lot;            // the lot text "0012 name"
  std::string localisation1;  // parcel of the lot's current stay
  std::string localisation2;  // building
  std::string date;           // first day in the lot, as typed ("__/__/____" when none)
};

struct BilanChangementLot {
  Resultat resultat;
  std::optional<EnrIdentite> identite;  // the identity record as written, once the change is whole
  int placement = 0;                    // the placement's number, once written with its count
};

BilanChangementLot changerLotAnimal(const ChangementLot& c);

}  // namespace korvel
