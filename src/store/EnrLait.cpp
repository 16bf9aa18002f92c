/*
 * Describes the 716-byte milk control record as a table of names, offsets and members, built on
 * the first call and handed out by reference after that.
 */
#include "EnrLait.h"

namespace korvel {

// Static, so the layout can be had from the type alone, with no record in hand.
const Disposition<EnrLait>& EnrLait::disposition() {
  using E = EnrLait;
  // The fields follow one another without a gap: widening one would move each later offset and the
  // total, and records already written would no longer be read at their right places. The twelve
  // ten-byte texts from QteLait to Reserve1 run from 192 to 192 + 120 = 312, where Observation
  // takes 300 bytes up to 612.
  static const Disposition<E> d(
      "EnrLait", 716,
      {entier("NumEnr", 0, &E::NumEnr),
       texte("NumNational", 2, 20, &E::NumNational),
       entier("NumTravail", 22, &E::NumTravail),
       texte("Nom", 24, 20, &E::Nom),
       texte("Age", 44, 10, &E::Age),
       texte("Lot", 54, 40, &E::Lot),
       entier("NbAnimaux", 94, &E::NbAnimaux),
       texte("DateAgnelage", 96, 10, &E::DateAgnelage),
       entier("NumLactation", 106, &E::NumLactation),
       texte("DateDebut", 108, 10, &E::DateDebut),
       texte("DateControle", 118, 10, &E::DateControle),
       entier("Duree", 128, &E::Duree),
       entier("NumControle", 130, &E::NumControle),
       texte("Reference", 132, 10, &E::Reference),
       texte("Controleur", 142, 40, &E::Controleur),
       entier("NbControlees", 182, &E::NbControlees),
       entier("NbEnLactation", 184, &E::NbEnLactation),
       entier("NbTaries", 186, &E::NbTaries),
       entier("NbExclues", 188, &E::NbExclues),
       entier("JoursExclus", 190, &E::JoursExclus),
       texte("QteLait", 192, 10, &E::QteLait),
       texte("Cumul", 202, 10, &E::Cumul),
       texte("ProdJour", 212, 10, &E::ProdJour),
       texte("Tb", 222, 10, &E::Tb),
       texte("Tp", 232, 10, &E::Tp),
       texte("Germes", 242, 10, &E::Germes),
       texte("Cellules", 252, 10, &E::Cellules),
       texte("Spores", 262, 10, &E::Spores),
       texte("Lipolyse", 272, 10, &E::Lipolyse),
       texte("Inhib", 282, 10, &E::Inhib),
       texte("Sanitaire", 292, 10, &E::Sanitaire),
       texte("Reserve1", 302, 10, &E::Reserve1),
       texte("Observation", 312, 300, &E::Observation),
       entier("ReserveEntier1", 612, &E::ReserveEntier1),
       entier("ReserveEntier2", 614, &E::ReserveEntier2),
       texte("ReserveCourt1", 616, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 626, 10, &E::ReserveCourt2),
       texte("ReserveLong1", 636, 40, &E::ReserveLong1),
       texte("ReserveLong2", 676, 40, &E::ReserveLong2)});
  // The table is a function static, so the reference stays good after the return.
  return d;
}

}  // namespace korvel
