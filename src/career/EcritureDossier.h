#pragma once
// How the lines of a career dossier are written, shared by the building of one dossier
// (DossierCarriere.cpp) and the reading of the files for every dossier (LectureDossiers.cpp): the
// fields each line shows, the pieces of a line written into room made once, the texts of the
// animal's own records, the dossier being built.
#include "DossierCarriere.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#ifdef __linux__
#include <sched.h>
#endif

#include "Animaux.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "Fichiers.h"
#include "FichierEnregistrements.h"
#include "NumerosTextes.h"
#include "Octets.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"


namespace korvel::carriere {


// Widths of the fields shown at their full stored width.
constexpr std::size_t kLargeurDate = 10;
constexpr std::size_t kLargeurNumero = 20;
constexpr std::size_t kLargeurLibelle = 40;

// The two blanks every row begins with.
constexpr std::string_view kMarge = "  ";

// A text field as it is shown: up to its first zero byte (texteEcrit), looked at sixteen bytes at a
// time, the last block overlapping those before it (every field of every row goes through here).
[[gnu::always_inline]] inline std::string_view avantZero(std::string_view s) {
  const char* p = s.data();
  const std::size_t n = s.size();
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i zeros = _mm_setzero_si128();
    for (std::size_t i = 0;; i += 16) {
      if (i + 16 > n) i = n - 16;
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      if (const unsigned z = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zeros))))
        return std::string_view(p, i + static_cast<std::size_t>(__builtin_ctz(z)));
      if (i + 16 == n) return s;
    }
  }
#endif
  if (n >= 8) {
    // Two words, the second overlapping the first; the lowest flagged byte is the first zero.
    constexpr std::uint64_t kUns = 0x0101010101010101ULL, kHauts = 0x8080808080808080ULL;
    for (const std::size_t i : {std::size_t{0}, n - 8}) {
      std::uint64_t v;
      std::memcpy(&v, p + i, 8);
      if (const std::uint64_t z = (v - kUns) & ~v & kHauts)
        return std::string_view(p, i + static_cast<std::size_t>(__builtin_ctzll(z)) / 8);
    }
    return s;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] == '\0') return std::string_view(p, i);
  return s;
}

// Whether one of the bytes of `s` is 0x80 or above (else its characters are its bytes).
inline bool octetHaut(std::string_view s) {
  const char* p = s.data();
  const std::size_t n = s.size();
#if defined(__SSE2__)
  if (n >= 16) {
    int hauts = 0;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) hauts |= _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    if (i < n) hauts |= _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)));
    return hauts != 0;
  }
#endif
  constexpr std::uint64_t kHauts = 0x8080808080808080ULL;
  if (n >= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
    return ((a | b) & kHauts) != 0;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80) return true;
  return false;
}

// Whether the `n` bytes at `p` (8 to 64 of them) hold no zero byte, and the length of their text
// without the blanks that pad it, `haut` telling whether one of its bytes is 0x80 or above: the
// fields of an animal's own records, read for every dossier, looked at 16 bytes at a time, the last
// block overlapping the others (a field under 16 bytes as its first and its last eight). Past the
// text there are only blanks, so the high bytes and the zero bytes of the text are those of all its
// bytes.
#if defined(__SSE2__)
[[gnu::always_inline]] inline bool analyserSansZero(const char* p, std::size_t n, std::size_t& longueur, bool& haut) {
  const __m128i blancs = _mm_set1_epi8(' ');
  if (n < 16) {
    // Its first eight bytes, then its last eight (bytes n - 16 + 8 to n - 1 of the field).
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + n - 8, 8);
    const __m128i v = _mm_set_epi64x(static_cast<long long>(b), static_cast<long long>(a));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) != 0) return false;
    haut = _mm_movemask_epi8(v) != 0;
    const unsigned nonBlancs = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blancs))) & 0xFFFFu;
    if (nonBlancs > 0xFFu)
      longueur = n - 16 + 32 - static_cast<std::size_t>(__builtin_clz(nonBlancs));
    else
      longueur = nonBlancs != 0 ? 32 - static_cast<std::size_t>(__builtin_clz(nonBlancs)) : 0;
    return true;
  }
  // The blocks' bytes other than blanks, one bit each at its place in the field.
  std::uint64_t nonBlancs = 0;
  const auto bloc = [&](std::size_t d) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + d));
    nonBlancs |=
        static_cast<std::uint64_t>(~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blancs))) & 0xFFFFu) << d;
    return v;
  };
  __m128i plusPetits = bloc(n - 16), ou = plusPetits;
  for (std::size_t d = 0; d + 16 < n; d += 16) {
    const __m128i v = bloc(d);
    plusPetits = _mm_min_epu8(plusPetits, v);
    ou = _mm_or_si128(ou, v);
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(plusPetits, _mm_setzero_si128())) != 0) return false;
  haut = _mm_movemask_epi8(ou) != 0;
  longueur = nonBlancs != 0 ? static_cast<std::size_t>(64 - __builtin_clzll(nonBlancs)) : 0;
  return true;
}
#endif

