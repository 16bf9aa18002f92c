#include "ListeTriee.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "Codec.h"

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

// The weights of the ASCII characters, the bulk of every text: primary, then secondary.
struct TablePoidsAscii {
  unsigned char primaire[128];
  unsigned char secondaire[128];
  TablePoidsAscii() {
    for (unsigned c = 0; c < 128; ++c) {
      unsigned char p = 0, s = 1;
      if (c >= 'a' && c <= 'z') p = static_cast<unsigned char>(kLettre + (c - 'a'));
      else if (c >= 'A' && c <= 'Z') p = static_cast<unsigned char>(kLettre + (c - 'A'));
      else if (c >= '0' && c <= '9') p = static_cast<unsigned char>(kChiffre + (c - '0'));
      else if (c == ' ') p = kBlanc;
      else if (c < 0x20 || c == 0x7F) p = kControle;
      else {
        // ASCII punctuation and symbols, in code order.
        const unsigned rang = c - 0x20;
        p = static_cast<unsigned char>(kPonctuation + rang / 2);
        s = static_cast<unsigned char>(1 + rang % 2);
      }
      primaire[c] = p;
      secondaire[c] = s;
    }
  }
};

const TablePoidsAscii& poidsAscii() {
  static const TablePoidsAscii ascii;
  return ascii;
}

// The weights of one character: its primary bytes, then its secondary ones, one per primary byte
// but for a character outside the known ones (four primary bytes, one secondary).
struct PoidsCaractere {
  unsigned char primaires[4] = {};
  unsigned char secondaires[2] = {};
  unsigned char nombrePrimaires = 0, nombreSecondaires = 0;
  void poser(unsigned char primaire, unsigned char secondaire) {
    primaires[nombrePrimaires++] = primaire;
    secondaires[nombreSecondaires++] = secondaire;
  }
};

PoidsCaractere peser(char32_t c) {
  const TablePoidsAscii& ascii = poidsAscii();
  PoidsCaractere p;
  if (c < 0x80) {
    p.poser(ascii.primaire[c], ascii.secondaire[c]);
  } else if (c == 0xA0) {
    p.poser(kBlanc, 1);
  } else if (c < 0xA0) {
    p.poser(kControle, 1);
  } else if (const Poids l = lettreLatine(c); l.base) {
    for (const char* b = l.base; *b; ++b)
      p.poser(static_cast<unsigned char>(kLettre + (*b - 'a')), static_cast<unsigned char>(1 + l.accent));
  } else if ((c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7) {
    // Latin-1 symbols after the ASCII punctuation, in code order: up to 0x6F.
    const unsigned rang = static_cast<unsigned>(c) - 0xA1 + 0x60;
    p.poser(static_cast<unsigned char>(kPonctuation + rang / 2), static_cast<unsigned char>(1 + rang % 2));
  } else if (c >= 0x2000 && c <= 0x20CF) {
    // Typographic quotes, dashes, ellipsis, euro: punctuation after the Latin-1 symbols.
    p.poser(0x70, static_cast<unsigned char>(1 + ((c - 0x2000) & 0x7F)));
  } else {
    p.primaires[0] = 0xF0;
    p.primaires[1] = static_cast<unsigned char>((c >> 16) & 0xFF);
    p.primaires[2] = static_cast<unsigned char>((c >> 8) & 0xFF);
    p.primaires[3] = static_cast<unsigned char>(c & 0xFF);
    p.nombrePrimaires = 4;
    p.secondaires[0] = 1;
    p.nombreSecondaires = 1;
  }
  return p;
}

// The weights of the character each byte of a stored (Windows-1252) text stands for.
const std::array<PoidsCaractere, 256>& poidsCp1252() {
  static const std::array<PoidsCaractere, 256> table = [] {
    std::array<PoidsCaractere, 256> t;
    for (std::size_t o = 0; o < t.size(); ++o) t[o] = peser(caracteresCp1252()[o]);
    return t;
  }();
  return table;
}

}  // namespace

