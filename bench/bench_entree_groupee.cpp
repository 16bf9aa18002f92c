// The group entry on a full-size farm: 32,767 animals in the register. Measured: numbering one
// animal of a batch (its duplicate search through every national number of the register), against
// reading the raw bytes of Identites.fic.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Dates.h"
#include "FermeComplete.h"
#include "IdentEntreesEngr.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

entree::Ident_Entrees_Engr& feuille() {
  static entree::Ident_Entrees_Engr* f = [] {
    auto* f = new entree::Ident_Entrees_Engr;
    f->chargement();
    f->findChild<ui::BoiteMasquee*>("MaskEdBoxIdent")->setTexte("FR_123_456");
    return f;
  }();
  return *f;
}

void LectureBruteIdentitesGroupe(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({chemins::Identites}));
  }
}
BENCHMARK(LectureBruteIdentitesGroupe)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// One animal numbered as a male: the register searched whole (the number is new), then counted.
void NumerotationUnAnimal(benchmark::State& state) {
  auto& f = feuille();
  auto* ordre = f.findChild<QComboBox*>("ComboOrdre");
  Meilleur m(state);
  for (auto _ : state) {
    state.PauseTiming();
    ordre->setEditText("00012");
    state.ResumeTiming();
    {
      const auto p = m.passage();
      f.Numeroter(0);
    }
    state.PauseTiming();
    ordre->setEditText("FR_123_456_00012-M");
    f.RecompterOrdre();
    state.ResumeTiming();
  }
  if (ordre->count() != 0) state.SkipWithError("numérotation incomplète");
  // The search does reach the last animal of the register.
  if (!entree::numeroEnregistre(ferme::numero(ferme::kAnimaux))) state.SkipWithError("registre non parcouru");
}
BENCHMARK(NumerotationUnAnimal)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("entree-groupee");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();

  using korvel::bench::Comparaison;
  const int statut =
      korvel::bench::executer(argc, argv, {Comparaison{"NumerotationUnAnimal", "LectureBruteIdentitesGroupe", 5, 300}});
  return statut;
}
