// The register of a full-size farm: 32,767 animals with their identity, pedigree, exit, state and
// lot-placement records. Measured: the reload of the register window (the rows from the files and
// the grid filled and painted), a sort on "Date Entrée" and a search on the national number, each
// against reading the raw bytes of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrSortie.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Identification.h"
#include "Initialisation.h"
#include "Partage.h"
#include "FermeComplete.h"
#include "Rapport.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

using ferme::kAnimaux;
using ferme::numero;

// The register window, loaded once, shown offscreen at a usual size.
registre::Identification& registre() {
  static registre::Identification* f = [] {
    auto* f = new registre::Identification;
    f->chargement();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// The grid brought up to date and painted, as the breeder sees it.
void afficher(registre::Identification& f) {
  QApplication::processEvents();
  f.grille()->viewport()->repaint();
}

void LectureBruteRegistre(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\Identites.fic", "\\Identite\\Généa.fic", "\\Identite\\Sorties.fic"}));
}
BENCHMARK(LectureBruteRegistre)->Unit(benchmark::kMillisecond);

void LectureBruteIdentites(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\Identites.fic"}));
}
BENCHMARK(LectureBruteIdentites)->Unit(benchmark::kMillisecond);

// "Ensemble" with the animals gone: every animal listed.
void RechargeRegistre(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  for (auto _ : state) {
    f.Recharge();
    afficher(f);
  }
  if (f.grille()->lignes() != kAnimaux + 1) state.SkipWithError("registre incomplet");
}
BENCHMARK(RechargeRegistre)->Unit(benchmark::kMillisecond);

void TriDateEntree(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    state.ResumeTiming();
    f.TrierGrille(20, croissant);
    afficher(f);
    croissant = !croissant;
  }
  // Every animal with an entry date is listed (one in 17 has none).
  if (f.grille()->lignes() != kAnimaux - kAnimaux / 17 + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateEntree)->Unit(benchmark::kMillisecond);

void RechercheNumeroNational(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  auto* pays = f.findChild<QLineEdit*>("Text_1");
  auto* numero = f.findChild<QLineEdit*>("TextNb_1");
  const std::string cherche = bench::numero(kAnimaux / 2);
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    f.OuvrirRecherche(1);
    pays->setText("FR");
    numero->setText(QString::fromStdString(cherche.substr(2)));
    state.ResumeTiming();
    f.ChercherAnimaux(1);
    afficher(f);
  }
  if (f.grille()->lignes() != 2 || f.grille()->texte(1, 1).toStdString() != cherche) state.SkipWithError("animal non trouvé");
}
BENCHMARK(RechercheNumeroNational)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // A folder of its own, so that runs at the same time on one machine never remove each other's.
  const fs::path dossier = fs::temp_directory_path() / ("korvel-bench-registre-" + std::to_string(getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  fs::current_path(dossier);
  if (!korvel::preparerDonnees()) return 2;
  korvel::partage::DateDuJour = "15/02/2010";
  korvel::bench::ferme::ecrireTroupeau();

  benchmark::Initialize(&argc, argv);
  korvel::bench::Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  const bool ok = rapport.conclure({{"RechargeRegistre", "LectureBruteRegistre", 5.0, 300},
                                    {"TriDateEntree", "LectureBruteRegistre", 5.0, 300},
                                    {"RechercheNumeroNational", "LectureBruteIdentites", 5.0, 300}});
  // The test run only checks that the benchmarks run; timings there are not representative.
  const bool sansCible = std::getenv("KORVEL_BENCH_SANS_CIBLE") != nullptr;
  benchmark::Shutdown();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dossier);
  return ok || sansCible ? 0 : 1;
}
