#pragma once
// A farm of full size for the benchmarks, written into the current folder after a first start:
// 32,767 animals with their identity, pedigree, exit, state and lot-placement records, dated from
// the program's clock (date()); 32,767 lots
// each naming its current stay, 32,767 stays; the farm's parcels and buildings, or 32,767 of each
// with 32,767 crops; full lists of animal buyers and miscellaneous suppliers (ecrireCartes); a
// litter and group journal of 32,766 exits (ecrireJournalPortees); 32,767 health interventions with 32,767 agenda entries and the animals under
// treatment; or 32,767 agenda appointments of one year (ecrireAgenda). The program korvel_ferme
// writes it into a folder of one's choice, with the careers of FermeCarriere.h. Texts are
// realistic (breeds, categories, places, remarks), so that decoding costs what it costs on a
// breeder's files.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrLot.h"
#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "EnrPortee.h"
#include "EnrRotCulture.h"
#include "EnrSortie.h"
#include "EnrTiers.h"
#include "EnrViande.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Lots.h"

namespace korvel::bench::ferme {

inline constexpr int kAnimaux = kNumeroMax;

inline const char* const kRaces[] = {"Lacaune Lait", "Lacaune Viande", "Texel", "Île-de-France", "Suffolk", "Mérinos d'Arles",
                              "Rouge de l'Ouest", "Berrichon du Cher", "Charollais", "Manech tête rousse"};
inline const char* const kCategories[] = {"Agneaux < 60 jours", "Agneaux > 60 jours", "Agnelles", "Antenaises", "Brebis",
                                   "Béliers", "Brebis de réforme"};
// The six lots of the flock's animals: lots 1 to 6 of the lot file.
inline const char* const kLotsTroupeau[] = {"Brebis en lactation", "Agnelles de renouvellement", "Béliers",
                                           "Agneaux d'engraissement", "Brebis taries", "Réforme"};
inline const char* const kParcelles[] = {"Le Pré Haut", "La Combe", "Les Vergnes", "Champ du moulin", ""};
inline const char* const kBatiments[] = {"Bergerie 1", "Bergerie 2", "Tunnel", "Hangar nord"};
inline const char* const kEntrees[] = {"A  Entrée Achat", "N  Entrée Naissance", "P  Entrée Prêt", "X  Autre Entrée"};
inline const char* const kSorties[] = {"B  Sortie Boucherie", "E  Sortie Elevage", "M  Sortie Mort", "R  Sortie Réforme"};
inline const char* const kClients[] = {"Abattoir de Rodez", "Coopérative Unicor", "GAEC du Larzac", "Négoce Bessière"};
inline const char* const kNoms[] = {"Rosette", "Biscotte", "Capucine", "Églantine", "Noisette", "Praline", "Violette", "Mirabelle"};

// The dates of the farm are those of the day it is written, the program's clock (aujourdhui()): a
// third of them within the last 365 days, today included, so that every window opens on records in
// its period; the others over the eight years before the last one.
inline bool dateRecente(int n, int decalage) { return (n * 7 + n / 3 + decalage) % 3 == 0; }
inline std::string date(int n, int decalage) {
  const DateCivile jour = aujourdhui();
  if (dateRecente(n, decalage)) return formaterDate(depuisNumeroJour(numeroJour(jour) - (n * 13L + decalage * 29L) % 365));
  return formaterDate(DateCivile{jour.annee - 2 - (n + decalage) % 8, 1 + (n * 7 + decalage) % 12, 1 + (n * 13 + decalage) % 28});
}

inline std::string numero(int n) { return "FR" + std::to_string(4000000000LL + n * 37LL); }

// Writes the five record files of the flock and their count files.
inline void ecrireTroupeau() {
  const auto& di = EnrIdentite::disposition();
  const auto& dg = EnrGenea::disposition();
  const auto& ds = EnrSortie::disposition();
  const auto& de = EnrEtat::disposition();
  const auto& dl = EnrAnimLot::disposition();
  std::string identites, genea, sorties, etats, lots;
  identites.reserve(static_cast<std::size_t>(kAnimaux) * 1288);
  genea.reserve(static_cast<std::size_t>(kAnimaux) * 1804);
  sorties.reserve(static_cast<std::size_t>(kAnimaux) * 657);
  for (int n = 1; n <= kAnimaux; ++n) {
    const auto num = static_cast<std::int16_t>(n);
    const bool sorti = n % 3 == 0;
    const bool engraissement = n % 5 == 0;
    EnrIdentite i = di.vierge();
    i.NumAnimal = num;
    i.CodePays = "FR";
    i.NumNational = numero(n);
    i.Bande = static_cast<std::int16_t>(n % 100);
    i.Ordre = kNoms[n % 8];
    i.Race = kRaces[n % 10];
    i.Destination = engraissement ? 1 : 0;
    i.TypeEntree = kEntrees[n % 4];
    i.Statut = sorti ? "S" : " ";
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
    i.Lot = texteLot(n % 6 + 1, kLotsTroupeau[n % 6]);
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
    for (int p = 0; p < 6; ++p) {
      auto& a = g.Ascendant[static_cast<std::size_t>(p)];
      a.Race = kRaces[(n + p) % 10];
      a.NumNational = numero((n * 3 + p) % kAnimaux + 1);
      a.Nom = kNoms[(n + p) % 8];
      a.Inscrit = static_cast<std::int16_t>(p % 2);
    }
    g.Observation = n % 6 ? "" : "Lignée laitière, mère très bonne productrice";
    genea += dg.encoderNeuf(g);

    EnrSortie s = ds.vierge();
    s.NumAnimal = num;
    s.NumNational = i.NumNational;
    s.Bande = i.Bande;
    s.Ordre = i.Ordre;
    s.Race = i.Race;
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
    lots += dl.encoderNeuf(l);
  }
  ecrireFichierEntier("\\Identite\\Identites.fic", identites);
  ecrireFichierEntier("\\Identite\\Généa.fic", genea);
  ecrireFichierEntier("\\Identite\\Sorties.fic", sorties);
  ecrireFichierEntier("\\Identite\\Etat.fic", etats);
  ecrireFichierEntier("\\Identite\\AnimLots.fic", lots);
  ecrireCompteur(compteurs::Identites, kAnimaux);
  ecrireCompteur(compteurs::AnimLots, kAnimaux);
}

// Writes the first weighing of every animal of ecrireTroupeau() (record n for animal n): the
// weighing at birth of the animals born here, the entry weighing of a group for the others; and
// the count file.
inline void ecrirePeseesTroupeau() {
  const auto& dv = EnrViande::disposition();
  std::string viande;
  viande.reserve(static_cast<std::size_t>(kAnimaux) * 824);
  for (int n = 1; n <= kAnimaux; ++n) {
    const bool groupe = n % 4 != 1;
    EnrViande v = dv.vierge();
    v.NumEnr = static_cast<std::int16_t>(n);
    v.NumNational = numero(n);
    v.Bande = static_cast<std::int16_t>(n % 100);
    v.Ordre = kNoms[n % 8];
    v.Categorie = kCategories[n % 7];
    v.Lot = texteLot(n % 6 + 1, kLotsTroupeau[n % 6]);
    v.DatePesee = groupe ? date(n, 3) : date(n, 0);
    v.AgeMoyen = static_cast<std::int16_t>(groupe ? 30 + n % 60 : 1);
    v.PoidsNaissance = "4.5";
    v.PoidsTotal = groupe ? std::to_string(200 + n % 300) + ".00" : "4.5";
    v.NbAnimaux = static_cast<std::int16_t>(groupe ? 2 + n % 40 : 1);
    v.PoidsIndividuel = groupe ? std::to_string(20 + n % 20) + ".00" : "4.5";
    v.Observation = n % 7 ? "" : "Pesée à l'entrée du lot";
    v.DateEstimee = "__/__/____";
    viande += dv.encoderNeuf(v);
  }
  ecrireFichierEntier(compteurs::Viande.fichier, viande);
  ecrireCompteur(compteurs::Viande, kAnimaux);
}


inline const char* const kParcellesFerme[] = {
    "Le Pré Haut",       "La Combe",           "Les Vergnes",        "Champ du moulin",   "Pré de la source",
    "Les Grandes Terres", "Le Causse",         "La Rivière",         "Pré du lavoir",     "Les Genêts",
    "Champ de la croix", "La Garrigue",        "Les Trois Chênes",   "Pré Long",          "La Plaine basse",
    "Le Puech",          "Les Rajols",         "Pré de l'étang",     "Champ Grand",       "La Bouriette"};
inline const char* const kBatimentsFerme[] = {"Bergerie 1", "Bergerie 2", "Tunnel", "Hangar nord", "Bergerie des agnelles",
                                              "Stabulation", "Nurserie", "Bergerie de la Combe"};
inline constexpr int kLotsFerme = kNumeroMax;
inline constexpr int kSejoursFerme = kNumeroMax;

// The name of lot n: the six lots of the flock, then names as a breeder gives them.
inline std::string nomLot(int n) {
  if (n >= 1 && n <= 6) return kLotsTroupeau[n - 1];
  static const char* const groupes[] = {"Agneaux", "Agnelles", "Brebis", "Béliers", "Antenaises", "Réforme", "Vides"};
  static const char* const qualites[] = {"de printemps", "d'automne", "en lutte", "taries", "à l'engraissement",
                                         "gestantes", "de contre-saison"};
  return std::string(groupes[n % 7]) + " " + qualites[(n / 7) % 7] + " " + std::to_string(2000 + n % 25);
}

// The stay of lot n's current stay (lot n's stay is the stay numbered by a shuffle of the lots).
inline int sejourDuLot(int n) { return static_cast<int>((static_cast<long>(n) * 7919L) % kSejoursFerme) + 1; }

// Writes the lots, each with its one current stay, and both count files.
inline void ecrireLots() {
  const auto& d = EnrLot::disposition();
  std::string lots(static_cast<std::size_t>(kLotsFerme) * 398, '\0');
  std::string sejours(static_cast<std::size_t>(kSejoursFerme) * 398, '\0');
  for (int n = 1; n <= kLotsFerme; ++n) {
    const int s = sejourDuLot(n);
    EnrLot sejour = d.vierge();
    sejour.NumEnr = static_cast<std::int16_t>(s);
    sejour.NumRenvoi = n % 3 ? 0 : static_cast<std::int16_t>(n);
    sejour.NumLot = static_cast<std::int16_t>(n);
    sejour.NomLot = nomLot(n);
    sejour.Localisation1 = n % 11 ? kParcellesFerme[n % 20] : "";
    sejour.Localisation2 = kBatimentsFerme[n % 8];
    sejour.Du = date(n, 4);
    sejour.Au = n % 3 ? "__/__/____" : "";
    sejour.Observation = n % 4 ? "" : "Complément de foin, eau à surveiller au bac du haut, vermifugées à l'entrée";
    d.encoder(sejour, sejours.data() + static_cast<std::size_t>(s - 1) * 398);
    EnrLot lot = sejour;
    lot.NumEnr = static_cast<std::int16_t>(n);
    lot.NumRenvoi = static_cast<std::int16_t>(s);
    lot.Au = "__/__/____";
    d.encoder(lot, lots.data() + static_cast<std::size_t>(n - 1) * 398);
  }
  ecrireFichierEntier("\\Identite\\Lots.fic", lots);
  ecrireFichierEntier("\\Identite\\MvtLots.fic", sejours);
  ecrireCompteur(compteurs::Lots, kLotsFerme);
  ecrireCompteur(compteurs::MvtLots, kSejoursFerme);
}

// Writes the farm's parcels and buildings with their count files.
inline void ecrireLieux() {
  const auto ecrire = [](const Compteur& c, std::initializer_list<const char*> noms) {
    const auto& d = EnrTiers::disposition();
    std::string octets;
    int n = 0;
    for (const char* nom : noms) {
      EnrTiers t = d.vierge();
      t.Numero = static_cast<std::int16_t>(++n);
      t.Libelle = nom;
      octets += d.encoderNeuf(t);
    }
    ecrireFichierEntier(c.fichier, octets);
    ecrireCompteur(c, n);
  };
  ecrire(compteurs::ExplParcelles, {kParcellesFerme[0], kParcellesFerme[1], kParcellesFerme[2], kParcellesFerme[3],
                                    kParcellesFerme[4], kParcellesFerme[5], kParcellesFerme[6], kParcellesFerme[7],
                                    kParcellesFerme[8], kParcellesFerme[9], kParcellesFerme[10], kParcellesFerme[11],
                                    kParcellesFerme[12], kParcellesFerme[13], kParcellesFerme[14], kParcellesFerme[15],
                                    kParcellesFerme[16], kParcellesFerme[17], kParcellesFerme[18], kParcellesFerme[19]});
  ecrire(compteurs::ExplBat, {kBatimentsFerme[0], kBatimentsFerme[1], kBatimentsFerme[2], kBatimentsFerme[3],
                              kBatimentsFerme[4], kBatimentsFerme[5], kBatimentsFerme[6], kBatimentsFerme[7]});
}

inline constexpr int kRendezVous = kNumeroMax;

// Writes 32,767 appointments of every kind, all in year `annee` (the year the main window shows),
// now and then one deleted since, and the agenda's count file.
inline void ecrireAgenda(int annee) {
  static const char* const genres[] = {"Identification", "Mouvements", "Sanitaire", "Viande", "Divers", "Repro", "PSP", "Lait"};
  static const char* const objets[] = {"15 Aliment 1", "Rappel", "Chaleurs", "Prophylaxie", "Rendez-vous", "Rémanence"};
  const auto& d = EnrAgenda::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kRendezVous) * static_cast<std::size_t>(d.longueur()));
  for (int n = 1; n <= kRendezVous; ++n) {
    EnrAgenda a;
    a.NumEnr = static_cast<std::int16_t>(n);
    a.DateRdv = formaterDate(DateCivile{annee, 1 + n % 12, 1 + n % 28});
    a.Genre = n % 97 == 0 ? "@@@" : genres[n % 8];
    a.NumActe = static_cast<std::int16_t>(n / 3);
    a.Objet = objets[n % 6];
    a.Animal = numero(n % kAnimaux + 1);
    a.Lot = n % 3 ? texteLot(n % 6 + 1, kLotsTroupeau[n % 6]) : "";
    a.Observation = n % 5 ? "" : "Prévoir le vétérinaire à 9 h, rappel à la fin du mois";
    octets += d.encoderNeuf(a);
  }
  ecrireFichierEntier(chemins::Agenda, octets);
  ecrireCompteur(compteurs::Agenda, kRendezVous);
}

