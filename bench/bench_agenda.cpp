// Reading the whole agenda of a full-size farm: 32,767 entries of 274 bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Rapport.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

void ecrireAgendaComplet() {
  creerDossier("\\Agendas");
  static const char* const genres[] = {"Identification", "Mouvements", "Sanitaire", "Viande", "Divers", "Repro", "PSP"};
  static const char* const lots[] = {"0001 Brebis", "0002 Agnelles", "0003 Béliers", "0004 Agneaux", ""};
  static const char* const objets[] = {"15 Aliment 1", "Rappel", "Chaleurs", "Pesée", "Rendez-vous", "Traitement"};
  const auto& d = EnrAgenda::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kNumeroMax) * 274);
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrAgenda a;
    a.NumEnr = static_cast<std::int16_t>(n);
    a.DateRdv = formaterDate(DateCivile{2020 + n % 7, 1 + n % 12, 1 + n % 28});
    a.Genre = genres[n % 7];
    a.NumActe = static_cast<std::int16_t>(n / 3);
    a.Objet = objets[n % 6];
    a.Animal = "FR" + std::to_string(1000000000 + n * 7);
    a.Lot = lots[n % 5];
    a.Observation = n % 5 ? "" : "Prévoir le vétérinaire à 9 h, rappel à la fin du mois";
    octets += d.encoderNeuf(a);
  }
  ecrireFichierEntier("\\Agendas\\Agenda.fic", octets);
  ecrireCompteur(compteurs::Agenda, kNumeroMax);
}

void LectureBruteAgenda(benchmark::State& state) {
  for (auto _ : state) {
    std::string b = lireBloc("\\Agendas\\Agenda.fic", 0, static_cast<std::size_t>(kNumeroMax) * 274);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(LectureBruteAgenda)->Unit(benchmark::kMillisecond);

void LectureDecodeeAgenda(benchmark::State& state) {
  FichierEnregistrements<EnrAgenda> f("\\Agendas\\Agenda.fic");
  for (auto _ : state) {
    // What the main window does when it paints the year: every entry decoded and looked at.
    long vus = 0;
    f.parcourir(lireCompteur(compteurs::Agenda), [&](int, const EnrAgenda& a) { vus += a.NumActe + static_cast<long>(a.Genre.size()); });
    benchmark::DoNotOptimize(vus);
  }
}
BENCHMARK(LectureDecodeeAgenda)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  const fs::path dossier = fs::temp_directory_path() / "korvel-bench";
  fs::create_directories(dossier);
  fs::current_path(dossier);
  korvel::bench::ecrireAgendaComplet();
  benchmark::Initialize(&argc, argv);
  korvel::bench::Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  const bool ok = rapport.conclure({{"LectureDecodeeAgenda", "LectureBruteAgenda", 3.0, 0}});
  // The test run only checks that the benchmarks run; timings there are not representative.
  const bool sansCible = std::getenv("KORVEL_BENCH_SANS_CIBLE") != nullptr;
  benchmark::Shutdown();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dossier);
  return ok || sansCible ? 0 : 1;
}
