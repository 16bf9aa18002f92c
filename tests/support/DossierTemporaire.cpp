/*
 * Gives each test a folder of its own under the system's temporary one and makes it the process's
 * current folder until the object is destroyed. The helpers change a data file by reading it whole
 * and writing it whole again through poser.
 */
#include "DossierTemporaire.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>

#include "Fichiers.h"

namespace fs = std::filesystem;

namespace korvel::test {

DossierTemporaire::DossierTemporaire() {
  precedent_ = fs::current_path();
  std::random_device rd;
  racine_ = fs::temp_directory_path() / ("korvel-test-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(racine_);
  fs::current_path(racine_);
}

DossierTemporaire::~DossierTemporaire() {
  // The error code overloads keep a failed clean-up from throwing out of the destructor.
  std::error_code ec;
  fs::current_path(precedent_, ec);
  // A test may have taken rights off the folder; without them its content could not be removed.
  fs::permissions(racine_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(racine_, ec);
}

std::string octets(std::string_view cheminDonnees) { return lireFichier(cheminDonnees).value_or(""); }

void poser(std::string_view cheminDonnees, std::string_view contenu) {
  const fs::path p = chemin(cheminDonnees);
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
}

void couperFin(std::string_view cheminDonnees, std::size_t longueur) {
  const std::string tout = octets(cheminDonnees);
  // The cut is held to the file's size: 25 bytes off a 10-byte file leave it empty.
  poser(cheminDonnees, std::string_view(tout).substr(0, tout.size() - std::min(longueur, tout.size())));
}

bool recrireALaMemeTaille(std::string_view cheminDonnees, std::string_view ancien, std::string_view nouveau) {
  std::string tout = octets(cheminDonnees);
  const std::size_t place = tout.find(ancien);
  if (place == std::string::npos || ancien.size() != nouveau.size()) return false;
  tout.replace(place, ancien.size(), nouveau);
  // Read before poser, whose writing changes it.
  const auto temps = fs::last_write_time(chemin(cheminDonnees));
  poser(cheminDonnees, tout);
  fs::last_write_time(chemin(cheminDonnees), temps + std::chrono::seconds(5));
  return true;
}

}  // namespace korvel::test
