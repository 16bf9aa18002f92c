// The career records of a full-size farm: 32,767 animals and 32,767 records in each of the
// reproduction, health and growth files. Measured:
//  - the dossier of one animal as the window builds and shows it (one pass over each of the three
//    files, the grid filled and painted), against reading the raw bytes of those three files;
//  - the dossiers of every animal as "Impression Tous Dossiers" builds them, without a printer: each
//    of the six files read once, the records shared out by animal, every dossier built; against
//    reading the raw bytes of the six files;
//  - the print of every dossier ("Impression Tous Dossiers", into a PDF file) until its first page
//    is drawn: the files read, the first dossier built and printed; the print is then cancelled
//    from its progress dialog. Its own target: 200 ms;
//  - the litter weighing sheet built on a ewe's litter (the reference lists, the litter's weighings
//    found by one pass over Viande.fic from its end, the grid and the chart), against reading
//    Viande.fic raw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Carrieres.h"
#include "Dates.h"
#include "DossierCarriere.h"
#include "FermeCarriere.h"
#include "FermeComplete.h"
#include "Grille.h"
#include "IdentPesee.h"
#include "Impression.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

using ferme::femelleEvenement;
using ferme::kAnimaux;

// The window, loaded once, shown offscreen at a usual size.
carriere::Carrieres& fenetreCarrieres() {
  static carriere::Carrieres* f = [] {
    auto* f = new carriere::Carrieres;
    f->chargement();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void LectureBruteTroisFichiers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Repro.fichier, compteurs::Medic.fichier, compteurs::Viande.fichier}));
}
BENCHMARK(LectureBruteTroisFichiers)->Unit(benchmark::kMillisecond);

void LectureBruteViande(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Viande.fichier}));
}
BENCHMARK(LectureBruteViande)->Unit(benchmark::kMillisecond);

void LectureBruteSixFichiers(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(lireBrut({"\\Identite\\Identites.fic", "\\Identite\\Généa.fic", "\\Identite\\Sorties.fic",
                                       compteurs::Repro.fichier, compteurs::Medic.fichier, compteurs::Viande.fichier}));
}
BENCHMARK(LectureBruteSixFichiers)->Unit(benchmark::kMillisecond);

// A ewe with two reproduction events; the animals around her in turn, as the step buttons go.
void DossierUnAnimal(benchmark::State& state) {
  auto& f = fenetreCarrieres();
  partage::FiltreTroupeau = {0, 1};
  int i = 0;
  for (auto _ : state) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(femelleEvenement(1) + (i++ % 3));
    f.RemplirDossierCarriere();
    QApplication::processEvents();
    f.grille()->viewport()->repaint();
  }
  if (f.grille()->lignes() < 12) state.SkipWithError("dossier incomplet");
}
BENCHMARK(DossierUnAnimal)->Unit(benchmark::kMillisecond);

void TousLesDossiers(benchmark::State& state) {
  long lignes = 0, dossiers = 0;
  for (auto _ : state) {
    lignes = dossiers = 0;
    carriere::parcourirDossiers(true, "15/02/2010", [&](int, std::string_view, const carriere::Dossier* d) {
      if (d) {
        ++dossiers;
        lignes += static_cast<long>(d->size());
        benchmark::DoNotOptimize(d->back().texte.data());
      }
      return true;
    });
  }
  if (dossiers != kAnimaux) state.SkipWithError("dossiers manquants");
  state.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(TousLesDossiers)->Unit(benchmark::kMillisecond);

// "Impression Tous Dossiers" from the window, every animal printed, timed until the progress dialog
// is told of the first dossier printed (its pages drawn), where the print is cancelled.
void PremierePageTousDossiers(benchmark::State& state) {
  auto& f = fenetreCarrieres();
  partage::FiltreTroupeau = {0, 1};
  auto service = ui::installerServiceImpression(
      std::make_unique<ui::ImpressionVersPdf>(QDir::current().absoluteFilePath(QStringLiteral("dossiers.pdf"))));
  Meilleur m(state);
  std::optional<Meilleur::Passage> passage;
  long premieres = 0, passes = 0;
  auto suivi = ui::installerSuiviAvancement([&](QProgressDialog& d, int fait) {
    if (passage && fait == 1) ++premieres;
    passage.reset();
    d.cancel();
  });
  for (auto _ : state) {
    ++passes;
    passage.emplace(m);
    f.ImprimerTousDossiers();
    passage.reset();
  }
  ui::installerSuiviAvancement(std::move(suivi));
  ui::installerServiceImpression(std::move(service));
  if (premieres != passes) state.SkipWithError("première page non imprimée");
}
BENCHMARK(PremierePageTousDossiers)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The weighing sheet on the litter of rank 32 of animal 32, which the first weighing names.
carriere::Ident_Pesee& fenetrePesee() {
  static carriere::Ident_Pesee* f = [] {
    auto* f = new carriere::Ident_Pesee;
    f->chargement();
    ui::PorteePesee p;
    p.brebis = ferme::numero(ferme::animalPesee(1));
    p.rang = std::to_string(ferme::animalPesee(1) % 100);
    p.comptes = {"2", "1", "1", "0", "0"};
    p.poidsTotal = "9";
    p.poidsIndividuel = "4.5";
    p.dateAgnelage = "01/01/2010";
    f->peserPortee(p);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void FichePeseePortee(benchmark::State& state) {
  auto& f = fenetrePesee();
  for (auto _ : state) {
    f.RemplirFichePesee();
    QApplication::processEvents();
  }
  if (f.grille()->texte(1, 0).isEmpty()) state.SkipWithError("aucune pesée de la portée listée");
}
BENCHMARK(FichePeseePortee)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("carriere");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();
  korvel::bench::ferme::ecrireCarrieres();

  return korvel::bench::executer(argc, argv,
                                 {{"DossierUnAnimal", "LectureBruteTroisFichiers", 5.0, 300},
                                  {"TousLesDossiers", "LectureBruteSixFichiers", 5.0, 0},
                                  {"PremierePageTousDossiers", "", 0, 200},
                                  {"FichePeseePortee", "LectureBruteViande", 5.0, 300}});
}
