/*
 * Fills three record files in memory in a single loop, then writes each one with its count. For
 * each k a modular formula picks an animal, and its number, name, batch and lot are worked out
 * again with the formulas of ecrireTroupeau, so the records agree with the flock without reading
 * its files. Everything but the dates depends on k alone; date() also follows the clock, so runs
 * on different days give different files.
 */
#pragma once
// The careers of the full-size flock (FermeComplete.h) for the benchmarks: 32,767 reproduction
// events, 32,767 health interventions and 32,767 weighings, each naming an animal of the flock by
// its record number and its national number, with the texts a breeder's files hold (interveners,
// prescriptions, remarks, aptitudes), written straight into the files with their count files.
#include <string>

#include "Compteur.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "EnrViande.h"
#include "FermeComplete.h"
#include "Lots.h"

namespace korvel::bench::ferme {

// Record numbers are stored in 16 bits, so this count cannot grow without the casts below
// wrapping.
inline constexpr int kEvenements = kNumeroMax;

// The female of reproduction event k: an odd animal (the flock's ewes), about two events each.
inline int femelleEvenement(int k) { return static_cast<int>(k * 7919LL % (kAnimaux / 2) * 2 + 1); }
// The animal of health intervention k and of weighing k, spread over the whole flock.
inline int animalIntervention(int k) { return static_cast<int>(k * 104729LL % kAnimaux + 1); }
// 31 divides 32,767, so the result takes 1,057 values (1, 32, 63 up to 32,737), and each of these
// animals gets 31 weighings.
inline int animalPesee(int k) { return static_cast<int>(k * 31LL % kAnimaux + 1); }

// A formula changed in ecrireTroupeau must be changed here too. ecrireSanitaire and
// ecrirePeseesTroupeau target the same Medic and Viande files, so a farm takes one source or the
// other for each.
inline void ecrireCarrieres() {
  // The position is the event type stored in the record: the loop tests 2 to 4 for matings and 9
  // for lambings, so the order matters.
  static const char* const kEvenementsRepro[] = {"",          "Chaleurs",   "Insémination", "Lutte libre", "Monte en main", "Retour",
                                                 "Gestation", "Avortement", "Sevrage",      "Agnelage",    "Synchro"};
  // The loop indexes these tables with literal moduli (8 here, 4 for the next two), to be changed
  // with their lengths.
  static const char* const kObjets[] = {"Vaccination entérotoxémie", "Boiterie", "Mammite", "Déparasitage interne",
                                        "Piétin", "Coccidiose", "Tonte", "Parage des onglons"};
  static const char* const kIntervenants[] = {"", "Cabinet vétérinaire des Causses", "Éleveur", "Dr Martin"};
  static const char* const kAptitudes[] = {"Bonne conformation", "Précoce", "Bon engraissement", "Rustique"};

  const auto& dr = EnrRepro::disposition();
  const auto& dm = EnrMedic::disposition();
  const auto& dv = EnrViande::disposition();
  std::string repro, medic, viande;
  // The factors are bytes per record and only spare reallocations; the strings still grow as
  // needed.
  repro.reserve(static_cast<std::size_t>(kEvenements) * 652);
  medic.reserve(static_cast<std::size_t>(kEvenements) * 788);
  viande.reserve(static_cast<std::size_t>(kEvenements) * 824);
  for (int k = 1; k <= kEvenements; ++k) {
    const auto num = static_cast<std::int16_t>(k);

    // Each ewe comes up twice, except that of k = 1 (animal 15,839), which returns at 16,384 and
    // 32,767.
    const int f = femelleEvenement(k);
    // Runs from 1 to 10, so the empty entry 0 is not used: k = 8 gives 9, a lambing.
    const int type = 1 + k % 10;
    EnrRepro r = dr.vierge();
    r.NumEnr = num;
    r.NumAnimal = static_cast<std::int16_t>(f);
    r.NumNational = numero(f);
    r.Bande = static_cast<std::int16_t>(f % 100);
    r.Ordre = kNoms[f % 8];
    r.Lot = texteLot(f % 6 + 1, kLotsTroupeau[f % 6]);
    r.Categorie = "Brebis";
    r.TypeEvenement = static_cast<std::int16_t>(type);
    r.Evenement = kEvenementsRepro[type];
    r.RangAgnelage = static_cast<std::int16_t>(1 + k % 6);
    // The second argument of date() shifts the draw and is not a number of days to add, so the
    // three dates of an event are drawn separately.
    r.DateEvenement = date(k, 2);
    r.DateVoir = date(k, 23);
    r.DateTerme = type == 2 || type == 3 || type == 4 ? date(k, 150) : "";
    if (type >= 2 && type <= 4) {
      // The animal after an odd one is even, hence a male in ecrireTroupeau, and at most 32,766,
      // so it exists.
      r.NumNationalPere = numero(f + 1);
      r.Reserve1 = kNoms[k % 8];
      r.RacePere = kRaces[k % 10];
    }
    r.Intervenant = kIntervenants[k % 4];
    r.Observation = k % 5 ? "" : "Agnelage facile, agneaux vigoureux, mère attentive";
    if (type == 9) {
      r.NbAgneaux = static_cast<std::int16_t>(1 + k % 3);
      r.IdentitesAgneaux = std::to_string(10000 + k % 80000) + " " + std::to_string(10001 + k % 80000) + " ";
    }
    // Every seventh event names the health intervention of the same number, which exists because
    // both files have kEvenements records; k = 14 gives intervention 14 and prescription 7.
    r.NumMedic = static_cast<std::int16_t>(k % 7 ? 0 : k);
    r.NumOrdo = static_cast<std::int16_t>(k % 14 ? 0 : k / 2);
    // Appending in order of k puts record k at rank k, in step with its NumEnr.
    repro += dr.encoderNeuf(r);

    const int a = animalIntervention(k);
    EnrMedic m = dm.vierge();
    m.NumEnr = num;
    m.NumAnimal = static_cast<std::int16_t>(a);
    m.NumNational = numero(a);
    m.Bande = static_cast<std::int16_t>(a % 100);
    m.Nom = kNoms[a % 8];
    m.Lot = texteLot(a % 6 + 1, kLotsTroupeau[a % 6]);
    m.DateInter = date(k, 4);
    m.TypeInter = static_cast<std::int16_t>(k % 3);
    m.Intervenant = kIntervenants[(k + 1) % 4];
    m.Objet = kObjets[k % 8];
    m.NumOrdonnance = k % 3 ? "" : "ORD-" + std::to_string(k);
    m.Cout = "12.50";
    m.Analyses = k % 10 ? "" : "Coproscopie : strongles digestifs, traitement conseillé";
    m.Observation = k % 6 ? "" : "A revoir dans quinze jours";
    m.DebutTraitement = date(k, 4);
    // The end falls 2 to 8 days after the start, so it can lie past today when the start is
    // recent.
    m.FinTraitement = ajouterJours(m.DebutTraitement, 2 + k % 7);
    m.RemanenceLait = date(k, 12);
    m.RemanenceViande = date(k, 30);
    medic += dm.encoderNeuf(m);

    const int p = animalPesee(k);
    EnrViande v = dv.vierge();
    v.NumEnr = num;
    // The weighing refers to its animal by national number; no animal record number is set.
    v.NumNational = numero(p);
    v.Bande = static_cast<std::int16_t>(p % 100);
    v.Ordre = kNoms[p % 8];
    v.Categorie = kCategories[p % 7];
    v.Lot = texteLot(p % 6 + 1, kLotsTroupeau[p % 6]);
    v.Aptitude = k % 9 ? "" : kAptitudes[k % 4];
    v.Niveau = static_cast<std::int16_t>(k % 5);
    v.DatePesee = date(k, 6);
    v.AgeMoyen = static_cast<std::int16_t>(k % 200);
    v.PoidsNaissance = "4.5";
    v.PoidsTotal = std::to_string(10 + k % 30);
    v.NbAnimaux = 1;
    // With a single animal this repeats the total weight, left empty for every eleventh weighing.
    v.PoidsIndividuel = k % 11 ? std::to_string(10 + k % 30) : "";
    v.Gmq = std::to_string(150 + k % 200);
    v.EcartGmq = "+12";
    v.Gain = "3.5";
    v.EcartPoids = k % 2 ? "+2" : "-1.5";
    v.Observation = k % 7 ? "" : "Croissance régulière";
    v.DateEstimee = "__/__/____";
    viande += dv.encoderNeuf(v);
  }
  ecrireFichierEntier(compteurs::Repro.fichier, repro);
  ecrireFichierEntier(compteurs::Medic.fichier, medic);
  ecrireFichierEntier(compteurs::Viande.fichier, viande);
  // Each count must equal the number of records appended above.
  ecrireCompteur(compteurs::Repro, kEvenements);
  ecrireCompteur(compteurs::Medic, kEvenements);
  ecrireCompteur(compteurs::Viande, kEvenements);
}

}  // namespace korvel::bench::ferme
