#pragma once
// The rows of a grid of whole files, kept as the files give them: per row, the record numbers it
// shows (one per file it joins) and a copy of the bytes of the fields its cells show. A row's texts
// are made, by the window's own row rule, only when the grid paints or reads that row; a sort
// reorders the rows held (no file read again); the widest text of each column is measured over the
// rows' texts in UTF-8 with a table of the font's character widths, without making a QString.
//
// A window describes its rows once (DescriptionLignes: how many columns, bytes and numbers a row
// keeps, the rule that writes a row's cells), fills a LignesEnregistrements in one pass over its
// files (ajouter), orders it, and hands it to its grid (Grille::remplir).
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Extrait.h"
#include "Fichiers.h"
#include "Grille.h"
#include "MemoireLarge.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvel::ui {

// The widths of 256 characters at a grid's font, each asked of the font when first read: a font
// asked for a character it does not hold looks for it among every other font installed, and the
// texts of a grid hold few of the 256 characters.
class LargeursCaracteres {
 public:
  // Every width 0 until set (a set filled by hand).
  LargeursCaracteres() { largeurs_.fill(0); }
  // Width i is that of character caracteres[i] (i itself without them), asked of `avance` when
  // first read.
  explicit LargeursCaracteres(std::function<qreal(char16_t)> avance,
                              const std::array<char16_t, 256>* caracteres = nullptr);
  [[gnu::always_inline]] qreal operator[](std::size_t i) const {
    const qreal l = largeurs_[i];
    return __builtin_expect(l == l, 1) ? l : demander(i);
  }
  qreal& operator[](std::size_t i) {
    if (!connue(i)) demander(i);
    return largeurs_[i];
  }
  static constexpr std::size_t size() { return 256; }
  // Whether width i is known (set, or asked already), and the character it is the width of.
  bool connue(std::size_t i) const { return largeurs_[i] == largeurs_[i]; }
  char16_t caractere(std::size_t i) const { return caracteres_ ? (*caracteres_)[i] : static_cast<char16_t>(i); }
  // Lets the font go: the widths known stay, the others are never asked (0 when read).
  void garderConnues() { avance_ = nullptr; }
  // A width known elsewhere.
  void poser(std::size_t i, qreal largeur) { largeurs_[i] = largeur; }

 private:
  [[gnu::cold, gnu::noinline]] qreal demander(std::size_t i) const;

  // NaN: not asked yet.
  mutable std::array<qreal, 256> largeurs_;
  std::function<qreal(char16_t)> avance_;
  const std::array<char16_t, 256>* caracteres_ = nullptr;
};

// What DescriptionLignes::mesurer measures with: the widths of the characters at the grid's font.
// The grids' own sets ask the font for a character only when a text holds it; a set filled by
// hand holds every width from the start.
struct MesureTextes {
  // U+0000 to U+00FF. A grid's set knows the printable ASCII characters (U+0020 to U+007E) from
  // the start, which a rule may read here (digits, signs); any other character is read through
  // largeurCaractere, which asks the font for it when first met (NaN here until then).
  mutable std::array<qreal, 256> table{};
  std::function<qreal(char16_t)> avance;  // any character
  // The widest of U+0000 to U+007F (infinite while some are not known).
  qreal asciiLePlusLarge = 0;
  // The width of the character each byte of a stored (Windows-1252) text shows, and the widest
  // (infinite while some are not known).
  LargeursCaracteres stocke;
  qreal stockeLePlusLarge = 0;
  // The widest of the printable ASCII characters (U+0020 to U+007E), which a grid's set always
  // knows: a text of those alone that cannot be wider need not be summed. Infinite: not known.
  qreal imprimableLePlusLarge = std::numeric_limits<qreal>::infinity();
  // The same widths in 64ths of a pixel, the unit a font gives its advances in, while every one
  // met is a whole number of 64ths below 4096 (`en64`): a stored text's width is then summed in
  // whole numbers, which give exactly the sum of the reals (a sum of 64ths is exact in a qreal
  // too), and the sum of 32,767 characters stays within 32 bits. A byte whose width is not known
  // yet holds kInconnue64 (a text's sum is then negative: mesure::demander64). The first width
  // met that is no whole 64th ends `en64`: the sums so far were exact, the next ones are reals.
  static constexpr std::int32_t kInconnue64 = -(std::int32_t{1} << 26);
  mutable std::array<std::int32_t, 256> stocke64{};
  mutable bool en64 = false;
  // A number of its own to each set of widths the grids measure with (0 for a set filled by hand):
  // while it stays the same, a row rule may keep the width of a text it measured on an earlier row.
  std::uint64_t serie = 0;
};

