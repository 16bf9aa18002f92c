#pragma once
// The ewes in lactation of a full-size farm for the benchmarks: the flock of FermeComplete.h, then
// its state records rewritten so that about half the ewes are in lactation (lambed within the
// last 200 days), one female in seven dried off and one listed ewe in ten under a treatment (a
// third of them mastitis), and 32,767 milk controls of the ewes in lactation, every 45 days up to
// the last month, with laboratory results and remarks, one in 97 erased.
#include <cstdio>
#include <string>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrEtat.h"
#include "EnrLait.h"
#include "FermeComplete.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"

namespace korvel::bench::lactation {

// Animal n in lactation: a present female, not one in seven, which is dried off.
inline bool enLactation(int n) { return n % 3 != 0 && n % 2 == 1 && n % 7 != 0; }
inline bool tarie(int n) { return n % 3 != 0 && n % 2 == 1 && n % 7 == 0; }

inline std::string decimale(double v) {
  char b[24];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// Writes the flock, its states and the milk controls as of `dateDuJour`; returns the ewes listed.
inline int ecrireFermeLactation(const std::string& dateDuJour) {
  ferme::ecrireTroupeau();
  const auto& de = EnrEtat::disposition();
  std::string etats;
  etats.reserve(static_cast<std::size_t>(ferme::kAnimaux) * 246);
  std::vector<int> brebis;
  for (int n = 1; n <= ferme::kAnimaux; ++n) {
    EnrEtat e = de.vierge();
    e.NumAnimal = static_cast<std::int16_t>(n);
    e.NumNational = ferme::numero(n);
    e.Bande = static_cast<std::int16_t>(n % 100);
    e.Ordre = ferme::kNoms[n % 8];
    e.Destination = n % 5 == 0 ? 1 : 0;
    if (enLactation(n)) {
      brebis.push_back(n);
      e.Lactation = 1;
      e.NumLactation = static_cast<std::int16_t>(1 + n % 6);
      e.DateAgnelage = ajouterJours(dateDuJour, -(n % 200));
      if (n % 10 == 1) {
        e.Sanitaire = n % 30 == 1 ? "Mammite clinique quartier gauche" : "Boiterie antérieur droit";
        e.DebutSanitaire = ajouterJours(dateDuJour, -(n % 9));
        e.FinSanitaire = ajouterJours(dateDuJour, 4 - n % 9);
      }
    } else if (tarie(n)) {
      e.Lactation = -1;
      e.NumLactation = static_cast<std::int16_t>(1 + n % 6);
      e.DateAgnelage = ajouterJours(dateDuJour, -300);
    }
    etats += de.encoderNeuf(e);
  }
  ecrireFichierEntier(chemins::Etat, etats);

  const auto& dl = EnrLait::disposition();
  std::string controles;
  controles.reserve(static_cast<std::size_t>(kNumeroMax) * 716);
  static const char* const kRemarques[] = {"", "", "Mamelle chaude à surveiller", "", "Traite difficile", ""};
  for (int k = 1; k <= kNumeroMax; ++k) {
    const int n = brebis[static_cast<std::size_t>(k - 1) % brebis.size()];
    const int mois = static_cast<int>((k - 1) / static_cast<int>(brebis.size()));
    EnrLait c = dl.vierge();
    c.NumEnr = static_cast<std::int16_t>(k);
    c.NumNational = k % 97 == 0 ? "@@@" : ferme::numero(n);
    c.NumTravail = static_cast<std::int16_t>(n % 100);
    c.NumLactation = static_cast<std::int16_t>(1 + n % 6);
    // Three controls for most ewes, 45 days apart, the last within the last month.
    c.DateControle = ajouterJours(dateDuJour, -(2 - mois) * 45 - n % 30);
    c.DateDebut = ajouterJours(c.DateControle, -30);
    c.Duree = 30;
    c.NumControle = static_cast<std::int16_t>(1 + mois);
    const double quantite = 40 + (k * 7) % 35;
    c.QteLait = decimale(quantite);
    c.ProdJour = decimale(quantite / 30);
    c.Tb = decimale(62 + (k % 90) / 10.0);
    c.Tp = decimale(50 + (k % 70) / 10.0);
    c.Germes = std::to_string(2000 + (k * 13) % 30000);
    c.Cellules = std::to_string(150 + (k * 31) % 900);
    c.Spores = std::to_string(k % 50);
    c.Lipolyse = decimale((k % 20) / 10.0);
    c.Inhib = k % 40 ? "neg" : "pos";
    c.Observation = kRemarques[k % 6];
    controles += dl.encoderNeuf(c);
  }
  ecrireFichierEntier(chemins::Lait, controles);
  ecrireCompteur(compteurs::Lait, kNumeroMax);
  return static_cast<int>(brebis.size());
}

}  // namespace korvel::bench::lactation
