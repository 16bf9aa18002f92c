// The lambing sheet on a full-size farm (FermeRepro.h with 32,767 rams, 32,767 breeding ewes and
// 32,767 lots). Measured: the data of the sheet's loading (the lists of breeds, attendants,
// categories and lots, the ewe's pedigree, her latest mating searched back from the last event and
// the ram looked up in the register), one numbering (the duplicate test over the whole register),
// and the save of a three-lamb litter into files with room left; each against reading the raw bytes
// of the files it reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Agnelage.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrLot.h"
#include "EnrReproducteur.h"
#include "Exploitation.h"
#include "FermeRepro.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "Listes.h"
#include "ListesEntree.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace fs = std::filesystem;

namespace korvel::bench {
namespace {

using namespace korvel::bench::repro;

// The counts the save starts from: room for the records it appends.
constexpr int kDepart = kNumeroMax - 100;

// The ewe of the last mating of the events file.
int brebisDeLaDerniereSaillie() {
  for (int k = kEvenements; k >= 1; --k)
    if (typeEvenement(k) >= 2 && typeEvenement(k) <= 4 && brebisEvenement(k) <= kDepart) return brebisEvenement(k);
  return 1;
}

korvel::repro::BrebisAgnelage brebis() {
  const int b = brebisDeLaDerniereSaillie();
  return {{std::to_string(b), numero(b), "03", "Rosette", "0001 Brebis en lactation", "Brebis lait"}, "Lacaune Lait"};
}

korvel::repro::SaisieAgnelage litiere() {
  korvel::repro::SaisieAgnelage s;
  s.brebis = brebis();
  s.evenement = {9, "Agnelage", "", "", "", "", "", "3", "01/03/2020", "01/05/2020", "__/__/____"};
  s.evenementBrebis = s.evenement;
  for (int i = 0; i < 3; ++i) s.agneaux.push_back(std::string(kIndicatifEDE) + "_9" + std::to_string(1000 + i) + (i % 2 ? "-F" : "-M"));
  s.rang = "03";
  s.comptes = {"3", "2", "1", "", ""};
  s.poidsTotal = "12.00";
  s.poidsUnitaire = "4.00";
  s.race = "Lacaune Lait";
  s.categorie = "Agneaux < 60 jours";
  s.lot = "0001 Brebis en lactation";
  s.dateNaissance = "01/03/2020";
  s.heureNaissance = "06:30";
  s.genealogie = korvel::repro::PreremplirGenealogieAgnelage(s.brebis);
  s.numeroOrdreSuivant = 91003;
  return s;
}

// The files the save appends to (the ewe's lactation included), back to kDepart records.
void recommencer() {
  for (const Compteur* c : {&compteurs::Repro, &compteurs::Agenda, &compteurs::AnimLots, &compteurs::Viande, &compteurs::Lacta}) {
    if (!existe(c->fichier)) ecrireFichierEntier(c->fichier, "");
    fs::resize_file(chemin(c->fichier), static_cast<std::uintmax_t>(kDepart) * static_cast<std::uintmax_t>(c->longueur));
    ecrireCompteur(*c, kDepart);
  }
  for (const auto& [f, l] : {std::pair{chemins::Identites, 1288}, {chemins::Etat, 246}, {chemins::Genea, 1804}, {chemins::Sorties, 657}}) {
    if (!existe(f)) ecrireFichierEntier(f, "");
    fs::resize_file(chemin(f), static_cast<std::uintmax_t>(kDepart) * static_cast<std::uintmax_t>(l));
  }
  ecrireCompteur(compteurs::Identites, kDepart);
}

void LectureBruteChargement(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(lireBrut({compteurs::Lots.fichier, compteurs::Repro.fichier, compteurs::ReproMales.fichier}));
}
BENCHMARK(LectureBruteChargement)->Unit(benchmark::kMillisecond);

void Chargement(benchmark::State& state) {
  const korvel::repro::BrebisAgnelage b = brebis();
  for (auto _ : state) {
    benchmark::DoNotOptimize(listeRaces(false, raceParDefaut()));
    benchmark::DoNotOptimize(listeTiers(compteurs::TiersSanit, false));
    benchmark::DoNotOptimize(listeReference(chemins::Categories, true));
    benchmark::DoNotOptimize(listeLots());
    const auto p = korvel::repro::PreremplirGenealogieAgnelage(b);
    if (p.ascendants[0].numero.empty()) state.SkipWithError("brebis non trouvée");
  }
}
BENCHMARK(Chargement)->Unit(benchmark::kMillisecond);

void LectureBruteNumerotation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({chemins::Identites}));
}
BENCHMARK(LectureBruteNumerotation)->Unit(benchmark::kMillisecond);