// The width of any character in `m`: from its table (asked of the font when first met), else of
// `avance`.
qreal largeurCaractereInconnu(const MesureTextes& m, char16_t u);
[[gnu::always_inline]] inline qreal largeurCaractere(const MesureTextes& m, char16_t u) {
  if (u < 256) {
    const qreal l = m.table[u];
    if (__builtin_expect(l == l, 1)) return l;
  }
  return largeurCaractereInconnu(m, u);
}

// The widths of the characters `avance` gives, as a grid measures its rows' texts with: only the
// printable ASCII characters asked at once, the others when a text holds them.
MesureTextes mesureTextes(const std::function<qreal(char16_t)>& avance);
// Whether `avance` gives the widths `m` knows (those the texts measured with it held).
bool memesAvances(const MesureTextes& m, const std::function<qreal(char16_t)>& avance);
// The widths `m` knows, without its font: to compare with another font (memesAvances) later.
MesureTextes avancesConnues(const MesureTextes& m);
// The widths known by `a` and those known by `b`, which gives the same widths as `a` (both met).
void ajouterAvances(MesureTextes& a, const MesureTextes& b);

// How the cells of a row are measured column by column from its bytes alone, for rows whose cells
// each show one kept field or the record number (LignesTableau): the widths of rows measured as
// they are added then come from one loop over the columns of each row, a stored text measured in
// place and summed in 64ths, without a call per cell.
struct PlanMesure {
  enum class Genre : unsigned char {
    Vide,    // an empty cell
    Numero,  // the record number
    Entier,  // an Integer field, in decimal
    Texte,   // a stored text field, trimmed of its blanks (largeurTexteStocke)
    Date,    // a stored date, empty when it holds no date (largeurDateStockee)
    Regle,   // a cell of a rule of its own, measured by `regle` (from its field's bytes alone when
             // it names one: a cell whose field holds the bytes of the row before is not measured)
  };
  struct Colonne {
    Genre genre = Genre::Vide;
    int position = 0, largeur = 0;  // the field in the row's bytes
    std::function<qreal(const char* octets, int numero, const MesureTextes& m, qreal auMoins)> regle;
    // A cell of a rule that shows one of a few texts ("Oui", "Non"): those texts (empty: any). A
    // column as wide as the widest of them is not measured further.
    std::vector<std::string> textes;
  };
  std::vector<Colonne> colonnes;  // one per column
};

class LignesEnregistrements;

// How the rows of one grid are made.
struct DescriptionLignes {
  int colonnes = 0;
  int octets = 0;   // bytes kept per row
  int numeros = 1;  // record numbers per row (one per file joined)
  // Writes the UTF-8 texts of a row into cellules[0 .. colonnes - 1] (each holds the previous row's
  // text: the rule assigns every cell) from its kept bytes and record numbers.
  std::function<void(const char* octets, const int* numeros, std::string* cellules)> ecrire;
  // Optional, for a rule whose cells are read straight from the kept bytes: the widths in pixels of
  // the texts `ecrire` makes of a row, measured from its bytes without making them, into
  // largeurs[0 .. colonnes - 1]. `plusLarges` holds the widest width found so far in each column: a
  // cell that cannot be wider may be given 0. When given, the widest text of a column is made only
  // for the row found widest.
  std::function<void(const char* octets, const int* numeros, const MesureTextes& m, const qreal* plusLarges,
                     qreal* largeurs)>
      mesurer;
  // Optional, with `mesurer`, for a rule that finds the widest cells of many rows faster in one go
  // than row by row: over the rows `rangees` (adding places) in turn, the widths `mesurer` would
  // give them, for each column c where colonnes[c] is set: largeurs[c] raised to each width above
  // it, plusLarge[c] the row that gave it (the first of the widest); the other columns left as they
  // are. False, nothing done, where it cannot for `m` (the rows are then measured one by one).
  std::function<bool(const LignesEnregistrements& lignes, const std::vector<int>& rangees, const MesureTextes& m,
                     const std::vector<char>& colonnes, qreal* largeurs, int* plusLarge)>
      mesurerRangees;
  // Optional, with `mesurer`: the same widths as a plan of the columns.
  std::shared_ptr<const PlanMesure> plan;
  // Optional: the long stored text fields of the kept bytes (their place and width), which the
  // rows keep trimmed of the blanks that pad them on the right, in one buffer of texts the rows
  // share: most of such a field is blanks. Every reader still sees a row's bytes whole
  // (LignesEnregistrements::octetsDeRangee). In order, within the bytes, not overlapping; a field
  // that is not so is kept whole.
  struct TexteLong {
    int position = 0, largeur = 0;
  };
  std::vector<TexteLong> textesLongs;
};

namespace mesure {

// The part of a stored text field of `largeur` bytes between its blanks: bytes [debut, fin) of the
// field (both 0 for a blank field). A field of up to 64 bytes is looked at whole in one go (two
// loads that may overlap, never past the field); a longer one out of line.
struct EntreBlancs {
  std::size_t debut = 0, fin = 0;
};

#if defined(__SSE2__)
// One bit per byte of `v` that is not a blank.
inline unsigned nonBlancs(__m128i v) {
  return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))) & 0xFFFFu;
}
inline __m128i bloc16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
#endif

