// The growth window on a full-size farm: the shared farm's 32,767 animals (FermeComplete.h), a third
// of them gone with their exit record, and 32,767 weighings over two years (the birth records of the
// animals entered, later weighings of single animals and of groups, with weights, gains,
// deviations, lots and categories).
// Measured, each against reading the raw bytes of the files it reads:
//  - the weighings register: the refresh of its grid over a period that holds every weighing, a sort
//    on "Date" and a search on "N° Identification" (Viande.fic and Sorties.fic);
//  - the pick list "Liste des animaux de l'exploitation": its full load with every animal ("Sortis"
//    ticked) and each one's newest weighing, a search on "Catégorie" with two categories ticked and
//    a sort on "N° Identification" (Identites.fic and Viande.fic);
//  - the weighing sheet: its building for the animals of "Animaux concernés" (their means, the
//    reference list, the first animal's weighings found by one pass over Viande.fic from its end,
//    its chart), against reading Viande.fic raw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <cstdio>
#include <cstdlib>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrSortie.h"
#include "EnrViande.h"
#include "FermeComplete.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Initialisation.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"
#include "Viande.h"
#include "ViandeListeTroupeau.h"
#include "ViandePesee.h"

namespace korvel::bench {
namespace {

constexpr int kAnimaux = ferme::kAnimaux;
constexpr int kPesees = kNumeroMax;

const char* const kCategories[] = {"Agneaux < 60 jours", "Agneaux < 1 an", "Agnelles Repro", "Moutons",
                                   "Brebis viande",      "Brebis lait",    "Béliers"};
const char* const kLots[] = {"0001 Brebis en lactation", "0002 Agnelles de renouvellement", "0003 Béliers",
                             "0004 Agneaux d'engraissement", "0005 Brebis taries", "0006 Réforme"};
const char* const kAptitudes[] = {"Bonne", "Moyenne", "Excellente", "Faible", ""};
const char* const kObservations[] = {"", "", "Pesée de routine", "Boiterie légère", "Sevrage", "Avant vente"};

std::string numero(int n) { return ferme::numero(n); }

std::string poids(double kg) {
  char b[16];
  std::snprintf(b, sizeof b, "%.1f", kg);
  return b;
}

// Day d of the two years from 01/01/2009.
std::string jour(int d) { return formaterDate(depuisNumeroJour(numeroJour(DateCivile{2009, 1, 1}) + d % 730)); }

// The weighings the register lists with "Sortis" unticked: all but the birth records and the
// weighings of the animals gone.
int listees = 0;

// The animal weighed by weighing k.
int animalPese(int k) { return 1 + (k * 7919) % kAnimaux; }

// The flock (a third of the animals gone, with their exit records) and the weighings.
void ecrireFerme() {
  ferme::ecrireTroupeau();

  const auto& dv = EnrViande::disposition();
  std::string pesees;
  pesees.reserve(static_cast<std::size_t>(kPesees) * 824);
  for (int k = 1; k <= kPesees; ++k) {
    EnrViande v = dv.vierge();
    v.NumEnr = static_cast<std::int16_t>(k);
    const int animal = animalPese(k);
    const bool naissance = k % 4 == 1;
    const bool groupe = !naissance && k % 10 == 0;
    if (!naissance && (groupe || animal % 3 != 0)) ++listees;
    v.NumNational = groupe ? "Lot " + std::to_string(k % 6 + 1) : numero(animal);
    v.Bande = static_cast<std::int16_t>(animal % 100);
    v.Ordre = groupe ? "" : "A" + std::to_string(animal % 500);
    v.Categorie = kCategories[k % 7];
    v.Lot = kLots[k % 6];
    v.Aptitude = kAptitudes[k % 5];
    v.Niveau = static_cast<std::int16_t>(k % 4);
    const int age = naissance ? 1 : 10 + (k * 13) % 300;
    v.DatePesee = jour(k / 45 + (k % 7));
    v.AgeMoyen = static_cast<std::int16_t>(age);
    const double naiss = 3.5 + (k % 20) / 10.0;
    v.PoidsNaissance = poids(naiss);
    v.NbAnimaux = static_cast<std::int16_t>(groupe ? 5 + k % 30 : 1);
    const double gmq = 0.18 + (k % 25) / 100.0;
    const double p = naissance ? naiss : naiss + gmq * age;
    v.PoidsIndividuel = poids(p);
    v.PoidsTotal = poids(p * v.NbAnimaux);
    v.Gmq = naissance ? "" : poids(gmq * 1000);
    v.EcartGmq = naissance ? "" : poids((k % 11) - 5.0);
    v.EcartPoids = naissance ? "" : poids((k % 9) - 4.5);
    v.Observation = kObservations[k % 6];
    v.DateEstimee = naissance ? "__/__/____" : jour(k / 45 + 60);
    v.PoidsObjectif = naissance ? "" : poids(38 + k % 8);
    pesees += dv.encoderNeuf(v);
  }
  ecrireFichierEntier(chemins::Viande, pesees);
  ecrireCompteur(compteurs::Viande, kPesees);
}

// The growth window, loaded once, shown offscreen at a usual size, its period holding every weighing;
// "Sortis" unticked, as it opens: the weighings of the animals gone are looked up and left out.
croissance::Viande& fenetre() {
  static croissance::Viande* f = [] {
    partage::FiltreTroupeau = {0, 0};
    auto* f = new croissance::Viande;
    f->chargement();
    f->findChild<ui::BoiteMasquee*>("MaskEdBoxDate_2")->setTexte("01/01/2008");
    f->findChild<ui::BoiteMasquee*>("MaskEdBoxDate_3")->setTexte("31/12/2011");
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// The grid brought up to date and painted once, as the breeder sees it (the paint first, so that
// the events that follow find nothing left to paint).
void afficher(croissance::Viande& f) {
  f.grille1()->viewport()->repaint();
  QApplication::processEvents();
}

void LectureBruteCroissance(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Viande, chemins::Sorties}));
}
BENCHMARK(LectureBruteCroissance)->Unit(benchmark::kMillisecond);

void RafraichissementCroissance(benchmark::State& state) {
  auto& f = fenetre();
  for (auto _ : state) {
    f.RemplirRegistreCroissance();
    afficher(f);
  }
  if (f.grille1()->lignes() != listees + 1) state.SkipWithError("registre incomplet");
}
BENCHMARK(RafraichissementCroissance)->Unit(benchmark::kMillisecond);

// Double-clicks column `colonne` of the first row, as the breeder chooses the column.
void choisirColonne(croissance::Viande& f, int colonne) {
  emit f.grille1()->doubleClic(1, colonne);
  f.menuFlot()->hide();
}

void TriDate(benchmark::State& state) {
  auto& f = fenetre();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirRegistreCroissance();
    afficher(f);
    choisirColonne(f, croissance::ColDate);
    state.ResumeTiming();
    f.TrierGrille(croissant);
    afficher(f);
    croissant = !croissant;
  }
  if (f.grille1()->lignes() != listees + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDate)->Unit(benchmark::kMillisecond);

void RechercheIdentification(benchmark::State& state) {
  auto& f = fenetre();
  // A weighing of an animal still present, the only one of that animal.
  const QString cherche = QString::fromStdString(numero(animalPese(7)));
  for (auto _ : state) {
    state.PauseTiming();
    f.RemplirRegistreCroissance();
    afficher(f);
    choisirColonne(f, croissance::ColIdentification);
    f.OuvrirRecherche();
    f.panneaux()->numero()->setText(cherche);
    state.ResumeTiming();
    f.ChercherAnimaux(1);
    afficher(f);
  }
  if (f.grille1()->lignes() < 2 || f.grille1()->texte(1, 1) != cherche) state.SkipWithError("pesée non trouvée");
}
BENCHMARK(RechercheIdentification)->Unit(benchmark::kMillisecond);

// --- The pick list ------------------------------------------------------------------------------

// The pick list, loaded once with every animal ("Sortis" ticked), shown offscreen at its size.
croissance::Viande_ListeTroupeau& liste() {
  static croissance::Viande_ListeTroupeau* l = [] {
    partage::FiltreTroupeau = {0, 1};
    auto* l = new croissance::Viande_ListeTroupeau;
    l->chargement();
    l->show();
    QApplication::processEvents();
    return l;
  }();
  return *l;
}

void afficherListe(croissance::Viande_ListeTroupeau& l) {
  l.grille()->viewport()->repaint();
  QApplication::processEvents();
}

// Double-clicks column `colonne` of the first row, as the breeder chooses the column.
void choisirColonneListe(croissance::Viande_ListeTroupeau& l, int colonne) {
  emit l.grille()->doubleClic(1, colonne);
  l.menuFlot()->hide();
}

void LectureBruteListe(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Identites, chemins::Viande}));
}
BENCHMARK(LectureBruteListe)->Unit(benchmark::kMillisecond);

