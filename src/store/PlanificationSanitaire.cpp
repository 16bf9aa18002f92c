/*
 * Turns the lines of a treatment into dated agenda entries, and stores those entries and the
 * animal's health state. planifierIntervention only computes dates; numerosAgenda then gives the
 * first record number, entreesAgendaPlan builds the records from it, and ecrireEntreesAgenda
 * writes them at the numbers they carry. Raising the agenda's count is left to the caller. The
 * health state takes a separate path, a record read, changed and written back.
 */
#include "PlanificationSanitaire.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Texte.h"

namespace korvel {
namespace {

// A plan longer than this cannot be numbered in the agenda: the days are counted no further.
constexpr long kEntreesMax = static_cast<long>(kNumeroMax) + 1;

// Typed is weaker than readable: a text can pass here and still give no day in jour, which also
// needs lireDate to accept it.
bool saisie(std::string_view date) { return valeurNumerique(date) > 0; }

// The day of a typed date that reads as a calendar date.
std::optional<long> jour(std::string_view date) {
  if (!saisie(date)) return std::nullopt;
  const auto d = lireDate(date);
  if (!d) return std::nullopt;
  return numeroJour(*d);
}

// Appends the days `base` + premier to `base` + dernier, as far as the plan may go.
void ajouterJours(PlanSanitaire& p, long base, long premier, long dernier, const char* objet) {
  // Both bounds are included, and a last day before the first adds nothing. The cap is one above
  // kNumeroMax, so an overlong plan stays too long to number instead of being cut to a length that
  // fits.
  for (long i = premier; i <= dernier && static_cast<long>(p.entrees.size()) < kEntreesMax; ++i)
    p.entrees.push_back({formaterDate(depuisNumeroJour(base + i)), objet});
}

// The whole number of milk-withdrawal days of a line (a fraction adds no day), at most what a plan
// can hold.
long joursRemanence(const EnrOrdo& l) {
  const double w = valeurNumerique(l.RemanenceLait);
  // Written as a negation so that a NaN also gives 0; 0.5 gives 0 and 2.7 gives 2. The minimum is
  // taken before the cast, which a huge value would overflow.
  if (!(w >= 1)) return 0;
  return static_cast<long>(std::min(std::floor(w), static_cast<double>(kEntreesMax)));
}

}  // namespace

PlanSanitaire planifierIntervention(std::string_view dateInter, const std::vector<EnrOrdo>& lignes) {
  PlanSanitaire p;
  if (lignes.empty()) return p;

  // The reminder of the last line that has one.
  for (auto l = lignes.rbegin(); l != lignes.rend(); ++l)
    if (saisie(l->DateRappel)) {
      // The reminder keeps its date as typed, whereas the computed days go through formaterDate.
      p.entrees.push_back({l->DateRappel, kObjetRappel});
      break;
    }

  // The treatment days of the last line.
  const EnrOrdo& derniere = lignes.back();
  // The end day is left out: from the 10th to the 14th the entries fall on the 10th, 11th, 12th
  // and 13th. Equal or reversed dates give none.
  if (const auto debut = jour(derniere.DebutTraitement), fin = jour(derniere.FinTraitement); debut && fin && *fin > *debut)
    ajouterJours(p, *debut, 0, *fin - *debut - 1, kObjetTraitement);

  // The withdrawal of the line that ends last; the later line on equal last days.
  const auto dateJour = jour(dateInter);
  std::optional<long> base;
  long jours = 0;
  for (const EnrOrdo& l : lignes) {
    const long w = joursRemanence(l);
    if (w == 0) continue;
    // The intervention date stands in only for an end date that was not typed; a typed one that
    // cannot be read drops the line.
    const auto b = saisie(l.FinTraitement) ? jour(l.FinTraitement) : dateJour;
    if (!b) continue;
    // Last days are compared, not lengths: day 100 plus 5 and day 102 plus 3 both end on 105, so
    // the later line wins and the entries run from 103 to 105.
    if (!base || *b + w >= *base + jours) {
      base = b;
      jours = w;
    }
  }
  if (base) {
    const std::size_t avant = p.entrees.size();
    ajouterJours(p, *base, 1, jours, kObjetRemanence);
    // When the plan was already at its cap nothing was added, and the last entry would be a
    // reminder or treatment day, so finRemanence stays unset.
    if (p.entrees.size() > avant) p.finRemanence = p.entrees.back().date;
  }
  return p;
}

// A reminder date alone does not call for the intervention date; `remanence` says whether
// withdrawal days do.
bool dateInterventionRequise(std::string_view dateInter, const std::vector<EnrOrdo>& lignes, bool remanence) {
  if (jour(dateInter)) return false;
  return std::any_of(lignes.begin(), lignes.end(), [&](const EnrOrdo& l) {
    return saisie(l.DebutTraitement) || saisie(l.FinTraitement) || (remanence && valeurNumerique(l.RemanenceLait) > 0);
  });
}

std::string animalAgenda(std::string_view numNational, std::string_view bande) {
  std::string texte = rogner(numNational);
  if (valeurNumerique(bande) > 0) texte += " " + rogner(bande);
  return texte;
}

std::vector<EnrAgenda> entreesAgendaPlan(const PlanSanitaire& plan, const AnimalPlanifie& animal,
                                         std::string_view observation, int premier) {
  std::vector<EnrAgenda> entrees;
  entrees.reserve(plan.entrees.size());
  const std::string nomAnimal = animalAgenda(animal.numNational, animal.bande);
  int n = premier;
  for (const EntreePlanifiee& p : plan.entrees) {
    EnrAgenda e = EnrAgenda::disposition().vierge();
    // With premier at 41, three entries get 41, 42 and 43 in plan order.
    e.NumEnr = static_cast<std::int16_t>(n++);
    e.DateRdv = p.date;
    e.Genre = genresAgenda::Sanitaire;
    e.NumActe = static_cast<std::int16_t>(animal.numMedic);
    e.Objet = p.objet;
    e.Animal = nomAnimal;
    e.Lot = animal.lot;
    e.Observation = std::string(observation);
    entrees.push_back(std::move(e));
  }
  return entrees;
}

void appliquerEtatSanitaire(EnrEtat& etat, std::string_view objet, std::string_view dateInter,
                            std::string_view finRemanence) {
  etat.Sanitaire = std::string(objet);
  etat.DebutSanitaire = std::string(dateInter);
  etat.FinSanitaire = std::string(finRemanence);
}

Resultat numerosAgenda(int combien, int& premier) {
  // An empty plan succeeds with premier at 0 and takes no number.
  premier = 0;
  if (combien < 1) return Resultat::reussite();
  return prochainsNumeros(compteurs::Agenda, combien, premier);
}

Resultat ecrireEntreesAgenda(const std::vector<EnrAgenda>& entrees, int* faits) {
  if (faits) *faits = 0;
  if (entrees.empty()) return Resultat::reussite();
  std::vector<std::pair<int, const EnrAgenda*>> a;
  a.reserve(entrees.size());
  for (const EnrAgenda& e : entrees) a.emplace_back(e.NumEnr, &e);
  int ecrites = 0;
  Resultat r = FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).ecrirePlusieurs(a, ecrites);
  if (faits) *faits = ecrites;
  return r;
}

bool animalAvecEtat(int animal) { return animal >= 1 && animal <= std::min(lireCompteur(compteurs::Identites), kNumeroMax); }

Resultat ecrireEtatSanitaire(int animal, std::string_view objet, std::string_view dateInter,
                             std::string_view finRemanence) {
  if (!animalAvecEtat(animal))
    return Resultat::echec("L'animal n° " + std::to_string(animal) + " n'existe pas dans le fichier " +
                           nomAffiche(chemins::Etat) + " : son état sanitaire n'a pas été enregistré.");
  const FichierEnregistrements<EnrEtat> f{chemins::Etat};
  // The whole record is read first so that the fields other than the three health ones are written
  // back as they were.
  EnrEtat etat = f.lire(animal);
  appliquerEtatSanitaire(etat, objet, dateInter, finRemanence);
  return f.ecrire(animal, etat);
}

}  // namespace korvel
