#include "ReglesRepro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "ActesAgenda.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrGenea.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "PlanEcriture.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

// The identity fields the events grid reads of a female.
const Disposition<EnrIdentite>& dispositionEvenements() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Bande", "Ordre", "Reserve1", "Statut", "Sexe", "NbAnimaux"});
}

// The event fields the events grid, its searches and its sorts read.
const Disposition<EnrRepro>& dispositionLigne() {
  return dispositionReduite<EnrRepro>({"NumAnimal", "NumNational", "Lot", "Categorie", "TypeEvenement", "DateEvenement",
                                       "DateVoir", "DateTerme", "Observation", "NumMedic", "NumOrdo"});
}

// What the events grid reads of a female, kept for every animal of the flock during a reload (the
// same names as the identity's fields, so that the rules below read either).
struct Fiche {
  std::string NumNational, Ordre, Statut, Sexe, NbAnimaux;
  std::int16_t Bande = 0, Reserve1 = 0;

  static Fiche de(const EnrIdentite& f) { return {f.NumNational, f.Ordre, f.Statut, f.Sexe, f.NbAnimaux, f.Bande, f.Reserve1}; }
};

template <class F>
bool estFemelle(const F& f) {
  const std::string s = rogner(f.Sexe);
  return !s.empty() && s[0] == 'F';
}

template <class F>
bool passeTroupeauDe(int option, const F& f) {
  return option <= 0 || option == f.Reserve1 + 1;
}

template <class F>
void ecrireLigneDe(const EnrRepro& e, int r, const F& f, LigneEvenement& l);

// Whether event e of female f matches the search on `colonne` of the events grid: 2 the work
// number, 3 the band, 4 the order, 5 the event's lot, 6 its category, 7 to 15 a date of the
// column's kind between the two dates (8 the heat check, 14 a lambing's date, the others the
// event's date); any other column never.
template <class F>
bool evenementRetenu(int colonne, const ValeursRecherche& v, const EnrRepro& e, const F& f);

// The identities of the animal files 1 to the count, read once; a number outside reads as a blank
// record (no female).
class IdentitesLues {
 public:
  // Every animal of the files.
  IdentitesLues() : fichier_(std::string(compteurs::Identites.fichier)) {
    dernier_ = dernierEnregistrement(compteurs::Identites);
    toutes_.reserve(static_cast<std::size_t>(dernier_) + 1);
    toutes_.push_back(vierge_);
    fichier_.parcourir(dernier_, [&](int, const EnrIdentite& f) { toutes_.push_back(Fiche::de(f)); },
                       dispositionEvenements());
  }
  // Only these animals (read one by one when few).
  explicit IdentitesLues(const std::vector<int>& numeros) : fichier_(std::string(compteurs::Identites.fichier)) {
    dernier_ = dernierEnregistrement(compteurs::Identites);
    std::vector<int> voulus;
    for (int n : numeros)
      if (n >= 1 && n <= dernier_) voulus.push_back(n);
    std::sort(voulus.begin(), voulus.end());
    voulus.erase(std::unique(voulus.begin(), voulus.end()), voulus.end());
    if (voulus.size() > 32) {
      *this = IdentitesLues();
      return;
    }
    for (int n : voulus) quelques_.emplace(n, Fiche::de(fichier_.lire(n)));
  }

  const Fiche& operator[](int n) const {
    if (n < 1 || n > dernier_) return vierge_;
    if (!toutes_.empty()) return toutes_[static_cast<std::size_t>(n)];
    const auto it = quelques_.find(n);
    return it == quelques_.end() ? vierge_ : it->second;
  }

 private:
  FichierEnregistrements<EnrIdentite> fichier_;
  int dernier_ = 0;
  Fiche vierge_;
  std::vector<Fiche> toutes_;
  std::unordered_map<int, Fiche> quelques_;
};

// The events of these numbers that the file holds up to its count, deleted ones included.
std::unordered_map<int, EnrRepro> evenementsLus(const std::vector<int>& numeros) {
  std::unordered_map<int, EnrRepro> lus;
  const int dernier = dernierEvenementRepro();
  std::vector<int> voulus;
  for (int n : numeros)
    if (n >= 1 && n <= dernier) voulus.push_back(n);
  std::sort(voulus.begin(), voulus.end());
  voulus.erase(std::unique(voulus.begin(), voulus.end()), voulus.end());
  if (voulus.empty()) return lus;
  const FichierEnregistrements<EnrRepro> fichier{std::string(compteurs::Repro.fichier)};
  if (voulus.size() <= 32) {
    for (int n : voulus) lus.emplace(n, fichier.lire(n));
    return lus;
  }
  std::vector<char> voulu(static_cast<std::size_t>(voulus.back()) + 1, 0);
  for (int n : voulus) voulu[static_cast<std::size_t>(n)] = 1;
  fichier.parcourir(
      voulus.back(), [&](int n, const EnrRepro& e) {
        if (voulu[static_cast<std::size_t>(n)]) lus.emplace(n, e);
      },
      dispositionLigne());
  return lus;
}