// A text as shown (already cut at its first zero byte), without blanks at either end.
[[gnu::always_inline]] inline std::string_view sansBlancs(std::string_view s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string_view(s.data() + debut, s.find_last_not_of(' ') - debut + 1);
}

// A stored text as shown, trimmed.
[[gnu::always_inline]] inline std::string_view rogneeVue(std::string_view s) { return sansBlancs(avantZero(s)); }

inline std::string rognee(std::string_view s) { return std::string(rogneeVue(s)); }

// --- Writing a line -------------------------------------------------------------------------------
// The printing of every dossier writes some 650,000 lines: each is written piece by piece straight
// where it is kept (an Ecriture on the slate that keeps it), or into room made once.

// Text kept in blocks that never move (the rows view them): the rows written for the dossier
// being built, which serve again for the next dossier, or the lines of a whole file. A line
// written by an Ecriture on the slate is written straight into its free room, and kept there
// without a copy.
class Ardoise {
 public:
  void vider() {
    bloc_ = 0;
    fin_ = blocs_.empty() ? nullptr : blocs_[0].octets.get();
    limite_ = blocs_.empty() ? nullptr : fin_ + blocs_[0].taille;
  }
  // `t` kept: where it lies when it was just written into the free room (Ecriture on this slate),
  // else copied there.
  std::string_view garder(std::string_view t) {
    if (t.data() == fin_ && static_cast<std::size_t>(limite_ - fin_) >= t.size()) {
      fin_ += t.size();
      return t;
    }
    if (static_cast<std::size_t>(limite_ - fin_) < t.size()) blocSuivant(t.size());
    char* p = fin_;
    if (!t.empty()) std::memcpy(p, t.data(), t.size());
    fin_ += t.size();
    return {p, t.size()};
  }
  // The free room: from libre() to limite().
  char* libre() const { return fin_; }
  char* limite() const { return limite_; }
  // On in the next block with room for `n` bytes, made when there is none; the free room is then
  // the whole of that block.
  [[gnu::noinline]] void blocSuivant(std::size_t n) {
    for (std::size_t b = fin_ ? bloc_ + 1 : bloc_;; ++b) {
      if (b == blocs_.size()) {
        const std::size_t taille = std::max(kTailleBloc, n);
        blocs_.push_back({std::make_unique_for_overwrite<char[]>(taille), taille});
      }
      if (blocs_[b].taille >= n) {
        bloc_ = b;
        fin_ = blocs_[b].octets.get();
        limite_ = fin_ + blocs_[b].taille;
        return;
      }
    }
  }

 private:
  static constexpr std::size_t kTailleBloc = 64 * 1024;
  struct Bloc {
    std::unique_ptr<char[]> octets;
    std::size_t taille = 0;
  };
  std::vector<Bloc> blocs_;
  std::size_t bloc_ = 0;
  char* fin_ = nullptr;  // the free room of block bloc_ (none yet: nullptr)
  char* limite_ = nullptr;
};

class Ecriture {
 public:
  Ecriture() = default;
  // Lines written straight into the free room of `ardoise`, which keeps the line just written
  // where it lies (Ardoise::garder). Each line begins with vider().
  explicit Ecriture(Ardoise& ardoise) : ardoise_(&ardoise) {}
  Ecriture(const Ecriture&) = delete;
  Ecriture& operator=(const Ecriture&) = delete;

  void vider() {
    if (ardoise_) {
      debut_ = fin_ = ardoise_->libre();
      limite_ = ardoise_->limite();
    } else {
      fin_ = debut_;
    }
  }
  [[gnu::always_inline]] Ecriture& operator<<(std::string_view s) {
    // An empty text has no bytes to copy, and may come without an address.
    if (s.empty()) return *this;
    place(s.size());
    // The pieces of a line are mostly a few bytes long (a field, a blank or two, a label).
    copierCourt(fin_, s.data(), s.size());
    fin_ += s.size();
    return *this;
  }
  void blancs(std::size_t n) {
    place(n);
    remplirDeBlancs(fin_, n);
    fin_ += n;
  }
  std::string_view texte() const { return {debut_, static_cast<std::size_t>(fin_ - debut_)}; }

