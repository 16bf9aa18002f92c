/*
 * Ties each member of a lot placement to its fixed place in a 215-byte record.
 */
#include "EnrAnimLot.h"

namespace korvel {

const Disposition<EnrAnimLot>& EnrAnimLot::disposition() {
  using E = EnrAnimLot;
  // The single byte of TypeMouvement puts Date at 73 and ReserveEntier1 at the odd position 163,
  // so no alignment can be assumed.
  static const Disposition<E> d(
      "EnrAnimLot", 215,
      {entier("NumEnr", 0, &E::NumEnr), texte("NumNational", 2, 30, &E::NumNational), texte("Lot", 32, 40, &E::Lot),
       texte("TypeMouvement", 72, 1, &E::TypeMouvement), texte("Date", 73, 10, &E::Date),
       texte("Localisation1", 83, 40, &E::Localisation1), texte("Localisation2", 123, 40, &E::Localisation2),
       entier("ReserveEntier1", 163, &E::ReserveEntier1), texte("ReserveCourt1", 165, 10, &E::ReserveCourt1),
       texte("ReserveLong1", 175, 40, &E::ReserveLong1)});
  return d;
}

}  // namespace korvel
