#pragma once
// A fresh, empty data folder made the current folder for the length of a test.
#include <filesystem>
#include <string>
#include <string_view>

namespace korvel::test {

class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& racine() const { return racine_; }

 private:
  std::filesystem::path racine_;
  std::filesystem::path precedent_;
};

// Whole content of a data file ("\Agendas\CourAgenda.fic"), empty when missing.
std::string octets(std::string_view cheminDonnees);
// Writes raw bytes into a data file, creating its folder.
void poser(std::string_view cheminDonnees, std::string_view octets);

}  // namespace korvel::test
