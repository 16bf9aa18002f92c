#pragma once
// The journal of a save, so that a save cut short by a power cut (or the program killed) is undone
// whole at the next start. Before the first write of a save, the write plan's executor notes what
// each write will replace (the bytes of a slot, the end of a file an append will grow, the whole of
// a count or hand-off file, and whether each file existed) and writes the notes into one file of the
// data folder, \Korvel.jnl, flushed to the disk with its folder. Then the writes run; at their end
// the files written are flushed and the journal removed, whether the save succeeded or failed (a
// failed save has already been taken back or kept as its plan says). The record files keep their
// layouts and bytes: the journal is a file of its own, present only while a save runs, and after a
// save cut short until the next start.
//
// At start-up (reprendreJournal), a whole journal left behind is played back, the last note first:
// slots given their former bytes, files that grew cut back to their former length, whole files
// given their former content, files the save made removed; then the journal is removed. A journal
// that is not whole (its end and checksum missing: the cut came while it was being written) is
// removed alone, as no write of its save had begun.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EcrituresReprises.h"
#include "Fichiers.h"
#include "Resultat.h"

namespace korvel {

class JournalEcritures {
 public:
  // Every note is taken before the first write of the save: whether a record file exists and its
  // length are looked at once, at its first note, and its slots are read through the file opened
  // then (a save of a hundred ewes notes some six hundred slots of a few files).

  // What the write at `e` replaces (a slot, or a whole file when its length is 0), noted as it is
  // now. A place already noted is noted once.
  void noter(const Emplacement& e);
  // The end of the record file `fichier` from `depuis` on (an append at a number known only when it
  // is written: every byte past the count, usually none, and the file's length).
  void noterFin(std::string_view fichier, std::uint64_t depuis);

  bool vide() const { return notes_.empty(); }

  // Writes the journal and makes it durable; a failure writes nothing else (the save must not begin).
  Resultat ouvrir() const;
  // The writes made: the files noted are flushed to the disk, then the journal is removed.
  void fermer() const;

  // The journal's bytes (for the tests of its reading).
  std::string octets() const;

 private:
  struct Note {
    std::string fichier;
    bool entier = false;  // the whole file
    bool existait = true;
    std::uint64_t position = 0;     // a slot or an end: where it starts
    std::uint64_t tailleAvant = 0;  // the file's length before
    std::string ancien;             // the bytes there before (the whole file for a whole file)
  };
  // A record file as its first note found it, open for the reads of its slots.
  struct Fichier {
    std::string nom;
    bool existe = false;
    std::uint64_t taille = 0;
    std::unique_ptr<LectureBlocs> lecture;
  };
  Fichier& fichier(std::string_view nom);

  std::vector<Note> notes_;
  std::vector<Fichier> fichiers_;
};

// At start-up, before anything reads the data folder: a journal left behind is played back and
// removed (see above); no journal, nothing done. A journal whose play-back fails is kept, to be
// played again at the next start, and the message says which file could not be put back.
Resultat reprendreJournal();

}  // namespace korvel
