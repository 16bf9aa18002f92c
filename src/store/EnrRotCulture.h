#pragma once
// One crop of one parcel over a period: record n of \Identite\RotCultures.fic (368 bytes, count
// CourRotCultures.fic). Records are only appended; a parcel's latest crop is its record with the
// highest number, whose Au is written when the next crop is saved.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrRotCulture {
  std::int16_t NumEnr = 0;          // 0: the record's own number
  std::int16_t NumParcelle = 0;     // 2: the parcel's record number in PropParcelles.fic
  std::int16_t Ilot = 0;            // 4: the parcel's block number
  std::string Parcelle;             // 6, 40
  std::string Superficie;           // 46, 10
  std::string Culture;              // 56, 40
  std::string Du;                   // 96, 10
  std::string Au;                   // 106, 10
  std::string Observation;          // 116, 200
  std::int16_t ReserveEntier1 = 0;  // 316
  std::string ReserveCourt1;        // 318, 10
  std::string ReserveLong1;         // 328, 40

  static const Disposition<EnrRotCulture>& disposition();
};

}  // namespace korvel
