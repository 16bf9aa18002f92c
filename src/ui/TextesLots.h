#pragma once
// The list of lots as every sheet's lot list shows it ("0012 name", item data NumLot, deleted lots
// left out, in file order), kept end to end for a long drop-down list: read straight from the lot
// file into the list's texts, without a string per lot.
#include "ListeEnBloc.h"

namespace korvel::ui {

TextesEnBloc textesLots();

}  // namespace korvel::ui