void ChargementListe(benchmark::State& state) {
  auto& l = liste();
  for (auto _ : state) {
    l.RemplirListeTroupeau();
    afficherListe(l);
  }
  if (l.grille()->lignes() != kAnimaux + 1) state.SkipWithError("liste incomplète");
}
BENCHMARK(ChargementListe)->Unit(benchmark::kMillisecond);

// The two categories of the farm that the reference list of categories also holds.
int avecCategories = 0;

void RechercheCategoriesListe(benchmark::State& state) {
  auto& l = liste();
  for (auto _ : state) {
    state.PauseTiming();
    l.RemplirListeTroupeau();
    afficherListe(l);
    choisirColonneListe(l, croissance::ColCategorie);
    l.OuvrirRecherche();
    QListWidget* categories = l.panneaux()->liste();
    for (int i = 0; i < categories->count(); ++i) {
      const QString c = categories->item(i)->text().trimmed();
      if (c == QStringLiteral("Agneaux < 60 jours") || c == QStringLiteral("Béliers"))
        categories->item(i)->setCheckState(Qt::Checked);
    }
    state.ResumeTiming();
    l.ChercherAnimaux(5);
    afficherListe(l);
  }
  if (l.grille()->lignes() != avecCategories + 1) state.SkipWithError("recherche incomplète");
}
BENCHMARK(RechercheCategoriesListe)->Unit(benchmark::kMillisecond);

