/*
 * Collects the writes of one save as closures with the places they change, then checks, journals
 * and runs them. executer drives a run: verifier comes first, then the journal is noted and
 * opened, then ecrire does the writes, and the journal is closed once they have ended. Filling a
 * plan runs none of its writes. faites carries the progress from one run to the next in Poursuivre
 * mode, while ToutReprendre starts from the first write each time.
 */
#include "PlanEcriture.h"

#include <algorithm>
#include <stdexcept>

#include "Fichiers.h"
#include "JournalEcritures.h"

namespace korvel {
namespace {

std::function<void()>& apresPlan() {
  static std::function<void()> f;
  return f;
}

}  // namespace

namespace essai {
void apresChaquePlan(std::function<void()> apres) { apresPlan() = std::move(apres); }
}  // namespace essai

void PlanEcriture::ajouter(Ecriture e) { ecritures_.push_back(std::move(e)); }

// The closures and e.compteur keep the address of c, so the count must outlive the plan.
void PlanEcriture::compteur(const Compteur& c, int n, int partie, bool exact) {
  Ecriture e;
  e.fichier = nomAffiche(c.chemin);
  e.emplacement = Emplacement::fichierEntier(c.chemin);
  e.ecrire = exact ? std::function<Resultat()>([&c, n] { return ecrireCompteur(c, n); })
                   : std::function<Resultat()>([&c, n] { return avancerCompteur(c, n); });
  e.partie = partie;
  e.numero = n;
  e.compteur = &c;
  ajouter(std::move(e));
}

void PlanEcriture::ecriture(const Emplacement& emplacement, std::function<Resultat()> ecrire, int partie,
                            std::string quoi, int numero) {
  Ecriture e;
  e.fichier = nomAffiche(emplacement.fichier);
  e.emplacement = emplacement;
  e.ecrire = std::move(ecrire);
  e.partie = partie;
  e.quoi = std::move(quoi);
  e.numero = numero;
  ajouter(std::move(e));
}

void PlanEcriture::ajouterPlan(const PlanEcriture& autre, int partie) {
  // Each write is copied with its number and count, so verifier checks it within the larger plan;
  // autre must not be this plan, whose list grows during the loop.
  for (Ecriture e : autre.ecritures_) {
    e.partie = partie;
    ajouter(std::move(e));
  }
}

// Writes from a.ecriture on were not completed. If write 3 failed, a part holding writes 1 and 4
// is not saved, though partieCommencee is true for it unless write 1 was taken back. When reprises
// is empty, as Poursuivre leaves it, position alone decides.
bool PlanEcriture::partieEnregistree(int partie, const Arret& a) const {
  for (std::size_t k = 0; k < ecritures_.size(); ++k) {
    if (ecritures_[k].partie != partie) continue;
    if (k >= a.ecriture) return false;
    if (k < a.reprises.size() && a.reprises[k]) return false;
  }
  return true;
}

bool PlanEcriture::partieCommencee(int partie, const Arret& a) const {
  for (std::size_t k = 0; k < ecritures_.size() && k < a.ecriture; ++k)
    if (ecritures_[k].partie == partie && !(k < a.reprises.size() && a.reprises[k])) return true;
  return false;
}

Resultat PlanEcriture::verifier(std::size_t depuis) const {
  // A count names the records 1 to its number of its file: none of them may come after it.
  for (std::size_t i = 0; i < ecritures_.size(); ++i) {
    const Compteur* c = ecritures_[i].compteur;
    if (!c) continue;
    for (std::size_t k = i + 1; k < ecritures_.size(); ++k) {
      const Ecriture& e = ecritures_[k];
      // A count of 12 followed by record 10 of its file throws, while record 13 may follow.
      if (!e.compteur && e.emplacement.longueur > 0 && e.emplacement.fichier == c->fichier && e.numero >= 1 &&
          e.numero <= ecritures_[i].numero)
        throw std::logic_error("PlanEcriture : le compteur " + std::string(c->chemin) +
                               " est écrit avant l'enregistrement n° " + std::to_string(e.numero) + " qu'il nomme");
    }
  }
  for (std::size_t i = depuis; i < ecritures_.size(); ++i) {
    const Ecriture& e = ecritures_[i];
    // An append at the count has no number until it runs, so it is passed over here.
    if (e.emplacement.longueur > 0 && e.numero != 0)
      if (Resultat r = verifierNumero(e.emplacement.fichier, e.numero); !r) return r;
  }
  return Resultat::reussite();
}

Resultat PlanEcriture::executer(int& faites, Arret* arret) const {
  if (reprise_ == Reprise::ToutReprendre) faites = 0;
  faites = std::clamp(faites, 0, static_cast<int>(ecritures_.size()));
  if (Resultat r = verifier(static_cast<std::size_t>(faites)); !r) return r;

  // What the writes to come replace, made durable before the first of them.
  JournalEcritures journal;
  for (std::size_t i = static_cast<std::size_t>(faites); i < ecritures_.size(); ++i) {
    const Ecriture& e = ecritures_[i];
    // The slot is unknown until the write, so the place noted starts where the counted records
    // end: with a count of 40, forty record lengths in, where record 41 begins.
    if (e.auCompte)
      journal.noterFin(e.emplacement.fichier, static_cast<std::uint64_t>(std::max(lireCompteur(*e.compteAjoute), 0)) *
                                                  static_cast<std::uint64_t>(e.compteAjoute->longueur));
    else
      journal.noter(e.emplacement);
    if (e.compteAjoute) journal.noter(Emplacement::fichierEntier(e.compteAjoute->chemin));
  }
  if (journal.vide()) {
    Resultat r = ecrire(faites, arret);
    if (apresPlan()) apresPlan()();
    return r;
  }
  if (Resultat r = journal.ouvrir(); !r) {
    if (arret) *arret = Arret{static_cast<std::size_t>(faites), {}, {}};
    return r;
  }
  // A power cut, or the program killed, among the writes leaves the journal for the next start;
  // the files written are flushed once, at the end.
  Resultat r;
  {
    // The inner block ends enFin before the journal is closed: the files must be flushed while the
    // journal can still undo them.
    const DurabiliteEnFin enFin;
    r = ecrire(faites, arret);
  }
  // Closed after a failure too: left in place, it would undo at the next start the writes that
  // Poursuivre means to keep.
  journal.fermer();
  if (apresPlan()) apresPlan()();
  return r;
}

Resultat PlanEcriture::ecrire(int& faites, Arret* arret) const {
  const auto nommer = [](Resultat r, const Ecriture& e) {
    if (r.message.find(e.fichier) == std::string::npos) r.message += "\rFichier : " + e.fichier;
    return r;
  };

  if (reprise_ == Reprise::ToutReprendre) {
    EcrituresReprises faitesIci;
    for (std::size_t i = 0; i < ecritures_.size(); ++i) {
      const Ecriture& e = ecritures_[i];
      Resultat r = faitesIci.ecrire(e.emplacement, e.ecrire);
      if (r) continue;
      // Every write made is taken back, this one included.
      Arret a;
      a.ecriture = i;
      a.reprises = faitesIci.reprendre();
      for (std::size_t k = 0; k < a.reprises.size(); ++k) {
        const std::string& f = ecritures_[k].fichier;
        if (!a.reprises[k] && std::find(a.fichiersNonRepris.begin(), a.fichiersNonRepris.end(), f) == a.fichiersNonRepris.end())
          a.fichiersNonRepris.push_back(f);
      }
      faites = 0;
      if (arret) *arret = std::move(a);
      return nommer(std::move(r), e);
    }
    faites = static_cast<int>(ecritures_.size());
    return Resultat::reussite();
  }

  std::size_t i = static_cast<std::size_t>(faites);
  while (i < ecritures_.size()) {
    const Ecriture& e = ecritures_[i];
    // The records of one file that follow each other, written with the file opened once.
    std::size_t fin = i + 1;
    // A group stops at the first write of another kind or file, which keeps the plan's order:
    // records 5 and 6, their count, then record 7 give a group of two and two single writes.
    if (e.ecrireEnsemble)
      while (fin < ecritures_.size() && ecritures_[fin].ecrireEnsemble == e.ecrireEnsemble &&
             ecritures_[fin].emplacement.fichier == e.emplacement.fichier)
        ++fin;
    Resultat r;
    std::size_t faits = 0;
    if (fin - i > 1) {
      std::vector<const Ecriture*> ensemble;
      for (std::size_t k = i; k < fin; ++k) ensemble.push_back(&ecritures_[k]);
      int n = 0;
      r = e.ecrireEnsemble(e.emplacement.fichier, ensemble, n);
      faits = static_cast<std::size_t>(n);
    } else {
      r = e.ecrire();
      faits = r ? 1 : 0;
    }
    // After a partial group, i lands on the write that failed: with two of five records written,
    // faites grows by two and the next run resumes at the third.
    i += faits;
    faites = static_cast<int>(i);
    if (!r) {
      if (arret) *arret = Arret{i, {}, {}};
      return nommer(std::move(r), ecritures_[i]);
    }
  }
  return Resultat::reussite();
}

}  // namespace korvel
