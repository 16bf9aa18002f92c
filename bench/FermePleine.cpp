/*
 * Builds whole data files in memory, one record after another, then writes each with a single
 * call, the count files coming after the data. Field values are computed from the record number by
 * remainders, so two runs with the same agenda year give the same farm. The helpers in the unnamed
 * namespace do the work, and the public functions at the end chain them: flock, lots, agenda. Each
 * step hands back a Resultat, and the first failure ends the chain, leaving in place what was
 * already written.
 */
#include "FermePleine.h"

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrLot.h"
#include "EnrSortie.h"
#include "Fichiers.h"

#include <cstdio>

namespace korvel::bench {
namespace {

// Values as the reference lists of a first start name them, so that the windows find them there.
const char* const kRaces[] = {"Lacaune Lait", "Texel", "Ile-de-France", "Blanche du Massif Central", "Mérinos d'Arles",
                              "Rouge de l'Ouest", "Berrichon du Cher", "Charollais", "Manech Tête Rousse", "Romane"};
const char* const kCategories[] = {"Agneaux < 60 jours", "Agneaux < 1 an", "Agnelles Repro", "Moutons",
                                   "Brebis viande", "Brebis lait", "Béliers"};
// Position k in this list is lot number k + 1, both in lot() and in ecrireLots. Reordering the
// names renumbers the lots, and kLots must not exceed the number of names.
const char* const kNomsLots[] = {"Brebis en lactation", "Agnelles de renouvellement", "Béliers",
                                 "Agneaux d'engraissement", "Brebis taries", "Réforme"};
const char* const kParcelles[] = {"Le Pré Haut", "La Combe", "Les Vergnes", "Champ du moulin", ""};
const char* const kBatiments[] = {"Bergerie 1", "Bergerie 2", "Tunnel", "Hangar nord"};
// The order counts: index 1 is the birth entry, and the placement records test n % 4 == 1 to give
// it the movement "N".
const char* const kEntrees[] = {"A  Entrée Achat", "N  Entrée Naissance", "P  Entrée Prêt ou Pension", "X  Autre Entrée"};
const char* const kSorties[] = {"B  Sortie Boucherie", "E  Sortie Elevage ou Vente", "M  Sortie Mort",
                                "T  Sortie Négoce"};
// Read with the same index as kSorties, so n = 12 pairs the slaughter exit with the abattoir.
const char* const kClients[] = {"Abattoir de Rodez", "Coopérative Unicor", "GAEC du Larzac", "Négoce Bessière"};
const char* const kNoms[] = {"Rosette", "Biscotte", "Capucine", "Églantine", "Noisette", "Praline", "Violette", "Mirabelle"};
constexpr int kLots = 6;

// The offset shifts year, month and day together, so it is not a number of days: animal 1 gives
// 14/08/2001 with offset 0 and 17/11/2004 with offset 3. Days stop at 28 so that the date exists
// in every month.
std::string date(int n, int decalage) {
  return formaterDate(DateCivile{2000 + (n + decalage) % 10, 1 + (n * 7 + decalage) % 12, 1 + (n * 13 + decalage) % 28});
}

// Takes a zero-based index below kLots: 0 gives "0001 Brebis en lactation".
std::string lot(int k) {
  char b[8];
  std::snprintf(b, sizeof b, "%04d", k + 1);
  return std::string(b) + " " + kNomsLots[k];
}

// One pass fills the five buffers in step, record n of each being animal n. The identity record
// comes first because the other four copy its national number and further fields.
Resultat ecrireTroupeau() {
  const auto& di = EnrIdentite::disposition();
  const auto& dg = EnrGenea::disposition();
  const auto& ds = EnrSortie::disposition();
  const auto& de = EnrEtat::disposition();
  const auto& dl = EnrAnimLot::disposition();
  std::string identites, genea, sorties, etats, placements;
  identites.reserve(static_cast<std::size_t>(kAnimaux) * static_cast<std::size_t>(di.longueur()));
  genea.reserve(static_cast<std::size_t>(kAnimaux) * static_cast<std::size_t>(dg.longueur()));
  sorties.reserve(static_cast<std::size_t>(kAnimaux) * static_cast<std::size_t>(ds.longueur()));
  for (int n = 1; n <= kAnimaux; ++n) {
    // Animal numbers are stored on 16 bits, and kAnimaux, 32,767, is the largest that fits.
    const auto num = static_cast<std::int16_t>(n);
    const bool sorti = n % 3 == 0;
    const bool engraissement = n % 5 == 0;
    EnrIdentite i = di.vierge();
    i.NumAnimal = num;
    i.CodePays = "FR";
    i.NumNational = numeroNational(n);
    i.Bande = static_cast<std::int16_t>(n % 100);
    i.Ordre = kNoms[n % 8];
    i.Race = kRaces[n % 10];
    i.Destination = engraissement ? 1 : 0;
    i.TypeEntree = kEntrees[n % 4];
    i.Statut = sorti ? "S" : " ";
    // A remainder of zero takes the empty string, so one animal in 17 has no entry date; the
    // optional fields below work the same way.
    i.DateEntree = n % 17 ? date(n, 3) : "";
    i.HeureEntree = "08:30";
    i.PoidsEntree = std::to_string(20 + n % 40);
    i.Notification = n % 4 ? 1 : 0;
    i.DateNotification = date(n, 5);
    i.DateNaissance = n % 11 ? date(n, 0) : "";
    i.PoidsNaissance = "4.5";
    i.Intervenant = n % 7 ? "" : "Vétérinaire Dr Martin";
    i.ObservationNaissance = n % 9 ? "" : "Née double, bonne mère, à surveiller";
    i.Origine = n % 2 ? "FR12345678" : "EARL des Causses";
    i.Sexe = n % 2 ? "F" : "M";
    i.NbAnimaux = n % 23 ? "1" : std::to_string(2 + n % 40);
    i.Observation = n % 5 ? "" : "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir";
    i.Categorie = kCategories[n % 7];
    i.Sevre = n % 3 ? 1 : 0;
    // The text must match the number and name that ecrireLots gives the same index: animal 7 has
    // index 1, lot "0002 Agnelles de renouvellement".
    i.Lot = lot(n % kLots);
    i.Localisation1 = kParcelles[n % 5];
    i.Localisation2 = kBatiments[n % 4];
    i.LotDu = date(n, 8);
    i.LotAu = "__/__/____";
    i.Reserve3 = n % 13 ? "" : "photo" + std::to_string(n) + ".jpg";
    identites += di.encoderNeuf(i);

    EnrGenea g = dg.vierge();
    g.NumAnimal = num;
    g.NumNational = i.NumNational;
    g.Bande = i.Bande;
    g.Ordre = i.Ordre;
    for (std::size_t p = 0; p < 6; ++p) {
      auto& a = g.Ascendant[p];
      const int k = static_cast<int>(p);
      a.Race = kRaces[(n + k) % 10];
      // The remainder plus one stays within 1 to kAnimaux, so each ancestor is an animal of this
      // flock. Animal 1 has ancestors 4 to 9.
      a.NumNational = numeroNational((n * 3 + k) % kAnimaux + 1);
      a.Nom = kNoms[(n + k) % 8];
      a.Inscrit = static_cast<std::int16_t>(k % 2);
    }
    g.Observation = n % 6 ? "" : "Lignée laitière, mère très bonne productrice";
    genea += dg.encoderNeuf(g);

    EnrSortie s = ds.vierge();
    s.NumAnimal = num;
    s.NumNational = i.NumNational;
    s.Bande = i.Bande;
    s.Ordre = i.Ordre;
    s.Race = i.Race;
    // Animals still present get a record too, with these fields left blank; skipping it would
    // shift the later records off their animal's number.
    if (sorti) {
      s.CategorieSortie = kSorties[n % 4];
      s.Destination = kClients[n % 4];
      s.DateSortie = date(n, 20);
      s.HeureSortie = "14:00";
      s.Poids = std::to_string(35 + n % 30);
      s.DateNotification = date(n, 21);
      s.DatePasseport = n % 2 ? date(n, 22) : "";
      s.Observation = n % 4 ? "" : "Bon état, classement R3";
    }
    sorties += ds.encoderNeuf(s);

    EnrEtat e = de.vierge();
    e.NumAnimal = num;
    e.NumNational = i.NumNational;
    e.Bande = i.Bande;
    e.Ordre = i.Ordre;
    e.Destination = i.Destination;
    // Odd numbers are the females, as in Sexe above.
    e.DateAgnelage = n % 2 ? date(n, 12) : "";
    etats += de.encoderNeuf(e);

    EnrAnimLot l = dl.vierge();
    l.NumEnr = num;
    l.NumNational = i.NumNational;
    l.Lot = i.Lot;
    l.TypeMouvement = n % 4 == 1 ? "N" : "E";
    l.Date = i.LotDu;
    l.Localisation1 = i.Localisation1;
    l.Localisation2 = i.Localisation2;
    placements += dl.encoderNeuf(l);
  }
  // Stops at the first file that fails, before any count file is touched.
  for (const auto& [fichier, octets] : {std::pair{chemins::Identites, &identites}, std::pair{chemins::Genea, &genea},
                                        std::pair{chemins::Sorties, &sorties}, std::pair{chemins::Etat, &etats},
                                        std::pair{chemins::AnimLots, &placements}})
    if (Resultat r = ecrireFichierEntier(fichier, *octets); !r) return r;
  if (Resultat r = ecrireCompteur(compteurs::Identites, kAnimaux); !r) return r;
  return ecrireCompteur(compteurs::AnimLots, kAnimaux);
}

Resultat ecrireLots() {
  const auto& d = EnrLot::disposition();
  std::string octets;
  for (int k = 0; k < kLots; ++k) {
    EnrLot l = d.vierge();
    // The same k + 1 as in lot(), which ties the lot records to the text held by the animals.
    l.NumEnr = l.NumLot = static_cast<std::int16_t>(k + 1);
    l.NomLot = kNomsLots[k];
    l.Localisation1 = kParcelles[k % 5];
    l.Localisation2 = kBatiments[k % 4];
    l.Du = "01/03/2009";
    l.Au = "__/__/____";
    octets += d.encoderNeuf(l);
  }
  if (Resultat r = ecrireFichierEntier(chemins::Lots, octets); !r) return r;
  return ecrireCompteur(compteurs::Lots, kLots);
}

Resultat ecrireAgenda(int annee) {
  static const char* const genres[] = {"Identification", "Mouvements", "Sanitaire", "Viande", "Divers", "Repro", "PSP", "Lait"};
  static const char* const objets[] = {"15 Aliment 1", "Rappel", "Chaleurs", "Prophylaxie", "Rendez-vous", "Rémanence"};
  const auto& d = EnrAgenda::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kEntreesAgenda) * static_cast<std::size_t>(d.longueur()));
  for (int n = 1; n <= kEntreesAgenda; ++n) {
    EnrAgenda a;
    a.NumEnr = static_cast<std::int16_t>(n);
    // Month and day both follow n, and the pair repeats every 84 entries, so the year has 84
    // distinct dates with about 390 appointments each.
    a.DateRdv = formaterDate(DateCivile{annee, 1 + n % 12, 1 + n % 28});
    // Now and then an entry deleted since.
    a.Genre = n % 97 == 0 ? "@@@" : genres[n % 8];
    a.NumActe = static_cast<std::int16_t>(n / 3);
    a.Objet = objets[n % 6];
    // Entry n concerns animal n + 1; the last entry wraps round to animal 1.
    a.Animal = numeroNational(n % kAnimaux + 1);
    // Entries with a lot have n % 6 equal to 1, 2, 4 or 5, so only lots 0002, 0003, 0005 and 0006
    // appear in the agenda.
    a.Lot = n % 3 ? lot(n % kLots) : "";
    a.Observation = n % 5 ? "" : "Prévoir le vétérinaire à 9 h, rappel à la fin du mois";
    octets += d.encoderNeuf(a);
  }
  if (Resultat r = ecrireFichierEntier(chemins::Agenda, octets); !r) return r;
  return ecrireCompteur(compteurs::Agenda, kEntreesAgenda);
}

}  // namespace

// The long long constant is needed because 4000000000 does not fit a 32-bit int. Numbers rise by
// 37 per animal, from FR4000000037 for animal 1 to FR4001212379 for the last, so they are distinct
// and equally long.
std::string numeroNational(int n) { return "FR" + std::to_string(4000000000LL + n * 37LL); }

Resultat ecrireTroupeauPlein() {
  if (Resultat r = ecrireTroupeau(); !r) return r;
  return ecrireLots();
}

Resultat ecrireAgendaPlein(int annee) { return ecrireAgenda(annee); }

// The agenda is written only once the flock and the lots have succeeded.
Resultat ecrireFermePleine(int anneeAgenda) {
  if (Resultat r = ecrireTroupeauPlein(); !r) return r;
  return ecrireAgendaPlein(anneeAgenda);
}

}  // namespace korvel::bench
