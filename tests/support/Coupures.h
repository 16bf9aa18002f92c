#pragma once
// Power cuts in the middle of a save: the save stopped before each of its writes as a power cut
// (or the program killed) would stop it, then the program started again on the folder.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvel::test {

// Every file of the current folder with its bytes, and every folder (bytes "/"), by their paths
// relative to it: two folders are alike when these are equal.
std::map<std::string, std::string> contenuDossier();

struct BilanCoupures {
  int ecritures = 0;                // the writes of the save run whole
  std::vector<std::string> fautes;  // each cut after which the folder was neither as before the save nor as after
};

// Runs the save once whole (`preparer`, then `sauvegarder`, then `terminer`) to count its writes and
// take the folder it leaves. Then for each write k: the folder put back as it was at the call,
// `preparer` run here, `sauvegarder` run in a child process that the write hook ends before write k
// (essai::couperALEcriture: nothing after it runs, as after a power cut), then the start-up settling
// of a save cut short (reprendreEcrituresInterrompues); the folder must then be as before the save (as `preparer` left
// it: what it writes is no part of the save) or as after it, or, for a click that saves several
// times (an animal after the other, each its own plan), as after one of those saves. The folder is
// left as after the save. `terminer` (the windows prepared unloaded) runs here after each run, once
// the folder is compared.
// The save runs on the thread that forks.
BilanCoupures couperChaqueEcriture(const std::function<void()>& preparer, const std::function<void()>& sauvegarder,
                                   const std::function<void()>& terminer = {});

}  // namespace korvel::test
