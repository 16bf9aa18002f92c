#pragma once
// The saved prescription lines of \Sanitaire\OrdoMedic.fic as the intervention sheets list them and
// delete them: a line belongs to an intervention through its prescription number (the copies saved
// for each animal of one intervention carry the same number), and a deletion writes the line's slot
// anew with only the deletion mark.
#include <string_view>
#include <vector>

#include "EnrOrdo.h"
#include "Resultat.h"

namespace korvel {

struct LigneOrdonnance {
  int numero = 0;  // the line's record number in OrdoMedic.fic
  EnrOrdo ligne;
};

// The live lines 1 to the count of CourOrdo.fic (as far as the file holds them) whose prescription
// number, trimmed, equals `numero` exactly (capitals and small letters distinct), in record order.
// With `uneFoisChacune`, a line whose medicine name, end of treatment and quantity (each trimmed)
// repeat those of a line already taken is left out, and so is a line whose three are all empty: the
// copies of one line saved for the other animals of the intervention show once.
std::vector<LigneOrdonnance> lignesOrdonnance(std::string_view numero, bool uneFoisChacune);

// Marks line n deleted: its slot written anew with "@@@" (padded with blanks) in NumOrdonnance and
// zero bytes everywhere else. A number outside 1 to the count of CourOrdo.fic writes nothing (and
// `ecrit`, when given, tells whether the slot was written).
Resultat supprimerLigneOrdonnance(int n, bool* ecrit = nullptr);

}  // namespace korvel
