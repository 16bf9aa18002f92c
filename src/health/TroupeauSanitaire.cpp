#include "TroupeauSanitaire.h"

#include <algorithm>

#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// The texts that come back from animal to animal are shared; the record numbers, the national
// numbers and the prescription numbers are each their own.
ui::CellulesGrille cellulesListe() {
  std::vector<bool> partagees(kColonnesListe, true);
  for (int c : {ListeAnimal, ListeActe, ListeIdentification, ListeOrd}) partagees[static_cast<std::size_t>(c)] = false;
  return ui::CellulesGrille(kColonnesListe, std::move(partagees));
}

// The fields of an intervention that its columns show.
const Disposition<EnrMedic>& dispositionInterventionListe() {
  return dispositionReduite<EnrMedic>(
      {"NumAnimal", "NumNational", "DateInter", "Objet", "NumOrdonnance", "Observation", "FinTraitement", "Rappel"});
}

// The fields the searches compare.
const Disposition<EnrIdentite>& dispositionRechercheIdentite() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Ordre", "Categorie", "Lot"});
}
const Disposition<EnrMedic>& dispositionRechercheIntervention() {
  return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational", "DateInter", "Objet", "NumOrdonnance", "FinTraitement", "Rappel"});
}

bool dansLaPeriode(const std::string& cle, const CritereListe& c) { return !(cle < c.debut) && !(cle > c.fin); }

}  // namespace

const std::array<const char*, kColonnesListe>& titresListe() {
  static const std::array<const char*, kColonnesListe> t = {
      "N° animal", "N° acte", "N° Identification", "Bande", "Ordre", "Lot", "Catégorie", "Etat (F)", "Dern.Inter",
      "Objet",     "Ord",     "Obs",               "Fin Trait.", "Rappel"};
  return t;
}

const std::array<int, kColonnesListe>& largeursListe() {
  static const std::array<int, kColonnesListe> l = {0, 0, 2000, 0, 0, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 1000};
  return l;
}

const std::array<int, kColonnesListe>& largeursRechercheListe() {
  static const std::array<int, kColonnesListe> l = {0, 0, 2000, 0, 700, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 1000};
  return l;
}

const Disposition<EnrIdentite>& dispositionLigneListe() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Bande", "Ordre", "Categorie", "Sevre", "Lot"});
}

// --- Rows -------------------------------------------------------------------------------------------

LignesListe::LignesListe() : cellules_(cellulesListe()), ligneDe_(static_cast<std::size_t>(kNumeroMax) + 1, 0) {}

void LignesListe::reserver(std::size_t animaux) {
  cellules_.reserver(animaux);
  numeros_.reserve(animaux);
}

void LignesListe::ajouter(int n, const EnrIdentite& i) {
  if (n < 1 || n > kNumeroMax) return;
  std::array<std::string, kColonnesListe>& l = ligne_;
  l[ListeAnimal] = std::to_string(n);
  rognerDans(i.NumNational, l[ListeIdentification]);
  l[ListeBande] = texteBande(i.Bande);
  rognerDans(i.Ordre, l[ListeOrdre]);
  rognerDans(i.Lot, l[ListeLot]);
  rognerDans(i.Categorie, l[ListeCategorie]);
  l[ListeEtat] = std::to_string(i.Sevre);
  for (int c : {ListeActe, ListeDernInter, ListeObjet, ListeOrd, ListeObs, ListeFinTrait, ListeRappel})
    l[static_cast<std::size_t>(c)].clear();
  ligneDe_[static_cast<std::size_t>(n)] = cellules_.lignes() + 1;
  cellules_.ajouter(l);
  numeros_.push_back(n);
}

int LignesListe::ligneDe(int n) const {
  if (n < 1 || n > kNumeroMax) return -1;
  return ligneDe_[static_cast<std::size_t>(n)] - 1;
}

void LignesListe::completer() {
  std::string texte;
  parcourirDernieresInterventions(
      numeros_,
      [&](int animal, int n, const EnrMedic& e) {
        const int r = ligneDe(animal);
        if (r < 0) return;
        cellules_.ecrire(r, ListeActe, std::to_string(n));
        rognerDans(e.DateInter, texte);
        cellules_.ecrire(r, ListeDernInter, texte);
        rognerDans(e.Objet, texte);
        cellules_.ecrire(r, ListeObjet, texte);
        cellules_.ecrire(r, ListeOrd, completerA(e.NumOrdonnance, 20));
        rognerDans(e.Observation, texte);
        cellules_.ecrire(r, ListeObs, texte);
        rognerDans(e.FinTraitement, texte);
        cellules_.ecrire(r, ListeFinTrait, texte);
        rognerDans(e.Rappel, texte);
        cellules_.ecrire(r, ListeRappel, texte);
      },
      dispositionInterventionListe());
}

