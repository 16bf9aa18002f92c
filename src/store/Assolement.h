#pragma once
// The crops of the farm's parcels. Each parcel is a card of \Propos\Admin\PropParcelles.fic
// (FichesTiers.h) whose Adresse holds its current crop; its crop history is the records of
// \Identite\RotCultures.fic (EnrRotCulture) whose NumParcelle is its number, the highest-numbered
// being its latest crop. A new crop appends a record, closes the parcel's latest earlier crop the
// day its end box says, and becomes the parcel's current crop.
#include <string>
#include <string_view>

#include "EnrRotCulture.h"
#include "Resultat.h"

namespace korvel {

// A parcel's crop found in the history: its record number (0 when the parcel has none) and the record.
struct CultureTrouvee {
  int numero = 0;
  EnrRotCulture culture;
};

// The parcel's latest crop among records 1 to `dernier`: the highest-numbered record whose
// NumParcelle is `parcelle`. Read from the end of the file, stopping at the first match.
CultureTrouvee derniereCulture(int parcelle, int dernier);
// The same among every record of the history (up to its count).
CultureTrouvee derniereCulture(int parcelle);

// A new crop of a parcel, as the crop rotation window hands it to the save.
struct NouvelleCulture {
  int parcelle = 0;             // the parcel's card number
  std::string ilot;             // its block number as shown ("007"); its numeric value is stored
  std::string nomParcelle;      // its name
  std::string superficie;       // its area, as typed
  std::string culture;          // the new crop, as typed or chosen
  std::string du, au;           // its first and last day, as the date boxes hold them
  std::string observation;      // its remark, line ends "\n"
  std::string finPrecedente;    // the last day of the parcel's previous crop
};

// The record the new crop is stored as at number n (the reserves 0 and blank).
EnrRotCulture enregistrementCulture(const NouvelleCulture& c, int numero);

// Saves a new crop: checks the parcel's number and the block's, then writes, in this order, the new
// record at the history's count + 1 and the count (the record taken back when the count cannot be
// written), the end of the parcel's latest earlier crop (Au := finPrecedente; its reserves 0 and
// blank) when it has one, and the crop into the parcel's card (Adresse only; the card read at the
// save). A refusal writes nothing; a failure names its file and says which writes stay.
// `numero` receives the new record's number (0 when none was written), `ecrit` whether anything
// was written (so the same save is not made again).
Resultat enregistrerCulture(const NouvelleCulture& c, int& numero, bool& ecrit);

// The block number box left: its number rounded to a whole number, at least three digits with
// zeros in front (7 gives "007"); a text without a number stays as it is.
std::string ilotFormate(std::string_view texte);

}  // namespace korvel
