#pragma once
// Current lactation and health state of animal n: record n of \Identite\Etat.fic (246 bytes).
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrEtat {
  std::int16_t NumAnimal = 0;
  std::string NumNational;        // 20
  std::int16_t Bande = 0;
  std::string Ordre;              // 40
  std::int16_t Destination = 0;
  std::int16_t Reserve1 = 0;
  std::int16_t Lactation = 0;     // 1 in lactation, -1 weaned, 0 none
  std::int16_t NumLactation = 0;
  std::string DateAgnelage;       // 10
  std::string Sanitaire;          // 40
  std::string DebutSanitaire;     // 10
  std::string FinSanitaire;       // 10
  std::int16_t ReserveEntier1 = 0;
  std::int16_t ReserveEntier2 = 0;
  std::string ReserveCourt1;      // 10
  std::string ReserveCourt2;      // 10
  std::string ReserveLong1;       // 40
  std::string ReserveLong2;       // 40

  static const Disposition<EnrEtat>& disposition();
};

}  // namespace korvel