void TriIdentificationListe(benchmark::State& state) {
  auto& l = liste();
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    l.RemplirListeTroupeau();
    afficherListe(l);
    choisirColonneListe(l, croissance::ColIdentification);
    state.ResumeTiming();
    l.TrierGrille(croissant);
    afficherListe(l);
    croissant = !croissant;
  }
  if (l.grille()->lignes() != kAnimaux + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriIdentificationListe)->Unit(benchmark::kMillisecond);

// --- The weighing sheet ----------------------------------------------------------------------------

// The weighings of the animal the sheet lists: its own, and the group weighings under a number of
// its own, so that the list holds several rows.
constexpr int kAnimalPese = 7;
int peseesListees = 0;

// The sheet, shown offscreen, for two animals of "Animaux concernés" of a growth window of its own
// (the sheet finds the growth window by its name).
croissance::Viande_Pesee& pesee() {
  static croissance::Viande_Pesee* p = [] {
    ui::enregistrerFenetre(QStringLiteral("Viande"), [] { return new croissance::Viande; });
    auto* viande = ui::charger<croissance::Viande>(QStringLiteral("Viande"));
    ui::Grille* g = viande->grille2();
    g->setLignes(3);
    for (int l = 1; l <= 2; ++l) {
      const int animal = animalPese(kAnimalPese * l);
      g->setTexte(l, croissance::ColNumero, QString::number(animal));
      g->setTexte(l, croissance::ColIdentification, QString::fromStdString(numero(animal)));
      g->setTexte(l, croissance::ColBande, QString::number(animal % 100));
      g->setTexte(l, croissance::ColNb, QStringLiteral("1"));
      g->setTexte(l, croissance::ColPoidsNaissance, QStringLiteral("4.5"));
      g->setTexte(l, croissance::ColAge, QStringLiteral("45 jours"));
    }
    auto* p = new croissance::Viande_Pesee;
    p->chargement();
    p->show();
    QApplication::processEvents();
    return p;
  }();
  return *p;
}

void LectureBrutePesees(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Viande}));
}
BENCHMARK(LectureBrutePesees)->Unit(benchmark::kMillisecond);

void ChargementPesee(benchmark::State& state) {
  auto& p = pesee();
  for (auto _ : state) {
    p.RemplirFichePesee();
    p.repaint();
    QApplication::processEvents();
  }
  int lignes = 0;
  for (int r = 1; r < p.grille()->lignes(); ++r) lignes += p.grille()->texte(r, 0).isEmpty() ? 0 : 1;
  if (lignes != peseesListees) state.SkipWithError("pesées de l'animal incomplètes");
}
BENCHMARK(ChargementPesee)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("croissance");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("15/02/2010");
  korvel::bench::ecrireFerme();
  {
    // The weighings the sheet lists for its first animal, counted apart from the sheet.
    const int animal = korvel::bench::animalPese(korvel::bench::kAnimalPese);
    const std::string numero = korvel::bench::numero(animal);
    korvel::FichierEnregistrements<korvel::EnrViande>(korvel::chemins::Viande)
        .parcourir(korvel::kNumeroMax, [&](int, const korvel::EnrViande& v) {
          if (v.NumNational == numero && v.Bande == animal % 100) ++korvel::bench::peseesListees;
        });
  }
  for (int n = 1; n <= korvel::bench::kAnimaux; ++n)
    if (n % 7 == 0 || n % 7 == 5) ++korvel::bench::avecCategories;

  return korvel::bench::executer(argc, argv,
                                 {{"RafraichissementCroissance", "LectureBruteCroissance", 5.0, 300},
                                  {"TriDate", "LectureBruteCroissance", 5.0, 300},
                                  {"RechercheIdentification", "LectureBruteCroissance", 5.0, 300},
                                  {"ChargementListe", "LectureBruteListe", 5.0, 300},
                                  {"RechercheCategoriesListe", "LectureBruteListe", 5.0, 300},
                                  {"TriIdentificationListe", "LectureBruteListe", 5.0, 300},
                                  {"ChargementPesee", "LectureBrutePesees", 5.0, 300}});
}
