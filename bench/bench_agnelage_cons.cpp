// The lambing consultation and the lamb pedigree sheet on a full-size farm (FermeRepro.h: 32,767
// animals and reproduction events, 32,767 rams; 32,767 lots and 32,767 health contacts).
// Measured: the opening of the consultation on a lambing whose first lamb is searched through the
// whole register (its lists of lots and contacts full), against reading the raw bytes of the lots,
// the contacts and the animals; and the opening of the pedigree sheet, whose seven sire boxes list
// the 32,767 rams on one shared list, against reading the rams' raw bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <string>

#include "Compteur.h"
#include "Dates.h"
#include "EnrLot.h"
#include "EnrRepro.h"
#include "EnrTiers.h"
#include "FermeRepro.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "ModuleRepro.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"
#include "ReproEntreesCons.h"
#include "ReproGenealogie.h"
#include "EnregistrementsAnimal.h"

namespace korvel::bench {
namespace {

using namespace korvel::bench::repro;

void LectureBruteConsultation(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::Lots.fichier, compteurs::TiersSanit.fichier, chemins::Identites}));
  }
}
BENCHMARK(LectureBruteConsultation)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void OuvertureConsultation(benchmark::State& state) {
  const QString nom = korvel::repro::kNomAgnelageCons;
  partage::NumReproCourant = static_cast<std::int16_t>(kNumeroMax);
  int agneaux = 0, lots = 0;
  Meilleur m(state);
  for (auto _ : state) {
    {
      const auto p = m.passage();
      ui::afficher(nom);
      QApplication::processEvents();
    }
    state.PauseTiming();
    if (auto* f = qobject_cast<korvel::repro::Repro_Entrees_Cons*>(ui::fenetre(nom))) {
      agneaux = static_cast<int>(f->agneaux().size());
      lots = f->findChild<QComboBox*>(QStringLiteral("Combo1_5"))->count();
    }
    ui::decharger(nom);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
    state.ResumeTiming();
  }
  if (agneaux != 2 || lots != kNumeroMax) state.SkipWithError("agnelage ou lots manquants");
}
BENCHMARK(OuvertureConsultation)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void LectureBruteGenealogie(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::ReproMales.fichier}));
  }
}
BENCHMARK(LectureBruteGenealogie)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void OuvertureGenealogie(benchmark::State& state) {
  const QString nom = korvel::repro::kNomGenealogieAgnelage;
  int beliers = 0;
  Meilleur m(state);
  for (auto _ : state) {
    {
      const auto p = m.passage();
      ui::afficher(nom);
      QApplication::processEvents();
    }
    state.PauseTiming();
    if (auto* f = qobject_cast<korvel::repro::Repro_Genealogie*>(ui::fenetre(nom)))
      beliers = f->combo(26)->model() == f->combo(2)->model() ? f->combo(26)->count() : 0;
    ui::decharger(nom);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
    state.ResumeTiming();
  }
  if (beliers != kNumeroMax) state.SkipWithError("béliers manquants");
}
BENCHMARK(OuvertureGenealogie)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// 32,767 lots and 32,767 health contacts; the last event a lambing of two lambs, the first of
// which no animal bears, so that its search reads the whole register.
void ecrireConsultation() {
  ecrireLotsPature();
  const auto& dt = EnrTiers::disposition();
  std::string o;
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrTiers t = dt.vierge();
    t.Numero = static_cast<std::int16_t>(n);
    t.Libelle = "Cabinet vétérinaire " + std::to_string(n);
    t.Ville = "Millau";
    o += dt.encoderNeuf(t);
  }
  ecrireFichierEntier(compteurs::TiersSanit.fichier, o);
  ecrireCompteur(compteurs::TiersSanit, kNumeroMax);
  const FichierEnregistrements<EnrRepro> repro{std::string(compteurs::Repro.fichier)};
  EnrRepro e = repro.lire(kNumeroMax);
  e.TypeEvenement = 9;
  e.Evenement = "Agnelage";
  e.NumNational = numero(e.NumAnimal);
  e.Lot = "0007 Lot de pâture 7";
  e.IdentitesAgneaux = "99999 99998 ";
  e.NbAgneaux = 2;
  repro.ecrire(kNumeroMax, e);
  partage::LotCourant = "0007 Lot de pâture 7";
  ecrireCourAnimal(std::to_string(kNumeroMax), numero(kNumeroMax), "03", "Agnelle");
}

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("agnelage-cons");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("01/03/2020");
  korvel::bench::repro::ecrireFermeRepro();
  korvel::bench::repro::ecrireBeliers();
  korvel::bench::ecrireConsultation();
  korvel::repro::enregistrerFenetres();

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"OuvertureConsultation", "LectureBruteConsultation", 5.0, 300},
                                              {"OuvertureGenealogie", "LectureBruteGenealogie", 5.0, 300}});
  korvel::ui::dechargerTout();
  return statut;
}
