#include "Coupures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Fichiers.h"
#include "PlanEcriture.h"
#include "Initialisation.h"

namespace fs = std::filesystem;

namespace korvel::test {
namespace {

// Puts the current folder back as `contenu` says.
void retablir(const std::map<std::string, std::string>& contenu) {
  const fs::path racine = fs::current_path();
  for (const auto& e : fs::directory_iterator(racine)) fs::remove_all(e.path());
  for (const auto& [nom, octets] : contenu) {
    const fs::path p = racine / fs::path(nom);
    if (octets == "/") {
      fs::create_directories(p);
      continue;
    }
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
}

// The first path whose bytes differ between the two folders.
std::string difference(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  for (const auto& [nom, octets] : a) {
    const auto i = b.find(nom);
    if (i == b.end()) return nom + " (en trop)";
    if (i->second != octets) return nom;
  }
  for (const auto& [nom, octets] : b)
    if (!a.contains(nom)) return nom + " (manquant)";
  return {};
}

}  // namespace

std::map<std::string, std::string> contenuDossier() {
  std::map<std::string, std::string> c;
  const fs::path racine = fs::current_path();
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    const std::string nom = fs::relative(e.path(), racine).string();
    if (e.is_directory()) {
      c[nom] = "/";
      continue;
    }
    std::ifstream f(e.path(), std::ios::binary);
    c[nom] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return c;
}

BilanCoupures couperChaqueEcriture(const std::function<void()>& preparer, const std::function<void()>& sauvegarder,
                                   const std::function<void()>& terminer) {
  BilanCoupures bilan;
  // The folder to put back before each run, and as `preparer` leaves it (what it writes is no part
  // of the save).
  const auto depart = contenuDossier();
  preparer();
  const auto avant = contenuDossier();
  // The folder between two saves of one click that saves several times (one plan an animal).
  std::vector<std::map<std::string, std::string>> entreDeux;
  essai::apresChaquePlan([&] { entreDeux.push_back(contenuDossier()); });
  essai::echouerALEcriture(0);
  sauvegarder();
  bilan.ecritures = essai::ecrituresComptees();
  essai::apresChaquePlan({});
  if (terminer) terminer();
  const auto apres = contenuDossier();
  if (apres == avant) bilan.fautes.push_back("la sauvegarde n'a rien écrit");
  const auto attendu = [&](const std::map<std::string, std::string>& c) {
    if (c == avant || c == apres) return true;
    for (const auto& e : entreDeux)
      if (c == e) return true;
    return false;
  };

  for (int k = 1; k <= bilan.ecritures; ++k) {
    retablir(depart);
    preparer();
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      essai::couperALEcriture(k);
      sauvegarder();
      std::_Exit(0);
    }
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    const std::string coupure = "coupure avant l'écriture " + std::to_string(k) + " : ";
    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != essai::kCodeCoupure) {
      bilan.fautes.push_back(coupure + "la sauvegarde s'est terminée sans l'atteindre");
    } else {
      // The folder as the program finds it at its next start: the windows prepared here are
      // unloaded only after, as their closing work (which may write) never runs after a cut.
      if (Resultat r = reprendreEcrituresInterrompues(); !r) bilan.fautes.push_back(coupure + r.message);
      const auto reprise = contenuDossier();
      if (!attendu(reprise))
        bilan.fautes.push_back(coupure + difference(reprise, avant) + " n'est ni comme avant ni comme après");
    }
    if (terminer) terminer();
  }
  retablir(apres);
  return bilan;
}

}  // namespace korvel::test
