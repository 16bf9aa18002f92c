#pragma once
// The reproduction register apart from its window: which events a period lists for a herd, the
// 19 cells of an event row, the searches and sort keys of the events grid, the column settings,
// the printed register's columns and the deletion of an event with what recording it did.
// (The females grid is the shared state of the females, EtatFemelles.h.)
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "EnrEtat.h"
#include "EnrIdentite.h"
#include "EnrLacta.h"
#include "EnrRepro.h"
#include "LignesEnregistrements.h"
#include "ListesRepro.h"
#include "Resultat.h"

namespace korvel::repro {

inline constexpr int kColonnesEvenements = 19;

// --- The events grid --------------------------------------------------------------------------

// The columns of the events grid, as the reload and the search lay it out: titles (column 4
// untitled), widths in twips (columns 0, 1, 3 and 4 hidden, 2 at 2000, the date columns 7 to 15
// at 1000 (10 at 300), 16 at 2000, 17 and 18 at 500, the others 1800), the columns that sort
// (2 to 15 but 10), the search panel each opens and the printed columns.
const ui::ColonnesRegistre& colonnesRegistre();
// The same as a sort titles them: column 4 "Ordre".
const ui::ColonnesRegistre& colonnesTri();
// The widths of every column shown ("Détails" and the column chooser): 2 and 4 at 1800 and 3 at
// 500.
const ui::ColonnesRegistre& colonnesDetails();

// The cells of an event row; colonne8Rouge and colonne14Rouge tell the red dates (the heat check
// and the expected lambing), every other text is black.
struct LigneEvenement {
  std::array<std::string, kColonnesEvenements> cellules;
  bool colonne8Rouge = false;
  bool colonne14Rouge = false;
};

// Event r with the identity of its female: 0 its number, 1 the female's number, 2 to 4 her
// national number, band "00" and order, 5 and 6 the event's lot and category, the date in the
// column of its kind (7 heats and returns, 9 matings, 11 to 15 pregnancy check, abortion, weaning,
// lambing, synchronisation), the heat check of kinds 1 to 5 in red in 8 and their expected lambing
// in red in 14, 16 the remark, 17 and 18 "Oui"/"Non" for the intervention and the prescription.
void ecrireLigneEvenement(const EnrRepro& e, int r, const EnrIdentite& f, LigneEvenement& l);

// The herd options of the window: 0 "Ensemble" lists every female, 1 "Laitier" and 2 "Allaitant"
// those whose Reserve1 + 1 is the option.
bool passeTroupeau(int option, const EnrIdentite& f);
// The same on her Reserve1, as stored (read on every animal of a list).
inline bool passeTroupeau(int option, int reserve1) { return option <= 0 || option == reserve1 + 1; }

// The period test: the event is listed when its reference date is not before `cleDebut` and its
// own date not after `cleFin` (keys yyyymmdd). The reference is the later of the event's date and
// its follow-up date, or its expected lambing when that is present and earlier; dates are compared
// through their keys as stored, so an empty box "__/__/____" sorts after every date.
bool dansPeriode(const EnrRepro& e, const std::string& cleDebut, const std::string& cleFin);

// Visits the events the reload lists for a period and a herd option, in record order (oldest
// first), as visiter(r, row): not deleted, naming a female of the animal files who is not deleted
// and whose sex begins with "F", in the herd, in the period, and present unless `sortis` (a female
// who has left and whose NbAnimaux is not above 0 is listed only with "Sortis"). The row handed
// over is only valid during the call.
void parcourirPeriode(const std::string& cleDebut, const std::string& cleFin, int option, bool sortis,
                      const std::function<void(int, const LigneEvenement&)>& visiter);

// --- Rows kept as bytes ----------------------------------------------------------------------------
// A row of the events grid keeps two record numbers, the event's and its female's (0 when the event
// names no animal of the files), and the bytes of the event's fields the grid shows followed by
// those of the female's identity (national number, band, order) and whether her sex begins with
// "F"; its cells are
// ecrireLigneEvenement's, made when the grid reads the row, and their widths are measured from the
// bytes.
std::shared_ptr<const ui::DescriptionLignes> descriptionEvenements();
// Whether the cells of the row of these bytes are red: bit 0 column 8, bit 1 column 14.
std::uint8_t rougesEvenement(const char* octets);
// The text ecrireLigneEvenement writes into cell `colonne` of the row of these bytes, read straight
// from them, for columns 2 to 9 and 11 to 15 (`tampon`: room for a decoding); false for the others.
bool celluleGardee(const char* octets, int colonne, std::string& tampon, std::string& cellule);
// The rows parcourirPeriode visits, added to `lignes` (a descriptionEvenements set) in record order.
// `pourLaListe`: the view of the ewe list that opens beside; the animals are read for it too, and
// the events it shows in that view are found in the same walk of Repro.fic (visiterAnimauxDeListe
// and visiterEvenementsDeListe then read neither file while it is unchanged).
void garderPeriode(ui::LignesEnregistrements& lignes, const std::string& cleDebut, const std::string& cleFin,
                   int option, bool sortis, std::optional<VueFemelles> pourLaListe = std::nullopt);

// What the ewe list takes of an animal of the animals' file that is not deleted and whose category
// is one of the list's (estCategorieDeListe): whether her status is blank, her herd (Reserve1) and
// the bytes of her identity the list's row keeps (ui::partIdentiteFemelle).
struct AnimalDeListe {
  bool statutVide = false;
  int reserve1 = 0;
  const char* octets = nullptr;
};
// Visits those animals of the animals' file, in the order of their numbers: read with those of the
// events grid, and served again unread while the file is as it was read.
void visiterAnimauxDeListe(const std::function<void(int, const AnimalDeListe&)>& visiter);
// The events the ewe list shows in `vue` (effetEvenementMontre) for the animals of its categories
// (AnimalDeListe::deListe), as garderPeriode found them for that view: visiter(animal, n, octets),
// in the order of the animals' numbers, for each such animal an event showed, n the event she shows
// (0: none after the last one shown), `octets` the bytes of the last event shown that her row keeps
// (ui::partEvenementFemelle's, on their own). Served while the files they were read from are as
// they were; false, nothing visited, when there are none for that view (the list walks the file).
bool visiterEvenementsDeListe(VueFemelles vue, const std::function<void(int, int, const char*)>& visiter);
// The rows of these events added to `lignes` and shown in this order (a record past the count or
// deleted gives none, an event named twice is shown twice). `femellesSeulement`: a female whose sex
// no longer begins with "F" gives none either.
void garderEvenements(ui::LignesEnregistrements& lignes, const std::vector<int>& numeros, bool femellesSeulement);

// The rows garderEvenements makes of these events, as rows it or garderPeriode made of the same
// files, unchanged since, hold them: the adding place in `gardees` of each event's row, in this
// order (the last row added of an event named twice), a row whose female's sex, as the row keeps
// it, does not begin with "F" left out for `femellesSeulement`. Nothing when an event named has no row
// there.
std::optional<std::vector<int>> rangeesEvenements(const ui::LignesEnregistrements& gardees,
                                                  const std::vector<int>& numeros, bool femellesSeulement);

// --- Searches of the events grid ----------------------------------------------------------------

// The values of the search panels.
struct ValeursRecherche {
  std::string numero;                   // TextNb_1: the last five characters of a number
  std::string bande;                    // TextNb_2
  std::string ordre;                    // Text_3
  std::string lot;                      // the lot chosen in Grid10: "0000 name"
  std::vector<std::string> categories;  // the categories chosen
  std::string du = "__/__/____", au = "__/__/____";
};

// The search panel a column of each grid opens: 1 the number, 3 the order, 5 the categories,
// 8 a period, 10 the lots; 0 none (the events grid's from its table of columns).
int panneauEvenements(int colonne);
int panneauFemelles(int colonne);

// The text the " Rien en fichier pour cette période" message shows for the search of a column.
std::string texteCritere(int colonne, const ValeursRecherche& v);

// Among the events `candidats` (in the order of the candidate list), those that are still listed
// (not deleted, naming a female, inside the period `cleDebut` to `cleFin`) and match.
std::vector<int> chercherEvenements(const std::vector<int>& candidats, int colonne, const ValeursRecherche& v,
                                    const std::string& cleDebut, const std::string& cleFin);
// The same search read from rows kept (rows garderPeriode or garderEvenements made of the files,
// unchanged since): the same events found, in the same order. Nothing when a candidate has no row
// there.
std::optional<std::vector<int>> chercherEvenementsGardes(const ui::LignesEnregistrements& gardees,
                                                         const std::vector<int>& candidats, int colonne,
                                                         const ValeursRecherche& v, const std::string& cleDebut,
                                                         const std::string& cleFin);

// --- Sort keys ----------------------------------------------------------------------------------

// The sort key of an events grid cell: nothing for a column the table does not sort; the text of
// columns 2 to 6, the key yyyymmdd of a date column (7 to 15 but 10) when the cell holds a date.
std::optional<std::string> cleTriEvenement(int colonne, const std::string& cellule);

// --- Column settings ----------------------------------------------------------------------------

inline constexpr int kValeursColonnes = 18;
// The 18 values of ReproParamètres.fic, value k at index k (index 0 unused): 0 hides column k of the
// events grid. A missing file or value counts as 1.
std::array<int, kValeursColonnes + 1> lireColonnesRepro();
// Writes the 18 values: value 1 empty, values 2 to 18 as given.
Resultat ecrireColonnesRepro(const std::array<int, kValeursColonnes + 1>& valeurs);
// True when one of the values from `premiere` to 18 is 0.
bool colonnesReproMasquees(const std::array<int, kValeursColonnes + 1>& valeurs, int premiere);

// --- The printed register -----------------------------------------------------------------------

inline constexpr int kLargeurImpression = 13335;  // width of the print grid the shares are taken of
inline constexpr int kFinReglesRepro = 15480;
// The printed columns of the table of columns, in its order.
const std::vector<ui::ColonneImprimee>& colonnesImprimees();

// --- Deletion of an event -----------------------------------------------------------------------

// What the row's date columns say the event is: the kind is read from the row, not the record.
enum class GenreLigne { Simple, Avortement, Sevrage, Agnelage };
// Texts of the columns 7, 9, 11, 12, 13, 14 and 15 of the row (trimmed or not).
GenreLigne genreDeLigne(const std::array<std::string, kColonnesEvenements>& ligne);

// Everything the deletion of one event will write, found before the first write.
struct PlanSuppression {
  int evenement = 0;
  EnrRepro repro;                  // the event as read
  std::vector<int> agenda;         // its "Repro" entries
  int animal = 0;                  // the female (state record)
  std::optional<EnrEtat> etat;     // her state as it will be written, when it changes
  int lactation = 0;               // the lactation record changed, 0 none
  EnrLacta lacta;                  // as it will be written
  std::vector<int> agneaux;        // the lambs' animal records to mark deleted
};

// The plan for event r of the row (genre from its date columns). Nothing when r names no event:
// 0, past the count or the file, or a deleted record.
//  - Every event: the record marked "@@@" and its "Repro" agenda entries cancelled.
//  - Abortion or lambing: undone only when the female's state is "in lactation" (1) from that very
//    date: her state back to 0 with the lactation number lowered and no lambing date, and her
//    newest lactation opened on that date deleted.
//  - Weaning: undone only when her state is "weaned" (-1) and her newest lactation holds that
//    weaning's date: the state back to 1 and that date blanked.
//  - Lambing undone: the lambs it still lists are deleted, each an animal whose number ends with
//    the lamb's short number, whose origin begins with the farm's EDE indicator, whose pedigree
//    names the ewe as dam and who was born on the lambing's date.
std::optional<PlanSuppression> planifierSuppression(int r, GenreLigne genre);

// Writes the plan, one record after the other: the agenda entries, the lambs, the lactation, the
// state, and the event itself last, so that the event stays listed until everything it did is
// undone. `faites` counts the writes done: a call starts after them, so a deletion stopped by a
// failed write is completed by calling again with the same plan and count. A write that fails
// stops it; the message names the file, says what was written before and that the deletion can
// be completed.
Resultat executerSuppression(const PlanSuppression& plan, int& faites);

}  // namespace korvel::repro
