#pragma once
// The ear-tag counter: record 1 of the ear-tag file holds the next ear-tag order number, the five
// digits that end the next lamb's national number. The lambing sheet writes it without leading
// zeros, the counter's own window with five digits.
#include <optional>
#include <string>
#include <string_view>

#include "Resultat.h"

namespace korvel {

// The stored number: the file's records from 1 up to its end or the first one whose label's
// leading number is below 1, the last one read; none when the first one already stops (the
// blank record of a first run, a missing file).
std::optional<long> lireNumeroBoucle();

// The number as the counter's window shows it: five digits ("00124"), empty for none.
std::string texteNumeroBoucle(std::optional<long> numero);

// A number the window may store: exactly five characters once trimmed.
bool numeroBoucleCorrect(std::string_view saisi);

// Rewrites the file with the one record 1: Libelle the number as typed, Code four zero bytes,
// Numero 1, Reserve1 blank, Valeur 0.
Resultat ecrireNumeroBoucle(std::string_view numero);

}  // namespace korvel
