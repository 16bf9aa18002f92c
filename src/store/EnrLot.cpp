/*
 * Lays out the 398 bytes of a lot record, which a stay of a lot uses too, so a changed offset
 * touches both files.
 */
#include "EnrLot.h"

namespace korvel {

const Disposition<EnrLot>& EnrLot::disposition() {
  using E = EnrLot;
  // Three integers fill bytes 0 to 5, so NomLot starts at 6; the last text ends at 358 + 40 = 398.
  static const Disposition<E> d(
      "EnrLot", 398,
      {entier("NumEnr", 0, &E::NumEnr), entier("NumRenvoi", 2, &E::NumRenvoi), entier("NumLot", 4, &E::NumLot),
       texte("NomLot", 6, 40, &E::NomLot), texte("Localisation1", 46, 40, &E::Localisation1),
       texte("Localisation2", 86, 40, &E::Localisation2), texte("Du", 126, 10, &E::Du), texte("Au", 136, 10, &E::Au),
       texte("Observation", 146, 200, &E::Observation), entier("ReserveEntier1", 346, &E::ReserveEntier1),
       texte("ReserveCourt1", 348, 10, &E::ReserveCourt1), texte("ReserveLong1", 358, 40, &E::ReserveLong1)});
  return d;
}

}  // namespace korvel
