#pragma once
// The display and usage settings kept in \Propos\Paramètres\Affichages.fic and
// \Propos\Sanitaire\Plans.fic, read and written as the settings window edits them.
#include <array>
#include <string>
#include <vector>

#include "Resultat.h"

namespace korvel {

struct Affichages {
  // The nine values as read; 2, 5 and 7 are the ones the program uses.
  std::vector<std::string> valeurs = std::vector<std::string>(9);
  int longueurNumero() const;        // value 2: characters of the number part of a national number
  int raceParDefaut() const;         // value 5: code of the default breed in Races.fic
  int destinationParDefaut() const;  // value 7: 0 reproduction, otherwise fattening
  void setLongueurNumero(int v);
  void setRaceParDefaut(int v);
  void setDestinationParDefaut(int v);
};

Affichages lireAffichages();
// Rewrites the file whole; the values the program does not use are written back as read.
Resultat ecrireAffichages(const Affichages& a);

// The four plan switches: 1 "Sanitaire Gestation", 2 "Sanitaire Général", 3 "Production",
// 4 "Sanitaire Repro"; true when applied.
using Plans = std::array<bool, 4>;
Plans lirePlans();
Resultat ecrirePlans(const Plans& p);

}  // namespace korvel
