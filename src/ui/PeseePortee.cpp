#include "PeseePortee.h"

#include "AnnuaireFenetres.h"

namespace korvel::ui {
namespace {

// The litter of the weighing sheet being loaded by ouvrirPeseePortee.
std::optional<PorteePesee>& porteeEnChargement() {
  static std::optional<PorteePesee> portee;
  return portee;
}

}  // namespace

void ouvrirPeseePortee(const PorteePesee& portee) {
  if (QWidget* w = fenetre(kPeseePortee)) {
    if (auto* r = dynamic_cast<ReceveurPortee*>(w)) r->peserPortee(portee);
    afficher(kPeseePortee);
    return;
  }
  if (!estDisponible(kPeseePortee)) return;
  porteeEnChargement() = portee;
  afficher(kPeseePortee);
  porteeEnChargement().reset();
}

std::optional<PorteePesee> prendrePorteeAPeser() {
  std::optional<PorteePesee> p = std::move(porteeEnChargement());
  porteeEnChargement().reset();
  return p;
}

}  // namespace korvel::ui
