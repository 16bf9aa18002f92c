#include "TacheDeFond.h"

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

namespace korvel {
namespace {

Fils filsDeDepart() {
  const char* v = std::getenv("KORVEL_FILS");
  const std::string_view choix = v ? v : "";
  if (choix == "jamais") return Fils::Jamais;
  if (choix == "toujours") return Fils::Toujours;
  return Fils::SelonLesCoeurs;
}

std::atomic<Fils>& reglage() {
  static std::atomic<Fils> r{filsDeDepart()};
  return r;
}

// At least two of the cores the program may run on are free: their count less the load average
// of the last minute.
bool deuxCoeursLibres() {
  double coeurs = std::thread::hardware_concurrency();
#ifdef __linux__
  cpu_set_t permis;
  if (sched_getaffinity(0, sizeof permis, &permis) == 0) coeurs = CPU_COUNT(&permis);
  double charge = 0;
  if (getloadavg(&charge, 1) == 1) coeurs -= charge;
#endif
  return coeurs >= 2;
}

}  // namespace

void fixerFils(Fils f) { reglage().store(f); }
Fils fils() { return reglage().load(); }

bool filPropre(Besoin b) {
  const Fils f = fils();
  if (f != Fils::SelonLesCoeurs) return f == Fils::Toujours;
  return b == Besoin::Aucun || deuxCoeursLibres();
}

}  // namespace korvel