 private:
  // Up to 64 blanks written in place by moves that may overlap, without a call to the library.
  [[gnu::always_inline]] static void remplirDeBlancs(char* d, std::size_t n) {
    static constexpr char kBlancs[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (n > 64) {
      std::memset(d, ' ', n);
      return;
    }
    if (n > 32) {
      std::memcpy(d, kBlancs, 16);
      std::memcpy(d + 16, kBlancs, 16);
      std::memcpy(d + n - 32, kBlancs, 16);
      std::memcpy(d + n - 16, kBlancs, 16);
    } else if (n >= 16) {
      std::memcpy(d, kBlancs, 16);
      std::memcpy(d + n - 16, kBlancs, 16);
    } else if (n >= 8) {
      std::memcpy(d, kBlancs, 8);
      std::memcpy(d + n - 8, kBlancs, 8);
    } else if (n >= 4) {
      std::memcpy(d, kBlancs, 4);
      std::memcpy(d + n - 4, kBlancs, 4);
    } else {
      for (std::size_t i = 0; i < n; ++i) d[i] = ' ';
    }
  }
  [[gnu::always_inline]] void place(std::size_t n) {
    if (static_cast<std::size_t>(limite_ - fin_) < n) agrandir(n);
  }
  // A line longer than the room left: on in a larger room (on the slate, the next block).
  [[gnu::noinline]] void agrandir(std::size_t n) {
    const std::size_t ecrit = static_cast<std::size_t>(fin_ - debut_);
    char* plus;
    std::size_t taille;
    if (ardoise_) {
      ardoise_->blocSuivant(std::max<std::size_t>(2 * (ecrit + n), 4096));
      plus = ardoise_->libre();
      taille = static_cast<std::size_t>(ardoise_->limite() - plus);
      if (ecrit > 0) std::memmove(plus, debut_, ecrit);
    } else {
      std::string grand(2 * (ecrit + n), '\0');
      if (ecrit > 0) std::memcpy(grand.data(), debut_, ecrit);
      grand_ = std::move(grand);
      plus = grand_.data();
      taille = grand_.size();
    }
    debut_ = plus;
    fin_ = debut_ + ecrit;
    limite_ = debut_ + taille;
  }

  Ardoise* ardoise_ = nullptr;
  char local_[2048];
  std::string grand_;
  char* debut_ = local_;
  char* fin_ = local_;
  char* limite_ = local_ + sizeof local_;
};

// A text as shown (already cut at its first zero byte) at its full width: cut or filled out with
// blanks to `largeur` characters (completerA).
inline void ajouterPleineMontree(Ecriture& e, std::string_view s, std::size_t largeur) {
  if (s.size() <= largeur) {
    // No more characters than bytes: never cut. Its characters are its bytes but the UTF-8
    // continuation bytes (10xxxxxx), which only a text with a byte of 0x80 or above has.
    std::size_t suites = 0;
    if (octetHaut(s))
      for (const char c : s) suites += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    e << s;
    e.blancs(largeur - (s.size() - suites));
    return;
  }
  std::size_t compte = 0, i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (compte == largeur) break;
    ++compte;
  }
  e << s.substr(0, i);
  e.blancs(largeur - compte);
}

// A stored text as shown at its full width: up to its first zero byte, cut or filled out.
inline void ajouterPleine(Ecriture& e, std::string_view s, std::size_t largeur) {
  ajouterPleineMontree(e, avantZero(s), largeur);
}

// A text field of a line that shows it at its full width: the text as shown (cut at its first zero
// byte) and, read from a slot, its stored bytes whole when they are plain ASCII without a zero byte.
// These are the text filled out with the blanks that pad it: the text at its full width itself when
// the field is as wide as that, written as they are.
struct TextePlein {
  std::string_view texte;
  std::string_view stocke;  // empty, or the whole field's bytes
};

[[gnu::always_inline]] inline void ajouterPleine(Ecriture& e, const TextePlein& t, std::size_t largeur) {
  if (t.stocke.size() == largeur)
    e << t.stocke;
  else
    ajouterPleineMontree(e, t.texte, largeur);
}

inline void ajouterEntier(Ecriture& e, long v) {
  char b[24];
  const auto fin = std::to_chars(b, b + sizeof b, v).ptr;
  e << std::string_view(b, static_cast<std::size_t>(fin - b));
}

inline void ajouterDeuxChiffresAuMoins(Ecriture& e, long v) {
  if (v < 0) {
    e << "-";
    v = -v;
  }
  if (v < 10) e << "0";
  ajouterEntier(e, v);
}

// The leading number of a text (texteNombreEnTete) as pieces of the text itself: its sign, its
// whole part without leading zeros ("0" when it has none), its decimals without trailing zeros.
struct NombreEnTete {
  bool negatif = false;
  std::string_view entiere, decimales;
  std::size_t longueur() const { return negatif + entiere.size() + (decimales.empty() ? 0 : 1 + decimales.size()); }
};

inline NombreEnTete nombreEnTeteDe(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  NombreEnTete n;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) n.negatif = s[i++] == '-';
  const auto chiffres = [&] {
    const std::size_t debut = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return s.substr(debut, i - debut);
  };
  n.entiere = chiffres();
  if (i < s.size() && s[i] == '.') {
    ++i;
    n.decimales = chiffres();
  }
  while (!n.entiere.empty() && n.entiere.front() == '0') n.entiere.remove_prefix(1);
  if (n.entiere.empty()) n.entiere = "0";
  while (!n.decimales.empty() && n.decimales.back() == '0') n.decimales.remove_suffix(1);
  // Zero has no sign.
  n.negatif = n.negatif && !(n.entiere == "0" && n.decimales.empty());
  return n;
}

inline void ajouterNombre(Ecriture& e, const NombreEnTete& n) {
  if (n.negatif) e << "-";
  e << n.entiere;
  if (!n.decimales.empty()) e << "." << n.decimales;
}

// The leading number of a stored text right-aligned in four places.
inline void ajouterQuatrePlaces(Ecriture& e, std::string_view s) {
  const NombreEnTete n = nombreEnTeteDe(avantZero(s));
  if (n.longueur() < 4) e.blancs(4 - n.longueur());
  ajouterNombre(e, n);
}