inline constexpr int kLieuxFerme = kNumeroMax;     // parcels, and buildings, of the full-size farm
inline constexpr int kCulturesFerme = kNumeroMax;

// The name of parcel (building) n of the full-size farm: first those the stays name.
inline std::string nomParcelle(int n) {
  constexpr int k = static_cast<int>(std::size(kParcellesFerme));
  return n <= k ? kParcellesFerme[n - 1] : "Parcelle " + std::to_string(n);
}
inline std::string nomBatiment(int n) {
  constexpr int k = static_cast<int>(std::size(kBatimentsFerme));
  return n <= k ? kBatimentsFerme[n - 1] : "Bâtiment " + std::to_string(n);
}

// Writes 32,767 parcels and 32,767 buildings with their count files (in place of ecrireLieux): the
// first ones bear the names the stays give, the buildings a reference, a surface and a place.
inline void ecrireLieuxComplets() {
  const auto& d = EnrTiers::disposition();
  std::string parcelles, batiments;
  parcelles.reserve(static_cast<std::size_t>(kLieuxFerme) * 568);
  batiments.reserve(static_cast<std::size_t>(kLieuxFerme) * 568);
  for (int n = 1; n <= kLieuxFerme; ++n) {
    EnrTiers p = d.vierge();
    p.Numero = static_cast<std::int16_t>(n);
    p.Libelle = nomParcelle(n);
    p.Obs = n % 7 ? "" : "Drainée en 2004, clôture à refaire au nord";
    parcelles += d.encoderNeuf(p);
    EnrTiers b = d.vierge();
    b.Numero = static_cast<std::int16_t>(n);
    b.Libelle = nomBatiment(n);
    b.Reference = "S" + std::to_string(n % 40);
    b.CodePostal = std::to_string(50 + n % 400);
    b.Nom = kLotsTroupeau[n % 6];
    batiments += d.encoderNeuf(b);
  }
  ecrireFichierEntier(compteurs::ExplParcelles.fichier, parcelles);
  ecrireFichierEntier(compteurs::ExplBat.fichier, batiments);
  ecrireCompteur(compteurs::ExplParcelles, kLieuxFerme);
  ecrireCompteur(compteurs::ExplBat, kLieuxFerme);
}

