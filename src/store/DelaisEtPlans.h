#pragma once
// The settings that date what an event implies and decide which plans an entry applies:
//  - the five delays of \Propos\Animaux\PropViande.fic (gestation length, IMB, age at first
//    breeding in months, heat-return delay, weaning age), in days but the third;
//  - the four plan switches of \Propos\Sanitaire\Plans.fic, one per box of the settings window:
//    1 "Sanitaire Gestation", 2 "Sanitaire Général", 3 "Production", 4 "Sanitaire Repro".
#include <array>

#include "Resultat.h"

namespace korvel {

struct PropViande {
  int DureeGestation = 0;  // value 1
  int IMB = 0;             // value 2
  int AgeRepro = 0;        // value 3
  int RetourChaleurs = 0;  // value 4
  int AgeSevrage = 0;      // value 5
};

// The five values; a missing file or value reads as 0.
PropViande lirePropViande();

// The four plan switches in the order of the settings window's boxes; a switch is on when its
// value is above 0 (a missing value reads as 0: off).
using Plans = std::array<bool, 4>;
Plans lirePlans();
// Rewrites the file: 1 for a switch on, 0 for one off.
Resultat ecrirePlans(const Plans& p);

// The switches as the reproduction events read them.
inline bool planGestationApplique(const Plans& p) { return p[0]; }
inline bool planReproApplique(const Plans& p) { return p[3]; }

}  // namespace korvel
