#include "Codec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace korvel {
namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (undefined bytes keep their own value).
constexpr std::array<char32_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};


char versOctet(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHaut.size(); ++i)
    if (kHaut[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodes one UTF-8 character at s[i]; advances i. Malformed input gives U+FFFD.
char32_t lireUtf8(std::string_view s, std::size_t& i) {
  const auto o = static_cast<unsigned char>(s[i++]);
  if (o < 0x80) return o;
  int suite = 0;
  char32_t c = 0;
  if ((o & 0xE0) == 0xC0) { suite = 1; c = o & 0x1F; }
  else if ((o & 0xF0) == 0xE0) { suite = 2; c = o & 0x0F; }
  else if ((o & 0xF8) == 0xF0) { suite = 3; c = o & 0x07; }
  else return 0xFFFD;
  for (int k = 0; k < suite; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

const std::array<char16_t, 256>& caracteresCp1252() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (unsigned o = 0; o < 256; ++o) t[o] = static_cast<char16_t>(o >= 0x80 && o < 0xA0 ? kHaut[o - 0x80] : o);
    return t;
  }();
  return table;
}

std::string depuisCp1252(std::string_view octets) {
  std::string s;
  depuisCp1252Dans(octets, s);
  return s;
}

void depuisCp1252Dans(std::string_view octets, std::string& s) {
  // The ASCII bytes before the first other one (the whole of most texts), found eight at a time,
  // are copied as they are.
  std::size_t ascii = 0;
  for (std::uint64_t v; ascii + 8 <= octets.size(); ascii += 8) {
    std::memcpy(&v, octets.data() + ascii, 8);
    if (v & 0x8080808080808080ULL) break;
  }
  while (ascii < octets.size() && static_cast<unsigned char>(octets[ascii]) < 0x80) ++ascii;
  if (ascii == octets.size()) {
    s.assign(octets.data(), octets.size());
    return;
  }
  // Room for three bytes for each of the others, the text cut to what is written.
  s.resize(ascii + (octets.size() - ascii) * 3);
  if (ascii > 0) std::memcpy(s.data(), octets.data(), ascii);
  char* q = s.data() + ascii;
  const char* p = octets.data() + ascii;
  const char* const fin = octets.data() + octets.size();
  while (p < fin) {
    // Eight ASCII bytes in a row (the rest of a name after its accented letter) are copied at once.
    if (fin - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      if (!(v & 0x8080808080808080ULL)) {
        std::memcpy(q, p, 8);
        q += 8;
        p += 8;
        continue;
      }
    }
    const char ch = *p++;
    const auto o = static_cast<unsigned char>(ch);
    if (o < 0x80) {
      *q++ = ch;
      continue;
    }
    const char32_t c = o < 0xA0 ? kHaut[o - 0x80] : o;
    if (c < 0x800) {
      *q++ = static_cast<char>(0xC0 | (c >> 6));
      *q++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *q++ = static_cast<char>(0xE0 | (c >> 12));
      *q++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *q++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  s.resize(static_cast<std::size_t>(q - s.data()));
}

std::string versCp1252(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto o = static_cast<unsigned char>(utf8[i]);
    if (o < 0x80) { s.push_back(utf8[i++]); continue; }
    s.push_back(versOctet(lireUtf8(utf8, i)));
  }
  return s;
}

void versCp1252Fixe(std::string_view utf8, std::size_t largeur, char* sortie) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size() && n < largeur;) {
    const auto o = static_cast<unsigned char>(utf8[i]);
    if (o < 0x80) { sortie[n++] = utf8[i++]; continue; }
    sortie[n++] = versOctet(lireUtf8(utf8, i));
  }
  for (; n < largeur; ++n) sortie[n] = ' ';
}

}  // namespace korvel
