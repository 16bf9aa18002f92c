#pragma once
// The stored numbers' decoders (every number in the record files is little-endian), and the byte
// scan the record decoder runs on every text field: most stored texts are ASCII and padded with
// blanks, so it looks at 16 bytes at a time, and at a short field a word at a time.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvel {

// An Integer as stored: 2 bytes, little-endian.
inline std::int16_t entier16(const char* p) {
  const auto* o = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(o[0] | (o[1] << 8)));
}

// 4 stored bytes, little-endian (a Real's bits).
inline std::uint32_t naturel32(const char* p) {
  const auto* o = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint32_t>(o[0]) | (static_cast<std::uint32_t>(o[1]) << 8) |
         (static_cast<std::uint32_t>(o[2]) << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
}

namespace detail {
// The bytes of `mot` that are not blanks, each as its top bit (0x80) set in its own byte: a byte
// y != 0 after the xor sets its top bit in ((y & 0x7F) + 0x7F) | y, and no byte carries into the
// next.
template <class Mot>
constexpr Mot nonBlancs(Mot mot) {
  constexpr Mot uns = static_cast<Mot>(~Mot{0}) / 0xFF;  // 0x01 in every byte
  const Mot x = mot ^ static_cast<Mot>(uns * 0x20);
  return static_cast<Mot>((((x & static_cast<Mot>(uns * 0x7F)) + static_cast<Mot>(uns * 0x7F)) | x) &
                          static_cast<Mot>(uns * 0x80));
}

// Length of `p[0..n)` without its trailing blanks, for sizeof(Mot) <= n < 2 * sizeof(Mot), on a
// little-endian machine (a word's byte k is its bits 8k to 8k + 7).
template <class Mot>
inline std::size_t analyserCourt(const char* p, std::size_t n, bool& haut) {
  constexpr std::size_t kMot = sizeof(Mot);
  constexpr Mot hauts = static_cast<Mot>(static_cast<Mot>(~Mot{0}) / 0xFF * 0x80);
  Mot debut, fin;
  std::memcpy(&debut, p, kMot);
  std::memcpy(&fin, p + n - kMot, kMot);
  haut = ((debut | fin) & hauts) != 0;
  const auto dernierOctet = [](Mot m) {
    return static_cast<std::size_t>(std::bit_width(static_cast<std::uint64_t>(m)) - 1) / 8;
  };
  if (const Mot m = nonBlancs(fin)) return n - kMot + dernierOctet(m) + 1;
  if (const Mot m = nonBlancs(debut)) return dernierOctet(m) + 1;
  return 0;
}
}  // namespace detail

// Length of `p[0..n)` without its trailing blanks; `haut` tells whether a byte is 0x80 or above.
// Wide fields are looked at 16 bytes at a time from their end: the blocks of blanks that pad the
// text first, then, before its last non-blank byte, only whether a byte is 0x80 or above (a blank
// is not).
[[gnu::always_inline]] inline std::size_t analyserTexte(const char* p, std::size_t n, bool& haut) {
  std::size_t fin = 0;
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i blancs = _mm_set1_epi8(' ');
    const auto bloc = [&](std::size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); };
    const auto blanc = [&](std::size_t i) { return _mm_cmpeq_epi8(bloc(i), blancs); };
    int hauts = 0;
    std::size_t i = n;  // the bytes from i to n are blanks
    // A wide remark or analysis is often blank from end to end: 64 bytes at a time, then the block
    // where the text ends is found 16 bytes at a time.
    while (i >= 64) {
      const __m128i tous =
          _mm_and_si128(_mm_and_si128(blanc(i - 64), blanc(i - 48)), _mm_and_si128(blanc(i - 32), blanc(i - 16)));
      if (_mm_movemask_epi8(tous) != 0xFFFF) break;
      i -= 64;
    }
    while (i > 0) {
      // The first block overlaps blanks already seen when the width is not a multiple of 16.
      const std::size_t debut = i >= 16 ? i - 16 : 0;
      const __m128i v = bloc(debut);
      if (const unsigned nonBlancs = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blancs))) & 0xFFFFu) {
        fin = debut + 32 - static_cast<std::size_t>(__builtin_clz(nonBlancs));
        // This block and the bytes before: whole blocks from the start, the last reaching into
        // this one.
        __m128i ou = v;
        for (std::size_t k = 0; k < debut; k += 16) ou = _mm_or_si128(ou, bloc(k));
        hauts = _mm_movemask_epi8(ou);
        break;
      }
      i = debut;
    }
    haut = hauts != 0;
    return fin;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    // Short fields (a date, a number, a code) in two words that overlap: the last word holds the
    // field's end, the first its start; a byte of the first word past the last word's start is in
    // the last word too.
    if (n >= 8 && n < 16) return detail::analyserCourt<std::uint64_t>(p, n, haut);
    if (n >= 4 && n < 8) return detail::analyserCourt<std::uint32_t>(p, n, haut);
  }
  bool h = false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto o = static_cast<unsigned char>(p[i]);
    if (o != ' ') fin = i + 1;
    h = h || o >= 0x80;
  }
  haut = h;
  return fin;
}

// `texte` := p[0..n), reusing its storage (the decoder fills the same record again and again).
inline void copierTexte(const char* p, std::size_t n, std::string& texte) {
  texte.resize(n);
  if (n > 0) std::memcpy(texte.data(), p, n);
}

// Copies the n bytes at s to d (two buffers apart) without a call to the library for up to 64 bytes
// (a field, a piece of a printed line, a short text: most copies are a few bytes to a few dozen):
// moves of 16, 8 or 4 bytes that may overlap one another, never past the n bytes.
[[gnu::always_inline]] inline void copierCourt(char* d, const char* s, std::size_t n) {
  if (n >= 16) {
    if (n > 64) {
      std::memcpy(d, s, n);
      return;
    }
    char b[16];
    for (std::size_t k = 0; k + 16 < n; k += 16) {
      std::memcpy(b, s + k, 16);
      std::memcpy(d + k, b, 16);
    }
    std::memcpy(b, s + n - 16, 16);
    std::memcpy(d + n - 16, b, 16);
  } else if (n >= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else if (n > 0) {
    // 1 to 3 bytes: the first, the middle one and the last.
    const char a = s[0], b = s[n / 2], c = s[n - 1];
    d[0] = a;
    d[n / 2] = b;
    d[n - 1] = c;
  }
}

}  // namespace korvel
