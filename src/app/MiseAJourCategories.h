#pragma once
// The update of the young animals' categories by age, run when the program ends by its logo.
#include <string>

#include "Resultat.h"

namespace korvel {

inline constexpr const char* kAgneauxMoins60Jours = "Agneaux < 60 jours";
inline constexpr const char* kAgneauxMoins1An = "Agneaux < 1 an";

// The young category an animal of `ageJours` days belongs to, or nothing past one year (365 days).
const char* categorieJeune(long ageJours);

// For every animal of the register that is present (not deleted, not gone out), has a birth date
// and is in one of the two young categories, sets the category its age calls for: below 60 days
// "Agneaux < 60 jours", from 60 days to below 365 "Agneaux < 1 an". An animal of a year or more
// keeps its category: the breeder chooses the adult one. Only the category field is rewritten.
// `changes` receives the number of animals moved.
Resultat mettreAJourCategoriesJeunes(const std::string& dateDuJour, int* changes = nullptr);

}  // namespace korvel
