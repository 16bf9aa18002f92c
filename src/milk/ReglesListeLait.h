#pragma once
// The milk herd list (the ewes in lactation) apart from its window: which ewes it lists and what
// it counts, the cells of a ewe's row, the latest milk control of each ewe, the searches, the sort
// keys and the columns of its printed list. The list's 23 columns are those of the milk window's
// "Animaux concernés" (titresAnimaux(), largeursAnimaux()), so that a row is copied cell by cell.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "EnrEtat.h"
#include "EnrIdentite.h"
#include "EnrLait.h"
#include "Impression.h"
#include "ReglesLait.h"

namespace korvel::ui {
class LignesEnregistrements;
}

namespace korvel::lait {

using LigneListeLait = std::array<std::string, kColonnesAnimaux>;

enum ColonneLactation : int {
  LacNumero = 0, LacNational = 1, LacTravail = 2, LacNom = 3, LacAge = 4, LacLot = 5, LacAgnelage = 6,
  LacNumLactation = 7, LacDuree = 8, LacSanitaire = 9, LacDebutSanit = 10, LacFinSanit = 11, LacControle = 12,
  LacDateControle = 13, LacProdJour = 14, LacObservation = 22
};

// The mean lactation length in days: value 7 of PropLait.fic, 60 when the file does not hold it.
inline constexpr int kDureeLactationDefaut = 60;
int dureeLactation();
// Days in milk at or above L - 7 are shown red.
bool dureeProcheDeLaFin(double jours, int dureeLactation);

// An animal's records as the list reads them.
struct AnimalLactation {
  EnrIdentite identite;
  EnrEtat etat;
};

// The treatment is in progress: the keys yyyymmdd of the trimmed begin and end dates and of today,
// compared as texts, begin <= today <= end.
bool traitementEnCours(const EnrEtat& e, const std::string& dateDuJour);
// The health text begins exactly with "Mammite".
bool estMammite(const EnrEtat& e);
// Days from lambing to today (at least 1); nothing without a lambing date.
std::optional<long> joursEnLait(const EnrEtat& e, const std::string& dateDuJour);

// The 23 cells of a ewe: record number, national number, work number "0000", name, age, lot,
// lambing date as stored, lactation number, days in milk, health text and dates as stored, then
// her latest control (none: empty).
void ecrireLigneLactation(int n, const AnimalLactation& a, const EnrLait* controle, const std::string& dateDuJour,
                          LigneListeLait& l);
// The same into cellules[0 .. kColonnesAnimaux - 1].
void ecrireCellulesLactation(int n, const AnimalLactation& a, const EnrLait* controle, const std::string& dateDuJour,
                             std::string* cellules);

// The rows of the list as its grid keeps them: per ewe, her record number and that of her latest
// milk control (0: none), and the bytes of the fields of her identity, her state and that control
// that her cells show, made into the cells of ecrireLigneLactation (on `dateDuJour`) only when the
// grid shows or reads them. Her latest control: the record of Lait.fic with the highest number, 1
// to the count, whose trimmed national number is hers, whatever its lactation; deleted records
// never match (one pass from the last record down, which stops once every ewe has hers).

// The list as it is built: the present ewes (not deleted, status blank, Reserve1 0) whose
// lactation is 1 or more; the dried-off ones (-1) only counted.
struct ListeLactation {
  std::vector<int> numeros;                             // the ewes listed, ascending record number
  std::shared_ptr<ui::LignesEnregistrements> lignes;   // their rows, the highest record number first
  std::vector<char> dureeRouge;                         // per row: days in milk at L - 7 or more
  std::vector<char> sanitaireRouge;                     // per row: treatment in progress
  int enLactation = 0, exclues = 0, mammites = 0, taries = 0;
};
ListeLactation construireListeLactation(const std::string& dateDuJour, int dureeLactation);

// The rows of the ewes `numeros`, in that order, read again from their records (a number naming
// no animal record 1 to the count gives a row of blank records).
std::shared_ptr<ui::LignesEnregistrements> lignesLactation(const std::vector<int>& numeros,
                                                           const std::string& dateDuJour);

// --- Searches -------------------------------------------------------------------------------------

// The panel of a column: 1 national number, 2 work number, 3 name, 8 a period (6, 10, 11, 13),
// 10 the lots (5); 0 none.
int panneauLactation(int colonne);

struct CritereLactation {
  int colonne = 0;
  std::string pays, numero;  // Text_1 as typed, TextNb_1
  std::string travail;       // TextNb_2
  std::string texte;         // Text_3
  std::string lot;           // the lot chosen: "0012 name"
  std::string debut = "__/__/____", fin = "__/__/____";
};
// The criterion named by " Rien en fichier": country code, a blank and number; work number; name;
// lot; empty for a period and the columns without search.
std::string texteCritereLactation(const CritereLactation& c);
// Whether the ewe matches: national numbers taken whole (numeroComplet), texts trimmed and exact,
// a date inside the period (both ends included) or empty, a ewe without control kept by "Date Ctrl";
// a column without search keeps every ewe.
bool correspondLactation(const AnimalLactation& a, const EnrLait* controle, const CritereLactation& c);
// The search over the current set (ascending as the list fills it, or as the last search left it),
// its records read again: the rows of the ewes retained, in the order of the set.
std::shared_ptr<ui::LignesEnregistrements> chercherLactation(const std::vector<int>& ensemble,
                                                             const CritereLactation& c, const std::string& dateDuJour);
// The same search over the rows a fill or an earlier search made on `dateDuJour` (`tenues`, the rows
// shown), without reading the files again: the rows of the ewes of `ensemble` retained, in that
// order, as chercherLactation gives them while the files are as they were read. nullptr when a ewe
// of the set has no row there.
std::shared_ptr<ui::LignesEnregistrements> chercherLactationDansLignes(const ui::LignesEnregistrements& tenues,
                                                                       const std::vector<int>& ensemble,
                                                                       const CritereLactation& c,
                                                                       const std::string& dateDuJour);

// --- Sort -------------------------------------------------------------------------------------------

// The sort key of a ewe on a column: texts trimmed, numbers "0000" (rounded), dates yyyymmdd (none
// without a date), the age text, the days-in-milk cell as shown formatted "0000"; columns 12 to 22
// from the latest control (none without one); none for column 0 and outside 1 to 22.
std::optional<std::string> cleLactation(const AnimalLactation& a, const EnrLait* controle, int colonne,
                                        const std::string& celluleDuree, const std::string& dateDuJour);
// The key cleLactation gives a kept row (lignesLactation, construireListeLactation, made on
// `dateLignes`) on a column on `dateDuJour`, from the bytes of the fields of that column alone.
std::function<std::optional<std::string>(const char* octets, const int* numeros)> cleTriLactation(
    int colonne, const std::string& dateDuJour, const std::string& dateLignes);

// --- The printed list ---------------------------------------------------------------------------------

inline const QString kTitreImpressionLactation = QStringLiteral("Animaux en lactation     - ");
inline constexpr int kLargeurImpressionLactation = 15345;
inline constexpr int kFinReglesLactation = 16100;
inline constexpr int kDixiemesLactation = 19;  // 1.9 characters per 100 twips
const std::vector<ui::ColonneImprimee>& colonnesImprimeesLactation();

}  // namespace korvel::lait
