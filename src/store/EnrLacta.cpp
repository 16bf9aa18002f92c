/*
 * Ties the members of a lactation record to their places in its 86 bytes, in one table that its
 * callers share.
 */
#include "EnrLacta.h"

namespace korvel {

const Disposition<EnrLacta>& EnrLacta::disposition() {
  using E = EnrLacta;
  // An integer takes 2 bytes and a text its stated width, so NumControle comes at 22 + 2 = 24 and
  // the last text ends at 76 + 10 = 86, the record size.
  static const Disposition<E> d(
      "EnrLacta", 86,
      {entier("NumEnr", 0, &E::NumEnr),
       texte("NumNational", 2, 20, &E::NumNational),
       entier("NumLactation", 22, &E::NumLactation),
       entier("NumControle", 24, &E::NumControle),
       texte("DateControle", 26, 10, &E::DateControle),
       texte("DateAgnelage", 36, 10, &E::DateAgnelage),
       texte("DateControleBis", 46, 10, &E::DateControleBis),
       texte("DateTarissement", 56, 10, &E::DateTarissement),
       texte("Cumul", 66, 10, &E::Cumul),
       texte("Reserve1", 76, 10, &E::Reserve1)});
  return d;
}

}  // namespace korvel
