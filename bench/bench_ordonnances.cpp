// The prescription sheets at full size: a catalogue of 32,767 medicines (realistic names, active
// substances and posologies, one in forty deleted) and 32,767 health contacts (one in forty deleted),
// written with the store; then the activation of Sanitaire_Prescriptions, which reads the five
// reference lists, the catalogue and the contacts again and fills its seven lists, against the raw
// read of PropMedic.fic and PropSanit.fic.
#include <QApplication>

#include <array>
#include <cstdlib>
#include <string>

#include "Compteur.h"
#include "EnrPropMedic.h"
#include "EnrTiers.h"
#include "FeuilleInterventionSaisie.h"
#include "FeuilleOrdonnance.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "ModuleSanitaire.h"
#include "Programme.h"
#include "Rapport.h"
#include "AnnuaireFenetres.h"
#include "ReglesOrdonnance.h"
#include "Sanitaire.h"

namespace korvel::bench {
namespace {

// The largest value an std::int16_t holds, so the casts that fill Numero below cannot overflow; a
// larger count would wrap to negative numbers.
constexpr int kPlein = 32767;

// Every value is text because the record fields take text; only lait is also read as a number,
// when the milkings are worked out.
struct Produit {
  const char* nom;
  const char* substance;
  const char* quantite;
  const char* unite;
  const char* par;
  const char* jours;
  const char* lait;
  const char* viande;
};
// Picked by n % 10, so medicine 1 is Ivomec and medicine 10 is Oxytétra LA. The size is fixed by
// hand: with fewer than ten rows the rest would hold null pointers, which std::string cannot take.
constexpr std::array<Produit, 10> kProduits = {{
    {"Oxytétra LA", "Oxytétracycline", "1", "ml", "10 kg", "3", "7", "28"},
    {"Ivomec", "Ivermectine", "1", "ml", "50 kg", "1", "0", "42"},
    {"Valbazen", "Albendazole", "2.5", "ml", "10 kg", "1", "5", "10"},
    {"Duphapen", "Pénicilline G procaïne", "1", "ml", "10 kg", "5", "6", "15"},
    {"Flukiver", "Closantel", "1", "ml", "5 kg", "1", "0", "42"},
    {"Metacam", "Méloxicam", "1", "ml", "50 kg", "1", "5", "15"},
    {"Covexin 10", "Anatoxines clostridiennes", "2", "ml", "animal", "1", "0", "0"},
    {"Synulox", "Amoxicilline, acide clavulanique", "1", "ml", "20 kg", "5", "3", "42"},
    {"Calcium B12", "Borogluconate de calcium", "100", "ml", "animal", "1", "0", "0"},
    {"Panacur", "Fenbendazole", "5", "mg", "kg", "3", "5", "21"},
}};

// Both files are built whole in memory, then written in one call each, followed by their count. A
// failed write ends the program with status 3, before any benchmark can run on a partial
// catalogue.
void ecrireCatalogueEtContacts() {
  const FichierEnregistrements<EnrPropMedic> medicaments{std::string(compteurs::SanitMedic.fichier)};
  std::vector<std::pair<int, const EnrPropMedic*>> lot;
  // Sized once at the start, because lot keeps pointers to its elements: growing the vector would
  // move the records and leave those pointers dangling.
  std::vector<EnrPropMedic> tous(kPlein);
  for (int n = 1; n <= kPlein; ++n) {
    const Produit& p = kProduits[static_cast<std::size_t>(n) % kProduits.size()];
    EnrPropMedic& m = tous[static_cast<std::size_t>(n - 1)];
    m.Numero = static_cast<std::int16_t>(n);
    // One medicine in forty gets the "@@@" prefix that marks it deleted, e.g. n = 40 gives
    // "@@@Oxytétra LA 40". The number at the end keeps every name distinct.
    m.Nom = (n % 40 == 0 ? "@@@" : "") + std::string(p.nom) + " " + std::to_string(n);
    m.MatiereActive = p.substance;
    m.Administration = "Injectable";
    m.Conditionnement = "Flacon 100 ml";
    m.Quantite = p.quantite;
    m.Unite = p.unite;
    m.Par = p.par;
    m.FoisParJour = "1";
    m.ModeFrequence = static_cast<std::int16_t>(n % 3 == 0);
    m.Jours = p.jours;
    m.RemanenceLait = p.lait;
    m.RemanenceViande = p.viande;
    // Twice the milk withdrawal figure: "7" gives "14", "0" gives "0".
    m.TraitesEliminees = std::to_string(std::atoi(p.lait) * 2);
    m.Usage = static_cast<std::int16_t>(n % 3);
    m.Indications = "Boiterie";
    m.Observations = "Bien agiter avant l'emploi";
    // Runs from Contact 1 to Contact 500: n = 499 gives 500 and n = 500 starts again at 1.
    m.Fournisseur = "Contact " + std::to_string(n % 500 + 1);
    m.DateAchat = "12/03/2025";
    m.CoutUnitaire = "12.5";
    m.QuantiteTotale = "100";
    m.Peremption = "30/06/2027";
    lot.emplace_back(n, &m);
  }
  int faits = 0;
  // The count is written only once the records are, since || stops at the first failure.
  if (!medicaments.ecrirePlusieurs(lot, faits) || !ecrireCompteur(compteurs::SanitMedic, kPlein)) std::exit(3);

  const FichierEnregistrements<EnrTiers> contacts{std::string(compteurs::TiersSanit.fichier)};
  std::vector<EnrTiers> fiches(kPlein);
  std::vector<std::pair<int, const EnrTiers*>> lotFiches;
  for (int n = 1; n <= kPlein; ++n) {
    EnrTiers& t = fiches[static_cast<std::size_t>(n - 1)];
    t.Numero = static_cast<std::int16_t>(n);
    t.Libelle = (n % 40 == 0 ? "@@@" : "") + std::string("Contact ") + std::to_string(n);
    t.Nom = "Cabinet vétérinaire " + std::to_string(n);
    t.Ville = "Aurillac";
    lotFiches.emplace_back(n, &t);
  }
  if (!contacts.ecrirePlusieurs(lotFiches, faits) || !ecrireCompteur(compteurs::TiersSanit, kPlein)) std::exit(3);
}

void LectureBruteOrdonnance(benchmark::State& s) {
  Meilleur m(s);
  for (auto _ : s) {
    // Named so that the object lives to the end of the loop body and spans the whole read; an
    // unnamed temporary would be gone before it.
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({compteurs::SanitMedic.fichier, compteurs::TiersSanit.fichier}));
  }
}
BENCHMARK(LectureBruteOrdonnance)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The reading of the seven lists alone, without the window.
void LecturesOrdonnance(benchmark::State& s) {
  Meilleur m(s);
  for (auto _ : s) {
    const auto p = m.passage();
    // The lists are a temporary, so freeing them is part of the pass too.
    benchmark::DoNotOptimize(sanitaire::lireListesOrdonnance().medicaments.size());
  }
}
BENCHMARK(LecturesOrdonnance)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void ActivationOrdonnance(benchmark::State& s) {
  // A null result covers both a window that did not open and one of another type; the benchmark is
  // then skipped instead of dereferencing it. Opening stays outside the loop, so only the refill
  // is timed.
  auto* f = dynamic_cast<sanitaire::FeuilleOrdonnance*>(ui::afficher(sanitaire::kPrescriptions));
  if (!f) {
    s.SkipWithError("window not opened");
    return;
  }
  Meilleur m(s);
  for (auto _ : s) {
    const auto p = m.passage();
    f->ChargerListesOrdonnance();
    // Handles the events the refill has queued inside the pass, so their cost is counted.
    QApplication::processEvents();
  }
  ui::decharger(sanitaire::kPrescriptions);
}
BENCHMARK(ActivationOrdonnance)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("ordonnances");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::ecrireCatalogueEtContacts();
  // Has to come before the benchmarks run, as ActivationOrdonnance opens its window by name.
  korvel::sanitaire::enregistrerFenetres();

  const int statut = korvel::bench::executer(argc, argv,
                                             {{"LecturesOrdonnance", "LectureBruteOrdonnance", 5.0, 300},
                                              {"ActivationOrdonnance", "LectureBruteOrdonnance", 5.0, 300}});
  // The windows are unloaded while app still exists, which is why the status is kept in a variable
  // and not returned directly.
  korvel::ui::dechargerTout();
  return statut;
}
