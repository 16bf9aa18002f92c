// Reading the whole agenda of a full-size farm (32,767 entries of 274 bytes) as the main window
// reads it to paint the year, against reading the file's raw bytes.
#include <benchmark/benchmark.h>

#include "Chemins.h"
#include "FermeComplete.h"
#include "Initialisation.h"
#include "Programme.h"
#include "Rapport.h"
#include "ReglesAgenda.h"

namespace korvel::bench {
namespace {

void LectureBruteAgenda(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Agenda}));
  }
}
BENCHMARK(LectureBruteAgenda)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// Every entry decoded as far as the month grids show it: its day and how it is painted.
void LectureDecodeeAgenda(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(app::joursPeints());
  }
}
BENCHMARK(LectureDecodeeAgenda)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  const korvel::bench::DossierDuBanc dossier("agenda");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::ferme::ecrireAgenda(2020);
  const int statut = korvel::bench::executer(
      argc, argv, {korvel::bench::Comparaison{"LectureDecodeeAgenda", "LectureBruteAgenda", 3, 0}});
  return statut;
}
