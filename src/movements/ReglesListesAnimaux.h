#pragma once
// The lists of animals of the movements module (the two lot animal lists, the flock list) apart
// from their windows: one grid layout of 35 columns (column 0 the animal's record number, hidden),
// the one row builder, the sort keys, which animals a list shows when it loads, and the search of
// the whole register with the criterion of the column chosen.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ColonnesAnimaux.h"

namespace korvel::mouvements {

inline constexpr int kColonnesListe = kColonnesAnimaux;  // 35
using LigneListe = LigneAnimaux;

// --- Columns ---------------------------------------------------------------------------------------

// Titles of row 0 as the loading writes them (the columns always hidden have none), as a search
// writes them (columns 20 and 29 read "Date", the hidden columns are titled) and as a sort writes
// them (every column titled, 20 "Date Entrée" and 29 "Date Sortie").
const std::array<const char*, kColonnesListe>& titresChargementListe();
const std::array<const char*, kColonnesListe>& titresRechercheListe();
const std::array<const char*, kColonnesListe>& titresTriListe();

// Designed widths in twips; 0 for the columns always hidden (0, 2, 3, 8, 11, 13, 14, 15, 24, 31,
// 32), whatever the column settings say.
const std::array<int, kColonnesListe>& largeursListe();
bool colonneToujoursCachee(int colonne);

// How column 2 shows the work number: plain (the loading of the first lot list) or with four
// digits (every other writing of a row).
enum class FormatTravail { Simple, QuatreChiffres };

// The fields a row, a loading filter and any search criterion read.
const LectureAnimaux& lectureListe();

// The 35 cells of animal n: its record number; national number (its country code shown once:
// numeroAffiche); work number; name; sex, breed, category; the dam's and the sire's number, name and breed; destination ("Reproduction" /
// "Engraissement"), herd ("Laitier" / "Allaitant"), weaned flag; lot, parcel, building; entry type,
// date, origin, remark; birth date; birth notification date (when notified); birth attendant and
// remark; age today; exit category, date (when present), client, notification and passport dates
// (when present), remark; "*" when the animal has a picture.
void ecrireLigneListe(const Animal& a, int n, const std::string& dateDuJour, FormatTravail travail,
                      LigneListe& l);
LigneListe ligneListe(const Animal& a, int n, const std::string& dateDuJour, FormatTravail travail);

// The sort key of the animal on a column, built from its records: the cell's text, but the
// country code, a blank and the stored number for the national number (numeroAvecPays, whatever
// column 1 shows), the stored values of the destination and herd flags, the date keys yyyymmdd
// (none for an absent date), the age in days with four digits (none without a birth date), the
// picture's text for "*". None for column 0.
std::optional<std::string> cleListe(const Animal& a, int colonne, const std::string& dateDuJour);

// --- What a list shows when it loads ------------------------------------------------------------

// A lot list: the animals present (status " "), not deleted, whose lot text begins with the lot
// number (its digits before the first blank).
bool animalDuLot(const Animal& a, int numLot);
// The flock list: every animal that is not deleted, present or gone, whatever its lot.
bool animalDuTroupeau(const Animal& a);

// Visits, in the order of the files, the animals that `garder` keeps, each with its row.
void parcourirListe(const std::function<bool(const Animal&)>& garder, const std::string& dateDuJour,
                    FormatTravail travail, const std::function<void(int, const LigneListe&)>& visiter);

// --- Searches --------------------------------------------------------------------------------------

// The search panel of each column: 1 national number, 2 work number, 3 name, 4 sex, 5 list of
// labels, 6 destination, 7 herd, 8 period, 9 age, 10 lots; 0 none (0, 15, 22, 25, 26, 33, 34).
int panneauListe(int colonne);

// The reference list that panel 5 offers for a column (empty for the address-book lists).
enum class ListeRecherche { Aucune, Races, Categories, Entrees, Sorties, Fournisseurs, Clients };
ListeRecherche listeRecherche(int colonne);

// What the panels hold when "Chercher" is pressed, and the column chosen.
struct CritereListe {
  int colonne = 0;
  std::string pays;                  // Text_1, as typed
  std::string numero;                // TextNb_1
  std::string travail;               // TextNb_2
  std::string texte;                 // Text_3
  std::string sexe = "M";            // the caption of the sex chosen
  std::vector<std::string> choisies; // the labels ticked in the list, trimmed, in the list's order
  bool reproduction = true;          // Option6_0 chosen
  bool laitier = true;               // Option7_0 chosen
  std::string debut = "__/__/____", fin = "__/__/____";  // MaskEdBoxDate_0, _1
  std::string ageDe, ageA;           // TextNb_9, TextNb_10
  int uniteAge = Jours;
  std::string lot;                   // the lot chosen in Grid10: "0012 name"
};

inline constexpr const char* kNumeroListeIncorrect = "NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect";
inline constexpr const char* kTravailIncorrect = "NUMERO NATIONAL DE TRAVAIL - Nombre incorrect";

// What the " Rien en fichier" message names: the number typed (country code, a blank, the number),
// the work number, the name, the sex, the last label ticked, the lot; nothing for a period, an age
// and the columns without criterion.
std::string texteCritereListe(const CritereListe& c);

// Whether an animal that is not deleted meets the criterion of the column chosen. Texts are compared
// trimmed and exactly; national numbers taken whole (numeroComplet); a period includes
// both ends, compared through the date keys (an empty end box leaves it open); an age lies between
// the bounds times the unit (360 days a year, 30.5 a month), an empty or nought upper bound meaning
// 7200 days. A column without criterion lets every animal through.
bool correspondListe(const Animal& a, const CritereListe& c, const std::string& dateDuJour);

}  // namespace korvel::mouvements