// The kinds a date column of the events grid shows; column 8 ("Voir le") and the spacing column
// take every kind.
bool genreDeColonne(int colonne, int type) {
  switch (colonne) {
    case 7: return type == Chaleurs || type == Retour;
    case 9: return estSaillie(type);
    case 11: return type == Gestation;
    case 12: return type == Avortement;
    case 13: return type == Sevrage;
    case 14: return type == Agnelage;
    case 15: return type == Synchro;
    case 8:
    case 10: return true;
    default: return false;
  }
}

}  // namespace

// --- The events grid ------------------------------------------------------------------------------

const ui::ColonnesRegistre& colonnesRegistre() {
  // A column that sorts on its text, opens search panel `panneau` (0 none) and prints when given
  // a heading; one that does not sort; a date column, sorted on its dates, searched on a period
  // and printed 800 wide.
  const auto triee = [](const char* titre, int largeur, int panneau, const char* imprime = nullptr, int large = 0) {
    return ui::ColonneRegistre{titre, largeur, false, "", ui::Tri::Texte, panneau, imprime, large};
  };
  const auto fixe = [](const char* titre, int largeur, const char* imprime = nullptr, int large = 0) {
    return ui::ColonneRegistre{titre, largeur, false, "", ui::Tri::Non, 0, imprime, large};
  };
  const auto date = [](const char* titre, const char* imprime) {
    return ui::ColonneRegistre{titre, 1000, false, "", ui::Tri::Date, 8, imprime, 800};
  };
  static const ui::ColonnesRegistre c = {
      fixe("", 0),
      fixe("", 0),
      triee("N° Identification", 2000, 1, "N° IDENTIFICATION", 1500),
      triee("Bande", 0, 0, "Bande", 0),
      triee("", 0, 3),
      triee("Lot", 1800, 10),
      triee("Catégorie", 1800, 5),
      date("Chaleurs", "CHALEURS"),
      date("Voir le", "  VOIR LE"),
      date("I-S-T", "    I-S-T"),
      fixe("", 300),
      date("Gestation", "  GESTAT."),
      date("Avortement", "   AVORT"),
      date("Sevrage", "  SEVRAGE"),
      date("Agnelage", "Agnelage"),
      date("Synchro", "   Synchro"),
      fixe("Observation", 2000, "         OBSERVATION", 4000),
      fixe("Véto", 500, "VETO", 500),
      fixe("Ordo", 500, "ORDO", 500),
  };
  return c;
}

const ui::ColonnesRegistre& colonnesTri() {
  static const ui::ColonnesRegistre c = ui::avecTitres(colonnesRegistre(), {{4, "Ordre"}});
  return c;
}

const ui::ColonnesRegistre& colonnesDetails() {
  static const ui::ColonnesRegistre c = ui::avecLargeurs(colonnesRegistre(), {{2, 1800}, {3, 500}, {4, 1800}});
  return c;
}

namespace {

template <class F>
void ecrireLigneDe(const EnrRepro& e, int r, const F& f, LigneEvenement& l) {
  for (auto& c : l.cellules) c.clear();
  l.colonne8Rouge = l.colonne14Rouge = false;
  auto& c = l.cellules;
  c[0] = std::to_string(r);
  c[1] = std::to_string(e.NumAnimal);
  c[2] = rogner(f.NumNational);
  char bande[16];
  std::snprintf(bande, sizeof bande, "%02d", static_cast<int>(f.Bande));
  c[3] = bande;
  c[4] = rogner(f.Ordre);
  c[5] = rogner(e.Lot);
  c[6] = rogner(e.Categorie);
  const std::string date = rogner(e.DateEvenement);
  const int type = e.TypeEvenement;
  if (type >= Chaleurs && type <= Retour) {
    c[type == Chaleurs || type == Retour ? 7 : 9] = date;
    c[8] = rogner(e.DateVoir);
    l.colonne8Rouge = true;
    if (datePresente(e.DateTerme)) {
      c[14] = rogner(e.DateTerme);
      l.colonne14Rouge = true;
    }
  } else if (type >= Gestation && type <= Synchro) {
    c[static_cast<std::size_t>(type + 5)] = date;
  }
  c[16] = rogner(e.Observation);
  c[17] = e.NumMedic > 0 ? "Oui" : "Non";
  c[18] = e.NumOrdo > 0 ? "Oui" : "Non";
}

}  // namespace

