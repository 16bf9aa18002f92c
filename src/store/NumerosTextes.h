#pragma once
// Distinct texts (their stored bytes) numbered 0, 1, 2 ... in the order they are first met, found
// again without an allocation: the texts one after the other in one buffer (a look-up compares with
// nearby bytes), an open-addressed table of their numbers, probed in turn, that doubles when half
// full so that probes stay short. The lists that join their files on a text (a national number, a
// place, a prescription number, a weighing's key) and the grids that make each distinct text once
// use it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

class NumerosTextes {
 public:
  // Room for `prevus` texts without growing.
  explicit NumerosTextes(std::size_t prevus = 0) { recommencer(prevus); }

  // Back to no text, the storage kept.
  void recommencer(std::size_t prevus) {
    std::size_t n = 16;
    while (n < 2 * prevus) n *= 2;
    cases_.assign(n, Case{});
    textes_.clear();
    fins_.assign(1, 0);
  }
  // The number of `t`, given it when it is new; `h` its fingerprint (empreinte), where made ahead.
  int numero(std::string_view t) { return inserer(t, empreinte(t)).first; }
  int numero(std::string_view t, std::size_t h) { return inserer(t, h).first; }
  // The number of `t`, and whether it is new (numbered now).
  std::pair<int, bool> inserer(std::string_view t) { return inserer(t, empreinte(t)); }
  std::pair<int, bool> inserer(std::string_view t, std::size_t h) {
    Case& c = cases_[caseDe(t, h)];
    if (c.numero >= 0) return {c.numero, false};
    c = {static_cast<std::uint32_t>(h), nombre()};
    textes_.append(t);
    fins_.push_back(static_cast<std::uint32_t>(textes_.size()));
    if (2 * fins_.size() > cases_.size()) agrandir();
    return {nombre() - 1, true};
  }
  // The number of `t`; -1 when it was never met.
  int trouver(std::string_view t) const { return trouver(t, empreinte(t)); }
  int trouver(std::string_view t, std::size_t h) const { return cases_[caseDe(t, h)].numero; }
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

  // A hash of the text taken eight bytes at a time (the texts numbered are mostly 3 to 40 bytes
  // long): made once, it serves to fetch the text's place ahead, then for its look-up.
  static std::size_t empreinte(std::string_view s) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    for (std::size_t i = 0; i + 8 <= s.size(); i += 8) {
      std::uint64_t x;
      std::memcpy(&x, s.data() + i, 8);
      h = (h ^ x) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    // The last bytes: the last eight of the text when it has as many (read whole, overlapping the
    // ones taken above), else gathered in a register.
    std::uint64_t x = 0;
    if (s.size() >= 8) {
      std::memcpy(&x, s.data() + s.size() - 8, 8);
    } else {
      for (std::size_t k = 0; k < s.size(); ++k) x |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])) << (8 * k);
    }
    h = (h ^ x) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }

 private:
  struct Case {
    std::uint32_t empreinte = 0;
    int numero = -1;  // -1: a free place
  };
  // The place of `t`, else the free place where it goes.
  std::size_t caseDe(std::string_view t, std::size_t h) const {
    const std::size_t masque = cases_.size() - 1;
    const auto e = static_cast<std::uint32_t>(h);
    std::size_t i = h & masque;
    while (cases_[i].numero >= 0 && (cases_[i].empreinte != e || texte(cases_[i].numero) != t)) i = (i + 1) & masque;
    return i;
  }
  // Twice the places; a text's place comes from its kept fingerprint (the table never has more
  // than 2^32 places), its text not hashed again.
  void agrandir() {
    std::vector<Case> anciennes(2 * cases_.size());
    anciennes.swap(cases_);
    const std::size_t masque = cases_.size() - 1;
    for (const Case& c : anciennes) {
      if (c.numero < 0) continue;
      std::size_t i = c.empreinte & masque;
      while (cases_[i].numero >= 0) i = (i + 1) & masque;
      cases_[i] = c;
    }
  }

  std::vector<Case> cases_;
  std::string textes_;
  std::vector<std::uint32_t> fins_;  // text k is textes_[fins_[k], fins_[k + 1])
};

}  // namespace korvel