// The same for a longer field, looked at from its end, 64 then 16 bytes at a time (most long fields
// are blank or hold a short text at their start).
EntreBlancs entreBlancsLong(const char* p, std::size_t largeur);

[[gnu::always_inline]] inline EntreBlancs entreBlancs(const char* p, std::size_t largeur) {
#if defined(__SSE2__)
  if (largeur <= 64) {
    // One bit per byte of the field that is not a blank.
    std::uint64_t bits = 0;
    if (largeur > 16) {
      bits = nonBlancs(bloc16(p));
      for (std::size_t k = 16; k + 16 < largeur; k += 16) bits |= std::uint64_t{nonBlancs(bloc16(p + k))} << k;
      bits |= std::uint64_t{nonBlancs(bloc16(p + largeur - 16))} << (largeur - 16);
    } else if (largeur >= 8) {
      const __m128i v = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + largeur - 8)));
      const unsigned m = nonBlancs(v);
      bits = (m & 0xFFu) | ((m >> 8) << (largeur - 8));
    } else if (largeur >= 4) {
      std::int32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + largeur - 4, 4);
      const unsigned m = nonBlancs(_mm_unpacklo_epi32(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b)));
      bits = (m & 0xFu) | (((m >> 4) & 0xFu) << (largeur - 4));
    } else {
      for (std::size_t i = 0; i < largeur; ++i) bits |= std::uint64_t{p[i] != ' '} << i;
    }
    if (bits == 0) return {};
    return {static_cast<std::size_t>(__builtin_ctzll(bits)), static_cast<std::size_t>(64 - __builtin_clzll(bits))};
  }
#endif
  return entreBlancsLong(p, largeur);
}

// Where a stored text of `largeur` bytes ends once the blanks that pad it on the right are left
// out (0 for a blank field), never past the field: a field of up to 64 bytes looked at whole, in
// steps set by its width alone (entreBlancs), so that the steps are the same on every row whatever
// the text's length; a longer field out of line, 64 bytes at a time from its end.
std::size_t finTexteLong(const char* p, std::size_t largeur);
[[gnu::always_inline]] inline std::size_t finTexte(const char* p, std::size_t largeur) {
  if (largeur <= 64) return entreBlancs(p, largeur).fin;
  return finTexteLong(p, largeur);
}

// The sum of the widths in 64ths `t` of the `n` stored bytes at `p`: a byte after the other without
// a test between them for a text of up to 16 bytes (most are), else out of line. Negative when a
// byte's width is not known (MesureTextes::kInconnue64): sixteen of them, or sixteen widths below
// 4096, stay within 32 bits, and a longer text is summed sixteen bytes at a time.
std::int32_t somme64Longue(const unsigned char* p, std::size_t n, const std::int32_t* t);
[[gnu::always_inline]] inline std::int32_t somme64(const unsigned char* p, std::size_t n, const std::int32_t* t) {
  if (n > 16) return somme64Longue(p, n, t);
  std::int32_t l = 0;
  // clang-format off
  switch (n) {
    case 16: l += t[p[15]]; [[fallthrough]];
    case 15: l += t[p[14]]; [[fallthrough]];
    case 14: l += t[p[13]]; [[fallthrough]];
    case 13: l += t[p[12]]; [[fallthrough]];
    case 12: l += t[p[11]]; [[fallthrough]];
    case 11: l += t[p[10]]; [[fallthrough]];
    case 10: l += t[p[9]]; [[fallthrough]];
    case 9: l += t[p[8]]; [[fallthrough]];
    case 8: l += t[p[7]]; [[fallthrough]];
    case 7: l += t[p[6]]; [[fallthrough]];
    case 6: l += t[p[5]]; [[fallthrough]];
    case 5: l += t[p[4]]; [[fallthrough]];
    case 4: l += t[p[3]]; [[fallthrough]];
    case 3: l += t[p[2]]; [[fallthrough]];
    case 2: l += t[p[1]]; [[fallthrough]];
    case 1: l += t[p[0]]; [[fallthrough]];
    default: break;
  }
  // clang-format on
  return l;
}
// The same in pixels with widths that are no whole 64ths (`stocke`).
qreal sommeReelle(const unsigned char* p, std::size_t n, const MesureTextes& m);
// The sum in 64ths of the n bytes at p once the widths of those not known yet are asked (into
// m.stocke64); -1, with m.en64 ended, when one of them is no whole 64th (sommeReelle then).
std::int32_t demander64(const unsigned char* p, std::size_t n, const MesureTextes& m);

