// The register of a full-size farm: 32,767 animals with their identity, pedigree, exit, state and
// lot-placement records. Measured: the reload of the register window (the rows from the files and
// the grid filled and painted), a sort on "Date Entrée" and a search on the national number, each
// against reading the raw bytes of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrSortie.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Identification.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Rapport.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

constexpr int kAnimaux = kNumeroMax;

const char* const kRaces[] = {"Lacaune Lait", "Lacaune Viande", "Texel", "Île-de-France", "Suffolk", "Mérinos d'Arles",
                              "Rouge de l'Ouest", "Berrichon du Cher", "Charollais", "Manech tête rousse"};
const char* const kCategories[] = {"Agneaux < 60 jours", "Agneaux > 60 jours", "Agnelles", "Antenaises", "Brebis",
                                   "Béliers", "Brebis de réforme"};
const char* const kLots[] = {"0001 Brebis en lactation", "0002 Agnelles de renouvellement", "0003 Béliers",
                             "0004 Agneaux d'engraissement", "0005 Brebis taries", "0006 Réforme"};
const char* const kParcelles[] = {"Le Pré Haut", "La Combe", "Les Vergnes", "Champ du moulin", ""};
const char* const kBatiments[] = {"Bergerie 1", "Bergerie 2", "Tunnel", "Hangar nord"};
const char* const kEntrees[] = {"A  Entrée Achat", "N  Entrée Naissance", "P  Entrée Prêt", "X  Autre Entrée"};
const char* const kSorties[] = {"B  Sortie Boucherie", "E  Sortie Elevage", "M  Sortie Mort", "R  Sortie Réforme"};
const char* const kClients[] = {"Abattoir de Rodez", "Coopérative Unicor", "GAEC du Larzac", "Négoce Bessière"};
const char* const kNoms[] = {"Rosette", "Biscotte", "Capucine", "Églantine", "Noisette", "Praline", "Violette", "Mirabelle"};

std::string date(int n, int decalage) {
  return formaterDate(DateCivile{2000 + (n + decalage) % 10, 1 + (n * 7 + decalage) % 12, 1 + (n * 13 + decalage) % 28});
}

std::string numero(int n) { return "FR" + std::to_string(4000000000LL + n * 37LL); }

// Writes the five record files of the flock and their count files.
void ecrireTroupeau() {
  const auto& di = EnrIdentite::disposition();
  const auto& dg = EnrGenea::disposition();
  const auto& ds = EnrSortie::disposition();
  const auto& de = EnrEtat::disposition();
  const auto& dl = EnrAnimLot::disposition();
  std::string identites, genea, sorties, etats, lots;
  identites.reserve(static_cast<std::size_t>(kAnimaux) * 1288);
  genea.reserve(static_cast<std::size_t>(kAnimaux) * 1804);
  sorties.reserve(static_cast<std::size_t>(kAnimaux) * 657);
  for (int n = 1; n <= kAnimaux; ++n) {
    const auto num = static_cast<std::int16_t>(n);
    const bool sorti = n % 3 == 0;
    const bool engraissement = n % 5 == 0;
    EnrIdentite i = di.vierge();
    i.NumAnimal = num;
    i.CodePays = "FR";
    i.NumNational = numero(n);
    i.Bande = static_cast<std::int16_t>(n % 100);
    i.Ordre = kNoms[n % 8];
    i.Race = kRaces[n % 10];
    i.Destination = engraissement ? 1 : 0;
    i.TypeEntree = kEntrees[n % 4];
    i.Statut = sorti ? "S" : " ";
    i.DateEntree = n % 17 ? date(n, 3) : "";
    i.HeureEntree = "08:30";
    i.PoidsEntree = std::to_string(20 + n % 40);
    i.Notification = n % 4 ? 1 : 0;
    i.DateNotification = date(n, 5);
    i.DateNaissance = n % 11 ? date(n, 0) : "";
    i.PoidsNaissance = "4.5";
    i.Intervenant = n % 7 ? "" : "Vétérinaire Dr Martin";
    i.ObservationNaissance = n % 9 ? "" : "Née double, bonne mère, à surveiller";
    i.Origine = n % 2 ? "FR12345678" : "EARL des Causses";
    i.Sexe = n % 2 ? "F" : "M";
    i.NbAnimaux = n % 23 ? "1" : std::to_string(2 + n % 40);
    i.Observation = n % 5 ? "" : "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir";
    i.Categorie = kCategories[n % 7];
    i.Sevre = n % 3 ? 1 : 0;
    i.Lot = kLots[n % 6];
    i.Localisation1 = kParcelles[n % 5];
    i.Localisation2 = kBatiments[n % 4];
    i.LotDu = date(n, 8);
    i.LotAu = "__/__/____";
    i.Reserve3 = n % 13 ? "" : "photo" + std::to_string(n) + ".jpg";
    identites += di.encoderNeuf(i);

    EnrGenea g = dg.vierge();
    g.NumAnimal = num;
    g.NumNational = i.NumNational;
    g.Bande = i.Bande;
    g.Ordre = i.Ordre;
    for (int p = 0; p < 6; ++p) {
      auto& a = g.Ascendant[static_cast<std::size_t>(p)];
      a.Race = kRaces[(n + p) % 10];
      a.NumNational = numero((n * 3 + p) % kAnimaux + 1);
      a.Nom = kNoms[(n + p) % 8];
      a.Inscrit = static_cast<std::int16_t>(p % 2);
    }
    g.Observation = n % 6 ? "" : "Lignée laitière, mère très bonne productrice";
    genea += dg.encoderNeuf(g);

    EnrSortie s = ds.vierge();
    s.NumAnimal = num;
    s.NumNational = i.NumNational;
    s.Bande = i.Bande;
    s.Ordre = i.Ordre;
    s.Race = i.Race;
    if (sorti) {
      s.CategorieSortie = kSorties[n % 4];
      s.Destination = kClients[n % 4];
      s.DateSortie = date(n, 20);
      s.HeureSortie = "14:00";
      s.Poids = std::to_string(35 + n % 30);
      s.DateNotification = date(n, 21);
      s.DatePasseport = n % 2 ? date(n, 22) : "";
      s.Observation = n % 4 ? "" : "Bon état, classement R3";
    }
    sorties += ds.encoderNeuf(s);

    EnrEtat e = de.vierge();
    e.NumAnimal = num;
    e.NumNational = i.NumNational;
    e.Bande = i.Bande;
    e.Ordre = i.Ordre;
    e.Destination = i.Destination;
    e.DateAgnelage = n % 2 ? date(n, 12) : "";
    etats += de.encoderNeuf(e);

    EnrAnimLot l = dl.vierge();
    l.NumEnr = num;
    l.NumNational = i.NumNational;
    l.Lot = i.Lot;
    l.TypeMouvement = n % 4 == 1 ? "N" : "E";
    l.Date = i.LotDu;
    l.Localisation1 = i.Localisation1;
    l.Localisation2 = i.Localisation2;
    lots += dl.encoderNeuf(l);
  }
  ecrireFichierEntier("\\Identite\\Identites.fic", identites);
  ecrireFichierEntier("\\Identite\\Généa.fic", genea);
  ecrireFichierEntier("\\Identite\\Sorties.fic", sorties);
  ecrireFichierEntier("\\Identite\\Etat.fic", etats);
  ecrireFichierEntier("\\Identite\\AnimLots.fic", lots);
  ecrireCompteur(compteurs::Identites, kAnimaux);
  ecrireCompteur(compteurs::AnimLots, kAnimaux);
}

