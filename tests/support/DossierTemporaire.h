#pragma once
// A fresh, empty data folder made the current folder for the length of a test.
#include <cstddef>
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
// As another program would: the data file without its last `longueur` bytes (a record cut off).
void couperFin(std::string_view cheminDonnees, std::size_t longueur);
// As another program would at the same size: the first `ancien` of the data file written over by
// `nouveau` (as long), its time of modification set 5 seconds later. False, nothing written, when
// the file holds no `ancien`.
bool recrireALaMemeTaille(std::string_view cheminDonnees, std::string_view ancien, std::string_view nouveau);

}  // namespace korvel::test
