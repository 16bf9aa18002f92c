#pragma once
// The milk side of a full-size farm for the benchmarks, written with the store into the current
// folder after a first start: 32,767 milk controls of 400 ewes over eleven years up to the day it is written, each ewe in
// lactation seven months a year and controlled monthly, with quantities, daily productions,
// laboratory results, health dates and observations as a breeder's file holds them, one control
// in 97 erased; and the lots of the full-size farm (FermeComplete.h), the ewes in its first six.
// For the control entry and the lactation sheet: the milk ewes among the full-size flock's animal
// records (some in mastitis, some with two records), a full Lacta.fic, and a followed ewe with ten
// controls in her current lactation.
#include <cstdio>
#include <string>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrLacta.h"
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

// The date of the monthly control of month `mois`, the 10th: month 140, the last that a full
// Lait.fic reaches, is the latest 10th up to the program's clock (aujourdhui()), so that the last
// year of controls falls within the last 365 days.
inline std::string dateMois(int mois) {
  const DateCivile jour = aujourdhui();
  const int rang = jour.annee * 12 + (jour.mois - 1) - (jour.jour >= 10 ? 140 : 141) + mois;
  return formaterDate(DateCivile{rang / 12, 1 + rang % 12, 10});
}

// Writes the first `nombre` controls into Lait.fic, the lots and their stays, with their count
// files; returns the number of controls listed.
inline int ecrireFermeLait(int nombre = kControles) {
  static const char* const kObservations[] = {"", "", "", "Mamelle chaude à surveiller", "Traite difficile", "",
                                              "Boiterie", "", "Contrôle refait le lendemain", ""};
  const auto& dl = EnrLait::disposition();
  std::string controles;
  controles.reserve(static_cast<std::size_t>(kControles) * 716);
  int k = 0, listes = 0;
  for (int mois = 0; k < nombre; ++mois) {
    const std::string date = dateMois(mois);
    int dansLeMois = 0;
    for (int e = 0; e < kBrebis && k < nombre; ++e) {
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

// The animal record of milk ewe e among the full-size flock's (FermeComplete.h: ferme::ecrireTroupeau
// first), and the second record that one ewe in fifty also has.
inline int animalDeBrebis(int brebis) { return 1 + brebis * 81; }

// Gives the milk ewes their animal records: national number, birth date and, one in seventeen, a
// mastitis under way; one in fifty has a second record of her number.
inline void ecrireBrebisLait() {
  const FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  const FichierEnregistrements<EnrEtat> etats(chemins::Etat);
  for (int e = 0; e < kBrebis; ++e)
    for (int n : {animalDeBrebis(e), e % 50 == 0 ? animalDeBrebis(e) + 1 : 0}) {
      if (n == 0) continue;
      EnrIdentite i = identites.lire(n);
      i.NumNational = numero(e);
      i.DateNaissance = formaterDate(DateCivile{2005 + e % 8, 1 + e % 12, 1 + e % 28});
      identites.ecrire(n, i);
      EnrEtat t = etats.lire(n);
      t.NumNational = numero(e);
      t.Sanitaire = e % 17 ? "" : "Mammite clinique";
      t.DebutSanitaire = e % 17 ? "" : ajouterJours(formaterDate(aujourdhui()), -14);
      etats.ecrire(n, t);
    }
}

// The ewe followed on the lactation sheet: ten controls of her current lactation, on the dates of
// the herd's monthly controls from month 120, appended to Lait.fic.
inline const std::string kSuivie = "FR 4999999999";
inline void ajouterControlesSuivie() {
  const auto& dl = EnrLait::disposition();
  const FichierEnregistrements<EnrLait> f(chemins::Lait);
  int k = lireCompteur(compteurs::Lait);
  for (int c = 0; c < 10; ++c) {
    EnrLait l = dl.vierge();
    l.NumEnr = static_cast<std::int16_t>(++k);
    l.NumNational = kSuivie;
    l.NumLactation = 4;
    l.NumControle = static_cast<std::int16_t>(c + 1);
    l.DateControle = dateMois(120 + c);
    l.DateDebut = ajouterJours(l.DateControle, -30);
    l.DateAgnelage = ajouterJours(dateMois(120), -38);
    l.Duree = 30;
    l.QteLait = decimal(60 - c * 2.5);
    l.ProdJour = "2";
    l.Tb = "68.2";
    l.Tp = "53.1";
    l.Cellules = "240";
    f.ecrire(k, l);
  }
  ecrireCompteur(compteurs::Lait, k);
}

// A full Lacta.fic: eleven yearly blocks, each with a lactation of every milk ewe (the first one
// only in the first year, so that finding hers reads the whole file) and of other ewes of the flock;
// the followed ewe's lactation is the last record.
inline void ecrireLactations() {
  const auto& d = EnrLacta::disposition();
  std::string lactations;
  lactations.reserve(static_cast<std::size_t>(kNumeroMax) * 86);
  const int parAn = kNumeroMax / 11 + 1;
  for (int k = 1; k <= kNumeroMax; ++k) {
    const int an = (k - 1) / parAn, rang = (k - 1) % parAn;
    EnrLacta l = d.vierge();
    l.NumEnr = static_cast<std::int16_t>(k);
    if (k == kNumeroMax)
      l.NumNational = kSuivie;
    else if (rang < kBrebis && (rang > 0 || an == 0))
      l.NumNational = numero(rang);
    else
      l.NumNational = ferme::numero(1 + (rang * 11 + an) % ferme::kAnimaux);
    l.NumLactation = static_cast<std::int16_t>(an + 1);
    l.NumControle = static_cast<std::int16_t>(an % 7);
    // The last block's lambings within the last year, each block a year before the next.
    l.DateAgnelage = formaterDate(depuisNumeroJour(numeroJour(aujourdhui()) - (10 - an) * 365L - (rang % 12) * 30L));
    l.DateControle = l.DateControleBis = l.NumControle ? ajouterJours(l.DateAgnelage, 30 * l.NumControle) : "";
    l.DateTarissement = ajouterJours(l.DateAgnelage, 210);
    l.Cumul = decimal(55.5 * l.NumControle);
    lactations += d.encoderNeuf(l);
  }
  ecrireFichierEntier(chemins::Lacta, lactations);
  ecrireCompteur(compteurs::Lacta, kNumeroMax);
}

}  // namespace korvel::bench::lait
