/*
 * Maps a crop record to its 368-byte slot through a single table, which Disposition follows both
 * to encode and to decode.
 */
#include "EnrRotCulture.h"

namespace korvel {

const Disposition<EnrRotCulture>& EnrRotCulture::disposition() {
  using E = EnrRotCulture;
  // The fields leave no gap: ReserveLong1 ends at 328 + 40 = 368, the slot length, so encoder
  // overwrites every byte.
  static const Disposition<E> d(
      "EnrRotCulture", 368,
      {entier("NumEnr", 0, &E::NumEnr),
       entier("NumParcelle", 2, &E::NumParcelle),
       entier("Ilot", 4, &E::Ilot),
       texte("Parcelle", 6, 40, &E::Parcelle),
       texte("Superficie", 46, 10, &E::Superficie),
       texte("Culture", 56, 40, &E::Culture),
       texte("Du", 96, 10, &E::Du),
       texte("Au", 106, 10, &E::Au),
       texte("Observation", 116, 200, &E::Observation),
       entier("ReserveEntier1", 316, &E::ReserveEntier1),
       texte("ReserveCourt1", 318, 10, &E::ReserveCourt1),
       texte("ReserveLong1", 328, 40, &E::ReserveLong1)});
  return d;
}

}  // namespace korvel
