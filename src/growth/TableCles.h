#pragma once
// A table of short keys (national numbers, with or without a band) giving each its rank among the
// keys added: open addressing over the keys' 64-bit fingerprints, the keys themselves kept one
// after the other in one piece of memory. A flock's worth of keys is added and looked up many
// times quicker than through a node map of strings.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel::croissance {

class TableCles {
 public:
  // Room for that many keys without growing.
  void reserver(std::size_t cles);
  // The rank of `cle`, added last when it is new; whether it is new.
  std::pair<int, bool> inserer(std::string_view cle);
  // The rank of `cle`, -1 when it was never added.
  int trouver(std::string_view cle) const;
  std::size_t taille() const { return empreintes_.size(); }
  bool vide() const { return empreintes_.empty(); }

 private:
  static std::uint64_t empreinte(std::string_view cle);
  std::string_view cle(std::size_t rang) const {
    return std::string_view(arene_).substr(debuts_[rang], debuts_[rang + 1] - debuts_[rang]);
  }
  // The place of `cle` (fingerprint h) and whether it is there, else the free place where it goes.
  std::pair<std::size_t, bool> chercher(std::string_view cle, std::uint64_t h) const;
  void redistribuer(std::size_t capacite);

  std::vector<std::uint32_t> places_;     // 1 + the rank of the key placed there, 0 for a free place
  std::vector<std::uint64_t> empreintes_;  // per rank
  std::vector<std::uint32_t> debuts_{0};   // per rank, where its key starts in arene_ (and one past the last)
  std::string arene_;
};

}  // namespace korvel::croissance
