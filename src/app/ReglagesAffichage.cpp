/*
 * Reads and writes the nine display settings, held as text, with integer access to those the
 * program uses. On writing, the look of each text decides its stored kind: empty, decimal or text.
 */
#include "Chemins.h"
#include "ReglagesAffichage.h"

#include "Parametres.h"
#include "Texte.h"

namespace korvel {
namespace {


// An optional sign, then digits with at most one point: "-3.5" and "5." are numbers, "-", "." and
// "1,5" are not.
bool estNombre(const std::string& v) {
  if (v.empty()) return false;
  std::size_t i = (v[0] == '-' || v[0] == '+') ? 1 : 0;
  bool chiffre = false, point = false;
  for (; i < v.size(); ++i) {
    if (v[i] >= '0' && v[i] <= '9') chiffre = true;
    else if (v[i] == '.' && !point) point = true;
    else return false;
  }
  return chiffre;
}

}  // namespace

int Affichages::longueurNumero() const { return static_cast<int>(entierParametre(valeurs, 2)); }
int Affichages::raceParDefaut() const { return static_cast<int>(entierParametre(valeurs, 5)); }
int Affichages::destinationParDefaut() const { return static_cast<int>(entierParametre(valeurs, 7)); }
// Values are numbered from 1 in the file but from 0 in the vector: value 2 is valeurs[1].
void Affichages::setLongueurNumero(int v) { valeurs[1] = std::to_string(v); }
void Affichages::setRaceParDefaut(int v) { valeurs[4] = std::to_string(v); }
void Affichages::setDestinationParDefaut(int v) { valeurs[6] = std::to_string(v); }

Affichages lireAffichages() {
  Affichages a;
  a.valeurs = lireParametres(chemins::Affichages, 9);
  return a;
}

Resultat ecrireAffichages(const Affichages& a) {
  std::vector<ValeurParametre> v;
  for (const auto& x : a.valeurs)
    v.push_back(x.empty() ? ValeurParametre::vide()
                          : estNombre(x) ? ValeurParametre::decimal(nombreEnTete(x)) : ValeurParametre::texte(x));
  return ecrireParametres(chemins::Affichages, v);
}

}  // namespace korvel
