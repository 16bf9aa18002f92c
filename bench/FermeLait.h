#pragma once
// The milk side of a full-size farm for the benchmarks, written with the store into the current
// folder after a first start: 32,767 milk controls of 400 ewes over eleven years, each ewe in
// lactation seven months a year and controlled monthly, with quantities, daily productions,
// laboratory results, health dates and observations as a breeder's file holds them, one control
// in 97 erased; and the lots of the full-size farm (FermeComplete.h), the ewes in its first six.
#include <cstdio>
#include <string>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrLait.h"
#include "FermeComplete.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"

namespace korvel::bench::lait {

inline constexpr int kControles = kNumeroMax;
inline constexpr int kBrebis = 400;

inline std::string numero(int brebis) { return "FR " + std::to_string(4000000000LL + brebis * 37LL); }

// The lot of a ewe, as the grids show it: "0007 Traite 7".
inline std::string lot(int brebis) {
  const int n = 1 + brebis % 6;
  char b[8];
  std::snprintf(b, sizeof b, "%04d ", n);
  return b + ferme::nomLot(n);
}

inline std::string decimal(double v, int chiffres = 1) {
  char b[24];
  std::snprintf(b, sizeof b, "%.*f", chiffres, v);
  return b;
}

// Record k erased.
inline bool efface(int k) { return k % 97 == 0; }

// Writes Lait.fic, the lots and their stays, with their count files; returns the number of
// controls listed.
inline int ecrireFermeLait() {
  static const char* const kObservations[] = {"", "", "", "Mamelle chaude à surveiller", "Traite difficile", "",
                                              "Boiterie", "", "Contrôle refait le lendemain", ""};
  const auto& dl = EnrLait::disposition();
  std::string controles;
  controles.reserve(static_cast<std::size_t>(kControles) * 716);
  int k = 0, listes = 0;
  for (int mois = 0; k < kControles; ++mois) {
    const std::string date = formaterDate(DateCivile{2008 + mois / 12, 1 + mois % 12, 10});
    int dansLeMois = 0;
    for (int e = 0; e < kBrebis && k < kControles; ++e) {
      const int rang = (mois + e) % 12;  // months since her lambing
      if (rang >= 7) continue;           // dry
      ++dansLeMois;
      EnrLait c = dl.vierge();
      c.NumEnr = static_cast<std::int16_t>(++k);
      c.NumNational = efface(k) ? "@@@" : numero(e);
      c.NumTravail = static_cast<std::int16_t>(1000 + e);
      c.Nom = e % 5 ? "" : "Brebis " + std::to_string(e);
      c.Age = std::to_string(24 + (mois + e) % 90) + " mois";
      c.Lot = lot(e);
      c.NbAnimaux = 233;
      c.DateAgnelage = ajouterJours(date, -30 * rang - 8);
      c.NumLactation = static_cast<std::int16_t>(1 + (mois + e) / 12);
      c.DateDebut = ajouterJours(date, -30);
      c.DateControle = date;
      c.Duree = 30;
      c.NumControle = static_cast<std::int16_t>(rang + 1);
      c.Reference = "C" + std::to_string(mois);
      c.Controleur = "Contrôle laitier du Rouergue";
      c.NbControlees = c.NbEnLactation = 233;
      c.NbTaries = 167;
      const double quantite = 40 + (k * 7) % 35;
      c.QteLait = decimal(quantite);
      c.Cumul = decimal(quantite * (rang + 1));
      c.ProdJour = std::to_string(static_cast<int>(quantite / 30));
      c.Tb = decimal(62 + (k % 90) / 10.0);
      c.Tp = decimal(50 + (k % 70) / 10.0);
      c.Germes = std::to_string(2000 + (k * 13) % 30000);
      c.Cellules = std::to_string(150 + (k * 31) % 900);
      c.Spores = std::to_string(k % 50);
      c.Lipolyse = decimal((k % 20) / 10.0);
      c.Inhib = k % 40 ? "neg" : "pos";
      c.Sanitaire = k % 23 ? "" : ajouterJours(date, -5);
      c.Observation = kObservations[k % 10];
      if (!efface(k)) ++listes;
      controles += dl.encoderNeuf(c);
    }
    if (dansLeMois == 0) break;
  }
  ecrireFichierEntier(chemins::Lait, controles);
  ecrireCompteur(compteurs::Lait, k);

  ferme::ecrireLots();
  return listes;
}

}  // namespace korvel::bench::lait