// The day of a date as an age counts it: nothing when the date is absent (its leading number 0) or
// is not a date.
inline std::optional<long> jourAge(std::string_view date) {
  if (!datePresente(date)) return std::nullopt;
  const auto d = lireDate(date);
  if (!d) return std::nullopt;
  return numeroJour(*d);
}

// The age piece of a birth or weighing line (ageAnimal from the two days): nothing when either date
// is absent or not a date.
inline void ajouterAge(Ecriture& e, std::optional<long> naissance, std::optional<long> jour) {
  if (!naissance || !jour) return;
  char age[kLongueurTexteAge];
  e << "    Age : " << std::string_view(age, ecrireTexteAge(std::labs(*jour - *naissance), age));
}

// Lines kept one after another in blocks of text that never move (no copy as they grow), each
// known by its view: the lines of a whole file's records without a string per line. The lines can
// be put in another order without moving their text.
class SuiteLignes {
 public:
  void ajouter(std::string_view l) { lignes_.push_back(texte_.garder(l)); }
  // Where the lines are kept: an Ecriture on it writes them in place.
  Ardoise& ardoise() { return texte_; }
  std::size_t nombre() const { return lignes_.size(); }
  std::string_view ligne(std::size_t i) const { return lignes_[i]; }
  // The lines `debut` to `fin` - 1, as they lie.
  std::span<const std::string_view> suite(std::size_t debut, std::size_t fin) const {
    return {lignes_.data() + debut, fin - debut};
  }
  // The lines in groups put in the order `ordre` gives: the group i is the former lines
  // debuts[ordre[i]] to debuts[ordre[i] + 1] - 1. `debuts` then tells where each group begins in the
  // new order, and where the last one ends.
  void ordonnerGroupes(const std::vector<std::uint32_t>& ordre, std::vector<std::uint32_t>& debuts) {
    std::vector<std::string_view> l;
    l.reserve(lignes_.size());
    std::vector<std::uint32_t> nouveaux(ordre.size() + 1);
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      nouveaux[i] = static_cast<std::uint32_t>(l.size());
      l.insert(l.end(), lignes_.begin() + debuts[ordre[i]], lignes_.begin() + debuts[ordre[i] + 1]);
    }
    nouveaux.back() = static_cast<std::uint32_t>(l.size());
    lignes_ = std::move(l);
    debuts = std::move(nouveaux);
  }

 private:
  Ardoise texte_;
  std::vector<std::string_view> lignes_;
};

// --- The fields each line reads -------------------------------------------------------------------
// Texts as the record's decoding gives them (UTF-8, without the blanks that pad them on the right),
// from a record in memory or straight from a slot's bytes; those shown at their full width as
// TextePlein.

struct VueEvenement {
  TextePlein evenement, dateEvenement;
  std::string_view numNationalPere, reserve1, racePere, identitesAgneaux;
  TextePlein intervenant;
  std::string_view observation;
  std::int16_t typeEvenement = 0, rangAgnelage = 0, nbAgneaux = 0, numMedic = 0, numOrdo = 0;
};

struct VueIntervention {
  TextePlein objet, dateInter;
  std::string_view numOrdonnance, analyses, observation, intervenant;
};

struct VuePeseeEnregistree {
  std::string_view aptitude, datePesee, poidsIndividuel, ecartPoids, gmq, observation;
  std::int16_t niveau = 0;
};

inline VueEvenement vue(const EnrRepro& r) {
  return {{avantZero(r.Evenement), {}},
          {avantZero(r.DateEvenement), {}},
          r.NumNationalPere,
          r.Reserve1,
          r.RacePere,
          r.IdentitesAgneaux,
          {avantZero(r.Intervenant), {}},
          r.Observation,
          r.TypeEvenement,
          r.RangAgnelage,
          r.NbAgneaux,
          r.NumMedic,
          r.NumOrdo};
}

inline VueIntervention vue(const EnrMedic& m) {
  return {{avantZero(m.Objet), {}},
          {avantZero(m.DateInter), {}},
          m.NumOrdonnance,
          m.Analyses,
          m.Observation,
          m.Intervenant};
}

inline VuePeseeEnregistree vue(const EnrViande& v) {
  return {v.Aptitude, v.DatePesee, v.PoidsIndividuel, v.EcartPoids, v.Gmq, v.Observation, v.Niveau};
}

