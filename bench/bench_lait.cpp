// The milk window on a full-size farm (FermeLait.h): 32,767 milk controls of 400 ewes over eleven
// years, some erased. Measured: the refill of the control grid at activation, "Tri croissant" on
// "Date Ctrl", and a search on "N° national" followed by a search on a control period, each against
// reading the raw bytes of Lait.fic.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <cstdlib>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Dates.h"
#include "FermeLait.h"
#include "Grille.h"
#include "Initialisation.h"
#include "Lait.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

int listes = 0;  // the controls the register lists

// The milk window, loaded once, shown offscreen at a usual size.
korvel::lait::Lait& fenetre() {
  static korvel::lait::Lait* f = [] {
    auto* f = new korvel::lait::Lait;
    f->chargement();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// The grid brought up to date and painted once, as the breeder sees it.
void afficher(korvel::lait::Lait& f) {
  f.grille1()->viewport()->repaint();
  QApplication::processEvents();
}

// Double-clicks column `colonne` of the first row, as the breeder chooses the column.
void choisirColonne(korvel::lait::Lait& f, int colonne) {
  emit f.grille1()->doubleClic(1, colonne);
  f.menuFlot()->hide();
}

void LectureBruteLait(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Lait}));
}
BENCHMARK(LectureBruteLait)->Unit(benchmark::kMillisecond);

void RemplissageLait(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    f.RemplirControlesLait();
    afficher(f);
  }
  if (f.grille1()->lignes() != listes + 1) state.SkipWithError("registre incomplet");
}
BENCHMARK(RemplissageLait)->Unit(benchmark::kMillisecond);

void TriDateControle(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirControlesLait();
    afficher(f);
    choisirColonne(f, korvel::lait::ColDateControle);
    state.ResumeTiming();
    f.TrierGrille(true);
    afficher(f);
  }
  if (f.grille1()->lignes() != listes + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateControle)->Unit(benchmark::kMillisecond);

void RechercheNumeroPuisPeriode(benchmark::State& state) {
  auto& f = fenetre();
  // A ewe controlled through her eleven years, then her controls of one year.
  const QString numero = QString::fromStdString(lait::numero(17)).mid(3);
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirControlesLait();
    afficher(f);
    choisirColonne(f, korvel::lait::ColNational);
    f.OuvrirRecherche();
    f.panneaux()->codePays()->setText("FR");
    f.panneaux()->numero()->setText(numero);
    state.ResumeTiming();
    f.Chercher(1);
    afficher(f);
    state.PauseTiming();
    choisirColonne(f, korvel::lait::ColDateControle);
    f.OuvrirRecherche();
    f.panneaux()->debut()->setTexte("01/01/2012");
    f.panneaux()->fin()->setTexte("31/12/2012");
    state.ResumeTiming();
    f.Chercher(8);
    afficher(f);
  }
  if (f.grille1()->lignes() < 2 || f.grille1()->lignes() > 9 || f.grille1()->texte(1, 1) != "FR " + numero)
    state.SkipWithError("contrôles non trouvés");
}
BENCHMARK(RechercheNumeroPuisPeriode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("lait");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2019");
  korvel::bench::listes = korvel::bench::lait::ecrireFermeLait();

  return korvel::bench::executer(argc, argv,
                                 {{"RemplissageLait", "LectureBruteLait", 5.0, 300},
                                  {"TriDateControle", "LectureBruteLait", 5.0, 300},
                                  {"RechercheNumeroPuisPeriode", "LectureBruteLait", 5.0, 300}});
}
