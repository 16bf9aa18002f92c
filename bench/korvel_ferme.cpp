// korvel_ferme DOSSIER: writes a farm at full size (32,767 animals, their lots, 32,767 agenda
// appointments of this year) into DOSSIER, a new or empty folder, so that the program can be tried
// on it: start korvel from DOSSIER.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "FermePleine.h"
#include "Initialisation.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : %s DOSSIER\n  écrit un élevage de %d animaux dans DOSSIER (nouveau ou vide)\n",
                 argc > 0 ? argv[0] : "korvel_ferme", korvel::bench::kAnimaux);
    return 2;
  }
  const fs::path dossier = argv[1];
  std::error_code ec;
  // Never over a folder that holds something: it could be a breeder's data.
  if (fs::exists(dossier, ec) && !fs::is_empty(dossier, ec)) {
    std::fprintf(stderr, "%s n'est pas vide : l'élevage n'est écrit que dans un dossier nouveau ou vide.\n", argv[1]);
    return 1;
  }
  fs::create_directories(dossier, ec);
  fs::current_path(dossier, ec);
  if (ec) {
    std::fprintf(stderr, "%s : dossier inutilisable (%s).\n", argv[1], ec.message().c_str());
    return 1;
  }
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  korvel::Resultat r = korvel::preparerDonnees();
  if (r) r = korvel::bench::ecrireFermePleine(tm.tm_year + 1900);
  if (!r) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return 1;
  }
  std::printf("Élevage de %d animaux et %d rendez-vous écrit dans %s\n", korvel::bench::kAnimaux,
              korvel::bench::kEntreesAgenda, fs::absolute(dossier).string().c_str());
  return 0;
}
