#include "Chemins.h"
#include "ReglesRegistre.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "InterventionsSanitaires.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Parametres.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::registre {
namespace {

void deuxChiffresDans(int v, std::string& sortie) {
  char b[16];
  const int n = std::snprintf(b, sizeof b, "%02d", v);
  sortie.assign(b, static_cast<std::size_t>(n));
}

std::string deuxChiffres(int v) {
  std::string s;
  deuxChiffresDans(v, s);
  return s;
}

void dateSiPresenteDans(const std::string& d, std::string& sortie) {
  if (datePresente(d)) rognerDans(d, sortie);
  else sortie.clear();
}

std::optional<long> ageJours(const Animal& a, const std::string& dateDuJour) {
  return korvel::ageJours(a.identite.DateNaissance, dateDuJour);
}

void ecrireCommunes(const Animal& a, int n, const std::string& dateDuJour, Ligne& l) {
  l[0] = std::to_string(n);
  for (int c = 1; c < kColonnes; ++c) celluleCommune(a, c, dateDuJour, l[static_cast<std::size_t>(c)]);
}

// The cell of column c as the grid shows it (the reload's, or the sort's when `tri`).
std::string cellule(const Animal& a, int c, const std::string& dateDuJour, bool tri) {
  std::string s;
  if (c == 2) {
    if (tri) deuxChiffresDans(a.identite.Bande, s);
    else if (a.identite.Bande > 0) deuxChiffresDans(a.identite.Bande, s);
  } else if (c == 3) {
    if (tri) rognerDans(a.identite.Ordre, s);
    else s = a.identite.Sevre == 1 ? "" : "AS";
  } else {
    celluleCommune(a, c, dateDuJour, s);
  }
  return s;
}

// --- Bulk reading -------------------------------------------------------------------------------

// One record file read forwards in pieces of whole records of at most 64 KiB (the size the kernel
// copies fastest), handing over each record's bytes. A file not read, a missing file, or records
// past its end hand over blank records.
template <class T>
class FluxOctets {
 public:
  FluxOctets(const char* chemin, bool lire) : l_(static_cast<std::size_t>(T::disposition().longueur())) {
    const std::string& vierge = T::disposition().imageVierge();
    vierge_ = vierge.data();
    if (!lire) return;
    fd_ = ::open(korvel::chemin(chemin).c_str(), O_RDONLY | O_CLOEXEC);
    tampon_.resize(l_ * std::max<std::size_t>(1, 65536 / l_));
  }
  ~FluxOctets() {
    if (fd_ >= 0) ::close(fd_);
  }
  FluxOctets(const FluxOctets&) = delete;
  FluxOctets& operator=(const FluxOctets&) = delete;

  const char* suivant() {
    if (fd_ < 0) return vierge_;
    if (pos_ + l_ > lus_) {
      if (pos_ < lus_) {
        // A short last record: completed with blanks.
        dernier_ = T::disposition().completer(std::string_view(tampon_.data() + pos_, lus_ - pos_));
        pos_ = lus_ = 0;
        ::close(fd_);
        fd_ = -1;
        return dernier_.data();
      }
      pos_ = 0;
      lus_ = 0;
      while (lus_ < tampon_.size()) {
        const ssize_t n = ::read(fd_, tampon_.data() + lus_, tampon_.size() - lus_);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lus_ += static_cast<std::size_t>(n);
        if (lus_ % l_ == 0) break;
      }
      if (lus_ == 0) {
        ::close(fd_);
        fd_ = -1;
        return vierge_;
      }
      if (lus_ < l_) return suivant();
    }
    const char* r = tampon_.data() + pos_;
    pos_ += l_;
    return r;
  }

 private:
  std::size_t l_;
  int fd_ = -1;
  const char* vierge_ = nullptr;
  std::vector<char> tampon_;
  std::string dernier_;
  std::size_t lus_ = 0, pos_ = 0;
};

void ajouter(std::vector<std::string_view>& v, std::initializer_list<std::string_view> noms) {
  for (auto n : noms)
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
}

}  // namespace