void ajouterCleCollation(std::string_view texte, std::string& sortie, std::string& secondaire) {
  const TablePoidsAscii& ascii = poidsAscii();
  secondaire.clear();
  sortie.reserve(sortie.size() + 2 * texte.size() + 1);
  for (std::size_t i = 0; i < texte.size();) {
    // A run of ASCII characters, weighed through the table in one go.
    std::size_t j = i;
    while (j < texte.size() && static_cast<unsigned char>(texte[j]) < 0x80) ++j;
    if (j > i) {
      const std::size_t p = sortie.size(), q = secondaire.size();
      sortie.resize(p + (j - i));
      secondaire.resize(q + (j - i));
      for (std::size_t k = 0; k < j - i; ++k) {
        const auto o = static_cast<unsigned char>(texte[i + k]);
        sortie[p + k] = static_cast<char>(ascii.primaire[o]);
        secondaire[q + k] = static_cast<char>(ascii.secondaire[o]);
      }
      i = j;
      continue;
    }
    // A malformed sequence that decodes into the ASCII range weighs as that character.
    const PoidsCaractere p = peser(lireCaractere(texte, i));
    sortie.append(reinterpret_cast<const char*>(p.primaires), p.nombrePrimaires);
    secondaire.append(reinterpret_cast<const char*>(p.secondaires), p.nombreSecondaires);
  }
  sortie.push_back('\0');
  sortie += secondaire;
}

std::string cleCollation(std::string_view texte) {
  std::string cle, secondaire;
  cle.reserve(2 * texte.size() + 1);
  ajouterCleCollation(texte, cle, secondaire);
  return cle;
}

int comparerTextes(std::string_view a, std::string_view b) {
  const int r = cleCollation(a).compare(cleCollation(b));
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

namespace {

// <0, 0 or >0 as key `a` sorts before, with or after key `b`, each read as followed by zero bytes.
int comparerCles(std::string_view a, std::string_view b) {
  const std::size_t commun = std::min(a.size(), b.size());
  if (const int c = commun == 0 ? 0 : std::memcmp(a.data(), b.data(), commun); c != 0) return c;
  const std::string_view reste = a.size() > commun ? a.substr(commun) : b.substr(commun);
  if (reste.find_first_not_of('\0') == std::string_view::npos) return 0;
  return a.size() > commun ? 1 : -1;
}

// A list given mostly in order (a file's lots numbered 1 to 9999 then 10000 on, animals entered in
// the order of their numbers) is a few runs already sorted: merged, they cost a comparison or two
// per item instead of a sort. The order of such a list of `nombre` items (`comparer(a, b)`: <0, 0
// or >0 as item a sorts before, with or after item b), none for a list of more runs than that.
constexpr std::size_t kSuitesFusionnees = 16;
template <class Comparer>
std::optional<std::vector<std::uint32_t>> ordreParSuites(std::size_t nombre, Comparer&& comparer) {
  std::vector<std::size_t> debuts{0};
  for (std::size_t i = 1; i < nombre; ++i)
    if (comparer(static_cast<std::uint32_t>(i - 1), static_cast<std::uint32_t>(i)) > 0) {
      if (debuts.size() == kSuitesFusionnees) return std::nullopt;
      debuts.push_back(i);
    }
  std::vector<std::uint32_t> ordre(nombre);
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<std::uint32_t>(i);
  debuts.push_back(nombre);
  // The two neighbouring runs that hold the fewest items merged first, until one is left: a few
  // short runs before long ones (names, then numbered ones) cost little more than the long ones'
  // merge. A merge takes the earlier run's item first among equal ones, so equal items keep their
  // order.
  const auto avant = [&](std::uint32_t a, std::uint32_t b) { return comparer(a, b) < 0; };
  while (debuts.size() > 2) {
    std::size_t k = 0;
    for (std::size_t j = 1; j + 2 < debuts.size(); ++j)
      if (debuts[j + 2] - debuts[j] < debuts[k + 2] - debuts[k]) k = j;
    std::inplace_merge(ordre.begin() + static_cast<std::ptrdiff_t>(debuts[k]),
                       ordre.begin() + static_cast<std::ptrdiff_t>(debuts[k + 1]),
                       ordre.begin() + static_cast<std::ptrdiff_t>(debuts[k + 2]), avant);
    debuts.erase(debuts.begin() + static_cast<std::ptrdiff_t>(k + 1));
  }
  return ordre;
}

// Two texts compared as their collation keys compare, most often without making the keys: a key
// begins with one primary weight per ASCII character, so the first place where both texts hold
// ASCII characters of different primary weights decides. Texts alike up to a character past ASCII
// or to the end of one of them are compared by their keys, made in the caller's buffers.
class ComparaisonTextes {
 public:
  int operator()(std::string_view a, std::string_view b) {
    const TablePoidsAscii& ascii = poidsAscii();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
      if ((ca | cb) & 0x80) break;
      if (ascii.primaire[ca] != ascii.primaire[cb]) return ascii.primaire[ca] < ascii.primaire[cb] ? -1 : 1;
    }
    cleA_.clear();
    cleB_.clear();
    ajouterCleCollation(a, cleA_, secondaire_);
    ajouterCleCollation(b, cleB_, secondaire_);
    const int r = cleA_.compare(cleB_);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  }

 private:
  std::string cleA_, cleB_, secondaire_;
};

}  // namespace