// Writes 32,767 crops, crop n on parcel n: most still growing, a quarter ended.
inline void ecrireCultures() {
  static const char* const plantes[] = {"Luzerne", "Prairie temporaire", "Orge d'hiver", "Ray-grass", "Trèfle violet",
                                        "Maïs ensilage", "Sainfoin"};
  const auto& d = EnrRotCulture::disposition();
  std::string cultures;
  cultures.reserve(static_cast<std::size_t>(kCulturesFerme) * 368);
  for (int n = 1; n <= kCulturesFerme; ++n) {
    EnrRotCulture c = d.vierge();
    c.NumEnr = static_cast<std::int16_t>(n);
    c.NumParcelle = static_cast<std::int16_t>((n - 1) % kLieuxFerme + 1);
    c.Ilot = static_cast<std::int16_t>(n % 60);
    c.Parcelle = nomParcelle(c.NumParcelle);
    c.Superficie = std::to_string(1 + n % 30) + "." + std::to_string(n % 100);
    c.Culture = plantes[n % 7];
    c.Du = date(n, 1);
    c.Au = n % 4 ? "__/__/____" : date(n, 2);
    c.Observation = n % 5 ? "" : "Fumure de fond à l'automne, récolte en deux coupes";
    cultures += d.encoderNeuf(c);
  }
  ecrireFichierEntier(compteurs::RotCultures.fichier, cultures);
  ecrireCompteur(compteurs::RotCultures, kCulturesFerme);
}