void celluleCommune(const Animal& a, int c, const std::string& dateDuJour, std::string& s) {
  const auto& i = a.identite;
  const auto& mere = a.genea.Ascendant[0];
  const auto& pere = a.genea.Ascendant[1];
  const auto& x = a.sortie;
  switch (c) {
    case 1: rognerDans(i.NumNational, s); break;
    case 4: rognerDans(i.Sexe, s); break;
    case 5: rognerDans(i.Race, s); break;
    case 6: rognerDans(i.Categorie, s); break;
    case 7: rognerDans(mere.NumNational, s); break;
    case 8: rognerDans(mere.Nom, s); break;
    case 9: rognerDans(mere.Race, s); break;
    case 10: rognerDans(pere.NumNational, s); break;
    case 11: rognerDans(pere.Nom, s); break;
    case 12: rognerDans(pere.Race, s); break;
    case 13: s.assign(i.Destination == 0 ? "Repro" : "Engraissement"); break;
    case 15: s.assign(i.NbAnimaux); break;  // as stored
    case 16: rognerDans(i.Lot, s); break;
    case 17: rognerDans(i.Localisation1, s); break;
    case 18: rognerDans(i.Localisation2, s); break;
    case 19: rognerDans(i.TypeEntree, s); break;
    case 20: rognerDans(i.DateEntree, s); break;
    case 21: rognerDans(i.Origine, s); break;
    case 22: rognerDans(i.Observation, s); break;
    case 23: rognerDans(i.DateNaissance, s); break;
    case 24:
      if (i.Notification >= 1) rognerDans(i.DateNotification, s);
      else s.clear();
      break;
    case 25: rognerDans(i.Intervenant, s); break;
    case 26: rognerDans(i.ObservationNaissance, s); break;
    case 27:
      if (const auto age = ageJours(a, dateDuJour)) s = texteAge(*age);
      else s.clear();
      break;
    case 28: rognerDans(x.CategorieSortie, s); break;
    case 29: dateSiPresenteDans(x.DateSortie, s); break;
    case 30: rognerDans(x.Destination, s); break;
    case 31: dateSiPresenteDans(x.DateNotification, s); break;
    case 32: dateSiPresenteDans(x.DatePasseport, s); break;
    case 33: rognerDans(x.Observation, s); break;
    case 34: s.assign(rogner(i.Reserve3).empty() ? "" : "*"); break;
    default: s.clear(); break;  // 14 stays empty; 0, 2 and 3 are written by the callers
  }
}

std::string numeroAvecPays(const EnrIdentite& i) { return rogner(i.CodePays + " " + rogner(i.NumNational)); }

Animal lireAnimal(int n) {
  return {FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n), FichierEnregistrements<EnrGenea>(chemins::Genea).lire(n),
          FichierEnregistrements<EnrSortie>(chemins::Sorties).lire(n)};
}

int dernierAnimal() { return dernierEnregistrement(compteurs::Identites); }

bool estAnimal(int n) {
  if (n < 1 || n > dernierAnimal()) return false;
  return !estSupprime(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n).NumNational);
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

void ecrireLigneRecharge(const Animal& a, int n, const std::string& dateDuJour, Ligne& l) {
  ecrireCommunes(a, n, dateDuJour, l);
  if (a.identite.Bande > 0) deuxChiffresDans(a.identite.Bande, l[2]);
  else l[2].clear();
  l[3].assign(a.identite.Sevre == 1 ? "" : "AS");
}

void ecrireLigneTri(const Animal& a, int n, const std::string& dateDuJour, Ligne& l) {
  ecrireCommunes(a, n, dateDuJour, l);
  deuxChiffresDans(a.identite.Bande, l[2]);
  rognerDans(a.identite.Ordre, l[3]);
}

Ligne ligneRecharge(const Animal& a, int n, const std::string& dateDuJour) {
  Ligne l;
  ecrireLigneRecharge(a, n, dateDuJour, l);
  return l;
}

Ligne ligneTri(const Animal& a, int n, const std::string& dateDuJour) {
  Ligne l;
  ecrireLigneTri(a, n, dateDuJour, l);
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
      return cellule(a, colonne, dateDuJour, true);
  }
}

// --- Reading the whole flock --------------------------------------------------------------------

