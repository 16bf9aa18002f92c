/*
 * Holds one health intervention in memory, its texts as strings and its numbers as 16-bit
 * integers, and gives through disposition() the table that places each member in the record.
 */
#pragma once
// One health intervention on one animal: \Sanitaire\Medic.fic (788 bytes, count CourMedic.fic).
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

// The members stand in file order, and the width noted beside a text is the one disposition()
// gives it. The string itself sets no such limit: a longer text can be held here than the record
// has room for.
struct EnrMedic {
  std::int16_t NumEnr = 0;
  std::int16_t NumAnimal = 0;
  std::string NumNational;       // 20; "@@@" marks a deleted record
  std::int16_t Bande = 0;
  std::string Nom;               // 40
  std::string Lot;               // 40
  std::string DateInter;         // 10
  std::int16_t TypeInter = 0;    // 0 prophylaxis, 1 affection, 2 reproduction
  std::string Intervenant;       // 40
  std::string Objet;             // 40
  std::string NumOrdonnance;     // 20
  std::string Cout;              // 10
  std::string Analyses;          // 200
  std::string Observation;       // 200
  std::string DebutTraitement;   // 10
  std::string FinTraitement;     // 10
  std::string Rappel;            // 10
  std::string RemanenceLait;     // 10
  std::string RemanenceViande;   // 10
  std::string TraitesEliminees;  // 10
  std::string ReserveLong1;      // 40
  std::string ReserveLong2;      // 40
  std::string ReserveCourt1;     // 10
  std::string ReserveCourt2;     // 10

  static const Disposition<EnrMedic>& disposition();
};

}  // namespace korvel
