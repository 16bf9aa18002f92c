/*
 * Ties each member of an animal's current state to its fixed place in a 246-byte record.
 */
#include "EnrEtat.h"

namespace korvel {

const Disposition<EnrEtat>& EnrEtat::disposition() {
  using E = EnrEtat;
  // Built at the first call and shared by reference afterwards. Each position is the previous one
  // plus its width, 2 bytes for an integer: Sanitaire at 82 takes 40, so DebutSanitaire is at 122.
  // Widening a field means moving all those after it.
  static const Disposition<E> d(
      "EnrEtat", 246,
      {entier("NumAnimal", 0, &E::NumAnimal), texte("NumNational", 2, 20, &E::NumNational),
       entier("Bande", 22, &E::Bande), texte("Ordre", 24, 40, &E::Ordre), entier("Destination", 64, &E::Destination),
       entier("Reserve1", 66, &E::Reserve1), entier("Lactation", 68, &E::Lactation),
       entier("NumLactation", 70, &E::NumLactation), texte("DateAgnelage", 72, 10, &E::DateAgnelage),
       texte("Sanitaire", 82, 40, &E::Sanitaire), texte("DebutSanitaire", 122, 10, &E::DebutSanitaire),
       texte("FinSanitaire", 132, 10, &E::FinSanitaire), entier("ReserveEntier1", 142, &E::ReserveEntier1),
       entier("ReserveEntier2", 144, &E::ReserveEntier2), texte("ReserveCourt1", 146, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 156, 10, &E::ReserveCourt2), texte("ReserveLong1", 166, 40, &E::ReserveLong1),
       texte("ReserveLong2", 206, 40, &E::ReserveLong2)});
  return d;
}

}  // namespace korvel
