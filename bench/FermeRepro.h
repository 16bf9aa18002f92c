/*
 * Generates a farm whose records refer to one another by computed numbers rather than by lookup.
 * ecrireFermeRepro writes the animals first, then makes one pass over the events in which each
 * event also yields an agenda entry and a lactation, and ends with the farm's settings. The small
 * functions above it turn an event number into a ewe, a date and a kind, and are the single source
 * for those values. Dates hang on the program's clock, so the content changes from day to day.
 * ecrireBeliers and ecrireLotsPature are separate and fill their own stores.
 */
#pragma once
// The reproduction side of a full-size farm for the benchmarks, written into the current folder
// after a first start: 32,767 animals (odd numbers the ewes, even numbers the males and lambs) with
// their identity, pedigree and state records; 32,767 reproduction events of the ewes over nine years up to the
// day it is written
// (matings with their heat check and expected lambing, heats, pregnancy checks, lambings with their
// lambs, weanings, synchronisations, a few abortions); 32,767 agenda entries made by those events
// and 32,767 lactations. Texts are those of a breeder's files, so that decoding costs what it costs.
#include <string>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrLacta.h"
#include "EnrLot.h"
#include "EnrRepro.h"
#include "EnrReproducteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Parametres.h"

namespace korvel::bench::repro {

inline constexpr int kAnimaux = kNumeroMax;
inline constexpr int kEvenements = kNumeroMax;
// Serves both as the origin of two animals in three and as the farm's own code in its settings, so
// those animals carry the code of this farm.
inline constexpr const char* kIndicatifEDE = "FR12345678";

inline std::string numero(int n) { return "FR" + std::to_string(4000000000LL + n * 37LL); }

// The ewe of event k: an odd animal, two events each on average.
inline int brebisEvenement(int k) { return (k * 7919) % (kAnimaux / 2) * 2 + 1; }

// The date of event k, from the program's clock (aujourdhui()): one event in three within the
// last 365 days, today included, the others over the eight years before the last one.
inline std::string dateEvenement(int k) {
  const DateCivile jour = aujourdhui();
  // The remainder runs from 0 to 364 days back: event 3 is 39 days ago, event 1095 is today.
  if (k % 3 == 0) return formaterDate(depuisNumeroJour(numeroJour(jour) - (k * 13L) % 365));
  // Years run from two to nine before the current one, and days stop at 28 so that every month has
  // them. Event 1 falls on 14 August three years back.
  return formaterDate(DateCivile{jour.annee - 2 - k % 8, 1 + (k * 7) % 12, 1 + (k * 13) % 28});
}

// The kind of event k: mostly matings, heats, pregnancy checks, lambings and weanings.
inline int typeEvenement(int k) {
  // Values are positions in kNoms of ecrireFermeRepro. Out of 20 events, six are matings (2 to 4)
  // and four are lambings (9); 0, the blank name, does not occur.
  static const int kCycle[] = {2, 3, 1, 6, 9, 8, 2, 4, 5, 6, 9, 10, 3, 9, 8, 1, 2, 6, 9, 7};
  return kCycle[k % 20];
}

inline void ecrireFermeRepro() {
  // The position is the event's type number. The tests on type below (up to 5, 2 to 4, 6, 9)
  // depend on this order, as does the cycle in typeEvenement.
  static const char* const kNoms[] = {"",          "Chaleurs",   "Insémination", "Lutte libre", "Monte en main", "Retour",
                                      "Gestation", "Avortement", "Sevrage",      "Agnelage",    "Synchro"};
  static const char* const kRaces[] = {"Lacaune Lait", "Lacaune Viande", "Texel", "Île-de-France", "Suffolk",
                                       "Mérinos d'Arles", "Rouge de l'Ouest", "Berrichon du Cher"};
  // The first three are for ewes and are picked with n % 3, here and in the events.
  static const char* const kCategories[] = {"Brebis lait", "Brebis viande", "Agnelles Repro", "Agneaux < 1 an",
                                            "Béliers"};
  static const char* const kLots[] = {"0001 Brebis en lactation", "0002 Agnelles de renouvellement",
                                      "0005 Brebis taries", "0006 Réforme"};
  static const char* const kObservations[] = {"", "Echographie positive, deux foetus", "Retour en chaleur à surveiller",
                                              "", "Agnelage facile, bonne mère", ""};
  const auto& di = EnrIdentite::disposition();
  const auto& dg = EnrGenea::disposition();
  const auto& de = EnrEtat::disposition();
  std::string identites, genea, etats;
  // The figure only sets the capacity in advance; the string still grows if the records need more.
  identites.reserve(static_cast<std::size_t>(kAnimaux) * 1288);
  genea.reserve(static_cast<std::size_t>(kAnimaux) * 1804);
  for (int n = 1; n <= kAnimaux; ++n) {
    const auto num = static_cast<std::int16_t>(n);
    const bool brebis = n % 2 == 1;
    EnrIdentite i = di.vierge();
    i.NumAnimal = num;
    i.CodePays = "FR";
    i.NumNational = numero(n);
    i.Bande = static_cast<std::int16_t>(n % 100);
    i.Ordre = brebis ? "Rosette" : "";
    i.Race = kRaces[n % 8];
    i.Statut = n % 9 == 0 ? "S" : " ";
    // Between 30 days and about twelve years before today: animal 1 was born 67 days ago.
    i.DateNaissance = formaterDate(depuisNumeroJour(numeroJour(aujourdhui()) - 30 - (n * 37L) % (12 * 365)));
    i.Origine = n % 3 ? kIndicatifEDE : "EARL des Causses";
    i.Sexe = brebis ? "F" : "M";
    i.NbAnimaux = "1";
    i.Categorie = brebis ? kCategories[n % 3] : kCategories[3 + n % 2];
    i.Lot = kLots[n % 4];
    i.Localisation2 = "Bergerie 1";
    identites += di.encoderNeuf(i);

    EnrGenea g = dg.vierge();
    g.NumAnimal = num;
    g.NumNational = i.NumNational;
    // The remainder is taken first, then | 1 makes the number odd, which is a ewe: animal 2 gives
    // 6, then 7.
    g.Ascendant[0].NumNational = numero((n * 3) % kAnimaux | 1);
    g.Ascendant[1].NumNational = numero((n * 5) % kAnimaux + 1);
    genea += dg.encoderNeuf(g);

    EnrEtat e = de.vierge();
    e.NumAnimal = num;
    e.NumNational = i.NumNational;
    // Gives -1, 0 or 1 for ewes: animal 3 has -1, animal 1 has 0, animal 5 has 1. The lambing date
    // below tests n % 3 == 2, so it goes to the ewes with 1.
    e.Lactation = brebis ? static_cast<std::int16_t>(n % 3 - 1) : 0;
    e.NumLactation = brebis ? static_cast<std::int16_t>(1 + n % 5) : 0;
    e.DateAgnelage = brebis && n % 3 == 2 ? dateEvenement(n) : "";
    etats += de.encoderNeuf(e);
  }
  ecrireFichierEntier(chemins::Identites, identites);
  ecrireFichierEntier(chemins::Genea, genea);
  ecrireFichierEntier(chemins::Etat, etats);
  ecrireCompteur(compteurs::Identites, kAnimaux);

  const auto& dr = EnrRepro::disposition();
  const auto& da = EnrAgenda::disposition();
  const auto& dl = EnrLacta::disposition();
  std::string evenements, agenda, lactations;
  evenements.reserve(static_cast<std::size_t>(kEvenements) * 652);
  for (int k = 1; k <= kEvenements; ++k) {
    // The multiplier 7919 shares no factor with 16,383, so the events go through that many ewes
    // before one comes back. Events 1, 16384 and 32767 all fall on ewe 15839, the only one with
    // three; animal 32767 has none.
    const int n = brebisEvenement(k);
    const int type = typeEvenement(k);
    const std::string date = dateEvenement(k);
    EnrRepro r = dr.vierge();
    r.NumEnr = static_cast<std::int16_t>(k);
    r.NumAnimal = static_cast<std::int16_t>(n);
    r.NumNational = numero(n);
    r.Bande = static_cast<std::int16_t>(n % 100);
    r.Ordre = "Rosette";
    r.Lot = kLots[n % 4];
    r.Categorie = kCategories[n % 3];
    r.TypeEvenement = static_cast<std::int16_t>(type);
    r.Evenement = kNoms[type];
    r.RangAgnelage = static_cast<std::int16_t>(1 + n % 5);
    r.DateEvenement = date;
    // Heats, matings and returns are looked at again after 17 days and lambings after 60; other
    // kinds keep the blank mask, which the agenda entry tests below.
    r.DateVoir = type <= 5 ? ajouterJours(date, 17) : type == 9 ? ajouterJours(date, 60) : "__/__/____";
    // A mating on 1 March gives 24 July, 145 days on; a pregnancy check counts 90 days from its
    // own date.
    r.DateTerme = type >= 2 && type <= 4 ? ajouterJours(date, 145) : type == 6 ? ajouterJours(date, 90) : "__/__/____";
    if (type >= 2 && type <= 4) {
      r.NumNationalPere = numero((k * 2) % kAnimaux + 2);
      r.RacePere = "Lacaune Lait";
    }
    r.Intervenant = k % 4 ? "" : "Cabinet vétérinaire des Causses";
    r.Observation = kObservations[k % 6];
    if (type == 9) {
      r.NbAgneaux = 2;
      const std::string a = numero((k * 2) % kAnimaux + 2), b = numero((k * 2 + 2) % kAnimaux + 2);
      // Keeps the last five digits of each lamb's number, each followed by a space. Event 4 is a
      // lambing with animals 10 and 12, which gives "00370 00444 ".
      r.IdentitesAgneaux = a.substr(a.size() - 5) + " " + b.substr(b.size() - 5) + " ";
      r.Reserve2 = 9;
    }
    r.NumMedic = static_cast<std::int16_t>(k % 7 ? 0 : k);
    evenements += dr.encoderNeuf(r);

    EnrAgenda e = da.vierge();
    e.NumEnr = static_cast<std::int16_t>(k);
    // The literal must stay the same as the mask set in DateVoir above. Events without a follow-up
    // date are entered on their own day.
    e.DateRdv = r.DateVoir == "__/__/____" ? date : r.DateVoir;
    e.Genre = k % 5 == 0 ? "PSS" : "Repro";
    // The entry's link to its event: the record number of the event in the reproduction file.
    e.NumActe = static_cast<std::int16_t>(k);
    e.Objet = type == 9 ? "Sevrage" : "Chaleurs";
    e.Animal = r.NumNational;
    e.Lot = r.Lot;
    agenda += da.encoderNeuf(e);

    EnrLacta l = dl.vierge();
    l.NumEnr = static_cast<std::int16_t>(k);
    // This is not the ewe of event k, though the date is that event's. Since 3 divides 16,383,
    // tripling k reaches only 5,461 ewes, numbered 1, 7, 13 and so on, with six lactations each
    // and a seventh for one of them.
    l.NumNational = numero(brebisEvenement(k * 3));
    l.NumLactation = static_cast<std::int16_t>(1 + k % 5);
    l.DateAgnelage = date;
    l.DateTarissement = ajouterJours(date, 15);
    l.Cumul = std::to_string(k % 400) + ".5";
    lactations += dl.encoderNeuf(l);
  }
  ecrireFichierEntier(chemins::Repro, evenements);
  ecrireCompteur(compteurs::Repro, kEvenements);
  ecrireFichierEntier(chemins::Agenda, agenda);
  // Each event made exactly one agenda entry and one lactation, so kEvenements is the count for
  // all three files.
  ecrireCompteur(compteurs::Agenda, kEvenements);
  ecrireFichierEntier(chemins::Lacta, lactations);
  ecrireCompteur(compteurs::Lacta, kEvenements);

  // Settings are known by position: all 19 start as empty text, then 0 receives the farm's name
  // and 11 its code.
  std::vector<ValeurParametre> ferme(19, ValeurParametre::texte(""));
  ferme[0] = ValeurParametre::texte("GAEC des Causses");
  ferme[11] = ValeurParametre::texte(kIndicatifEDE);
  ecrireParametres(chemins::ExplAdmin, ferme);
}

// 32,767 rams, their numbers in no order.
inline void ecrireBeliers() {
  static const char* const kRaces[] = {"Lacaune Lait", "Texel", "Suffolk", "Île-de-France"};
  const auto& d = EnrReproducteur::disposition();
  std::string o;
  o.reserve(static_cast<std::size_t>(kNumeroMax) * static_cast<std::size_t>(d.longueur()));
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrReproducteur r = d.vierge();
    r.Numero = static_cast<std::int16_t>(n);
    // Multiplying by 7919 modulo 100,000 scatters the numbers without repeating one: ram 12 ends
    // in 95028, ram 13 in 02947. Every third prefix is in lower case, as in fr7000023757 for ram
    // 3, so the file mixes both spellings.
    r.NumNational = (n % 3 ? "FR" : "fr") + std::to_string(7000000000LL + (n * 7919LL) % 100000);
    r.CodePays = "FR";
    r.Race = kRaces[n % 4];
    r.Origine = "EARL des Causses";
    r.Observation = n % 5 ? "" : "Bélier de monte, docile";
    o += d.encoderNeuf(r);
  }
  // The path comes from the count's own descriptor, so the data and the count belong to the same
  // store.
  ecrireFichierEntier(compteurs::ReproMales.fichier, o);
  ecrireCompteur(compteurs::ReproMales, kNumeroMax);
}

// 32,767 pasture lots, every third with an observation.
inline void ecrireLotsPature() {
  const auto& dl = EnrLot::disposition();
  std::string o;
  o.reserve(static_cast<std::size_t>(kNumeroMax) * static_cast<std::size_t>(dl.longueur()));
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrLot l = dl.vierge();
    l.NumEnr = l.NumLot = static_cast<std::int16_t>(n);
    l.NomLot = "Lot de pâture " + std::to_string(n);
    l.Localisation1 = "Parcelle des Combes";
    l.Localisation2 = "Bergerie nord";
    // Start dates spread over the last 700 days, today included: lot 1 began yesterday, lot 700
    // begins today.
    l.Du = ajouterJours(formaterDate(aujourdhui()), -(n % 700));
    l.Observation = n % 3 ? "" : "Lot conduit en plein air";
    o += dl.encoderNeuf(l);
  }
  ecrireFichierEntier(compteurs::Lots.fichier, o);
  ecrireCompteur(compteurs::Lots, kNumeroMax);
}

}  // namespace korvel::bench::repro
