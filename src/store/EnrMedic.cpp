/*
 * Maps the 788-byte health intervention record onto the members of EnrMedic, through a single
 * table made at the first call.
 */
#include "EnrMedic.h"

namespace korvel {

const Disposition<EnrMedic>& EnrMedic::disposition() {
  using E = EnrMedic;
  // NumEnr, NumAnimal, NumNational and Bande lie at the same offsets as in EnrRepro, but the
  // likeness ends at byte 26: Nom is 40 wide here, Ordre 20 there. NumOrdonnance has the 20 bytes
  // it has in EnrOrdo, whose saved lines carry the same number; keep the two widths equal so that
  // it fits in both.
  static const Disposition<E> d(
      "EnrMedic", 788,
      {entier("NumEnr", 0, &E::NumEnr),
       entier("NumAnimal", 2, &E::NumAnimal),
       texte("NumNational", 4, 20, &E::NumNational),
       entier("Bande", 24, &E::Bande),
       texte("Nom", 26, 40, &E::Nom),
       texte("Lot", 66, 40, &E::Lot),
       texte("DateInter", 106, 10, &E::DateInter),
       entier("TypeInter", 116, &E::TypeInter),
       texte("Intervenant", 118, 40, &E::Intervenant),
       texte("Objet", 158, 40, &E::Objet),
       texte("NumOrdonnance", 198, 20, &E::NumOrdonnance),
       texte("Cout", 218, 10, &E::Cout),
       texte("Analyses", 228, 200, &E::Analyses),
       texte("Observation", 428, 200, &E::Observation),
       texte("DebutTraitement", 628, 10, &E::DebutTraitement),
       texte("FinTraitement", 638, 10, &E::FinTraitement),
       texte("Rappel", 648, 10, &E::Rappel),
       texte("RemanenceLait", 658, 10, &E::RemanenceLait),
       texte("RemanenceViande", 668, 10, &E::RemanenceViande),
       texte("TraitesEliminees", 678, 10, &E::TraitesEliminees),
       texte("ReserveLong1", 688, 40, &E::ReserveLong1),
       texte("ReserveLong2", 728, 40, &E::ReserveLong2),
       texte("ReserveCourt1", 768, 10, &E::ReserveCourt1),
       texte("ReserveCourt2", 778, 10, &E::ReserveCourt2)});
  return d;
}

}  // namespace korvel
