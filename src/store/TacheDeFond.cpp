#include "TacheDeFond.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace korvel {
namespace {

Fils filsDeDepart() {
  const char* v = std::getenv("KORVEL_FILS");
  return v && std::string_view(v) == "jamais" ? Fils::Jamais : Fils::Toujours;
}

std::atomic<Fils>& reglage() {
  static std::atomic<Fils> r{filsDeDepart()};
  return r;
}

}  // namespace

void fixerFils(Fils f) { reglage().store(f); }
Fils fils() { return reglage().load(); }

bool filPropre() { return fils() == Fils::Toujours; }

}  // namespace korvel
