/*
 * Fills a test's data files with animals, lots, events and other records. The functions that make
 * a blank record only build it in memory, so a test can change its fields before handing it to the
 * matching function that stores it. Storing takes the next number of the file's counter, stamps it
 * into the record, writes the record at that number and then writes the counter. The data folder
 * must already be prepared, and a failed step is reported as a test failure without stopping the
 * function.
 */
#include "Ferme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "Compteur.h"
#include "Dates.h"
#include "EnrLot.h"
#include "EnrTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"

namespace korvel::test {

int ajouterEntreeAgenda(const std::string& date, const std::string& genre, const std::string& objet,
                        const std::string& animal, const std::string& lot, const std::string& observation) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Agenda, n));
  EnrAgenda e;
  e.NumEnr = static_cast<std::int16_t>(n);
  e.DateRdv = date;
  e.Genre = genre;
  e.Objet = objet;
  e.Animal = animal;
  e.Lot = lot;
  e.Observation = observation;
  EXPECT_TRUE(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).ecrire(n, e));
  // The counter moves on only after the record is written, so it does not announce a record that
  // is not there yet. The other storing functions keep this order.
  EXPECT_TRUE(ecrireCompteur(compteurs::Agenda, n));
  return n;
}

// Sets the national number in the identity record only; ajouterAnimal copies it to the two others.
// The country code is its first two characters: "FR0012" gives "FR".
Animal animalVierge(const std::string& numNational) {
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  a.identite.CodePays = numNational.substr(0, 2);
  a.identite.NumNational = numNational;
  return a;
}

// Stores one animal as three records, in three files, under one number taken from the identity
// counter. The shared fields are copied from the identity record, so values set for them in the
// genealogy or exit record are overwritten: a test sets them in `identite`.
int ajouterAnimal(Animal a) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Identites, n));
  const auto numero = static_cast<std::int16_t>(n);
  a.identite.NumAnimal = a.genea.NumAnimal = a.sortie.NumAnimal = numero;
  a.genea.NumNational = a.sortie.NumNational = a.identite.NumNational;
  a.genea.Bande = a.sortie.Bande = a.identite.Bande;
  a.genea.Ordre = a.sortie.Ordre = a.identite.Ordre;
  EXPECT_TRUE(FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").ecrire(n, a.identite));
  EXPECT_TRUE(FichierEnregistrements<EnrGenea>("\\Identite\\Généa.fic").ecrire(n, a.genea));
  EXPECT_TRUE(FichierEnregistrements<EnrSortie>("\\Identite\\Sorties.fic").ecrire(n, a.sortie));
  EXPECT_TRUE(ecrireCompteur(compteurs::Identites, n));
  return n;
}

// Only the record's own number is set here; the lot it belongs to and its link back, NumLot and
// NumRenvoi, are the caller's to fill.
int ajouterSejour(EnrLot sejour) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::MvtLots, n));
  sejour.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrLot>(std::string(compteurs::MvtLots.fichier)).ecrire(n, sejour));
  EXPECT_TRUE(ecrireCompteur(compteurs::MvtLots, n));
  return n;
}

// Writes the lot and its first stay, each holding the other's number in NumRenvoi. If the counters
// give 3 for the lot and 7 for the stay, stay 7 has NumLot 3 and NumRenvoi 3, and lot 3 has
// NumRenvoi 7.
int ajouterLot(const std::string& nom, const std::string& parcelle, const std::string& batiment, const std::string& du,
               const std::string& observation) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Lots, n));
  EnrLot lot = EnrLot::disposition().vierge();
  lot.NumEnr = lot.NumLot = static_cast<std::int16_t>(n);
  lot.NomLot = nom;
  lot.Localisation1 = parcelle;
  lot.Localisation2 = batiment;
  lot.Du = du;
  lot.Observation = observation;
  // Copied before the lot gets its own link and end date, so the stay shares the name, places,
  // start date and observation.
  EnrLot sejour = lot;
  sejour.NumRenvoi = static_cast<std::int16_t>(n);
  sejour.Au.clear();
  // The stay is stored first because the lot record needs its number.
  lot.NumRenvoi = static_cast<std::int16_t>(ajouterSejour(sejour));
  // The lot's end date holds the empty mask text, while the stay's is an empty string.
  lot.Au = "__/__/____";
  EXPECT_TRUE(FichierEnregistrements<EnrLot>(std::string(compteurs::Lots.fichier)).ecrire(n, lot));
  EXPECT_TRUE(ecrireCompteur(compteurs::Lots, n));
  return n;
}

