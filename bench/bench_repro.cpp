// The reproduction register of a full-size farm (FermeRepro.h). Measured: the reload with a period
// holding every event, a sort of the events on "Agnelage", the search on the work number, the
// search and a sort of a females grid of 1,000 ewes, and the deletion of a lambing; each against
// reading the raw bytes of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <string>

#include "BoiteMasquee.h"
#include "Dates.h"
#include "EtatFemelles.h"
#include "FermeRepro.h"
#include "Grille.h"
#include "Initialisation.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "ReglesRepro.h"
#include "Repro.h"
#include "GrilleFemelles.h"
#include "Selection.h"

namespace korvel::bench {
namespace {

using namespace korvel::bench::repro;

// The reproduction window, loaded once, shown offscreen at a usual size.
korvel::repro::Repro& fenetre() {
  // The benchmark library may call a benchmark function several times to settle its iteration
  // count; the static pointer makes them all share one window, so its loading is done once.
  // Nothing deletes it, so no static destructor touches a widget after main's QApplication is
  // gone.
  static korvel::repro::Repro* f = [] {
    auto* f = new korvel::repro::Repro;
    f->chargement();
    // Any maximised state is dropped first, so that the resize below sets the size really painted.
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// Pending events run first, then both grids are painted with repaint(), which paints before it
// returns; update() would only queue the painting, and its cost could fall outside the timed part.
void afficher(korvel::repro::Repro& f) {
  QApplication::processEvents();
  f.grille1()->viewport()->repaint();
  f.grille2()->viewport()->repaint();
}

// Every event of the ten years.
void rechargerTout(korvel::repro::Repro& f) {
  f.findChild<ui::BoiteMasquee*>("MaskEdBoxDate_2")->setTexte("01/01/2000");
  f.findChild<ui::BoiteMasquee*>("MaskEdBoxDate_3")->setTexte("31/12/2030");
  f.Recharge();
}

// The yardstick for the grid benchmarks: main pairs it with them by name. DoNotOptimize keeps the
// compiler from dropping a read whose result nobody uses.
void LectureBruteEvenements(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Repro, chemins::Identites}));
}
BENCHMARK(LectureBruteEvenements)->Unit(benchmark::kMillisecond);

void LectureBruteSuppression(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(lireBrut({chemins::Repro, chemins::Agenda, chemins::Lacta, chemins::Identites}));
}
BENCHMARK(LectureBruteSuppression)->Unit(benchmark::kMillisecond);

void RechargeRepro(benchmark::State& state) {
  auto& f = fenetre();
  partage::FiltreTroupeau = {0, 1};
  for (auto _ : state) {
    // Setting the dates stays out of the measure; it is repeated because the window is shared and
    // its fields keep what was last typed.
    state.PauseTiming();
    f.findChild<ui::BoiteMasquee*>("MaskEdBoxDate_2")->setTexte("01/01/2000");
    f.findChild<ui::BoiteMasquee*>("MaskEdBoxDate_3")->setTexte("31/12/2030");
    state.ResumeTiming();
    f.Recharge();
    afficher(f);
  }
  // One row per event plus the heading row 0. The check turns a partly filled grid into an error
  // instead of a flattering time.
  if (f.grille1()->lignes() != kEvenements + 1) state.SkipWithError("événements manquants");
}
BENCHMARK(RechargeRepro)->Unit(benchmark::kMillisecond);

// Reloads the whole register untimed before each sort, so that no sort starts from rows the
// previous one left in order. The direction flips at each iteration, so the mean mixes ascending
// and descending sorts.
void TriAgnelage(benchmark::State& state) {
  auto& f = fenetre();
  partage::FiltreTroupeau = {0, 1};
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    rechargerTout(f);
    afficher(f);
    // The first argument is the grid (1 here, 2 for the females), the second the column that the
    // sort or search then works on.
    f.choisirColonne(1, 14);
    state.ResumeTiming();
    f.TrierEvenements(croissant);
    afficher(f);
    croissant = !croissant;
  }
  if (f.grille1()->lignes() < 1000) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriAgnelage)->Unit(benchmark::kMillisecond);

