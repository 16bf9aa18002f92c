// The health register on a full-size farm: 32,767 animals, 32,767 health interventions over ten
// years (one in fifty deleted), 32,767 prescription lines, 32,767 agenda entries (a third of them the
// interventions') and the animals under treatment. Measured: the register's reload (the rows from
// Medic.fic and the grid filled and painted), a search on "Date Inter" over the whole register and a
// sort on "Date Inter", each against reading the raw bytes of Medic.fic; the deletion of an
// intervention (its agenda entries found by a scan of the agenda, the animal's state cleared, its slot
// marked) against reading the raw bytes of Agenda.fic; the pick list's fill of the whole flock with
// each animal's last intervention, its search on "Objet" and its sort on "Dern.Inter", against reading
// the raw bytes of Identites.fic and Medic.fic; and the booklet of a period holding every
// intervention with its prescription lines, against reading the raw bytes of Medic.fic and
// OrdoMedic.fic.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <cstdlib>
#include <string>

#include "BoiteMasquee.h"
#include "CarnetSanitaire.h"
#include "Dates.h"
#include "Listes.h"
#include "Chemins.h"
#include "Compteur.h"
#include "FermeComplete.h"
#include "Grille.h"
#include "InterventionsSanitaires.h"
#include "Initialisation.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "ReglesSanitaire.h"
#include "Sanitaire.h"
#include "SanitaireCarnet.h"
#include "SanitaireListeTroupeau.h"
#include "TroupeauSanitaire.h"

namespace korvel::bench {
namespace {

int listees() {
  int n = 0;
  for (int k = 1; k <= ferme::kInterventions; ++k)
    if (!ferme::interventionEffacee(k)) ++n;
  return n;
}

// The health window, loaded once, shown offscreen at a usual size.
sanitaire::Sanitaire& fenetre() {
  static sanitaire::Sanitaire* f = [] {
    partage::FiltreTroupeau = {0, 0};
    auto* f = new sanitaire::Sanitaire;
    f->chargement();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// The grid brought up to date and painted once, as the breeder sees it.
void afficher(sanitaire::Sanitaire& f) {
  f.grille1()->viewport()->repaint();
  QApplication::processEvents();
}

// Double-clicks column `colonne` of the first row, as the breeder chooses the column.
void choisirColonne(sanitaire::Sanitaire& f, int colonne) {
  emit f.grille1()->doubleClic(1, colonne);
  f.menuFlot()->hide();
}

void LectureBruteSanitaire(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Medic.fichier}));
}
BENCHMARK(LectureBruteSanitaire)->Unit(benchmark::kMillisecond);

void RechargeSanitaire(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    f.Recharge();
    afficher(f);
  }
  if (f.grille1()->lignes() != listees() + 1) state.SkipWithError("registre incomplet");
}
BENCHMARK(RechargeSanitaire)->Unit(benchmark::kMillisecond);

void RechercheDateInter(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    choisirColonne(f, sanitaire::ColDate);
    f.OuvrirRecherche();
    f.panneaux()->debut()->setTexteOuVider("01/01/2000");
    f.panneaux()->fin()->setTexteOuVider("31/12/2010");
    state.ResumeTiming();
    f.ChercherInterventions(8);
    afficher(f);
  }
  if (f.grille1()->lignes() != listees() + 1) state.SkipWithError("recherche incomplète");
}
BENCHMARK(RechercheDateInter)->Unit(benchmark::kMillisecond);

void TriDateInter(benchmark::State& state) {
  auto& f = fenetre();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    choisirColonne(f, sanitaire::ColDate);
    state.ResumeTiming();
    f.TrierGrille(croissant);
    afficher(f);
    croissant = !croissant;
  }
  if (f.grille1()->lignes() != listees() + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateInter)->Unit(benchmark::kMillisecond);

void LectureBruteAgenda(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Agenda.fichier}));
}
BENCHMARK(LectureBruteAgenda)->Unit(benchmark::kMillisecond);

void EffacementIntervention(benchmark::State& state) {
  // Interventions with an agenda entry, each deleted once (the benchmark runs this function more
  // than once); every fourth leaves a state to clear.
  static int k = 0;
  int effacees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    do ++k;
    while (ferme::interventionEffacee(k));
    state.ResumeTiming();
    const auto plan = sanitaire::planifierEffacement(k);
    if (!plan || plan->agenda.empty() || !sanitaire::executerEffacement(*plan)) {
      state.SkipWithError("effacement impossible");
      break;
    }
    ++effacees;
  }
  benchmark::DoNotOptimize(effacees);
}
BENCHMARK(EffacementIntervention)->Unit(benchmark::kMillisecond);

// --- The pick list ------------------------------------------------------------------------------------

// The pick list of the whole flock ("Ensemble", "Sortis" ticked), loaded once, shown offscreen.
sanitaire::Sanitaire_ListeTroupeau& liste() {
  static sanitaire::Sanitaire_ListeTroupeau* l = [] {
    partage::FiltreTroupeau = {0, 1};
    auto* l = new sanitaire::Sanitaire_ListeTroupeau;
    l->chargement();
    l->resize(1280, 300);
    l->show();
    QApplication::processEvents();
    return l;
  }();
  return *l;
}