// The counter passed in also names the file, so one function serves each card file that holds
// EnrTiers records.
int ajouterCarte(const Compteur& c, const std::string& libelle) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(c, n));
  EnrTiers t = EnrTiers::disposition().vierge();
  t.Numero = static_cast<std::int16_t>(n);
  t.Libelle = libelle;
  EXPECT_TRUE(FichierEnregistrements<EnrTiers>(std::string(c.fichier)).ecrire(n, t));
  EXPECT_TRUE(ecrireCompteur(c, n));
  return n;
}

// A ewe with the usual fields filled in, still to be stored with ajouterAnimal. The lot is given
// as text, and no lot record is created for it.
Animal brebisVierge(const std::string& numNational) {
  Animal a = animalVierge(numNational);
  a.identite.Sexe = "F";
  a.identite.Categorie = "Brebis lait";
  a.identite.Race = "Lacaune Lait";
  a.identite.NbAnimaux = "1";
  a.identite.Lot = "0001 Brebis";
  a.identite.DateNaissance = "01/01/2020";
  return a;
}

EnrRepro evenementRepro(int animal, const std::string& numNational, int type, const std::string& date,
                        const std::string& voir, const std::string& terme) {
  static const char* const kNoms[] = {"",          "Chaleurs",   "Insémination", "Lutte libre", "Monte en main", "Retour",
                                      "Gestation", "Avortement", "Sevrage",      "Agnelage",    "Synchro"};
  EnrRepro e = EnrRepro::disposition().vierge();
  e.NumAnimal = static_cast<std::int16_t>(animal);
  e.NumNational = numNational;
  e.TypeEvenement = static_cast<std::int16_t>(type);
  // The label follows the type number: 2 gives "Insémination", 9 gives "Agnelage". Type 0 or a
  // number outside 1 to 10 leaves it empty.
  e.Evenement = type >= 1 && type <= 10 ? kNoms[type] : "";
  e.DateEvenement = date;
  e.DateVoir = voir;
  e.DateTerme = terme;
  return e;
}

int ajouterEvenementRepro(EnrRepro e) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Repro, n));
  e.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).ecrire(n, e));
  EXPECT_TRUE(ecrireCompteur(compteurs::Repro, n));
  return n;
}

// The caller fills in the animal and the lactation's own fields; only the record number is set
// here.
int ajouterLactation(EnrLacta l) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Lacta, n));
  l.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrLacta>(std::string(compteurs::Lacta.fichier)).ecrire(n, l));
  EXPECT_TRUE(ecrireCompteur(compteurs::Lacta, n));
  return n;
}

EnrLait controleVierge(const std::string& numNational, int numLactation, int numControle,
                       const std::string& dateControle, const std::string& cumul) {
  EnrLait c = EnrLait::disposition().vierge();
  c.NumNational = numNational;
  c.NumLactation = static_cast<std::int16_t>(numLactation);
  c.NumControle = static_cast<std::int16_t>(numControle);
  c.DateControle = dateControle;
  // The start date is kept in step with the duration of 30: a control on 31/03/2024 starts on
  // 01/03/2024. A test that changes one should change the other.
  c.DateDebut = ajouterJours(dateControle, -30);
  c.Duree = 30;
  c.NbAnimaux = 1;
  c.Cumul = cumul;
  return c;
}

int ajouterControle(EnrLait c) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Lait, n));
  c.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrLait>(std::string(compteurs::Lait.fichier)).ecrire(n, c));
  EXPECT_TRUE(ecrireCompteur(compteurs::Lait, n));
  return n;
}

// The record sits at the animal's own number, so there is no counter to ask or to write; `n` is
// what ajouterAnimal returned.
void ecrireEtat(int n, EnrEtat e) {
  e.NumAnimal = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrEtat>("\\Identite\\Etat.fic").ecrire(n, e));
}