void RechercheNumero(benchmark::State& state) {
  auto& f = fenetre();
  partage::FiltreTroupeau = {0, 1};
  // The full number is kept for the final check, while only its last five characters are typed:
  // with 12 characters, substr starts at index 7. A number shorter than five would wrap the
  // unsigned subtraction and make substr throw.
  const std::string cherche = numero(brebisEvenement(1000));
  for (auto _ : state) {
    state.PauseTiming();
    rechargerTout(f);
    afficher(f);
    f.choisirColonne(1, 2);
    f.panneaux()->numero()->setText(QString::fromStdString(cherche.substr(cherche.size() - 5)));
    state.ResumeTiming();
    f.RechercherEvenements();
    afficher(f);
  }
  // The row count is tested first, so that row 1 is read only when the search left at least one
  // row under the heading.
  if (f.grille1()->lignes() < 2 || f.grille1()->texte(1, 2).toStdString() != cherche) state.SkipWithError("brebis non trouvée");
}
BENCHMARK(RechercheNumero)->Unit(benchmark::kMillisecond);

// Grid2 holding 1,000 ewes, as the ewe list gives them.
void choisirMille(korvel::repro::Repro& f) {
  std::vector<int> brebis;
  // Evaluated as ((i * 31) % kAnimaux) | 1, giving 1, 31, 63, 93...: the low bit forces the odd
  // numbers that ewes bear. Steps of 31 spread them over the flock and keep them distinct while no
  // product reaches kAnimaux; the largest is 999 * 31 = 30969.
  for (int i = 0; i < 1000; ++i) brebis.push_back(i * 31 % kAnimaux | 1);
  ui::disposerGrilleFemelles(*f.grille2(), true);
  ui::afficherFemelles(*f.grille2(), lignesFemelles(brebis, partage::DateDuJour.toStdString()));
}

// The thousand ewes are put back untimed before each search, since the search refills the same
// grid. The final check asks only for 500 rows, as a search by period may drop some ewes.
void RechercheFemelles(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    state.PauseTiming();
    choisirMille(f);
    afficher(f);
    f.choisirColonne(2, 9);
    f.panneaux()->debut()->setTexte("01/01/2000");
    f.panneaux()->fin()->setTexte("31/12/2030");
    state.ResumeTiming();
    f.RemplirEtatFemelles();
    afficher(f);
  }
  if (f.grille2()->lignes() < 500) state.SkipWithError("femelles manquantes");
}
BENCHMARK(RechercheFemelles)->Unit(benchmark::kMillisecond);

void TriFemelles(benchmark::State& state) {
  auto& f = fenetre();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    choisirMille(f);
    afficher(f);
    f.choisirColonne(2, 9);
    state.ResumeTiming();
    f.TrierFemelles(croissant);
    afficher(f);
    croissant = !croissant;
  }
  // A sort must neither lose nor add a row: 1,000 ewes and the heading.
  if (f.grille2()->lignes() != 1001) state.SkipWithError("femelles manquantes");
}
BENCHMARK(TriFemelles)->Unit(benchmark::kMillisecond);

// A lambing whose ewe is in lactation since that day, with its two lambs born on the farm.
struct Agnelage {
  // Record number shared by the event and its agenda entry; it must be a lambing, since the
  // deletion is planned as GenreLigne::Agnelage.
  int evenement = 24;
  int brebis = 0;
  int lactation = kEvenements;
  std::vector<int> agneaux;
  EnrRepro repro;
  EnrAgenda agenda;
  EnrEtat etat;
  EnrLacta lacta;
  // Runs parallel to agneaux: identites[i] is the record of animal agneaux[i].
  std::vector<EnrIdentite> identites;
};

