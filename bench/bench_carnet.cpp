// A full address-book list: 32,767 cards of animal buyers with their names, addresses, towns,
// telephone numbers and notes, one in fifty deleted. Measured: opening the list's editor (the grid
// filled in label order and painted) and saving a modified card (which rebuilds the grid), each
// against reading the raw bytes of the list file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <string>

#include "CarnetAdresses.h"
#include "Compteur.h"
#include "EditeurFiches.h"
#include "EnrTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Initialisation.h"
#include "Partage.h"
#include "Programme.h"
#include "Rapport.h"

namespace korvel::bench {
namespace {

// Card numbers run from 1 to this count and are stored in a 16-bit signed field, so it can't go
// above 32,767.
constexpr int kFiches = kNumeroMax;
const Compteur& kListe = compteurs::TiersCliAnim;

const char* const kFormes[] = {"GAEC", "EARL", "SCEA", "SARL", "Négoce", "Coopérative", "Boucherie", "Abattoir", "Maison"};
const char* const kNoms[] = {"Bessière", "Carrière", "Delmas", "Fabre", "Garric", "Lacombe", "Marty", "Pouget",
                             "Rouquette", "Vidal", "Àlvarez", "Émery", "Ordinas", "Bénézech", "Cabrol", "Julien"};
const char* const kLieux[] = {"du Larzac", "des Causses", "de la Vallée", "du Lévézou", "de Ségala", "des Palanges",
                              "du Moulin", "de l'Aubrac"};
const char* const kVoies[] = {"route de Millau", "chemin des Crêtes", "place de l'Église", "rue du Foirail",
                              "avenue de Rodez", "lieu-dit La Borie", "impasse des Noyers"};
const char* const kVilles[] = {"Rodez", "Millau", "Saint-Affrique", "Réquista", "Roquefort-sur-Soulzon", "Laguiole",
                               "Villefranche-de-Rouergue", "Espalion", "Baraqueville", "Naucelle"};
// Read with the same index as kVilles, n % 10, so the two tables must keep the same length and
// order: card 1 gets 12100 with Millau.
const char* const kPostaux[] = {"12000", "12100", "12400", "12170", "12250", "12210", "12200", "12500", "12160", "12800"};
const char* const kNotes[] = {"", "", "Paiement à 30 jours fin de mois",
                              "Livraison le mardi matin\r\nAppeler la veille avant 18 h",
                              "Prend les agneaux de 35 à 40 kg, classement R3 minimum",
                              "Contact : Mme la gérante\r\nFermé en août"};

// Every group has two digits, so the text is 14 characters plus the terminator. k varies the last
// two groups and gives the mobile its own prefix: tel(1, 1) is "05 66 07 14 32", tel(1, 2) is "06
// 66 07 15 33".
std::string tel(int n, int k) {
  char t[20];
  std::snprintf(t, sizeof t, "0%d %02d %02d %02d %02d", k == 2 ? 6 : 5, 65 + n % 20, (n * 7) % 100, (n * 13 + k) % 100,
                (n * 31 + k) % 100);
  return t;
}

// Writes the list file and its count file.
void ecrireCarnet() {
  const auto& d = EnrTiers::disposition();
  std::string octets;
  octets.reserve(static_cast<std::size_t>(kFiches) * 568);
  for (int n = 1; n <= kFiches; ++n) {
    EnrTiers f = d.vierge();
    f.Numero = static_cast<std::int16_t>(n);
    // A deleted card keeps its number and its place in the file, with only the label marked, so
    // the cards after it don't shift. That makes 655 deleted cards and 32,112 live ones.
    if (n % 50 == 0) {
      f.Libelle = "@@@";
    } else {
      // 7 and 16 share no factor, so sixteen cards in a row take sixteen different names and label
      // order differs from file order. The number at the end keeps labels distinct: card 1 is
      // "EARL Pouget du Larzac 1".
      const std::string nom = kNoms[(n * 7) % 16];
      f.Libelle = std::string(kFormes[n % 9]) + " " + nom + " " + kLieux[(n / 9) % 8] + " " + std::to_string(n);
      f.Reference = "R" + std::to_string(n);
      f.Nom = (n % 3 ? "M. " : "Mme ") + nom;
      f.Adresse = std::to_string(1 + n % 120) + " " + kVoies[n % 7];
      f.CodePostal = kPostaux[n % 10];
      f.Ville = kVilles[n % 10];
      f.Tel1 = tel(n, 1);
      f.Tel2 = n % 4 ? "" : tel(n, 3);
      f.Mobile = tel(n, 2);
      f.Fax = n % 5 ? "" : tel(n, 4);
      f.Courriel = "contact" + std::to_string(n) + "@exemple.fr";
      f.Obs = kNotes[n % 6];
    }
    octets += d.encoderNeuf(f);
  }
  ecrireFichierEntier(kListe.fichier, octets);
  // The count covers the deleted cards too, since they still occupy their numbers.
  ecrireCompteur(kListe, kFiches);
}

// The editor loaded, shown offscreen and painted, as the breeder sees it.
references::EditeurFiches* ouvrirEditeur() {
  auto* e = new references::EditeurFiches(references::descriptionCarnet(references::membresCarnet()[1]));
  e->chargement();
  e->show();
  QApplication::processEvents();
  e->grille()->viewport()->repaint();
  return e;
}

void LectureBruteCarnet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lireBrut({kListe.fichier}));
}
BENCHMARK(LectureBruteCarnet)->Unit(benchmark::kMillisecond);

