// The main window's repaint of a full agenda: 32,767 entries of the current year painted into the
// month grids, compared with reading the agenda file's bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <cstdlib>
#include <filesystem>

#include "Agenda.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "Rapport.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

void ecrireAgendaDeLAnnee() {
  static const char* const genres[] = {"Identification", "Mouvements", "Sanitaire", "Viande", "Divers", "Repro", "PSP", "Lait"};
  static const char* const objets[] = {"15 Aliment 1", "Rappel", "Chaleurs", "Prophylaxie", "Rendez-vous", "Rémanence"};
  const int annee = QDate::currentDate().year();
  const auto& d = EnrAgenda::disposition();
  std::string octets;
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrAgenda a;
    a.NumEnr = static_cast<std::int16_t>(n);
    a.DateRdv = formaterDate(DateCivile{annee, 1 + n % 12, 1 + n % 28});
    a.Genre = genres[n % 8];
    a.Objet = objets[n % 6];
    a.Animal = "FR" + std::to_string(1000000000 + n * 7);
    a.Lot = n % 3 ? "0002 Agnelles" : "";
    octets += d.encoderNeuf(a);
  }
  ecrireFichierEntier("\\Agendas\\Agenda.fic", octets);
  ecrireCompteur(compteurs::Agenda, kNumeroMax);
}

app::Agenda* fenetre = nullptr;

void LectureBruteAgenda(benchmark::State& state) {
  for (auto _ : state) {
    std::string b = lireBloc("\\Agendas\\Agenda.fic", 0, static_cast<std::size_t>(kNumeroMax) * 274);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(LectureBruteAgenda)->Unit(benchmark::kMillisecond);

void RechargeAgenda(benchmark::State& state) {
  for (auto _ : state) {
    fenetre->Recharge();
    QApplication::processEvents();
  }
}
BENCHMARK(RechargeAgenda)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path dossier = fs::temp_directory_path() / "korvel-bench-agenda";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  fs::current_path(dossier);
  korvel::preparerDonnees();
  korvel::bench::ecrireAgendaDeLAnnee();
  korvel::bench::fenetre = new korvel::app::Agenda;
  korvel::bench::fenetre->chargement();
  korvel::bench::fenetre->show();
  benchmark::Initialize(&argc, argv);
  korvel::bench::Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  const bool ok = rapport.conclure({{"RechargeAgenda", "LectureBruteAgenda", 30.0, 500}});
  benchmark::Shutdown();
  delete korvel::bench::fenetre;
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dossier);
  return ok || std::getenv("KORVEL_BENCH_SANS_CIBLE") ? 0 : 1;
}
