#pragma once
// One lactation of a ewe: record n of \Production\Lacta.fic (86 bytes, count CourLacta.fic). A ewe's
// current lactation is her record with the highest number; "@@@" in NumNational marks a deleted one.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrLacta {
  std::int16_t NumEnr = 0;        // 0: the record's own number
  std::string NumNational;        // 2, 20: the ewe's number
  std::int16_t NumLactation = 0;  // 22: rank of the lactation
  std::int16_t NumControle = 0;   // 24: last milk control, 0 before the first
  std::string DateControle;       // 26, 10: date of the last control
  std::string DateAgnelage;       // 36, 10: lambing or abortion that opened the lactation
  std::string DateControleBis;    // 46, 10: copy of the last control date, or the weaning date
  std::string DateTarissement;    // 56, 10: planned dry-off
  std::string Cumul;              // 66, 10: milk of the lactation so far, as text
  std::string Reserve1;           // 76, 10

  static const Disposition<EnrLacta>& disposition();
};

}  // namespace korvel
