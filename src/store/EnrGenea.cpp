/*
 * Lays out a pedigree record by nesting: one table describes a single ascendant, and the
 * pedigree's table places that block fourteen times among its own fields.
 */
#include "EnrGenea.h"

namespace korvel {

const Disposition<EnrAscendant>& EnrAscendant::disposition() {
  using E = EnrAscendant;
  // Positions here count from the start of the ascendant's block, whose 102 bytes set the step
  // between blocks below.
  static const Disposition<E> d("EnrAscendant", 102,
                                {texte("Race", 0, 40, &E::Race), entier("Inscrit", 40, &E::Inscrit),
                                 texte("NumNational", 42, 20, &E::NumNational), texte("Nom", 62, 40, &E::Nom)});
  return d;
}

const Disposition<EnrGenea>& EnrGenea::disposition() {
  using E = EnrGenea;
  static const Disposition<E> d = [] {
    // RangPortee sits between the first two ascendants, at 66 + 102 = 168, so these two are placed
    // by hand.
    std::vector<Champ<E>> c = {entier("NumAnimal", 0, &E::NumAnimal), texte("NumNational", 2, 20, &E::NumNational),
                               entier("Bande", 22, &E::Bande), texte("Ordre", 24, 40, &E::Ordre),
                               entier("Reserve1", 64, &E::Reserve1), bloc<&E::Ascendant, E>("Ascendant", 66, 0),
                               entier("RangPortee", 168, &E::RangPortee), bloc<&E::Ascendant, E>("Ascendant", 170, 1)};
    // Ascendants 2 to 13 are contiguous: the last starts at 272 + 102 * 11 = 1394 and ends at
    // 1496, where Observation begins.
    for (int k = 2; k < 14; ++k) c.push_back(bloc<&E::Ascendant, E>("Ascendant", 272 + 102 * (k - 2), k));
    for (auto x : {texte("Observation", 1496, 200, &E::Observation), entier("ReserveEntier1", 1696, &E::ReserveEntier1),
                   entier("ReserveEntier2", 1698, &E::ReserveEntier2), texte("ReserveCourt1", 1700, 10, &E::ReserveCourt1),
                   texte("ReserveCourt2", 1710, 10, &E::ReserveCourt2), texte("ReserveLong1", 1720, 40, &E::ReserveLong1),
                   texte("ReserveLong2", 1760, 40, &E::ReserveLong2)})
      c.push_back(x);
    // The fields end at 1800; the last four bytes belong to none.
    return Disposition<E>("EnrGenea", 1804, std::move(c));
  }();
  return d;
}

}  // namespace korvel
