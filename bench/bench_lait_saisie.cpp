// The control entry and the lactation sheet on a full-size farm (FermeLait.h): Lait.fic with room
// for one more control of the herd, full Identites.fic, Etat.fic and Lacta.fic. Measured, against
// reading the raw bytes of Etat.fic and Lacta.fic, which the save reads whole:
//  - the planning of a group control of the 400 milk ewes: each ewe's state records, birth dates
//    and lactation found, every record of the save made (what the save reads);
//  - the whole save: the planning, 400 lactations and 400 controls written, and CourLait.fic
//    written whole, which the store makes durable before it replaces the file (its time is that of
//    the disk, not of the reading: the save's target is its time alone);
// and, against reading the raw bytes of Lait.fic and Lacta.fic, the loading of the lactation sheet
// of a ewe with ten controls.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "Chemins.h"
#include "Dates.h"
#include "FermeLait.h"
#include "Grille.h"
#include "Initialisation.h"
#include "Lait.h"
#include "LaitSaisie.h"
#include "ModuleLait.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"
#include "ReglesSaisieLait.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

// What the group save changes, to put back before each save.
std::string lactationsAvant;
int controlesAvant = 0;

// The milk herd list, which comes with later work: its grid, from which the lactation sheet takes
// its ewe.
class ListeTroupeauBanc : public ui::Feuille {
 public:
  ListeTroupeauBanc() {
    grille = new ui::Grille(this);
    grille->setObjectName(QStringLiteral("Grid1"));
    grille->setColonnes(23);
    grille->setLignes(2);
  }
  ui::Grille* grille;
};

// The milk window, loaded once, with the 400 milk ewes in "Animaux concernés".
korvel::lait::Lait& fenetre() {
  static korvel::lait::Lait* f = [] {
    auto* f = qobject_cast<korvel::lait::Lait*>(ui::afficher(QStringLiteral("Lait")));
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    ui::Grille* g = f->grille2();
    g->setLignes(lait::kBrebis + 1);
    for (int e = 0; e < lait::kBrebis; ++e) {
      const int r = e + 1;
      g->setTexte(r, 0, QString::number(lait::animalDeBrebis(e)));
      g->setTexte(r, 1, QString::fromStdString(lait::numero(e)));
      g->setTexte(r, 2, QString::number(1000 + e));
      g->setTexte(r, 3, e % 5 ? QString() : QStringLiteral("Brebis %1").arg(e));
      g->setTexte(r, 5, QString::fromStdString(lait::lot(e)));
      g->setTexte(r, 6, QStringLiteral("05/12/2018"));
      g->setTexte(r, 7, QStringLiteral("11"));
    }
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

void LectureBruteSaisie(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Etat, chemins::Lacta}));
}
BENCHMARK(LectureBruteSaisie)->Unit(benchmark::kMillisecond);

// The files as before the save.
void remettreFichiers() {
  fs::resize_file(chemin(chemins::Lait), static_cast<std::uintmax_t>(controlesAvant) * 716);
  ecrireCompteur(compteurs::Lait, controlesAvant);
  ecrireFichierEntier(chemins::Lacta, lactationsAvant);
}

void PlanControleGroupe400(benchmark::State& state) {
  auto& f = fenetre();
  remettreFichiers();
  korvel::lait::SaisieControle s;
  s.du = "10/01/2019";
  s.au = "15/02/2019";
  s.numControle = "3";
  s.reference = "C133";
  s.controleur = "Contrôle laitier du Rouergue";
  s.troupeau = {"400", "380", "20", "0", "0"};
  s.parBrebis = {"2.5", "66.5", "52.1", "12500", "310", "0", "0.8", "neg"};
  s.nbAnimaux = lait::kBrebis;
  const auto brebis = f.brebisConcernees();
  std::size_t planifiees = 0;
  for (auto _ : state) {
    korvel::lait::PlanControle plan;
    korvel::lait::ChampRefuse champ{};
    std::string titre;
    if (!korvel::lait::planifierControle(s, brebis, plan, champ, titre)) {
      state.SkipWithError("refusé");
      break;
    }
    planifiees = plan.brebis.size();
    benchmark::DoNotOptimize(plan.brebis.data());
  }
  if (planifiees != static_cast<std::size_t>(lait::kBrebis)) state.SkipWithError("plan incomplet");
}
BENCHMARK(PlanControleGroupe400)->Unit(benchmark::kMillisecond);

