// The recording of a reproduction event on a full-size farm (FermeRepro.h, with room left in the
// events and agenda files, and 32,767 rams in the rams register). Measured: the save of a mating
// for one ewe and for 100 ewes (her superseded agenda entries and expected lambing found, the event
// and its entries written), and the filling of the list of rams; each against reading the raw bytes
// of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Compteur.h"
#include "Dates.h"
#include "Fichiers.h"
#include "EnrReproducteur.h"
#include "EnregistrementRepro.h"
#include "FermeRepro.h"
#include "Grille.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "ListeDesBeliers.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

using namespace korvel::bench::repro;

// The events and agenda counts the saves start from: room for the records each save appends.
constexpr int kDepart = kNumeroMax - 1000;

// A mating of the ewes 1, 3, 5 ... (n of them) as the entry sheet hands it to the save.
korvel::repro::SaisieRepro saillie(int n) {
  korvel::repro::SaisieRepro s;
  s.type = 3;
  s.evenement = "Lutte libre";
  s.pere = numero(2);
  s.racePere = "Lacaune Lait";
  s.observation = "Lutte en bergerie";
  s.rang = "2";
  s.date = "01/03/2020";
  s.dateVoir = "18/03/2020";
  s.dateTerme = "24/07/2020";
  s.femelle = numero(1);
  for (int i = 0; i < n; ++i) {
    const int f = 2 * i * 163 % kAnimaux | 1;
    s.femelles.push_back({std::to_string(f), numero(f), std::to_string(f % 100), "Rosette", "0001 Brebis en lactation",
                          "Brebis lait"});
  }
  return s;
}

// The events and agenda files back to kDepart records, as the save finds them each time.
void recommencer() {
  for (const Compteur* c : {&compteurs::Repro, &compteurs::Agenda}) {
    fs::resize_file(chemin(c->fichier), static_cast<std::uintmax_t>(kDepart) * static_cast<std::uintmax_t>(c->longueur));
    ecrireCompteur(*c, kDepart);
  }
}

void enregistrer(benchmark::State& state, int n) {
  const korvel::repro::SaisieRepro s = saillie(n);
  for (auto _ : state) {
    state.PauseTiming();
    recommencer();
    state.ResumeTiming();
    korvel::repro::PlanRepro plan;
    int faites = 0;
    Resultat r = korvel::repro::planifierEvenementRepro(s, plan);
    if (r) r = korvel::repro::executerPlanRepro(plan, faites);
    if (!r) {
      state.SkipWithError(("enregistrement refusé : " + r.message).c_str());
      break;
    }
  }
  if (lireCompteur(compteurs::Repro) != kDepart + n) state.SkipWithError("événements manquants");
}

void LectureBruteSaillie(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Repro, chemins::Agenda}));
}
BENCHMARK(LectureBruteSaillie)->Unit(benchmark::kMillisecond);

void SaillieUneBrebis(benchmark::State& state) { enregistrer(state, 1); }
BENCHMARK(SaillieUneBrebis)->Unit(benchmark::kMillisecond);

void SaillieCentBrebis(benchmark::State& state) { enregistrer(state, 100); }
BENCHMARK(SaillieCentBrebis)->Unit(benchmark::kMillisecond);

void LectureBruteBeliers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::ReproMales.fichier}));
}
BENCHMARK(LectureBruteBeliers)->Unit(benchmark::kMillisecond);

void ListeBeliers(benchmark::State& state) {
  static auto* f = [] {
    auto* f = new korvel::repro::ListeDesBeliers;
    f->chargement();
    f->show();
    QApplication::processEvents();
    return f;
  }();
  for (auto _ : state) {
    f->RemplirListeBeliers();
    QApplication::processEvents();
    f->grille()->viewport()->repaint();
  }
  if (f->grille()->lignes() != kNumeroMax + 1) state.SkipWithError("béliers manquants");
}
BENCHMARK(ListeBeliers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("saisie-repro");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("01/03/2020");
  korvel::bench::repro::ecrireFermeRepro();
  korvel::bench::repro::ecrireBeliers();

  return korvel::bench::executer(argc, argv,
                                 {{"SaillieUneBrebis", "LectureBruteSaillie", 5.0, 300},
                                  {"SaillieCentBrebis", "LectureBruteSaillie", 5.0, 300},
                                  {"ListeBeliers", "LectureBruteBeliers", 5.0, 300}});
}
