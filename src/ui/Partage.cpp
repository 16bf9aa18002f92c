#include "Partage.h"

namespace korvel::partage {

void reinitialiser() {
  DateDuJour.clear();
  SuffixeTitre.clear();
  JourChoisi.clear();
  IndexDateCalendrier = 0;
  FormAppelante.clear();
  NumAnimalCourant = 0;
  IdentAnimalCourant.clear();
  NbAnimalCourant = 0;
  LotCourant.clear();
  NumLotCourant = NumMedicCourant = NumOrdoCourant = NumReproCourant = NumPorteeCourante = 0;
  FiltreTroupeau = {0, 0};
  VueAgnelagesPrevus = VueSevragesPrevus = 0;
  LotOuvert = Lot0Ouvert = 0;
  AvecInterventionSanitaire = 0;
  IndexComboFormat = 0;
  CourAnimalNumNational.clear();
  CourAnimalBande.clear();
  CourAnimalOrdre.clear();
  CourAnimalReserve.clear();
}

}  // namespace korvel::partage