const Lecture& lectureRegistre() {
  static const Lecture l{
      {"CodePays", "NumNational", "Bande", "Ordre", "Race", "Destination", "Reserve1", "TypeEntree", "DateEntree",
       "Notification", "DateNotification", "DateNaissance", "Intervenant", "ObservationNaissance", "Origine", "Sexe",
       "NbAnimaux", "Observation", "Categorie", "Sevre", "Lot", "Localisation1", "Localisation2", "Reserve3"},
      {"Ascendant"},
      {"CategorieSortie", "Destination", "DateSortie", "DateNotification", "DatePasseport", "Observation"}};
  return l;
}

Lecture lectureColonne(int colonne) {
  Lecture l;
  l.identite = {"NumNational"};
  switch (colonne) {
    case 1: ajouter(l.identite, {"CodePays"}); break;
    case 2: ajouter(l.identite, {"Bande"}); break;
    case 3: ajouter(l.identite, {"Sevre", "Ordre"}); break;
    case 4: ajouter(l.identite, {"Sexe"}); break;
    case 5: ajouter(l.identite, {"Race"}); break;
    case 6: ajouter(l.identite, {"Categorie"}); break;
    case 7: case 8: case 9: case 10: case 11: case 12: l.genea = {"Ascendant"}; break;
    case 13: ajouter(l.identite, {"Destination"}); break;
    case 14: ajouter(l.identite, {"Reserve1"}); break;
    case 15: ajouter(l.identite, {"NbAnimaux"}); break;
    case 16: ajouter(l.identite, {"Lot"}); break;
    case 17: ajouter(l.identite, {"Localisation1"}); break;
    case 18: ajouter(l.identite, {"Localisation2"}); break;
    case 19: ajouter(l.identite, {"TypeEntree"}); break;
    case 20: ajouter(l.identite, {"DateEntree"}); break;
    case 21: ajouter(l.identite, {"Origine"}); break;
    case 22: ajouter(l.identite, {"Observation"}); break;
    case 23: case 27: ajouter(l.identite, {"DateNaissance"}); break;
    case 24: ajouter(l.identite, {"Notification", "DateNotification"}); break;
    case 25: ajouter(l.identite, {"Intervenant"}); break;
    case 26: ajouter(l.identite, {"ObservationNaissance"}); break;
    case 28: l.sortie = {"CategorieSortie"}; break;
    case 29: l.sortie = {"DateSortie"}; break;
    case 30: l.sortie = {"Destination"}; break;
    case 31: l.sortie = {"DateNotification"}; break;
    case 32: l.sortie = {"DatePasseport"}; break;
    case 33: l.sortie = {"Observation"}; break;
    case 34: ajouter(l.identite, {"Reserve3"}); break;
    default: break;
  }
  return l;
}

void parcourirAnimauxOctets(int dernier, const Lecture& lecture,
                             const std::function<void(int, const char*, const char*, const char*)>& visiter) {
  dernier = std::min(dernier, kNumeroMax);
  if (dernier < 1) return;
  FluxOctets<EnrIdentite> identites(chemins::Identites, !lecture.identite.empty());
  FluxOctets<EnrGenea> genea(chemins::Genea, !lecture.genea.empty());
  FluxOctets<EnrSortie> sorties(chemins::Sorties, !lecture.sortie.empty());
  for (int n = 1; n <= dernier; ++n) {
    const char* i = identites.suivant();
    const char* g = genea.suivant();
    const char* s = sorties.suivant();
    visiter(n, i, g, s);
  }
}

void parcourirAnimaux(int dernier, const Lecture& lecture, const std::function<void(int, const Animal&)>& visiter) {
  const auto& di = dispositionReduite<EnrIdentite>(lecture.identite);
  const auto& dg = dispositionReduite<EnrGenea>(lecture.genea);
  const auto& ds = dispositionReduite<EnrSortie>(lecture.sortie);
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  parcourirAnimauxOctets(dernier, lecture, [&](int n, const char* i, const char* g, const char* s) {
    di.decoder(i, a.identite);
    dg.decoder(g, a.genea);
    ds.decoder(s, a.sortie);
    visiter(n, a);
  });
}

