#pragma once
// The writes of one save that writes into several files, each noting what it replaces before it
// writes, so that a save stopped by a failed write can put every file back as it was: the slots
// rewritten get their former bytes again, the files that grew are cut back to their former length,
// the whole files rewritten (count files, hand-off files) get their former content again, or are
// removed when they did not exist. The failed write itself is taken back too (a failed write may
// have changed its file in part).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Resultat.h"

namespace korvel {

// What one write changes: `longueur` bytes at `position` of a record file, or the whole file when
// `longueur` is 0.
struct Emplacement {
  std::string fichier;  // data path, "\Identite\Identites.fic"
  std::uint64_t position = 0;
  std::size_t longueur = 0;

  static Emplacement enregistrement(std::string_view fichier, int numero, int longueurEnregistrement) {
    return {std::string(fichier), static_cast<std::uint64_t>(numero - 1) * static_cast<std::uint64_t>(longueurEnregistrement),
            static_cast<std::size_t>(longueurEnregistrement)};
  }
  static Emplacement fichierEntier(std::string_view fichier) { return {std::string(fichier), 0, 0}; }
};

class EcrituresReprises {
 public:
  // Notes what `e` holds now, then runs `ecrire` (which writes there and nowhere else).
  Resultat ecrire(const Emplacement& e, const std::function<Resultat()>& ecrire);

  // The number of writes noted so far (the failed one included).
  int nombre() const { return static_cast<int>(notes_.size()); }

  // Puts back what every write noted replaced, the last first, and forgets them. A slot or a whole
  // file that still holds what it held before (the write failed without changing it, or wrote the
  // same bytes) is not written again: it counts as put back. Returns, in the order of the writes,
  // whether each was put back; a write that could not be put back leaves its file as that write
  // left it.
  std::vector<bool> reprendre();

 private:
  struct Note {
    Emplacement emplacement;
    std::string ancien;           // the bytes there before (the whole file for a whole file)
    std::uint64_t tailleAvant = 0;
    bool existait = true;         // a whole file: whether it existed
  };
  std::vector<Note> notes_;
};

}  // namespace korvel
