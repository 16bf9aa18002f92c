#pragma once
// Pedigree of animal n: record n of \Identite\Généa.fic (1804 bytes, 1800 of fields), made of
// fourteen ascendants: 0 the dam, 1 the sire, the dam of position p at 2p + 2 and its sire at 2p + 3.
#include <array>
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrAscendant {
  std::string Race;         // +0, 40
  std::int16_t Inscrit = 0; // +40: herd-book registration, 0 or 1
  std::string NumNational;  // +42, 20
  std::string Nom;          // +62, 40

  static const Disposition<EnrAscendant>& disposition();
};

struct EnrGenea {
  std::int16_t NumAnimal = 0;
  std::string NumNational;  // 20; "@@@" at its start for a deleted animal
  std::int16_t Bande = 0;
  std::string Ordre;        // 40
  std::int16_t Reserve1 = 0;
  std::array<EnrAscendant, 14> Ascendant;
  std::int16_t RangPortee = 0;  // rank of the dam's lambing the animal comes from
  std::string Observation;      // 200
  std::int16_t ReserveEntier1 = 0;
  std::int16_t ReserveEntier2 = 0;
  std::string ReserveCourt1;    // 10
  std::string ReserveCourt2;    // 10
  std::string ReserveLong1;     // 40
  std::string ReserveLong2;     // 40

  static const Disposition<EnrGenea>& disposition();
};

}  // namespace korvel
