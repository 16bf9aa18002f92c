#pragma once
// One row of a reference list (every list file under \Propos), 88 bytes, no count file.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrProposition {
  std::string Libelle;       // 0, 40: the label shown
  std::string Code;          // 40, 4: a short code whose meaning depends on the list
  std::int16_t Numero = 0;   // 44
  std::string Reserve1;      // 46, 40: blank
  std::int16_t Valeur = 0;   // 86

  static const Disposition<EnrProposition>& disposition();
};

}  // namespace korvel