// Whether the n bytes at a and b are the same, for a field of up to 64 bytes (false for a longer
// one), read without going past them.
[[gnu::always_inline]] inline bool memesOctetsCourts(const char* a, const char* b, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&a1, a + n - 8, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&b1, b + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (n < 8) {
    if (n >= 4) {
      std::uint32_t a0, a1, b0, b1;
      std::memcpy(&a0, a, 4);
      std::memcpy(&a1, a + n - 4, 4);
      std::memcpy(&b0, b, 4);
      std::memcpy(&b1, b + n - 4, 4);
      return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    bool memes = true;
    for (std::size_t i = 0; i < n; ++i) memes &= a[i] == b[i];
    return memes;
  }
  if (n > 64) return false;
#if defined(__SSE2__)
  __m128i differents = _mm_xor_si128(bloc16(a + n - 16), bloc16(b + n - 16));
  for (std::size_t k = 0; k + 16 < n; k += 16)
    differents = _mm_or_si128(differents, _mm_xor_si128(bloc16(a + k), bloc16(b + k)));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(differents, _mm_setzero_si128())) == 0xFFFF;
#else
  return std::memcmp(a, b, n) == 0;
#endif
}

// Whether the n bytes at p are all printable ASCII characters (0x20 to 0x7E), read without going
// past them.
bool imprimablesLongs(const unsigned char* p, std::size_t n);
[[gnu::always_inline]] inline bool imprimables(const unsigned char* p, std::size_t n) {
#if defined(__SSE2__)
  __m128i v;
  if (n >= 8 && n <= 16) {
    v = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8)));
  } else if (n >= 4 && n < 8) {
    std::int32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b));
  } else if (n < 4) {
    bool oui = true;
    for (std::size_t i = 0; i < n; ++i) oui &= p[i] >= 0x20 && p[i] < 0x7F;
    return oui;
  } else {
    return imprimablesLongs(p, n);
  }
  // Compared as signed bytes, those from 0x80 up are below 0x20 too.
  const __m128i autres = _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)));
  return _mm_movemask_epi8(autres) == 0;
#else
  return imprimablesLongs(p, n);
#endif
}

}  // namespace mesure

// For the measures of DescriptionLignes::mesurer: the width of a stored Windows-1252 text field of
// `largeur` bytes as its text shows it once decoded and trimmed of its blanks on both sides (0 when
// it cannot be wider than `auMoins`), and the width of a number written in decimal. Inline, even
// where the compiler would call it: the measures of a grid's columns run it on every text cell of
// every row.
// largeurTexteRogne measures a stored text already trimmed of its blanks, its `n` bytes at `texte`,
// as largeurTexteStocke does the field that holds it (a text kept trimmed is not looked at for
// blanks again).
[[gnu::always_inline]] inline qreal largeurTexteRogne(const unsigned char* texte, std::size_t n, const MesureTextes& m,
                                                      qreal auMoins = 0) {
  // A text too short to be wider is not measured.
  if (static_cast<qreal>(n) * m.stockeLePlusLarge <= auMoins) return 0;
  if (static_cast<qreal>(n) * m.imprimableLePlusLarge <= auMoins && mesure::imprimables(texte, n)) return 0;
  if (m.en64) {
    std::int32_t l = mesure::somme64(texte, n, m.stocke64.data());
    if (l < 0) l = mesure::demander64(texte, n, m);
    if (l >= 0) return static_cast<qreal>(l) * (1.0 / 64);
  }
  return mesure::sommeReelle(texte, n, m);
}
[[gnu::always_inline]] inline qreal largeurTexteStocke(const char* champ, int largeur, const MesureTextes& m,
                                                       qreal auMoins = 0) {
  // A field too short to hold a wider text is not looked at.
  const auto octets = static_cast<std::size_t>(std::max(0, largeur));
  if (static_cast<qreal>(octets) * m.stockeLePlusLarge <= auMoins) return 0;
  // The text between its blanks.
  const mesure::EntreBlancs e = mesure::entreBlancs(champ, octets);
  return largeurTexteRogne(reinterpret_cast<const unsigned char*>(champ) + e.debut, e.fin - e.debut, m, auMoins);
}
// The same for a stored date, which a grid shows empty when it is an empty date (dateAffichee).
qreal largeurDateStockee(const char* champ, int largeur, const MesureTextes& m, qreal auMoins = 0);
qreal largeurNombre(long valeur, const MesureTextes& m);
// The widths of a row's cells as `plan` measures them, as DescriptionLignes::mesurer gives them.
void mesurerSelonPlan(const PlanMesure& plan, const char* octets, const int* numeros, const MesureTextes& m,
                      const qreal* plusLarges, qreal* largeurs);