// The register window, loaded once, shown offscreen at a usual size.
registre::Identification& registre() {
  static registre::Identification* f = [] {
    auto* f = new registre::Identification;
    f->chargement();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 800);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *f;
}

// The grid brought up to date and painted, as the breeder sees it.
void afficher(registre::Identification& f) {
  QApplication::processEvents();
  f.grille()->viewport()->repaint();
}

void LectureBruteRegistre(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\Identites.fic", "\\Identite\\Généa.fic", "\\Identite\\Sorties.fic"}));
}
BENCHMARK(LectureBruteRegistre)->Unit(benchmark::kMillisecond);

void LectureBruteIdentites(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({"\\Identite\\Identites.fic"}));
}
BENCHMARK(LectureBruteIdentites)->Unit(benchmark::kMillisecond);

// "Ensemble" with the animals gone: every animal listed.
void RechargeRegistre(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  for (auto _ : state) {
    f.Recharge();
    afficher(f);
  }
  if (f.grille()->lignes() != kAnimaux + 1) state.SkipWithError("registre incomplet");
}
BENCHMARK(RechargeRegistre)->Unit(benchmark::kMillisecond);

void TriDateEntree(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  bool croissant = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    state.ResumeTiming();
    f.TrierGrille(20, croissant);
    afficher(f);
    croissant = !croissant;
  }
  // Every animal with an entry date is listed (one in 17 has none).
  if (f.grille()->lignes() != kAnimaux - kAnimaux / 17 + 1) state.SkipWithError("tri incomplet");
}
BENCHMARK(TriDateEntree)->Unit(benchmark::kMillisecond);

void RechercheNumeroNational(benchmark::State& state) {
  auto& f = registre();
  partage::FiltreTroupeau = {0, 1};
  auto* pays = f.findChild<QLineEdit*>("Text_1");
  auto* numero = f.findChild<QLineEdit*>("TextNb_1");
  const std::string cherche = bench::numero(kAnimaux / 2);
  for (auto _ : state) {
    state.PauseTiming();
    f.Recharge();
    afficher(f);
    f.OuvrirRecherche(1);
    pays->setText("FR");
    numero->setText(QString::fromStdString(cherche.substr(2)));
    state.ResumeTiming();
    f.ChercherAnimaux(1);
    afficher(f);
  }
  if (f.grille()->lignes() != 2 || f.grille()->texte(1, 1).toStdString() != cherche) state.SkipWithError("animal non trouvé");
}
BENCHMARK(RechercheNumeroNational)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const fs::path dossier = fs::temp_directory_path() / "korvel-bench-registre";
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  fs::current_path(dossier);
  if (!korvel::preparerDonnees()) return 2;
  korvel::partage::DateDuJour = "15/02/2010";
  korvel::bench::ecrireTroupeau();

  benchmark::Initialize(&argc, argv);
  korvel::bench::Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  const bool ok = rapport.conclure({{"RechargeRegistre", "LectureBruteRegistre", 5.0, 300},
                                    {"TriDateEntree", "LectureBruteRegistre", 5.0, 300},
                                    {"RechercheNumeroNational", "LectureBruteIdentites", 5.0, 300}});
  // The test run only checks that the benchmarks run; timings there are not representative.
  const bool sansCible = std::getenv("KORVEL_BENCH_SANS_CIBLE") != nullptr;
  benchmark::Shutdown();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dossier);
  return ok || sansCible ? 0 : 1;
}
