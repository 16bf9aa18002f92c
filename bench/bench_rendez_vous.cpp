// The activation of an appointment sheet on a full-size farm: 32,767 animals and 32,767 lots. Each
// activation reads the object list and fills the object, animal and lot boxes, the last two sorted;
// the animals and lots are taken as last read while their files are unchanged, and read again from
// the identity file and the lot file once a file was written (ActivationApresEcriture: the counts
// rewritten before each activation, the items the same). Measured against reading the raw bytes of
// the two record files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <string>

#include "Compteur.h"
#include "Dates.h"
#include "EnrIdentite.h"
#include "EnrLot.h"
#include "FeuilleRendezVous.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

constexpr int kNombre = kNumeroMax;

const char* const kNomsLots[] = {"Brebis en lactation", "Agnelles de renouvellement", "Béliers", "Agneaux d'engraissement",
                                 "Brebis taries", "Réforme", "Antenaises", "Lot de printemps"};

// The identity and lot files of the farm, numbered out of order so that the sort has work to do.
void ecrireFerme() {
  const auto& di = EnrIdentite::disposition();
  const auto& dl = EnrLot::disposition();
  std::string identites, lots;
  identites.reserve(static_cast<std::size_t>(kNombre) * 1288);
  lots.reserve(static_cast<std::size_t>(kNombre) * 398);
  for (int n = 1; n <= kNombre; ++n) {
    EnrIdentite i = di.vierge();
    i.NumAnimal = static_cast<std::int16_t>(n);
    i.CodePays = "FR";
    i.NumNational = "FR" + std::to_string(4000000000LL + (n * 7919LL) % 1000003);
    i.Bande = static_cast<std::int16_t>(n % 100);
    i.Ordre = "Ordre";
    i.Race = "Lacaune Lait";
    i.Categorie = "Brebis";
    identites += di.encoderNeuf(i);
    EnrLot l = dl.vierge();
    l.NumEnr = l.NumLot = static_cast<std::int16_t>(n);
    l.NomLot = kNomsLots[n % 8];
    l.Localisation1 = "Le Pré Haut";
    l.Localisation2 = "Bergerie 1";
    l.Du = "01/03/2009";
    l.Au = "__/__/____";
    lots += dl.encoderNeuf(l);
  }
  ecrireFichierEntier(compteurs::Identites.fichier, identites);
  ecrireFichierEntier(compteurs::Lots.fichier, lots);
  ecrireCompteur(compteurs::Identites, kNombre);
  ecrireCompteur(compteurs::Lots, kNombre);
}

rendezvous::FeuilleRendezVous& feuille() {
  static rendezvous::FeuilleRendezVous* f = [] {
    auto* f = new rendezvous::FeuilleRendezVous(rendezvous::genres()[0]);
    f->chargement();
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void LectureBruteAnimauxEtLots(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Identites.fichier, compteurs::Lots.fichier}));
}
BENCHMARK(LectureBruteAnimauxEtLots)->Unit(benchmark::kMillisecond);

void ActivationFeuilleRendezVous(benchmark::State& state) {
  auto& f = feuille();
  for (auto _ : state) {
    f.RemplirListesAgenda();
    QApplication::processEvents();
  }
  auto* animaux = f.findChild<QComboBox*>("Combo1_1");
  auto* lots = f.findChild<QComboBox*>("Combo1_2");
  if (animaux->count() != kNombre || lots->count() != kNombre) state.SkipWithError("listes incomplètes");
  if (animaux->itemText(0) > animaux->itemText(1)) state.SkipWithError("animaux non triés");
}
BENCHMARK(ActivationFeuilleRendezVous)->Unit(benchmark::kMillisecond);

void ActivationApresEcriture(benchmark::State& state) {
  auto& f = feuille();
  for (auto _ : state) {
    state.PauseTiming();
    ecrireCompteur(compteurs::Identites, kNombre);
    ecrireCompteur(compteurs::Lots, kNombre);
    state.ResumeTiming();
    f.RemplirListesAgenda();
    QApplication::processEvents();
  }
  auto* animaux = f.findChild<QComboBox*>("Combo1_1");
  auto* lots = f.findChild<QComboBox*>("Combo1_2");
  if (animaux->count() != kNombre || lots->count() != kNombre) state.SkipWithError("listes incomplètes");
}
BENCHMARK(ActivationApresEcriture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("rendez-vous");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ecrireFerme();

  return korvel::bench::executer(argc, argv,
                                 {{"ActivationFeuilleRendezVous", "LectureBruteAnimauxEtLots", 5.0, 300},
                                  {"ActivationApresEcriture", "LectureBruteAnimauxEtLots", 5.0, 300}});
}
