#include "Chemins.h"
#include "CorrectionGroupe.h"

#include <algorithm>
#include <map>

#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "PlanEcriture.h"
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
  // Each file once, animal after animal: the identities, the placements, the weighings; each write
  // belongs to its animal. Last the hand-off file.
  PlanEcriture plan;
  for (std::size_t i = 0; i < corrigees.size(); ++i)
    plan.enregistrement(chemins::Identites, bilan.animaux[i].n, corrigees[i], static_cast<int>(i));
  const std::size_t finIdentites = plan.taille();
  std::vector<std::pair<std::size_t, EnrViande>> premieres;
  for (std::size_t i = 0; i < bilan.animaux.size(); ++i) {
    const auto v = voulus.find(anciens[i]);
    if (v == voulus.end() || v->second != static_cast<int>(i)) continue;
    if (const auto l = premiersLots.find(anciens[i]); l != premiersLots.end())
      plan.enregistrement(compteurs::AnimLots.fichier, l->second,
                          placementCorrige(lots.lire(l->second), chargee, saisie, l->second), static_cast<int>(i));
    if (const auto p = premieresPesees.find(anciens[i]); p != premieresPesees.end())
      premieres.emplace_back(i, peseeCorrigeeGroupe(pesees.lire(p->second), chargee, saisie, p->second));
  }
  const std::size_t finPlacements = plan.taille();
  for (auto& [i, p] : premieres)
    plan.enregistrement(compteurs::Viande.fichier, p.NumEnr, std::move(p), static_cast<int>(i));
  const std::size_t finPesees = plan.taille();
  const AnimalCorrige& a = bilan.animaux.back();
  plan.ecriture(
      Emplacement::fichierEntier(chemins::CourAnimal),
      [&a] { return ecrireCourAnimalBandeNue(std::to_string(a.n), a.numNational, a.bande, a.ordre); },
      static_cast<int>(bilan.animaux.size() - 1));

  int faites = 0;
  Resultat r = plan.executer(faites);
  if (r) return r;
  // A failure: the file and the animal, and what stays corrected.
  const std::size_t i = static_cast<std::size_t>(faites);
  const char* fait =
      i < finIdentites ? "les fiches d'identité des animaux avant lui sont corrigées, leurs placements et leurs pesées "
                         "ne le sont pas encore."
      : i < finPlacements ? "les fiches d'identité de tous les animaux et les placements des animaux avant lui sont "
                            "corrigés, leurs pesées ne le sont pas encore."
      : i < finPesees ? "les fiches d'identité et les placements de tous les animaux, et les pesées des animaux avant "
                        "lui sont corrigés."
                      : "tous les animaux sont corrigés ; seul le fichier de passage n'a pas été réécrit.";
  r.message += "\rLa correction s'est arrêtée à l'animal " +
               nomAnimalGroupe(bilan.animaux[static_cast<std::size_t>(plan[i].partie)]) + " : " + fait +
               "\rUn nouvel « Enregistrement » reprend la correction.";
  return r;
}

}  // namespace korvel::entree