void ecrireLigneEvenement(const EnrRepro& e, int r, const EnrIdentite& f, LigneEvenement& l) { ecrireLigneDe(e, r, f, l); }

bool passeTroupeau(int option, const EnrIdentite& f) { return passeTroupeauDe(option, f); }

bool dansPeriode(const EnrRepro& e, const std::string& cleDebut, const std::string& cleFin) {
  const std::string ke = cleDate(e.DateEvenement), kv = cleDate(e.DateVoir), kt = cleDate(e.DateTerme);
  std::string m = kv > ke ? kv : ke;
  if (datePresente(e.DateTerme) && m > kt) m = kt;
  return !(m < cleDebut) && !(ke > cleFin);
}

void parcourirPeriode(const std::string& cleDebut, const std::string& cleFin, int option, bool sortis,
                      const std::function<void(int, const LigneEvenement&)>& visiter) {
  const int dernier = dernierEvenementRepro();
  if (dernier < 1) return;
  const IdentitesLues identites;
  LigneEvenement ligne;
  const auto visiterEvenement = [&](int r, const EnrRepro& e) {
    if (estSupprime(e.NumNational) || e.NumAnimal == 0) return;
    const Fiche& f = identites[e.NumAnimal];
    if (!passeTroupeauDe(option, f)) return;
    if (!dansPeriode(e, cleDebut, cleFin)) return;
    if (estSupprime(f.NumNational) || !estFemelle(f)) return;
    if (!rogner(f.Statut).empty() && nombreEnTete(f.NbAnimaux) <= 0 && !sortis) return;
    ecrireLigneDe(e, r, f, ligne);
    visiter(r, ligne);
  };
  FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).parcourir(dernier, visiterEvenement, dispositionLigne());
}

std::vector<std::pair<int, LigneEvenement>> lignesEvenements(const std::vector<int>& numeros, bool femellesSeulement) {
  std::vector<std::pair<int, LigneEvenement>> lignes;
  const auto evenements = evenementsLus(numeros);
  std::vector<int> animaux;
  for (const auto& [n, e] : evenements) animaux.push_back(e.NumAnimal);
  const IdentitesLues identites(animaux);
  lignes.reserve(numeros.size());
  for (int n : numeros) {
    const auto it = evenements.find(n);
    if (it == evenements.end() || estSupprime(it->second.NumNational)) continue;
    const Fiche& f = identites[it->second.NumAnimal];
    if (femellesSeulement && !estFemelle(f)) continue;
    lignes.emplace_back(n, LigneEvenement{});
    ecrireLigneDe(it->second, n, f, lignes.back().second);
  }
  return lignes;
}

// --- Searches -------------------------------------------------------------------------------------

int panneauEvenements(int colonne) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  return c ? c->panneau : 0;
}

int panneauFemelles(int colonne) {
  switch (colonne) {
    case 2: return 1;
    case 4: return 3;
    case 5: return 10;
    case 6: return 5;
    case 9: return 8;
    default: return 0;
  }
}

namespace {

template <class F>
bool evenementRetenu(int colonne, const ValeursRecherche& v, const EnrRepro& e, const F& f) {
  switch (colonne) {
    case 2: return numeroCourt(f.NumNational) == rogner(v.numero);
    case 3: return std::to_string(f.Bande) == rogner(v.bande);
    case 4: return rogner(f.Ordre) == rogner(v.ordre);
    case 5: return rogner(e.Lot) == rogner(v.lot);
    case 6: {
      const std::string cat = rogner(e.Categorie);
      return std::any_of(v.categories.begin(), v.categories.end(),
                         [&](const std::string& c) { return rogner(c) == cat; });
    }
    default: break;
  }
  if (colonne < 7 || colonne > 15 || !genreDeColonne(colonne, e.TypeEvenement)) return false;
  std::string date = e.DateEvenement;
  if (colonne == 8) date = e.DateVoir;
  else if (colonne == 14 && datePresente(e.DateTerme)) date = e.DateTerme;
  const std::string cle = cleDate(date);
  return cleDate(v.du) <= cle && cle <= cleDate(v.au);
}

}  // namespace