void parcourirNumerosOctets(const std::vector<int>& numeros, const Lecture& lecture,
                            const std::function<void(int, const char*, const char*, const char*)>& visiter) {
  std::vector<int> tries;
  for (int n : numeros)
    if (n >= 1 && n <= kNumeroMax) tries.push_back(n);
  std::sort(tries.begin(), tries.end());
  tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
  const int compte = dernierAnimal();
  while (!tries.empty() && tries.back() > compte) tries.pop_back();
  if (tries.empty()) return;
  if (tries.size() <= 32) {
    // A few animals: each one's records read on their own.
    const auto lire = [](const char* fichier, const auto& d, bool lu, int n) {
      const auto l = static_cast<std::size_t>(d.longueur());
      return d.completer(lu ? lireBloc(fichier, static_cast<std::uint64_t>(n - 1) * l, l) : std::string());
    };
    for (int n : tries) {
      const std::string i = lire(chemins::Identites, EnrIdentite::disposition(), !lecture.identite.empty(), n);
      const std::string g = lire(chemins::Genea, EnrGenea::disposition(), !lecture.genea.empty(), n);
      const std::string s = lire(chemins::Sorties, EnrSortie::disposition(), !lecture.sortie.empty(), n);
      visiter(n, i.data(), g.data(), s.data());
    }
    return;
  }
  std::vector<char> liste(static_cast<std::size_t>(tries.back()) + 1, 0);
  for (int n : tries) liste[static_cast<std::size_t>(n)] = 1;
  parcourirAnimauxOctets(tries.back(), lecture, [&](int n, const char* i, const char* g, const char* s) {
    if (liste[static_cast<std::size_t>(n)]) visiter(n, i, g, s);
  });
}

void parcourirNumeros(const std::vector<int>& numeros, const Lecture& lecture,
                      const std::function<void(int, const Animal&)>& visiter) {
  const auto& di = dispositionReduite<EnrIdentite>(lecture.identite);
  const auto& dg = dispositionReduite<EnrGenea>(lecture.genea);
  const auto& ds = dispositionReduite<EnrSortie>(lecture.sortie);
  const Champ<EnrIdentite>& numero = *EnrIdentite::disposition().champ("NumNational");
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  parcourirNumerosOctets(numeros, lecture, [&](int n, const char* i, const char* g, const char* s) {
    if (estSupprime(std::string_view(i + numero.position, static_cast<std::size_t>(numero.largeur)))) return;
    di.decoder(i, a.identite);
    dg.decoder(g, a.genea);
    ds.decoder(s, a.sortie);
    visiter(n, a);
  });
}

void parcourirRegistre(int option, bool sortis, const std::string& dateDuJour,
                       const std::function<void(int, const Ligne&)>& visiter) {
  Ligne l;
  parcourirAnimaux(dernierAnimal(), lectureRegistre(), [&](int k, const Animal& a) {
    if (!passeFiltre(a, option, sortis)) return;
    ecrireLigneRecharge(a, k, dateDuJour, l);
    visiter(k, l);
  });
}

std::vector<Ligne> lignesRegistre(int option, bool sortis, const std::string& dateDuJour) {
  std::vector<Ligne> lignes;
  parcourirRegistre(option, sortis, dateDuJour, [&](int, const Ligne& l) { lignes.push_back(l); });
  std::reverse(lignes.begin(), lignes.end());
  return lignes;
}

// --- Searches -------------------------------------------------------------------------------------

Panneau panneauRecherche(int colonne) {
  switch (colonne) {
    case 1: return Panneau::Numero;
    case 2: return Panneau::Bande;
    case 20: case 23: case 24: case 29: case 31: case 32: return Panneau::Periode;
    case 27: return Panneau::Age;
    default: return colonne >= 3 && colonne < kColonnes ? Panneau::Texte : Panneau::Aucun;
  }
}

namespace {

// A band typed: a whole number from 0 to 32767 (leading zeros allowed).
std::optional<int> lireBande(std::string_view texte) {
  const std::string t = rogner(texte);
  if (t.empty() || t.size() > 9) return std::nullopt;
  long v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > 32767) return std::nullopt;
  return static_cast<int>(v);
}

double facteurAge(int unite) {
  switch (unite) {
    case Annees: return 360;
    case Mois: return 30.5;
    default: return 1;
  }
}

const std::string& dateOuVide(const Animal& a, int colonne) {
  switch (colonne) {
    case 20: return a.identite.DateEntree;
    case 23: return a.identite.DateNaissance;
    case 24: return a.identite.DateNotification;
    case 29: return a.sortie.DateSortie;
    case 31: return a.sortie.DateNotification;
    default: return a.sortie.DatePasseport;  // 32
  }
}

}  // namespace

