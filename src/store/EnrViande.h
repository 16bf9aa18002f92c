#pragma once
// One weighing of an animal or of a group: record n of \Production\Viande.fic (824 bytes, count
// CourViande.fic). An animal's first record is its weighing at birth, written when it is entered.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrViande {
  std::int16_t NumEnr = 0;         // 0: the record's own number
  std::string NumNational;         // 2, 20; "@@@" at its start marks a deleted weighing
  std::int16_t Bande = 0;          // 22
  std::string Ordre;               // 24, 20
  std::string Categorie;           // 44, 40
  std::string Lot;                 // 84, 40
  std::string Aptitude;            // 124, 40
  std::int16_t Niveau = 0;         // 164
  std::string Reserve1;            // 166, 200
  std::string Reserve2;            // 366, 20
  std::string DatePesee;           // 386, 10: day of the weighing
  std::int16_t AgeMoyen = 0;       // 396: age in days
  std::string PoidsNaissance;      // 398, 10
  std::string PoidsTotal;          // 408, 10
  std::int16_t NbAnimaux = 0;      // 418: animals weighed together
  std::string PoidsIndividuel;     // 420, 10
  std::string Gmq;                 // 430, 10
  std::string EcartGmq;            // 440, 10
  std::string Gain;                // 450, 10
  std::string EcartPoids;          // 460, 10
  std::string Observation;         // 470, 200
  std::string GmqEstimation;       // 670, 10
  std::string DateObjectif;        // 680, 10
  std::string PoidsEstime;         // 690, 10
  std::string PoidsObjectif;       // 700, 10
  std::string DateEstimee;         // 710, 10
  std::int16_t ReserveEntier1 = 0; // 720
  std::int16_t ReserveEntier2 = 0; // 722
  std::string ReserveCourt1;       // 724, 10
  std::string ReserveCourt2;       // 734, 10
  std::string ReserveLong1;        // 744, 40
  std::string ReserveLong2;        // 784, 40

  static const Disposition<EnrViande>& disposition();
};

}  // namespace korvel
