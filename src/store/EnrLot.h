#pragma once
// A lot (record n of \Identite\Lots.fic is lot n; CourLots.fic holds the highest lot number) or a
// stay of a lot (\Identite\MvtLots.fic, counted by CourMvtLots.fic): 398 bytes.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrLot {
  std::int16_t NumEnr = 0;          // 0: the record's own number
  std::int16_t NumRenvoi = 0;       // 2: lot file: the stay of the current stay; stay file: the lot, or 0
  std::int16_t NumLot = 0;          // 4: the lot number, shown with four digits
  std::string NomLot;               // 6, 40; "@@@" at its start marks a deleted lot
  std::string Localisation1;        // 46, 40: parcel
  std::string Localisation2;        // 86, 40: building
  std::string Du;                   // 126, 10: start of the stay
  std::string Au;                   // 136, 10: end of the stay, "__/__/____" while open
  std::string Observation;          // 146, 200
  std::int16_t ReserveEntier1 = 0;  // 346
  std::string ReserveCourt1;        // 348, 10
  std::string ReserveLong1;         // 358, 40

  static const Disposition<EnrLot>& disposition();
};

}  // namespace korvel