std::optional<Refus> verifierCritere(const Critere& c, int longueur) {
  switch (panneauRecherche(c.colonne)) {
    case Panneau::Numero:
      if (!longueurNumeroCorrecte(c.numero, longueur)) return Refus{kNumeroIncorrect, ""};
      return std::nullopt;
    case Panneau::Bande:
      if (!lireBande(c.bande)) return Refus{kBandeIncorrecte, ""};
      return std::nullopt;
    case Panneau::Periode:
      if (cleDate(c.debut) > cleDate(c.fin)) return Refus{kDatesNonConcordantes, kTitreDates};
      return std::nullopt;
    case Panneau::Age: {
      const double de = nombreEnTete(c.ageDe), a = nombreEnTete(c.ageA);
      if (a > 0 && de > a) return Refus{kAgeIncorrect, ""};
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::string texteCritere(const Critere& c) {
  switch (panneauRecherche(c.colonne)) {
    case Panneau::Numero: return c.pays + " " + rogner(c.numero);
    case Panneau::Bande: return rogner(c.bande);
    case Panneau::Texte: return rogner(c.texte);
    default: return {};
  }
}

namespace {

// The number taken whole (as numeroComplet takes it) equals `cherche`; without a copy of its own
// for numbers of usual length.
bool numeroCompletEgal(std::string_view pays, std::string_view numero, std::string_view cherche) {
  char p[64], n[64];
  std::size_t lp = 0, ln = 0;
  for (char c : pays)
    if (c != '_' && c != ' ') {
      if (lp == sizeof p) return numeroComplet(pays, numero) == cherche;
      p[lp++] = c;
    }
  for (char c : numero)
    if (c != '_' && c != ' ') {
      if (ln == sizeof n) return numeroComplet(pays, numero) == cherche;
      n[ln++] = c;
    }
  if (ln >= lp && std::memcmp(n, p, lp) == 0) return std::string_view(n, ln) == cherche;
  return lp + ln == cherche.size() && std::memcmp(cherche.data(), p, lp) == 0 &&
         std::memcmp(cherche.data() + lp, n, ln) == 0;
}

// A criterion made ready for a search over the whole flock: what it compares, computed once.
class Recherche {
 public:
  explicit Recherche(const Critere& c) : c_(c), panneau_(panneauRecherche(c.colonne)) {
    switch (panneau_) {
      case Panneau::Numero: cherche_ = numeroComplet(rogner(c.pays), rogner(c.numero)); break;
      case Panneau::Bande: bande_ = lireBande(c.bande); break;
      case Panneau::Texte: cherche_ = rogner(c.texte); break;
      case Panneau::Periode:
        debut_ = cleDate(c.debut);
        fin_ = cleDate(c.fin);
        break;
      case Panneau::Age: {
        const double f = facteurAge(c.uniteAge);
        de_ = nombreEnTete(c.ageDe) * f;
        jusqua_ = nombreEnTete(c.ageA) * f;
        break;
      }
      case Panneau::Aucun: break;
    }
  }

  bool correspond(const Animal& a, const std::string& dateDuJour) const {
    if (estSupprime(a.identite.NumNational)) return false;
    switch (panneau_) {
      case Panneau::Numero:
        return !cherche_.empty() && numeroCompletEgal(a.identite.CodePays, a.identite.NumNational, cherche_);
      case Panneau::Bande:
        return bande_ && a.identite.Bande == *bande_;
      case Panneau::Texte:
        return cellule(a, c_.colonne, dateDuJour, c_.cellulesTri) == cherche_;
      case Panneau::Periode: {
        const std::string& d = dateOuVide(a, c_.colonne);
        if (!datePresente(d)) return false;
        const std::string k = cleDate(d);
        return debut_ <= k && k <= fin_;
      }
      case Panneau::Age: {
        const auto age = ageJours(a, dateDuJour);
        if (!age) return false;
        return static_cast<double>(*age) >= de_ && (jusqua_ <= 0 || static_cast<double>(*age) <= jusqua_);
      }
      case Panneau::Aucun:
        return false;
    }
    return false;
  }

 private:
  const Critere& c_;
  Panneau panneau_;
  std::string cherche_;
  std::optional<int> bande_;
  std::string debut_, fin_;
  double de_ = 0, jusqua_ = 0;
};

}  // namespace

bool correspond(const Animal& a, const Critere& c, const std::string& dateDuJour) {
  return Recherche(c).correspond(a, dateDuJour);
}

std::vector<int> chercherAnimaux(const std::vector<int>& listes, const Critere& c, const std::string& dateDuJour) {
  const int compte = dernierAnimal();
  std::vector<char> liste(static_cast<std::size_t>(compte) + 1, 0);
  int dernier = 0;
  for (int n : listes)
    if (n >= 1 && n <= compte) {
      liste[static_cast<std::size_t>(n)] = 1;
      dernier = std::max(dernier, n);
    }
  const Recherche recherche(c);
  std::vector<int> trouves;
  parcourirAnimaux(dernier, lectureColonne(c.colonne), [&](int n, const Animal& a) {
    if (liste[static_cast<std::size_t>(n)] && recherche.correspond(a, dateDuJour)) trouves.push_back(n);
  });
  std::reverse(trouves.begin(), trouves.end());
  return trouves;
}

// --- Column settings and deletion ---------------------------------------------------------------

std::array<int, kColonnes + 1> lireColonnesVisibles() {
  const auto visibles = colonnesVisibles(chemins::IdentParametres, kColonnes - 1);
  std::array<int, kColonnes + 1> r{};
  for (std::size_t i = 1; i < kColonnes; ++i) r[i] = visibles[i] ? 1 : 0;
  // Value 35, the "Voir les animaux sortis" box, is unticked unless the file says otherwise.
  const auto v = lireParametres(chemins::IdentParametres, kColonnes);
  r[kColonnes] = !rogner(v[kColonnes - 1]).empty() && entierParametre(v, kColonnes) != 0 ? 1 : 0;
  return r;
}

Resultat ecrireColonnesVisibles(const std::array<int, kColonnes + 1>& valeurs) {
  std::vector<bool> v(kColonnes + 1, true);
  for (std::size_t i = 1; i <= kColonnes; ++i) v[i] = valeurs[i] != 0;
  return korvel::ecrireColonnesVisibles(chemins::IdentParametres, v);
}

bool colonnesMasquees(const std::array<int, kColonnes + 1>& valeurs) {
  for (std::size_t i = 1; i <= 34; ++i)
    if (valeurs[i] == 0) return true;
  return false;
}

Resultat supprimerAnimal(int n) {
  if (n < 1 || n > lireCompteur(compteurs::Identites)) return Resultat::reussite();
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  if (n > identites.nombreEnregistrements()) return Resultat::reussite();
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
  if (Resultat r = FichierEnregistrements<EnrGenea>(chemins::Genea).ecrire(n, g); !r) return r;
  if (Resultat r = FichierEnregistrements<EnrSortie>(chemins::Sorties).ecrire(n, s); !r) return r;
  if (Resultat r = FichierEnregistrements<EnrEtat>(chemins::Etat).ecrire(n, e); !r) return r;
  if (numero.empty()) return Resultat::reussite();

  // Lot placements carry only the national number, bare (the entry sheets) or after the country
  // code and a blank (the change of lot): when another animal still bears the same number, they
  // cannot be told apart and are left as they are.
  const std::string numeroPays = numeroAvecPays(avant);
  bool homonyme = false;
  identites.parcourir(lireCompteur(compteurs::Identites), [&](int k, const EnrIdentite& x) {
    if (k != n && !estSupprime(x.NumNational) && rogner(x.NumNational) == numero) homonyme = true;
  });
  if (!homonyme) {
    FichierEnregistrements<EnrAnimLot> lots(std::string(compteurs::AnimLots.fichier));
    std::vector<int> aMarquer;
    lots.parcourir(lireCompteur(compteurs::AnimLots), [&](int k, const EnrAnimLot& x) {
      if (const std::string v = rogner(x.NumNational); v == numero || v == numeroPays) aMarquer.push_back(k);
    });
    for (int k : aMarquer) {
      EnrAnimLot x = lots.lire(k);
      x.NumNational = std::string(kMarqueSupprime);
      if (Resultat r = lots.ecrire(k, x); !r) return r;
    }
  }
  // Health interventions name their animal by number too: only this animal's are marked.
  if (Resultat r = marquerInterventionsAnimal(numero, n); !r) return r;
  return Resultat::reussite();
}

}  // namespace korvel::registre