// The width of a UTF-8 text the rule makes besides the stored ones (a band, an age, a word).
qreal largeurTexte(std::string_view utf8, const MesureTextes& m);
// A stored text field of `largeur` bytes kept in a row, as the decoder gives it (without the blanks
// that pad it on the right, in UTF-8): its bytes themselves when they are ASCII, else decoded into
// `tampon`.
std::string_view texteGarde(const char* champ, int largeur, std::string& tampon);
// Where a long text of a row kept compact lies in the texts its rows share, and how many bytes it
// has (LignesEnregistrements).
struct ReferenceTexte {
  std::uint32_t debut = 0;
  std::uint16_t longueur = 0;
};

class LignesEnregistrements final : public SourceLignes {
 public:
  explicit LignesEnregistrements(std::shared_ptr<const DescriptionLignes> description);
  ~LignesEnregistrements() override;

  const DescriptionLignes& description() const { return *description_; }

  // Room for that many rows.
  void reserver(std::size_t lignes);
  // Drops every row, keeping their storage for the rows added next, which follow `description`: a
  // window that fills its grid again reuses the memory of the last fill (no fresh pages to touch).
  void recommencer(std::shared_ptr<const DescriptionLignes> description);
  // A new row, last in the order shown, with its record numbers (as many as the description says,
  // the others 0): returns where its bytes go (description().octets bytes, blanks until written).
  char* ajouter(std::initializer_list<int> numeros);
  char* ajouter(int numero) { return ajouter({numero}); }
  // The same for a row whose bytes the caller writes whole at once: they are not blanked first.
  char* ajouterEntiere(std::initializer_list<int> numeros);
  // The widths of the rows measured as they are added, while their bytes are at hand, for a grid
  // whose characters `avance` measures (Grille::avanceCaracteres): a fill of whole files then does
  // not read its rows over again to size the columns. textesLesPlusLargesEnPixels uses these widths
  // when it measures with the same character widths and the rows shown are the rows added, each
  // once. Only for a description with `mesurer`; a row completed after its adding (octetsGardes,
  // numerosGardes) lets these widths go (measured again when asked for). Only the columns of
  // `colonnes` (per column, empty: all) are measured so; the others when their widths are asked.
  void mesurerEnAjoutant(std::function<qreal(char16_t)> avance, const std::vector<char>& colonnes = {});
  // The rows added, in the order of their adding (0 for the first).
  int lignesGardees() const { return static_cast<int>(numeros_.size() / static_cast<std::size_t>(largeurNumeros())); }
  // The bytes and numbers of a row by its adding place, to complete it (a join's second file). A
  // row of long texts kept compact, completed so, is kept whole from then on.
  char* octetsGardes(int rangee);
  int* numerosGardes(int rangee);
  // The same, to read them (nothing measured is dropped). Rows of long texts kept compact
  // (DescriptionLignes::textesLongs) are made whole for the asking: the bytes given stay as they
  // are until kImages other rows kept compact are asked for, two rows are added, or the rows are
  // started again; those of the last two rows added, and of a row completed after its adding, until
  // two rows are added or the rows are started again.
  const char* octetsDeRangee(int rangee) const {
    // The last rows added are whole (a row being measured as the next is added among them).
    if (compacte_) return rangee >= compactees_ ? pleine(rangee) : imageDeRangee(rangee);
    return octets_.data() + static_cast<std::size_t>(rangee) * largeurOctets();
  }
  static constexpr std::size_t kImages = 8;
  int numeroDeRangee(int rangee, int k = 0) const {
    return numeros_[static_cast<std::size_t>(rangee) * static_cast<std::size_t>(largeurNumeros()) + static_cast<std::size_t>(k)];
  }

  // For rows filled again from files that may not have changed: a row whose record numbers and bytes
  // are those of `avant`'s row at the same adding place, a row `avant` showed, shows the same texts
  // as there, but in the columns `colonnesAMesurer` (those whose rule differs between the two
  // descriptions). When the widest texts are next asked, with the character widths `avant` measured
  // them with, only those columns of such rows and the other rows whole are measured; the widest
  // texts of `avant` hold as long as their rows are among those shown. Call it once every row is
  // added (adding a row or writing its bytes drops it).
  void reprendreLargeurs(const LignesEnregistrements& avant, const std::vector<int>& colonnesAMesurer = {});

  // Every row of `autre` copied here, these rows emptied first: their bytes, record numbers and
  // compact form at once when both lay their rows out alike (the same bytes, numbers and long texts
  // per row), else row by row. The rows shown: every row, in adding order. False, nothing done, when
  // the rows of `autre` have other bytes or numbers per row.
  bool copierRangees(const LignesEnregistrements& autre);
  // Writes the n bytes at `octets` at `position` in the bytes of row `rangee` (an adding place): in
  // place where they lie between its long texts (a row kept compact stays so), else as
  // octetsGardes does. What was made or measured from the rows is dropped, as octetsGardes drops it.
  void ecrireOctets(int rangee, std::size_t position, const char* octets, std::size_t n);

