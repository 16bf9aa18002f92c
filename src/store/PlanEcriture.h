#pragma once
// The writes of one save, planned in full before the first of them and run by one executor. A save
// reads what it needs, takes its record numbers and checks its texts while it fills the plan (a
// refusal then plans nothing and writes nothing); the plan lists every write in the order the files
// must see them: a record before the count file (or the hand-off file) that names it.
//
// The executor (PlanEcriture::executer):
//  - before the first write, checks every record number of the plan (1 to 32,767: a full file
//    refuses the save, nothing written), and that no count write comes before a record write of
//    its file that it names (a plan built so is a fault of the program: it throws);
//  - writes in the plan's order; consecutive records of one file are written with the file opened
//    once (records to several slots, each written as FichierEnregistrements::ecrire writes it), except
//    in a plan that takes everything back, which notes each slot before writing it;
//  - stops at the first failed write; its message always names the file (the store's messages do,
//    the executor adds the file's name otherwise);
//  - then leaves what the plan's mode says (Reprise):
//      ToutReprendre: every write made is taken back, the failed one included (slots given their
//        former bytes, files that grew cut back, whole files given their former content or removed),
//        so the save is whole or not at all; what could not be taken back is listed in the report;
//      Poursuivre: what was written stays; `faites` counts the writes done, and the same plan run
//        again with the same count goes on from the failed write (a second click completes the save
//        begun, and makes no second copy).
// A power cut (or the program killed) in the middle of the writes leaves neither of these: before
// the first write the executor writes the save's journal (JournalEcritures: what every write of the
// run will replace), removed once the writes have ended, so that a save cut short is undone whole at
// the next start.
// The report of a failure (Arret) says which write failed and what stays; the save words it for the
// breeder (which lambs, which ewes, what was already written) from the parts its writes belong to.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "EcrituresReprises.h"
#include "FichierEnregistrements.h"
#include "Resultat.h"

namespace korvel {

class PlanEcriture {
 public:
  // What a failed write leaves (see above).
  enum class Reprise { ToutReprendre, Poursuivre };

  // The part of the save a write belongs to (a lamb, a ewe, ...), as the save numbers them; writes
  // of the save as a whole belong to none.
  static constexpr int kSansPartie = -1;

  struct Ecriture {
    std::string fichier;      // the file it writes, as the messages name it
    Emplacement emplacement;  // what it changes, to take it back
    std::function<Resultat()> ecrire;
    int partie = kSansPartie;
    std::string quoi;         // what it is, as a message names it once written ("agneau effacé"); may be empty
    int numero = 0;           // a record: its number; a count: the number it writes
    const Compteur* compteur = nullptr;  // a count write: its count
    // An append that writes its count itself (ajout in a plan that goes on, ajoutAuCompte): the count.
    const Compteur* compteAjoute = nullptr;
    bool auCompte = false;  // ajoutAuCompte: the slot is the one the count gives when it is written
    // A record: the same write for several records of its file, the file opened once (set for the
    // writes that can be written together; `donnee` holds the record).
    Resultat (*ecrireEnsemble)(const std::string& fichier, const std::vector<const Ecriture*>& ecritures,
                               int& faits) = nullptr;
    std::shared_ptr<const void> donnee;
  };

  // What a failed run leaves.
  struct Arret {
    std::size_t ecriture = 0;                     // the write that failed
    std::vector<bool> reprises;                   // ToutReprendre: for each write made, whether it was taken back
    std::vector<std::string> fichiersNonRepris;   // ToutReprendre: the files that keep part of the save
    bool toutRepris() const { return fichiersNonRepris.empty(); }
  };

  PlanEcriture() : PlanEcriture(Reprise::Poursuivre) {}
  explicit PlanEcriture(Reprise reprise) : reprise_(reprise) {}

  Reprise reprise() const { return reprise_; }

