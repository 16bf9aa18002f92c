#pragma once
// The reproduction events of the flock (\Sanitaire\Repro.fic) and the lactations they open
// (\Production\Lacta.fic), as every reproduction, milk and career window reads them:
//  - the ten kinds of event and their names;
//  - a female's last event: her record with the highest number that is not deleted, whatever its
//    date;
//  - the short numbers of the lambs a lambing still lists;
//  - a ewe's current lactation: her record with the highest number.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "EnrLacta.h"
#include "EnrRepro.h"

namespace korvel {

// EnrRepro.TypeEvenement.
enum TypeEvenementRepro : int {
  Chaleurs = 1,
  Insemination = 2,
  LutteLibre = 3,
  MonteEnMain = 4,
  Retour = 5,
  Gestation = 6,
  Avortement = 7,
  Sevrage = 8,
  Agnelage = 9,
  Synchro = 10,
};

// The name of a kind as the entry sheet captions it ("Chaleurs", "Insémination", ... "Synchro");
// empty for a number that is no kind.
std::string nomEvenementRepro(int type);

// The matings: inseminations, free and hand matings.
inline bool estSaillie(int type) { return type >= Insemination && type <= MonteEnMain; }

// The events of the count of CourRepro.fic that Repro.fic really holds (1 to that number).
int dernierEvenementRepro();

// An event with its record number.
struct EvenementNumerote {
  int numero = 0;
  EnrRepro evenement;
};

// The last event of each female of `animaux` (record numbers in the animal files), found in one
// pass over Repro.fic: the record of the highest number whose NumAnimal is hers and which is not
// deleted. A female without one is not in the result.
std::unordered_map<int, EvenementNumerote> derniersEvenements(const std::vector<int>& animaux);
// The last event of one female (nothing when she has none).
std::optional<EvenementNumerote> dernierEvenement(int animal);

// Visits the events in order of their record numbers, 1 to the count, deleted ones included, as
// visiter(n, event); the event handed over is only valid during the call.
void parcourirEvenementsRepro(const std::function<void(int, const EnrRepro&)>& visiter);

// The six slots of the lamb list of a lambing (IdentitesAgneaux): the five characters starting at
// characters 1, 7, 13, 19, 25 and 31 of the stored text, blanks kept (a seventh lamb, cut by the
// width, is never read).
inline constexpr std::size_t kEmplacementsAgneaux = 6;
std::array<std::string, kEmplacementsAgneaux> emplacementsAgneaux(std::string_view identitesAgneaux);

// The short numbers of the lambs a lambing lists: its slots up to the first whose numeric value is
// not above 0.
std::vector<std::string> agneauxListes(std::string_view identitesAgneaux);

// The short numbers of the lambs a lambing still has to wean, as the weanings take them: every slot
// whose numeric value is above 0, in order, a slot that reads as no number (a blank one) skipped.
std::vector<std::string> agneauxNonSevres(std::string_view identitesAgneaux);

// A lamb list as IdentitesAgneaux stores it: each short number in a slot of five characters (padded
// with blanks) followed by one blank.
std::string composerListeAgneaux(const std::vector<std::string>& agneaux);

// A ewe's current lactation: the first record met from the count of CourLacta.fic down to 1
// whose trimmed NumNational equals `numNational` trimmed and which `accepte` (when given)
// accepts. Nothing when there is none (a blank number names none).
std::optional<std::pair<int, EnrLacta>> derniereLactation(std::string_view numNational,
                                                          const std::function<bool(const EnrLacta&)>& accepte = {});

// The current lactation of each of many ewes, found in one reading of Lacta.fic from its last
// record down that stops once every ewe has hers: for each national number (trimmed; a blank one
// names none), the record derniereLactation gives. The result is keyed by the trimmed number; a ewe
// without a lactation is not in it.
std::unordered_map<std::string, std::pair<int, EnrLacta>> dernieresLactations(const std::vector<std::string>& numNationaux);

// The lactation that a lambing or an abortion opens, record n: the ewe's number as her state
// record holds it, the lambing rank as its number, no control yet, lambing on `dateAgnelage` (the
// event's date as its box reads) and the planned dry-off `retourChaleurs` - 2 days later (empty
// when the event's date is not a date).
EnrLacta lactationOuverte(int n, std::string_view numNational, int rang, std::string_view dateAgnelage,
                          int retourChaleurs);

}  // namespace korvel
