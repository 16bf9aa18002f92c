#pragma once
// Identity of one animal: record n of \Identite\Identites.fic (1288 bytes, 1278 of fields) belongs to
// animal n; counted by CourIdentites.fic, which also numbers Généa.fic, Sorties.fic and Etat.fic.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrIdentite {
  std::int16_t NumAnimal = 0;
  std::string CodePays;              // 2
  std::string NumNational;           // 20; "@@@" at its start marks a deleted animal
  std::int16_t Bande = 0;
  std::string Ordre;                 // 40
  std::string Race;                  // 40
  std::int16_t Destination = 0;      // 0 reproduction, 1 fattening
  std::int16_t Reserve1 = 0;
  std::string TypeEntree;            // 40
  std::string Statut;                // 1: " " present, "S" exited
  std::string DateEntree;            // 10
  std::string HeureEntree;           // 5
  std::string PoidsEntree;           // 10
  std::int16_t Notification = 0;
  std::string DateNotification;      // 10
  std::int16_t Passeport = 0;
  std::string DatePasseport;         // 10
  std::string DateNaissance;         // 10
  std::string HeureNaissance;        // 5
  std::string PoidsNaissance;        // 10
  std::string Intervenant;           // 40
  std::string ObservationNaissance;  // 200
  std::int16_t Reserve2 = 0;
  std::string Origine;               // 40
  std::string Sexe;                  // 3
  std::int16_t AideNaissance = 0;
  std::string OrigineAchat;          // 40
  std::string Transporteur;          // 40
  std::string Vehicule;              // 15
  std::string Facture;               // 15
  std::string NbAnimaux;             // 10
  std::string PoidsAchat;            // 10
  std::string PoidsUnitaire;         // 10
  std::string Prix;                  // 10
  std::string PrixUnitaire;          // 10
  std::string Observation;           // 200
  std::string Categorie;             // 40
  std::int16_t Sevre = 0;            // 1 weaned
  std::string Lot;                   // 40: lot number in four digits, a blank, the lot's name
  std::string Localisation1;         // 40: parcel
  std::string Localisation2;         // 40: building
  std::string LotDu;                 // 10
  std::string LotAu;                 // 10
  std::string ObservationLot;        // 80
  std::string Reserve3;              // 40
  std::int16_t ReserveEntier1 = 0;
  std::int16_t ReserveEntier2 = 0;
  std::string ReserveCourt1;         // 10
  std::string ReserveCourt2;         // 10
  std::string EtatGroupe;            // 40
  std::string ReserveLong2;          // 40

  static const Disposition<EnrIdentite>& disposition();
};

}  // namespace korvel
