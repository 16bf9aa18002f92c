#pragma once
// Dates are texts "dd/mm/yyyy" everywhere. They are compared through the key yyyymmdd,
// subtracted as calendar dates in days and planned by adding days. A day or month out of range
// rolls over into the next month or year, as the calendar arithmetic of the stored dates always
// did (31/02/2009 is 03/03/2009), so no stored text can make a computation fail.
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

struct DateCivile {
  int annee = 0, mois = 0, jour = 0;
};

inline constexpr const char* kDateVide = "__/__/____";

// A date counts as present when the number formed by its leading digits is above 0.
bool datePresente(std::string_view texte);

// A stored date as a grid, a sheet or a printed register shows it: an empty date (the empty box
// "__/__/____", blanks, nothing: no digit at all) shows empty; any other text shows as stored.
std::string_view dateAffichee(std::string_view texte);

// Day from characters 1-2, month from characters 4-5, year from the last four characters of the
// trimmed text; nothing when the text is too short or not made of digits there.
std::optional<DateCivile> lireDate(std::string_view texte);

// "yyyymmdd" from the trimmed "dd/mm/yyyy" (last four, then characters 4-5, then 1-2).
std::string cleDate(std::string_view texte);
// The same key written into `cle`, without a string made (a search compares one per record): a view
// of its 8 characters, or an empty view when the trimmed text is too short to have one.
std::string_view cleDateDans(std::string_view texte, char (&cle)[8]);
// The same key made of whatever the trimmed text holds, as the lists that compare a column of
// dates and words make it: its last four characters, its characters 4 and 5, its first two (each
// as far as the text reaches). A date gives yyyymmdd, an empty date box eight underscores, a blank
// text the empty key, "Oui" "OuiOu" (after every date, before an empty box's key).
std::string cleDateLibre(std::string_view texte);

// Whether a span of days (a lot's stay, a parcel's crop) that began on `du` and ended on `au`
// overlaps the period whose date keys (cleDate of its two boxes) are `cleDebut` and `cleFin`, both
// days included. It is left out when it ended before the period began (its end's key is below
// `cleDebut` and is a date), or began after the period ended (its start's key is above `cleFin`).
// An end with no date runs on: the span lasts to the end of any period. An empty beginning box
// (key "________", after every date) thus keeps only the spans that never ended; an empty end box
// leaves no span out for its start.
bool dansLaPeriode(std::string_view du, std::string_view au, std::string_view cleDebut, std::string_view cleFin);

// Days since 1 January 1970 of a civil date, rolling over out-of-range months and days.
long numeroJour(const DateCivile& d);
DateCivile depuisNumeroJour(long jours);

std::string formaterDate(const DateCivile& d);

// The date `jours` days after `texte`; empty when `texte` is not a date.
std::string ajouterJours(std::string_view texte, long jours);

// Days from `debut` to `fin` (negative when `fin` is earlier); nothing when either is not a date.
std::optional<long> ecartJours(std::string_view debut, std::string_view fin);

// The age in days of an animal born on `naissance` at `aujourdhui`, without sign (a birth date after
// today counts as far as the same distance before); nothing when either date is absent (its
// leading number 0) or is not a date.
std::optional<long> ageJours(std::string_view naissance, std::string_view aujourdhui);

// Age text: below 180 days "N jours", else the whole number of months of 30.5 days "N mois".
std::string texteAge(long jours);
// The same text written at `sortie`, which has room for kLongueurTexteAge bytes; its length. For
// those who write it into a line of their own, without a string per age.
inline constexpr std::size_t kLongueurTexteAge = 32;
std::size_t ecrireTexteAge(long jours, char* sortie);

// The sort key of an age cell ("45 jours", "6 mois"): the age in days with at least four digits,
// a cell ending in "jours" giving its number, any other its number of months times 30.5, decimals
// dropped; an empty cell "0000". Ages in days and in months thus compare in days.
std::string cleTriAge(std::string_view cellule);

// Age of an animal born on `naissance` at `aujourdhui`, as shown in the grids; empty when either
// date is absent.
std::string ageAnimal(std::string_view naissance, std::string_view aujourdhui);

// The ages of many animals at one day, that day read once: jours() as ageJours(naissance, aujourdhui),
// texte() as ageAnimal(naissance, aujourdhui).
class AgesAuJour {
 public:
  explicit AgesAuJour(std::string_view aujourdhui);
  std::optional<long> jours(std::string_view naissance) const;
  std::string texte(std::string_view naissance) const;

 private:
  std::optional<long> jour_;  // the day's number, when it is a date
};

// The program's clock for "today": the system's date, unless a date was set with
// fixerAujourdhui(). Every window that needs today's date asks it here (the main window's loading,
// the agenda's grids), so that a test can run them on any day of the year.
DateCivile aujourdhui();
// Sets the date that aujourdhui() answers from then on; std::nullopt gives the system's date back.
void fixerAujourdhui(std::optional<DateCivile> date);

// Today's date "dd/mm/yyyy", as aujourdhui() answers it.
std::string dateDuJourSysteme();

// Day of the week of a date, 1 = Sunday to 7 = Saturday; 0 when not a date.
int numeroJourSemaine(std::string_view texte);

// 1..7 (Sunday = 1) to "Dim" .. "Sam"; empty for any other number.
std::string jourSemaine(int numero);

// 1..7 (Sunday = 1) to "Dimanche " .. "Samedi " (with the trailing blank); empty otherwise.
std::string nomJourComplet(int numero);

}  // namespace korvel