  // The rows shown in the reverse order of their adding (the newest record first).
  void inverser();
  // The rows shown: their adding places, in this order. The widest texts measured are kept when
  // the rows shown are some of those shown before, the rows that held them among them (a sort, a
  // filter that leaves them): of texts equally wide, the one kept may then be another.
  void ordonner(std::vector<int> ordre);
  // The rows shown sorted on `cle` as the grids sort (ordreDeTri): ascending first to last,
  // descending last to first; a row without a key is left out. The key of a row: from its bytes and
  // numbers. When no row is left out, the widest texts already measured are kept.
  void trier(const std::function<std::optional<std::string>(const char* octets, const int* numeros)>& cle,
             bool croissant);
  // Keeps among the rows shown those `garder` accepts, in their order.
  void filtrer(const std::function<bool(const char* octets, const int* numeros)>& garder);

  // Record number `k` (0: the first file's) of the row shown at `ligne` (0 for the first data row).
  int numero(int ligne, int k = 0) const {
    return numeros_[static_cast<std::size_t>(ordre_[static_cast<std::size_t>(ligne)]) *
                        static_cast<std::size_t>(largeurNumeros()) +
                    static_cast<std::size_t>(k)];
  }
  // The adding place of the row shown at `ligne`.
  int rangeeDeLigne(int ligne) const { return ordre_[static_cast<std::size_t>(ligne)]; }
  // The adding places of the rows shown, in their order, and that order put back (ordonner) when
  // the rows show another.
  const std::vector<int>& ordreMontre() const { return ordre_; }
  void remettreOrdre(const std::vector<int>& ordre) {
    if (ordre != ordre_) ordonner(ordre);
  }
  // The first record numbers of the rows shown, in their order.
  std::vector<int> numerosAffiches() const;
  const char* octets(int ligne) const;
  // The UTF-8 texts of the row shown at `ligne` (0 for the first data row), made by the row rule;
  // valid until another row is asked for.
  const std::vector<std::string>& textesLigne(int ligne) const { return textes(ligne); }

  int lignes() const override { return static_cast<int>(ordre_.size()); }
  void ecrireLigne(int i, QString* cellules, int colonnes) const override;
  QString cellule(int i, int colonne) const override;
  QStringList textesLesPlusLarges(int colonne) const override;
  QStringList textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const override;
  void colonnesAMesurer(const std::vector<char>& colonnes) const override;
  int numeroEnregistrement(int i) const override { return numero(i); }
  int numeroDeRang(int i, int rang) const override { return rang >= 0 && rang < largeurNumeros() ? numero(i, rang) : 0; }

 private:
  int largeurNumeros() const { return std::max(1, description_->numeros); }
  std::size_t largeurOctets() const { return static_cast<std::size_t>(std::max(0, description_->octets)); }
  const int* numerosDeRangee(int rangee) const {
    return numeros_.data() + static_cast<std::size_t>(rangee) * static_cast<std::size_t>(largeurNumeros());
  }
  // The row rule's texts of a row (by its adding place) into t, and its widths (DescriptionLignes).
  void ecrireRangee(int rangee, std::string* t) const {
    description_->ecrire(octetsDeRangee(rangee), numerosDeRangee(rangee), t);
  }
  void mesurerRangee(int rangee, const MesureTextes& m, const qreal* plusLarges, qreal* largeurs) const {
    description_->mesurer(octetsDeRangee(rangee), numerosDeRangee(rangee), m, plusLarges, largeurs);
  }
  // The UTF-8 texts of the row shown at `i`, made once for the last row asked.
  const std::vector<std::string>& textes(int i) const;
  // Whether the widest texts measured over the rows shown hold for the rows `ordre`.
  bool largeursValablesPour(const std::vector<int>& ordre) const;
  // Forgets the texts made and the widest texts measured (the rows' bytes or numbers change).
  void oublierTextes();

