/*
 * Ties each member of a building intervention to its fixed place in a 352-byte record.
 */
#include "EnrBatiment.h"

namespace korvel {

const Disposition<EnrBatiment>& EnrBatiment::disposition() {
  using E = EnrBatiment;
  // The text starts at byte 0, with no number before it; ReserveLong1 ends the record, 312 + 40 =
  // 352.
  static const Disposition<E> d(
      "EnrBatiment", 352,
      {texte("Batiment", 0, 40, &E::Batiment),
       texte("Intervention", 40, 40, &E::Intervention),
       texte("DateInter", 80, 10, &E::DateInter),
       texte("Cout", 90, 10, &E::Cout),
       texte("Observation", 100, 200, &E::Observation),
       entier("ReserveEntier1", 300, &E::ReserveEntier1),
       texte("ReserveCourt1", 302, 10, &E::ReserveCourt1),
       texte("ReserveLong1", 312, 40, &E::ReserveLong1)});
  return d;
}

}  // namespace korvel
