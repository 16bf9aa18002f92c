#pragma once
// A table of short keys (national numbers, with or without a band) giving each its rank among the
// keys added. Open addressing over places of 32 bytes that hold the key itself when it is short
// (up to 24 bytes, the case of every national number with its band): a look-up reads one place,
// most often one line of the processor's cache, where a node map of strings reads several pieces
// of memory scattered over the heap. Longer keys are kept one after the other in one piece of
// memory, their place holding their 64-bit fingerprint.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel::croissance {

class TableCles {
 public:
  // A key as a place holds it (a long key's start left 0), and its fingerprint: made once, it
  // serves to ask for the key's place ahead of its look-up (precharger), then for the look-up.
  struct Forme {
    std::uint64_t mots[3];
    std::uint32_t longueur;
    std::uint64_t empreinte;
  };
  static Forme former(std::string_view cle);

  TableCles() = default;
  TableCles(const TableCles&) = default;
  TableCles(TableCles&&) noexcept = default;
  TableCles& operator=(const TableCles&) = default;
  TableCles& operator=(TableCles&&) noexcept = default;
  // Its places kept for the next table of the thread: a window that joins its files again at each
  // fill finds them without asking the system for fresh memory.
  ~TableCles();

  // Room for that many keys without growing.
  void reserver(std::size_t cles);
  // The rank of `cle`, added last when it is new; whether it is new.
  std::pair<int, bool> inserer(std::string_view cle) { return inserer(cle, former(cle)); }
  std::pair<int, bool> inserer(std::string_view cle, const Forme& f);
  // The rank of `cle`, -1 when it was never added.
  int trouver(std::string_view cle) const { return trouver(cle, former(cle)); }
  int trouver(std::string_view cle, const Forme& f) const;
  // Asks the processor for the place where the look-up of `f` starts, without waiting for it: a
  // pass that looks keys up a few records after forming them finds their places in its cache.
  void precharger(const Forme& f) const {
    if (!places_.empty()) __builtin_prefetch(&places_[f.empreinte & (places_.size() - 1)], 1);
  }
  std::size_t taille() const { return taille_; }
  bool vide() const { return taille_ == 0; }

 private:
  static constexpr std::size_t kCourte = 24;  // longest key kept in its place
  struct Place {
    // A short key's bytes, zero after its end; for a long key, its fingerprint then where its
    // bytes start in arene_.
    std::uint64_t mots[3];
    std::uint32_t rang;      // 1 + the rank of the key placed there, 0 for a free place
    std::uint32_t longueur;  // the key's length in bytes
  };
  static_assert(sizeof(Place) == 32);
  static std::uint64_t melanger(const std::uint64_t* mots, std::uint32_t longueur);
  // The place of `cle` and whether it is there, else the free place where it goes.
  std::pair<std::size_t, bool> chercher(std::string_view cle, const Forme& f) const;
  void redistribuer(std::size_t capacite);
  // The places of tables gone, for the next ones (a few, per thread).
  static std::vector<std::vector<Place>>& placesLibres();

  std::vector<Place> places_;
  std::size_t taille_ = 0;
  std::string arene_;  // the long keys' bytes, one after the other
};

}  // namespace korvel::croissance
