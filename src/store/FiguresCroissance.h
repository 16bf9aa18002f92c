#pragma once
// The growth figures of a weighing, apart from any window: the mean age and birth weight of the
// animals weighed, the reference growth at the nearest reference age, the figures worked out from
// the total weight (weight per animal, gain and daily gain since birth, their deviations from the
// reference), the shift of the age with the weighing date, the estimates of a weight at a date and
// of the date of a target weight, and the two series of the growth chart.
//
// The weighing sheets keep their figures in boxes and the save stores the boxes' texts: the
// functions take and give those texts. A number read from a text is its leading number, blanks
// ignored wherever they stand (valeurNumerique); a rounded value goes to the nearest whole number,
// a half to the even neighbour; a whole part is the largest whole number not above the value.
// Numbers are written with "." whatever the desktop's locale. Wide arithmetic throughout: a figure
// that would not fit a 2-byte Integer is shown as it is, and the save refuses it where a field
// needs it. A computation that cannot be made (a division by zero, a date beyond the calendar)
// gives an empty text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The base weight of the reference weight line: the line runs from 40 kg at age 0 through the
// reference weight at the reference age.
inline constexpr double kPoidsBase = 40.0;
// The heaviest weight per animal a weighing takes, kg: no sheep weighs more.
inline constexpr double kPoidsMaximal = 250.0;
// Whether a weight per animal may be stored (not above kPoidsMaximal).
inline bool poidsParAnimalAdmis(double poids) { return !(poids > kPoidsMaximal); }

// Days per month of an age given in months.
inline constexpr double kJoursParMois = 30.0;

// --- Means of the animals weighed -------------------------------------------------------------------

// The age in days of an "Age" cell: trimmed, its number when it ends in "jours", its number times
// 30 otherwise (months); 0 for an empty cell.
double ageEnJours(std::string_view cellule);

// What the cells "Age" and "Pds Naiss" of the animals weighed give.
struct Moyennes {
  std::string texteAge;             // the mean age in days, rounded ("52"); empty without animals
  long long ageJours = 1;           // the same, never below 1: the divisor of the daily gain
  float poidsNaissance = 0;         // the mean birth weight rounded to 2 decimals
  std::string textePoidsNaissance;  // that real in its shortest form ("4.5"); empty without animals
};
struct CellulesAnimal {
  std::string age;             // "45 jours", "2 mois", ""
  std::string poidsNaissance;  // "4.5"
};
Moyennes moyennes(const std::vector<CellulesAnimal>& animaux);

// --- Reference growth -------------------------------------------------------------------------------

// One point of the reference growth list (CroissViande.fic): its label (the age in days, "060"),
// its reference weight (kg, as text) and its reference daily gain (g/day).
struct PointReference {
  std::string libelle;
  std::string poids;
  int gmq = 0;
};
// The points in the order the sheets list them: sorted as text on their labels (as every list of
// the program sorts), points of equal labels in file order.
std::vector<PointReference> ordreListe(std::vector<PointReference> points);

// The entry nearest to `age` among the ages of the list, walked from its last entry down: entry k
// is chosen as soon as it lies no farther above the age than entry k - 1 lies below it. So the
// nearest age wins, the older one at equal distance; an age below the first takes the first and
// an age above the last the last. A single entry is always the one; none gives -1.
int ageReferenceProche(const std::vector<double>& ages, double age);
// The same over the labels of the points, in the list's order.
int ageReferenceProche(const std::vector<PointReference>& points, double age);

// --- Figures from the total weight --------------------------------------------------------------------

// What the figures start from: the sheet's state and the texts of the boxes they read.
struct BaseFigures {
  std::string total;            // " Poids total (kg)"
  long long nbAnimaux = 0;      // the animals weighed together
  long long ageJours = 1;       // the mean age, the divisor (raised to 1 when below)
  float poidsNaissance = 0;     // the mean birth weight
  std::string ageAffiche;       // " Age" as shown
  // Whether a reference point is chosen (none when the list has no point), then its age (the list
  // entry's text), its weight and daily gain as shown.
  bool reference = false;
  std::string ageReference, poidsReference, gmqReference;
};
struct Figures {
  std::string poidsIndividuel;  // " Poids individuel (kg)": whole kg
  std::string gain;             // " Gain": kg, single precision
  std::string gmq;              // " GMQ": whole part, g/day
  std::string ecartGmq;         // " Ecart" of the GMQ, "+" before a value above 0
  std::string ecartPoids;       // " Ecart" of the weight, whole kg, "+" before a value above 0
  std::string gmqEstimation;    // "avec GMQ (gr)": the GMQ, the daily gain of the estimates
};
// The figures, when the total is above 0 and the animals at least one; nothing otherwise (the
// boxes keep what they show). The deviations are empty without a reference point, the weight's
// also when the reference age reads as 0.
std::optional<Figures> figuresDuTotal(const BaseFigures& b);

// --- Dates and estimates -----------------------------------------------------------------------------

// A date box's text is a complete date: two-digit day 1 to 31, two-digit month 1 to 12, no day
// above 29 in February nor above 30 in April, June, September and November, a four-digit year from
// 1900. (29 February counts in every year; the arithmetic carries it into March.)
bool dateComplete(std::string_view texte);

// The age and the date it refers to, once the weighing date has changed to `nouvelleDate`: the
// shown age plus the days from `dateAge` to the new date. Nothing when the new date is not
// complete, when the days cannot be counted, or when they are 0 (nothing changes).
struct AgeDeplace {
  std::string texteAge;   // the new age shown
  long long ageJours = 0; // rounded
};
std::optional<AgeDeplace> deplacerAge(std::string_view nouvelleDate, std::string_view dateAge,
                                      std::string_view ageAffiche);

// The weight at the objective date: the weight per animal plus the days between the two dates,
// taken without sign, times the daily gain / 1000, rounded. `avant` says the weighing date comes
// after the objective date (the message "Dates non concordantes" is then shown, the estimate made
// all the same). Empty when either date is not a date.
struct EstimationPoids {
  std::string poids;
  bool datesNonConcordantes = false;
};
EstimationPoids estimerPoids(std::string_view datePesee, std::string_view dateObjectif, std::string_view poidsIndividuel,
                             std::string_view gmq);

// The date at which the target weight is reached: the weighing date plus the whole part of
// (target - weight per animal) / (daily gain / 1000) days, "dd/mm/yyyy" (before the weighing for a
// target below the weight). Empty when the daily gain reads as 0, the weighing date is not a date,
// or the date would fall outside the years 1900 to 9999.
std::string estimerDate(std::string_view datePesee, std::string_view poidsObjectif, std::string_view poidsIndividuel,
                        std::string_view gmq);

// --- Growth chart ----------------------------------------------------------------------------------

// A weighing of the animal as its list shows it: age in days, weight per animal, daily gain.
struct PeseeListee {
  std::string age, poids, gmq;
};
// The chart: one point per reference point, in the list's order, labelled with the number of its
// label; "Type" the reference weight; "Animal" the weight of the newest weighing made at that age
// or later, brought back to that age along its daily gain (weight - gmq x (age - reference age) /
// 1000), 0 when no weighing is that old.
struct SeriesCroissance {
  std::vector<std::string> etiquettes;
  std::vector<double> type, animal;
};
// `pesees`: the animal's weighings, newest first.
SeriesCroissance seriesCroissance(const std::vector<PointReference>& points, const std::vector<PeseeListee>& pesees);

// A deviation as the boxes show it: "+" before a value above 0.
std::string texteEcart(double valeur);

}  // namespace korvel
