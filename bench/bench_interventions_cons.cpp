// The consultation sheet of a health intervention on a full-size farm: 32,767 interventions, 32,767
// prescription lines (a prescription number shared by the interventions that carry it, one line in
// fifty deleted) and an agenda of 32,000 entries of every kind, a third of them the interventions'.
// Measured: the opening of the sheet, and its loading (its record, the lines of its number out of
// OrdoMedic.fic, the grid painted), against reading the raw bytes of OrdoMedic.fic; and a correction that plans a week
// of milk-withdrawal days (the entries of its earlier save found by a scan of the agenda and
// cancelled, the new ones appended, the health state rewritten) against reading the raw bytes of
// Agenda.fic.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Compteur.h"
#include "Dates.h"
#include "FeuilleInterventionCons.h"
#include "FermeComplete.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Initialisation.h"
#include "ModuleSanitaire.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "SanitaireInterventionsCons.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

// An intervention whose prescription number ("1500") it shares with the intervention before it:
// two live lines carry that number, and a third, deleted, carried it.
constexpr int kIntervention = 1001;
// The agenda keeps room for the entries of the corrections.
constexpr int kEntreesGardees = 32000;

void remettreAgenda() {
  fs::resize_file(chemin(compteurs::Agenda.fichier), static_cast<std::uintmax_t>(kEntreesGardees) * 274);
  ecrireCompteur(compteurs::Agenda, kEntreesGardees);
}

sanitaire::FeuilleInterventionCons* ouvrir() {
  partage::NumMedicCourant = kIntervention;
  auto* f = dynamic_cast<sanitaire::FeuilleInterventionCons*>(ui::afficher(sanitaire::kInterventionsCons));
  if (f) {
    QApplication::processEvents();
    f->grille()->viewport()->repaint();
  }
  return f;
}

void fermer() {
  ui::decharger(sanitaire::kInterventionsCons);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
}

void LectureBruteOrdonnances(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::Ordo.fichier}));
  }
}
BENCHMARK(LectureBruteOrdonnances)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void LectureBruteAgendaCons(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::Agenda.fichier}));
  }
}
BENCHMARK(LectureBruteAgendaCons)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The whole opening: the sheet's controls built, its loading, the sheet shown and painted.
void OuvertureConsultation(benchmark::State& state) {
  Meilleur m(state);
  int lignes = 0;
  for (auto _ : state) {
    {
      const auto p = m.passage();
      auto* f = ouvrir();
      lignes = f ? f->grille()->lignes() : 0;
    }
    state.PauseTiming();
    fermer();
    state.ResumeTiming();
  }
  if (lignes != 3) state.SkipWithError("lignes de l'ordonnance incomplètes");
}
BENCHMARK(OuvertureConsultation)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The loading proper (the record, the lists, the lines of its number out of OrdoMedic.fic, the grid)
// and the sheet shown and painted; the controls, which cost the same on any farm, built beforehand.
void ChargementConsultation(benchmark::State& state) {
  Meilleur m(state);
  int lignes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    partage::NumMedicCourant = kIntervention;
    auto* f = new sanitaire::Sanitaire_Interventions_Cons;
    state.ResumeTiming();
    {
      const auto p = m.passage();
      f->chargement();
      f->show();
      QApplication::processEvents();
      f->grille()->viewport()->repaint();
    }
    state.PauseTiming();
    lignes = f->grille()->lignes();
    delete f;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (lignes != 3) state.SkipWithError("lignes de l'ordonnance incomplètes");
}
BENCHMARK(ChargementConsultation)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void CorrectionSemaineRemanence(benchmark::State& state) {
  Meilleur m(state);
  bool fermee = true;
  for (auto _ : state) {
    state.PauseTiming();
    remettreAgenda();
    auto* f = ouvrir();
    if (!f) break;
    // The last line ends on the intervention's ninth day with a week of milk withdrawal.
    ui::Grille* g = f->grille();
    g->setTexte(g->lignes() - 1, sanitaire::OrdoLait, QStringLiteral("7"));
    state.ResumeTiming();
    {
      const auto p = m.passage();
      f->Enregistrer();
    }
    state.PauseTiming();
    fermee = fermee && !ui::estChargee(sanitaire::kInterventionsCons);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (!fermee || lireCompteur(compteurs::Agenda) <= kEntreesGardees) state.SkipWithError("correction refusée");
}
BENCHMARK(CorrectionSemaineRemanence)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("interventions-cons");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();
  korvel::bench::ferme::ecrireSanitaire();
  korvel::bench::ferme::ecrireOrdonnances();
  korvel::bench::remettreAgenda();
  korvel::sanitaire::enregistrerFenetres();

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"OuvertureConsultation", "LectureBruteOrdonnances", 0, 300},
                                              {"ChargementConsultation", "LectureBruteOrdonnances", 5.0, 300},
                                              {"CorrectionSemaineRemanence", "LectureBruteAgendaCons", 5.0, 300}});
  korvel::ui::dechargerTout();
  return statut;
}
