// The milk herd list on a full-size farm (FermeLactation.h): 32,767 animals, about half the ewes
// in lactation, 32,767 milk controls. Measured: the build of the list with its grid filled, a
// search on "Date Ctrl" over the last 60 days, and "Tri croissant" on "Date Ctrl", each against
// reading the raw bytes of Identites.fic, Etat.fic and Lait.fic.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <cstdlib>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Dates.h"
#include "FermeLactation.h"
#include "Grille.h"
#include "Initialisation.h"
#include "LaitListeTroupeau.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

int listees = 0;
// Messages never block a run: a benchmark that shows one fails with its text.
korvel::ui::ReponsesScriptees* messages = nullptr;

korvel::lait::Lait_ListeTroupeau& fenetre() {
  static korvel::lait::Lait_ListeTroupeau* f = [] {
    auto* f = new korvel::lait::Lait_ListeTroupeau;
    f->setObjectName("BenchListeLactation");
    f->chargement();
    f->resize(1280, 400);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void afficher(korvel::lait::Lait_ListeTroupeau& f) {
  f.grille()->viewport()->repaint();
  QApplication::processEvents();
}

void choisirColonne(korvel::lait::Lait_ListeTroupeau& f, int colonne) {
  f.grille()->setLigneSel(1);
  f.grille()->setColonneSel(colonne);
  f.SelectionnerAnimalGrille(1, colonne);
  f.menuFlot()->hide();
}

void LectureBruteLactation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Identites, chemins::Etat, chemins::Lait}));
}
BENCHMARK(LectureBruteLactation)->Unit(benchmark::kMillisecond);

void ConstructionListeLactation(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    f.RemplirListeTroupeau();
    afficher(f);
  }
  if (f.grille()->lignes() != listees + 1) state.SkipWithError("liste incomplète");
}
BENCHMARK(ConstructionListeLactation)->Unit(benchmark::kMillisecond);

void RechercheDateControle(benchmark::State& state) {
  auto& f = fenetre();
  const std::string jour = partage::DateDuJour.toStdString();
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirListeTroupeau();
    afficher(f);
    choisirColonne(f, korvel::lait::LacDateControle);
    f.OuvrirRecherche();
    f.panneaux()->debut()->setTexte(QString::fromStdString(ajouterJours(jour, -60)));
    f.panneaux()->fin()->setTexte(partage::DateDuJour);
    state.ResumeTiming();
    f.ChercherAnimaux(8);
    afficher(f);
  }
  if (!messages->journal.empty()) state.SkipWithError(messages->journal.front().texte.toStdString().c_str());
  else if (f.grille()->lignes() < 2 || f.grille()->lignes() > listees) state.SkipWithError("recherche sans effet");
}
BENCHMARK(RechercheDateControle)->Unit(benchmark::kMillisecond);

void TriDateControleLactation(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirListeTroupeau();
    afficher(f);
    choisirColonne(f, korvel::lait::LacDateControle);
    state.ResumeTiming();
    f.TrierGrille(true);
    afficher(f);
  }
  if (f.grille()->lignes() < 2) state.SkipWithError("tri vide");
}
BENCHMARK(TriDateControleLactation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("lactation");
  if (!korvel::preparerDonnees()) return 2;
  {
    auto service = std::make_unique<korvel::ui::ReponsesScriptees>();
    korvel::bench::messages = service.get();
    korvel::ui::installerServiceMessages(std::move(service));
  }
  // The list takes today's date when it loads: the farm is written as of today.
  korvel::bench::listees = korvel::bench::lactation::ecrireFermeLactation(korvel::dateDuJourSysteme());

  return korvel::bench::executer(argc, argv,
                                 {{"ConstructionListeLactation", "LectureBruteLactation", 5.0, 300},
                                  {"RechercheDateControle", "LectureBruteLactation", 5.0, 300},
                                  {"TriDateControleLactation", "LectureBruteLactation", 5.0, 300}});
}
