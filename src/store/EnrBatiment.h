#pragma once
// One health intervention on a building: record n of \Sanitaire\Batiments.fic (352 bytes, count
// TotBat.fic). The record holds no number of its own; "@@@" at the start of Batiment marks a
// deleted intervention.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrBatiment {
  std::string Batiment;             // 0, 40: the site directly followed by the building
  std::string Intervention;         // 40, 40: a label of the building interventions list
  std::string DateInter;            // 80, 10
  std::string Cout;                 // 90, 10
  std::string Observation;          // 100, 200
  std::int16_t ReserveEntier1 = 0;  // 300
  std::string ReserveCourt1;        // 302, 10
  std::string ReserveLong1;         // 312, 40

  static const Disposition<EnrBatiment>& disposition();
};

}  // namespace korvel
