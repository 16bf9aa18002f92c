// The exit of one animal on a full-size farm: 32,767 animals and lots, full lists of buyers and
// carriers, a journal of 32,766 exits whose only event of the animal is record 1. Measured: the
// loading of Ident_Sorties (the lists filled, the journal searched from its end down to record 1)
// against reading the raw bytes of the files it reads, and its save (the journal searched again,
// the exit, identity and journal records written) against reading the raw bytes of the journal.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Chemins.h"
#include "Dates.h"
#include "FermeComplete.h"
#include "IdentSorties.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

constexpr int kAnimal = 20000;

void LectureBruteSortie(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::Portees.fichier, compteurs::TiersCliAnim.fichier,
                                       compteurs::TiersFournDiv.fichier, compteurs::Lots.fichier, chemins::Categories}));
  }
}
BENCHMARK(LectureBruteSortie)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void LectureBruteJournal(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::Portees.fichier}));
  }
}
BENCHMARK(LectureBruteJournal)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void ChargementSortie(benchmark::State& state) {
  Meilleur m(state);
  partage::NumAnimalCourant = kAnimal;
  for (auto _ : state) {
    auto* f = new sorties::Ident_Sorties;
    {
      const auto p = m.passage();
      f->chargement();
    }
    state.PauseTiming();
    if (f->findChild<QComboBox*>("Combo1_1")->count() < 30000) state.SkipWithError("liste des clients incomplète");
    if (f->findChild<QComboBox*>("Combo1_0")->currentText().trimmed() != "E  Sortie Elevage")
      state.SkipWithError("journal non parcouru");
    delete f;
    state.ResumeTiming();
  }
}
BENCHMARK(ChargementSortie)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void EnregistrementSortie(benchmark::State& state) {
  Meilleur m(state);
  partage::NumAnimalCourant = kAnimal;
  const auto taille = fs::file_size(chemin(compteurs::Portees.fichier));
  for (auto _ : state) {
    state.PauseTiming();
    auto* f = new sorties::Ident_Sorties;
    f->chargement();
    state.ResumeTiming();
    {
      const auto p = m.passage();
      f->enregistrer();
    }
    state.PauseTiming();
    if (lireCompteur(compteurs::Portees) != ferme::kEvenementsPortees + 1) state.SkipWithError("événement non ajouté");
    // The journal back as it was, for the next pass.
    fs::resize_file(chemin(compteurs::Portees.fichier), taille);
    ecrireCompteur(compteurs::Portees, ferme::kEvenementsPortees);
    delete f;
    state.ResumeTiming();
  }
}
BENCHMARK(EnregistrementSortie)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("sorties");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  namespace ferme = korvel::bench::ferme;
  ferme::ecrireTroupeau();
  ferme::ecrireLots();
  ferme::ecrireCartes(korvel::compteurs::TiersCliAnim, "Négoce bestiaux");
  ferme::ecrireCartes(korvel::compteurs::TiersFournDiv, "Transports");
  ferme::ecrireJournalPortees(korvel::bench::kAnimal);

  using korvel::bench::Comparaison;
  const int statut = korvel::bench::executer(argc, argv,
                                             {Comparaison{"ChargementSortie", "LectureBruteSortie", 5, 300},
                                              Comparaison{"EnregistrementSortie", "LectureBruteJournal", 5, 300}});
  return statut;
}
