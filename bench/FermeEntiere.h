#pragma once
// The whole full-size farm, every file the program reads, written into the current folder (which
// holds a first-run folder): the flock, its lactations, lots, places, crops, careers, health
// interventions and the agenda, whose health entries span past years while the main window shows
// this year's. The farm generator and the benchmarks that start the program on it write it so.
#include <ctime>

#include "Dates.h"
#include "FermeCarriere.h"
#include "FermeComplete.h"
#include "FermeLactation.h"

namespace korvel::bench {

inline void ecrireFermeEntiere() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  ferme::ecrireTroupeau();
  lactation::ecrireLactationsTroupeau(dateDuJourSysteme());
  ferme::ecrireLots();
  ferme::ecrireLieuxComplets();
  ferme::ecrireCultures();
  ferme::ecrireCarrieres();
  ferme::ecrireSanitaire();
  ferme::ecrireAgenda(tm.tm_year + 1900);
}

}  // namespace korvel::bench
