#pragma once
// One card of an address-book list (\Propos\Admin\PropFournAnim.fic and the six other lists, and the
// farm's parcels and buildings), 568 bytes, counted by its Prop...Tiers... count file.
#include <cstdint>
#include <string>

#include "Enregistrement.h"

namespace korvel {

struct EnrTiers {
  std::int16_t Numero = 0;  // 0: the record's own number
  std::string Libelle;      // 2, 40: the name listed; "@@@" at its start marks a deleted card
  std::string Reference;    // 42, 10: for an animal supplier, the herd's official identifier
  std::string Nom;          // 52, 40
  std::string Adresse;      // 92, 40
  std::string CodePostal;   // 132, 6
  std::string Ville;        // 138, 40
  std::string Tel1;         // 178, 15
  std::string Tel2;         // 193, 15
  std::string Mobile;       // 208, 15
  std::string Fax;          // 223, 15
  std::string Courriel;     // 238, 30
  std::string Obs;          // 268, 200
  std::string ReserveLong1; // 468, 40
  std::string ReserveLong2; // 508, 40
  std::string ReserveCourt1;// 548, 10
  std::string ReserveCourt2;// 558, 10

  static const Disposition<EnrTiers>& disposition();
};

}  // namespace korvel