void ControleGroupe400(benchmark::State& state) {
  auto& f = fenetre();
  bool complet = true;
  for (auto _ : state) {
    state.PauseTiming();
    // The files as before the save, and the entry opened in group mode with its quantity.
    remettreFichiers();
    f.grille2()->setLigne(1);
    f.findChild<QRadioButton*>(QStringLiteral("Option1_0"))->click();
    auto* s = qobject_cast<korvel::lait::LaitSaisie*>(ui::fenetre(korvel::lait::kSaisie));
    if (!s) {
      state.SkipWithError("pas de saisie");
      break;
    }
    s->findChild<QLineEdit*>(QStringLiteral("TextNb_0"))->setText(QStringLiteral("1000"));
    s->findChild<QLineEdit*>(QStringLiteral("TextNb_1"))->setText(QStringLiteral("66.5"));
    state.ResumeTiming();
    s->Enregistrer();
    state.PauseTiming();
    complet = complet && lireCompteur(compteurs::Lait) == controlesAvant + lait::kBrebis && !ui::estChargee(korvel::lait::kSaisie);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (!complet) state.SkipWithError("contrôle incomplet");
}
BENCHMARK(ControleGroupe400)->Unit(benchmark::kMillisecond);

void LectureBruteLactations(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Lait, chemins::Lacta}));
}
BENCHMARK(LectureBruteLactations)->Unit(benchmark::kMillisecond);

void FicheLactationDixControles(benchmark::State& state) {
  auto* liste = static_cast<ListeTroupeauBanc*>(ui::afficher(korvel::lait::kListeTroupeau));
  const QStringList ligne = {"", QString::fromStdString(lait::kSuivie), "4999", "Suivie", "6 ans", "0001 Traite",
                             "28/12/2017", "4"};
  for (int c = 0; c < ligne.size(); ++c) liste->grille->setTexte(1, c, ligne[c]);
  liste->grille->setLigne(1);
  int lignes = 0;
  for (auto _ : state) {
    QWidget* s = ui::afficher(korvel::lait::kLactations);
    QApplication::processEvents();
    state.PauseTiming();
    auto* g = s ? s->findChild<ui::Grille*>(QStringLiteral("Grid2")) : nullptr;
    lignes = g ? g->lignes() : 0;
    ui::decharger(korvel::lait::kLactations);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
    state.ResumeTiming();
  }
  if (lignes != 11) state.SkipWithError("fiche incomplète");
}
BENCHMARK(FicheLactationDixControles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("lait-saisie");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2019");
  namespace b = korvel::bench;
  b::ferme::ecrireTroupeau();
  b::lait::ecrireFermeLait(korvel::kNumeroMax - b::lait::kBrebis - 10);
  b::lait::ajouterControlesSuivie();
  b::lait::ecrireBrebisLait();
  b::lait::ecrireLactations();
  b::controlesAvant = korvel::lireCompteur(korvel::compteurs::Lait);
  b::lactationsAvant = *korvel::lireFichier(korvel::chemins::Lacta);
  korvel::lait::enregistrerFenetres();
  korvel::ui::enregistrerFenetre(korvel::lait::kListeTroupeau, [] { return new b::ListeTroupeauBanc; });

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"PlanControleGroupe400", "LectureBruteSaisie", 5.0, 300},
                                              {"ControleGroupe400", "LectureBruteSaisie", 0, 300},
                                              {"FicheLactationDixControles", "LectureBruteLactations", 5.0, 300}});
  korvel::ui::dechargerTout();
  return statut;
}
