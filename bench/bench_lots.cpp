// The lots register editor on a full-size farm: 32,767 lots, each with its current stay in a full
// stay file (both files share the 2-byte limit of 32,767 records), realistic names, parcels,
// sites, dates and remarks; the farm's parcels and buildings. Measured: the loading of the editor
// (place lists and lot list filled from the files, the window painted) and the save of a rewritten
// lot (the lot and its stay written, the lots listed again, the window painted), each against
// reading the raw bytes of Lots.fic. Making the window's controls and showing it the first time
// does not depend on the files: it is printed by a benchmark of its own, without a target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <cstdlib>
#include <string>

#include "Dates.h"
#include "FermeComplete.h"
#include "Initialisation.h"
#include "Partage.h"
#include "PropAnimLots.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

// The editor loaded, shown offscreen and painted, as the breeder sees it.
references::PropAnimLots* ouvrirEditeurLots() {
  auto* e = new references::PropAnimLots;
  e->chargement();
  e->show();
  QApplication::processEvents();
  e->repaint();
  return e;
}

void LectureBruteLotsEditeur(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\Lots.fic"}));
}
BENCHMARK(LectureBruteLotsEditeur)->Unit(benchmark::kMillisecond);

// The loading of the shown editor: everything it reads, and the window painted.
void ChargementEditeurLots(benchmark::State& state) {
  references::PropAnimLots* e = ouvrirEditeurLots();
  for (auto _ : state) {
    e->chargement();
    QApplication::processEvents();
    e->repaint();
  }
  if (e->liste()->model()->rowCount() != ferme::kLotsFerme) state.SkipWithError("liste des lots incomplète");
  delete e;
}
BENCHMARK(ChargementEditeurLots)->Unit(benchmark::kMillisecond);

// The whole opening: the controls made, the loading, the first showing (no target).
void OuvertureEditeurLots(benchmark::State& state) {
  for (auto _ : state) {
    references::PropAnimLots* e = ouvrirEditeurLots();
    state.PauseTiming();
    delete e;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(OuvertureEditeurLots)->Unit(benchmark::kMillisecond);

void EnregistrementLotModifie(benchmark::State& state) {
  references::PropAnimLots* e = ouvrirEditeurLots();
  auto* nom = e->findChild<QLineEdit*>(QStringLiteral("Text1"));
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int ligne = (k * 977) % ferme::kLotsFerme;
    e->liste()->scrollTo(e->liste()->model()->index(ligne, 0));
    e->SelectionnerLot(ligne);
    nom->setText(QStringLiteral("Brebis en lutte %1").arg(++k));
    state.ResumeTiming();
    e->EnregistrerLot();
    QApplication::processEvents();
    e->repaint();
  }
  if (e->liste()->model()->rowCount() != ferme::kLotsFerme || e->modeModification())
    state.SkipWithError("lot non réécrit");
  delete e;
}
BENCHMARK(EnregistrementLotModifie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("lots");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireLots();
  korvel::bench::ferme::ecrireLieux();

  return korvel::bench::executer(argc, argv,
                                 {{"ChargementEditeurLots", "LectureBruteLotsEditeur", 5.0, 300},
                                  {"EnregistrementLotModifie", "LectureBruteLotsEditeur", 5.0, 300}});
}