std::string texteCritere(int colonne, const ValeursRecherche& v) {
  switch (colonne) {
    case 2: return rogner(v.numero);
    case 3: return rogner(v.bande);
    case 4: return rogner(v.ordre);
    case 5: return rogner(v.lot);
    case 6: return v.categories.empty() ? std::string() : rogner(v.categories.back());
    default: return {};
  }
}

std::vector<int> chercherEvenements(const std::vector<int>& candidats, int colonne, const ValeursRecherche& v,
                                    const std::string& cleDebut, const std::string& cleFin) {
  std::vector<int> retenus;
  const auto evenements = evenementsLus(candidats);
  std::vector<int> animaux;
  for (const auto& [n, e] : evenements) animaux.push_back(e.NumAnimal);
  const IdentitesLues identites(animaux);
  for (int n : candidats) {
    const auto it = evenements.find(n);
    if (it == evenements.end()) continue;
    const EnrRepro& e = it->second;
    if (estSupprime(e.NumNational) || e.NumAnimal == 0) continue;
    if (!dansPeriode(e, cleDebut, cleFin)) continue;
    if (evenementRetenu(colonne, v, e, identites[e.NumAnimal])) retenus.push_back(n);
  }
  return retenus;
}

// --- Sort keys ------------------------------------------------------------------------------------

std::optional<std::string> cleTriEvenement(int colonne, const std::string& cellule) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  return c ? ui::cleDeTri(c->triable, cellule) : std::nullopt;
}

// --- Column settings ------------------------------------------------------------------------------

std::array<int, kValeursColonnes + 1> lireColonnesRepro() {
  const auto v = lireParametres(chemins::ReproParametres, kValeursColonnes);
  std::array<int, kValeursColonnes + 1> r{};
  r.fill(1);
  for (int k = 1; k <= kValeursColonnes; ++k)
    if (!rogner(v[static_cast<std::size_t>(k - 1)]).empty())
      r[static_cast<std::size_t>(k)] = static_cast<int>(entierParametre(v, static_cast<std::size_t>(k)));
  return r;
}

Resultat ecrireColonnesRepro(const std::array<int, kValeursColonnes + 1>& valeurs) {
  std::vector<ValeurParametre> v;
  v.push_back(ValeurParametre::vide());
  for (int k = 2; k <= kValeursColonnes; ++k) v.push_back(ValeurParametre::nombre(valeurs[static_cast<std::size_t>(k)]));
  return ecrireParametres(chemins::ReproParametres, v);
}

bool colonnesReproMasquees(const std::array<int, kValeursColonnes + 1>& valeurs, int premiere) {
  for (int k = std::max(1, premiere); k <= kValeursColonnes; ++k)
    if (valeurs[static_cast<std::size_t>(k)] == 0) return true;
  return false;
}

// --- The printed register -------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimees() {
  static const std::vector<ui::ColonneImprimee> c = ui::colonnesImprimees(colonnesRegistre());
  return c;
}

// --- Deletion -------------------------------------------------------------------------------------

GenreLigne genreDeLigne(const std::array<std::string, kColonnesEvenements>& ligne) {
  const auto rempli = [&](int c) { return !rogner(ligne[static_cast<std::size_t>(c)]).empty(); };
  if (rempli(7) || rempli(9) || rempli(11) || rempli(15)) return GenreLigne::Simple;
  if (rempli(12)) return GenreLigne::Avortement;
  if (rempli(13)) return GenreLigne::Sevrage;
  if (rempli(14)) return GenreLigne::Agnelage;
  return GenreLigne::Simple;
}

