// The animal reference window on a full-size farm (32,767 ewes, 32,767 rams, 32,767 lots): its
// opening loads its nine editors, of which both breeding-stock registers read both register files
// and the lots editor the lots file. Measured against reading the raw bytes of the three files once.
// The registers' lists are kept between openings while their files are unchanged: the first path
// opens again on unchanged files, the second after a save in each register, so both lists are read.
// The opening shows and paints ten windows: with empty files that alone takes more than four raw
// reads, so both paths are held to the module windows' figure, painted in under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "Compteur.h"
#include "Dates.h"
#include "FermeComplete.h"
#include "FermeReproducteurs.h"
#include "Initialisation.h"
#include "Modules.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"

namespace korvel::bench {
namespace {

void LectureBrutePropAnim(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::ReproFem.fichier, compteurs::ReproMales.fichier, "\\Identite\\Lots.fic"}));
  }
}
BENCHMARK(LectureBrutePropAnim)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void ouvrirPropAnim(benchmark::State& state, bool apresEnregistrement) {
  int chargees = 0;
  Meilleur m(state);
  for (auto _ : state) {
    if (apresEnregistrement) {
      state.PauseTiming();
      // What a save in each register leaves: its count file written again by the program.
      for (const Compteur& c : {compteurs::ReproFem, compteurs::ReproMales}) (void)ecrireCompteur(c, lireCompteur(c));
      state.ResumeTiming();
    }
    QWidget* hub = nullptr;
    {
      const auto p = m.passage();
      hub = ui::afficher(QStringLiteral("PropAnim"));
      QApplication::processEvents();
      for (const QString& n : ui::fenetresChargees())
        if (QWidget* w = ui::fenetre(n); w && w->isVisible()) w->repaint();
    }
    state.PauseTiming();
    chargees = static_cast<int>(ui::fenetresChargees().size());
    if (hub) ui::decharger(QStringLiteral("PropAnim"));
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
    state.ResumeTiming();
  }
  if (chargees != 10) state.SkipWithError("les neuf éditeurs ne sont pas tous ouverts");
}

void OuverturePropAnim(benchmark::State& state) { ouvrirPropAnim(state, false); }
BENCHMARK(OuverturePropAnim)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void OuverturePropAnimApresEnregistrement(benchmark::State& state) { ouvrirPropAnim(state, true); }
BENCHMARK(OuverturePropAnimApresEnregistrement)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("prop-anim");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::reproducteurs::ecrireRegistre(korvel::compteurs::ReproFem, 'F');
  korvel::bench::reproducteurs::ecrireRegistre(korvel::compteurs::ReproMales, 'M');
  korvel::bench::ferme::ecrireLots();
  korvel::app::enregistrerModules();

  const int statut = korvel::bench::executer(argc, argv, {{"OuverturePropAnim", "LectureBrutePropAnim", 0, 100},
                                                            {"OuverturePropAnimApresEnregistrement", "LectureBrutePropAnim", 0, 100}});
  korvel::ui::dechargerTout();
  return statut;
}
