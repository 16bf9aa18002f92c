#pragma once
// The two pick lists of the reproduction module apart from their windows:
//  - the farm's ewe lambs and ewes, each with the event she shows, in the normal view and in the
//    views of the planned lambings and weanings (Repro_ListeTroupeau); its searches and sorts are
//    those of every grid of females (GrilleFemelles.h);
//  - the animals not yet weaned with their dam's planned weaning (Repro_Sevrage), and the sort keys
//    of that list.
// Each list reads the animal file once and Repro.fic once, whatever the number of animals.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "EnrIdentite.h"
#include "EtatFemelles.h"
#include "EvenementsRepro.h"

namespace korvel::ui {
class LignesEnregistrements;
}  // namespace korvel::ui

namespace korvel::repro {

// --- The ewe lambs and ewes -----------------------------------------------------------------------

enum class VueFemelles { Normale, AgnelagesPrevus, SevragesPrevus };

// The view the shared flags name: the planned lambings when VueAgnelagesPrevus is above 0, the
// planned weanings of ewes when VueSevragesPrevus is 1, the normal view otherwise.
VueFemelles vueFemelles(int vueAgnelagesPrevus, int vueSevragesPrevus);

// A female of the list: her category, trimmed, is "Agnelles Repro", or her category as stored
// begins with "Brebis" (a leading blank keeps her out). Letter case counts.
bool estFemelleDeListe(const EnrIdentite& f);
// The same rule on a category: its decoded text, or its stored bytes (the rule reads only ASCII
// letters, which a Windows-1252 text stores as they are decoded).
bool estCategorieDeListe(std::string_view categorie);

// The event each of these females shows in `vue`, all found in one pass over Repro.fic (records 1
// to the count; deleted ones and those of other animals, by NumAnimal, play no part):
//  - normal view: her newest record, whatever its date;
//  - planned lambings: her newest mating or pregnancy check (kinds 2, 3, 4, 6) holding an expected
//    lambing, unless a record of any other kind (heat, return, abortion, weaning, lambing,
//    synchronisation, or no kind at all) is newer; matings and checks without that date are passed
//    over;
//  - planned weanings: her newest lambing holding a planned weaning, unless a weaning is newer;
//    her other records are passed over.
// A female with nothing to show is not in the result.
std::unordered_map<int, EvenementNumerote> evenementsMontres(const std::vector<int>& femelles, VueFemelles vue);

// What one event of Repro.fic (a record's bytes, not deleted) does, walking the file forwards, to
// the event its female shows in `vue` (the rule above): Montre, it becomes the one she shows;
// Efface, she shows none after it; Aucun, it is passed over.
enum class EffetMontre { Aucun, Montre, Efface };
EffetMontre effetEvenementMontre(const char* slot, VueFemelles vue);

struct ListeFemelles {
  // One row per female listed, in the order of their short numbers (case ignored, equal numbers in
  // the order of the file), kept as bytes (GrilleFemelles.h, descriptionFemelles with the pick
  // lists' dates): her cells (ecrireLigneFemelle) and, when she shows an event, its record number
  // in column 1, its follow-up date (heat check or planned weaning) in column 14 and its expected
  // lambing in column 15. Its second record number: the event shown (0: none).
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  // Every female retained, in the order of the file, in the planned views too: the set that the
  // first search examines.
  std::vector<int> retenues;
};

// The ewe list: the animals 1 to the count of CourIdentites.fic that are not deleted, present unless
// `sortis`, of the herd option (passeTroupeau) and of the list (estFemelleDeListe). In the planned
// views only the females with an event to show are listed. Ages are taken at `dateDuJour`.
ListeFemelles listeFemelles(VueFemelles vue, int optionTroupeau, bool sortis, const std::string& dateDuJour);

// --- The lambs to wean ------------------------------------------------------------------------------

inline constexpr int kColonnesAgneaux = 17;
using LigneAgneau = std::array<std::string, kColonnesAgneaux>;

// Titles of the list: 0 "N° Fichier Identité", 1 "N° Fichier ActeRepro", 2 "N° Identification",
// 5 "Lot", 7 "Age", 8 "Mère", 9 "Naissance", 14 "Sevrage", the others none.
const std::array<const char*, kColonnesAgneaux>& titresAgneaux();
// Widths in twips: 2000 the number and the dam, 3000 the lot, 1000 the age and the two dates, 0 the
// others.
const std::array<int, kColonnesAgneaux>& largeursAgneaux();

// The lambs to wean: every animal 1 to the count of CourIdentites.fic that is not deleted, present
// unless `sortis`, and not weaned (Sevre 0), lambs and adults alike, in the order of their short
// numbers, kept as bytes (each file read once). Each row: 0 its record number, 1 the record number
// of its dam's lambing (empty when there is none), 2 its national number, 5 its lot, 7 its age at
// `dateDuJour`, 8 its dam's national number (its pedigree's position 0), 9 its birth date, 14 the
// planned weaning of the dam's lambing. The rows' second record number: that lambing (0: none).
std::shared_ptr<ui::LignesEnregistrements> agneauxASevrer(bool sortis, const std::string& dateDuJour);

// The rows of these animals, in this order, as a sort rebuilds them: the same cells, but column 9
// holds the date of the dam's lambing (empty without one). A number naming no animal of the file,
// or a deleted one, gives no row.
std::shared_ptr<ui::LignesEnregistrements> lignesAgneauxTriees(const std::vector<int>& numeros, const std::string& dateDuJour);

// The same rows made from rows already read (rows of agneauxASevrer or lignesAgneauxTriees, while
// the files they read are as they were and on the same day): the bytes and numbers of every row of
// `tenues`, those at the adding places `rangees` shown in that order, column 9 holding the date of
// the dam's lambing; the widths measured on `tenues` kept but for that column.
std::shared_ptr<ui::LignesEnregistrements> agneauxReordonnes(const ui::LignesEnregistrements& tenues,
                                                             std::vector<int> rangees, const std::string& dateDuJour);

// The text of column `colonne` of the lamb row shown at `ligne` of `lignes` (rows of agneauxASevrer
// or lignesAgneauxTriees), as the row shows it, for the columns made straight from the kept bytes
// (0, 1, 2, 5, 8, 14), without making the row; nothing for the other columns.
std::optional<std::string> texteAgneau(const ui::LignesEnregistrements& lignes, int ligne, int colonne);

// The sort key of a cell of the list: the age in days with at least four digits (column 7),
// yyyymmdd of a date (columns 9 and 14; empty for an empty cell), the text (columns 0 to 6 and 8);
// the other columns give none.
std::optional<std::string> cleTriAgneau(int colonne, const std::string& cellule);

}  // namespace korvel::repro
