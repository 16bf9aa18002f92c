#include "Chemins.h"
#include "CorrectionGroupe.h"

#include <algorithm>
#include <map>

#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ReglesEntree.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::entree {
namespace {

std::string nomAnimalGroupe(const AnimalCorrige& a) {
  return "N° " + std::to_string(a.n) + " (" + a.numNational + ")";
}

// The first record of each wanted national number among records 1 to the count of `c`, the file
// read once, decoding only the number. Records marked deleted are passed over when `sansSupprimes`.
template <class T>
std::map<std::string, int> premiersParNumero(const Compteur& c, const std::map<std::string, int>& voulus,
                                             bool sansSupprimes) {
  std::map<std::string, int> trouves;
  if (voulus.empty()) return trouves;
  const FichierEnregistrements<T> f{std::string(c.fichier)};
  f.parcourirChamps(std::min(lireCompteur(c), f.nombreEnregistrements()), {"NumNational"},
                    [&](int r, const T& e) {
                      if (sansSupprimes && estSupprime(e.NumNational)) return;
                      const std::string numero = rogner(e.NumNational);
                      if (numero.empty() || !voulus.count(numero)) return;
                      trouves.emplace(numero, r);  // the first one stays
                    });
  return trouves;
}

}  // namespace

EnrViande peseeCorrigeeGroupe(const EnrViande& lue, const SaisieAnimal& chargee, const SaisieAnimal& saisie, int r) {
  SaisieAnimal s = chargee;
  s.categorie = saisie.categorie;
  s.lot = saisie.lot;
  return peseeCorrigee(lue, chargee, s, r);
}

Resultat enregistrerCorrectionGroupe(const std::vector<int>& numeros, const SaisieAnimal& chargee,
                                     const SaisieAnimal& saisie, BilanGroupe& bilan) {
  bilan = BilanGroupe{};
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  const int dernier = identites.nombreEnregistrements();
  // Nothing changed on the sheet: every record and the hand-off file stay as they are.
  const bool change = !(saisie == chargee);

  // The animals and their new identities, every one checked before anything is written.
  std::vector<EnrIdentite> corrigees;
  std::vector<std::string> anciens;   // the national number each identity held before
  std::map<std::string, int> voulus;  // those numbers, each with its first animal
  for (int n : numeros) {
    if (n < 1 || n > dernier) continue;
    const EnrIdentite lue = identites.lire(n);
    if (estSupprime(lue.NumNational)) continue;
    EnrIdentite e = identiteCorrigee(lue, chargee, saisie, n);
    AnimalCorrige a{n, rogner(e.NumNational), e.Bande, rogner(e.Ordre)};
    if (change && (!texteSaisissable(a.numNational) || !texteSaisissable(a.ordre)))
      return Resultat::echec("L'animal " + nomAnimalGroupe(a) +
                             " a un numéro ou un ordre que le fichier de passage ne peut pas garder "
                             "(guillemet ou retour à la ligne).\rRien n'a été enregistré.");
    anciens.push_back(rogner(lue.NumNational));
    if (!anciens.back().empty()) voulus.emplace(anciens.back(), static_cast<int>(bilan.animaux.size()));
    bilan.animaux.push_back(std::move(a));
    corrigees.push_back(std::move(e));
  }
  if (!change || bilan.animaux.empty()) return Resultat::reussite();

  // The first placement and the first weighing of every animal, one pass over each file; two
  // listed animals that bear one number share them (rewritten once, for the first).
  const auto premiersLots = premiersParNumero<EnrAnimLot>(compteurs::AnimLots, voulus, false);
  const auto premieresPesees = premiersParNumero<EnrViande>(compteurs::Viande, voulus, true);
  const FichierEnregistrements<EnrAnimLot> lots{std::string(compteurs::AnimLots.fichier)};
  const FichierEnregistrements<EnrViande> pesees{std::string(compteurs::Viande.fichier)};
  std::vector<EnrAnimLot> placements;
  std::vector<EnrViande> premieres;
  std::vector<std::size_t> animalDuPlacement, animalDeLaPesee;
  for (std::size_t i = 0; i < bilan.animaux.size(); ++i) {
    const auto v = voulus.find(anciens[i]);
    if (v == voulus.end() || v->second != static_cast<int>(i)) continue;
    if (const auto l = premiersLots.find(anciens[i]); l != premiersLots.end()) {
      placements.push_back(placementCorrige(lots.lire(l->second), chargee, saisie, l->second));
      animalDuPlacement.push_back(i);
    }
    if (const auto p = premieresPesees.find(anciens[i]); p != premieresPesees.end()) {
      premieres.push_back(peseeCorrigeeGroupe(pesees.lire(p->second), chargee, saisie, p->second));
      animalDeLaPesee.push_back(i);
    }
  }

  // A failure: the file and the animal, and what stays corrected.
  const auto arret = [&](Resultat r, std::size_t animal, const char* fait) {
    r.message += "\rLa correction s'est arrêtée à l'animal " + nomAnimalGroupe(bilan.animaux[animal]) + " : " + fait +
                 "\rUn nouvel « Enregistrement » reprend la correction.";
    return r;
  };
  int faits = 0;
  {
    std::vector<std::pair<int, const EnrIdentite*>> l;
    for (std::size_t i = 0; i < corrigees.size(); ++i) l.emplace_back(bilan.animaux[i].n, &corrigees[i]);
    if (Resultat r = identites.ecrirePlusieurs(l, faits); !r)
      return arret(std::move(r), static_cast<std::size_t>(faits),
                   "les fiches d'identité des animaux avant lui sont corrigées, leurs placements et leurs pesées "
                   "ne le sont pas encore.");
  }
  {
    std::vector<std::pair<int, const EnrAnimLot*>> l;
    for (const EnrAnimLot& p : placements) l.emplace_back(p.NumEnr, &p);
    if (Resultat r = lots.ecrirePlusieurs(l, faits); !r)
      return arret(std::move(r), animalDuPlacement[static_cast<std::size_t>(faits)],
                   "les fiches d'identité de tous les animaux et les placements des animaux avant lui sont "
                   "corrigés, leurs pesées ne le sont pas encore.");
  }
  {
    std::vector<std::pair<int, const EnrViande*>> l;
    for (const EnrViande& p : premieres) l.emplace_back(p.NumEnr, &p);
    if (Resultat r = pesees.ecrirePlusieurs(l, faits); !r)
      return arret(std::move(r), animalDeLaPesee[static_cast<std::size_t>(faits)],
                   "les fiches d'identité et les placements de tous les animaux, et les pesées des animaux avant "
                   "lui sont corrigés.");
  }
  const AnimalCorrige& a = bilan.animaux.back();
  if (Resultat r = ecrireCourAnimalBandeNue(std::to_string(a.n), a.numNational, a.bande, a.ordre); !r)
    return arret(std::move(r), bilan.animaux.size() - 1,
                 "tous les animaux sont corrigés ; seul le fichier de passage n'a pas été réécrit.");
  return Resultat::reussite();
}

}  // namespace korvel::entree