std::vector<std::uint32_t> ordreCollationVues(const std::vector<std::string_view>& textes) {
  // Texts made of digits alone (dates "yyyymmdd", numbers) sort as their bytes do: their collation
  // keys would order them the same way, so they are their own keys. Any other text goes by its key.
  const bool chiffres = std::all_of(textes.begin(), textes.end(), [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  });
  if (chiffres && std::all_of(textes.begin(), textes.end(), [](std::string_view t) { return t.size() <= 8; })) {
    // Short keys (dates, small numbers): each whole in one number, a digit or the end of the text
    // per place (eleven values: the end before "0"), the first place weighing most; equal ones in
    // the texts' order.
    const std::size_t nombre = textes.size();
    std::vector<std::uint32_t> valeurs(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
      const std::string_view t = textes[i];
      std::uint32_t v = 0;
      for (std::size_t k = 0; k < 8; ++k) v = v * 11 + (k < t.size() ? static_cast<std::uint32_t>(t[k] - '0') + 1 : 0u);
      valeurs[i] = v;
    }
    // Sorted ten bits at a time from the lowest (11^8 < 2^30): each pass keeps the order of the
    // texts it is given among equal bits, so equal keys end in the texts' order.
    std::vector<std::uint32_t> ordre(nombre), suite(nombre);
    for (std::size_t i = 0; i < nombre; ++i) ordre[i] = static_cast<std::uint32_t>(i);
    for (unsigned decalage = 0; decalage < 30; decalage += 10) {
      std::vector<std::uint32_t> debuts(1025, 0);
      for (const std::uint32_t i : ordre) ++debuts[((valeurs[i] >> decalage) & 1023u) + 1];
      for (std::size_t b = 1; b < debuts.size(); ++b) debuts[b] += debuts[b - 1];
      for (const std::uint32_t i : ordre) suite[debuts[(valeurs[i] >> decalage) & 1023u]++] = i;
      ordre.swap(suite);
    }
    return ordre;
  }
  // Texts given in a few sorted runs are merged as they are, most comparisons made on their first
  // characters, without a key for each text.
  if (!chiffres) {
    ComparaisonTextes comparer;
    if (auto ordre = ordreParSuites(textes.size(),
                                    [&](std::uint32_t a, std::uint32_t b) { return comparer(textes[a], textes[b]); }))
      return std::move(*ordre);
  }
  // Every key in one piece of memory.
  std::string cles;
  std::size_t total = 0;
  for (const auto& t : textes) total += (chiffres ? 1 : 2) * t.size() + 1;
  cles.reserve(total);
  std::vector<std::size_t> fins;
  fins.reserve(textes.size());
  std::string secondaire;
  for (const auto& t : textes) {
    if (chiffres)
      cles.append(t);
    else
      ajouterCleCollation(t, cles, secondaire);
    fins.push_back(cles.size());
  }
  std::vector<std::string_view> vues;
  vues.reserve(textes.size());
  std::size_t debut = 0;
  for (const std::size_t fin : fins) {
    vues.push_back(std::string_view(cles).substr(debut, fin - debut));
    debut = fin;
  }
  return ordreOctets(vues);
}

std::vector<std::uint32_t> ordreCollationStockes(const std::vector<std::string_view>& stockes) {
  // Each byte's weights from the table, in one pass over each text: its primary weights into its
  // key, its secondary ones aside, put after the zero byte once the text is done. Weights are copied
  // four and two bytes at a time, the key going on only by those that count. The keys lie end to
  // end in one piece of memory, as large as the longest keys could be: only what they hold is
  // written.
  const std::array<PoidsCaractere, 256>& poids = poidsCp1252();
  std::size_t total = 4, longueur = 0;
  for (const std::string_view t : stockes) {
    total += 6 * t.size() + 1;
    longueur = std::max(longueur, t.size());
  }
  const auto cles = std::make_unique_for_overwrite<char[]>(total);
  const auto secondaires = std::make_unique_for_overwrite<char[]>(2 * longueur + 2);
  std::vector<std::string_view> vues;
  vues.reserve(stockes.size());
  char* q = cles.get();
  for (const std::string_view t : stockes) {
    char* const debut = q;
    char* r = secondaires.get();
    for (const char o : t) {
      const PoidsCaractere& p = poids[static_cast<unsigned char>(o)];
      std::memcpy(q, p.primaires, 4);
      std::memcpy(r, p.secondaires, 2);
      q += p.nombrePrimaires;
      r += p.nombreSecondaires;
    }
    *q++ = '\0';
    const auto n = static_cast<std::size_t>(r - secondaires.get());
    std::memcpy(q, secondaires.get(), n);
    q += n;
    vues.emplace_back(debut, static_cast<std::size_t>(q - debut));
  }
  return ordreOctets(vues);
}

