#pragma once
// Small farms built in code for the tests: each helper writes its records with the store, at the
// next number of its count file, and returns that number.
#include <string>
#include <string_view>

#include "Compteur.h"
#include "EnrAgenda.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrEtat.h"
#include "EnrLacta.h"
#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "EnrLait.h"
#include "EnrRepro.h"
#include "EnrLot.h"
#include "EnrSortie.h"
#include "EnrViande.h"

namespace korvel::test {

// An agenda entry of `genre` on `date` (its NumEnr set to its number).
int ajouterEntreeAgenda(const std::string& date, const std::string& genre, const std::string& objet = "",
                        const std::string& animal = "", const std::string& lot = "",
                        const std::string& observation = "");

// An animal with its identity, pedigree and exit records at the next number of CourIdentites.fic
// (NumAnimal, NumNational, Bande and Ordre copied into the three records).
struct Animal {
  EnrIdentite identite;
  EnrGenea genea;
  EnrSortie sortie;
};
Animal animalVierge(const std::string& numNational);
int ajouterAnimal(Animal a);

// A breeding ewe (sex "F", category "Brebis lait", present, one animal) ready for ajouterAnimal.
Animal brebisVierge(const std::string& numNational);

// A reproduction event of `type` of female `animal` (her national number `numNational`) dated
// `date`; the follow-up and expected lambing dates "__/__/____" unless given; the other fields
// blank or 0. ajouterEvenementRepro writes it at the next number of CourRepro.fic (its NumEnr set).
EnrRepro evenementRepro(int animal, const std::string& numNational, int type, const std::string& date,
                        const std::string& voir = "__/__/____", const std::string& terme = "__/__/____");
int ajouterEvenementRepro(EnrRepro e);

// A lactation at the next number of CourLacta.fic (its NumEnr set).
int ajouterLactation(EnrLacta l);

// A milk control of the ewe `numNational`: control `numControle` of her lactation `numLactation`,
// dated `dateControle` (the period starting 30 days before), with the quantity and its
// cumulated total; the other fields blank or 0. ajouterControle writes it at the next number of
// CourLait.fic (its NumEnr set).
EnrLait controleVierge(const std::string& numNational, int numLactation, int numControle,
                       const std::string& dateControle, const std::string& cumul = "");
int ajouterControle(EnrLait c);

// Writes the state record of animal n (NumAnimal set to n).
void ecrireEtat(int n, EnrEtat e);

// A weighing at the next number of CourViande.fic (its NumEnr set to its number). `peseeVierge`
// gives a blank record with the national number, the date and the weights of a weighing.
EnrViande peseeVierge(const std::string& numNational, const std::string& date, const std::string& poids,
                      const std::string& poidsNaissance = "4.5");
int ajouterPesee(EnrViande v);

// A health intervention of animal `animal` (its national number `numNational`) on `date` for
// `objet`: its treatment period that date, "Non" as reminder, the other fields blank or 0.
// ajouterIntervention writes it at the next number of CourMedic.fic (its NumEnr set).
EnrMedic interventionVierge(int animal, const std::string& numNational, const std::string& date,
                            const std::string& objet);
int ajouterIntervention(EnrMedic e);

// A prescription line of prescription `numOrdonnance` for the medicine `nom`, the other fields blank
// or 0; ajouterLigneOrdonnance writes it at the next number of CourOrdo.fic (its NumEnr set).
EnrOrdo ligneOrdonnanceVierge(const std::string& numOrdonnance, const std::string& nom);
int ajouterLigneOrdonnance(EnrOrdo o);

// Lot `numero` of Lots.fic (its record at that number; CourLots.fic raised to it when below).
void ajouterLot(int numero, const std::string& nom, const std::string& loc1 = "", const std::string& loc2 = "",
                const std::string& du = "", const std::string& observation = "");
// The same lot record at `enregistrement`, numbered `numero` (a lot number other than its place).
void ajouterLotEn(int enregistrement, int numero, const std::string& nom, const std::string& loc1,
                  const std::string& loc2, const std::string& du, const std::string& observation);
// A lot with its first stay, as the lot editor writes them: the lot at the next number n of
// CourLots.fic (NumEnr = NumLot = n, NumRenvoi = its stay, Au "__/__/____"), its first stay at the
// next number of CourMvtLots.fic (NumRenvoi = n, Au blank). Returns n.
int ajouterLot(const std::string& nom, const std::string& parcelle = "", const std::string& batiment = "",
               const std::string& du = "", const std::string& observation = "");
// A stay as given, written at the next number of CourMvtLots.fic (NumEnr set). Returns its number.
int ajouterSejour(EnrLot sejour);
// A card (a parcel, a building, a third party) at the next number of its count file, Numero set.
int ajouterCarte(const Compteur& c, const std::string& libelle);

// Rewrites a data file as another program would: its bytes replaced without this program's write
// functions (ecrituresDuProgramme does not count it), stamped a second after its last stamp (the
// clock that stamps files is coarse: two writes within one of its ticks may carry the same time).
void ecrireEnDehors(std::string_view fichier, const std::string& octets);

}  // namespace korvel::test
