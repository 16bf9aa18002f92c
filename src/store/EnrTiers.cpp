/*
 * Gives the 568-byte layout of an address-book card, from which Disposition derives both its
 * writing and its reading.
 */
#include "EnrTiers.h"

namespace korvel {

const Disposition<EnrTiers>& EnrTiers::disposition() {
  using E = EnrTiers;
  // Widths count Windows-1252 bytes, and encoding cuts what exceeds them: a Courriel of 34
  // characters keeps its first 30. The long reserves precede the short ones here, unlike in
  // EnrViande.
  static const Disposition<E> d(
      "EnrTiers", 568,
      {entier("Numero", 0, &E::Numero), texte("Libelle", 2, 40, &E::Libelle), texte("Reference", 42, 10, &E::Reference),
       texte("Nom", 52, 40, &E::Nom), texte("Adresse", 92, 40, &E::Adresse), texte("CodePostal", 132, 6, &E::CodePostal),
       texte("Ville", 138, 40, &E::Ville), texte("Tel1", 178, 15, &E::Tel1), texte("Tel2", 193, 15, &E::Tel2),
       texte("Mobile", 208, 15, &E::Mobile), texte("Fax", 223, 15, &E::Fax), texte("Courriel", 238, 30, &E::Courriel),
       texte("Obs", 268, 200, &E::Obs), texte("ReserveLong1", 468, 40, &E::ReserveLong1),
       texte("ReserveLong2", 508, 40, &E::ReserveLong2), texte("ReserveCourt1", 548, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 558, 10, &E::ReserveCourt2)});
  return d;
}

}  // namespace korvel
