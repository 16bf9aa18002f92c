/*
 * Describes the 746-byte prescription line, saved or provisional, in a table built once and
 * returned by reference.
 */
#include "EnrOrdo.h"

namespace korvel {

const Disposition<EnrOrdo>& EnrOrdo::disposition() {
  using E = EnrOrdo;
  // From Nom to Peremption each offset is that of EnrPropMedic plus 20, because the 20-byte
  // NumOrdonnance comes first: Nom 22 against 2, Usage 274 against 254, Peremption 606 against
  // 586. DebutTraitement, FinTraitement and DateRappel then add 30 bytes that the catalogue does
  // not have, so ReserveLong1 stands 50 bytes further on, 646 against 596, and the totals differ
  // by the same 50.
  static const Disposition<E> d(
      "EnrOrdo", 746,
      {entier("NumEnr", 0, &E::NumEnr),
       texte("NumOrdonnance", 2, 20, &E::NumOrdonnance),
       texte("Nom", 22, 40, &E::Nom),
       texte("MatiereActive", 62, 40, &E::MatiereActive),
       texte("Administration", 102, 40, &E::Administration),
       texte("Conditionnement", 142, 40, &E::Conditionnement),
       texte("Quantite", 182, 10, &E::Quantite),
       texte("Unite", 192, 10, &E::Unite),
       texte("Par", 202, 20, &E::Par),
       texte("FoisParJour", 222, 10, &E::FoisParJour),
       entier("ModeFrequence", 232, &E::ModeFrequence),
       texte("Jours", 234, 10, &E::Jours),
       texte("RemanenceLait", 244, 10, &E::RemanenceLait),
       texte("RemanenceViande", 254, 10, &E::RemanenceViande),
       texte("TraitesEliminees", 264, 10, &E::TraitesEliminees),
       entier("Usage", 274, &E::Usage),
       texte("Indications", 276, 40, &E::Indications),
       texte("Observations", 316, 200, &E::Observations),
       texte("Fournisseur", 516, 40, &E::Fournisseur),
       texte("Facture", 556, 20, &E::Facture),
       texte("DateAchat", 576, 10, &E::DateAchat),
       texte("CoutUnitaire", 586, 10, &E::CoutUnitaire),
       texte("QuantiteTotale", 596, 10, &E::QuantiteTotale),
       texte("Peremption", 606, 10, &E::Peremption),
       texte("DebutTraitement", 616, 10, &E::DebutTraitement),
       texte("FinTraitement", 626, 10, &E::FinTraitement),
       texte("DateRappel", 636, 10, &E::DateRappel),
       texte("ReserveLong1", 646, 40, &E::ReserveLong1),
       texte("ReserveLong2", 686, 40, &E::ReserveLong2),
       texte("ReserveCourt1", 726, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 736, 10, &E::ReserveCourt2)});
  return d;
}

}  // namespace korvel
