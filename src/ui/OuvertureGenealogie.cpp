#include "OuvertureGenealogie.h"

#include <utility>

namespace korvel::ui {
namespace {

std::function<void(const AnimalGenealogie&)>& ouverture() {
  static std::function<void(const AnimalGenealogie&)> o;
  return o;
}

}  // namespace

void ouvrirGenealogieCons(const AnimalGenealogie& animal) {
  if (ouverture()) ouverture()(animal);
}

void definirOuvertureGenealogieCons(std::function<void(const AnimalGenealogie&)> ouvrir) {
  ouverture() = std::move(ouvrir);
}

}  // namespace korvel::ui
