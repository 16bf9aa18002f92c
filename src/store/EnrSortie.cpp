/*
 * Ties the members of an exit record to fixed places in a 657-byte slot, so that the generic
 * Disposition code can write and read it without code of its own.
 */
#include "EnrSortie.h"

namespace korvel {

const Disposition<EnrSortie>& EnrSortie::disposition() {
  using E = EnrSortie;
  // Each entry starts where the one before it ends, reading left to right: HeureSortie covers 194
  // + 5 = 199, where Transport begins. A changed width would move the later fields away from where
  // stored records hold them.
  static const Disposition<E> d(
      "EnrSortie", 657,
      {entier("NumAnimal", 0, &E::NumAnimal),         texte("NumNational", 2, 20, &E::NumNational),
       entier("Bande", 22, &E::Bande),                texte("Ordre", 24, 40, &E::Ordre),
       texte("Race", 64, 40, &E::Race),               texte("CategorieSortie", 104, 40, &E::CategorieSortie),
       texte("Destination", 144, 40, &E::Destination), texte("DateSortie", 184, 10, &E::DateSortie),
       texte("HeureSortie", 194, 5, &E::HeureSortie),  texte("Transport", 199, 40, &E::Transport),
       texte("Vehicule", 239, 15, &E::Vehicule),       texte("NbAnimaux", 254, 10, &E::NbAnimaux),
       texte("Poids", 264, 10, &E::Poids),             texte("Muscle", 274, 10, &E::Muscle),
       texte("PrixTotal", 284, 10, &E::PrixTotal),     texte("Facture", 294, 15, &E::Facture),
       texte("Classement", 309, 10, &E::Classement),   texte("Note", 319, 10, &E::Note),
       entier("Notification", 329, &E::Notification), texte("DateNotification", 331, 10, &E::DateNotification),
       entier("Passeport", 341, &E::Passeport),       texte("DatePasseport", 343, 10, &E::DatePasseport),
       texte("Observation", 353, 200, &E::Observation), entier("ReserveEntier1", 553, &E::ReserveEntier1),
       entier("ReserveEntier2", 555, &E::ReserveEntier2), texte("Bon", 557, 10, &E::Bon),
       texte("ReserveCourt2", 567, 10, &E::ReserveCourt2), texte("ReserveLong1", 577, 40, &E::ReserveLong1),
       texte("ReserveLong2", 617, 40, &E::ReserveLong2)});
  // Built on the first call and kept until the program ends, so the reference stays valid for
  // callers that hold it.
  return d;
}

}  // namespace korvel
