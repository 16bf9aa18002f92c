#pragma once
// \Propos\Paramètres\MvtsParamètres.fic: which of the 34 data columns the lot animal lists and the
// flock list show. Value i governs column i: 0 hides it, any other value shows it.
#include <array>

#include "Resultat.h"

namespace korvel {

inline constexpr int kColonnesLots = 34;
using ColonnesLots = std::array<int, kColonnesLots + 1>;  // values 1 to 34; index 0 unused

// The values as the file holds them. A missing file, a missing or empty value reads as 1 (the
// column shown).
ColonnesLots lireColonnesLots();

// Rewrites the file with values 1 to 34.
Resultat ecrireColonnesLots(const ColonnesLots& valeurs);

}  // namespace korvel