void peindre(ui::Grille* g) {
  g->viewport()->repaint();
  QApplication::processEvents();
}

// The object of intervention 1, and how many animals have a live intervention of that object now
// (the deletion benchmark deletes some).
std::string objetCherche() { return lireListe(chemins::Affections).at(1).Libelle; }
int animauxDeLObjet() {
  const std::string objet = objetCherche();
  std::vector<char> vu(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  int n = 0;
  parcourirInterventions([&](int, const EnrMedic& e) {
    if (e.Objet == objet && e.NumAnimal >= 1 && !vu[static_cast<std::size_t>(e.NumAnimal)]) {
      vu[static_cast<std::size_t>(e.NumAnimal)] = 1;
      ++n;
    }
  });
  return n;
}

// The live interventions now.
int interventionsVivantes() {
  int n = 0;
  parcourirInterventions([&](int, const EnrMedic&) { ++n; });
  return n;
}

void LectureBruteListe(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Identites.fichier, compteurs::Medic.fichier}));
}
BENCHMARK(LectureBruteListe)->Unit(benchmark::kMillisecond);

void RemplissageListeTroupeau(benchmark::State& state) {
  auto& l = liste();
  for (auto _ : state) {
    l.RemplirListeTroupeau();
    peindre(l.grille());
  }
  if (l.grille()->lignes() != ferme::kAnimaux + 1 || l.grille()->texte(1, sanitaire::ListeActe).isEmpty())
    state.SkipWithError("liste incomplète");
}
BENCHMARK(RemplissageListeTroupeau)->Unit(benchmark::kMillisecond);

void RechercheListeObjet(benchmark::State& state) {
  auto& l = liste();
  const QString objet = QString::fromStdString(objetCherche());
  for (auto _ : state) {
    state.PauseTiming();
    l.RemplirListeTroupeau();
    peindre(l.grille());
    emit l.grille()->doubleClic(1, sanitaire::ListeObjet);
    l.menuFlot()->hide();
    l.OuvrirRecherche();
    l.panneaux()->texte()->setText(objet);
    state.ResumeTiming();
    l.ChercherAnimaux(3);
    peindre(l.grille());
  }
  if (l.grille()->lignes() != animauxDeLObjet() + 1) state.SkipWithError("recherche incomplète");
}
BENCHMARK(RechercheListeObjet)->Unit(benchmark::kMillisecond);

void TriListeDernInter(benchmark::State& state) {
  auto& l = liste();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    l.RemplirListeTroupeau();
    peindre(l.grille());
    emit l.grille()->doubleClic(1, sanitaire::ListeDernInter);
    l.menuFlot()->hide();
    state.ResumeTiming();
    l.TrierGrille(croissant);
    peindre(l.grille());
    croissant = !croissant;
  }
  if (l.grille()->lignes() != ferme::kAnimaux + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriListeDernInter)->Unit(benchmark::kMillisecond);

// --- The booklet ------------------------------------------------------------------------------------------

void LectureBruteCarnet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::Medic.fichier, compteurs::Ordo.fichier}));
}
BENCHMARK(LectureBruteCarnet)->Unit(benchmark::kMillisecond);

void CarnetToutesInterventions(benchmark::State& state) {
  static sanitaire::Sanitaire_Carnet* c = [] {
    auto* c = new sanitaire::Sanitaire_Carnet;
    c->chargement();
    c->setWindowState(Qt::WindowNoState);
    c->resize(1280, 720);
    c->show();
    QApplication::processEvents();
    c->debut()->setTexteOuVider("01/01/2000");
    c->fin()->setTexteOuVider("31/12/2010");
    return c;
  }();
  for (auto _ : state) {
    c->Consulter();
    peindre(c->grille());
  }
  // Every live intervention has its row, most with their lines under it.
  int interventions = 0;
  for (int r = 1; r < c->grille()->lignes(); ++r)
    if (!c->grille()->texte(r, sanitaire::CarnetDate).isEmpty()) ++interventions;
  if (interventions != interventionsVivantes() || c->grille()->lignes() < interventions * 3 / 2)
    state.SkipWithError("carnet incomplet");
}
BENCHMARK(CarnetToutesInterventions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("sanitaire");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ferme::ecrireTroupeau();
  korvel::bench::ferme::ecrireSanitaire();
  korvel::bench::ferme::ecrireOrdonnances();

  return korvel::bench::executer(argc, argv,
                                 {{"RechargeSanitaire", "LectureBruteSanitaire", 5.0, 300},
                                  {"RechercheDateInter", "LectureBruteSanitaire", 5.0, 300},
                                  {"TriDateInter", "LectureBruteSanitaire", 5.0, 300},
                                  {"EffacementIntervention", "LectureBruteAgenda", 5.0, 300},
                                  {"RemplissageListeTroupeau", "LectureBruteListe", 5.0, 300},
                                  {"RechercheListeObjet", "LectureBruteListe", 5.0, 300},
                                  {"TriListeDernInter", "LectureBruteListe", 5.0, 300},
                                  {"CarnetToutesInterventions", "LectureBruteCarnet", 5.0, 300}});
}
