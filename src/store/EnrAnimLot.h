#pragma once
// One placement of an animal in a lot: \Identite\AnimLots.fic (215 bytes, count CourAnimLots.fic).
// An animal's first placement is its entry (or birth) placement.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrAnimLot {
  std::int16_t NumEnr = 0;
  std::string NumNational;    // 30; "@@@" when deleted with the animal
  std::string Lot;            // 40
  std::string TypeMouvement;  // 1: "E" entry or change of lot, "N" birth
  std::string Date;           // 10
  std::string Localisation1;  // 40
  std::string Localisation2;  // 40
  std::int16_t ReserveEntier1 = 0;
  std::string ReserveCourt1;  // 10
  std::string ReserveLong1;   // 40

  static const Disposition<EnrAnimLot>& disposition();
};

}  // namespace korvel
