#pragma once
// The rows of the lots grid and of the two movement histories, built from the lot files apart
// from the windows. The three grids share one layout of eight columns: the record's number
// (hidden), the lot number "0000", the lot's name, parcel, building, start, end and remark.
#include <array>
#include <string>
#include <vector>

#include "EnrLot.h"

namespace korvel::mouvements {

inline constexpr int kColonnes = 8;
using Cellules = std::array<std::string, kColonnes>;

// The cells of the row of record `numero` of Lots.fic or MvtLots.fic: the number, NumLot with four
// digits, the trimmed name, parcel and building, Du and Au as stored (ten characters, untrimmed),
// the trimmed remark.
Cellules cellulesLot(int numero, const EnrLot& r);

// Titles and widths (twips) of the lots grid.
const std::array<const char*, kColonnes>& titresLots();
const std::array<int, kColonnes>& largeursLots();

// Every lot that is not deleted, newest first: in descending order of its text "0012 name" as the
// grid sorts order texts (which is descending lot number while numbers have four digits).
std::vector<Cellules> lignesLots();

// Titles of the histories, and their widths in the lot history and in the flock history.
const std::array<const char*, kColonnes>& titresHistorique();
const std::array<int, kColonnes>& largeursHistoriqueLot();
const std::array<int, kColonnes>& largeursHistoriqueTroupeau();

// A history: its rows, newest record first, and the caption of its frame.
struct Historique {
  std::vector<Cellules> lignes;
  std::string legende;
};

// The stays of the lot whose number, written with four digits, is `cle` (the "N°Lot" cell of the
// lots grid), deleted ones passed over. The caption names the lot as its oldest listed stay does;
// empty when none is listed.
Historique historiqueLot(const std::string& cle);
// Every stay that is not deleted, all lots mixed; no caption.
Historique historiqueTroupeau();

}  // namespace korvel::mouvements
