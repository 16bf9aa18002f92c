// The main window's repaint of a full agenda: 32,767 entries of the current year painted into the
// month grids once an entry changed, compared with reading the agenda file's bytes; and the same
// window activated again with the agenda unchanged (the breeder back from another window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>

#include "Agenda.h"
#include "Chemins.h"
#include "EnrAgenda.h"
#include "FichierEnregistrements.h"
#include "FermeComplete.h"
#include "Initialisation.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

app::Agenda* fenetre = nullptr;

void LectureBruteAgenda(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Agenda}));
  }
}
BENCHMARK(LectureBruteAgenda)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// Before each pass the first entry's kind changes, between two painted kinds: every month grid is
// written and drawn again.
void RechargeAgenda(benchmark::State& state) {
  Meilleur m(state);
  FichierEnregistrements<EnrAgenda> f(chemins::Agenda);
  int passe = 0;
  for (auto _ : state) {
    EnrAgenda e = f.lire(1);
    e.Genre = ++passe % 2 ? "Divers" : "Viande";
    if (!f.ecrire(1, e)) state.SkipWithError("écriture de l'agenda");
    const auto p = m.passage();
    fenetre->Recharge();
    QApplication::processEvents();
  }
}
BENCHMARK(RechargeAgenda)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void RechargeAgendaInchange(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    fenetre->Recharge();
    QApplication::processEvents();
  }
}
BENCHMARK(RechargeAgendaInchange)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("agenda-fenetre");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::ferme::ecrireAgenda(QDate::currentDate().year());
  korvel::bench::fenetre = new korvel::app::Agenda;
  korvel::bench::fenetre->chargement();
  korvel::bench::fenetre->show();
  const int statut =
      korvel::bench::executer(argc, argv, {korvel::bench::Comparaison{"RechargeAgenda", "LectureBruteAgenda", 30, 500},
                                    korvel::bench::Comparaison{"RechargeAgendaInchange", "LectureBruteAgenda", 4}});
  delete korvel::bench::fenetre;
  return statut;
}
