#pragma once
// The state of the females chosen for a reproduction event, as the selection grids and the pick
// lists of females show it: one row of 17 cells per female, her identity, her age and her last
// event (EvenementsRepro.h), and the searches that narrow a set of females on one of those cells.
//
// The row (columns 0 to 16):
//   0 her record number        1 (the event's record number, set by the pick lists)
//   2 national number          3 band "00"            4 order            5 lot
//   6 category                 7 age                  8 lambing rank of her last event
//   9 date of her last event   10 its name            11 its remark
//   12 "Oui"/"Non" health intervention  13 "Oui"/"Non" prescription
//   14, 15 (dates the pick lists show)                16 breed
#include <array>
#include <string>
#include <vector>

#include "EnrIdentite.h"
#include "EnrRepro.h"

namespace korvel {

inline constexpr int kColonnesFemelles = 17;
using LigneFemelle = std::array<std::string, kColonnesFemelles>;

// Titles of the 17 columns (column 4 "Ordre", column 14 "Voir"; columns 0 and 1 none).
const std::array<const char*, kColonnesFemelles>& titresFemelles();
// Widths in twips: 0 for columns 0, 1, 3, 4, 8, 14, 15 and 16, 700 the age, 1000 the date,
// 2000 the national number and the remark, 500 the two "Oui"/"Non", 1800 the others.
const std::array<int, kColonnesFemelles>& largeursFemelles();

// The cells of female n (identity `f`, last event `dernier` when she has one); column 1, 14 and 15
// stay empty. The age is taken at `dateDuJour`.
void ecrireLigneFemelle(const EnrIdentite& f, int n, const EnrRepro* dernier, const std::string& dateDuJour,
                        LigneFemelle& l);
// The same into kColonnesFemelles texts in a row (a grid's row made when it is painted).
void ecrireLigneFemelle(const EnrIdentite& f, int n, const EnrRepro* dernier, const std::string& dateDuJour,
                        std::string* l);
// The cells of the event shown for a female, columns 8 to 13: its lambing rank, date, name and
// remark, "Oui"/"Non" for its health intervention and its prescription.
void ecrireEvenementFemelle(const EnrRepro& e, LigneFemelle& l);
void ecrireEvenementFemelle(const EnrRepro& e, std::string* l);

// The rows of these females, in this order, each identity read from Identites.fic and the last
// events found in one pass over Repro.fic. A number that names no animal of the file, or a
// deleted animal, gives no row.
std::vector<LigneFemelle> lignesFemelles(const std::vector<int>& numeros, const std::string& dateDuJour);

// The sort key of a cell of a grid of females: the age in days with at least four digits for
// column 7 (cleTriAge), yyyymmdd for the date of column 9 (empty for an empty cell), the text for
// the others.
std::string cleTriFemelle(int colonne, const std::string& cellule);

// --- Searches ---------------------------------------------------------------------------------

// What a search compares: her work number (the last five characters of her trimmed national
// number), her band, order, lot or category, or the date of her last event.
enum class CritereFemelle { Aucun, Numero, Bande, Ordre, Lot, Categorie, DernierEvenement };

// The values typed or chosen in the search panels.
struct ValeursRechercheFemelles {
  std::string numero;                    // TextNb_1
  std::string bande;                     // TextNb_2
  std::string ordre;                     // Text_3
  std::string lot;                       // the lot chosen: "0000 name"
  std::vector<std::string> categories;   // the categories chosen, in the list's order
  std::string du = "__/__/____", au = "__/__/____";  // MaskEdBoxDate_0, _1
};

// The criterion as the "Rien en fichier" message shows it: the text compared (for the categories
// the last one chosen), nothing for a date or no criterion.
std::string texteCritereFemelle(CritereFemelle c, const ValeursRechercheFemelles& v);

// Whether female `f` (last event `dernier`) matches. Texts are trimmed and compared exactly;
// the dates through their keys yyyymmdd, both bounds included: an empty " Du" keeps nobody, an
// empty " au" sets no upper bound, a female without an event never matches.
bool femelleCorrespond(CritereFemelle c, const ValeursRechercheFemelles& v, const EnrIdentite& f,
                       const EnrRepro* dernier);

// Among the females `candidats`, in that order, those that match (numbers naming no animal, and
// deleted animals, never match).
std::vector<int> chercherFemelles(const std::vector<int>& candidats, CritereFemelle c,
                                  const ValeursRechercheFemelles& v);

}  // namespace korvel
