#include "ListeTriee.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvel {
namespace {

// Primary weights: 0x01 controls, 0x02 blanks, 0x10.. punctuation and symbols, 0x80.. digits,
// 0xA0.. letters (a = 0xA0 ... z = 0xB9), 0xF0 + 3 bytes any other character.
// Secondary weights (accents) are appended after a 0x00 separator so that "e" < "é" < "f".
enum : unsigned char { kControle = 0x01, kBlanc = 0x02, kPonctuation = 0x10, kChiffre = 0x80, kLettre = 0xA0 };

struct Poids {
  const char* base;     // base letters (lower case), or nullptr
  unsigned char accent; // 0 none
};

// Latin-1 letters and the few Windows-1252 letters above it.
Poids lettreLatine(char32_t c) {
  switch (c) {
    case U'à': case U'À': return {"a", 2};
    case U'á': case U'Á': return {"a", 1};
    case U'â': case U'Â': return {"a", 3};
    case U'ã': case U'Ã': return {"a", 6};
    case U'ä': case U'Ä': return {"a", 4};
    case U'å': case U'Å': return {"a", 7};
    case U'æ': case U'Æ': return {"ae", 0};
    case U'ç': case U'Ç': return {"c", 5};
    case U'è': case U'È': return {"e", 2};
    case U'é': case U'É': return {"e", 1};
    case U'ê': case U'Ê': return {"e", 3};
    case U'ë': case U'Ë': return {"e", 4};
    case U'ì': case U'Ì': return {"i", 2};
    case U'í': case U'Í': return {"i", 1};
    case U'î': case U'Î': return {"i", 3};
    case U'ï': case U'Ï': return {"i", 4};
    case U'ð': case U'Ð': return {"d", 8};
    case U'ñ': case U'Ñ': return {"n", 6};
    case U'ò': case U'Ò': return {"o", 2};
    case U'ó': case U'Ó': return {"o", 1};
    case U'ô': case U'Ô': return {"o", 3};
    case U'õ': case U'Õ': return {"o", 6};
    case U'ö': case U'Ö': return {"o", 4};
    case U'ø': case U'Ø': return {"o", 9};
    case U'ù': case U'Ù': return {"u", 2};
    case U'ú': case U'Ú': return {"u", 1};
    case U'û': case U'Û': return {"u", 3};
    case U'ü': case U'Ü': return {"u", 4};
    case U'ý': case U'Ý': return {"y", 1};
    case U'ÿ': case U'Ÿ': return {"y", 4};
    case U'þ': case U'Þ': return {"th", 0};
    case U'ß': return {"ss", 0};
    case U'œ': case U'Œ': return {"oe", 0};
    case U'š': case U'Š': return {"s", 10};
    case U'ž': case U'Ž': return {"z", 10};
    case U'ƒ': return {"f", 11};
    default: return {nullptr, 0};
  }
}

char32_t lireCaractere(std::string_view s, std::size_t& i) {
  const auto o = static_cast<unsigned char>(s[i++]);
  if (o < 0x80) return o;
  int suite = (o & 0xE0) == 0xC0 ? 1 : (o & 0xF0) == 0xE0 ? 2 : (o & 0xF8) == 0xF0 ? 3 : 0;
  char32_t c = suite == 1 ? (o & 0x1F) : suite == 2 ? (o & 0x0F) : (o & 0x07);
  for (int k = 0; k < suite && i < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return c;
}

}  // namespace

std::string cleCollation(std::string_view texte) {
  std::string primaire, secondaire;
  primaire.reserve(2 * texte.size() + 2);
  secondaire.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const char32_t c = lireCaractere(texte, i);
    if (c >= 'a' && c <= 'z') { primaire.push_back(static_cast<char>(kLettre + (c - 'a'))); secondaire.push_back(1); continue; }
    if (c >= 'A' && c <= 'Z') { primaire.push_back(static_cast<char>(kLettre + (c - 'A'))); secondaire.push_back(1); continue; }
    if (c >= '0' && c <= '9') { primaire.push_back(static_cast<char>(kChiffre + (c - '0'))); secondaire.push_back(1); continue; }
    if (c == ' ' || c == 0xA0) { primaire.push_back(static_cast<char>(kBlanc)); secondaire.push_back(1); continue; }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) { primaire.push_back(static_cast<char>(kControle)); secondaire.push_back(1); continue; }
    if (const Poids p = lettreLatine(c); p.base) {
      for (const char* b = p.base; *b; ++b) {
        primaire.push_back(static_cast<char>(kLettre + (*b - 'a')));
        secondaire.push_back(static_cast<char>(1 + p.accent));
      }
      continue;
    }
    if (c < 0x80 || (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7) {
      // ASCII punctuation and Latin-1 symbols, in code order: 0x10 .. 0x6F.
      const unsigned rang = c < 0x80 ? static_cast<unsigned>(c) - 0x20 : static_cast<unsigned>(c) - 0xA1 + 0x60;
      primaire.push_back(static_cast<char>(kPonctuation + rang / 2));
      secondaire.push_back(static_cast<char>(1 + rang % 2));
      continue;
    }
    if (c >= 0x2000 && c <= 0x20CF) {
      // Typographic quotes, dashes, ellipsis, euro: punctuation after the Latin-1 symbols.
      primaire.push_back(static_cast<char>(0x70));
      secondaire.push_back(static_cast<char>(1 + ((c - 0x2000) & 0x7F)));
      continue;
    }
    primaire.push_back(static_cast<char>(0xF0));
    primaire.push_back(static_cast<char>((c >> 16) & 0xFF));
    primaire.push_back(static_cast<char>((c >> 8) & 0xFF));
    primaire.push_back(static_cast<char>(c & 0xFF));
    secondaire.push_back(1);
  }
  primaire.push_back('\0');
  primaire += secondaire;
  return primaire;
}

