// The medicines catalogue at full size: 32,766 medicines written with the store, then the opening of
// the catalogue window, the list of live medicines sorted by name (what the window fills its list
// with) and a save, which appends a medicine and lists the catalogue again, each against the raw
// read of PropMedic.fic.
#include <QApplication>

#include <array>
#include <cstdlib>
#include <string>

#include "Catalogue.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "IconesGardees.h"
#include "Initialisation.h"
#include "Modules.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"

namespace korvel::bench {
namespace {

constexpr int kMedicaments = 32766;

void ecrireCatalogue() {
  static const std::array<const char*, 8> noms = {"Oxytétracycline LA", "Ivermectine",  "Albendazole", "Pénicilline G",
                                                   "Closantel",          "Lévamisole",   "Méloxicam",   "Vaccin entérotoxémie"};
  static const std::array<const char*, 4> unites = {"ml", "cc", "comprimé", "sachet"};
  std::vector<EnrPropMedic> tous;
  tous.reserve(kMedicaments);
  for (int n = 1; n <= kMedicaments; ++n) {
    EnrPropMedic m = EnrPropMedic::disposition().vierge();
    m.Numero = static_cast<std::int16_t>(n);
    m.Nom = std::string(noms[static_cast<std::size_t>(n) % noms.size()]) + " " + std::to_string(n % 997);
    m.MatiereActive = noms[static_cast<std::size_t>(n * 7) % noms.size()];
    m.Unite = unites[static_cast<std::size_t>(n) % unites.size()];
    m.Par = "kg";
    m.RemanenceLait = std::to_string(n % 15);
    m.RemanenceViande = std::to_string(n % 60);
    m.DateAchat = "12/03/2025";
    m.Peremption = "30/06/2027";
    tous.push_back(std::move(m));
  }
  const FichierEnregistrements<EnrPropMedic> f{std::string(compteurs::SanitMedic.fichier)};
  for (int n = 1; n <= kMedicaments; ++n)
    if (!f.ecrire(n, tous[static_cast<std::size_t>(n - 1)])) std::exit(3);
  if (!ecrireCompteur(compteurs::SanitMedic, kMedicaments)) std::exit(3);
}

void LectureBruteCatalogue(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(lireBrut({compteurs::SanitMedic.fichier}));
}
BENCHMARK(LectureBruteCatalogue)->Unit(benchmark::kMillisecond);

void ListeCatalogue(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(lireCatalogue().size());
}
BENCHMARK(ListeCatalogue)->Unit(benchmark::kMillisecond);

void OuvertureCatalogue(benchmark::State& s) {
  const QString nom = QStringLiteral("PropSanitMédicaments");
  for (auto _ : s) {
    QWidget* w = ui::afficher(nom);
    QApplication::processEvents();
    if (!w) s.SkipWithError("window not opened");
    if (w) w->repaint();
    s.PauseTiming();
    ui::decharger(nom);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows deleted, as the event loop does
    s.ResumeTiming();
  }
}
BENCHMARK(OuvertureCatalogue)->Unit(benchmark::kMillisecond);

void EnregistrementMedicament(benchmark::State& s) {
  EnrPropMedic m = EnrPropMedic::disposition().vierge();
  m.Nom = "Nouveau médicament";
  for (auto _ : s) {
    int numero = 0;
    if (!ajouterMedicament(m, numero)) s.SkipWithError("save refused");
    benchmark::DoNotOptimize(lireCatalogue().size());
    s.PauseTiming();
    ecrireCompteur(compteurs::SanitMedic, kMedicaments);  // the next pass saves into the same slot
    s.ResumeTiming();
  }
}
BENCHMARK(EnregistrementMedicament)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  // The calendars' arrows made once, as the program has them.
  korvel::ui::installerIconesGardees(app);
  const korvel::bench::DossierDuBanc dossier("catalogue");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::ecrireCatalogue();
  korvel::app::enregistrerModules();

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"OuvertureCatalogue", "LectureBruteCatalogue", 5.0, 300},
                                              {"ListeCatalogue", "LectureBruteCatalogue", 5.0, 300},
                                              {"EnregistrementMedicament", "LectureBruteCatalogue", 5.0, 300}});
  korvel::ui::dechargerTout();
  return statut;
}
