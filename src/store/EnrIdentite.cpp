/*
 * Ties each member of an animal's identity to its fixed place in a 1288-byte record. The table is
 * the one place where positions and widths are set, and it must agree with the bytes already
 * stored in the file.
 */
#include "EnrIdentite.h"

namespace korvel {

// The table is a local static: the first call builds it, and later calls return a reference to the
// same object, which lives until the program ends.
const Disposition<EnrIdentite>& EnrIdentite::disposition() {
  using E = EnrIdentite;
  // Positions are absolute, so inserting or widening a field moves nothing by itself: every later
  // position has to be changed too. Odd widths leave some integers unaligned: ObservationNaissance
  // ends at 265 + 200 = 465, where Reserve2 starts, and the three bytes of Sexe bring
  // AideNaissance back to an even 510. The last field ends at 1238 + 40 = 1278, so ten bytes of
  // the 1288 belong to no field; the full length still sets the step between records, the third
  // one starting at byte 2576.
  static const Disposition<E> d(
      "EnrIdentite", 1288,
      {entier("NumAnimal", 0, &E::NumAnimal),
       texte("CodePays", 2, 2, &E::CodePays),
       texte("NumNational", 4, 20, &E::NumNational),
       entier("Bande", 24, &E::Bande),
       texte("Ordre", 26, 40, &E::Ordre),
       texte("Race", 66, 40, &E::Race),
       entier("Destination", 106, &E::Destination),
       entier("Reserve1", 108, &E::Reserve1),
       texte("TypeEntree", 110, 40, &E::TypeEntree),
       texte("Statut", 150, 1, &E::Statut),
       texte("DateEntree", 151, 10, &E::DateEntree),
       texte("HeureEntree", 161, 5, &E::HeureEntree),
       texte("PoidsEntree", 166, 10, &E::PoidsEntree),
       entier("Notification", 176, &E::Notification),
       texte("DateNotification", 178, 10, &E::DateNotification),
       entier("Passeport", 188, &E::Passeport),
       texte("DatePasseport", 190, 10, &E::DatePasseport),
       texte("DateNaissance", 200, 10, &E::DateNaissance),
       texte("HeureNaissance", 210, 5, &E::HeureNaissance),
       texte("PoidsNaissance", 215, 10, &E::PoidsNaissance),
       texte("Intervenant", 225, 40, &E::Intervenant),
       texte("ObservationNaissance", 265, 200, &E::ObservationNaissance),
       entier("Reserve2", 465, &E::Reserve2),
       texte("Origine", 467, 40, &E::Origine),
       texte("Sexe", 507, 3, &E::Sexe),
       entier("AideNaissance", 510, &E::AideNaissance),
       texte("OrigineAchat", 512, 40, &E::OrigineAchat),
       texte("Transporteur", 552, 40, &E::Transporteur),
       texte("Vehicule", 592, 15, &E::Vehicule),
       texte("Facture", 607, 15, &E::Facture),
       texte("NbAnimaux", 622, 10, &E::NbAnimaux),
       texte("PoidsAchat", 632, 10, &E::PoidsAchat),
       texte("PoidsUnitaire", 642, 10, &E::PoidsUnitaire),
       texte("Prix", 652, 10, &E::Prix),
       texte("PrixUnitaire", 662, 10, &E::PrixUnitaire),
       texte("Observation", 672, 200, &E::Observation),
       texte("Categorie", 872, 40, &E::Categorie),
       entier("Sevre", 912, &E::Sevre),
       texte("Lot", 914, 40, &E::Lot),
       texte("Localisation1", 954, 40, &E::Localisation1),
       texte("Localisation2", 994, 40, &E::Localisation2),
       texte("LotDu", 1034, 10, &E::LotDu),
       texte("LotAu", 1044, 10, &E::LotAu),
       texte("ObservationLot", 1054, 80, &E::ObservationLot),
       texte("Reserve3", 1134, 40, &E::Reserve3),
       entier("ReserveEntier1", 1174, &E::ReserveEntier1),
       entier("ReserveEntier2", 1176, &E::ReserveEntier2),
       texte("ReserveCourt1", 1178, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 1188, 10, &E::ReserveCourt2),
       texte("EtatGroupe", 1198, 40, &E::EtatGroupe),
       texte("ReserveLong2", 1238, 40, &E::ReserveLong2)});
  return d;
}

}  // namespace korvel
