/*
 * Describes the 696-byte record of a medicine in the catalogue, in one table kept for the life of
 * the program.
 */
#include "EnrPropMedic.h"

namespace korvel {

// The table is made inside the function, so it is ready whenever the first caller comes, even
// during the start-up of other static objects.
const Disposition<EnrPropMedic>& EnrPropMedic::disposition() {
  using E = EnrPropMedic;
  // The run from Nom at 2 to the end of Peremption at 586 + 10 = 596 is repeated in EnrOrdo 20
  // bytes further on. A field added, moved or widened within it has to change there too, or the
  // two would stop matching field for field.
  static const Disposition<E> d(
      "EnrPropMedic", 696,
      {entier("Numero", 0, &E::Numero),
       texte("Nom", 2, 40, &E::Nom),
       texte("MatiereActive", 42, 40, &E::MatiereActive),
       texte("Administration", 82, 40, &E::Administration),
       texte("Conditionnement", 122, 40, &E::Conditionnement),
       texte("Quantite", 162, 10, &E::Quantite),
       texte("Unite", 172, 10, &E::Unite),
       texte("Par", 182, 20, &E::Par),
       texte("FoisParJour", 202, 10, &E::FoisParJour),
       entier("ModeFrequence", 212, &E::ModeFrequence),
       texte("Jours", 214, 10, &E::Jours),
       texte("RemanenceLait", 224, 10, &E::RemanenceLait),
       texte("RemanenceViande", 234, 10, &E::RemanenceViande),
       texte("TraitesEliminees", 244, 10, &E::TraitesEliminees),
       entier("Usage", 254, &E::Usage),
       texte("Indications", 256, 40, &E::Indications),
       texte("Observations", 296, 200, &E::Observations),
       texte("Fournisseur", 496, 40, &E::Fournisseur),
       texte("Facture", 536, 20, &E::Facture),
       texte("DateAchat", 556, 10, &E::DateAchat),
       texte("CoutUnitaire", 566, 10, &E::CoutUnitaire),
       texte("QuantiteTotale", 576, 10, &E::QuantiteTotale),
       texte("Peremption", 586, 10, &E::Peremption),
       texte("ReserveLong1", 596, 40, &E::ReserveLong1),
       texte("ReserveLong2", 636, 40, &E::ReserveLong2),
       texte("ReserveCourt1", 676, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 686, 10, &E::ReserveCourt2)});
  return d;
}

}  // namespace korvel
