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
// The same key appended to `sortie`: many keys built into one buffer cost no allocation each. The
// secondary weights wait in `secondaire`, the caller's, used again from one key to the next.
void ajouterCleCollation(std::string_view texte, std::string& sortie, std::string& secondaire);

// <0, 0 or >0 as `a` sorts before, with or after `b`.
int comparerTextes(std::string_view a, std::string_view b);

// The order of `textes` as a ListeTriee gives it: their indices sorted by their keys, equal keys in
// the order of the texts. Built in one pass over the texts, for long lists filled at once.
std::vector<std::uint32_t> ordreCollation(const std::vector<std::string>& textes);
// The same for texts that lie elsewhere (one buffer of many labels, say).
std::vector<std::uint32_t> ordreCollationVues(const std::vector<std::string_view>& textes);
// The same for texts as the record files store them (Windows-1252 bytes), each given as it is to be
// compared (without the blanks that pad it, say): the order of the texts they stand for.
std::vector<std::uint32_t> ordreCollationStockes(const std::vector<std::string_view>& stockes);
// The order of `cles` by their bytes (unsigned, a key before the longer ones it begins), equal keys
// in their order (a key reads as followed by zero bytes: two that differ only by zero bytes at their
// end count as equal; a stored name holds none). The sort under those above, and that of lists
// sorted on their bytes.
std::vector<std::uint32_t> ordreOctets(const std::vector<std::string_view>& cles);

class ListeTriee {
 public:
  struct Element {
    std::string texte;
    int valeur = 0;
  };

  void vider();
  void ajouter(std::string_view texte, int valeur);
  std::size_t taille() const { return elements_.size(); }
  bool estVide() const { return elements_.empty(); }

  // The items in ascending order.
  const std::vector<Element>& elements() const;

 private:
  struct Entree {
    std::string cle;
    Element element;
  };
  mutable std::vector<Entree> entrees_;
  mutable std::vector<Element> elements_;
  mutable bool trie_ = true;
};

}  // namespace korvel
