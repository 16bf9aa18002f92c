#pragma once
// One milk aptitude of a ewe: record n of \Production\Performances.fic (390 bytes, count
// CourPerf.fic). Records are only appended.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrPerf {
  std::int16_t NumEnr = 0;          // 0: the record's own number
  std::string NumNational;          // 2, 30
  std::int16_t Genre = 0;           // 32: kind of record, 1
  std::string DatePerf;             // 34, 10
  std::string Aptitude;             // 44, 40: a label of the milk aptitudes list
  std::int16_t Niveau = 0;          // 84
  std::string Observation;          // 86, 200
  std::int16_t ReserveEntier1 = 0;  // 286
  std::int16_t ReserveEntier2 = 0;  // 288
  std::string ReserveCourt1;        // 290, 10
  std::string ReserveCourt2;        // 300, 10
  std::string ReserveLong1;         // 310, 40
  std::string ReserveLong2;         // 350, 40

  static const Disposition<EnrPerf>& disposition();
};

}  // namespace korvel
