#pragma once
// Exit of animal n: record n of \Identite\Sorties.fic (657 bytes). Blank DateSortie while the animal
// is present; it has left when the number formed by the leading digits of DateSortie is above 0.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrSortie {
  std::int16_t NumAnimal = 0;
  std::string NumNational;       // 20
  std::int16_t Bande = 0;
  std::string Ordre;             // 40
  std::string Race;              // 40
  std::string CategorieSortie;   // 40
  std::string Destination;       // 40
  std::string DateSortie;        // 10
  std::string HeureSortie;       // 5
  std::string Transport;         // 40
  std::string Vehicule;          // 15
  std::string NbAnimaux;         // 10
  std::string Poids;             // 10
  std::string Muscle;            // 10
  std::string PrixTotal;         // 10
  std::string Facture;           // 15
  std::string Classement;        // 10
  std::string Note;              // 10
  std::int16_t Notification = 0;
  std::string DateNotification;  // 10
  std::int16_t Passeport = 0;
  std::string DatePasseport;     // 10
  std::string Observation;       // 200
  std::int16_t ReserveEntier1 = 0;
  std::int16_t ReserveEntier2 = 0;
  std::string Bon;               // 10: delivery note
  std::string ReserveCourt2;     // 10
  std::string ReserveLong1;      // 40
  std::string ReserveLong2;      // 40

  static const Disposition<EnrSortie>& disposition();
};

}  // namespace korvel
