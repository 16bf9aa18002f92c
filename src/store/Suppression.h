#pragma once
// Which slots of a record file hold no record. A record is never removed: "@@@" written at the start
// of its identifying field marks it deleted. A slot that was never written (a count ahead of its
// file, a hole left past the end of a file) reads as zero bytes. Every reader skips both through
// `estSupprime`, given the record's identifying field (the national number of an animal's records,
// the kind of an agenda entry, the name of a lot or of a card).
#include <string_view>

namespace korvel {

inline constexpr std::string_view kMarqueSupprime = "@@@";

// The identifying field was never written: it is made only of zero bytes.
inline bool jamaisEcrit(std::string_view champIdentifiant) {
  return !champIdentifiant.empty() && champIdentifiant.find_first_not_of('\0') == std::string_view::npos;
}

// The slot holds no record to show: deleted, or never written.
inline bool estSupprime(std::string_view champIdentifiant) {
  // Read by every reader for every record: the mark is tested byte by byte, and a field that begins
  // with a byte other than zero was written.
  if (champIdentifiant.size() >= 3 && champIdentifiant[0] == '@' && champIdentifiant[1] == '@' &&
      champIdentifiant[2] == '@')
    return true;
  return !champIdentifiant.empty() && champIdentifiant[0] == '\0' && jamaisEcrit(champIdentifiant);
}

// A name or label that a save may write into a record's identifying field, as it will be stored:
// something besides blanks, and not beginning with the deletion mark (the record would be hidden
// from every reader for good).
inline bool identifiantEnregistrable(std::string_view champIdentifiant) {
  return champIdentifiant.find_first_not_of(' ') != std::string_view::npos && !estSupprime(champIdentifiant);
}

// A text field as it is shown: its bytes up to the first zero byte. The fields of a record that was
// never written, and those that an earlier program cleared when it deleted a record, hold zero
// bytes; they show as empty texts, never as control characters.
inline std::string_view texteEcrit(std::string_view champ) { return champ.substr(0, champ.find('\0')); }

}  // namespace korvel
