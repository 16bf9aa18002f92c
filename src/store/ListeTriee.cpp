#include "ListeTriee.h"

#include <algorithm>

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

void ajouterCleCollation(std::string_view texte, std::string& primaire) {
  // The accents, appended after the base letters once the text is read.
  static thread_local std::string secondaire;
  secondaire.clear();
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
}

std::string cleCollation(std::string_view texte) {
  std::string cle;
  cle.reserve(2 * texte.size() + 1);
  ajouterCleCollation(texte, cle);
  return cle;
}

int comparerTextes(std::string_view a, std::string_view b) {
  const int r = cleCollation(a).compare(cleCollation(b));
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

std::vector<std::uint32_t> ordreCollation(const std::vector<std::string>& textes) {
  // Every key in one piece of memory, each found by its start.
  std::string cles;
  std::size_t total = 0;
  for (const auto& t : textes) total += 2 * t.size() + 1;
  cles.reserve(total);
  std::vector<std::uint32_t> debuts;
  debuts.reserve(textes.size() + 1);
  for (const auto& t : textes) {
    debuts.push_back(static_cast<std::uint32_t>(cles.size()));
    ajouterCleCollation(t, cles);
  }
  debuts.push_back(static_cast<std::uint32_t>(cles.size()));
  const auto cle = [&](std::uint32_t i) {
    return std::string_view(cles).substr(debuts[i], debuts[i + 1] - debuts[i]);
  };
  std::vector<std::uint32_t> ordre(textes.size());
  for (std::uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) { return cle(a) < cle(b); });
  return ordre;
}

void ListeTriee::vider() {
  entrees_.clear();
  elements_.clear();
  trie_ = true;
}

void ListeTriee::ajouter(std::string_view texte, int valeur) {
  entrees_.push_back({cleCollation(texte), {std::string(texte), valeur}});
  elements_.push_back({std::string(texte), valeur});
  trie_ = false;
}

const std::vector<ListeTriee::Element>& ListeTriee::elements() const {
  if (!trie_) {
    std::stable_sort(entrees_.begin(), entrees_.end(),
                     [](const Entree& a, const Entree& b) { return a.cle < b.cle; });
    for (std::size_t i = 0; i < entrees_.size(); ++i) elements_[i] = entrees_[i].element;
    trie_ = true;
  }
  return elements_;
}

}  // namespace korvel
