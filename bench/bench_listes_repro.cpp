// The two pick lists of the reproduction module on a full-size farm (FermeRepro.h: 32,767 animals,
// the 16,384 ewes in the list, 32,767 events of which a fifth are lambings with a planned weaning,
// every animal's pedigree naming a ewe as dam, and no animal weaned). Measured: the loading of the
// ewe list in the normal view and in the view of the planned lambings, a search on the date of the
// last event that keeps nearly every ewe, a sort of the whole list on "Dern. Even."; the loading of
// the lambs to wean (every animal) and a sort on "Sevrage"; each against reading the raw bytes of
// the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "BoiteMasquee.h"
#include "FermeRepro.h"
#include "Grille.h"
#include "Initialisation.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "ReproListeTroupeau.h"
#include "ReproSevrage.h"

namespace korvel::bench {
namespace {

using namespace korvel::bench::repro;

template <class F>
F& fenetre() {
  static F* f = [] {
    auto* f = new F;
    f->chargement();
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void afficher(ui::Grille* g) {
  QApplication::processEvents();
  g->viewport()->repaint();
}

void LectureBruteFemelles(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Identites, chemins::Repro}));
}
BENCHMARK(LectureBruteFemelles)->Unit(benchmark::kMillisecond);

void LectureBruteAgneaux(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Identites, chemins::Genea, chemins::Repro}));
}
BENCHMARK(LectureBruteAgneaux)->Unit(benchmark::kMillisecond);

void ChargementListeFemelles(benchmark::State& state) {
  auto& f = fenetre<korvel::repro::Repro_ListeTroupeau>();
  partage::VueAgnelagesPrevus = partage::VueSevragesPrevus = 0;
  for (auto _ : state) {
    f.RemplirListeFemelles();
    afficher(f.grille());
  }
  if (f.grille()->lignes() != kAnimaux / 2 + 2) state.SkipWithError("brebis manquantes");
}
BENCHMARK(ChargementListeFemelles)->Unit(benchmark::kMillisecond);

void ChargementAgnelagesPrevus(benchmark::State& state) {
  auto& f = fenetre<korvel::repro::Repro_ListeTroupeau>();
  partage::VueAgnelagesPrevus = 1;
  for (auto _ : state) {
    f.RemplirListeFemelles();
    afficher(f.grille());
  }
  partage::VueAgnelagesPrevus = 0;
  if (f.grille()->lignes() < 1000) state.SkipWithError("agnelages prévus manquants");
}
BENCHMARK(ChargementAgnelagesPrevus)->Unit(benchmark::kMillisecond);

void RechercheDernierEvenement(benchmark::State& state) {
  auto& f = fenetre<korvel::repro::Repro_ListeTroupeau>();
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirListeFemelles();
    afficher(f.grille());
    f.choisirColonne(9);
    f.panneaux()->debut()->setTexte("01/01/2000");
    f.panneaux()->fin()->setTexte("31/12/2030");
    state.ResumeTiming();
    f.RemplirEtatFemelles();
    afficher(f.grille());
  }
  if (f.grille()->lignes() < 10000) state.SkipWithError("brebis non trouvées");
}
BENCHMARK(RechercheDernierEvenement)->Unit(benchmark::kMillisecond);

void TriDernierEvenement(benchmark::State& state) {
  auto& f = fenetre<korvel::repro::Repro_ListeTroupeau>();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirListeFemelles();
    afficher(f.grille());
    f.choisirColonne(9);
    state.ResumeTiming();
    f.TrierGrille(croissant);
    afficher(f.grille());
    croissant = !croissant;
  }
  if (f.grille()->lignes() != kAnimaux / 2 + 2) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDernierEvenement)->Unit(benchmark::kMillisecond);

void ChargementSevrage(benchmark::State& state) {
  auto& f = fenetre<korvel::repro::Repro_Sevrage>();
  for (auto _ : state) {
    f.RemplirListeAgneaux();
    afficher(f.grille1());
  }
  int prevus = 0;
  for (int r = 1; r < f.grille1()->lignes(); ++r) prevus += f.grille1()->texte(r, 14).isEmpty() ? 0 : 1;
  if (f.grille1()->lignes() != kAnimaux + 1 || prevus < 5000) state.SkipWithError("agneaux manquants");
}
BENCHMARK(ChargementSevrage)->Unit(benchmark::kMillisecond);

void TriSevrage(benchmark::State& state) {
  auto& f = fenetre<korvel::repro::Repro_Sevrage>();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirListeAgneaux();
    afficher(f.grille1());
    f.choisirColonne(14);
    state.ResumeTiming();
    f.TrierGrille(croissant);
    afficher(f.grille1());
    croissant = !croissant;
  }
  if (f.grille1()->lignes() != kAnimaux + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriSevrage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("listes-repro");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::repro::ecrireFermeRepro();
  // The animals that have left are listed too: every ewe, every animal.
  korvel::partage::FiltreTroupeau = {0, 1};

  return korvel::bench::executer(argc, argv,
                                 {{"ChargementListeFemelles", "LectureBruteFemelles", 5.0, 300},
                                  {"ChargementAgnelagesPrevus", "LectureBruteFemelles", 5.0, 300},
                                  {"RechercheDernierEvenement", "LectureBruteFemelles", 5.0, 300},
                                  {"TriDernierEvenement", "LectureBruteFemelles", 5.0, 300},
                                  {"ChargementSevrage", "LectureBruteAgneaux", 5.0, 300},
                                  {"TriSevrage", "LectureBruteAgneaux", 5.0, 300}});
}