void LignesListe::inverser() {
  cellules_.inverser();
  std::reverse(numeros_.begin(), numeros_.end());
  const int n = lignes();
  for (int r = 0; r < n; ++r) ligneDe_[static_cast<std::size_t>(numeros_[static_cast<std::size_t>(r)])] = r + 1;
}

LignesListe chargerListe(const ChoixTroupeau& choix) {
  LignesListe l;
  l.reserver(static_cast<std::size_t>(std::max(0, dernierEnregistrement(compteurs::Identites))));
  parcourirTroupeau(choix, dispositionLigneListe(), [&](int n, const EnrIdentite& i) { l.ajouter(n, i); });
  l.completer();
  return l;
}

LignesListe lireAnimauxListe(const std::vector<int>& numeros) {
  LignesListe l;
  l.reserver(numeros.size());
  parcourirAnimauxListes(numeros, dispositionLigneListe(), [&](int n, const EnrIdentite& i) {
    if (!estSupprime(i.NumNational)) l.ajouter(n, i);
  });
  l.completer();
  return l;
}

// --- Search ---------------------------------------------------------------------------------------

bool colonneIdentite(int colonne) {
  return colonne == ListeIdentification || colonne == ListeOrdre || colonne == ListeLot || colonne == ListeCategorie;
}

bool colonneIntervention(int colonne) {
  return colonne == ListeDernInter || colonne == ListeObjet || colonne == ListeOrd || colonne == ListeFinTrait ||
         colonne == ListeRappel;
}

bool correspondIdentite(const EnrIdentite& i, const CritereListe& c) {
  switch (c.colonne) {
    case ListeIdentification: return rogner(derniersCaracteres(rogner(i.NumNational), 5)) == rogner(c.texte);
    case ListeOrdre: return rogner(i.Ordre) == rogner(c.texte);
    case ListeLot: return rogner(i.Lot) == rogner(c.texte);
    case ListeCategorie: {
      const std::string v = rogner(i.Categorie);
      return std::any_of(c.categories.begin(), c.categories.end(), [&](const std::string& x) { return rogner(x) == v; });
    }
    default: return false;
  }
}

bool correspondIntervention(const EnrMedic& e, const CritereListe& c) {
  switch (c.colonne) {
    case ListeDernInter: return dansLaPeriode(cleDateLibre(e.DateInter), c);
    case ListeFinTrait: return dansLaPeriode(cleDateLibre(e.FinTraitement), c);
    case ListeRappel: return dansLaPeriode(cleDateLibre(e.Rappel), c);
    case ListeObjet: return rogner(e.Objet) == rogner(c.texte);
    case ListeOrd: return rogner(e.NumOrdonnance) == rogner(c.texte);
    default: return false;
  }
}

std::string texteCritere(const CritereListe& c) {
  switch (c.colonne) {
    case ListeIdentification:
    case ListeOrdre:
    case ListeLot:
    case ListeObjet:
    case ListeOrd: return rogner(c.texte);
    case ListeCategorie: return c.categories.empty() ? std::string() : rogner(c.categories.back());
    default: return {};
  }
}

std::vector<char> animauxTrouves(const std::vector<int>& ensemble, const CritereListe& c) {
  std::vector<char> trouve(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  if (colonneIdentite(c.colonne)) {
    parcourirAnimauxListes(ensemble, dispositionRechercheIdentite(), [&](int n, const EnrIdentite& i) {
      if (correspondIdentite(i, c)) trouve[static_cast<std::size_t>(n)] = 1;
    });
  } else if (colonneIntervention(c.colonne)) {
    // Every live intervention of an animal of the set, in one pass: one that matches finds it.
    std::vector<char> candidat(static_cast<std::size_t>(kNumeroMax) + 1, 0);
    for (int n : ensemble)
      if (n >= 1 && n <= kNumeroMax) candidat[static_cast<std::size_t>(n)] = 1;
    CritereListe critere = c;
    critere.texte = rogner(c.texte);
    parcourirInterventions(
        [&](int, const EnrMedic& e) {
          const int a = e.NumAnimal;
          if (a < 1 || !candidat[static_cast<std::size_t>(a)] || trouve[static_cast<std::size_t>(a)]) return;
          if (correspondIntervention(e, critere)) trouve[static_cast<std::size_t>(a)] = 1;
        },
        dispositionRechercheIntervention());
  }
  return trouve;
}

// --- Sort -----------------------------------------------------------------------------------------

std::string cleTriListe(const std::string& cellule, int colonne) {
  if (colonne == ListeDernInter || colonne == ListeFinTrait) return cleDateLibre(cellule);
  return cellule;
}

}  // namespace korvel::sanitaire
