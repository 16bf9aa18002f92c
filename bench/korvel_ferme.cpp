// korvel_ferme DOSSIER: writes a farm at full size into DOSSIER, a new or empty folder, so that the
// program can be tried on it (start korvel from DOSSIER): 32,767 animals with their lots, places,
// reproduction events, ewes in lactation with their milk controls and lactations, health
// interventions and states, weighings, and 32,767 appointments of this year. Its dates are those of
// the day it is written (the program's clock): a share of every dated file falls within the last
// 365 days, the period every window opens on, the rest over the years before.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "FermeEntiere.h"
#include "Initialisation.h"

namespace fs = std::filesystem;
namespace ferme = korvel::bench::ferme;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : %s DOSSIER\n  écrit un élevage de %d animaux dans DOSSIER (nouveau ou vide)\n",
                 argc > 0 ? argv[0] : "korvel_ferme", ferme::kAnimaux);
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
  if (const korvel::Resultat r = korvel::preparerDonnees(); !r) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return 1;
  }
  korvel::bench::ecrireFermeEntiere();
  std::printf("Élevage de %d animaux et %d rendez-vous écrit dans %s\n", ferme::kAnimaux, ferme::kRendezVous,
              fs::absolute(dossier).string().c_str());
  return 0;
}
