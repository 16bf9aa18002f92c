// The correction of a group from its consultation sheet on a full-size farm: 32,767 animals, each
// with its first placement and its first weighing. Measured: a group of 100 animals (the last ones
// of the files, so that every search runs to the end) takes a new lot, which rewrites each animal's
// identity, first placement and first weighing; against reading the raw bytes of the three files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "CorrectionGroupe.h"
#include "Dates.h"
#include "FermeComplete.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "Texte.h"

namespace korvel::bench {
namespace {

constexpr int kGroupe = 100;

void LectureBruteTroisFichiers(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Identites, compteurs::AnimLots.fichier, compteurs::Viande.fichier}));
  }
}
BENCHMARK(LectureBruteTroisFichiers)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void CorrectionGroupeCentAnimaux(benchmark::State& state) {
  std::vector<int> numeros;
  for (int n = ferme::kAnimaux - kGroupe + 1; n <= ferme::kAnimaux; ++n) numeros.push_back(n);
  SaisieAnimal chargee;
  chargee.lot = rogner(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(numeros.front()).Lot);
  SaisieAnimal saisie = chargee;
  saisie.lot = "0007 Finition";
  Meilleur m(state);
  for (auto _ : state) {
    entree::BilanGroupe bilan;
    const auto p = m.passage();
    const Resultat r = entree::enregistrerCorrectionGroupe(numeros, chargee, saisie, bilan);
    if (!r || bilan.animaux.size() != static_cast<std::size_t>(kGroupe)) state.SkipWithError("correction en échec");
  }
  // The last animal's first weighing, at the end of the file, did take the lot.
  if (rogner(FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).lire(ferme::kAnimaux).Lot) !=
      "0007 Finition")
    state.SkipWithError("pesée non corrigée");
}
BENCHMARK(CorrectionGroupeCentAnimaux)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("correction-groupe");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();
  korvel::bench::ferme::ecrirePeseesTroupeau();

  using korvel::bench::Comparaison;
  const int statut = korvel::bench::executer(
      argc, argv, {Comparaison{"CorrectionGroupeCentAnimaux", "LectureBruteTroisFichiers", 5, 300}});
  return statut;
}
