#pragma once
// One reproduction event of one female: record n of \Sanitaire\Repro.fic (652 bytes, count
// CourRepro.fic). "@@@" at the start of NumNational marks a deleted event; its slot stays.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrRepro {
  std::int16_t NumEnr = 0;          // 0: the record's own number
  std::int16_t NumAnimal = 0;       // 2: the female's record number in the animal files
  std::string NumNational;          // 4, 20: the female's identification number
  std::int16_t Bande = 0;           // 24
  std::string Ordre;                // 26, 20
  std::string Lot;                  // 46, 40
  std::string Categorie;            // 86, 40
  std::int16_t TypeEvenement = 0;   // 126: 1 "Chaleurs" ... 9 "Agnelage", 10 "Synchro"
  std::string Evenement;            // 128, 40: the name of the kind
  std::int16_t RangAgnelage = 0;    // 168
  std::string DateEvenement;        // 170, 10
  std::string DateVoir;             // 180, 10: heat check or planned weaning
  std::string DateTerme;            // 190, 10: expected lambing
  std::string NumNationalPere;      // 200, 20: the ram
  std::string Reserve1;             // 220, 40
  std::string RacePere;             // 260, 40
  std::string Intervenant;          // 300, 40
  std::string Observation;          // 340, 200
  std::int16_t NbAgneaux = 0;       // 540: lambs of a lambing
  std::int16_t Reserve2 = 0;        // 542
  std::int16_t NumMedic = 0;        // 544: health intervention saved with the event, 0 none
  std::int16_t NumOrdo = 0;         // 546: its last prescription line, 0 none
  std::int16_t ReserveEntier1 = 0;  // 548
  std::int16_t ReserveEntier2 = 0;  // 550
  std::string ReserveCourt1;        // 552, 10
  std::string ReserveCourt2;        // 562, 10
  std::string IdentitesAgneaux;     // 572, 40: lambs not yet weaned, five characters and a blank each
  std::string ReserveLong2;         // 612, 40

  static const Disposition<EnrRepro>& disposition();
};

}  // namespace korvel
