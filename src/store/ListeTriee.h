#pragma once
// The hidden sorted list behind every grid sort: text keys, each with the number of a record,
// kept in ascending order with letter case ignored, blanks and punctuation before digits, digits
// before letters, and French accented letters at their alphabetical place (é with e, ç with c,
// œ as oe). Keys that compare equal keep the order in which they were added.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Sort key of a UTF-8 text: comparing two keys bytewise compares the texts as described above.
std::string cleCollation(std::string_view texte);

// <0, 0 or >0 as `a` sorts before, with or after `b`.
int comparerTextes(std::string_view a, std::string_view b);

class ListeTriee {
 public:
  struct Element {
    std::string texte;
    int valeur = 0;
  };

  void vider();
  // Room for that many items.
  void reserver(std::size_t n);
  void ajouter(std::string_view texte, int valeur);
  std::size_t taille() const { return elements_.size(); }
  bool estVide() const { return elements_.empty(); }

  // The items in ascending order.
  const std::vector<Element>& elements() const;
  // Their values only, in ascending order (no copy of the texts).
  std::vector<int> valeurs() const;

 private:
  // The places of the items added, in ascending order.
  std::vector<std::uint32_t> ordre() const;

  std::vector<Element> ajoutes_;           // items in the order added
  mutable std::vector<Element> elements_;  // items sorted
  mutable bool trie_ = true;
};

}  // namespace korvel
