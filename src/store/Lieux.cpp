/*
 * Lists the live cards of a counted file; a count of 12 over 9 records reads 9, and a negative
 * count lists nothing.
 */
#include "Lieux.h"

#include <algorithm>

#include "EnrTiers.h"
#include "FichierEnregistrements.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

std::vector<Lieu> lireLieux(const Compteur& c) {
  std::vector<Lieu> lieux;
  const FichierEnregistrements<EnrTiers> f{std::string(c.fichier)};
  f.parcourir(std::clamp(lireCompteur(c), 0, f.nombreEnregistrements()), [&](int, const EnrTiers& t) {
    if (!estSupprime(t.Libelle)) lieux.push_back({rogner(t.Libelle), t.Numero});
  });
  return lieux;
}

}  // namespace korvel
