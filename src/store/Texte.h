#pragma once
// Small text rules shared by every reader of the data files.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace korvel {

// Leading and trailing blanks removed (blanks only, as the stored texts are padded with them).
std::string rogner(std::string_view s);
std::string rognerDroite(std::string_view s);
// The same without a copy: the part of `s` between its leading and trailing blanks (a reader of
// 32,767 records calls it on every field it looks at, hence inline).
inline std::string_view rognee(std::string_view s) {
  std::size_t debut = 0, fin = s.size();
  // The padding of stored texts, eight blanks at a time.
  constexpr std::uint64_t kHuitBlancs = 0x2020202020202020ULL;
  while (fin >= 8) {
    std::uint64_t huit;
    std::memcpy(&huit, s.data() + fin - 8, 8);
    if (huit != kHuitBlancs) break;
    fin -= 8;
  }
  while (fin > 0 && s[fin - 1] == ' ') --fin;
  while (debut < fin && s[debut] == ' ') ++debut;
  return s.substr(debut, fin - debut);
}

// The leading number of a text: blanks skipped, an optional sign, digits and at most one "."
// read up to the first character that cannot continue the number; 0 when there is none
// ("12/03/2009" is worth 12, "3,5" is worth 3).
double nombreEnTete(std::string_view s);

// The number formed by the leading digits of a text, blanks before them skipped (0 when none).
long entierEnTete(std::string_view s);

// `s` padded with blanks (or cut) to `n` characters (UTF-8 aware).
std::string completerA(std::string_view s, std::size_t n);

// Number of characters of a UTF-8 text.
std::size_t longueurCaracteres(std::string_view s);

}  // namespace korvel