// Text fields of a slot's bytes, decoded as the record's layout decodes them; a plain ASCII text is
// not copied at all. The texts given stay valid until recommencer().
// The texts of a farm that are not plain ASCII are mostly the same few again and again (a breed, a
// treatment, a place): each is kept decoded with its stored bytes, and the same bytes met again give
// the same text without being decoded again.
class TextesSlot {
 public:
  void recommencer() {
    suivant_ = 0;
    ++tour_;
  }
  template <class T>
  std::string_view texte(const char* slot, const Champ<T>& c) {
    return texte(slot + c.position, static_cast<std::size_t>(c.largeur));
  }
  // The text stored in the `largeur` bytes at `p`.
  std::string_view texte(const char* p, std::size_t largeur) {
    bool haut = false;
    const std::size_t n = analyserTexte(p, largeur, haut);
    if (!haut) return {p, n};
    return decode(std::string_view(p, n));
  }
  // That text as shown: up to its first zero byte (avantZero of texte()), with the field's bytes
  // whole when they are plain ASCII without a zero byte. The bytes after a zero byte are not
  // decoded: their decoding has none (a byte of 0x80 or above gives two or three bytes that are not
  // zero), so the text shown is the decoding of the bytes before it.
  [[gnu::always_inline]] TextePlein plein(const char* p, std::size_t largeur) {
#if defined(__SSE2__)
    std::size_t n = 0;
    bool haut = false;
    if (largeur >= 8 && largeur <= 64 && analyserSansZero(p, largeur, n, haut)) {
      if (!haut) return {std::string_view(p, n), std::string_view(p, largeur)};
      return {decode(std::string_view(p, n)), {}};
    }
#endif
    return {avantZero(texte(p, largeur)), {}};
  }
  template <class T>
  TextePlein plein(const char* slot, const Champ<T>& c) {
    return plein(slot + c.position, static_cast<std::size_t>(c.largeur));
  }
  [[gnu::always_inline]] std::string_view montre(const char* p, std::size_t largeur) { return plein(p, largeur).texte; }

 private:
  // A text decoded with its stored bytes, and the last round (from one recommencer() to the next)
  // in which it was given: a text given in this round is not replaced before the next one.
  struct Connu {
    std::string octets, texte;
    std::uint64_t tour = 0;
  };
  static constexpr std::size_t kConnus = 64;

  static std::size_t place(std::string_view o) {
    std::uint64_t h = o.size();
    if (o.size() >= 8) {
      std::uint64_t a, b;
      std::memcpy(&a, o.data(), 8);
      std::memcpy(&b, o.data() + o.size() - 8, 8);
      h ^= a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
    } else {
      for (const char c : o) h = h * 0x100000001B3ULL + static_cast<unsigned char>(c);
      h *= 0x9E3779B97F4A7C15ULL;
    }
    return static_cast<std::size_t>(h >> 58);
  }

  // Whether `a` holds the bytes `o`: a field's few dozen bytes compared eight at a time, the last
  // word overlapping the others, without a call to the library.
  static bool memesOctets(const std::string& a, std::string_view o) {
    const std::size_t n = o.size();
    if (a.size() != n) return false;
    const char* x = a.data();
    const char* y = o.data();
    if (n < 8) return std::equal(x, x + n, y);
    const auto mot = [](const char* p) {
      std::uint64_t m;
      std::memcpy(&m, p, 8);
      return m;
    };
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (mot(x + i) != mot(y + i)) return false;
    return mot(x + n - 8) == mot(y + n - 8);
  }

  [[gnu::noinline]] std::string_view decode(std::string_view o) {
    Connu& c = connus_[place(o)];
    if (memesOctets(c.octets, o)) {
      c.tour = tour_;
      return c.texte;
    }
    if (c.tour != tour_) {
      c.octets.assign(o);
      depuisCp1252Dans(o, c.texte);
      c.tour = tour_;
      return c.texte;
    }
    // Its place holds a text given in this round: this one is decoded into room of its own.
    if (suivant_ == tampons_.size()) tampons_.emplace_back();
    std::string& t = tampons_[suivant_++];
    depuisCp1252Dans(o, t);
    return t;
  }

  std::array<Connu, kConnus> connus_;  // 64 places: a text's place is taken from its bytes
  std::uint64_t tour_ = 1;
  std::deque<std::string> tampons_;  // a deque: the texts already given stay where they are
  std::size_t suivant_ = 0;
};

// --- The lines of each record ---------------------------------------------------------------------
// Each line begins with `marge` (nothing for the lines a window or a test asks for, the rows' two
// blanks for the lines kept for the dossiers) and goes to `sortie(texte)`.

// The line of the margin, then `avant` and `texte` without blanks at either end, when that text is
// not empty.
template <class Sortie>
void ecrireSiRenseigne(std::string_view marge, std::string_view avant, std::string_view texte, Ecriture& e,
                       Sortie&& sortie) {
  if (const auto t = rogneeVue(texte); !t.empty()) {
    e.vider();
    e << marge << avant << t;
    sortie(e.texte());
  }
}

template <class Sortie>
void ecrireEvenement(const VueEvenement& r, bool avecAgneaux, std::string_view marge, Ecriture& e, Sortie&& sortie) {
  e.vider();
  e << marge;
  ajouterPleine(e, r.evenement, kLargeurLibelle);
  e << "    le ";
  ajouterPleine(e, r.dateEvenement, kLargeurDate);
  if (r.typeEvenement == 9) {
    e << "  (Rang : ";
    ajouterEntier(e, r.rangAgnelage);
    e << ")    ";
  }
  if (r.typeEvenement >= 2 && r.typeEvenement <= 4)
    e << "    Père : " << rogneeVue(r.numNationalPere) << "    " << rogneeVue(r.reserve1) << "    " << rogneeVue(r.racePere);
  sortie(e.texte());

  if (avecAgneaux && r.nbAgneaux > 0) {
    e.vider();
    e << marge << "    Nb agneaux : ";
    ajouterEntier(e, r.nbAgneaux);
    e << "   Identités : " << rogneeVue(r.identitesAgneaux);
    sortie(e.texte());
  }

  e.vider();
  e << marge;
  if (!sansBlancs(r.intervenant.texte).empty()) ajouterPleine(e, r.intervenant, kLargeurLibelle);
  if (r.numMedic > 0) e << "    Intervention";
  if (r.numOrdo > 0) {
    e << "    Ordonnance : ";
    ajouterEntier(e, r.numOrdo);
  }
  if (!rogneeVue(e.texte()).empty()) sortie(e.texte());
  ecrireSiRenseigne(marge, {}, r.observation, e, sortie);
}

