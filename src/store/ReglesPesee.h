#pragma once
// The weighing sheet apart from its window: the animals it weighs (the rows of the growth
// window's "Animaux concernés" it was built with), the reference lists it offers, the list of the
// animal's weighings and the records of a save.
#include <array>
#include <string>
#include <vector>

#include "EnrViande.h"
#include "FiguresCroissance.h"
#include "Resultat.h"

namespace korvel {

// --- The animal's weighings (the sheet's Grid1) -------------------------------------------------------

inline constexpr int kColonnesPesees = 15;
enum ColonnePesee : int {
  PeseeNumero = 0, PeseeDate = 1, PeseeNb = 2, PeseeLot = 3, PeseePoidsNaissance = 4, PeseeAge = 5, PeseePoids = 6,
  PeseeEcartPoids = 7, PeseeGmq = 8, PeseeEcartGmq = 9, PeseeAptitude = 10, PeseeNiveau = 11, PeseeObservation = 12,
  PeseeDatePrevue = 13, PeseePoidsPrevu = 14
};
// Titles of row 0 (column 0 has none) and widths in twips (column 0 hidden).
const std::array<const char*, kColonnesPesees>& titresPesees();
const std::array<int, kColonnesPesees>& largeursPesees();

using LignePesee = std::array<std::string, kColonnesPesees>;
// The cells of weighing n: its record number, the texts trimmed (an empty date empty), the integers
// as plain numbers, the age followed by " jours".
LignePesee lignePesee(int n, const EnrViande& v);

// --- The animals weighed ------------------------------------------------------------------------------

// One row of "Animaux concernés", the cells the sheet reads.
struct AnimalPese {
  std::string numero;          // 0: the animal's record number (or a weighing's)
  std::string identification;  // 1
  std::string bande;           // 2
  std::string ordre;           // 3
  std::string categorie;       // 4
  std::string nb;              // 6: the animals of the row's weighing
  std::string lot;             // 7
  std::string poidsNaissance;  // 8
  std::string age;             // 9
};
// A row that names an animal: its column 0 holds a number above 0.
bool nommeUnAnimal(const AnimalPese& a);

// --- Reference lists ------------------------------------------------------------------------------------

// The points of the reference growth list CroissViande.fic, in file order (up to the first label
// that ends the list), however many there are.
std::vector<PointReference> lirePointsReference();
// The meat aptitudes of PerfViande.fic: each label with its number in the list, sorted as text
// (`triees`) or in file order.
struct Aptitude {
  std::string libelle;
  int numero = 0;
};
std::vector<Aptitude> lireAptitudes(bool triees);

// --- The save --------------------------------------------------------------------------------------------

// The texts of the sheet's boxes at the save.
struct SaisiePesee {
  std::string datePesee;        // MaskEdBoxDate(0)
  std::string age;              // TextGris0(0)
  std::string poidsNaissance;   // TextGris0(7)
  std::string poidsTotal;       // TextNb(0)
  std::string nombre;           // TextGris0(1)
  std::string poidsIndividuel;  // TextGris0(2)
  std::string gmq;              // TextGris0(3)
  std::string ecartGmq;         // TextGris0(4)
  std::string gain;             // TextGris0(5)
  std::string ecartPoids;       // TextGris0(6)
  std::string observation;      // the observation, its lines ended by CR LF
  std::string gmqEstimation;    // TextNb(1)
  std::string dateObjectif;     // MaskEdBoxDate(1)
  std::string poidsEstime;      // TextGris2(0)
  std::string poidsObjectif;    // TextNb(2)
  std::string dateEstimee;      // MaskEdBoxDate(2)
  std::string aptitude;         // Combo1(1)
  std::string niveau;           // TextNb(3)
};

// The message of a level that does not fit its field, where it is typed.
inline constexpr const char* kNiveauIncorrect = "Niveau incorrect : il doit être un nombre entier de -32768 à 32767";
// The message of a total whose weight per animal no sheep reaches, where it is typed and at the save.
inline constexpr const char* kPoidsIncorrect =
    "Poids incorrect : le poids par animal (le poids total divisé par le nombre d'animaux) ne peut pas dépasser "
    "250 kg";

// The weighing the save builds from the boxes alone (no identity yet: national number, band,
// order, category and lot blank), the boxes stored as they stand. Refused, with its message, when
// the age, the count of animals or the level does not fit its 2-byte field, or when the total
// divided by the count, or the weight per animal shown, is above kPoidsMaximal.
Resultat peseeDeLaSaisie(const SaisiePesee& s, EnrViande& pesee);

// The weighings of a save: one per animal that names an animal, each with its own identity
// (national number, band, order, category, lot) and the sheet's common figures, the boxes stored as
// they stand. Refused, with its message and no weighing, when no animal is named, or when the age,
// the count of animals, the level or an animal's band does not fit its 2-byte field.
Resultat peseesDeLaSaisie(const std::vector<AnimalPese>& animaux, const SaisiePesee& s, std::vector<EnrViande>& pesees);

// The save: the weighings above appended as one batch (ajouterPesees). On success `premier` is the
// first weighing's number.
Resultat enregistrerPesees(const std::vector<AnimalPese>& animaux, const SaisiePesee& s, int& premier);

}  // namespace korvel