// Ties one ewe, one lactation and two lambs to the event by writing its date and the ewe's
// national number into their records. The copies kept are the edited ones, so remettre brings back
// the farm ready for a deletion, not the farm as first written.
Agnelage preparerAgnelage() {
  Agnelage a;
  const FichierEnregistrements<EnrRepro> repro{chemins::Repro};
  a.repro = repro.lire(a.evenement);
  a.brebis = a.repro.NumAnimal;
  const std::string date = a.repro.DateEvenement;
  a.agenda = FichierEnregistrements<EnrAgenda>(chemins::Agenda).lire(a.evenement);
  a.etat = FichierEnregistrements<EnrEtat>(chemins::Etat).lire(a.brebis);
  a.etat.Lactation = 1;
  a.etat.DateAgnelage = date;
  FichierEnregistrements<EnrEtat>(chemins::Etat).ecrire(a.brebis, a.etat);
  a.lacta = FichierEnregistrements<EnrLacta>(chemins::Lacta).lire(a.lactation);
  a.lacta.NumNational = a.repro.NumNational;
  a.lacta.DateAgnelage = date;
  FichierEnregistrements<EnrLacta>(chemins::Lacta).ecrire(a.lactation, a.lacta);
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  const FichierEnregistrements<EnrGenea> genea{chemins::Genea};
  // With event 24 and a flock of more than 50, these are animals 50 and 52.
  for (int n : {(a.evenement * 2) % kAnimaux + 2, (a.evenement * 2 + 2) % kAnimaux + 2}) {
    EnrIdentite i = identites.lire(n);
    i.DateNaissance = date;
    i.Origine = kIndicatifEDE;
    identites.ecrire(n, i);
    EnrGenea g = genea.lire(n);
    g.Ascendant[0].NumNational = a.repro.NumNational;
    genea.ecrire(n, g);
    a.agneaux.push_back(n);
    a.identites.push_back(i);
  }
  return a;
}

// Undoes a deletion by rewriting the saved records under their own numbers. The pedigrees in Genea
// are not among them, so a change made there would last into the next iteration.
void remettre(const Agnelage& a) {
  FichierEnregistrements<EnrRepro>(chemins::Repro).ecrire(a.evenement, a.repro);
  FichierEnregistrements<EnrAgenda>(chemins::Agenda).ecrire(a.evenement, a.agenda);
  FichierEnregistrements<EnrEtat>(chemins::Etat).ecrire(a.brebis, a.etat);
  FichierEnregistrements<EnrLacta>(chemins::Lacta).ecrire(a.lactation, a.lacta);
  for (std::size_t i = 0; i < a.agneaux.size(); ++i)
    FichierEnregistrements<EnrIdentite>(chemins::Identites).ecrire(a.agneaux[i], a.identites[i]);
}

void SuppressionAgnelage(benchmark::State& state) {
  // Prepared once for all calls: a second preparation would read records that an earlier deletion
  // had already changed.
  static const Agnelage a = preparerAgnelage();
  std::size_t agneaux = 0;
  for (auto _ : state) {
    state.PauseTiming();
    remettre(a);
    state.ResumeTiming();
    // Planning and execution are timed together, as finding the linked records is part of a
    // deletion's cost.
    const auto plan = korvel::repro::planifierSuppression(a.evenement, korvel::repro::GenreLigne::Agnelage);
    int faites = 0;
    if (!plan || !korvel::repro::executerSuppression(*plan, faites)) state.SkipWithError("suppression refusée");
    if (plan) agneaux = plan->agneaux.size();
  }
  if (agneaux != 2) state.SkipWithError("agneaux non trouvés");
}
// Registered last, and so run last by default: it leaves the event deleted, while RechargeRepro
// expects every event.
BENCHMARK(SuppressionAgnelage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  // Comes before QApplication, whose constructor chooses the Qt platform plugin.
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before the
  // data is prepared and the benchmarks run.
  const korvel::bench::DossierDuBanc dossier("repro");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("31/12/2019");
  korvel::bench::repro::ecrireFermeRepro();

  // Benchmarks and yardsticks are matched by these strings, so renaming a benchmark function means
  // changing its name here too.
  return korvel::bench::executer(argc, argv,
                                 {{"RechargeRepro", "LectureBruteEvenements", 5.0, 300},
                                  {"TriAgnelage", "LectureBruteEvenements", 5.0, 300},
                                  {"RechercheNumero", "LectureBruteEvenements", 5.0, 300},
                                  {"RechercheFemelles", "LectureBruteEvenements", 5.0, 300},
                                  {"TriFemelles", "LectureBruteEvenements", 5.0, 300},
                                  {"SuppressionAgnelage", "LectureBruteSuppression", 5.0, 300}});
}
