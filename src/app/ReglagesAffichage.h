#pragma once
// The display and usage settings kept in \Propos\Paramètres\Affichages.fic, read and written as
// the settings window edits them; the plan switches of \Propos\Sanitaire\Plans.fic, which the
// window also edits, are read by the entries and events too (DelaisEtPlans.h).
#include <array>
#include <string>
#include <vector>

#include "DelaisEtPlans.h"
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

}  // namespace korvel
