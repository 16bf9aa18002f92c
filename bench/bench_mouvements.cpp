// The lots window of a full-size farm: 32,767 lots each naming its current stay, 32,767 stays,
// 32,767 animals, 32,767 parcels with one crop each and 32,767 buildings. Measured: the reload of
// the lots grid (the lots read, ordered and the grid filled and painted), the fill of the flock's
// movement history (every stay, newest first), and the opening of each of the four registers (its
// grid built from the files), each against reading the raw bytes of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "Dates.h"
#include "FermeComplete.h"
#include "Grille.h"
#include "HistoriqueMouvements.h"
#include "Initialisation.h"
#include "ModuleMouvements.h"
#include "Mouvements.h"
#include "MvtsCateg.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"

namespace korvel::bench {
namespace {

// The lots window, loaded once, shown offscreen at a usual size.
mouvements::Mouvements& lots() {
  static mouvements::Mouvements* f = [] {
    auto* f = qobject_cast<mouvements::Mouvements*>(ui::charger("Mouvements"));
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// The view brought up to date and painted, as the breeder sees it (measured apart: the paths'
// targets are about reading the files and filling the grid).
void peindre(ui::Grille* g) {
  QApplication::processEvents();
  g->viewport()->repaint();
}

void LectureBruteLots(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\Lots.fic"}));
}
BENCHMARK(LectureBruteLots)->Unit(benchmark::kMillisecond);

void LectureBruteSejours(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\MvtLots.fic"}));
}
BENCHMARK(LectureBruteSejours)->Unit(benchmark::kMillisecond);

// The grid rebuilt from the lot file. The view paints it afterwards, out of the measure.
void RechargeLots(benchmark::State& state) {
  auto& f = lots();
  for (auto _ : state) {
    f.Recharge();
    state.PauseTiming();
    peindre(f.grille());
    state.ResumeTiming();
  }
  if (f.grille()->lignes() != ferme::kLotsFerme + 1) state.SkipWithError("grille des lots incomplète");
}
BENCHMARK(RechargeLots)->Unit(benchmark::kMillisecond);

// The flock history shown and filled from the stay file, its painting out of the measure.
void HistoriqueTroupeau(benchmark::State& state) {
  auto& f = lots();
  mouvements::HistoriqueMouvements* histo = nullptr;
  for (auto _ : state) {
    f.AfficherSuiviTroupeau();
    state.PauseTiming();
    if (!histo) histo = qobject_cast<mouvements::HistoriqueMouvements*>(ui::fenetre("Mouvements_Troupeau_Histo"));
    if (histo) peindre(histo->grille());
    state.ResumeTiming();
  }
  if (!histo || histo->grille()->lignes() != ferme::kSejoursFerme + 1) state.SkipWithError("historique incomplet");
}
BENCHMARK(HistoriqueTroupeau)->Unit(benchmark::kMillisecond);

void LectureBruteEffectifs(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(lireBrut({"\\Identite\\Lots.fic", "\\Identite\\Identites.fic", "\\Propos\\Animaux\\Catégories.fic"}));
}
BENCHMARK(LectureBruteEffectifs)->Unit(benchmark::kMillisecond);

void LectureBruteParcelles(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        lireBrut({"\\Propos\\Admin\\PropParcelles.fic", "\\Identite\\RotCultures.fic", "\\Identite\\MvtLots.fic"}));
}
BENCHMARK(LectureBruteParcelles)->Unit(benchmark::kMillisecond);

void LectureBruteBatiments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Propos\\Admin\\PropBat.fic", "\\Identite\\MvtLots.fic"}));
}
BENCHMARK(LectureBruteBatiments)->Unit(benchmark::kMillisecond);

// A register opened from the lots window: the window made and its grid built from the files (it is
// not shown: its painting does not depend on the files). `lignes`: the rows it must hold.
void ouvrirRegistre(benchmark::State& state, const char* nom, int lignes) {
  lots();
  int obtenues = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ui::decharger(nom);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
    state.ResumeTiming();
    auto* r = qobject_cast<mouvements::FenetreRegistresImprimes*>(ui::charger(nom));
    state.PauseTiming();
    obtenues = r ? r->grille()->lignes() : 0;
    state.ResumeTiming();
  }
  ui::decharger(nom);
  if (obtenues < lignes) state.SkipWithError("registre incomplet");
}

// One row per lot and the total row.
void RegistreEffectifs(benchmark::State& state) { ouvrirRegistre(state, "Mvts_Categ", ferme::kLotsFerme + 2); }
BENCHMARK(RegistreEffectifs)->Unit(benchmark::kMillisecond);
// Every stay is still running, so every stay of every lot is listed.
void RegistreMouvementsLots(benchmark::State& state) { ouvrirRegistre(state, "Mvts_Lots_Histo", ferme::kSejoursFerme + 1); }
BENCHMARK(RegistreMouvementsLots)->Unit(benchmark::kMillisecond);
// Every parcel with its crop of the period, the stays under the parcels they name.
void RegistreParcelles(benchmark::State& state) { ouvrirRegistre(state, "Mvts_Parc_Histo", ferme::kLieuxFerme); }
BENCHMARK(RegistreParcelles)->Unit(benchmark::kMillisecond);
// Every building, the stays under the eight they name.
void RegistreBatiments(benchmark::State& state) {
  ouvrirRegistre(state, "Mvts_Bat_Histo", ferme::kLieuxFerme + ferme::kSejoursFerme + 1);
}
BENCHMARK(RegistreBatiments)->Unit(benchmark::kMillisecond);

// What the painting of a screenful of the full lots grid costs after a reload (no target: it does
// not depend on the files).
void PeintureLots(benchmark::State& state) {
  auto& f = lots();
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    state.ResumeTiming();
    peindre(f.grille());
  }
}
BENCHMARK(PeintureLots)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("mouvements");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();
  korvel::bench::ferme::ecrireLots();
  korvel::bench::ferme::ecrireLieuxComplets();
  korvel::bench::ferme::ecrireCultures();
  korvel::mouvements::enregistrerFenetres();

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"RechargeLots", "LectureBruteLots", 5.0, 300},
                                              {"HistoriqueTroupeau", "LectureBruteSejours", 5.0, 300},
                                              {"RegistreEffectifs", "LectureBruteEffectifs", 5.0, 300},
                                              {"RegistreMouvementsLots", "LectureBruteSejours", 5.0, 300},
                                              {"RegistreParcelles", "LectureBruteParcelles", 5.0, 300},
                                              {"RegistreBatiments", "LectureBruteBatiments", 5.0, 300}});
  korvel::ui::dechargerTout();
  return statut;
}
