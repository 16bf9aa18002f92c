#pragma once
// The animal register, apart from its window: which animals each herd option lists, the 35 cells of
// a row as the reload and the sort write them (over the cells and sort keys every list of animals
// shares, ColonnesAnimaux.h), the searches, the column settings and the deletion of an animal.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Animaux.h"
#include "ColonneRegistre.h"
#include "ColonnesAnimaux.h"
#include "NumeroNational.h"
#include "Resultat.h"

namespace korvel::registre {

// The columns of the register: those of every list of animals (ColonnesAnimaux.h).
inline constexpr int kColonnes = kColonnesAnimaux;

// The herd options of the register.
enum Option : int { Ensemble = 0, Reproducteurs = 1, Engraissement = 2, EtatSortis = 3 };

// The animals themselves, read one by one or the whole flock in one pass: Animaux.h.

// The animal has left the flock: its exit date is present.
bool estSorti(const Animal& a);

// Whether the register lists the animal under herd option `option` with the "Sortis" box `sortis`.
// Options 1 and 2 keep the breeding (destination 0) or the fattening animals; "Sortis" unticked
// hides the animals that have left; "ETAT SORTIS" lists only those. Deleted animals never pass.
bool passeFiltre(const Animal& a, int option, bool sortis);
// The same from the animal's identity and exit records as stored (whole records), nothing decoded.
bool passeFiltreOctets(const char* identite, const char* sortie, int option, bool sortis);

using Ligne = LigneAnimaux;

// The columns of the register's grid, as the reload lays it out: titles, widths in twips (the
// column chooser's but "Sevr", "Lot", "Localisation 1" and "Localisation 2" given readable widths),
// every column but 0 sorting, and the search panel each opens (Panneau). The window takes its
// titles, widths and panels from it; the settings then hide their columns.
const ui::ColonnesRegistre& colonnesRegistre();
// The same as the sort titles them (column 3 "Ordre", 18 "Site - Bâtiment").
const ui::ColonnesRegistre& colonnesTri();
// The same with the column chooser's widths.
const ui::ColonnesRegistre& colonnesChoix();

// Column titles as the reload writes them.
const std::array<const char*, kColonnes>& titresRecharge();

// Cells of animal n as the reload writes them, and as the sort writes them.
Ligne ligneRecharge(const Animal& a, int n, const std::string& dateDuJour);
Ligne ligneTri(const Animal& a, int n, const std::string& dateDuJour);
// The same into `l`, reusing its storage (the bulk builders).
void ecrireLigneRecharge(const Animal& a, int n, const std::string& dateDuJour, Ligne& l);
void ecrireLigneTri(const Animal& a, int n, const std::string& dateDuJour, Ligne& l);

// The cells every list of animals writes alike (celluleCommune) and the sort keys (cleTri):
// ColonnesAnimaux.h.

// --- Reading the whole flock --------------------------------------------------------------------

// Every field the register's cells, herd options and sort keys read (the fields of one column:
// lectureColonne, ColonnesAnimaux.h).
const LectureAnimaux& lectureRegistre();

// Visits the rows of the register for a herd option and "Sortis" box in the order of the files
// (oldest record first), as visiter(n, cells of the reload). The row handed over is only valid
// during the call.
void parcourirRegistre(int option, bool sortis, const std::string& dateDuJour,
                       const std::function<void(int, const Ligne&)>& visiter);
// The same rows as the register lists them: newest record first.
std::vector<Ligne> lignesRegistre(int option, bool sortis, const std::string& dateDuJour);

// --- Searches -------------------------------------------------------------------------------------

// The comparison of national numbers and the length check of a typed one (NumeroNational.h).
using korvel::longueurNumeroCorrecte;
using korvel::numeroComplet;

// The search panel of each column: the national number (country code and number), the band, a
// text, a period of two dates, an age between two bounds; none for column 0 (from the table of the
// columns).
enum class Panneau { Aucun = 0, Numero = 1, Bande = 2, Texte = 3, Periode = 8, Age = 9 };
Panneau panneauRecherche(int colonne);

// The units of the age bounds: UniteAge (ColonnesAnimaux.h).

// What a search panel holds, as typed, and the column searched.
struct Critere {
  int colonne = 0;
  std::string pays;           // country code (Text_1)
  std::string numero;         // number part of the national number (TextNb_1)
  std::string bande;          // band (TextNb_2)
  std::string texte;          // text (Text_3)
  std::string debut = "__/__/____", fin = "__/__/____";  // period (MaskEdBoxDate_0, _1)
  std::string ageDe, ageA;    // age bounds (TextNb_9, TextNb_10)
  int uniteAge = Jours;
  // The grid shows the sort's cells (column 3 then holds the order text rather than "AS").
  bool cellulesTri = false;
};

inline constexpr const char* kNumeroIncorrect = "NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect";
inline constexpr const char* kBandeIncorrecte = "BANDE - Nombre incorrect";
inline constexpr const char* kAgeIncorrect = "AGE - Nombre incorrect";
inline constexpr const char* kDatesNonConcordantes = "Dates non concordantes";
inline constexpr const char* kTitreDates = "Consultations - Dates Début et Fin";
inline constexpr const char* kRienEnFichier = " Rien en fichier";

// Why a panel's values cannot be searched: the message and its title (empty: none).
struct Refus {
  std::string message;
  std::string titre;
  bool operator==(const Refus&) const = default;
};
// Checks the values of the column's panel: a national number of other than `longueurNumero`
// characters (an empty one when the settings give no length, 0), a band that is not a whole number from 0 to 32767, a period that ends before it
// begins (an empty start with a filled end included), a lower age bound above the upper one.
std::optional<Refus> verifierCritere(const Critere& c, int longueurNumero);

// The criterion as the " Rien en fichier" message shows it: the country code, a blank and the
// number; the band; the text; nothing for a period or an age.
std::string texteCritere(const Critere& c);

// The search rules, all on trimmed texts compared exactly (letter case included):
//  - national number: the country code and the number, taken together without the mask's "_"
//    separators and blanks, equal the animal's country code and national number taken the same
//    way (a national number stored with its country letters at its head counts once);
//  - band: the band's value equals the number typed;
//  - text: the column's cell equals the text;
//  - period: the date is present and its key lies between the keys of the two dates, both
//    included (an empty end date leaves the period open);
//  - age: the birth date and today are present and the age in days lies between the bounds
//    multiplied by the unit (360 days a year, 30.5 a month); an empty upper bound sets no limit.
bool correspond(const Animal& a, const Critere& c, const std::string& dateDuJour);

// Among the animals `listes` (record numbers), those that match, newest record first. Numbers
// naming no animal, and deleted animals, never match.
std::vector<int> chercherAnimaux(const std::vector<int>& listes, const Critere& c, const std::string& dateDuJour);

// --- Column settings and deletion ---------------------------------------------------------------

// The column settings of the register: values 1 to 34 show (1) or hide (0) the columns, value 35 is
// the "Voir les animaux sortis" box. A missing value reads as shown (1 to 34) or unticked (35).
std::array<int, kColonnes + 1> lireColonnesVisibles();
Resultat ecrireColonnesVisibles(const std::array<int, kColonnes + 1>& valeurs);
// True when one of the columns 1 to 34 is hidden by the settings.
bool colonnesMasquees(const std::array<int, kColonnes + 1>& valeurs);

// Deletes animal n: its identity, pedigree, exit and state slots are rewritten with "@@@" in the
// national number and every other field blank or 0; its lot placements and health interventions
// are marked "@@@". A number naming no animal, or an animal already deleted, does nothing.
Resultat supprimerAnimal(int n);

}  // namespace korvel::registre