std::vector<std::uint32_t> ordreOctets(const std::vector<std::string_view>& cles) {
  if (auto ordre =
          ordreParSuites(cles.size(), [&](std::uint32_t a, std::uint32_t b) { return comparerCles(cles[a], cles[b]); }))
    return std::move(*ordre);
  // Sorted eight bytes at a time, read as one big-endian number (zeros past a key's end): the keys
  // alike so far, by their next eight bytes, one byte at a time from the least weighty, each pass
  // keeping the order it is given among equal bytes (a byte alike in every key costs no pass), so
  // that equal heads stay in the order of the keys. Keys alike over those eight bytes that go on
  // past them are sorted again on the next eight; the others are equal keys, left in their order.
  // A few keys are put in order one by one.
  struct Rang {
    std::uint64_t tete;
    std::uint32_t indice;
  };
  const std::size_t nombre = cles.size();
  std::vector<Rang> rangs(nombre), autres(nombre);
  for (std::size_t i = 0; i < nombre; ++i) rangs[i] = {0, static_cast<std::uint32_t>(i)};
  const auto lireTete = [&cles](std::uint32_t indice, std::size_t decalage) {
    const std::string_view c = cles[indice];
    unsigned char octets[8] = {};
    if (decalage < c.size()) std::memcpy(octets, c.data() + decalage, std::min<std::size_t>(8, c.size() - decalage));
    std::uint64_t tete = 0;
    for (const unsigned char o : octets) tete = (tete << 8) | o;
    return tete;
  };
  struct Tranche {
    std::size_t debut, fin, decalage;
  };
  constexpr std::size_t kPeuDeCles = 64;
  std::vector<Tranche> aTrier{{0, nombre, 0}};
  while (!aTrier.empty()) {
    const Tranche t = aTrier.back();
    aTrier.pop_back();
    const std::size_t taille = t.fin - t.debut;
    Rang* de = rangs.data() + t.debut;
    for (std::size_t k = 0; k < taille; ++k) de[k].tete = lireTete(de[k].indice, t.decalage);
    if (taille < kPeuDeCles) {
      // Each key moved before the greater ones ahead of it: equal heads keep their order.
      for (std::size_t k = 1; k < taille; ++k) {
        const Rang r = de[k];
        std::size_t j = k;
        for (; j > 0 && de[j - 1].tete > r.tete; --j) de[j] = de[j - 1];
        de[j] = r;
      }
    } else {
      std::uint32_t comptes[8][256] = {};
      for (std::size_t k = 0; k < taille; ++k)
        for (unsigned b = 0; b < 8; ++b) ++comptes[b][(de[k].tete >> (8 * b)) & 0xFFu];
      Rang* vers = autres.data() + t.debut;
      for (unsigned b = 0; b < 8; ++b) {
        std::uint32_t* places = comptes[b];
        if (places[(de[0].tete >> (8 * b)) & 0xFFu] == taille) continue;
        std::uint32_t place = 0;
        for (unsigned v = 0; v < 256; ++v) place += std::exchange(places[v], place);
        for (std::size_t k = 0; k < taille; ++k) vers[places[(de[k].tete >> (8 * b)) & 0xFFu]++] = de[k];
        std::swap(de, vers);
      }
      if (de != rangs.data() + t.debut) std::copy(de, de + taille, rangs.data() + t.debut);
    }
    for (std::size_t a = t.debut; a < t.fin;) {
      std::size_t b = a + 1;
      bool suite = cles[rangs[a].indice].size() > t.decalage + 8;
      while (b < t.fin && rangs[b].tete == rangs[a].tete) {
        suite = suite || cles[rangs[b].indice].size() > t.decalage + 8;
        ++b;
      }
      if (b - a > 1 && suite) aTrier.push_back({a, b, t.decalage + 8});
      a = b;
    }
  }
  std::vector<std::uint32_t> ordre;
  ordre.reserve(nombre);
  for (const Rang& r : rangs) ordre.push_back(r.indice);
  return ordre;
}

std::vector<std::uint32_t> ordreCollation(const std::vector<std::string>& textes) {
  return ordreCollationVues(std::vector<std::string_view>(textes.begin(), textes.end()));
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
