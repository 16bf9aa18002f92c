#pragma once
// One medicine of the catalogue: record n of \Propos\Sanitaire\PropMedic.fic (696 bytes, count
// PropSanitMedic.fic). "@@@" at the start of Nom marks a deleted medicine. A prescription line
// (EnrOrdo) repeats the fields from Nom to Peremption in the same order and widths.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrPropMedic {
  std::int16_t Numero = 0;          // 0: the record's own number
  std::string Nom;                  // 2, 40
  std::string MatiereActive;        // 42, 40
  std::string Administration;       // 82, 40: administration mode
  std::string Conditionnement;      // 122, 40: packaging
  std::string Quantite;             // 162, 10
  std::string Unite;                // 172, 10
  std::string Par;                  // 182, 20
  std::string FoisParJour;          // 202, 10
  std::int16_t ModeFrequence = 0;   // 212: 0 "pendant", 1 "tous les"
  std::string Jours;                // 214, 10
  std::string RemanenceLait;        // 224, 10
  std::string RemanenceViande;      // 234, 10
  std::string TraitesEliminees;     // 244, 10
  std::int16_t Usage = 0;           // 254: 0 preventive, 1 curative, 2 both
  std::string Indications;          // 256, 40
  std::string Observations;         // 296, 200
  std::string Fournisseur;          // 496, 40
  std::string Facture;              // 536, 20
  std::string DateAchat;            // 556, 10
  std::string CoutUnitaire;         // 566, 10
  std::string QuantiteTotale;       // 576, 10
  std::string Peremption;           // 586, 10
  std::string ReserveLong1;         // 596, 40
  std::string ReserveLong2;         // 636, 40
  std::string ReserveCourt1;        // 676, 10
  std::string ReserveCourt2;        // 686, 10

  static const Disposition<EnrPropMedic>& disposition();
};

}  // namespace korvel
