#pragma once
// One prescription line: a record of \Sanitaire\OrdoMedic.fic, the saved lines (count CourOrdo.fic),
// or of \Sanitaire\ProvOrdo.fic, the lines of the prescription being typed (count
// CourProvOrdo.fic); 746 bytes. A saved line carries its intervention's prescription number;
// "@@@" there marks a deleted line. From Nom to Peremption the fields are those of a medicine of
// the catalogue (EnrPropMedic), in the same order and widths.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrOrdo {
  std::int16_t NumEnr = 0;          // 0: 0 in a provisional line, else the record's own number
  std::string NumOrdonnance;        // 2, 20: blank in a provisional line
  std::string Nom;                  // 22, 40: the medicine
  std::string MatiereActive;        // 62, 40
  std::string Administration;       // 102, 40: administration mode
  std::string Conditionnement;      // 142, 40: packaging
  std::string Quantite;             // 182, 10
  std::string Unite;                // 192, 10
  std::string Par;                  // 202, 20
  std::string FoisParJour;          // 222, 10
  std::int16_t ModeFrequence = 0;   // 232: 0 "pendant", 1 "tous les"
  std::string Jours;                // 234, 10
  std::string RemanenceLait;        // 244, 10
  std::string RemanenceViande;      // 254, 10
  std::string TraitesEliminees;     // 264, 10
  std::int16_t Usage = 0;           // 274: 0 preventive, 1 curative, 2 both
  std::string Indications;          // 276, 40
  std::string Observations;         // 316, 200
  std::string Fournisseur;          // 516, 40
  std::string Facture;              // 556, 20
  std::string DateAchat;            // 576, 10
  std::string CoutUnitaire;         // 586, 10
  std::string QuantiteTotale;       // 596, 10
  std::string Peremption;           // 606, 10
  std::string DebutTraitement;      // 616, 10
  std::string FinTraitement;        // 626, 10
  std::string DateRappel;           // 636, 10
  std::string ReserveLong1;         // 646, 40
  std::string ReserveLong2;         // 686, 40
  std::string ReserveCourt1;        // 726, 10
  std::string ReserveCourt2;        // 736, 10

  static const Disposition<EnrOrdo>& disposition();
};

}  // namespace korvel
