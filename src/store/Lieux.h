#pragma once
// The farm's parcels (\Propos\Admin\PropParcelles.fic, counted by PropExplParcelles.fic) and
// buildings (\Propos\Admin\PropBat.fic, counted by PropExplBat.fic), EnrTiers cards, as the lists
// that place a lot offer them.
#include <string>
#include <vector>

#include "Compteur.h"

namespace korvel {

// One place of a list: the card's trimmed label and its card number.
struct Lieu {
  std::string libelle;
  int numero = 0;
  bool operator==(const Lieu&) const = default;
};

// The cards 1 to the count of the file (never past its last whole record), deleted ones passed
// over, in record order.
std::vector<Lieu> lireLieux(const Compteur& c);
inline std::vector<Lieu> lireParcelles() { return lireLieux(compteurs::ExplParcelles); }
inline std::vector<Lieu> lireBatiments() { return lireLieux(compteurs::ExplBat); }

}  // namespace korvel