  // --- Filling ---------------------------------------------------------------------------------------
  // Record n of the record file `fichier`, as FichierEnregistrements<T>::ecrire writes it.
  template <class T>
  void enregistrement(std::string_view fichier, int n, T r, int partie = kSansPartie, std::string quoi = {}) {
    auto d = std::make_shared<const T>(std::move(r));
    const std::string f(fichier);
    Ecriture e;
    e.fichier = nomAffiche(fichier);
    e.emplacement = Emplacement::enregistrement(fichier, n, FichierEnregistrements<T>::longueur());
    e.ecrire = [f, n, d] { return FichierEnregistrements<T>(f).ecrire(n, *d); };
    e.partie = partie;
    e.quoi = std::move(quoi);
    e.numero = n;
    e.ecrireEnsemble = &ecrireEnregistrements<T>;
    e.donnee = std::move(d);
    ajouter(std::move(e));
  }
  // The count file of `c` raised to n (avancerCompteur: never set back), or rewritten with n
  // (`exact`: ecrireCompteur).
  void compteur(const Compteur& c, int n, int partie = kSansPartie, bool exact = false);
  // Record n of the file of `c`, then the count naming it, as one append (ecrireAjout: when the count
  // cannot be written the record is taken back, so that a save run again appends it again). In a
  // plan that takes everything back, the record and the count are two writes of the plan.
  template <class T>
  void ajout(const Compteur& c, int n, T r, int partie = kSansPartie, std::string quoi = {}) {
    if (reprise_ == Reprise::ToutReprendre) {
      enregistrement(c.fichier, n, std::move(r), partie, quoi);
      compteur(c, n, partie, true);
      return;
    }
    Ecriture e;
    e.fichier = nomAffiche(c.fichier);
    e.emplacement = Emplacement::enregistrement(c.fichier, n, FichierEnregistrements<T>::longueur());
    e.ecrire = [&c, n, r = std::move(r)] { return ecrireAjout<T>(c, n, r); };
    e.compteAjoute = &c;
    e.partie = partie;
    e.quoi = std::move(quoi);
    e.numero = n;
    ajouter(std::move(e));
  }
  // The same append at the number the count gives at the moment of the write (ajouterEnregistrement:
  // `fabriquer(n)` makes the record, `*numero` receives n), for a plan that goes on after a failure
  // and may be run again later, when other saves may have appended to the file. Only in a plan that
  // goes on (the slot is not known before the write): in the other it is a fault of the program.
  template <class T, class Fabrique>
  void ajoutAuCompte(const Compteur& c, Fabrique fabriquer, int* numero, int partie = kSansPartie, std::string quoi = {}) {
    if (reprise_ == Reprise::ToutReprendre) throw std::logic_error("PlanEcriture : un ajout au compte ne peut être repris");
    Ecriture e;
    e.fichier = nomAffiche(c.fichier);
    e.emplacement = Emplacement{std::string(c.fichier), 0, 0};
    e.ecrire = [&c, fabriquer = std::move(fabriquer), numero] {
      int n = 0;
      Resultat r = ajouterEnregistrement<T>(c, fabriquer, n);
      if (numero) *numero = n;
      return r;
    };
    e.compteAjoute = &c;
    e.auCompte = true;
    e.partie = partie;
    e.quoi = std::move(quoi);
    ajouter(std::move(e));
  }
  // Any other write: `ecrire` changes `emplacement` and nothing else (a whole file, the bytes of a
  // slot, a record read and written back).
  void ecriture(const Emplacement& emplacement, std::function<Resultat()> ecrire, int partie = kSansPartie,
                std::string quoi = {}, int numero = 0);

  // The writes of `autre`, in their order, each given `partie` (a save that makes another save's
  // writes part of its own).
  void ajouterPlan(const PlanEcriture& autre, int partie);

  // --- Reading ---------------------------------------------------------------------------------------
  const std::vector<Ecriture>& ecritures() const { return ecritures_; }
  std::size_t taille() const { return ecritures_.size(); }
  bool vide() const { return ecritures_.empty(); }
  const Ecriture& operator[](std::size_t i) const { return ecritures_[i]; }

  // After a failure reported by `a`: every write of `partie` was made and stays (none of them taken
  // back), true for a part without writes.
  bool partieEnregistree(int partie, const Arret& a) const;
  // After a failure: some write of `partie` was made and stays.
  bool partieCommencee(int partie, const Arret& a) const;

  // --- Running ---------------------------------------------------------------------------------------
  // Writes the plan from write `faites` on (0 for a plan that takes everything back); `faites` then
  // counts the writes made and kept. On a failure, `arret` (when given) says what stays.
  Resultat executer(int& faites, Arret* arret = nullptr) const;
  // The same from the first write.
  Resultat executer(Arret* arret = nullptr) const {
    int faites = 0;
    return executer(faites, arret);
  }

 private:
  template <class T>
  static Resultat ecrireEnregistrements(const std::string& fichier, const std::vector<const Ecriture*>& ecritures,
                                        int& faits) {
    std::vector<std::pair<int, const T*>> liste;
    liste.reserve(ecritures.size());
    for (const Ecriture* e : ecritures) liste.emplace_back(e->numero, static_cast<const T*>(e->donnee.get()));
    return FichierEnregistrements<T>(fichier).ecrirePlusieurs(liste, faits);
  }
  void ajouter(Ecriture e);
  Resultat verifier(std::size_t depuis) const;
  // The writes from `faites` on, once the journal is written.
  Resultat ecrire(int& faites, Arret* arret) const;

  Reprise reprise_;
  std::vector<Ecriture> ecritures_;
};

// Test hook of the power-cut tests (the program never calls it): `apres` runs each time a run of a
// write plan has ended (its journal removed), so that a test knows the folder between two saves of
// one click that saves several times (an animal after the other). Empty: none.
namespace essai {
void apresChaquePlan(std::function<void()> apres);
}  // namespace essai

}  // namespace korvel
