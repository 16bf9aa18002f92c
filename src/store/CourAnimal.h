#pragma once
// The animal a pedigree sheet works on: its record number and its identity as the hand-off file
// \Identite\CourAnimal.fic gives them (values 1 to 4; value 5 is kept and not used).
#include <string>

namespace korvel {

struct AnimalGenealogie {
  int numero = 0;  // 0 when the value names no record
  std::string numNational;
  std::string bande;
  std::string ordre;
  std::string reserve;
};

}  // namespace korvel
