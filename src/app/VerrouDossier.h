#pragma once
// One program at a time on a data folder. At start-up the program takes a lock file in the folder it
// starts in (\Korvel.lck) and keeps it until it ends; a second program started on the same folder
// is refused before it touches any file. A lock left behind on this computer by a program that
// ended without removing it (its process gone, or the computer restarted since) is taken over. A
// lock the program cannot read (empty or damaged: a power cut as it was made, a copied folder) or a
// folder of that name is not taken for a running program: the refusal says so and names what to
// remove. A lock of another computer names that computer and the time the lock was taken, with
// the file to remove when the program no longer runs there.
#include <QLockFile>
#include <memory>

#include "Resultat.h"

namespace korvel::app {

class VerrouDossier {
 public:
  // The lock of the current folder, not taken yet.
  VerrouDossier();
  ~VerrouDossier();
  VerrouDossier(const VerrouDossier&) = delete;
  VerrouDossier& operator=(const VerrouDossier&) = delete;

  // Takes the lock, or says in French why the folder cannot be opened. Taken again after success,
  // it succeeds at once.
  Resultat prendre();
  bool pris() const;

 private:
  std::unique_ptr<QLockFile> verrou_;
};

// The start-up of the program in the current folder: the lock, then a save cut short undone and
// the drafts of whole-file writes removed (reprendreEcrituresInterrompues), then the data tree
// prepared (its files created at the first start). Refused, with the message to show, when another program has
// the folder open (nothing is then read or written) or when the files cannot be created.
Resultat demarrer(VerrouDossier& verrou);

}  // namespace korvel::app
