#pragma once
// 8-bit text codec of the data files: every text on disk is Windows-1252, every text in memory UTF-8.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves undefined map to the C1
// controls of the same value, so any byte string survives a round trip.
std::string depuisCp1252(std::string_view octets);
// The same into `sortie`, reusing its storage.
void depuisCp1252Dans(std::string_view octets, std::string& sortie);

// The character of each Windows-1252 byte (all of them in the basic plane), for a reader that
// turns stored bytes straight into a string of its own.
const std::array<char16_t, 256>& caracteresCp1252();

// UTF-8 to Windows-1252. A character the code page cannot hold, or a malformed UTF-8 sequence,
// becomes "?".
std::string versCp1252(std::string_view utf8);

// Appends the Windows-1252 form of `utf8` to `sortie`, cut or padded with blanks to exactly
// `largeur` bytes.
void versCp1252Fixe(std::string_view utf8, std::size_t largeur, char* sortie);

// The character that the UTF-8 bytes of `t` begin with at `i`, `i` moved past it; none where they
// are not a whole character there (a stray or missing byte, an overlong form, a surrogate).
inline std::optional<char32_t> caractereUtf8(std::string_view t, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char b = octet(i);
  char32_t u = 0;
  std::size_t n = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if (b >= 0xC2 && b < 0xE0) {
    u = b & 0x1F;
    n = 2;
  } else if (b >= 0xE0 && b < 0xF0) {
    u = b & 0x0F;
    n = 3;
  } else if (b >= 0xF0 && b < 0xF5) {
    u = b & 0x07;
    n = 4;
  } else {
    return std::nullopt;
  }
  if (i + n > t.size()) return std::nullopt;
  for (std::size_t k = 1; k < n; ++k) {
    if ((octet(i + k) & 0xC0) != 0x80) return std::nullopt;
    u = (u << 6) | (octet(i + k) & 0x3F);
  }
  if ((n == 3 && (u < 0x800 || (u >= 0xD800 && u < 0xE000))) || (n == 4 && (u < 0x10000 || u > 0x10FFFF)))
    return std::nullopt;
  i += n;
  return u;
}

}  // namespace korvel
