// The parcels register of a full-size farm: 32,767 parcels with their names, blocks, situations,
// crops, areas and notes, one in forty deleted. Measured: the register's reload (the boxes emptied,
// the grid filled again in name order and painted), which every activation runs, against reading
// the raw bytes of the parcels file. The buildings register runs the same code.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "Compteur.h"
#include "EnrTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Initialisation.h"
#include "PropExplParc.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

constexpr int kParcellesBench = kNumeroMax;
const Compteur& kListeBench = compteurs::ExplParcelles;

// The loop below writes the sizes of these four tables as plain numbers (14, 6, 8 and 5).
// Shortening a table without changing its modulus would read past its end.
const char* const kNomsParcelles[] = {"Le Pré Haut", "La Combe", "Les Vergnes", "Champ du moulin", "La Borie",
                                      "Les Costes", "Le Puech", "La Devèze", "Les Albres", "Camp Grand",
                                      "L'Églantier", "Pradels", "Les Fourches", "La Rouquette"};
const char* const kSituations[] = {"Route de Millau", "Derrière la bergerie", "Plateau", "Bord du Tarn", "Vallon",
                                   "Chemin des crêtes"};
const char* const kCulturesBench[] = {"Prairies naturelles (pâture)", "Prairies naturelles (foin)",
                                      "Prairies artificielles (pâture)", "Prairies artificielles (foin)",
                                      "Maïs ensilage", "", "Luzerne", "Orge de printemps"};
const char* const kNotesBench[] = {"", "Clôture à refaire", "Drainée en 2004", "", "Accès difficile l'hiver"};

// Writes the parcels file and its count file.
void ecrireParcelles() {
  const auto& d = EnrTiers::disposition();
  std::string octets;
  // Only spares reallocations: the string still grows if the records turn out longer.
  octets.reserve(static_cast<std::size_t>(kParcellesBench) * 568);
  for (int n = 1; n <= kParcellesBench; ++n) {
    // Parcels are stored in the EnrTiers record, so the field names mislead: Nom takes the
    // situation, Adresse the crop, CodePostal the area and Ville a note. Starting from a blank
    // record gives the fields left unset below their blank value.
    EnrTiers p = d.vierge();
    p.Numero = static_cast<std::int16_t>(n);
    // A deleted parcel keeps its record, so the numbers in the file have no gaps. Its crop is
    // always the first of the table, since a multiple of 40 is also a multiple of 8.
    if (n % 40 == 0) {
      p.Libelle = "@@@";
      p.Adresse = kCulturesBench[n % 8];
    } else {
      p.Libelle = std::string(kNomsParcelles[(n * 7) % 14]) + " " + std::to_string(n);
      char ilot[8];
      // Stays within 001 to 999, so three digits and the terminator fit: n = 998 gives "999", n =
      // 999 gives "001".
      std::snprintf(ilot, sizeof ilot, "%03d", 1 + n % 999);
      p.Reference = ilot;
      p.Nom = kSituations[n % 6];
      p.Adresse = kCulturesBench[n % 8];
      // A whole number for multiples of three, otherwise a half is added: n = 3 gives "4", n = 1
      // gives "2.5".
      p.CodePostal = std::to_string(1 + n % 40) + (n % 3 ? ".5" : "");
      p.Ville = kNotesBench[n % 5];
      p.Obs = n % 7 ? "" : "Chaulage en 2019\r\nRessemée en luzerne au printemps";
    }
    octets += d.encoderNeuf(p);
  }
  ecrireFichierEntier(kListeBench.fichier, octets);
  ecrireCompteur(kListeBench, kParcellesBench);
}

void LectureBruteParcelles(benchmark::State& state) {
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    benchmark::DoNotOptimize(lireBrut({kListeBench.fichier}));
  }
}
BENCHMARK(LectureBruteParcelles)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void RechargeParcelles(benchmark::State& state) {
  // Created, loaded and shown before the loop, so the passes time only the reload of a window
  // already open.
  auto* r = new references::PropExplParc;
  r->chargement();
  r->show();
  QApplication::processEvents();
  Meilleur m(state);
  for (auto _ : state) {
    const auto p = m.passage();
    r->Recharge();
    QApplication::processEvents();
    // repaint() paints at once, within the pass, where update() would only queue the painting.
    r->grille()->viewport()->repaint();
  }
  // The deleted parcels must be left out and one line is added to the parcels: 32,767 - 819 + 1 =
  // 31,949. The integer division gives the exact number of multiples of 40.
  if (r->grille()->lignes() != kParcellesBench - kParcellesBench / 40 + 1) state.SkipWithError("registre incomplet");
  delete r;
}
BENCHMARK(RechargeParcelles)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("parcelles");
  if (!korvel::preparerDonnees()) return 2;
  // The file must exist before the benchmarks run, since both the raw read and the register use
  // it.
  korvel::bench::ecrireParcelles();

  // The two names must match the functions registered with BENCHMARK above; renaming one means
  // changing it here too.
  return korvel::bench::executer(argc, argv, {{"RechargeParcelles", "LectureBruteParcelles", 5.0, 300}});
}