inline constexpr int kInterventions = kNumeroMax;
inline constexpr int kEntreesAgenda = kNumeroMax;

// The animal of intervention k.
inline int animalSoigne(int k) { return static_cast<int>((static_cast<long>(k) * 7919L) % kAnimaux) + 1; }
// Intervention k is deleted.
inline bool interventionEffacee(int k) { return k % 50 == 0; }
// The prescription number of intervention k, as ecrireSanitaire gives it ("" for every third).
inline std::string ordonnanceIntervention(int k) { return k % 3 ? std::to_string(1000 + k / 2) : ""; }

// Writes the health interventions (objects from the affections list, dates over ten years,
// prescription numbers, treatment periods and withdrawals, one in fifty deleted), the agenda (a
// third of its entries those of the interventions 1 to 10,922, the others of other kinds) and the
// health state of the animals treated by every fourth intervention. ecrireTroupeau comes first.
inline void ecrireSanitaire() {
  std::vector<std::string> objets;
  for (const EnrProposition& p : lireListe(chemins::Affections)) objets.push_back(p.Libelle);
  if (objets.empty()) objets.push_back("Mammite");
  static const char* const kIntervenants[] = {"Dr Martin", "Cabinet vétérinaire des Causses", "L'éleveur", ""};
  static const char* const kObservations[] = {"", "Quartier gauche, lait grumeleux", "", "Boiterie avant droit, parage",
                                              "", "Suivi à 8 jours"};
  const auto& dm = EnrMedic::disposition();
  std::string medic;
  medic.reserve(static_cast<std::size_t>(kInterventions) * 788);
  std::vector<int> soin(static_cast<std::size_t>(kAnimaux) + 1, 0);  // per animal: its intervention under treatment
  for (int k = 1; k <= kInterventions; ++k) {
    const int a = animalSoigne(k);
    EnrMedic e = dm.vierge();
    e.NumEnr = static_cast<std::int16_t>(k);
    e.NumAnimal = static_cast<std::int16_t>(a);
    e.NumNational = interventionEffacee(k) ? "@@@" : numero(a);
    e.Bande = static_cast<std::int16_t>(a % 100);
    e.Nom = kNoms[a % 8];
    e.Lot = texteLot(a % 6 + 1, kLotsTroupeau[a % 6]);
    e.DateInter = date(k, 6);
    e.TypeInter = static_cast<std::int16_t>(k % 3);
    e.Intervenant = kIntervenants[k % 4];
    e.Objet = objets[static_cast<std::size_t>(k) % objets.size()];
    e.NumOrdonnance = ordonnanceIntervention(k);
    e.Cout = k % 3 ? std::to_string(10 + k % 90) + ".50" : "";
    e.Analyses = k % 7 ? "" : "Staphylocoque doré, sensible à la pénicilline";
    e.Observation = kObservations[k % 6];
    e.DebutTraitement = e.DateInter;
    e.FinTraitement = k % 3 ? ajouterJours(e.DateInter, 8) : e.DateInter;  // nine days of treatment
    e.Rappel = k % 5 ? "Non" : "Oui";
    e.RemanenceLait = k % 3 ? std::to_string(3 + k % 10) : "";
    e.RemanenceViande = k % 3 ? std::to_string(7 + k % 30) : "";
    e.TraitesEliminees = k % 3 ? std::to_string(6 + k % 20) : "";
    medic += dm.encoderNeuf(e);
    if (k % 4 == 0 && !interventionEffacee(k)) soin[static_cast<std::size_t>(a)] = k;
  }
  ecrireFichierEntier(compteurs::Medic.fichier, medic);
  ecrireCompteur(compteurs::Medic, kInterventions);

  static const char* const kGenres[] = {"Repro", "Viande", "Divers", "Identification", "PSG", "Mouvements"};
  static const char* const kObjetsSanitaires[] = {"Rappel", "Traitement", "Rémanence"};
  const auto& da = EnrAgenda::disposition();
  std::string agenda;
  agenda.reserve(static_cast<std::size_t>(kEntreesAgenda) * 274);
  for (int n = 1; n <= kEntreesAgenda; ++n) {
    EnrAgenda e = da.vierge();
    e.NumEnr = static_cast<std::int16_t>(n);
    e.DateRdv = date(n, 10);
    const bool sanitaire = n % 3 == 0;
    e.Genre = sanitaire ? "Sanitaire" : kGenres[n % 6];
    e.NumActe = static_cast<std::int16_t>(sanitaire ? n / 3 : n % 4 ? n : 0);
    e.Objet = sanitaire ? kObjetsSanitaires[n % 3 == 0 ? (n / 3) % 3 : 0] : "Pesée";
    e.Animal = numero(animalSoigne(n / 3 + 1));
    e.Lot = kLotsTroupeau[n % 6];
    e.Observation = n % 4 ? "" : "Prévoir la contention";
    agenda += da.encoderNeuf(e);
  }
  ecrireFichierEntier(compteurs::Agenda.fichier, agenda);
  ecrireCompteur(compteurs::Agenda, kEntreesAgenda);

  // The state of the animals treated: the intervention's object and start, the end of withdrawal unknown.
  const auto& de = EnrEtat::disposition();
  std::string etats = lireBloc(chemins::Etat, 0, static_cast<std::size_t>(kAnimaux) * 246);
  for (int a = 1; a <= kAnimaux; ++a) {
    const int k = soin[static_cast<std::size_t>(a)];
    if (k == 0) continue;
    char* slot = etats.data() + static_cast<std::size_t>(a - 1) * 246;
    EnrEtat e = de.decoderSlot(std::string_view(slot, 246));
    e.Sanitaire = objets[static_cast<std::size_t>(k) % objets.size()];
    e.DebutSanitaire = date(k, 6);
    e.FinSanitaire = "00/00/0000";
    de.encoder(e, slot);
  }
  ecrireFichierEntier(chemins::Etat, etats);
}