void OuvertureEditeurCarnet(benchmark::State& state) {
  int lignes = 0;
  for (auto _ : state) {
    references::EditeurFiches* e = ouvrirEditeur();
    lignes = e->grille()->lignes();
    // Closing the editor isn't part of the opening, so the deletion and the events it leaves are
    // handled with the timer stopped.
    state.PauseTiming();
    delete e;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  // The live cards plus row 0, which holds no card: 32,767 - 655 + 1 = 32,113.
  if (lignes != kFiches - kFiches / 50 + 1) state.SkipWithError("liste incomplète");
}
BENCHMARK(OuvertureEditeurCarnet)->Unit(benchmark::kMillisecond);

void EnregistrementFicheModifiee(benchmark::State& state) {
  references::EditeurFiches* e = ouvrirEditeur();
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Steps through the rows from 1, never row 0: k = 0 gives row 1, k = 1 row 978, and k = 33
    // wraps round to row 130.
    e->grille()->setLigne(1 + (k * 977) % (e->grille()->lignes() - 1));
    e->SelectionnerFiche();
    e->AfficherFiche();
    // Typed after the card is displayed, so the display can't replace it; the counter changes the
    // town at each pass, so there is a modification to save.
    e->boite(&EnrTiers::Ville)->setText(QStringLiteral("Ville %1").arg(++k));
    state.ResumeTiming();
    e->EnregistrerFiche();
    QApplication::processEvents();
    e->grille()->viewport()->repaint();
  }
  if (e->grille()->lignes() != kFiches - kFiches / 50 + 1) state.SkipWithError("liste incomplète");
  delete e;
}
BENCHMARK(EnregistrementFicheModifiee)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  // Comes before QApplication, which picks its platform when constructed.
  korvel::bench::plateformeParDefaut();
  QApplication app(argc, argv);
  const korvel::bench::DossierDuBanc dossier("carnet");
  if (!korvel::preparerDonnees()) return 2;
  korvel::bench::ecrireCarnet();

  // The names must match the registered benchmark functions exactly, as they pair each measure
  // with its raw read.
  return korvel::bench::executer(argc, argv,
                                 {{"OuvertureEditeurCarnet", "LectureBruteCarnet", 5.0, 300},
                                  {"EnregistrementFicheModifiee", "LectureBruteCarnet", 5.0, 300}});
}
