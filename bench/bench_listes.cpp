// The animal lists of the movements module on a full-size farm: 32,767 animals, the chosen lot
// holding a quarter of the present ones (5,461). Measured for a lot pane: its loading (every
// identity read, the lot's animals listed), a search on "Race" over the whole register and the sort
// on "Date Entrée" of that search's rows. Measured for the flock list, the largest grid (every
// animal, 35 columns): its loading with the grid painted, a double-click's repaint of every row, a
// search on "Race" and the sort on "Naissance" of the whole flock. Each against reading the raw
// bytes of the three animal files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>
#include <string>

#include "Dates.h"
#include "FermeComplete.h"
#include "Grille.h"
#include "Initialisation.h"
#include "ModuleMouvements.h"
#include "Mouvements.h"
#include "ListeDuLot.h"
#include "MouvementsTroupeau.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"
#include "Selection.h"

namespace korvel::bench {
namespace {

constexpr int kColonneRace = 5;
constexpr int kColonneDateEntree = 20;
constexpr int kColonneNaissance = 23;

// The lots window with lot 2 selected, then the second pane opened on that lot.
mouvements::ListeDuLot& volet() {
  static mouvements::ListeDuLot* v = [] {
    auto* lots = qobject_cast<mouvements::Mouvements*>(ui::charger("Mouvements"));
    ui::Grille* g = lots->grille();
    for (int r = 1; r < g->lignes(); ++r)
      if (g->texte(r, 0) == QStringLiteral("2")) g->setLigne(r);
    return qobject_cast<mouvements::ListeDuLot*>(ui::charger("Mouvements_Lot0"));
  }();
  return *v;
}

// The flock list, opened from the lots window, shown offscreen.
mouvements::Mouvements_Troupeau& troupeau() {
  static mouvements::Mouvements_Troupeau* t = [] {
    volet();
    return qobject_cast<mouvements::Mouvements_Troupeau*>(ui::afficher("Mouvements_Troupeau"));
  }();
  return *t;
}

// The grid painted as the breeder sees it.
void peindre(mouvements::ListeAnimaux& l) {
  QApplication::processEvents();
  l.grille()->viewport()->repaint();
}

// The breed panel with one breed ticked.
void choisirRace(mouvements::ListeAnimaux& v) {
  v.OuvrirRecherche(kColonneRace);
  QListWidget* liste = v.panneaux()->liste();
  for (int i = 0; i < liste->count(); ++i)
    if (liste->item(i)->text().trimmed() == QStringLiteral("Lacaune Lait")) liste->item(i)->setCheckState(Qt::Checked);
}

void LectureBruteAnimaux(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Identites, chemins::Genea, chemins::Sorties}));
  }
}
BENCHMARK(LectureBruteAnimaux)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The pane's loading: columns laid out, every identity read, the lot's animals listed newest first.
void ChargementVolet(benchmark::State& state) {
  auto& v = volet();
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    v.chargement();
  }
  if (v.grille()->lignes() < 1000) state.SkipWithError("lot trop petit");
}
BENCHMARK(ChargementVolet)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// A search on one breed over the whole register.
void RechercheRace(benchmark::State& state) {
  auto& v = volet();
  choisirRace(v);
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    v.ChercherAnimaux(5, kColonneRace);
  }
  if (v.grille()->lignes() < 1000) state.SkipWithError("recherche incomplète");
}
BENCHMARK(RechercheRace)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The sort on "Date Entrée" of the search's rows (the search made again, out of the measure, so
// that every round sorts the same rows).
void TriDateEntree(benchmark::State& state) {
  auto& v = volet();
  choisirRace(v);
  Meilleur m(state);
  for (auto _ : state) {
    state.PauseTiming();
    v.ChercherAnimaux(5, kColonneRace);
    state.ResumeTiming();
    const auto p = m.passage();
    v.TrierGrille(kColonneDateEntree, true);
  }
  if (v.grille()->lignes() < 1000) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateEntree)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The flock list's loading: every animal of the register listed newest first, the grid painted.
void ChargementTroupeau(benchmark::State& state) {
  auto& t = troupeau();
  for (auto _ : state) {
    t.chargement();
    peindre(t);
  }
  if (t.grille()->lignes() < 30000) state.SkipWithError("troupeau incomplet");
}
BENCHMARK(ChargementTroupeau)->Unit(benchmark::kMillisecond);

// A double-click on a row of the full flock: every row repainted through the grid model, the cell
// marked, the grid painted.
void DoubleClicTroupeau(benchmark::State& state) {
  auto& t = troupeau();
  t.chargement();
  ui::Grille& g = *t.grille();
  int k = 0;
  for (auto _ : state) {
    const int ligne = 1 + (k++ * 977) % (g.lignes() - 1);
    if (ui::SelectionnerAnimalGrille(g, ligne, kColonneRace, nullptr) < 1) state.SkipWithError("ligne vide");
    peindre(t);
  }
}
BENCHMARK(DoubleClicTroupeau)->Unit(benchmark::kMillisecond);

// A search on one breed over the whole flock.
void RechercheRaceTroupeau(benchmark::State& state) {
  auto& t = troupeau();
  choisirRace(t);
  for (auto _ : state) t.ChercherAnimaux(5, kColonneRace);
  if (t.grille()->lignes() < 1000) state.SkipWithError("recherche incomplète");
}
BENCHMARK(RechercheRaceTroupeau)->Unit(benchmark::kMillisecond);

// The sort on "Naissance" of the full grid (loaded again, out of the measure, before each round).
void TriNaissanceTroupeau(benchmark::State& state) {
  auto& t = troupeau();
  for (auto _ : state) {
    state.PauseTiming();
    t.chargement();
    state.ResumeTiming();
    t.TrierGrille(kColonneNaissance, true);
  }
  if (t.grille()->lignes() < 1000) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriNaissanceTroupeau)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("listes");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();
  korvel::bench::ferme::ecrireLots();
  korvel::bench::ferme::ecrireLieux();
  korvel::mouvements::enregistrerFenetres();

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"ChargementVolet", "LectureBruteAnimaux", 5.0, 300},
                                              {"RechercheRace", "LectureBruteAnimaux", 5.0, 300},
                                              {"TriDateEntree", "LectureBruteAnimaux", 5.0, 300},
                                              {"ChargementTroupeau", "LectureBruteAnimaux", 5.0, 300},
                                              {"DoubleClicTroupeau", "LectureBruteAnimaux", 5.0, 300},
                                              {"RechercheRaceTroupeau", "LectureBruteAnimaux", 5.0, 300},
                                              {"TriNaissanceTroupeau", "LectureBruteAnimaux", 5.0, 300}});
  korvel::ui::dechargerTout();
  return statut;
}
