#pragma once
// Full registers of breeding animals for the benchmarks: 32,767 ewes or rams, each with a full
// pedigree of fourteen ancestors, numbers in the three formats ("Nouveau", "Ancien", "Libre"),
// breeds, origins and remarks, one in a hundred deleted.
#include <cstdio>
#include <string>

#include "Compteur.h"
#include "EnrReproducteur.h"
#include "Fichiers.h"

namespace korvel::bench::reproducteurs {

inline constexpr int kAnimaux = kNumeroMax;

inline const char* const kRaces[] = {"Lacaune Lait", "Lacaune Viande", "Texel", "Suffolk", "Île-de-France", "Rouge de l'Ouest",
                              "Berrichon du Cher", "Charollais", "Blanche du Massif Central", "Mérinos d'Arles"};
inline const char* const kOrigines[] = {"GAEC du Larzac", "EARL des Causses", "Bergerie de l'Aubrac", "Coopérative de Réquista",
                                 "SCEA du Lévézou", "Élevage Bénézech"};
inline const char* const kRemarques[] = {"", "Bonne mère, agnelages faciles", "Boiterie en 2009",
                                  "Production laitière au-dessus de la moyenne du troupeau", "Achetée avec sa portée"};

// The identification number of animal n of a register, in the format n calls for.
inline std::string numero(char sexe, int n) {
  char t[32];
  switch (n % 3) {
    case 0: std::snprintf(t, sizeof t, "FR_%03d_%03d_%05d", sexe == 'F' ? 120 : 812, n % 1000, n); break;
    case 1: std::snprintf(t, sizeof t, "FR_%02d_%03d_%03d_A%04d", n % 100, (n / 7) % 1000, (n / 3) % 1000, n % 10000); break;
    default: std::snprintf(t, sizeof t, "%s du Causse %d", sexe == 'F' ? "Brebis" : "Bélier", n); break;
  }
  return t;
}

inline void ecrireRegistre(const Compteur& c, char sexe) {
  const auto& d = EnrReproducteur::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kAnimaux) * 2067);
  for (int n = 1; n <= kAnimaux; ++n) {
    EnrReproducteur r = d.vierge();
    r.Numero = static_cast<std::int16_t>(n);
    r.NumNational = n % 100 == 0 ? "@@@" : numero(sexe, n);
    r.CodePays = "FR";
    r.Race = kRaces[n % 10];
    r.Inscrit = static_cast<std::int16_t>(n % 2);
    r.Origine = kOrigines[n % 6];
    r.RangPortee = static_cast<std::int16_t>(1 + n % 6);
    for (int k = 0; k < 14; ++k) {
      EnrAscendant& a = r.Ascendant[static_cast<std::size_t>(k)];
      a.Race = std::string(" ") + kRaces[(n + k) % 10];
      a.Inscrit = static_cast<std::int16_t>((n + k) % 2);
      const std::string anc = numero(k % 2 == 0 ? 'F' : 'M', (n * 14 + k) % kAnimaux + 1);
      a.NumNational = anc.substr(0, 20);
      a.Nom = anc;
    }
    r.Observation = kRemarques[n % 5];
    octets += std::string(d.encoderNeuf(r));
  }
  ecrireFichierEntier(c.fichier, octets);
  ecrireCompteur(c, kAnimaux);
}

}  // namespace korvel::bench::reproducteurs
