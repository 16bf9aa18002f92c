#pragma once
// The flock as the pick lists of the module windows list it ("Liste des animaux de
// l'exploitation"): the animal records of \Identite\Identites.fic, records 1 to the count of
// CourIdentites.fic (never past the file's last whole record), deleted ones and slots never
// written left out, then kept or not by the herd option and the "Sortis" box that the module
// windows remember (partage::FiltreTroupeau). The growth, health and milk windows build their lists
// of animals on it; their searches visit every animal that is not deleted.
#include <functional>
#include <vector>

#include "EnrIdentite.h"
#include "Enregistrement.h"

namespace korvel {

// The herd choice of the last module window: its herd option (0 "Ensemble", 1 "Reproducteurs",
// 2 "Engraissement", ...) and its "Sortis" box.
struct ChoixTroupeau {
  int option = 0;
  bool sortis = false;
};

// The herd option: 0 or less lets every animal pass; otherwise the option must be one plus the
// animal's destination (0 breeding, 1 fattening), so that 1 keeps the breeding animals, 2 the
// fattening ones, and a higher option none.
bool passeOptionTroupeau(int option, const EnrIdentite& i);
// The animal is present: its status is blank ("S" once it has left the flock).
bool estPresent(const EnrIdentite& i);
// Not deleted, present unless "Sortis" is ticked, and of the herd option.
bool passeTroupeau(const EnrIdentite& i, const ChoixTroupeau& c);

using VisiteurIdentite = std::function<void(int n, const EnrIdentite&)>;
// The same, with the record's whole bytes as the file holds them (valid during the call): a list
// that keeps the bytes of its rows copies them from there.
using VisiteurIdentiteOctets = std::function<void(int n, const EnrIdentite&, const char* slot)>;

// Visits, in record order, the animals that pass the herd choice, as visiter(n, record); n is the
// record's place in the file. The filter reads NumNational, Statut and Destination; the animals it
// keeps are then decoded with `champs` (a layout of dispositionReduite<EnrIdentite>, or the whole
// record). The record handed over is only valid during the call.
void parcourirTroupeau(const ChoixTroupeau& c, const Disposition<EnrIdentite>& champs, const VisiteurIdentite& visiter);
void parcourirTroupeauOctets(const ChoixTroupeau& c, const Disposition<EnrIdentite>& champs,
                             const VisiteurIdentiteOctets& visiter);

// Visits, in record order, every animal that is not deleted, whatever its status and destination
// (the searches of the pick lists look at the whole file).
void parcourirAnimauxNonSupprimes(const Disposition<EnrIdentite>& champs, const VisiteurIdentite& visiter);
void parcourirAnimauxNonSupprimesOctets(const Disposition<EnrIdentite>& champs, const VisiteurIdentiteOctets& visiter);

// Visits the animals whose record numbers are listed (any order; each visited once, in record
// order), read in one pass; numbers outside the file name nothing. Deleted animals are visited
// too: the caller decides (a list being sorted shows what it holds).
void parcourirAnimauxListes(const std::vector<int>& numeros, const Disposition<EnrIdentite>& champs,
                            const VisiteurIdentite& visiter);
void parcourirAnimauxListesOctets(const std::vector<int>& numeros, const Disposition<EnrIdentite>& champs,
                                  const VisiteurIdentiteOctets& visiter);

}  // namespace korvel