template <class Sortie>
void ecrireIntervention(const VueIntervention& m, std::string_view marge, Ecriture& e, Sortie&& sortie) {
  e.vider();
  e << marge;
  ajouterPleine(e, m.objet, kLargeurLibelle);
  e << "    le ";
  ajouterPleine(e, m.dateInter, kLargeurDate);
  sortie(e.texte());

  e.vider();
  e << marge;
  if (const auto o = rogneeVue(m.numOrdonnance); !o.empty()) e << "Ordonnance : " << o;
  if (const auto x = rogneeVue(m.analyses); !x.empty()) e << "    Analyses : " << x;
  if (!rogneeVue(e.texte()).empty()) sortie(e.texte());
  ecrireSiRenseigne(marge, {}, m.observation, e, sortie);
  ecrireSiRenseigne(marge, "Intervenant : ", m.intervenant, e, sortie);
}

// A weighing as four pieces, each given whether empty or not: its aptitude line, its date, the end
// of its weighing line, its remark line (the last three empty when it has no weighing line; a line
// without text is empty, without its `marge`).
struct DrapeauxPesee {
  bool ouvreSection = false, listee = false;
};

template <class Sortie>
DrapeauxPesee ecrirePesee(const VuePeseeEnregistree& v, std::string_view marge, Ecriture& e, Sortie&& sortie) {
  DrapeauxPesee d;
  const bool aptitude = !rogneeVue(v.aptitude).empty();
  d.ouvreSection = aptitude || nombreEnTete(avantZero(v.gmq)) != 0;
  e.vider();
  if (aptitude) {
    e << marge << "Aptitudes : ";
    ajouterPleine(e, v.aptitude, kLargeurLibelle);
    e << "    ";
    ajouterEntier(e, v.niveau);
  }
  sortie(e.texte());
  d.listee = !rogneeVue(v.poidsIndividuel).empty();
  sortie(d.listee ? avantZero(v.datePesee) : std::string_view());
  e.vider();
  if (d.listee) {
    e << "    ";
    ajouterQuatrePlaces(e, v.poidsIndividuel);
    e << " kg    (Ecart/Type : ";
    ajouterQuatrePlaces(e, v.ecartPoids);
    e << " kg)    GMQ : ";
    ajouterQuatrePlaces(e, v.gmq);
  }
  sortie(e.texte());
  e.vider();
  if (const auto obs = rogneeVue(v.observation); d.listee && !obs.empty()) e << marge << obs;
  sortie(e.texte());
  return d;
}

// --- The animal's own records ---------------------------------------------------------------------

// The fields the dossier shows of the animal's own records (those of FicheAnimal), as texts shown
// (each cut at its first zero byte: the dossier does not look for one again): views on a fiche's
// strings, or, for the dossiers of every animal, on the bytes of the slots just read (a plain ASCII
// text is not copied; another is decoded into room used again).
struct VueFiche {
  std::string_view numNational, ordre, sexe, race, categorie, dateEntree, origine, dateNaissance, poidsNaissance,
      intervenant, lot, localisation1, localisation2;
  std::int16_t bande = 0, destination = 0, sevre = 0;
  struct Parent {
    TextePlein numNational, nom, race;
  };
  Parent parents[2];
  std::int16_t inscription = 0;
  std::string_view categorieSortie, dateSortie, destinationSortie;
};

// The text fields the fiche keeps of each record, and where the fiche and its view keep them (a
// view's text shown at its full width as a TextePlein).
template <class F, class V, class M = std::string_view>
struct TexteFiche {
  std::string_view nom;
  std::string F::*fiche;
  M V::*vue;
};

constexpr TexteFiche<FicheAnimal, VueFiche> kTextesIdentite[] = {
    {"NumNational", &FicheAnimal::numNational, &VueFiche::numNational},
    {"Ordre", &FicheAnimal::ordre, &VueFiche::ordre},
    {"Sexe", &FicheAnimal::sexe, &VueFiche::sexe},
    {"Race", &FicheAnimal::race, &VueFiche::race},
    {"Categorie", &FicheAnimal::categorie, &VueFiche::categorie},
    {"DateEntree", &FicheAnimal::dateEntree, &VueFiche::dateEntree},
    {"Origine", &FicheAnimal::origine, &VueFiche::origine},
    {"DateNaissance", &FicheAnimal::dateNaissance, &VueFiche::dateNaissance},
    {"PoidsNaissance", &FicheAnimal::poidsNaissance, &VueFiche::poidsNaissance},
    {"Intervenant", &FicheAnimal::intervenant, &VueFiche::intervenant},
    {"Lot", &FicheAnimal::lot, &VueFiche::lot},
    {"Localisation1", &FicheAnimal::localisation1, &VueFiche::localisation1},
    {"Localisation2", &FicheAnimal::localisation2, &VueFiche::localisation2}};
