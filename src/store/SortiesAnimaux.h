#pragma once
// The exits of animals as every exit sheet saves them: the counters of a batch (a group entered
// together or a litter) in EnrIdentite.EtatGroupe, the litter and group journal \Identite\Portées.fic
// (its latest event of a key, one event read by its number) and the saves: the exit of one animal
// record with its journal event, the exit of every animal of a list, the cancelling of an exit.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EnrIdentite.h"
#include "EnrPortee.h"
#include "EnrSortie.h"
#include "Resultat.h"

namespace korvel {

// --- Batch counters -------------------------------------------------------------------------------
// EtatGroupe holds twelve counters, each two digits followed by "/": counter k (1 to 12) at
// characters 3k - 2 and 3k - 1. Counter 10 counts the animals gone out, 11 the males remaining, 12
// the females remaining.

// The value of counter k: the number its two characters begin with, 0 when they hold none (a blank
// state, an animal entered alone).
int compteurEtat(std::string_view etatGroupe, int k);

// The three counters an exit uses.
struct EtatLot {
  int sortis = 0;
  int males = 0;
  int femelles = 0;
  bool operator==(const EtatLot&) const = default;
};
EtatLot etatLot(std::string_view etatGroupe);

// A counter as a box and the state text show it: two digits ("00", "07"); a negative value keeps its
// sign ("-3" gives "-03").
std::string deuxChiffres(int valeur);

// The state text with counters 10, 11 and 12 replaced by `nouveau` (each kept within 0..99, so that
// every counter stays in its place): counters 1 to 9 as stored ("00" where the text holds none),
// the separators "/" and the four trailing characters as stored.
std::string etatAvecSorties(std::string_view etatGroupe, const EtatLot& nouveau);

// The state after an exit of `males` and `femelles` from `avant`.
EtatLot etatApresSortie(const EtatLot& avant, int males, int femelles);

// --- Journal --------------------------------------------------------------------------------------

// An event of the journal with its record number.
struct EvenementPortee {
  int numero = 0;
  EnrPortee evenement;
};

// The latest event of a key (national number compared trimmed, rank): the record with the highest
// number, searched from the count of CourPortees.fic down to 1; nothing when the key has none.
std::optional<EvenementPortee> dernierEvenementPortee(std::string_view numNational, int rang);

// Event `numero` when it is a record of the journal (1 to the count) and belongs to the key;
// otherwise nothing.
std::optional<EnrPortee> evenementPortee(int numero, std::string_view numNational, int rang);

// The "Sortie" event that follows `modele` (nothing: a key without an event) for the identity record
// of the key: counters 1 to 9, 13 and Reserve1 carried forward from the model (0 and blank
// without one), counters 10 to 12 given, the reserve trailer 0 and blanks. The caller fills the
// date, the quantities, the lot, the locations, the category and the remark.
EnrPortee evenementSortie(const EnrPortee* modele, const std::string& numNational, std::int16_t rang,
                          const EtatLot& compteurs);

// --- Saves ----------------------------------------------------------------------------------------

// The exit of one animal record (an animal or a batch), in this order: its exit record, its identity
// record marked exited ("S", and when `compteurs` is given its batch state with counters 10 to 12
// replaced, see etatAvecSorties), then, when `evenement` gives one,
// the journal event appended after the latest event of the key (and the count that names it).
// `evenement` is called with the identity's key's latest event (nullptr when the key has none), read
// at the moment of the save. Every number is checked before the first write: an animal that is not
// a whole record of Identites.fic, or a full journal, writes nothing.
struct PlanSortie {
  int animal = 0;
  EnrSortie sortie;  // NumAnimal is set to `animal`
  std::optional<EtatLot> compteurs;
  std::function<std::optional<EnrPortee>(const EnrPortee* modele, const EnrIdentite& identite)> evenement;
};
Resultat enregistrerSortie(const PlanSortie& plan);

// The exit of every animal of a list (record number, national number as listed), in list order:
// for each, its exit record (`modele` with its own NumAnimal, the national number of the list, its
// own Bande, Ordre and Race from its identity record), then its identity record marked "S". An
// animal that is not a whole record of Identites.fic is passed over. A failure stops the save there
// and says that the animals before stay exited.
Resultat enregistrerSortiesGroupees(const std::vector<std::pair<int, std::string>>& animaux, const EnrSortie& modele);

// True when `numero` names an animal: a whole record of Identites.fic, not deleted.
bool animalEnregistre(int numero);

// The cancelling of an exit: the exit record keeps the animal's number, national number, band,
// order and breed (`identiteSortie`) and every other field blank or 0; the identity record's status
// becomes one blank.
Resultat annulerSortie(int animal, const EnrSortie& identiteSortie);

}  // namespace korvel
