#pragma once
// One event of the journal of a litter or of a group entered together: record n of
// \Identite\Portées.fic (529 bytes, count CourPortees.fic). The key of the journal is NumNational
// and Rang of the identity record standing for the batch; the latest event of a key is its record
// with the highest number. The five quantities are 4-byte reals.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrPortee {
  std::int16_t NumEnr = 0;          // 0: the record's own number
  std::string NumNational;          // 2, 20: the batch's identity record's number, as stored
  std::int16_t Rang = 0;            // 22: that record's Bande
  std::int16_t Compteur1 = 0;       // 24; counters 1 to 9 and 13 are carried forward unchanged
  std::int16_t Compteur2 = 0;       // 26
  std::int16_t Compteur3 = 0;       // 28
  std::int16_t Compteur4 = 0;       // 30
  std::int16_t Compteur5 = 0;       // 32
  std::int16_t Compteur6 = 0;       // 34
  std::int16_t Compteur7 = 0;       // 36
  std::int16_t Compteur8 = 0;       // 38
  std::int16_t Compteur9 = 0;       // 40
  std::int16_t Compteur10 = 0;      // 42: animals gone out so far
  std::int16_t Compteur11 = 0;      // 44: males remaining
  std::int16_t Compteur12 = 0;      // 46: females remaining
  std::int16_t Compteur13 = 0;      // 48
  std::string Evenement;            // 50, 20: "Sortie"
  std::string DateEvenement;        // 70, 10
  float Quantite1 = 0;              // 80: males leaving
  float Quantite2 = 0;              // 84: females leaving
  float Quantite3 = 0;              // 88: live price per kilogram
  float Quantite4 = 0;              // 92: carcass price per kilogram
  float Quantite5 = 0;              // 96: fat grade
  std::string Lot;                  // 100, 25
  std::string Localisation;         // 125, 25
  std::string Categorie;            // 150, 25
  std::string Reserve1;             // 175, 25: carried forward from the key's previous event
  std::string Reserve2;             // 200, 25
  std::string Observation;          // 225, 200
  std::int16_t ReserveEntier1 = 0;  // 425
  std::int16_t ReserveEntier2 = 0;  // 427
  std::string ReserveCourt1;        // 429, 10
  std::string ReserveCourt2;        // 439, 10
  std::string ReserveLong1;         // 449, 40
  std::string ReserveLong2;         // 489, 40

  static const Disposition<EnrPortee>& disposition();
};

}  // namespace korvel