std::optional<PlanSuppression> planifierSuppression(int r, GenreLigne genre) {
  if (r < 1 || r > dernierEvenementRepro()) return std::nullopt;
  PlanSuppression p;
  p.evenement = r;
  p.repro = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(r);
  if (estSupprime(p.repro.NumNational)) return std::nullopt;
  p.agenda = entreesAgendaDeActe("Repro", r);
  p.animal = p.repro.NumAnimal;
  if (genre == GenreLigne::Simple || p.animal < 1 || p.animal > kNumeroMax) return p;

  const std::string date = rogner(p.repro.DateEvenement);
  EnrEtat etat = FichierEnregistrements<EnrEtat>(chemins::Etat).lire(p.animal);
  const std::string brebis = rogner(etat.NumNational);
  bool defait = false;
  if (genre == GenreLigne::Avortement || genre == GenreLigne::Agnelage) {
    // Only the lactation this very event opened, while it still runs.
    if (etat.Lactation == 1 && !date.empty() && rogner(etat.DateAgnelage) == date) {
      etat.Lactation = 0;
      etat.NumLactation = static_cast<std::int16_t>(etat.NumLactation - 1);
      etat.DateAgnelage.clear();
      p.etat = etat;
      defait = true;
      if (auto l = derniereLactation(brebis, [&](const EnrLacta& x) { return rogner(x.DateAgnelage) == date; })) {
        p.lactation = l->first;
        p.lacta = l->second;
        p.lacta.NumNational = std::string(kMarqueSupprime);
      }
    }
  } else if (genre == GenreLigne::Sevrage) {
    // Only the weaning that closed her current lactation.
    if (etat.Lactation == -1 && !date.empty()) {
      if (auto l = derniereLactation(brebis); l && rogner(l->second.DateControleBis) == date) {
        etat.Lactation = 1;
        p.etat = etat;
        p.lactation = l->first;
        p.lacta = l->second;
        p.lacta.DateControleBis.clear();
      }
    }
  }
  if (genre != GenreLigne::Agnelage || !defait) return p;

  // The lambs this lambing still lists.
  const std::vector<std::string> agneaux = agneauxListes(p.repro.IdentitesAgneaux);
  if (agneaux.empty()) return p;
  const auto ferme = lireParametres(chemins::ExplAdmin, 19);
  const std::string indicatif = ferme.size() >= 12 ? ferme[11] : std::string();
  const std::string mere = rogner(p.repro.NumNational);
  std::vector<int> candidats;
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  const auto visiterAnimal = [&](int n, const EnrIdentite& f) {
    if (estSupprime(f.NumNational) || rogner(f.DateNaissance) != date) return;
    if (completerA(f.Origine, 10) != indicatif) return;
    const std::string num = rogner(f.NumNational);
    for (const std::string& court : agneaux)
      if (num.size() >= court.size() && num.compare(num.size() - court.size(), court.size(), court) == 0) {
        candidats.push_back(n);
        return;
      }
  };
  identites.parcourir(dernierEnregistrement(compteurs::Identites), visiterAnimal,
                      dispositionReduite<EnrIdentite>({"NumNational", "Origine", "DateNaissance"}));
  const FichierEnregistrements<EnrGenea> genea(chemins::Genea);
  for (int n : candidats)
    if (rogner(genea.lire(n).Ascendant[0].NumNational) == mere) p.agneaux.push_back(n);
  return p;
}

Resultat executerSuppression(const PlanSuppression& p, int& faites) {
  // The writes in order, each with what the message calls it once written.
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  const auto sans = PlanEcriture::kSansPartie;
  for (int n : p.agenda)
    ecritures.ecriture(Emplacement::enregistrement(compteurs::Agenda.fichier, n, compteurs::Agenda.longueur),
                       [n] { return annulerEntreeAgenda(n); }, sans, "rappel de l'agenda annulé", n);
  for (int n : p.agneaux)
    ecritures.ecriture(Emplacement::enregistrement(compteurs::Identites.fichier, n, FichierEnregistrements<EnrIdentite>::longueur()),
                       [n] {
                         const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
                         EnrIdentite f = identites.lire(n);
                         f.NumNational = std::string(kMarqueSupprime);
                         return identites.ecrire(n, f);
                       },
                       sans, "agneau effacé", n);
  if (p.lactation > 0) ecritures.enregistrement(compteurs::Lacta.fichier, p.lactation, p.lacta, sans, "lactation");
  if (p.etat) ecritures.enregistrement(chemins::Etat, p.animal, *p.etat, sans, "état de la brebis");
  EnrRepro efface = p.repro;
  efface.NumNational = std::string(kMarqueSupprime);
  ecritures.enregistrement(compteurs::Repro.fichier, p.evenement, efface, sans, "événement effacé");

  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(faites, &arret);
  if (r) return r;
  const std::size_t i = arret.ecriture;
  if (i > 0) {
    // What stays written, counted by kind in the order of the writes.
    std::vector<std::pair<std::string, int>> deja;
    for (std::size_t k = 0; k < i; ++k) {
      if (deja.empty() || deja.back().first != ecritures[k].quoi) deja.emplace_back(ecritures[k].quoi, 0);
      ++deja.back().second;
    }
    std::string liste;
    for (const auto& [quoi, nombre] : deja)
      liste += (liste.empty() ? "" : ", ") + (nombre > 1 ? std::to_string(nombre) + " x " : std::string()) + quoi;
    r.message += "\rLa suppression s'est arrêtée à ce fichier ; déjà enregistré : " + liste + ".";
  }
  r.message += "\rUn nouveau clic sur « Effacer l'enregistrement » achève cette suppression.";
  return r;
}

}  // namespace korvel::repro
