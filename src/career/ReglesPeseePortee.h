#pragma once
// The litter weighing sheet apart from its window: what it takes of the litter (the count, the age
// and the birth weight it starts from), the summary of the litter a weighing keeps, the weighing a
// save files, the cells of a listed weighing and the chart of the litter against the reference.
#include <string>
#include <string_view>
#include <vector>

#include "EnrViande.h"
#include "FiguresCroissance.h"
#include "PeseePortee.h"
#include "ReglesPesee.h"
#include "Resultat.h"

namespace korvel::carriere {

// The reference ages a litter's chart shows at most: the first ones of the list.
inline constexpr std::size_t kPointsPortee = 12;
// The width of the litter summary (EnrViande.Ordre).
inline constexpr std::size_t kLongueurResume = 20;

// A starting value of the sheet: as shown, and the value the figures use.
struct DepartPortee {
  std::string texte;
  double valeur = 1;
};
// The animals weighed: the "Vivants" count when above 0, else the litter's number of lambs; rounded,
// and "1" when below 1.
DepartPortee nombrePortee(const ui::PorteePesee& p);
// The litter's age: the days from the lambing date to `aujourdhui`; "1" when below 1 or when either
// date is missing.
DepartPortee agePortee(const ui::PorteePesee& p, std::string_view aujourdhui);
// The birth weight per lamb: the weight per lamb as shown; "1" when its value is below 1.
DepartPortee poidsNaissancePortee(const ui::PorteePesee& p);

// The litter summary: each of the five counts with two digits and "/", then the total weight with
// two digits and two decimals ("03/02/01/00/00/12.50"), cut at 20 characters.
std::string resumePortee(const ui::PorteePesee& p);

// The lambing rank as EnrViande.Bande holds it (rounded); nothing when it does not fit 2 bytes.
std::optional<std::int16_t> rangPortee(const ui::PorteePesee& p);

// The weighing of a save: the boxes as they stand (peseeDeLaSaisie) with the litter's identity, the
// ewe's national number, the rank, the summary, the category and the lot. Refused, with its message
// and nothing to write, when the rank, the age, the count or the level does not fit its field.
Resultat peseePortee(const ui::PorteePesee& p, const SaisiePesee& s, EnrViande& pesee);

// The cells of listed weighing n: those of every weighing list, the age "N jours" below 180 days
// and "N mois" (whole months of 30.5 days) from 180.
LignePesee lignePortee(int n, const EnrViande& v);

// The chart: the first 12 reference ages, labelled with their number; "Type" their reference
// weight; "Animal", for the k-th age, the k-th oldest weighing listed (the empty row, worth 0, when
// none is) brought to that age: weight - (gmq x (age - reference age), rounded) / 1000, the
// quotient's whole part toward zero. An age beyond the weighings listed has no "Animal" value.
SeriesCroissance seriesPortee(const std::vector<PointReference>& points,
                                          const std::vector<PeseeListee>& pesees);

}  // namespace korvel::carriere
