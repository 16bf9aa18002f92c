#include "InterventionRepro.h"

#include <utility>

namespace korvel::ui {
namespace {

std::function<EvenementReproSaisi()>& lectureEvenementRepro() {
  static std::function<EvenementReproSaisi()> l;
  return l;
}

std::function<void()>& rechargementRepro() {
  static std::function<void()> r;
  return r;
}

}  // namespace

EvenementReproSaisi evenementReproSaisi() {
  return lectureEvenementRepro() ? lectureEvenementRepro()() : EvenementReproSaisi{};
}

void rechargerRepro() {
  if (rechargementRepro()) rechargementRepro()();
}

void definirEvenementRepro(std::function<EvenementReproSaisi()> lire, std::function<void()> recharger) {
  lectureEvenementRepro() = std::move(lire);
  rechargementRepro() = std::move(recharger);
}

}  // namespace korvel::ui
