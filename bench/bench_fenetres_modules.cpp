// The module windows on a full-size farm (the farm korvel_ferme writes: 32,767 animals with their
// lots, places, careers, lactations, weighings and health interventions, 32,767 appointments), each
// opened by name as the main window's menu opens it, until its grids are painted; then the memory the
// program holds with every module window open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <malloc.h>

#include "Dates.h"
#include "FermeCarriere.h"
#include "FermeComplete.h"
#include "FermeLactation.h"
#include "Initialisation.h"
#include "Modules.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"

namespace korvel::bench {
namespace {

// The memory the program holds now (resident), in megabytes; 0 where the system does not say.
double residentMo() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("VmRSS:", 0) == 0) return std::atof(ligne.c_str() + 6) / 1024.0;
  return 0;
}

// Every window shown painted again, as the desktop paints a window it shows.
void peindre() {
  QApplication::processEvents();
  for (const QString& n : ui::fenetresChargees())
    if (QWidget* w = ui::fenetre(n); w && w->isVisible()) w->repaint();
}

// Every window closed and deleted, as the program leaves them once its event loop runs again.
void fermer() {
  ui::dechargerTout();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Ouverture(benchmark::State& state, const QString& nom) {
  bool ouverte = false;
  Meilleur m(state);
  for (auto _ : state) {
    {
      const auto p = m.passage();
      ouverte = ui::afficher(nom) != nullptr;
      peindre();
    }
    state.PauseTiming();
    fermer();
    state.ResumeTiming();
  }
  if (!ouverte) state.SkipWithError("fenêtre non ouverte");
}

const char* const kModules[] = {"Identification", "Repro", "Sanitaire", "Lait", "Viande", "Mouvements"};

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("fenetres");
  if (!korvel::preparerDonnees()) return 2;
  namespace ferme = korvel::bench::ferme;
  korvel::bench::fixerJour("15/02/2010");
  ferme::ecrireTroupeau();
  korvel::bench::lactation::ecrireLactationsTroupeau("15/02/2010");
  ferme::ecrireLots();
  ferme::ecrireLieuxComplets();
  ferme::ecrireCultures();
  ferme::ecrireCarrieres();
  ferme::ecrireSanitaire();
  ferme::ecrireAgenda(2010);
  korvel::app::enregistrerModules();
  // The memory the farm's writing freed is given back, as a program that never wrote it would not
  // hold it.
  malloc_trim(0);

  std::printf("Mémoire résidente avant toute fenêtre : %.1f Mo\n", korvel::bench::residentMo());
  // Every module window open at once, as a breeder opens them: the memory the program then holds
  // (measured before the timings, whose many openings and closings would leave their own garbage).
  for (const char* nom : korvel::bench::kModules) korvel::ui::afficher(QString::fromUtf8(nom));
  korvel::bench::peindre();
  const double mo = korvel::bench::residentMo();
  const bool tenu = mo <= 150;
  std::printf("%-32s %10.1f Mo résidents  <= 150 Mo  %s\n", "ToutesFenetresModulesOuvertes", mo, tenu ? "tenu" : "MANQUÉ");
  korvel::bench::fermer();
  std::vector<korvel::bench::Comparaison> cibles;
  for (const char* nom : korvel::bench::kModules) {
    const std::string mesure = std::string("Ouverture") + nom;
    benchmark::RegisterBenchmark(mesure.c_str(), [nom](benchmark::State& s) {
      korvel::bench::Ouverture(s, QString::fromUtf8(nom));
    })->Unit(benchmark::kMillisecond)->Repetitions(korvel::bench::kRepetitions);
    cibles.push_back({mesure, "", 0, 100});
  }
  int statut = korvel::bench::executer(argc, argv, cibles);
  if (!tenu && std::getenv("KORVEL_BENCH_SANS_CIBLE") == nullptr) statut = 1;
  korvel::bench::fermer();

  return statut;
}
