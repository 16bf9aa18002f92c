#include "DossierTemporaire.h"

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
  std::error_code ec;
  fs::current_path(precedent_, ec);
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

}  // namespace korvel::test
