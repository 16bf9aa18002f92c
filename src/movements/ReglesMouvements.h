#pragma once
// The rows of the lots grid and of the two movement histories apart from the windows. The three
// grids share one layout of eight columns: the record's number (hidden), the lot number "0000",
// the lot's name, parcel, building, start, end and remark.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "EnrLot.h"

namespace korvel::mouvements {

inline constexpr int kColonnes = 8;
using Cellules = std::array<std::string, kColonnes>;

// The cells of the row of record `numero` of Lots.fic or MvtLots.fic: the number, NumLot with four
// digits, the trimmed name, parcel and building, Du and Au as stored (ten characters, untrimmed;
// an empty date empty: dateAffichee), the trimmed remark.
Cellules cellulesLot(int numero, const EnrLot& r);

// The columns of the lots grid: titles and design widths in twips (column 0 hidden).
const ui::ColonnesRegistre& colonnesLots();
// The columns of the histories: the flock history's, and the lot history's (the lot's number and
// name hidden, the frame's caption naming the lot).
const ui::ColonnesRegistre& colonnesHistoriqueTroupeau();
const ui::ColonnesRegistre& colonnesHistoriqueLot();
// The titles of the histories' columns.
const std::array<const char*, kColonnes>& titresHistorique();

// The order of the lots grid: descending order of the lots' texts "0012 name" as the grid sorts
// order texts, lots of equal texts the later first (which is descending lot number while numbers
// have four digits). `numeros[i]` is the NumLot of the i-th lot visited in the file, `nom(i)` its
// name (asked only of lots that share a number). Returns the indices of the lots in row order.
std::vector<int> ordreLots(const std::vector<int>& numeros, const std::function<std::string(int)>& nom);

// The lot number that the key of a lot history (the "N°Lot" cell of the lots grid) names: the
// number whose four-digit text is the key; none when no number is written so. Stays are matched
// by this number, never by name.
std::optional<int> lotDeLaCle(const std::string& cle);

}  // namespace korvel::mouvements
