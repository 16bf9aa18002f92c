#pragma once
// Distinct texts (their stored bytes) numbered 0, 1, 2 ... in the order they are first met, found
// again without an allocation: the texts one after the other in one buffer, an open-addressed table
// of their numbers, probed in turn, that doubles when half full so that probes stay short. A place
// of the table is eight bytes, a text's number and the high half of its fingerprint: a look-up
// passes over the other texts' places by that half alone and compares its text's bytes with those
// in the buffer, and a table made for tens of thousands of texts is a few hundred kilobytes, the
// memory its making writes (fresh pages the system hands out one by one) kept small. The lists that
// join their files on a text (a national number, a place, a prescription number, a weighing's key)
// and the grids that make each distinct text once use it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvel {

class NumerosTextes {
 public:
  // Room for `prevus` texts without growing (their bytes, up to sixteen each on average).
  explicit NumerosTextes(std::size_t prevus = 0) { recommencer(prevus); }

  // Back to no text, the storage kept. The room for the texts' bytes and ends is only reserved: the
  // system hands out its pages as the texts fill them, and the bytes are never copied to a larger
  // buffer on the way.
  void recommencer(std::size_t prevus) {
    std::size_t n = 16;
    while (n < 2 * prevus) n *= 2;
    cases_.assign(n, Case{});
    textes_.clear();
    textes_.reserve(kOctetsPrevus * prevus);
    fins_.assign(1, 0);
    fins_.reserve(prevus + 1);
  }
  // The number of `t`, given it when it is new; `h` its fingerprint (empreinte), where made ahead.
  int numero(std::string_view t) { return inserer(t, empreinte(t)).first; }
  int numero(std::string_view t, std::size_t h) { return inserer(t, h).first; }
  // The number of `t`, and whether it is new (numbered now).
  std::pair<int, bool> inserer(std::string_view t) { return inserer(t, empreinte(t)); }
  // (A text met again, the common case, is found in line; a new one is numbered by a call.)
  [[gnu::always_inline]] std::pair<int, bool> inserer(std::string_view t, std::size_t h) {
    Case& c = cases_[caseDe(t, h)];
    if (c.rang != 0) return {static_cast<int>(c.rang) - 1, false};
    return {numeroter(c, t, h), true};
  }
  // The number of `t`; -1 when it was never met.
  int trouver(std::string_view t) const { return trouver(t, empreinte(t)); }
  int trouver(std::string_view t, std::size_t h) const { return static_cast<int>(cases_[caseDe(t, h)].rang) - 1; }
  // Asks the processor to fetch the place where the look-up of `t` starts, ahead of the look-up: a
  // pass that looks texts up a few records after reading them finds their places in its cache.
  void preparer(std::string_view t) const { preparer(empreinte(t)); }
  void preparer(std::size_t h) const { __builtin_prefetch(&cases_[h & (cases_.size() - 1)]); }
  // How many distinct texts were met.
  int nombre() const { return static_cast<int>(fins_.size()) - 1; }
  bool vide() const { return fins_.size() == 1; }
  // The text numbered k.
  std::string_view texte(int k) const {
    const auto i = static_cast<std::size_t>(k);
    return std::string_view(textes_).substr(fins_[i], fins_[i + 1] - fins_[i]);
  }
  // The same texts with the same numbers.
  bool memesTextes(const NumerosTextes& autre) const { return fins_ == autre.fins_ && textes_ == autre.textes_; }

