#pragma once
// The ewes in lactation of a full-size farm for the benchmarks: the flock of FermeComplete.h, then
// its state records rewritten so that about half the ewes are in lactation (lambed within the
// last 200 days), one female in seven dried off and one listed ewe in ten under a treatment (a
// third of them mastitis), and 32,767 milk controls of the ewes in lactation, every 45 days up to
// the last month, with laboratory results and remarks, one in 97 erased; for the farm of
// korvel_ferme also their lactations, the earlier ones a year apart (ecrireLactationsTroupeau).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrEtat.h"
#include "EnrLacta.h"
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

// The rank of ewe n's current lactation; her earlier ones (Lacta.fic) are one to three ranks before.
inline int rangLactation(int n) { return 4 + n % 3; }

// Gives animal n's state record its lactation as of `dateDuJour`: a ewe in lactation lambed within
// the last 200 days, one in ten of them under a treatment (a third of those mastitis); a dried-off
// ewe lambed 300 days ago. Says whether she is in lactation.
inline bool poserEtatLactation(EnrEtat& e, int n, const std::string& dateDuJour) {
  if (enLactation(n)) {
    e.Lactation = 1;
    e.NumLactation = static_cast<std::int16_t>(rangLactation(n));
    e.DateAgnelage = ajouterJours(dateDuJour, -(n % 200));
    if (n % 10 == 1) {
      e.Sanitaire = n % 30 == 1 ? "Mammite clinique quartier gauche" : "Boiterie antérieur droit";
      e.DebutSanitaire = ajouterJours(dateDuJour, -(n % 9));
      e.FinSanitaire = ajouterJours(dateDuJour, 4 - n % 9);
    }
    return true;
  }
  if (tarie(n)) {
    e.Lactation = -1;
    e.NumLactation = static_cast<std::int16_t>(rangLactation(n));
    e.DateAgnelage = ajouterJours(dateDuJour, -300);
  }
  return false;
}

// The milk controls of the ewes in lactation `brebis`: control k of ewe brebis[(k - 1) % size], in
// rounds 45 days apart, the last round within the last month; the number of rounds.
inline int toursDeControle(const std::vector<int>& brebis) {
  return static_cast<int>((kNumeroMax + brebis.size() - 1) / brebis.size());
}
inline std::string dateControle(const std::string& dateDuJour, const std::vector<int>& brebis, int n, int tour) {
  return ajouterJours(dateDuJour, -(toursDeControle(brebis) - 1 - tour) * 45 - n % 30);
}

// Writes the 32,767 milk controls of the ewes `brebis` as of `dateDuJour`, one in 97 erased.
inline void ecrireControles(const std::string& dateDuJour, const std::vector<int>& brebis) {
  const auto& dl = EnrLait::disposition();
  std::string controles;
  controles.reserve(static_cast<std::size_t>(kNumeroMax) * 716);
  static const char* const kRemarques[] = {"", "", "Mamelle chaude à surveiller", "", "Traite difficile", ""};
  for (int k = 1; k <= kNumeroMax; ++k) {
    const int n = brebis[static_cast<std::size_t>(k - 1) % brebis.size()];
    const int tour = static_cast<int>((k - 1) / static_cast<int>(brebis.size()));
    EnrLait c = dl.vierge();
    c.NumEnr = static_cast<std::int16_t>(k);
    c.NumNational = k % 97 == 0 ? "@@@" : ferme::numero(n);
    c.NumTravail = static_cast<std::int16_t>(n % 100);
    c.NumLactation = static_cast<std::int16_t>(rangLactation(n));
    c.DateControle = dateControle(dateDuJour, brebis, n, tour);
    c.DateDebut = ajouterJours(c.DateControle, -30);
    c.Duree = 30;
    c.NumControle = static_cast<std::int16_t>(1 + tour);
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
}

// Writes Lacta.fic for the ewes `brebis` of ecrireControles: first their earlier lactations, a
// year apart each, three at most per ewe, ended and dried off; then the current one of each, last so
// that it is her record with the highest number, with her latest control.
inline void ecrireLactations(const std::string& dateDuJour, const std::vector<int>& brebis) {
  const auto& d = EnrLacta::disposition();
  const int taille = static_cast<int>(brebis.size());
  const int total = std::min(kNumeroMax, 4 * taille), anciennes = total - taille;
  const int blocs = (anciennes + taille - 1) / taille;
  std::string lactations;
  lactations.reserve(static_cast<std::size_t>(total) * 86);
  for (int k = 1; k <= total; ++k) {
    const int j = k - 1, n = brebis[static_cast<std::size_t>(j % taille)];
    const std::string agnelage = ajouterJours(dateDuJour, -(n % 200));
    EnrLacta l = d.vierge();
    l.NumEnr = static_cast<std::int16_t>(k);
    l.NumNational = ferme::numero(n);
    if (j < anciennes) {
      const int avant = blocs - j / taille;  // lactations before the current one
      l.NumLactation = static_cast<std::int16_t>(rangLactation(n) - avant);
      l.DateAgnelage = ajouterJours(agnelage, -365L * avant);
      l.NumControle = 6;
      l.DateControle = l.DateControleBis = ajouterJours(l.DateAgnelage, 180);
      l.DateTarissement = ajouterJours(l.DateAgnelage, 210);
      l.Cumul = decimale(55.5 * 6 + n % 40);
    } else {
      const int i = j - anciennes, tour = (kNumeroMax - 1 - i) / taille;
      l.NumLactation = static_cast<std::int16_t>(rangLactation(n));
      l.DateAgnelage = agnelage;
      l.NumControle = static_cast<std::int16_t>(1 + tour);
      l.DateControle = l.DateControleBis = dateControle(dateDuJour, brebis, n, tour);
      l.DateTarissement = ajouterJours(agnelage, 210);
      l.Cumul = decimale(55.5 * (1 + tour));
    }
    lactations += d.encoderNeuf(l);
  }
  ecrireFichierEntier(chemins::Lacta, lactations);
  ecrireCompteur(compteurs::Lacta, total);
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
    if (poserEtatLactation(e, n, dateDuJour)) brebis.push_back(n);
    etats += de.encoderNeuf(e);
  }
  ecrireFichierEntier(chemins::Etat, etats);
  ecrireControles(dateDuJour, brebis);
  return static_cast<int>(brebis.size());
}

// After ferme::ecrireTroupeau: the ewes of its Etat.fic given their lactation as of `dateDuJour`,
// their milk controls and their lactations (Lacta.fic); returns the ewes in lactation.
inline int ecrireLactationsTroupeau(const std::string& dateDuJour) {
  const auto& de = EnrEtat::disposition();
  const auto longueur = static_cast<std::size_t>(de.longueur());
  std::string etats = lireBloc(chemins::Etat, 0, static_cast<std::size_t>(ferme::kAnimaux) * longueur);
  std::vector<int> brebis;
  for (int n = 1; n <= ferme::kAnimaux; ++n) {
    char* slot = etats.data() + static_cast<std::size_t>(n - 1) * longueur;
    EnrEtat e = de.decoderSlot(std::string_view(slot, longueur));
    if (poserEtatLactation(e, n, dateDuJour)) brebis.push_back(n);
    de.encoder(e, slot);
  }
  ecrireFichierEntier(chemins::Etat, etats);
  ecrireControles(dateDuJour, brebis);
  ecrireLactations(dateDuJour, brebis);
  return static_cast<int>(brebis.size());
}

}  // namespace korvel::bench::lactation
