#pragma once
// One milk control of one ewe: record n of \Production\Lait.fic (716 bytes, count CourLait.fic).
// The records of one control are consecutive; "@@@" at the start of NumNational marks a deleted
// record. Quantities and laboratory results are held as text.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrLait {
  std::int16_t NumEnr = 0;          // 0: the record's own number
  std::string NumNational;          // 2, 20
  std::int16_t NumTravail = 0;      // 22: working number of the ewe
  std::string Nom;                  // 24, 20
  std::string Age;                  // 44, 10: "n jours" or "n mois"
  std::string Lot;                  // 54, 40
  std::int16_t NbAnimaux = 0;       // 94: ewes of the control
  std::string DateAgnelage;         // 96, 10
  std::int16_t NumLactation = 0;    // 106
  std::string DateDebut;            // 108, 10: first day of the control period
  std::string DateControle;         // 118, 10: last day of the period
  std::int16_t Duree = 0;           // 128: days of the period, at least 1
  std::int16_t NumControle = 0;     // 130: control number within the lactation
  std::string Reference;            // 132, 10
  std::string Controleur;           // 142, 40
  std::int16_t NbControlees = 0;    // 182
  std::int16_t NbEnLactation = 0;   // 184
  std::int16_t NbTaries = 0;        // 186
  std::int16_t NbExclues = 0;       // 188
  std::int16_t JoursExclus = 0;     // 190
  std::string QteLait;              // 192, 10
  std::string Cumul;                // 202, 10: milk of the lactation up to this control
  std::string ProdJour;             // 212, 10
  std::string Tb;                   // 222, 10
  std::string Tp;                   // 232, 10
  std::string Germes;               // 242, 10
  std::string Cellules;             // 252, 10
  std::string Spores;               // 262, 10
  std::string Lipolyse;             // 272, 10
  std::string Inhib;                // 282, 10
  std::string Sanitaire;            // 292, 10: start of a mastitis under way, else blank
  std::string Reserve1;             // 302, 10
  std::string Observation;          // 312, 300
  std::int16_t ReserveEntier1 = 0;  // 612
  std::int16_t ReserveEntier2 = 0;  // 614
  std::string ReserveCourt1;        // 616, 10
  std::string ReserveCourt2;        // 626, 10
  std::string ReserveLong1;         // 636, 40
  std::string ReserveLong2;         // 676, 40

  static const Disposition<EnrLait>& disposition();
};

}  // namespace korvel
