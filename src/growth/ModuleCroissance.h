#pragma once
// The windows of growth and fattening, made known to the window registry:
//   "Viande"  the growth window: the weighings register and the animals for the next weighing
//             (Viande.h)
namespace korvel::croissance {
void enregistrerFenetres();
}
