#pragma once
// The group entry of a batch of animals bought together, without widgets: the number patterns of
// its boxes, the composition and group state texts, the unit weight of an animal, and the save of
// the whole batch (identity, state, pedigree and exit records, lot placement, first weighing,
// agenda entries of the health and production plans, hand-off file).
#include <string>
#include <functional>
#include <string_view>
#include <vector>

#include "DelaisEtPlans.h"
#include "EnrViande.h"
#include "Resultat.h"
#include "EnregistrementsAnimal.h"

namespace korvel::entree {

// --- Number patterns of the sheet's boxes ("." as decimal point whatever the desktop) -------------
// "##0": a whole number, at least one digit.
std::string motifEntier(double v);
// "#0.00": at least one integer digit, exactly two decimals.
std::string motifDeuxDecimales(double v);
// "###": a whole number rounded half away from zero, empty for 0.
std::string motifEntierOuVide(double v);
// "###.##": at most two decimals, no leading zero, the point always shown ("12.5", "12.", ".5").
std::string motifPrix(double v);
// "00" and "00.00": at least two integer digits.
std::string motifDeuxChiffres(double v);
std::string motifPoidsComposition(double v);
// At most 15 significant digits, no trailing zeros.
std::string quinzeChiffres(double v);

// One animal of the numbering list: "FR_123_456_00012-M" (a bare "01234" from the quick add), and
// the weight kept with it (0: none).
struct AnimalNumerote {
  std::string texte;
  int poids = 0;
  bool operator==(const AnimalNumerote&) const = default;
};

// The national number (first 16 characters) and the sex of an entry: the last character when the
// entry ends with "-M" or "-F", else "M".
std::string numeroNational(const AnimalNumerote& a);
std::string sexeDe(const AnimalNumerote& a);

// A national number that an animal of the register holds already (trimmed numbers compared).
bool numeroEnregistre(const std::string& numero);

// The sheet as the save reads it.
struct SaisieGroupe {
  std::vector<AnimalNumerote> animaux;
  std::string total, males, femelles, cache4, cache5;  // TextNb(1) to TextNb(5)
  std::string poidsTotal;                                // TextNb(6)
  std::string prixTotal, prixUnitaire;                   // TextNb(8), TextNb(9)
  std::string poidsNaissance;                            // TextNb(11)
  std::string nbAnimaux;                                 // TextNb(14), the hidden copy of the count
  std::vector<std::string> etat;                         // TextNbGr(0) to TextNbGr(11)
  std::string race, type, origineAchat, transporteur, categorie, lot;  // Combo1(1, 2, 4, 5, 6, 7)
  std::string vehicule, facture, localisation1, localisation2;       // Text(2) to Text(5)
  std::string dateEntree, heureEntree, dateNaissance, heureNaissance, lotDu;
  std::string observationNaissance, observation, observationLot;  // RichTextBox(0) to (2)
  int sevre = 0;
};

// The composition text: "tt/mm/ff/00/00/pp.pp", the same for every animal of the batch.
std::string texteComposition(const SaisieGroupe& g);
// The group state text: the twelve state values "00/" each (values 10 to 12: 00, males, females).
std::string texteEtatGroupe(const SaisieGroupe& g);
// The unit weight of an animal: its own weight when it has one, else the batch average.
std::string poidsUnitaireDe(const SaisieGroupe& g, const AnimalNumerote& a);

// The records of animal i of the batch, numbered n.
SaisieAnimal saisieAnimalDuGroupe(const SaisieGroupe& g, const AnimalNumerote& a);
EnrIdentite identiteDuGroupe(const SaisieGroupe& g, const AnimalNumerote& a, int n);
// Its first weighing, record v, dated the entry day, the age counted to that day.
EnrViande peseeDuGroupe(const SaisieGroupe& g, const AnimalNumerote& a, int v);

// The animal a save began and could not finish (0: none): the numbers of the records written.
struct AnimalEnCours {
  std::string numero;       // its national number
  int n = 0, placement = 0, pesee = 0;
  std::vector<int> agenda;  // agenda records written, in plan order
};

// Saves the batch in list order. Every number (animals, placements, weighings, agenda entries) is
// taken and checked for the whole batch before the first write: a refusal writes nothing. Each
// animal: its four records at N, the animals' count, the hand-off file, its placement and weighing
// each before their count, then its health-plan and production-plan entries, the agenda count after
// each plan. `enregistres` tells how many animals were written whole (all of them on success); a
// failure names the file and the animal and says those before it are saved. The animal it was
// writing is left in `enCours`: called again with the list of the animals not saved, the save
// completes that animal at the numbers it had begun (the first of the list when it is the same
// number) and never sets a count back.
// `apresAnimal(n)` runs after each animal (the register row).
Resultat enregistrerGroupe(const SaisieGroupe& g, const Plans& plans, int& enregistres, AnimalEnCours& enCours,
                           const std::function<void(int)>& apresAnimal = {});

}  // namespace korvel::entree
