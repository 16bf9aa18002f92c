#pragma once
// The health booklet apart from its window: for a period, every intervention dated within it, the
// last recorded first, each followed by the medicines of its prescription (the lines whose trimmed
// prescription number is the intervention's, the last recorded first) with their end of treatment,
// their posology and the first days on which the treated animal's milk and meat may be sold again.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LignesEnregistrements.h"
#include "EnrOrdo.h"

namespace korvel::sanitaire {

inline constexpr int kColonnesCarnet = 12;

enum ColonneCarnet : int {
  CarnetDate = 2, CarnetFin = 3, CarnetOrdonnance = 4, CarnetAnimal = 5, CarnetProduit = 6, CarnetPrescription = 7,
  CarnetObjet = 8, CarnetIntervenant = 9, CarnetVenteLait = 10, CarnetVenteViande = 11
};

// Titles of row 0 (columns 0 and 1 have none and stay empty) and widths in twips.
const std::array<const char*, kColonnesCarnet>& titresCarnet();
const std::array<int, kColonnesCarnet>& largeursCarnet();

// The printed booklet: the title before the period's boxes, the width of the grid on screen (the
// columns' shares are taken of it) and the right end of the rules.
inline constexpr const char* kTitreImpressionCarnet = "Carnet Sanitaire     -  Du  ";
inline constexpr int kLargeurGrilleCarnet = 15405;
inline constexpr int kFinReglesCarnet = 15480;

// The posology of a line: quantity, unit, " /", per, times a day, " fois/jr pdt " ("pendant") or
// " fois/jr ts " ("tous les"), a blank, days and " jrs", each field trimmed, the separators kept
// around empty fields.
std::string posologie(const EnrOrdo& o);

// The date a line's sale dates count from: its end of treatment when one is typed (its leading number
// above 0), else its start, else the intervention's date.
std::string dateDeBase(const EnrOrdo& o, std::string_view dateInter);
// The first day of sale after a withdrawal of `remanence` days (its whole days) counted from `base`:
// base + withdrawal + 1, "dd/mm/yyyy"; empty when that day count is not above 0 or `base` is no date.
std::string dateDeVente(std::string_view base, std::string_view remanence);

// The rows of the booklet, and which rows are an intervention's (shaded, its first line on it)
// rather than a further line's. A row keeps the record numbers {intervention, prescription line (0:
// none)} and the bytes of the fields its cells show, made into texts when the grid shows them.
struct Carnet {
  Carnet();
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  std::vector<char> intervention;  // per row
};

// The booklet of the period whose keys yyyymmdd are `debut` and `fin` (both included; an empty box's
// key, eight underscores, after every date). Each file is read once: the interventions, then the
// live lines grouped by trimmed prescription number. Under an intervention a line is listed unless
// its medicine, end of treatment and quantity are all blank, or repeat those of a line already
// listed under it (the medicine and quantity trimmed, the end compared with the text its column
// shows, blanks included), however many lines there are.
// The rows and the listing's working storage are taken from `lecture` when given (a window listing
// again reuses its storage). With `avance`, the character widths of the grid that shows them, the
// rows are measured as they are added.
struct LectureCarnet;
Carnet lireCarnet(const std::string& debut, const std::string& fin, LectureCarnet* lecture = nullptr,
                  const std::function<qreal(char16_t)>& avance = {});

// The reading of the booklet a window keeps from one listing to the next: the rows' storage, used
// in turn (the interventions' rows apart), and the lines a listing gathers, written again into
// memory already in use.
struct LectureCarnet {
  LectureCarnet();
  ~LectureCarnet();
  ui::LignesEnAlternance jeux;
  struct Stockage;
  std::unique_ptr<Stockage> stockage;
};

}  // namespace korvel::sanitaire
