#include "ReglesListeLait.h"

#include <algorithm>
#include <unordered_set>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "NumeroNational.h"
#include "ParametresElevage.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"
#include "Troupeau.h"

namespace korvel::lait {
namespace {

const Disposition<EnrIdentite>& dispositionIdentiteLactation() {
  return dispositionReduite<EnrIdentite>(
      {"NumNational", "CodePays", "Bande", "Ordre", "Reserve1", "Statut", "DateNaissance", "Lot"});
}

const Disposition<EnrEtat>& dispositionEtatLactation() {
  return dispositionReduite<EnrEtat>(
      {"Lactation", "NumLactation", "DateAgnelage", "Sanitaire", "DebutSanitaire", "FinSanitaire"});
}

const Disposition<EnrLait>& dispositionCleControle() { return dispositionReduite<EnrLait>({"NumNational"}); }

const Disposition<EnrLait>& dispositionFiguresControle() {
  return dispositionReduite<EnrLait>({"NumNational", "NumControle", "DateControle", "ProdJour", "Tb", "Tp", "Germes",
                                      "Cellules", "Spores", "Lipolyse", "Inhib", "Observation"});
}

// A field "as stored": its fixed width, the blanks the reading drops put back.
std::string commeStocke(const std::string& s, std::size_t largeur) { return completerA(s, largeur); }

std::string cleDateOuRien(const std::string& s) { return cleDate(rogner(s)); }

std::optional<std::string> cleDatePresente(const std::string& s) {
  if (!datePresente(rogner(s))) return std::nullopt;
  return cleDate(s);
}

std::string cleNombre(double v) { return quatreChiffres(v); }

}  // namespace

int dureeLactation() {
  const std::string v = lireParametresElevage().lait[6];
  if (rogner(v).empty()) return kDureeLactationDefaut;
  return static_cast<int>(entierEnTete(v));
}

bool dureeProcheDeLaFin(double jours, int duree) { return jours >= duree - 7; }

ControlesRecents::ControlesRecents(const std::vector<std::string>& nationaux) {
  for (const std::string& n : nationaux) indice_.emplace(n, -1);
  std::size_t manquants = indice_.size();
  if (manquants == 0) return;
  const auto& cle = dispositionCleControle();
  const auto& figures = dispositionFiguresControle();
  EnrLait l{};
  std::string rogne;
  FichierEnregistrements<EnrLait>(chemins::Lait)
      .parcourirOctetsDepuisLaFin(dernierEnregistrement(compteurs::Lait), [&](int, const char* slot) {
        cle.decoder(slot, l);
        if (estSupprime(l.NumNational)) return true;
        rognerDans(l.NumNational, rogne);
        const auto it = indice_.find(rogne);
        if (it == indice_.end() || it->second >= 0) return true;
        figures.decoder(slot, l);
        it->second = static_cast<int>(controles_.size());
        controles_.push_back(l);
        return --manquants > 0;
      });
}

const EnrLait* ControlesRecents::de(const std::string& nationalRogne) const {
  const auto it = indice_.find(nationalRogne);
  if (it == indice_.end() || it->second < 0) return nullptr;
  return &controles_[static_cast<std::size_t>(it->second)];
}

bool traitementEnCours(const EnrEtat& e, const std::string& dateDuJour) {
  const std::string debut = cleDateOuRien(e.DebutSanitaire), fin = cleDateOuRien(e.FinSanitaire);
  const std::string jour = cleDateOuRien(dateDuJour);
  return debut <= jour && jour <= fin;
}

bool estMammite(const EnrEtat& e) { return e.Sanitaire.compare(0, 7, "Mammite") == 0; }

std::optional<long> joursEnLait(const EnrEtat& e, const std::string& dateDuJour) {
  const auto d = ageJours(e.DateAgnelage, dateDuJour);
  if (!d) return std::nullopt;
  return std::max(1L, *d);
}

void ecrireLigneLactation(int n, const AnimalLactation& a, const EnrLait* controle, const std::string& dateDuJour,
                          LigneListeLait& l) {
  const EnrIdentite& i = a.identite;
  const EnrEtat& e = a.etat;
  l[LacNumero] = std::to_string(n);
  l[LacNational] = rognerDroite(i.NumNational);
  l[LacTravail] = quatreChiffres(i.Bande);
  l[LacNom] = rogner(i.Ordre);
  l[LacAge] = ageAnimal(rogner(i.DateNaissance), dateDuJour);
  l[LacLot] = rogner(i.Lot);
  l[LacAgnelage] = commeStocke(e.DateAgnelage, 10);
  l[LacNumLactation] = std::to_string(e.NumLactation);
  const auto jours = joursEnLait(e, dateDuJour);
  l[LacDuree] = jours ? std::to_string(*jours) : std::string();
  l[LacSanitaire] = commeStocke(e.Sanitaire, 40);
  l[LacDebutSanit] = commeStocke(e.DebutSanitaire, 10);
  l[LacFinSanit] = commeStocke(e.FinSanitaire, 10);
  if (!controle) {
    for (int c = LacControle; c < kColonnesAnimaux; ++c) l[static_cast<std::size_t>(c)].clear();
    return;
  }
  const EnrLait& k = *controle;
  l[LacControle] = std::to_string(k.NumControle);
  const std::array<const std::string*, 10> figures = {&k.DateControle, &k.ProdJour, &k.Tb,    &k.Tp,
                                                      &k.Germes,       &k.Cellules, &k.Spores, &k.Lipolyse,
                                                      &k.Inhib,        &k.Observation};
  for (std::size_t f = 0; f < figures.size(); ++f) rognerDans(*figures[f], l[LacDateControle + f]);
}

ListeLactation construireListeLactation(const std::string& dateDuJour, int duree) {
  ListeLactation liste;
  const int dernier = nombreLisible(compteurs::Identites);
  std::vector<EnrIdentite> identites;
  identites.reserve(static_cast<std::size_t>(std::max(0, dernier)) + 1);
  identites.emplace_back();
  parcourirCompte<EnrIdentite>(
      compteurs::Identites, [&](int, const EnrIdentite& i) { identites.push_back(i); }, dispositionIdentiteLactation());
  std::vector<EnrEtat> etats(identites.size());
  FichierEnregistrements<EnrEtat>(chemins::Etat)
      .parcourir(
          static_cast<int>(identites.size()) - 1,
          [&](int n, const EnrEtat& e) {
            const EnrIdentite& i = identites[static_cast<std::size_t>(n)];
            if (estSupprime(i.NumNational) || !estPresent(i) || i.Reserve1 != 0) return;
            if (e.Lactation == -1) {
              ++liste.taries;
            } else if (e.Lactation >= 1) {
              etats[static_cast<std::size_t>(n)] = e;
              liste.numeros.push_back(n);
            }
          },
          dispositionEtatLactation());
  liste.enLactation = static_cast<int>(liste.numeros.size());
  if (liste.numeros.empty()) return liste;

  std::vector<std::string> nationaux;
  nationaux.reserve(liste.numeros.size());
  for (int n : liste.numeros) nationaux.push_back(rogner(identites[static_cast<std::size_t>(n)].NumNational));
  const ControlesRecents controles(nationaux);

  liste.lignes.resize(liste.numeros.size());
  liste.dureeRouge.assign(liste.numeros.size(), 0);
  liste.sanitaireRouge.assign(liste.numeros.size(), 0);
  AnimalLactation a;
  std::size_t r = 0;
  for (auto it = liste.numeros.rbegin(); it != liste.numeros.rend(); ++it, ++r) {
    const auto n = static_cast<std::size_t>(*it);
    a.identite = identites[n];
    a.etat = etats[n];
    LigneListeLait& l = liste.lignes[r];
    ecrireLigneLactation(*it, a, controles.de(rogner(a.identite.NumNational)), dateDuJour, l);
    if (const auto j = joursEnLait(a.etat, dateDuJour); j && dureeProcheDeLaFin(static_cast<double>(*j), duree))
      liste.dureeRouge[r] = 1;
    if (traitementEnCours(a.etat, dateDuJour)) {
      liste.sanitaireRouge[r] = 1;
      ++liste.exclues;
      if (estMammite(a.etat)) ++liste.mammites;
    }
  }
  return liste;
}

std::unordered_map<int, AnimalLactation> lireAnimauxLactation(const std::vector<int>& numeros) {
  std::unordered_map<int, AnimalLactation> animaux;
  parcourirNumeros<EnrIdentite>(
      compteurs::Identites, numeros, [&](int n, const EnrIdentite& i) { animaux[n].identite = i; },
      dispositionIdentiteLactation());
  std::vector<int> lus;
  lus.reserve(animaux.size());
  for (const auto& [n, a] : animaux) lus.push_back(n);
  std::sort(lus.begin(), lus.end());
  if (lus.empty()) return animaux;
  const FichierEnregistrements<EnrEtat> etat(chemins::Etat);
  if (lus.size() <= 32) {
    for (int n : lus) animaux[n].etat = etat.lire(n);
  } else {
    std::vector<char> voulu(static_cast<std::size_t>(lus.back()) + 1, 0);
    for (int n : lus) voulu[static_cast<std::size_t>(n)] = 1;
    etat.parcourir(
        lus.back(),
        [&](int n, const EnrEtat& e) {
          if (voulu[static_cast<std::size_t>(n)]) animaux[n].etat = e;
        },
        dispositionEtatLactation());
  }
  return animaux;
}

namespace {

std::vector<std::string> nationauxDe(const std::unordered_map<int, AnimalLactation>& animaux) {
  std::vector<std::string> v;
  v.reserve(animaux.size());
  for (const auto& [n, a] : animaux) v.push_back(rogner(a.identite.NumNational));
  return v;
}

}  // namespace

std::vector<LigneListeLait> lignesLactation(const std::vector<int>& numeros, const std::string& dateDuJour) {
  const auto animaux = lireAnimauxLactation(numeros);
  const ControlesRecents controles(nationauxDe(animaux));
  std::vector<LigneListeLait> lignes;
  lignes.reserve(numeros.size());
  const AnimalLactation vierge;
  for (int n : numeros) {
    const auto it = animaux.find(n);
    const AnimalLactation& a = it == animaux.end() ? vierge : it->second;
    lignes.emplace_back();
    ecrireLigneLactation(n, a, controles.de(rogner(a.identite.NumNational)), dateDuJour, lignes.back());
  }
  return lignes;
}

// --- Searches -------------------------------------------------------------------------------------

int panneauLactation(int colonne) {
  switch (colonne) {
    case LacNational: return 1;
    case LacTravail: return 2;
    case LacNom: return 3;
    case LacLot: return 10;
    case LacAgnelage: case LacDebutSanit: case LacFinSanit: case LacDateControle: return 8;
    default: return 0;
  }
}

std::string texteCritereLactation(const CritereLactation& c) {
  switch (panneauLactation(c.colonne)) {
    case 1: return c.pays + " " + rogner(c.numero);
    case 2: return rogner(c.travail);
    case 3: return rogner(c.texte);
    case 10: return c.lot;
    default: return {};
  }
}

bool correspondLactation(const AnimalLactation& a, const EnrLait* controle, const CritereLactation& c) {
  const EnrIdentite& i = a.identite;
  const std::string* date = nullptr;
  switch (c.colonne) {
    case LacNational:
      // The stored number keeps its mask; both are taken whole. The country code is compared as typed.
      return numeroComplet(rogner(i.CodePays), rogner(i.NumNational)) == numeroComplet(rogner(c.pays), rogner(c.numero));
    case LacTravail: return quatreChiffres(i.Bande) == rogner(c.travail);
    case LacNom: return rogner(i.Ordre) == rogner(c.texte);
    case LacLot: return rogner(i.Lot) == rogner(c.lot);
    case LacAgnelage: date = &a.etat.DateAgnelage; break;
    case LacDebutSanit: date = &a.etat.DebutSanitaire; break;
    case LacFinSanit: date = &a.etat.FinSanitaire; break;
    case LacDateControle:
      if (!controle) return true;
      date = &controle->DateControle;
      break;
    default: return true;
  }
  const std::string k = cleDateOuRien(*date);
  if (cleDateOuRien(c.debut) <= k && k <= cleDateOuRien(c.fin)) return true;
  return k.empty();
}

std::vector<int> chercherLactation(const std::vector<int>& ensemble, const CritereLactation& c) {
  const auto animaux = lireAnimauxLactation(ensemble);
  std::optional<ControlesRecents> controles;
  if (c.colonne == LacDateControle) controles.emplace(nationauxDe(animaux));
  std::vector<int> retenus;
  const AnimalLactation vierge;
  for (auto it = ensemble.rbegin(); it != ensemble.rend(); ++it) {
    const auto a = animaux.find(*it);
    const AnimalLactation& animal = a == animaux.end() ? vierge : a->second;
    const EnrLait* controle = controles ? controles->de(rogner(animal.identite.NumNational)) : nullptr;
    if (correspondLactation(animal, controle, c)) retenus.push_back(*it);
  }
  return retenus;
}

// --- Sort -------------------------------------------------------------------------------------------

std::optional<std::string> cleLactation(const AnimalLactation& a, const EnrLait* controle, int colonne,
                                        const std::string& celluleDuree, const std::string& dateDuJour) {
  const EnrIdentite& i = a.identite;
  const EnrEtat& e = a.etat;
  switch (colonne) {
    case LacNational: return rogner(i.NumNational);
    case LacTravail: return cleNombre(i.Bande);
    case LacNom: return rogner(i.Ordre);
    case LacAge: return ageAnimal(rogner(i.DateNaissance), dateDuJour);
    case LacLot: return rogner(i.Lot);
    case LacAgnelage: return cleDatePresente(e.DateAgnelage);
    case LacNumLactation: return cleNombre(e.NumLactation);
    // The cell as shown, formatted: an empty cell stays an empty key.
    case LacDuree: return rogner(celluleDuree).empty() ? std::string() : cleNombre(nombreEnTete(celluleDuree));
    case LacSanitaire: return rogner(e.Sanitaire);
    case LacDebutSanit: return cleDatePresente(e.DebutSanitaire);
    case LacFinSanit: return cleDatePresente(e.FinSanitaire);
    default: break;
  }
  if (colonne < LacControle || colonne >= kColonnesAnimaux || !controle) return std::nullopt;
  const EnrLait& k = *controle;
  switch (colonne) {
    case LacControle: return cleNombre(k.NumControle);
    case LacDateControle: return cleDatePresente(k.DateControle);
    case LacObservation: return rogner(k.Observation);
    default: {
      const std::array<const std::string*, 8> figures = {&k.ProdJour, &k.Tb,     &k.Tp,       &k.Germes,
                                                         &k.Cellules, &k.Spores, &k.Lipolyse, &k.Inhib};
      return cleNombre(valeurNumerique(*figures[static_cast<std::size_t>(colonne - LacProdJour)]));
    }
  }
}

// --- The printed list ---------------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimeesLactation() {
  static const std::vector<ui::ColonneImprimee> c = [] {
    // Source column (-1: none) and width; the headings are the list's titles of the sources. The
    // lambing date gets 1000 twips, so that its 10 characters print whole, taken from the lactation
    // number, which holds one or two digits.
    const std::array<std::pair<int, int>, 15> l = {{{1, 1800},
                                                     {2, 500},
                                                     {4, 1800},
                                                     {5, 1000},
                                                     {6, 1000},
                                                     {7, 1300},
                                                     {8, 700},
                                                     {9, 700},
                                                     {-1, 700},
                                                     {10, 700},
                                                     {11, 700},
                                                     {12, 700},
                                                     {13, 1800},
                                                     {14, 500},
                                                     {-1, 1800}}};
    std::vector<ui::ColonneImprimee> v;
    for (const auto& [source, largeur] : l)
      v.push_back({source < 0 ? QString() : QString::fromUtf8(titresAnimaux()[static_cast<std::size_t>(source)]),
                   source, largeur, true});
    return v;
  }();
  return c;
}

}  // namespace korvel::lait