  std::shared_ptr<const DescriptionLignes> description_;
  // Storage whose growth leaves the new bytes as they are (the rows' adding writes them), a large
  // one on large pages (MemoireLarge.h).
  template <class T>
  struct SansInitialisation : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
      using other = SansInitialisation<U>;
    };
    SansInitialisation() = default;
    template <class U>
    SansInitialisation(const SansInitialisation<U>&) noexcept {}
    T* allocate(std::size_t n) {
      if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
      return static_cast<T*>(allouerLarge(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { libererLarge(p, n * sizeof(T)); }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      if constexpr (sizeof...(A) == 0) ::new (static_cast<void*>(p)) U;
      else ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  };
  char* ajouterRangee(std::initializer_list<int> numeros, bool blanchir);
  // A row added last with the bytes and record numbers of another set's row, laid out alike.
  void ajouterCopie(const char* octets, const int* numeros);

  // Rows of long texts kept compact (DescriptionLignes::textesLongs). A row is added whole, where
  // the rules that measure it as it is added read it and the row before; when two rows follow it,
  // its bytes are kept as the bytes of its other fields, then a reference to each long text, its
  // bytes up to the blanks that pad it on the right, in textesLongs_ (the same bytes as the row
  // before's text in the same field: those bytes). A reader is given the row whole, made in one of
  // kImages images kept in turn.
  struct FormeCompacte {
    // The bytes of the row kept as they are: `longueur` bytes at `debut` in the row, at `place` in
    // its compact form.
    struct Plage {
      std::size_t debut = 0, longueur = 0, place = 0;
    };
    std::vector<Plage> plages;
    std::vector<DescriptionLignes::TexteLong> textes;
    std::size_t references = 0;    // where the references of the texts start in a compact row
    std::size_t largeur = 0;       // bytes per compact row
    std::size_t octetsTextes = 0;  // the widths of the long texts, summed
  };
  // The compact form of the description's rows (none when it names no long text).
  void preparerForme();
  // Row `rangee`, the oldest of the two kept whole, kept compact.
  void compacter(int rangee);
  // The bytes of row `rangee`, whole (octetsDeRangee of rows kept compact).
  const char* imageDeRangee(int rangee) const;
  // Whether row r here and row ra of `autre` (the same bytes per row) hold the same bytes.
  bool memesOctets(int r, const LignesEnregistrements& autre, int ra) const;
  // Bytes per row as the rows are stored.
  std::size_t largeurStockee() const { return compacte_ ? compacte_->largeur : largeurOctets(); }
  // The widths measured while the rows were added (mesurerEnAjoutant).
  struct MesureEnAjoutant;
  // Measures the rows added from the first not yet measured up to `jusqua` (excluded).
  void mesurerAjoutees(int jusqua) const;
  // Whether the rows shown are every row added, each once.
  bool montreChaqueRangee() const;

  std::vector<char, SansInitialisation<char>> octets_;  // rows' bytes, in adding order (compact ones: their form)
  std::unique_ptr<FormeCompacte> compacte_;
  // The long texts of the compact rows: the first finTextes_ bytes, room after them.
  std::vector<char, SansInitialisation<char>> textesLongs_;
  std::size_t finTextes_ = 0;
  int compactees_ = 0;                        // rows kept compact: the first ones added
  std::array<std::vector<char>, 2> pleines_;  // the others, whole: row r at r % 2
  // The bytes of a row kept whole, by its adding place.
  char* pleine(int rangee) { return pleines_[static_cast<std::size_t>(rangee) % 2].data(); }
  const char* pleine(int rangee) const { return pleines_[static_cast<std::size_t>(rangee) % 2].data(); }
  // Rows completed after they were kept compact, whole from then on.
  std::unordered_map<int, std::unique_ptr<char[]>> ouvertes_;
  // The rows made whole for readers: per image its row (-1: none) and, per long text, the text
  // its field holds (past it, blanks).
  struct Images {
    std::vector<char> octets;
    std::array<int, kImages> rangees{};
    std::vector<ReferenceTexte> tenus;
    std::size_t suivante = 0;
  };
  mutable Images images_;
  std::vector<int> numeros_;   // rows' numbers, in adding order
  std::vector<int> ordre_;     // adding places, in the order shown
  mutable int rangeeEnCache_ = -1;
  mutable std::vector<std::string> cache_;
  // The widest texts, once measured: per column, by characters and in pixels (with the widths of the
  // characters they were measured for, avances_).
  mutable std::unique_ptr<std::vector<std::string>> plusLongs_;
  mutable std::unique_ptr<std::vector<std::string>> plusLarges_;
  // The rows (adding places) of those texts, -1 for a column without text.
  mutable std::vector<int> rangeesPlusLongs_, rangeesPlusLarges_;
  mutable std::vector<qreal> largeursPlusLarges_;  // their widths, as measured
  mutable MesureTextes avances_;                   // the widths known of the characters they were measured with
  // The widths taken from rows filled before (reprendreLargeurs), until measured.
  struct Reprise {
    MesureTextes avances;
    std::vector<std::string> textes;
    std::vector<qreal> largeurs;
    std::vector<int> rangees;
    std::vector<char> aMesurer;    // per column
    std::vector<char> identiques;  // per adding place
  };
  mutable std::unique_ptr<Reprise> reprise_;
  // Measures the widest texts with the widths carried over by reprise_; false when they no longer hold.
  // Only the columns of `aFaire` are measured (and those carried over taken); `nouvelles`: the widest
  // texts measured before are dropped first, else the columns measured are added to them.
  bool mesurerAvecReprise(const std::function<qreal(char16_t)>& avance, const std::vector<char>& aFaire,
                          bool nouvelles) const;
  // The columns the grid measures next (colonnesAMesurer; empty: all), and those whose widest text
  // in pixels is held.
  mutable std::vector<char> voulues_, mesurees_;
  std::unique_ptr<MesureEnAjoutant> enAjoutant_;

 public:
  // Rows taken again from rows kept (`gardees`, made of files unchanged since, with bytes and record
  // numbers laid out as these rows lay theirs): for each first record number of `numeros` in turn, a
  // copy of the row of `gardees` added with it (the last one added when there are several), added
  // last here, unless `garder` (when given) refuses its bytes. False, nothing added, when a number
  // has no row there or the rows are laid out otherwise.
  bool reprendreRangees(const LignesEnregistrements& gardees, const std::vector<int>& numeros,
                        const std::function<bool(const char* octets)>& garder = {});
};

// Two sets of rows a window fills in turn: the one its grid no longer holds is emptied and filled
// again, so that a fill writes into memory already in use rather than into fresh pages.
class LignesEnAlternance {
 public:
  // Empty rows that follow `description`: a set held by nobody else, or new ones.
  std::shared_ptr<LignesEnregistrements> prendre(std::shared_ptr<const DescriptionLignes> description);

 private:
  std::array<std::shared_ptr<LignesEnregistrements>, 2> jeux_;
};

// The rows of a register's last fill, kept from one opening of its window to the next (a window
// keeps one for as long as the program runs, as the keeper outlives the window): asked again for
// the same (`pour`: the period, the filter, the day, the layout of the rows) while the files the
// fill read are as they were (the rule of rows kept, LectureGardee), the rows of that fill serve
// again unread, their widths as measured, in the order the fill left them (put back when a sort
// reordered them in place since); else `remplir()` fills new ones, read while its files are
// recorded. `Lignes` gives its order (ordreMontre) and takes it back as the fill left it, cells
// included (remettreOrdre).
template <class Lignes>
class RemplissageGarde {
 public:
  // The rows for `pour`: those kept when they may serve, else those `remplir()` gives (a
  // std::shared_ptr<Lignes>, filled), kept in their turn. The rows kept are let go before a new fill.
  template <class Remplir>
  std::shared_ptr<Lignes> obtenir(const std::string& pour, Remplir&& remplir) {
    bool servies = true;
    std::shared_ptr<Garde> g = gardee_.obtenir(pour, [&] {
      servies = false;
      auto nouvelle = std::make_shared<Garde>();
      nouvelle->lignes = remplir();
      nouvelle->ordre = nouvelle->lignes->ordreMontre();
      return nouvelle;
    });
    if (servies) g->lignes->remettreOrdre(g->ordre);
    return g->lignes;
  }
  // The rows kept let go (the window makes other rows in their storage): the next call fills anew.
  void oublier() { gardee_ = LectureGardee<Garde>(); }

 private:
  struct Garde {
    std::shared_ptr<Lignes> lignes;
    std::vector<int> ordre;  // as the fill left it
  };
  LectureGardee<Garde> gardee_;
};

// The animals of `numeros` (record numbers of the animal file), each read once however often it is
// named, in one pass; deleted ones and numbers outside the file left out. `ajouterAnimal(n, slot)`
// adds the row of each one read. Returns, per record number (0 to the highest), the adding place of
// its row in `lignes`, -1 for none.
std::vector<int> ajouterAnimauxNommes(LignesEnregistrements& lignes, const std::vector<int>& numeros,
                                      const std::function<void(int n, const char* slot)>& ajouterAnimal);
// Shows the rows in the order of `numeros` (a number named twice shown twice, a number without a row
// left out), `rangees` as ajouterAnimauxNommes gives them.
void ordonnerSelonNumeros(LignesEnregistrements& lignes, const std::vector<int>& numeros, const std::vector<int>& rangees);

// The bytes of one record's fields kept by a row, at `decalage` in the row's bytes (a join keeps
// one such part per file).
template <class T>
class PartLigne {
 public:
  PartLigne(const std::vector<std::string_view>& champs, int decalage = 0)
      : extrait_(std::make_shared<Extrait<T>>(champs)), decalage_(decalage) {}
  int longueur() const { return extrait_->longueur(); }
  int fin() const { return decalage_ + extrait_->longueur(); }
  // Copies the fields of a whole record (`slot`) into the row's bytes.
  void copier(const char* slot, char* ligne) const { extrait_->copier(slot, ligne + decalage_); }
  // Decodes the kept fields from the row's bytes into `r` (its other fields untouched).
  void decoder(const char* ligne, T& r) const { extrait_->decoder(ligne + decalage_, r); }
  // Where a kept field lies in the row's bytes (-1 for a field not kept), and its width in bytes;
  // for an array of blocks, `element` picks which of its elements (0 for the first).
  std::pair<int, int> place(std::string_view champ, int element = 0) const {
    for (const auto& c : extrait_->disposition().champs())
      if (c.nom == champ && c.indice == element) return {decalage_ + c.position, c.largeur};
    return {-1, 0};
  }

 private:
  std::shared_ptr<Extrait<T>> extrait_;
  int decalage_;
};

}  // namespace korvel::ui