inline constexpr int kLignesOrdonnance = kNumeroMax;


// Writes the prescription lines of the interventions (OrdoMedic.fic and CourOrdo.fic): line j carries
// the number of intervention j, or of the one before it when j has none, so that a prescription,
// shared by two interventions, has two or three lines; medicines, posologies, treatment periods and
// withdrawals vary, one line in fifty is deleted. ecrireSanitaire gives the numbers.
inline void ecrireOrdonnances() {
  static const char* const kMedicaments[] = {"Oxytétracycline LA", "Pénicilline G procaïne", "Ivermectine 1 %",
                                             "Méloxicam 20 mg/ml", "Amoxicilline", "Vitamine AD3E", "Sérum antitétanique"};
  static const char* const kUnites[] = {"ml", "g", "comprimé", "dose"};
  const auto& d = EnrOrdo::disposition();
  std::string lignes;
  lignes.reserve(static_cast<std::size_t>(kLignesOrdonnance) * 746);
  for (int j = 1; j <= kLignesOrdonnance; ++j) {
    const int k = j % 3 ? j : j - 1;
    EnrOrdo o = d.vierge();
    o.NumEnr = static_cast<std::int16_t>(j);
    o.NumOrdonnance = j % 50 ? ordonnanceIntervention(k) : "@@@";
    o.Nom = kMedicaments[j % 7];
    o.MatiereActive = "Substance " + std::to_string(j % 7);
    o.Quantite = std::to_string(1 + j % 5);
    o.Unite = kUnites[j % 4];
    o.Par = j % 2 ? "10 kg" : "animal";
    o.FoisParJour = std::to_string(1 + j % 3);
    o.ModeFrequence = static_cast<std::int16_t>(j % 2);
    o.Jours = std::to_string(3 + j % 5);
    o.RemanenceLait = j % 4 ? std::to_string(2 + j % 10) : "";
    o.RemanenceViande = std::to_string(7 + j % 28) + (j % 9 ? "" : ".5");
    o.TraitesEliminees = std::to_string(4 + j % 20);
    o.DebutTraitement = j % 5 ? date(k, 6) : "";
    o.FinTraitement = j % 5 ? ajouterJours(o.DebutTraitement, 8) : "";
    o.DateRappel = j % 6 ? "" : date(k, 11);
    lignes += d.encoderNeuf(o);
  }
  ecrireFichierEntier(compteurs::Ordo.fichier, lignes);
  ecrireCompteur(compteurs::Ordo, kLignesOrdonnance);
}

