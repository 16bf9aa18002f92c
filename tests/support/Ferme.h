#pragma once
// Small farms built in code for the tests: each helper writes its records with the store, at the
// next number of its count file, and returns that number.
#include <string>

#include "EnrAgenda.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrSortie.h"

namespace korvel::test {

// An agenda entry of `genre` on `date` (its NumEnr set to its number).
int ajouterEntreeAgenda(const std::string& date, const std::string& genre, const std::string& objet = "",
                        const std::string& animal = "", const std::string& lot = "",
                        const std::string& observation = "");

// An animal with its identity, pedigree and exit records at the next number of CourIdentites.fic
// (NumAnimal, NumNational, Bande and Ordre copied into the three records).
struct Animal {
  EnrIdentite identite;
  EnrGenea genea;
  EnrSortie sortie;
};
Animal animalVierge(const std::string& numNational);
int ajouterAnimal(Animal a);

// Lot `numero` of Lots.fic (its record at that number; CourLots.fic raised to it when below).
void ajouterLot(int numero, const std::string& nom, const std::string& loc1 = "", const std::string& loc2 = "",
                const std::string& du = "", const std::string& observation = "");

}  // namespace korvel::test
