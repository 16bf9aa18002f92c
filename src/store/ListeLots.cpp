/*
 * Gathers the lots not marked deleted and builds the text under which a lot is shown.
 */
#include "ListeLots.h"

#include <cstdio>

#include "FichierEnregistrements.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

std::vector<EnrLot> lotsPresents() {
  std::vector<EnrLot> lots;
  parcourirCompte<EnrLot>(compteurs::Lots, [&](int, const EnrLot& lot) {
    if (!estSupprime(lot.NomLot)) lots.push_back(lot);
  });
  return lots;
}

std::string texteLot(int numLot, const std::string& nomLot) {
  char tampon[16];
  // The sign is written apart so that it takes no digit's place: -5 gives "-0005", where "%04d"
  // alone would give "-005".
  if (numLot < 0)
    std::snprintf(tampon, sizeof tampon, "-%04d", -numLot);
  else
    std::snprintf(tampon, sizeof tampon, "%04d", numLot);
  return std::string(tampon) + " " + rogner(nomLot);
}

}  // namespace korvel
