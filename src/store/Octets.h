#pragma once
// The stored numbers' decoders (every number in the record files is little-endian), and the byte
// scan the record decoder runs on every text field: most stored texts are ASCII and padded with
// blanks, so it looks at 16 bytes at a time.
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

// Length of `p[0..n)` without its trailing blanks; `haut` tells whether a byte is 0x80 or above.
// Wide fields are looked at 16 bytes at a time from their end: the blocks of blanks that pad the
// text first, then, before its last non-blank byte, only whether a byte is 0x80 or above (a blank
// is not).
inline std::size_t analyserTexte(const char* p, std::size_t n, bool& haut) {
  std::size_t fin = 0;
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i blancs = _mm_set1_epi8(' ');
    const auto bloc = [&](std::size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); };
    int hauts = 0;
    std::size_t i = n;  // the bytes from i to n are blanks
    while (i > 0) {
      // The first block overlaps blanks already seen when the width is not a multiple of 16.
      const std::size_t debut = i >= 16 ? i - 16 : 0;
      const __m128i v = bloc(debut);
      if (const unsigned nonBlancs = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blancs))) & 0xFFFFu) {
        fin = debut + 32 - static_cast<std::size_t>(__builtin_clz(nonBlancs));
        hauts = _mm_movemask_epi8(v);
        // The bytes before: whole blocks from the start, the last reaching into this one.
        for (std::size_t k = 0; k < debut; k += 16) hauts |= _mm_movemask_epi8(bloc(k));
        break;
      }
      i = debut;
    }
    haut = hauts != 0;
    return fin;
  }
#endif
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

}  // namespace korvel
