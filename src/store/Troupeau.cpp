#include "Troupeau.h"

#include "Chemins.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

const Disposition<EnrIdentite>& dispositionFiltreTroupeau() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Statut", "Destination"});
}

FichierEnregistrements<EnrIdentite> fichierIdentites() { return FichierEnregistrements<EnrIdentite>(chemins::Identites); }

}  // namespace

bool passeOptionTroupeau(int option, const EnrIdentite& i) { return option <= 0 || option == 1 + i.Destination; }

bool estPresent(const EnrIdentite& i) { return rogner(i.Statut).empty(); }

bool passeTroupeau(const EnrIdentite& i, const ChoixTroupeau& c) {
  return !estSupprime(i.NumNational) && (c.sortis || estPresent(i)) && passeOptionTroupeau(c.option, i);
}

void parcourirTroupeauOctets(const ChoixTroupeau& c, const Disposition<EnrIdentite>& champs,
                             const VisiteurIdentiteOctets& visiter) {
  const auto& filtre = dispositionFiltreTroupeau();
  EnrIdentite i{};
  fichierIdentites().parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int n, const char* slot) {
    filtre.decoder(slot, i);
    if (!passeTroupeau(i, c)) return;
    champs.decoder(slot, i);
    visiter(n, static_cast<const EnrIdentite&>(i), slot);
  });
}

void parcourirTroupeau(const ChoixTroupeau& c, const Disposition<EnrIdentite>& champs, const VisiteurIdentite& visiter) {
  parcourirTroupeauOctets(c, champs, [&](int n, const EnrIdentite& i, const char*) { visiter(n, i); });
}

void parcourirAnimauxNonSupprimesOctets(const Disposition<EnrIdentite>& champs, const VisiteurIdentiteOctets& visiter) {
  const auto& numero = dispositionReduite<EnrIdentite>({"NumNational"});
  EnrIdentite i{};
  fichierIdentites().parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int n, const char* slot) {
    numero.decoder(slot, i);
    if (estSupprime(i.NumNational)) return;
    champs.decoder(slot, i);
    visiter(n, static_cast<const EnrIdentite&>(i), slot);
  });
}

void parcourirAnimauxNonSupprimes(const Disposition<EnrIdentite>& champs, const VisiteurIdentite& visiter) {
  parcourirAnimauxNonSupprimesOctets(champs, [&](int n, const EnrIdentite& i, const char*) { visiter(n, i); });
}

void parcourirAnimauxListesOctets(const std::vector<int>& numeros, const Disposition<EnrIdentite>& champs,
                                  const VisiteurIdentiteOctets& visiter) {
  const NumerosVoulus voulu = numerosVoulus(numeros, dernierEnregistrement(compteurs::Identites));
  if (voulu.plusHaut == 0) return;
  EnrIdentite i{};
  fichierIdentites().parcourirOctets(voulu.plusHaut, [&](int n, const char* slot) {
    if (!voulu[n]) return;
    champs.decoder(slot, i);
    visiter(n, static_cast<const EnrIdentite&>(i), slot);
  });
}

void parcourirAnimauxListes(const std::vector<int>& numeros, const Disposition<EnrIdentite>& champs,
                            const VisiteurIdentite& visiter) {
  parcourirAnimauxListesOctets(numeros, champs, [&](int n, const EnrIdentite& i, const char*) { visiter(n, i); });
}

}  // namespace korvel
