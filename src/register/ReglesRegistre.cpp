#include "ReglesRegistre.h"

#include <algorithm>
#include <cstdio>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrMedic.h"
#include "FichierEnregistrements.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::registre {
namespace {

constexpr const char* kIdentites = "\\Identite\\Identites.fic";
constexpr const char* kGenea = "\\Identite\\Généa.fic";
constexpr const char* kSorties = "\\Identite\\Sorties.fic";
constexpr const char* kEtat = "\\Identite\\Etat.fic";
constexpr const char* kColonnesFichier = "\\Propos\\Paramètres\\IdentParamètres.fic";

std::string deuxChiffres(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

std::string dateSiPresente(const std::string& d) { return datePresente(d) ? rogner(d) : std::string(); }

std::optional<long> ageJours(const Animal& a, const std::string& dateDuJour) {
  if (!datePresente(rogner(a.identite.DateNaissance)) || !datePresente(dateDuJour)) return std::nullopt;
  const auto e = ecartJours(a.identite.DateNaissance, dateDuJour);
  if (!e) return std::nullopt;
  return *e < 0 ? -*e : *e;
}

// Cells shared by the reload and the sort.
Ligne cellulesCommunes(const Animal& a, int n, const std::string& dateDuJour) {
  const auto& i = a.identite;
  const auto& mere = a.genea.Ascendant[0];
  const auto& pere = a.genea.Ascendant[1];
  const auto& s = a.sortie;
  Ligne l;
  l[0] = std::to_string(n);
  l[1] = rogner(i.NumNational);
  l[4] = rogner(i.Sexe);
  l[5] = rogner(i.Race);
  l[6] = rogner(i.Categorie);
  l[7] = rogner(mere.NumNational);
  l[8] = rogner(mere.Nom);
  l[9] = rogner(mere.Race);
  l[10] = rogner(pere.NumNational);
  l[11] = rogner(pere.Nom);
  l[12] = rogner(pere.Race);
  l[13] = i.Destination == 0 ? "Repro" : "Engraissement";
  l[15] = i.NbAnimaux;
  l[16] = rogner(i.Lot);
  l[17] = rogner(i.Localisation1);
  l[18] = rogner(i.Localisation2);
  l[19] = rogner(i.TypeEntree);
  l[20] = rogner(i.DateEntree);
  l[21] = rogner(i.Origine);
  l[22] = rogner(i.Observation);
  l[23] = rogner(i.DateNaissance);
  if (i.Notification >= 1) l[24] = rogner(i.DateNotification);
  l[25] = rogner(i.Intervenant);
  l[26] = rogner(i.ObservationNaissance);
  if (const auto age = ageJours(a, dateDuJour)) l[27] = texteAge(*age);
  l[28] = rogner(s.CategorieSortie);
  l[29] = dateSiPresente(s.DateSortie);
  l[30] = rogner(s.Destination);
  l[31] = dateSiPresente(s.DateNotification);
  l[32] = dateSiPresente(s.DatePasseport);
  l[33] = rogner(s.Observation);
  l[34] = rogner(i.Reserve3).empty() ? "" : "*";
  return l;
}

}  // namespace

Animal lireAnimal(int n) {
  return {FichierEnregistrements<EnrIdentite>(kIdentites).lire(n), FichierEnregistrements<EnrGenea>(kGenea).lire(n),
          FichierEnregistrements<EnrSortie>(kSorties).lire(n)};
}

bool estSorti(const Animal& a) { return datePresente(a.sortie.DateSortie); }

bool passeFiltre(const Animal& a, int option, bool sortis) {
  if (estSupprime(a.identite.NumNational)) return false;
  if (option == EtatSortis) return estSorti(a);
  if (!sortis && estSorti(a)) return false;
  if (option == Reproducteurs) return a.identite.Destination == 0;
  if (option == Engraissement) return a.identite.Destination != 0;
  return true;
}

const std::array<const char*, kColonnes>& titresRecharge() {
  static const std::array<const char*, kColonnes> t = {
      "",             "N° Identification", "Bande",        "Sevr",         "Sexe",           "Race",
      "Catégorie",    "N° Mère",           "Nom Mère",     "Race Mère",    "N°Père",         "Nom Père",
      "Race Père",    "Destination",       "Repro/Engr",   "Nb",           "Lot",            "Localisation 1",
      "Localisation 2", "Entrée",          "Date Entrée",  "Origine",      "Observation",    "Naissance",
      "Notification", "Intervention",      "Observation",  "Age",          "Sortie",         "Date Sortie",
      "Destination",  "Notification",      "Passeport",    "Observation",  "*"};
  return t;
}

const std::array<const char*, kColonnes>& titresTri() {
  static const std::array<const char*, kColonnes> t = [] {
    auto x = titresRecharge();
    x[3] = "Ordre";
    x[18] = "Site - Bâtiment";
    return x;
  }();
  return t;
}

const std::array<int, kColonnes>& largeursChoix() {
  static const std::array<int, kColonnes> l = {0,    2000, 0,    0,    450,  2600, 1600, 2000, 0,    2600, 2000, 0,
                                               2600, 1300, 0,    500,  1300, 0,    2600, 0,    1000, 1300, 1300, 1000,
                                               0,    0,    0,    700,  0,    1300, 1300, 0,    0,    1300, 200};
  return l;
}

const std::array<int, kColonnes>& largeursRecharge() {
  static const std::array<int, kColonnes> l = [] {
    auto x = largeursChoix();
    x[3] = 450;   // "Sevr"
    x[16] = 2000; // "Lot"
    x[17] = 1800; // "Localisation 1"
    x[18] = 1800; // "Localisation 2"
    return x;
  }();
  return l;
}

Ligne ligneRecharge(const Animal& a, int n, const std::string& dateDuJour) {
  Ligne l = cellulesCommunes(a, n, dateDuJour);
  if (a.identite.Bande > 0) l[2] = deuxChiffres(a.identite.Bande);
  l[3] = a.identite.Sevre == 1 ? "" : "AS";
  return l;
}

Ligne ligneTri(const Animal& a, int n, const std::string& dateDuJour) {
  Ligne l = cellulesCommunes(a, n, dateDuJour);
  l[2] = deuxChiffres(a.identite.Bande);
  l[3] = rogner(a.identite.Ordre);
  return l;
}

std::optional<std::string> cleTri(const Animal& a, int colonne, const std::string& dateDuJour) {
  const auto& i = a.identite;
  const auto& s = a.sortie;
  auto date = [](const std::string& d) -> std::optional<std::string> {
    if (!datePresente(d)) return std::nullopt;
    return cleDate(d);
  };
  switch (colonne) {
    case 2: return deuxChiffres(i.Bande);
    case 3: return rogner(i.Ordre);
    case 13: return std::to_string(i.Destination);
    case 14: return std::to_string(i.Reserve1);
    case 15: return completerA(i.NbAnimaux, 10);  // the stored text, blanks kept
    case 20: return date(i.DateEntree);
    case 23: return date(i.DateNaissance);
    case 24: return date(i.DateNotification);
    case 27: {
      const auto age = ageJours(a, dateDuJour);
      if (!age) return std::nullopt;
      char b[16];
      std::snprintf(b, sizeof b, "%04ld", *age);
      return std::string(b);
    }
    case 29: return date(s.DateSortie);
    case 31: return date(s.DateNotification);
    case 32: return date(s.DatePasseport);
    case 34: return rogner(i.Reserve3);
    default:
      if (colonne < 1 || colonne >= kColonnes) return std::nullopt;
      // Every other column: its trimmed cell text, as the sort writes it.
      return cellulesCommunes(a, 0, dateDuJour)[static_cast<std::size_t>(colonne)];
  }
}

std::vector<Ligne> lignesRegistre(int option, bool sortis, const std::string& dateDuJour) {
  const int n = lireCompteur(compteurs::Identites);
  std::vector<Animal> tous(static_cast<std::size_t>(std::max(n, 0)));
  FichierEnregistrements<EnrIdentite>(kIdentites).parcourir(n, [&](int k, const EnrIdentite& r) { tous[static_cast<std::size_t>(k - 1)].identite = r; });
  FichierEnregistrements<EnrGenea>(kGenea).parcourir(n, [&](int k, const EnrGenea& r) {
    auto& g = tous[static_cast<std::size_t>(k - 1)].genea;
    g.Ascendant[0] = r.Ascendant[0];
    g.Ascendant[1] = r.Ascendant[1];
  });
  FichierEnregistrements<EnrSortie>(kSorties).parcourir(n, [&](int k, const EnrSortie& r) { tous[static_cast<std::size_t>(k - 1)].sortie = r; });
  std::vector<Ligne> lignes;
  for (int k = n; k >= 1; --k) {
    const Animal& a = tous[static_cast<std::size_t>(k - 1)];
    if (passeFiltre(a, option, sortis)) lignes.push_back(ligneRecharge(a, k, dateDuJour));
  }
  return lignes;
}

std::array<int, kColonnes + 1> lireColonnesVisibles() {
  const auto v = lireParametres(kColonnesFichier);
  std::array<int, kColonnes + 1> r{};
  for (std::size_t i = 1; i <= kColonnes; ++i) {
    if (i <= v.size() && !rogner(v[i - 1]).empty()) r[i] = entierParametre(v, i) != 0 ? 1 : 0;
    else r[i] = i <= 34 ? 1 : 0;
  }
  return r;
}

Resultat ecrireColonnesVisibles(const std::array<int, kColonnes + 1>& valeurs) {
  std::vector<ValeurParametre> v;
  for (std::size_t i = 1; i <= kColonnes; ++i) v.push_back(ValeurParametre::nombre(valeurs[i] ? 1 : 0));
  return ecrireParametres(kColonnesFichier, v);
}

Resultat supprimerAnimal(int n) {
  if (n < 1 || n > lireCompteur(compteurs::Identites)) return Resultat::reussite();
  FichierEnregistrements<EnrIdentite> identites(kIdentites);
  const EnrIdentite avant = identites.lire(n);
  if (estSupprime(avant.NumNational)) return Resultat::reussite();
  const std::string numero = rogner(avant.NumNational);

  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = std::string(kMarqueSupprime);
  EnrGenea g = EnrGenea::disposition().vierge();
  g.NumNational = i.NumNational;
  EnrSortie s = EnrSortie::disposition().vierge();
  s.NumNational = i.NumNational;
  EnrEtat e = EnrEtat::disposition().vierge();
  e.NumNational = i.NumNational;
  if (Resultat r = identites.ecrire(n, i); !r) return r;
  if (Resultat r = FichierEnregistrements<EnrGenea>(kGenea).ecrire(n, g); !r) return r;
  if (Resultat r = FichierEnregistrements<EnrSortie>(kSorties).ecrire(n, s); !r) return r;
  if (Resultat r = FichierEnregistrements<EnrEtat>(kEtat).ecrire(n, e); !r) return r;
  if (numero.empty()) return Resultat::reussite();

  // Lot placements carry only the national number: when another animal still bears the same
  // number, they cannot be told apart and are left as they are.
  bool homonyme = false;
  identites.parcourir(lireCompteur(compteurs::Identites), [&](int k, const EnrIdentite& x) {
    if (k != n && !estSupprime(x.NumNational) && rogner(x.NumNational) == numero) homonyme = true;
  });
  if (!homonyme) {
    FichierEnregistrements<EnrAnimLot> lots(std::string(compteurs::AnimLots.fichier));
    std::vector<int> aMarquer;
    lots.parcourir(lireCompteur(compteurs::AnimLots), [&](int k, const EnrAnimLot& x) {
      if (rogner(x.NumNational) == numero) aMarquer.push_back(k);
    });
    for (int k : aMarquer) {
      EnrAnimLot x = lots.lire(k);
      x.NumNational = std::string(kMarqueSupprime);
      if (Resultat r = lots.ecrire(k, x); !r) return r;
    }
  }
  // Health interventions name their animal by number too: only this animal's are marked.
  FichierEnregistrements<EnrMedic> medic(std::string(compteurs::Medic.fichier));
  std::vector<int> aMarquer;
  medic.parcourir(lireCompteur(compteurs::Medic), [&](int k, const EnrMedic& x) {
    if (!estSupprime(x.NumNational) && rogner(x.NumNational) == numero && (x.NumAnimal == n || x.NumAnimal == 0))
      aMarquer.push_back(k);
  });
  for (int k : aMarquer) {
    EnrMedic x = medic.lire(k);
    x.NumNational = std::string(kMarqueSupprime);
    if (Resultat r = medic.ecrire(k, x); !r) return r;
  }
  return Resultat::reussite();
}

}  // namespace korvel::registre