EnrViande peseeVierge(const std::string& numNational, const std::string& date, const std::string& poids,
                      const std::string& poidsNaissance) {
  EnrViande v = EnrViande::disposition().vierge();
  v.NumNational = numNational;
  v.DatePesee = date;
  v.PoidsIndividuel = poids;
  v.PoidsNaissance = poidsNaissance;
  v.NbAnimaux = 1;
  // No estimated date yet: the empty mask text, as a date box shows it.
  v.DateEstimee = "__/__/____";
  return v;
}

int ajouterPesee(EnrViande v) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Viande, n));
  v.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).ecrire(n, v));
  EXPECT_TRUE(ecrireCompteur(compteurs::Viande, n));
  return n;
}

EnrMedic interventionVierge(int animal, const std::string& numNational, const std::string& date,
                            const std::string& objet) {
  EnrMedic e = EnrMedic::disposition().vierge();
  e.NumAnimal = static_cast<std::int16_t>(animal);
  e.NumNational = numNational;
  e.DateInter = date;
  e.TypeInter = 1;
  e.Objet = objet;
  // Treatment starts and ends on the day of the intervention unless the test changes these dates.
  e.DebutTraitement = e.FinTraitement = date;
  e.Rappel = "Non";
  return e;
}

int ajouterIntervention(EnrMedic e) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Medic, n));
  e.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrMedic>(std::string(compteurs::Medic.fichier)).ecrire(n, e));
  EXPECT_TRUE(ecrireCompteur(compteurs::Medic, n));
  return n;
}

// Lines of one prescription share `numOrdonnance`; each is stored as a record of its own.
EnrOrdo ligneOrdonnanceVierge(const std::string& numOrdonnance, const std::string& nom) {
  EnrOrdo o = EnrOrdo::disposition().vierge();
  o.NumOrdonnance = numOrdonnance;
  o.Nom = nom;
  return o;
}

int ajouterLigneOrdonnance(EnrOrdo o) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Ordo, n));
  o.NumEnr = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier)).ecrire(n, o));
  EXPECT_TRUE(ecrireCompteur(compteurs::Ordo, n));
  return n;
}

// Unlike the overload that starts with the name, this one takes the number from the caller and
// writes no stay. The record's place and the lot's number are the same.
void ajouterLot(int numero, const std::string& nom, const std::string& loc1, const std::string& loc2,
                const std::string& du, const std::string& observation) {
  ajouterLotEn(numero, numero, nom, loc1, loc2, du, observation);
}

// Lets the record's place differ from the lot's number, for tests where the two must not be
// confused. NumRenvoi keeps its blank value.
void ajouterLotEn(int enregistrement, int numero, const std::string& nom, const std::string& loc1,
                  const std::string& loc2, const std::string& du, const std::string& observation) {
  EnrLot l = EnrLot::disposition().vierge();
  l.NumEnr = static_cast<std::int16_t>(enregistrement);
  l.NumLot = static_cast<std::int16_t>(numero);
  l.NomLot = nom;
  l.Localisation1 = loc1;
  l.Localisation2 = loc2;
  l.Du = du;
  l.Au = "__/__/____";
  l.Observation = observation;
  EXPECT_TRUE(FichierEnregistrements<EnrLot>(std::string(compteurs::Lots.fichier)).ecrire(enregistrement, l));
  // The counter never goes down: with it at 5, writing record 2 leaves 5 and writing record 8
  // makes it 8.
  EXPECT_TRUE(ecrireCompteur(compteurs::Lots, std::max(enregistrement, lireCompteur(compteurs::Lots))));
}

// Replaces a data file's bytes as another program would, going round the record classes and the
// counters. The file must exist, since reading its time throws otherwise.
void ecrireEnDehors(std::string_view fichier, const std::string& octets) {
  const std::filesystem::path p = chemin(fichier);
  const auto avant = std::filesystem::last_write_time(p);
  {
    std::ofstream o(p, std::ios::binary | std::ios::trunc);
    o.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
  // One second past the old time, so the change shows in the date even when the write falls within
  // the clock's same tick.
  std::filesystem::last_write_time(p, avant + std::chrono::seconds(1));
}

}  // namespace korvel::test
