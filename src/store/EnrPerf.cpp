/*
 * Places the members of EnrPerf in its 390-byte record, through a table shared by the callers.
 */
#include "EnrPerf.h"

namespace korvel {

const Disposition<EnrPerf>& EnrPerf::disposition() {
  using E = EnrPerf;
  // NumNational takes 30 bytes here against 20 in EnrLacta and EnrLait, so Genre starts at 2 + 30
  // = 32 and offsets cannot be carried over from those records.
  static const Disposition<E> d(
      "EnrPerf", 390,
      {entier("NumEnr", 0, &E::NumEnr),
       texte("NumNational", 2, 30, &E::NumNational),
       entier("Genre", 32, &E::Genre),
       texte("DatePerf", 34, 10, &E::DatePerf),
       texte("Aptitude", 44, 40, &E::Aptitude),
       entier("Niveau", 84, &E::Niveau),
       texte("Observation", 86, 200, &E::Observation),
       entier("ReserveEntier1", 286, &E::ReserveEntier1),
       entier("ReserveEntier2", 288, &E::ReserveEntier2),
       texte("ReserveCourt1", 290, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 300, 10, &E::ReserveCourt2),
       texte("ReserveLong1", 310, 40, &E::ReserveLong1),
       texte("ReserveLong2", 350, 40, &E::ReserveLong2)});
  return d;
}

}  // namespace korvel
