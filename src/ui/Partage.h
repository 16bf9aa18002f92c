#pragma once
// The shared variables of the program: what windows hand to one another besides the data files.
// One instance for the whole run; windows read and set them as they open and choose.
#include <QString>
#include <array>
#include <cstdint>

namespace korvel::partage {

inline QString DateDuJour;          // today's date "dd/mm/yyyy", set at start-up
inline QString SuffixeTitre;        // short text naming the farm, appended to captions
inline QString JourChoisi;          // the agenda day picked in the main window
inline int IndexDateCalendrier = 0; // which date box the pop-up calendar of the current window fills
inline QString FormAppelante;       // how a reference editor was opened
inline std::int16_t NumAnimalCourant = 0;
inline QString IdentAnimalCourant;
inline std::int16_t NbAnimalCourant = 0;
inline QString LotCourant;
inline std::int16_t NumLotCourant = 0;
inline std::int16_t NumMedicCourant = 0;
inline std::int16_t NumOrdoCourant = 0;
inline std::int16_t NumReproCourant = 0;
inline std::int16_t NumPorteeCourante = 0;
inline std::array<int, 2> FiltreTroupeau{0, 0};  // herd option last clicked, "Sortis" box
inline int VueAgnelagesPrevus = 0;
inline int VueSevragesPrevus = 0;
inline int LotOuvert = 0;
inline int Lot0Ouvert = 0;
inline int AvecInterventionSanitaire = 0;
inline int IndexComboFormat = 0;
inline QString CourAnimalNumNational;
inline QString CourAnimalBande;
inline QString CourAnimalOrdre;
inline QString CourAnimalReserve;

// Puts every variable back to its value at start-up (the test kit calls it between tests).
void reinitialiser();

}  // namespace korvel::partage
