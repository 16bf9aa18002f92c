/*
 * Maps the 652-byte reproduction event onto the members of EnrRepro, in a table built once and
 * shared by reference.
 */
#include "EnrRepro.h"

namespace korvel {

const Disposition<EnrRepro>& EnrRepro::disposition() {
  using E = EnrRepro;
  // NbAgneaux to ReserveEntier2 are six integers in a row, from 540 to 540 + 12 = 552, where the
  // texts start again. IdentitesAgneaux has 40 bytes at six characters a lamb, which makes room
  // for six whole entries (36 bytes) with 4 left over. It stands between ReserveCourt2 and
  // ReserveLong2, and widening it would move ReserveLong2 and the record size.
  static const Disposition<E> d(
      "EnrRepro", 652,
      {entier("NumEnr", 0, &E::NumEnr),
       entier("NumAnimal", 2, &E::NumAnimal),
       texte("NumNational", 4, 20, &E::NumNational),
       entier("Bande", 24, &E::Bande),
       texte("Ordre", 26, 20, &E::Ordre),
       texte("Lot", 46, 40, &E::Lot),
       texte("Categorie", 86, 40, &E::Categorie),
       entier("TypeEvenement", 126, &E::TypeEvenement),
       texte("Evenement", 128, 40, &E::Evenement),
       entier("RangAgnelage", 168, &E::RangAgnelage),
       texte("DateEvenement", 170, 10, &E::DateEvenement),
       texte("DateVoir", 180, 10, &E::DateVoir),
       texte("DateTerme", 190, 10, &E::DateTerme),
       texte("NumNationalPere", 200, 20, &E::NumNationalPere),
       texte("Reserve1", 220, 40, &E::Reserve1),
       texte("RacePere", 260, 40, &E::RacePere),
       texte("Intervenant", 300, 40, &E::Intervenant),
       texte("Observation", 340, 200, &E::Observation),
       entier("NbAgneaux", 540, &E::NbAgneaux),
       entier("Reserve2", 542, &E::Reserve2),
       entier("NumMedic", 544, &E::NumMedic),
       entier("NumOrdo", 546, &E::NumOrdo),
       entier("ReserveEntier1", 548, &E::ReserveEntier1),
       entier("ReserveEntier2", 550, &E::ReserveEntier2),
       texte("ReserveCourt1", 552, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 562, 10, &E::ReserveCourt2),
       texte("IdentitesAgneaux", 572, 40, &E::IdentitesAgneaux),
       texte("ReserveLong2", 612, 40, &E::ReserveLong2)});
  // Callers get a const reference to the one table, so none of them can alter the layout for the
  // others.
  return d;
}

}  // namespace korvel
