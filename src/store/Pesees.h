#pragma once
// What every writer and reader of the weighing file \Production\Viande.fic does with whole
// weighings: the append of one weighing per animal as one batch, the deletion of a weighing, and
// the weighings of one animal (its national number and band), the newest record first.
#include <string>
#include <string_view>
#include <vector>

#include "EnrViande.h"
#include "Resultat.h"

namespace korvel {

// Appends the weighings at the numbers that follow CourViande.fic, read now, each with NumEnr set
// to its own number, then rewrites the count once with the last. Every number is checked first
// (a file that cannot hold them all refuses them, nothing written); a write that fails takes back
// the weighings already written, so Viande.fic and CourViande.fic stay as they were and the
// message says so. On success `premier` is the number of the first weighing; otherwise 0.
Resultat ajouterPesees(const std::vector<EnrViande>& pesees, int& premier);

// The bytes of a deleted weighing's slot: "@@@" and 17 blanks in NumNational, zero bytes
// everywhere else (NumEnr 0 included).
std::string slotPeseeSupprimee();

// Deletes weighing n: its slot gets the deleted weighing's bytes; the count stays. A number that
// names no record of the file (0 and below, past the count or the file's end) writes nothing and
// is refused.
Resultat supprimerPesee(int n);

// The weighings of one animal, the newest record first: the records 1 to the count (never past
// the file's last whole record) that are not deleted, whose trimmed NumNational is `numNational`
// trimmed, letter case counting, and whose Bande is `bande`. The file is read once, from its end;
// a record that does not match is not decoded further.
struct PeseeNumerotee {
  int numero = 0;  // its record number in Viande.fic
  EnrViande pesee;
};
std::vector<PeseeNumerotee> peseesAnimal(std::string_view numNational, int bande);

}  // namespace korvel
