#pragma once
// A farm at full size, as the files of a breeder's data folder hold it after years of use: 32,767
// animals (identity, pedigree, exit, state and lot placement), the lots they are placed in, and
// 32,767 appointments in the agenda. The benchmarks measure the program on it; the program
// korvel_ferme writes it into a folder of one's choice, to open the program on it.
#include <string>

#include "FichierEnregistrements.h"
#include "Resultat.h"

namespace korvel::bench {

inline constexpr int kAnimaux = kNumeroMax;
inline constexpr int kEntreesAgenda = kNumeroMax;

// The national number of animal n.
std::string numeroNational(int n);

// Writes the farm into the current folder, which holds a first start's data tree: the animals'
// files and count files, the lots, and the agenda, whose appointments fall in `anneeAgenda`.
Resultat ecrireFermePleine(int anneeAgenda);
// Its parts: the animals with their lots; the agenda alone.
Resultat ecrireTroupeauPlein();
Resultat ecrireAgendaPlein(int annee);

}  // namespace korvel::bench
