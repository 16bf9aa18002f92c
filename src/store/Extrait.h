#pragma once
// The part of a record that a reader keeps: the bytes of some fields, copied one span after the
// other, and a layout that decodes those fields from the copy exactly as from the record. A
// register of 32,767 animals keeps the bytes of what its rows show and decodes a row only when it
// is shown.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Enregistrement.h"
#include "ParcoursCompte.h"

namespace korvel {

template <class T>
class Extrait {
 public:
  // The fields named as dispositionReduite names them (a block's name: its first two elements).
  explicit Extrait(const std::vector<std::string_view>& noms) {
    std::vector<Champ<T>> champs = dispositionReduite<T>(noms).champs();
    std::sort(champs.begin(), champs.end(), [](const Champ<T>& a, const Champ<T>& b) { return a.position < b.position; });
    // Spans of the record, neighbours joined when the gap between them is small (one copy is
    // cheaper than two).
    constexpr int kEcartJoint = 8;
    for (const auto& c : champs) {
      if (!plages_.empty() && c.position <= plages_.back().second + kEcartJoint)
        plages_.back().second = std::max(plages_.back().second, c.position + c.largeur);
      else
        plages_.emplace_back(c.position, c.position + c.largeur);
    }
    // Each field's place in the copy.
    std::vector<int> debutCopie;
    int l = 0;
    for (const auto& [debut, fin] : plages_) {
      debutCopie.push_back(l);
      l += fin - debut;
    }
    longueur_ = l;
    for (auto& c : champs) {
      std::size_t k = 0;
      while (k + 1 < plages_.size() && plages_[k + 1].first <= c.position) ++k;
      c.position = debutCopie[k] + (c.position - plages_[k].first);
    }
    disposition_ = std::make_unique<Disposition<T>>(T::disposition().nom(), std::max(1, longueur_), std::move(champs));
  }

  // Bytes kept per record.
  int longueur() const { return longueur_; }
  // Copies the kept bytes of `slot` (a whole record) to `copie` (longueur() bytes).
  void copier(const char* slot, char* copie) const {
    for (const auto& [debut, fin] : plages_) {
      std::memcpy(copie, slot + debut, static_cast<std::size_t>(fin - debut));
      copie += fin - debut;
    }
  }
  // Decodes the kept fields from a copy into `r` (its other fields untouched).
  void decoder(const char* copie, T& r) const { disposition_->decoder(copie, r); }
  // The kept fields' layout over a copy (their positions in the copy).
  const Disposition<T>& disposition() const { return *disposition_; }

 private:
  std::vector<std::pair<int, int>> plages_;  // [début, fin) in the record
  int longueur_ = 0;
  std::unique_ptr<Disposition<T>> disposition_;
};

}  // namespace korvel
