/*
 * Describes how a weighing lies in its 824-byte slot, as a table that Disposition walks to encode,
 * decode or blank the record.
 */
#include "EnrViande.h"

namespace korvel {

const Disposition<EnrViande>& EnrViande::disposition() {
  using E = EnrViande;
  // Weights, gains and dates are stored as texts: in a blank record they are all blanks and decode
  // to empty strings, while the integers are 0. Ordre has 20 bytes here against 40 in EnrSortie,
  // so a value of 30 characters fits there but is cut to 20 here. The last field ends at 784 + 40
  // = 824, which leaves no spare bytes.
  static const Disposition<E> d(
      "EnrViande", 824,
      {entier("NumEnr", 0, &E::NumEnr),
       texte("NumNational", 2, 20, &E::NumNational),
       entier("Bande", 22, &E::Bande),
       texte("Ordre", 24, 20, &E::Ordre),
       texte("Categorie", 44, 40, &E::Categorie),
       texte("Lot", 84, 40, &E::Lot),
       texte("Aptitude", 124, 40, &E::Aptitude),
       entier("Niveau", 164, &E::Niveau),
       texte("Reserve1", 166, 200, &E::Reserve1),
       texte("Reserve2", 366, 20, &E::Reserve2),
       texte("DatePesee", 386, 10, &E::DatePesee),
       entier("AgeMoyen", 396, &E::AgeMoyen),
       texte("PoidsNaissance", 398, 10, &E::PoidsNaissance),
       texte("PoidsTotal", 408, 10, &E::PoidsTotal),
       entier("NbAnimaux", 418, &E::NbAnimaux),
       texte("PoidsIndividuel", 420, 10, &E::PoidsIndividuel),
       texte("Gmq", 430, 10, &E::Gmq),
       texte("EcartGmq", 440, 10, &E::EcartGmq),
       texte("Gain", 450, 10, &E::Gain),
       texte("EcartPoids", 460, 10, &E::EcartPoids),
       texte("Observation", 470, 200, &E::Observation),
       texte("GmqEstimation", 670, 10, &E::GmqEstimation),
       texte("DateObjectif", 680, 10, &E::DateObjectif),
       texte("PoidsEstime", 690, 10, &E::PoidsEstime),
       texte("PoidsObjectif", 700, 10, &E::PoidsObjectif),
       texte("DateEstimee", 710, 10, &E::DateEstimee),
       entier("ReserveEntier1", 720, &E::ReserveEntier1),
       entier("ReserveEntier2", 722, &E::ReserveEntier2),
       texte("ReserveCourt1", 724, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 734, 10, &E::ReserveCourt2),
       texte("ReserveLong1", 744, 40, &E::ReserveLong1),
       texte("ReserveLong2", 784, 40, &E::ReserveLong2)});
  // Every call returns this same table, so its addresses can be kept.
  return d;
}

}  // namespace korvel
