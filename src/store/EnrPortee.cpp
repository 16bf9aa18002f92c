/*
 * Lays out the 529-byte journal event, where 16-bit integers, 4-byte reals and texts are packed
 * one after the other, in a table built at the first call.
 */
#include "EnrPortee.h"

namespace korvel {

const Disposition<EnrPortee>& EnrPortee::disposition() {
  using E = EnrPortee;
  // Compteur k lies at 24 + 2 × (k - 1), so Compteur13 is at 48 and Evenement follows at 50;
  // Quantite k lies at 80 + 4 × (k - 1), so Quantite5 is at 96 and Lot follows at 100. The 25-byte
  // texts lead to odd offsets, and Observation ends at 225 + 200 = 425, where an integer begins: a
  // struct with ordinary alignment could not be laid over these bytes.
  static const Disposition<E> d(
      "EnrPortee", 529,
      {entier("NumEnr", 0, &E::NumEnr),
       texte("NumNational", 2, 20, &E::NumNational),
       entier("Rang", 22, &E::Rang),
       entier("Compteur1", 24, &E::Compteur1),
       entier("Compteur2", 26, &E::Compteur2),
       entier("Compteur3", 28, &E::Compteur3),
       entier("Compteur4", 30, &E::Compteur4),
       entier("Compteur5", 32, &E::Compteur5),
       entier("Compteur6", 34, &E::Compteur6),
       entier("Compteur7", 36, &E::Compteur7),
       entier("Compteur8", 38, &E::Compteur8),
       entier("Compteur9", 40, &E::Compteur9),
       entier("Compteur10", 42, &E::Compteur10),
       entier("Compteur11", 44, &E::Compteur11),
       entier("Compteur12", 46, &E::Compteur12),
       entier("Compteur13", 48, &E::Compteur13),
       texte("Evenement", 50, 20, &E::Evenement),
       texte("DateEvenement", 70, 10, &E::DateEvenement),
       reel("Quantite1", 80, &E::Quantite1),
       reel("Quantite2", 84, &E::Quantite2),
       reel("Quantite3", 88, &E::Quantite3),
       reel("Quantite4", 92, &E::Quantite4),
       reel("Quantite5", 96, &E::Quantite5),
       texte("Lot", 100, 25, &E::Lot),
       texte("Localisation", 125, 25, &E::Localisation),
       texte("Categorie", 150, 25, &E::Categorie),
       texte("Reserve1", 175, 25, &E::Reserve1),
       texte("Reserve2", 200, 25, &E::Reserve2),
       texte("Observation", 225, 200, &E::Observation),
       entier("ReserveEntier1", 425, &E::ReserveEntier1),
       entier("ReserveEntier2", 427, &E::ReserveEntier2),
       texte("ReserveCourt1", 429, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 439, 10, &E::ReserveCourt2),
       texte("ReserveLong1", 449, 40, &E::ReserveLong1),
       texte("ReserveLong2", 489, 40, &E::ReserveLong2)});
  return d;
}

}  // namespace korvel
