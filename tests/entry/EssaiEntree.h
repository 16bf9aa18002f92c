#pragma once
// What the tests of the entry sheets share: a fresh farm with both sheets registered and stand-ins
// for the windows they open (register, pedigree and exit sheets, list of rams, reference editors),
// small farm builders, and the expected bytes of records built field by field.
#include <QString>
#include <cstdint>
#include <map>
#include <string>

#include "Essai.h"
#include "Ferme.h"
#include "OctetsAttendus.h"

namespace korvel::ui {
class Grille;
}

namespace korvel::test {

// NumAnimalCourant as each stand-in window found it when it loaded.
extern std::map<QString, int> numeroAuChargement;

class EssaiEntree : public EssaiFenetres {
 protected:
  EssaiEntree();

  // Today for every test.
  static constexpr const char* kAujourdhui = "15/06/2009";

  // The register's stand-in, loaded, with its grid of 35 columns and one empty row.
  QWidget* ouvrirRegistre();
  ui::Grille* grilleRegistre();

  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> instantane() const;
};

// Farm builders (each rewrites its count file).
void ajouterFournisseur(bool animaux, const std::string& libelle, const std::string& reference = "");

}  // namespace korvel::test