void Numerotation(benchmark::State& state) {
  for (auto _ : state) {
    korvel::repro::Numerotation n;
    n.prefixe = kIndicatifEDE;
    n.proposition = "99998";
    if (korvel::repro::numeroterAgneau(n, true) != korvel::repro::IssueNumerotation::Ajoute)
      state.SkipWithError("numérotation refusée");
  }
}
BENCHMARK(Numerotation)->Unit(benchmark::kMillisecond);

void LectureBruteEnregistrement(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({compteurs::ReproFem.fichier}));
}
BENCHMARK(LectureBruteEnregistrement)->Unit(benchmark::kMillisecond);

void EnregistrementTroisAgneaux(benchmark::State& state) {
  const korvel::repro::SaisieAgnelage s = litiere();
  for (auto _ : state) {
    state.PauseTiming();
    recommencer();
    state.ResumeTiming();
    korvel::repro::PlanAgnelage plan;
    Resultat r = korvel::repro::planifierAgnelage(s, plan);
    if (r) r = korvel::repro::executerPlanAgnelage(plan);
    if (!r) {
      state.SkipWithError(("enregistrement refusé : " + r.message).c_str());
      break;
    }
  }
  if (lireCompteur(compteurs::Identites) != kDepart + 3) state.SkipWithError("agneaux manquants");
}
BENCHMARK(EnregistrementTroisAgneaux)->Unit(benchmark::kMillisecond);

// 32,767 lots and 32,767 breeding ewes (the ewe of the lambing the last of them).
void ecrireLotsEtBrebis() {
  ecrireLotsPature();
  const auto& dr = EnrReproducteur::disposition();
  std::string o;
  for (int n = 1; n <= kNumeroMax; ++n) {
    EnrReproducteur r = dr.vierge();
    r.Numero = static_cast<std::int16_t>(n);
    r.NumNational = n == kNumeroMax ? numero(brebisDeLaDerniereSaillie()) : "FR" + std::to_string(6000000000LL + n);
    r.CodePays = "FR";
    r.Race = "Lacaune Lait";
    r.Origine = "GAEC du Causse";
    o += dr.encoderNeuf(r);
  }
  ecrireFichierEntier(compteurs::ReproFem.fichier, o);
  ecrireCompteur(compteurs::ReproFem, kNumeroMax);
  ExplAdmin e = lireExplAdmin();
  e[ExplAdmin::IndicatifEDE] = kIndicatifEDE;
  ecrireExplAdmin(e);
}

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("agnelage");
  if (!korvel::preparerDonnees()) return 2;
  // The farm is written as of that day, the day the windows open on.
  korvel::bench::fixerJour("01/03/2020");
  korvel::bench::repro::ecrireFermeRepro();
  korvel::bench::repro::ecrireBeliers();
  korvel::bench::ecrireLotsEtBrebis();

  return korvel::bench::executer(argc, argv,
                                 {{"Chargement", "LectureBruteChargement", 5.0, 300},
                                  {"Numerotation", "LectureBruteNumerotation", 5.0, 300},
                                  {"EnregistrementTroisAgneaux", "LectureBruteEnregistrement", 5.0, 300}});
}