  // A hash of the text taken sixteen bytes at a time (the texts numbered are mostly 3 to 80 bytes
  // long), each block's two halves multiplied together into 128 bits folded to 64, the blocks
  // chained: made once, it serves to fetch the text's place ahead, then for its look-up. Every
  // byte reaches the low bits that pick the place: texts that differ in a character or two (dates,
  // numbered names) land apart.
  [[gnu::always_inline]] static std::size_t empreinte(std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n, a = 0, b = 0;
    if (n > 16) {
      for (std::size_t i = 0; i + 16 < n; i += 16) h = plier(mot(p + i) ^ 0xA0761D6478BD642Full, mot(p + i + 8) ^ h);
      // The last sixteen bytes, read whole (overlapping the ones taken above).
      a = mot(p + n - 16);
      b = mot(p + n - 8);
    } else if (n >= 8) {
      a = mot(p);
      b = mot(p + n - 8);
    } else if (n >= 4) {
      std::uint32_t x, y;
      std::memcpy(&x, p, 4);
      std::memcpy(&y, p + n - 4, 4);
      a = x;
      b = y;
    } else if (n > 0) {
      const auto octet = [&](std::size_t k) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[k])); };
      a = (octet(0) << 16) | (octet(n >> 1) << 8) | octet(n - 1);
    }
    return static_cast<std::size_t>(plier(a ^ 0xE7037ED1A0B428DBull, b ^ h ^ 0x8EBC6AF09C88C6E3ull) ^ h);
  }

 private:
  static constexpr std::size_t kOctetsPrevus = 16;  // the bytes reserved per text expected
  struct Case {
    std::uint32_t rang = 0;    // 1 + the number of the text placed there, 0 for a free place
    std::uint32_t marque = 0;  // the high half of the text's fingerprint
  };
  static_assert(sizeof(Case) == 8);
  // The half of a fingerprint a place keeps: the low bits pick the place.
  static std::uint32_t marque(std::size_t h) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(h) >> 32); }
  static std::uint64_t mot(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
  }
  // The 128-bit product of `a` and `b`, its two halves folded together.
  static std::uint64_t plier(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
  }
  // Whether the n bytes at `a` and at `b` are the same: sixteen at a time, the last sixteen read
  // whole; a shorter text in two words (or half-words) that overlap, read within its bytes.
  static bool memesOctets(const char* a, const char* b, std::size_t n) {
    if (n >= 16) {
#if defined(__SSE2__)
      const auto egaux = [](const char* x, const char* y) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(u, v)) == 0xFFFF;
      };
      for (std::size_t i = 0; i + 16 < n; i += 16)
        if (!egaux(a + i, b + i)) return false;
      return egaux(a + n - 16, b + n - 16);
#else
      for (std::size_t i = 0; i + 8 < n; i += 8)
        if (mot(a + i) != mot(b + i)) return false;
      return mot(a + n - 8) == mot(b + n - 8);
#endif
    }
    if (n >= 8) return mot(a) == mot(b) && mot(a + n - 8) == mot(b + n - 8);
    if (n >= 4) {
      std::uint32_t x1, y1, x2, y2;
      std::memcpy(&x1, a, 4);
      std::memcpy(&y1, b, 4);
      std::memcpy(&x2, a + n - 4, 4);
      std::memcpy(&y2, b + n - 4, 4);
      return x1 == y1 && x2 == y2;
    }
    // An empty text may have no bytes at all (a null pointer): nothing read.
    for (std::size_t k = 0; k < n; ++k)
      if (a[k] != b[k]) return false;
    return true;
  }
  // Whether the text numbered k is `t`.
  bool memeTexte(int k, std::string_view t) const {
    const auto i = static_cast<std::size_t>(k);
    return fins_[i + 1] - fins_[i] == t.size() && memesOctets(textes_.data() + fins_[i], t.data(), t.size());
  }
  // The place of `t` of fingerprint `h`, else the free place where it goes.
  [[gnu::always_inline]] std::size_t caseDe(std::string_view t, std::size_t h) const {
    const std::size_t masque = cases_.size() - 1;
    const std::uint32_t m = marque(h);
    for (std::size_t i = h & masque;; i = (i + 1) & masque) {
      const Case& c = cases_[i];
      if (c.rang == 0) return i;
      if (c.marque == m && memeTexte(static_cast<int>(c.rang) - 1, t)) return i;
    }
  }
  // Numbers the new text `t` of fingerprint `h` at its free place `c`.
  [[gnu::noinline]] int numeroter(Case& c, std::string_view t, std::size_t h) {
    c = {static_cast<std::uint32_t>(nombre()) + 1, marque(h)};
    textes_.append(t);
    fins_.push_back(static_cast<std::uint32_t>(textes_.size()));
    if (2 * fins_.size() > cases_.size()) agrandir();
    return nombre() - 1;
  }
  // Twice the places, every text placed again in the order of its number from its bytes.
  void agrandir() {
    cases_.assign(2 * cases_.size(), Case{});
    const std::size_t masque = cases_.size() - 1;
    for (int k = 0; k < nombre(); ++k) {
      const std::size_t h = empreinte(texte(k));
      std::size_t i = h & masque;
      while (cases_[i].rang != 0) i = (i + 1) & masque;
      cases_[i] = {static_cast<std::uint32_t>(k) + 1, marque(h)};
    }
  }

  std::vector<Case> cases_;
  std::string textes_;
  std::vector<std::uint32_t> fins_;  // text k is textes_[fins_[k], fins_[k + 1])
};

}  // namespace korvel
