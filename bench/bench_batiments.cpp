// The health interventions on buildings at full size: 32,767 interventions in Batiments.fic over ten
// years (sites and buildings of a farm, a dozen kinds of interventions, costs, observations; one in
// twenty deleted) with TotBat.fic, written with the store. Measured: the list's fill at its
// activation (the rows from Batiments.fic, the grid filled and painted) and "Tri croissant" on
// "Date", each against reading the raw bytes of Batiments.fic.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <cstdlib>
#include <string>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrBatiment.h"
#include "Grille.h"
#include "Initialisation.h"
#include "InterventionsBatiments.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "SanitaireBatiments.h"

namespace korvel::bench {
namespace {

constexpr int kInterventionsBat = kNumeroMax;

bool interventionBatEffacee(int n) { return n % 20 == 7; }

const char* const kSitesBat[] = {"Ferme", "Le Moulin", "Les Prés"};
const char* const kBatimentsBat[] = {"Bergerie 1",  "Bergerie 2",      "Tunnel",        "Hangar nord",
                                     "Nurserie",    "Bergerie des agnelles", "Salle de traite", "Quai de chargement"};
const char* const kInterventionsTypes[] = {"Désinfection",      "Dératisation",          "Désinsectisation",
                                           "Curage",            "Paillage",              "Chaulage",
                                           "Vide sanitaire",    "Nettoyage haute pression", "Contrôle ventilation",
                                           "Réparation abreuvoirs", "Traitement des sols", "Démoustication"};
const char* const kObservationsBat[] = {"", "Produit homologué, dose du fabricant", "Fait par l'entreprise de nettoyage",
                                        "A refaire dans trois mois", "Après le départ des agneaux",
                                        "Contrôle du vétérinaire satisfaisant"};

EnrBatiment interventionGeneree(int n) {
  EnrBatiment e{};
  e.Batiment = std::string(kSitesBat[n % 3]) + kBatimentsBat[(n / 3) % 8];
  e.Intervention = kInterventionsTypes[(n * 7) % 12];
  // Ten years of dates, in the order of entry more or less.
  const int jour = (n * 13) % 28 + 1, mois = (n / 28) % 12 + 1, annee = 2000 + (n * 10) / (kInterventionsBat + 1);
  char date[11];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", jour, mois, annee);
  e.DateInter = date;
  e.Cout = std::to_string(15 + (n * 37) % 985) + (n % 4 == 0 ? ".50" : "");
  e.Observation = kObservationsBat[n % 6];
  if (n % 9 == 0) e.Observation += " (intervention n° " + std::to_string(n) + ")";
  return e;
}

bool ecrireInterventionsBatiments() {
  int premier = 0;
  if (!ajouterEnregistrements<EnrBatiment>(
          compteurs::Batiments, kInterventionsBat, [](int n, int) { return interventionGeneree(n); }, premier))
    return false;
  for (int n = 1; n <= kInterventionsBat; ++n)
    if (interventionBatEffacee(n) && !effacerInterventionBatiment(n)) return false;
  return true;
}

int listeesBat() {
  int n = 0;
  for (int k = 1; k <= kInterventionsBat; ++k)
    if (!interventionBatEffacee(k)) ++n;
  return n;
}

// The list window, loaded once, shown offscreen.
sanitaire::Sanitaire_Batiments& fenetreBat() {
  static sanitaire::Sanitaire_Batiments* f = [] {
    auto* f = new sanitaire::Sanitaire_Batiments;
    f->chargement();
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void afficherBat(sanitaire::Sanitaire_Batiments& f) {
  f.grille()->viewport()->repaint();
  QApplication::processEvents();
}

void LectureBruteBatiments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Batiments.fichier}));
}
BENCHMARK(LectureBruteBatiments)->Unit(benchmark::kMillisecond);

void RemplissageBatiments(benchmark::State& state) {
  auto& f = fenetreBat();
  for (auto _ : state) {
    f.RemplirGrilleBatiments();
    afficherBat(f);
  }
  if (f.grille()->lignes() != listeesBat() + 1) state.SkipWithError("liste incomplète");
}
BENCHMARK(RemplissageBatiments)->Unit(benchmark::kMillisecond);

void TriDateBatiments(benchmark::State& state) {
  auto& f = fenetreBat();
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirGrilleBatiments();
    afficherBat(f);
    emit f.grille()->doubleClic(1, 1);
    f.menuFlot()->hide();
    state.ResumeTiming();
    f.TrierGrille(true);
    afficherBat(f);
  }
  if (f.grille()->lignes() != listeesBat() + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateBatiments)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("batiments");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  if (!korvel::bench::ecrireInterventionsBatiments()) return 3;

  return korvel::bench::executer(argc, argv,
                                 {{"RemplissageBatiments", "LectureBruteBatiments", 5.0, 300},
                                  {"TriDateBatiments", "LectureBruteBatiments", 5.0, 300}});
}
