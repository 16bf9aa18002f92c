#include "FichierLots.h"

#include <cstdio>

#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

std::string texteLot(int numLot, const std::string& nomLot) {
  char tampon[16];
  if (numLot < 0)
    std::snprintf(tampon, sizeof tampon, "-%04d", -numLot);
  else
    std::snprintf(tampon, sizeof tampon, "%04d", numLot);
  return std::string(tampon) + " " + rogner(nomLot);
}

void parcourirLots(const std::function<void(int, const EnrLot&)>& visiter, bool nomEtNumero) {
  const auto& d = nomEtNumero ? dispositionReduite<EnrLot>({"NumLot", "NomLot"}) : EnrLot::disposition();
  parcourirCompte<EnrLot>(
      compteurs::Lots,
      [&](int n, const EnrLot& lot) {
        if (!estSupprime(lot.NomLot)) visiter(n, lot);
      },
      d);
}

std::optional<EnrLot> lireLot(int numero) {
  const FichierEnregistrements<EnrLot> f{std::string(compteurs::Lots.fichier)};
  if (numero < 1 || numero > f.nombreEnregistrements()) return std::nullopt;
  return f.lire(numero);
}

}  // namespace korvel