// Writes 32,767 address-book cards into the list `liste` (animal buyers, miscellaneous suppliers),
// now and then one deleted, and its count file.
inline void ecrireCartes(const Compteur& liste, const char* activite) {
  static const char* const formes[] = {"SARL", "GAEC", "EARL", "SAS", "Coopérative", "Établissements"};
  static const char* const lieux[] = {"du Larzac", "des Causses", "de Rodez", "du Ségala", "de Millau", "d'Aubrac"};
  const auto& d = EnrTiers::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kNumeroMax) * 568);
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrTiers t = d.vierge();
    t.Numero = static_cast<std::int16_t>(n);
    t.Libelle = n % 60 ? std::string(formes[n % 6]) + " " + activite + " " + lieux[(n / 6) % 6] + " " + std::to_string(n)
                       : "@@@";
    t.Ville = "Rodez";
    octets += d.encoderNeuf(t);
  }
  ecrireFichierEntier(liste.fichier, octets);
  ecrireCompteur(liste, kNumeroMax);
}

inline constexpr int kEvenementsPortees = kNumeroMax - 1;

// Writes a journal of 32,766 exits of the flock's batches (room for one more), each of another
// key than animal `animal`'s, but record 1, the only event of that animal's key.
inline void ecrireJournalPortees(int animal) {
  const EnrIdentite cle = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(animal);
  const auto& d = EnrPortee::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kEvenementsPortees) * 529);
  for (int j = 1; j <= kEvenementsPortees; ++j) {
    const int n = j == 1 ? animal : 1 + (j * 7919 + (j >= animal ? 1 : 0)) % kAnimaux;
    EnrPortee e = d.vierge();
    e.NumEnr = static_cast<std::int16_t>(j);
    e.NumNational = j == 1 ? cle.NumNational : (n == animal ? numero(n + 1) : numero(n));
    e.Rang = j == 1 ? cle.Bande : static_cast<std::int16_t>(n % 100);
    e.Compteur10 = static_cast<std::int16_t>(j % 12);
    e.Compteur11 = static_cast<std::int16_t>(j % 9);
    e.Compteur12 = static_cast<std::int16_t>(j % 14);
    e.Evenement = "Sortie";
    e.DateEvenement = date(j, 8);
    e.Quantite1 = static_cast<float>(j % 3);
    e.Quantite2 = static_cast<float>(j % 4);
    e.Quantite3 = j % 2 ? 6.85f : 0.0f;
    e.Lot = texteLot(j % 6 + 1, kLotsTroupeau[j % 6]);
    e.Localisation = kBatiments[j % 4];
    e.Categorie = kSorties[j % 4];
    e.Reserve2 = kParcelles[j % 5];
    e.Observation = j % 4 ? "" : "Départ camion du matin, pesée à l'abattoir";
    octets += d.encoderNeuf(e);
  }
  ecrireFichierEntier(compteurs::Portees.fichier, octets);
  ecrireCompteur(compteurs::Portees, kEvenementsPortees);
}

}  // namespace korvel::bench::ferme
