// Full registers of breeding animals: 32,767 ewes and 32,767 rams, each with a full pedigree of
// fourteen ancestors, numbers in the three formats ("Nouveau", "Ancien", "Libre"), breeds, origins
// and remarks, one in a hundred deleted. Measured: opening the ewes' register (its own list and the
// fourteen lists of the pedigree panel filled) and a save that rewrites a shown animal (which fills
// every list again), each against reading the raw bytes of both register files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTextEdit>
#include <cstdlib>
#include <string>

#include "Compteur.h"
#include "EnrReproducteur.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "PropAnimRepro.h"
#include "FermeReproducteurs.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

using reproducteurs::kAnimaux;

references::PropAnimRepro* ouvrirRegistre() {
  auto* f = new references::PropAnimRepro(references::registreBrebis());
  f->chargement();
  f->show();
  QApplication::processEvents();
  f->repaint();
  return f;
}

void LectureBruteReproducteurs(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::ReproFem.fichier, compteurs::ReproMales.fichier}));
}
BENCHMARK(LectureBruteReproducteurs)->Unit(benchmark::kMillisecond);

void OuvertureRegistreBrebis(benchmark::State& state) {
  int lignes = 0;
  for (auto _ : state) {
    references::PropAnimRepro* f = ouvrirRegistre();
    lignes = f->liste()->count();
    state.PauseTiming();
    delete f;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (lignes != kAnimaux - kAnimaux / 100) state.SkipWithError("liste incomplète");
}
BENCHMARK(OuvertureRegistreBrebis)->Unit(benchmark::kMillisecond);

void EnregistrementBrebisReecrite(benchmark::State& state) {
  references::PropAnimRepro* f = ouvrirRegistre();
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->liste()->setCurrentRow((k * 977) % f->liste()->count());
    f->liste()->currentItem()->setSelected(true);
    f->findChild<QTextEdit*>(QStringLiteral("RichTextBox"))->setPlainText(QStringLiteral("Remarque %1").arg(++k));
    const bool modification = f->modeModification();
    state.ResumeTiming();
    f->EnregistrerReproducteur();
    QApplication::processEvents();
    f->repaint();
    if (!modification) state.SkipWithError("aucun animal affiché");
  }
  if (f->liste()->count() != kAnimaux - kAnimaux / 100) state.SkipWithError("liste incomplète");
  delete f;
}
BENCHMARK(EnregistrementBrebisReecrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("reproducteurs");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::reproducteurs::ecrireRegistre(korvel::compteurs::ReproFem, 'F');
  korvel::bench::reproducteurs::ecrireRegistre(korvel::compteurs::ReproMales, 'M');

  return korvel::bench::executer(argc, argv,
                                 {{"OuvertureRegistreBrebis", "LectureBruteReproducteurs", 5.0, 300},
                                  {"EnregistrementBrebisReecrite", "LectureBruteReproducteurs", 5.0, 300}});
}
