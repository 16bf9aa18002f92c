// Filling and sorting a register grid of full size: 32,767 data rows of 35 columns, the view
// repainted after each, from texts already made. There is no raw read to compare with: the time
// itself is the target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Affichage.h"
#include "Grille.h"
#include "Programme.h"
#include "Rapport.h"
#include "TriGrille.h"

namespace korvel::bench {
namespace {

constexpr int kLignes = 32767;
constexpr int kColonnes = 35;
constexpr double kCibleMs = 300;

// What a register row looks like: the record number, a national number, short codes, names,
// dates and now and then a long remark.
std::string cellule(int r, int c) {
  static const char* const races[] = {"Lacaune", "Texel", "Île-de-France", "Suffolk", "Mérinos d'Arles"};
  static const char* const lots[] = {"0001 Brebis", "0002 Agnelles", "0003 Béliers", "0004 Agneaux"};
  switch (c) {
    case 0: return std::to_string(r);
    case 1: return "FR" + std::to_string(1000000000 + r * 7);
    case 2: return std::to_string(10 + r % 80);
    case 5: case 9: case 12: return races[(r + c) % 5];
    case 16: return lots[r % 4];
    case 20: case 23: return (r % 28 < 9 ? "0" : "") + std::to_string(1 + r % 28) + "/0" + std::to_string(1 + r % 9) + "/20" + std::to_string(10 + r % 14);
    case 22: return r % 5 ? "" : "Prévoir le vétérinaire à 9 h, rappel à la fin du mois";
    case 27: return std::to_string(r % 900) + " jours";
    default: return (r + c) % 3 ? "Valeur " + std::to_string(c) : "";
  }
}

const std::vector<std::vector<std::string>>& sources() {
  static const auto s = [] {
    std::vector<std::vector<std::string>> v(kLignes, std::vector<std::string>(kColonnes));
    for (int r = 0; r < kLignes; ++r)
      for (int c = 0; c < kColonnes; ++c) v[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cellule(kLignes - r, c);
    return v;
  }();
  return s;
}

const std::vector<QStringList>& lignesPretes() {
  static const auto l = [] {
    std::vector<QStringList> v;
    v.reserve(kLignes);
    for (const auto& s : sources()) {
      QStringList l;
      l.reserve(kColonnes);
      for (const auto& t : s) l << QString::fromStdString(t);
      v.push_back(std::move(l));
    }
    return v;
  }();
  return l;
}

// One register window's grid, shown offscreen at a usual size.
ui::Grille& grille() {
  static ui::Grille* g = [] {
    auto* g = new ui::Grille;
    g->resize(1280, 800);
    g->setColonnes(kColonnes);
    for (int c = 0; c < kColonnes; ++c) {
      g->setTexte(0, c, QString("Colonne %1").arg(c));
      g->setLargeurColonne(c, c == 0 || c == 14 ? 0 : 1200);
    }
    g->show();
    QApplication::processEvents();
    return g;
  }();
  return *g;
}

// The view brought up to date and painted, as the user sees it.
void afficher(ui::Grille& g) { afficherVue(g.viewport()); }

// The grid's own work: the register's rows already built as texts, then one fill, the shading
// of the reload and the repaint.
void RemplissageGrille(benchmark::State& state) {
  ui::Grille& g = grille();
  const auto& lignes = lignesPretes();
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    g.remplir(lignes);
    g.ombrerAlternance(2);
    afficher(g);
  }
  // The view really holds every row.
  if (g.lignes() != kLignes + 1 || g.texte(kLignes, 1) != QString::fromStdString(sources().back()[1]) ||
      g.verticalScrollBar()->maximum() < kLignes - 100)
    state.SkipWithError("grille mal remplie");
}
BENCHMARK(RemplissageGrille)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The same with every text made from the record's 8-bit decoded UTF-8, as a reload makes them.
void RemplissageGrilleTextesNeufs(benchmark::State& state) {
  ui::Grille& g = grille();
  const auto& s = sources();
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    std::vector<QString> cellules;
    cellules.reserve(static_cast<std::size_t>(kLignes) * kColonnes);
    for (const auto& ligne : s)
      for (const auto& t : ligne) cellules.push_back(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    g.remplir(std::move(cellules));
    g.ombrerAlternance(2);
    afficher(g);
  }
}
BENCHMARK(RemplissageGrilleTextesNeufs)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// A sort of the full grid on a text column, rows rebuilt from an in-memory table.
void TriGrilleComplete(benchmark::State& state) {
  ui::Grille& g = grille();
  const auto& lignes = lignesPretes();
  std::map<int, const QStringList*> table;
  for (const QStringList& l : lignes) table[l[0].toInt()] = &l;
  const QStringList titres = [&] {
    QStringList t;
    for (int c = 0; c < kColonnes; ++c) t << g.texte(0, c);
    return t;
  }();
  const auto cle = [&](int n, int colonne) -> std::optional<std::string> { return (*table.at(n))[colonne].toStdString(); };
  const auto remplirLigne = [&](int n, QString* ligne) {
    const QStringList& l = *table.at(n);
    for (int c = 0; c < kColonnes; ++c) ligne[c] = l[c];
  };
  bool croissant = true;
  Meilleur m(state);
  for (auto _ : state) {
    state.PauseTiming();
    g.remplir(lignes);
    afficher(g);
    state.ResumeTiming();
    const auto p = m.passage();
    ui::TrierGrille(g, 16, croissant, cle, remplirLigne, titres);
    afficher(g);
    croissant = !croissant;
  }
}
BENCHMARK(TriGrilleComplete)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  using korvel::bench::Comparaison;
  using korvel::bench::kCibleMs;
  return korvel::bench::executer(argc, argv,
                                 {Comparaison{"RemplissageGrille", "", 0, kCibleMs},
                                  Comparaison{"RemplissageGrilleTextesNeufs", "", 0, kCibleMs},
                                  Comparaison{"TriGrilleComplete", "", 0, kCibleMs}});
}