constexpr std::pair<std::string_view, std::int16_t FicheAnimal::*> kEntiersIdentite[] = {
    {"Bande", &FicheAnimal::bande}, {"Destination", &FicheAnimal::destination}, {"Sevre", &FicheAnimal::sevre}};
constexpr TexteFiche<FicheAnimal::Parent, VueFiche::Parent, TextePlein> kTextesParent[] = {
    {"NumNational", &FicheAnimal::Parent::numNational, &VueFiche::Parent::numNational},
    {"Nom", &FicheAnimal::Parent::nom, &VueFiche::Parent::nom},
    {"Race", &FicheAnimal::Parent::race, &VueFiche::Parent::race}};
constexpr TexteFiche<FicheAnimal, VueFiche> kTextesSortie[] = {
    {"CategorieSortie", &FicheAnimal::categorieSortie, &VueFiche::categorieSortie},
    {"DateSortie", &FicheAnimal::dateSortie, &VueFiche::dateSortie},
    {"Destination", &FicheAnimal::destinationSortie, &VueFiche::destinationSortie}};

// The view on a fiche's strings, cut at their first zero byte.
inline VueFiche vue(const FicheAnimal& f) {
  VueFiche v;
  for (const auto& t : kTextesIdentite) v.*t.vue = avantZero(f.*t.fiche);
  for (const auto& t : kTextesSortie) v.*t.vue = avantZero(f.*t.fiche);
  for (int p = 0; p < 2; ++p)
    for (const auto& t : kTextesParent) v.parents[p].*t.vue = {avantZero(f.parents[p].*t.fiche), {}};
  v.bande = f.bande;
  v.destination = f.destination;
  v.sevre = f.sevre;
  v.inscription = f.inscription;
  return v;
}

// A text field of the fiche from a record in memory: the record's member.
template <class T, class F>
struct TexteDepuisEnregistrement {
  std::string T::*enregistrement;
  std::string F::*fiche;
};
template <class T, class F, class V, class M, std::size_t N>
std::vector<TexteDepuisEnregistrement<T, F>> depuisEnregistrement(const TexteFiche<F, V, M> (&textes)[N]) {
  std::vector<TexteDepuisEnregistrement<T, F>> r;
  for (const auto& t : textes) r.push_back({T::disposition().champ(t.nom)->texte, t.fiche});
  return r;
}

// A text field of the fiche's view from stored bytes: its place in them (`decalage` added).
template <class V, class M = std::string_view>
struct TexteDepuisOctets {
  int position = 0, largeur = 0;
  M V::*vue;
};
template <class T, class F, class V, class M, std::size_t N>
std::vector<TexteDepuisOctets<V, M>> depuisOctets(const Disposition<T>& d, const TexteFiche<F, V, M> (&textes)[N],
                                                  int decalage = 0) {
  std::vector<TexteDepuisOctets<V, M>> r;
  for (const auto& t : textes) {
    const Champ<T>* c = d.champ(t.nom);
    r.push_back({decalage + c->position, c->largeur, t.vue});
  }
  return r;
}

// The fields as a record's decoding shows them (texteEcrit of the decoded text), viewed: on the
// bytes themselves for a plain ASCII text, else on its decoded text in `textes`' room.
template <class V, class M>
void lireTextes(const char* octets, const std::vector<TexteDepuisOctets<V, M>>& textes, V& v, TextesSlot& decodes) {
  for (const auto& t : textes) {
    if constexpr (std::is_same_v<M, TextePlein>)
      v.*t.vue = decodes.plein(octets + t.position, static_cast<std::size_t>(t.largeur));
    else
      v.*t.vue = decodes.montre(octets + t.position, static_cast<std::size_t>(t.largeur));
  }
}

// --- The dossier ----------------------------------------------------------------------------------

// What the dossier shows of one weighing: its rows (two blanks first) or pieces of them.
struct VuePesee {
  bool ouvreSection = false, listee = false;
  std::string_view ligneAptitude;  // empty when it has no aptitude
  std::string_view date, mesures;  // the date as shown (cut at its first zero byte)
  std::string_view ligneObservation;  // empty when it has none
  std::optional<long> jour;           // its date's day for the age
};

// The rows of the dossier being built. The rows of lines kept elsewhere (the files' lines, the
// fixed texts) view them; a row written for this dossier is copied once into the dossier's text.
// Rows and text keep their storage from one dossier to the next.
class DossierEnCours {
 public:
  void commencer() {
    d_.vider();
    ardoise_.vider();
  }
  // A row whose text stays where it is while the dossier is read.
  void ajouter(std::uint32_t fond, std::string_view texte) { d_.ajouterPartage(fond, texte); }
  // A row written for this dossier (the room it was written in serves again).
  void ajouterEcrit(std::uint32_t fond, std::string_view texte) { d_.ajouterPartage(fond, ardoise_.garder(texte)); }
  const Dossier& finir() const { return d_; }
  // Where the rows written are kept: an Ecriture on it writes them in place.
  Ardoise& ardoise() { return ardoise_; }

