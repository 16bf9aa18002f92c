#pragma once
// What the tests of the exit windows share: a fresh farm with the exit windows registered, today's
// date fixed, small farm builders (animals and batches, journal events, buyers, carriers and lots),
// the expected bytes of the exit and journal records built field by field, and a snapshot of every
// file of the data folder.
#include <QString>
#include <map>
#include <string>

#include "EnrPortee.h"
#include "EnrSortie.h"
#include "Essai.h"
#include "Ferme.h"
#include "OctetsAttendus.h"

namespace korvel::test {

class EssaiSorties : public EssaiFenetres {
 protected:
  EssaiSorties();

  static constexpr const char* kAujourdhui = "15/06/2009";

  // An animal record: `etat` its batch state (blank for an animal entered alone).
  static int animal(const std::string& numero, const std::string& sexe = "F", int bande = 0,
                    const std::string& etat = "", const std::string& race = "Lacaune Lait",
                    const std::string& categorie = "Brebis lait", const std::string& lot = "0001 Brebis");
  // A journal event of a key at the next number of CourPortees.fic (its NumEnr set).
  static int evenement(const std::string& numero, int bande, int c10, int c11, int c12,
                       const std::string& categorie = "Vente", int c1 = 0, const std::string& reserve1 = "");

  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> instantane() const;
};

// A 4-byte real as the files keep it.
std::string octetsReel(float v);
// The bytes of an exit record, field by field.
std::string octetsSortie(const EnrSortie& s);
// The bytes of a journal record, field by field.
std::string octetsPortee(const EnrPortee& p);
// A record of a data file.
std::string octetsEnregistrement(const char* fichier, int n, int longueur);

}  // namespace korvel::test
