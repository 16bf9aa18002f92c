// The register of a full-size farm (FermeComplete.h). Measured: the reload of the register window
// (the rows from the files and the grid filled and painted), a sort on "Date Entrée" and a search
// on the national number, each against reading the raw bytes of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "Chemins.h"
#include "Affichage.h"
#include "Dates.h"
#include "FermeComplete.h"
#include "Grille.h"
#include "Identification.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

using ferme::kAnimaux;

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
void afficher(registre::Identification& f) { afficherVue(f.grille()->viewport()); }

void LectureBruteRegistre(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Identites, chemins::Genea, chemins::Sorties}));
  }
}
BENCHMARK(LectureBruteRegistre)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void LectureBruteIdentites(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Identites}));
  }
}
BENCHMARK(LectureBruteIdentites)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// "Ensemble" with the animals gone: every animal listed.
void RechargeRegistre(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    f.Recharge();
    afficher(f);
  }
  if (f.grille()->lignes() != kAnimaux + 1) state.SkipWithError("registre incomplet");
}
BENCHMARK(RechargeRegistre)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void TriDateEntree(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  bool croissant = true;
  Meilleur m(state);
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    state.ResumeTiming();
    const auto p = m.passage();
    f.TrierGrille(20, croissant);
    afficher(f);
    croissant = !croissant;
  }
  // Every animal with an entry date is listed (one in 17 has none).
  if (f.grille()->lignes() != kAnimaux - kAnimaux / 17 + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateEntree)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void RechercheNumeroNational(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  auto* pays = f.findChild<QLineEdit*>("Text_1");
  auto* numero = f.findChild<QLineEdit*>("TextNb_1");
  const std::string cherche = ferme::numero(ferme::kAnimaux / 2);
  Meilleur m(state);
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    f.OuvrirRecherche(1);
    pays->setText("FR");
    numero->setText(QString::fromStdString(cherche.substr(2)));
    state.ResumeTiming();
    const auto p = m.passage();
    f.ChercherAnimaux(1);
    afficher(f);
  }
  if (f.grille()->lignes() != 2 || f.grille()->texte(1, 1).toStdString() != cherche) state.SkipWithError("animal non trouvé");
}
BENCHMARK(RechercheNumeroNational)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("registre");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();

  using korvel::bench::Comparaison;
  const int statut = korvel::bench::executer(
      argc, argv,
      {Comparaison{"RechargeRegistre", "LectureBruteRegistre", korvel::bench::kRatioMax, 200},
       Comparaison{"TriDateEntree", "LectureBruteRegistre", korvel::bench::kRatioMax, 200},
       Comparaison{"RechercheNumeroNational", "LectureBruteIdentites", korvel::bench::kRatioMax, 200}});
  return statut;
}
