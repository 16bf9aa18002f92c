#pragma once
// The animal register, apart from its window: which animals each herd option lists, the 35 cells of
// a row as the reload and the sort write them, the sort keys, the column settings and the deletion
// of an animal.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrSortie.h"
#include "Resultat.h"

namespace korvel::registre {

inline constexpr int kColonnes = 35;

// The herd options of the register.
enum Option : int { Ensemble = 0, Reproducteurs = 1, Engraissement = 2, EtatSortis = 3 };

struct Animal {
  EnrIdentite identite;
  EnrGenea genea;
  EnrSortie sortie;
};

// Reads the three records of animal n.
Animal lireAnimal(int n);

// The animal has left the flock: its exit date is present.
bool estSorti(const Animal& a);

// Whether the register lists the animal under herd option `option` with the "Sortis" box `sortis`.
// Options 1 and 2 keep the breeding (destination 0) or the fattening animals; "Sortis" unticked
// hides the animals that have left; "ETAT SORTIS" lists only those. Deleted animals never pass.
bool passeFiltre(const Animal& a, int option, bool sortis);

using Ligne = std::array<std::string, kColonnes>;

// Column titles as the reload writes them, and as the sort writes them (columns 3 and 18 differ).
const std::array<const char*, kColonnes>& titresRecharge();
const std::array<const char*, kColonnes>& titresTri();

// Column widths in twips: the column chooser's table, and the reload's own (the chooser's with
// columns 3, 16, 17 and 18 given readable widths).
const std::array<int, kColonnes>& largeursChoix();
const std::array<int, kColonnes>& largeursRecharge();

// Cells of animal n as the reload writes them, and as the sort writes them.
Ligne ligneRecharge(const Animal& a, int n, const std::string& dateDuJour);
Ligne ligneTri(const Animal& a, int n, const std::string& dateDuJour);

// The sort key of the animal for column `colonne`, or nothing (the animal is then left out).
std::optional<std::string> cleTri(const Animal& a, int colonne, const std::string& dateDuJour);

// Rows of the register for a herd option and "Sortis" box, newest record first.
std::vector<Ligne> lignesRegistre(int option, bool sortis, const std::string& dateDuJour);

// The column settings of the register: values 1 to 34 show (1) or hide (0) the columns, value 35 is
// the "Voir les animaux sortis" box. A missing value reads as shown (1 to 34) or unticked (35).
std::array<int, kColonnes + 1> lireColonnesVisibles();
Resultat ecrireColonnesVisibles(const std::array<int, kColonnes + 1>& valeurs);

// Deletes animal n: its identity, pedigree, exit and state slots are rewritten with "@@@" in the
// national number and every other field blank or 0; its lot placements and health interventions
// are marked "@@@". A number naming no animal, or an animal already deleted, does nothing.
Resultat supprimerAnimal(int n);

}  // namespace korvel::registre