 private:
  Dossier d_;
  Ardoise ardoise_;
};

// The dossier of `a` from the rows of its events and interventions and its weighings, ages taken to
// the day `aujourdhui`.
inline void ecrireDossier(const VueFiche& a, std::span<const std::string_view> reproduction,
                          std::span<const std::string_view> sanitaire, const std::vector<VuePesee>& pesees,
                          std::optional<long> aujourdhui, Ecriture& e, DossierEnCours& d) {
  d.commencer();

  // IDENTITE
  d.ajouter(0, "  IDENTITE");
  const char premiere = a.sexe.empty() ? '\0' : a.sexe.front();
  const char* sexe = premiere == 'F' ? "Femelle" : premiere == 'M' ? "Mâle" : "";
  e.vider();
  e << kMarge << sansBlancs(a.numNational) << "    ";
  ajouterDeuxChiffresAuMoins(e, a.bande);
  e << "    " << sansBlancs(a.ordre) << "    " << sexe << "    " << sansBlancs(a.race) << "    "
    << sansBlancs(a.categorie) << "    ";
  if (a.inscription == 1) e << "(Inscription)";
  d.ajouterEcrit(0, e.texte());
  d.ajouter(0, a.destination == 0 ? "    Repro    " : "    Engraissement    ");
  const char* const parents[2] = {"Mère : ", "Père : "};
  for (int p = 0; p < 2; ++p) {
    const auto& x = a.parents[p];
    e.vider();
    e << kMarge << parents[p];
    ajouterPleine(e, x.numNational, kLargeurNumero);
    e << "    ";
    ajouterPleine(e, x.nom, kLargeurLibelle);
    e << "    ";
    ajouterPleine(e, x.race, kLargeurLibelle);
    d.ajouterEcrit(0, e.texte());
  }
  e.vider();
  e << kMarge << "Origine :     le " << sansBlancs(a.dateEntree) << "    " << sansBlancs(a.origine);
  d.ajouterEcrit(0, e.texte());
  const std::optional<long> naissance = jourAge(a.dateNaissance);
  e.vider();
  e << kMarge << "Naissance le ";
  ajouterPleineMontree(e, a.dateNaissance, kLargeurDate);
  if (const auto poids = sansBlancs(a.poidsNaissance); !poids.empty()) e << "    (Poids : " << poids << " Kg)";
  if (const auto i = sansBlancs(a.intervenant); !i.empty()) e << "    " << i;
  ajouterAge(e, naissance, aujourdhui);
  if (a.sevre == 0) e << "    A sevrer";
  d.ajouterEcrit(0, e.texte());
  if (const auto cat = sansBlancs(a.categorieSortie); !cat.empty()) {
    e.vider();
    e << kMarge << cat << "    le " << sansBlancs(a.dateSortie) << "    " << sansBlancs(a.destinationSortie);
    d.ajouterEcrit(0, e.texte());
  }
  d.ajouter(0, kMarge);

  // LOCALISATION
  d.ajouter(kFondLocalisation, "  LOCALISATION");
  const auto lot = sansBlancs(a.lot), localisation1 = sansBlancs(a.localisation1),
             localisation2 = sansBlancs(a.localisation2);
  if (!lot.empty() || !localisation1.empty() || !localisation2.empty()) {
    e.vider();
    e << kMarge << lot << "    " << localisation1 << "    " << localisation2;
    d.ajouterEcrit(0, e.texte());
  }
  d.ajouter(0, kMarge);

  // REPRODUCTION
  d.ajouter(kFondReproduction, "  REPRODUCTION");
  for (const auto l : reproduction) d.ajouter(0, l);
  d.ajouter(0, kMarge);

  // SANITAIRE (no blank row after it)
  d.ajouter(kFondSanitaire, "  SANITAIRE");
  for (const auto l : sanitaire) d.ajouter(0, l);

  // PRODUCTION VIANDE, only when a weighing has an aptitude or a GMQ: aptitudes first, then the
  // weighing lines.
  if (std::none_of(pesees.begin(), pesees.end(), [](const VuePesee& p) { return p.ouvreSection; })) return;
  d.ajouter(0, kMarge);
  d.ajouter(kFondViande, "  PRODUCTION VIANDE");
  for (const auto& p : pesees)
    if (!p.ligneAptitude.empty()) d.ajouter(0, p.ligneAptitude);
  for (const auto& p : pesees) {
    if (!p.listee) continue;
    e.vider();
    e << kMarge << "Pesée le ";
    ajouterPleineMontree(e, p.date, kLargeurDate);
    ajouterAge(e, naissance, p.jour);
    e << p.mesures;
    d.ajouterEcrit(0, e.texte());
    if (!p.ligneObservation.empty()) d.ajouter(0, p.ligneObservation);
  }
}

}  // namespace korvel::carriere