int comparerTextes(std::string_view a, std::string_view b) {
  const int r = cleCollation(a).compare(cleCollation(b));
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

void ListeTriee::vider() {
  ajoutes_.clear();
  elements_.clear();
  trie_ = true;
}

void ListeTriee::reserver(std::size_t n) { ajoutes_.reserve(n); }

void ListeTriee::ajouter(std::string_view texte, int valeur) {
  ajoutes_.push_back({std::string(texte), valeur});
  trie_ = false;
}

std::vector<std::uint32_t> ListeTriee::ordre() const {
  // Texts of digits alone (dates "yyyymmdd", numbers) sort as their bytes do: their collation keys
  // would order them the same way. Any other text goes by its collation key.
  const bool chiffres = std::all_of(ajoutes_.begin(), ajoutes_.end(), [](const Element& e) {
    return std::all_of(e.texte.begin(), e.texte.end(), [](char c) { return c >= '0' && c <= '9'; });
  });
  std::vector<std::string> collations;
  if (!chiffres) {
    collations.reserve(ajoutes_.size());
    for (const Element& e : ajoutes_) collations.push_back(cleCollation(e.texte));
  }
  const auto cle = [&](std::uint32_t i) -> const std::string& { return chiffres ? ajoutes_[i].texte : collations[i]; };
  // Keys compare bytewise; their first 24 bytes, read as three numbers, settle nearly every
  // comparison without touching the keys themselves. Equal keys keep the order they were added in.
  struct Place {
    std::array<std::uint64_t, 3> tete;
    std::uint32_t place;
    std::uint32_t longueur;
  };
  std::vector<Place> places(ajoutes_.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string& c = cle(static_cast<std::uint32_t>(i));
    Place& p = places[i];
    for (std::size_t m = 0; m < 3; ++m) {
      std::uint64_t mot = 0;
      for (std::size_t k = 8 * m; k < 8 * m + 8; ++k) mot = (mot << 8) | (k < c.size() ? static_cast<unsigned char>(c[k]) : 0u);
      p.tete[m] = mot;
    }
    p.place = static_cast<std::uint32_t>(i);
    p.longueur = static_cast<std::uint32_t>(c.size());
  }
  std::sort(places.begin(), places.end(), [&cle](const Place& a, const Place& b) {
    for (std::size_t m = 0; m < 3; ++m)
      if (a.tete[m] != b.tete[m]) return a.tete[m] < b.tete[m];
    if (a.longueur > 24 || b.longueur > 24)
      if (const int r = cle(a.place).compare(cle(b.place)); r != 0) return r < 0;
    return a.place < b.place;
  });
  std::vector<std::uint32_t> ordre;
  ordre.reserve(places.size());
  for (const Place& p : places) ordre.push_back(p.place);
  return ordre;
}

const std::vector<ListeTriee::Element>& ListeTriee::elements() const {
  if (!trie_) {
    elements_.clear();
    elements_.reserve(ajoutes_.size());
    for (std::uint32_t p : ordre()) elements_.push_back(ajoutes_[p]);
    trie_ = true;
  }
  return elements_;
}

std::vector<int> ListeTriee::valeurs() const {
  std::vector<int> v;
  if (trie_) {
    v.reserve(elements_.size());
    for (const Element& e : elements_) v.push_back(e.valeur);
    return v;
  }
  v.reserve(ajoutes_.size());
  for (std::uint32_t p : ordre()) v.push_back(ajoutes_[p].valeur);
  return v;
}

}  // namespace korvel
