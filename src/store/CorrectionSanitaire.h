#pragma once
// The save of a corrected health intervention of the health register: the one record rewritten in
// place, its agenda entries planned again from its prescription lines (the entries of its earlier
// saves cancelled first, so that one set stays live) and the animal's health state when a milk
// withdrawal results. Every check and every number is taken before the first write.
#include <string_view>
#include <vector>

#include "EnrMedic.h"
#include "EnrOrdo.h"
#include "Resultat.h"

namespace korvel {

// Rewrites intervention `numero` as `e` (its NumEnr set to `numero`): `lignes` are the prescription
// lines the sheet lists, in its order; `observation` the observation as typed (the agenda keeps its
// first 120 characters). The agenda entries of kind "Sanitaire" of this record (trimmed Genre,
// NumActe = `numero`) are cancelled, the entries of the plan appended after the count of
// CourAgenda.fic, and the state of animal e.NumAnimal rewritten when the plan ends a withdrawal
// (an animal number outside the animal files has no state to rewrite). Refused before any write
// when the agenda cannot number the new entries. A failed write stops the save; the message names
// the file and says what the earlier writes left.
Resultat corrigerInterventionSanitaire(int numero, EnrMedic e, const std::vector<EnrOrdo>& lignes,
                                       std::string_view observation);

}  // namespace korvel
