#include "LignesEnregistrements.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "Codec.h"
#include "Dates.h"
#include "Octets.h"
#include "Texte.h"

#include "Chemins.h"
#include "Compteur.h"
#include "EnrIdentite.h"
#include "ListeTriee.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "TriGrille.h"

namespace korvel::ui {
namespace {

// The width of a UTF-8 text: each UTF-16 code unit's width, those below 256 from the table.
qreal largeurUtf8(std::string_view t, const MesureTextes& m) {
  const std::function<qreal(char16_t)>& avance = m.avance;
  qreal l = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(t.data());
  const auto* fin = p + t.size();
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      l += largeurCaractere(m, c);
      ++p;
      continue;
    }
    char32_t u = 0;
    int suite = 0;
    if ((c & 0xE0) == 0xC0) {
      u = c & 0x1F;
      suite = 1;
    } else if ((c & 0xF0) == 0xE0) {
      u = c & 0x0F;
      suite = 2;
    } else if ((c & 0xF8) == 0xF0) {
      u = c & 0x07;
      suite = 3;
    } else {
      l += avance(QChar::ReplacementCharacter);
      ++p;
      continue;
    }
    ++p;
    for (int k = 0; k < suite && p < fin; ++k, ++p) u = (u << 6) | (*p & 0x3F);
    if (u < 256)
      l += largeurCaractere(m, static_cast<char16_t>(u));
    else if (u < 0x10000)
      l += avance(static_cast<char16_t>(u));
    else
      l += avance(QChar::highSurrogate(u)) + avance(QChar::lowSurrogate(u));
  }
  return l;
}

// How many rows ahead the measure of the widths asks for the bytes of the rows it measures next.
constexpr std::size_t kAvanceMesure = 6;

// Asks for the cache lines of `n` bytes at `p` without waiting for them.
inline void prechargerOctets(const char* p, std::size_t n) {
  if (n == 0) return;
  for (std::size_t b = 0; b < n; b += 64) __builtin_prefetch(p + b);
  __builtin_prefetch(p + n - 1);
}

using Reference = ReferenceTexte;
constexpr std::size_t kReference = 6;  // bytes of a reference in a compact row
// The room kept past the texts of compact rows and past each row kept whole: a row is made compact
// with whole blocks of 16 bytes read from its fields and written after the texts (the bytes past a
// text are left there unread, and the next text is written over them).
constexpr std::size_t kMargeTextes = 64;
inline Reference lireReference(const char* p) {
  Reference r;
  std::memcpy(&r.debut, p, 4);
  std::memcpy(&r.longueur, p + 4, 2);
  return r;
}
inline void ecrireReference(char* p, const Reference& r) {
  std::memcpy(p, &r.debut, 4);
  std::memcpy(p + 4, &r.longueur, 2);
}

// Whether a width is a whole number of 64ths below 4096, and which.
bool en64(qreal largeur, std::int32_t& l64) {
  const qreal x = largeur * 64;
  if (!(x >= 0 && x < 4096 && x == std::floor(x))) return false;
  l64 = static_cast<std::int32_t>(x);
  return true;
}

}  // namespace

struct LignesEnregistrements::MesureEnAjoutant {
  MesureTextes m;
  std::vector<qreal> largeurs;  // per column, the widest so far
  std::vector<int> rangees;     // per column, the row of that width (-1: none)
  std::vector<qreal> ligne;     // one row's widths
  int mesurees = 0;             // rows measured, from the first added
  bool valable = true;
  // With the description's plan, when the widths are whole 64ths: the columns it measures (not
  // left out, not always empty), each with its place, its widest width in 64ths (that of
  // `largeurs` while the widths stay whole 64ths) and the most characters a text of printable
  // ASCII characters may have without being wider.
  // A column of numbers keeps the first number a cell may show and be wider (every number from 0
  // up to it having too few digits).
  struct Suivie {
    PlanMesure::Genre genre;
    std::size_t colonne;
    std::size_t position, largeur;
    std::size_t seuil = 0;
    std::int32_t largeur64 = 0;
    const PlanMesure::Colonne* plan;
    long seuilNombre = 0;
    // A rule's column: the widest of the few texts it shows (infinite: any text).
    qreal borne = std::numeric_limits<qreal>::infinity();
  };
  const PlanMesure* plan = nullptr;
  std::vector<Suivie> textes, autres;  // the stored texts and dates, the others
  std::int32_t plusLargeCaractere64 = 0;
  qreal chiffreLePlusLarge = 0;
  void seuil(Suivie& s) const {
    s.seuil = plusLargeCaractere64 > 0 ? static_cast<std::size_t>(s.largeur64 / plusLargeCaractere64)
                                       : std::numeric_limits<std::size_t>::max();
  }
  void seuilNombre(Suivie& s) const {
    if (!(chiffreLePlusLarge > 0)) return;
    // The widest digit added as largeurNombre adds a number's digits: no number of as many digits
    // sums to more.
    long premier = 1;
    qreal borne = chiffreLePlusLarge;
    for (int chiffres = 1; chiffres <= 9 && borne <= largeurs[s.colonne]; ++chiffres, borne += chiffreLePlusLarge)
      premier *= 10;
    s.seuilNombre = premier == 1 ? 0 : premier;
  }
};

LargeursCaracteres::LargeursCaracteres(std::function<qreal(char16_t)> avance,
                                       const std::array<char16_t, 256>* caracteres)
    : avance_(std::move(avance)), caracteres_(caracteres) {
  largeurs_.fill(std::numeric_limits<qreal>::quiet_NaN());
}

qreal LargeursCaracteres::demander(std::size_t i) const {
  if (!avance_) return 0;
  return largeurs_[i] = avance_(caractere(i));
}

qreal largeurCaractereInconnu(const MesureTextes& m, char16_t u) {
  if (u >= 256) return m.avance(u);
  return m.table[u] = m.avance ? m.avance(u) : 0;
}

MesureTextes mesureTextes(const std::function<qreal(char16_t)>& avance) {
  MesureTextes m;
  m.avance = avance;
  m.table.fill(std::numeric_limits<qreal>::quiet_NaN());
  m.stocke = LargeursCaracteres(avance, &caracteresCp1252());
  // The widest of all can be known only once all are: no text is left unmeasured by it.
  m.asciiLePlusLarge = m.stockeLePlusLarge = std::numeric_limits<qreal>::infinity();
  m.stocke64.fill(MesureTextes::kInconnue64);
  m.en64 = true;
  // The printable ASCII characters, which most texts are made of, at once.
  qreal imprimable = 0;
  for (std::size_t o = 0x20; o < 0x7F; ++o) {
    m.table[o] = m.stocke[o];
    imprimable = std::max(imprimable, m.stocke[o]);
    m.en64 = m.en64 && en64(m.stocke[o], m.stocke64[o]);
  }
  m.imprimableLePlusLarge = imprimable;
  static std::uint64_t series = 0;
  m.serie = ++series;
  return m;
}

bool memesAvances(const MesureTextes& m, const std::function<qreal(char16_t)>& avance) {
  for (std::size_t i = 0; i < LargeursCaracteres::size(); ++i) {
    if (m.table[i] == m.table[i] && avance(static_cast<char16_t>(i)) != m.table[i]) return false;
    if (m.stocke.connue(i) && avance(m.stocke.caractere(i)) != m.stocke[i]) return false;
  }
  return true;
}

MesureTextes avancesConnues(const MesureTextes& m) {
  MesureTextes r = m;
  r.avance = nullptr;
  r.stocke.garderConnues();
  return r;
}

void ajouterAvances(MesureTextes& a, const MesureTextes& b) {
  for (std::size_t i = 0; i < LargeursCaracteres::size(); ++i) {
    if (b.table[i] == b.table[i] && a.table[i] != a.table[i]) a.table[i] = b.table[i];
    if (b.stocke.connue(i) && !a.stocke.connue(i)) a.stocke.poser(i, b.stocke[i]);
  }
}

namespace mesure {

EntreBlancs entreBlancsLong(const char* p, std::size_t largeur) {
  EntreBlancs e;
  e.fin = finTexteLong(p, largeur);
#if defined(__SSE2__)
  // From the start, to the first byte that is not a blank.
  for (; e.debut + 16 <= e.fin; e.debut += 16)
    if (const unsigned m = nonBlancs(bloc16(p + e.debut))) {
      e.debut += static_cast<std::size_t>(__builtin_ctz(m));
      return e;
    }
#endif
  while (e.debut < e.fin && p[e.debut] == ' ') ++e.debut;
  return e;
}

std::size_t finTexteLong(const char* p, std::size_t largeur) {
#if defined(__SSE2__)
  std::size_t fin = largeur;
  const __m128i seizeBlancs = _mm_set1_epi8(' ');
  // Blocks of 64 blanks first, one test for the four.
  while (fin >= 64) {
    const char* b = p + fin - 64;
    const __m128i tous = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(bloc16(b), seizeBlancs), _mm_cmpeq_epi8(bloc16(b + 16), seizeBlancs)),
        _mm_and_si128(_mm_cmpeq_epi8(bloc16(b + 32), seizeBlancs), _mm_cmpeq_epi8(bloc16(b + 48), seizeBlancs)));
    if (_mm_movemask_epi8(tous) != 0xFFFF) break;
    fin -= 64;
  }
  for (; fin >= 16; fin -= 16)
    if (const unsigned autres = nonBlancs(bloc16(p + fin - 16)))
      return fin - 16 + static_cast<std::size_t>(32 - __builtin_clz(autres));
  if (largeur >= 16) {
    // The bytes left, among the field's first sixteen.
    const unsigned autres = nonBlancs(bloc16(p)) & ((1u << fin) - 1u);
    return autres == 0 ? 0 : static_cast<std::size_t>(32 - __builtin_clz(autres));
  }
#endif
  return finSansBlancs(std::string_view(p, largeur));
}

// Sixteen bytes at a time, one addition after the other: vectorized, the table's loads would cost
// more than the sums.
__attribute__((optimize("no-tree-vectorize"))) std::int32_t somme64Longue(const unsigned char* p, std::size_t n,
                                                                          const std::int32_t* t) {
  std::int32_t l = 0;
  for (; n > 16; p += 16, n -= 16) {
    std::int32_t seize = 0;
    for (std::size_t i = 0; i < 16; ++i) seize += t[p[i]];
    if (seize < 0) return -1;
    l += seize;
  }
  const std::int32_t fin = somme64(p, n, t);
  return fin < 0 ? -1 : l + fin;
}

std::int32_t demander64(const unsigned char* p, std::size_t n, const MesureTextes& m) {
  for (std::size_t i = 0; i < n; ++i)
    if (std::int32_t& l = m.stocke64[p[i]]; l == MesureTextes::kInconnue64 && !en64(m.stocke[p[i]], l)) {
      m.en64 = false;
      return -1;
    }
  return somme64(p, n, m.stocke64.data());
}

bool imprimablesLongs(const unsigned char* p, std::size_t n) {
#if defined(__SSE2__)
  if (n >= 16) {
    // Sixteen bytes at a time, the last block overlapping the one before.
    const auto autres = [](const unsigned char* b) {
      const __m128i v = bloc16(reinterpret_cast<const char*>(b));
      return _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)));
    };
    __m128i x = autres(p + n - 16);
    for (std::size_t k = 0; k + 16 < n; k += 16) x = _mm_or_si128(x, autres(p + k));
    return _mm_movemask_epi8(x) == 0;
  }
#endif
  bool oui = true;
  for (std::size_t i = 0; i < n; ++i) oui &= p[i] >= 0x20 && p[i] < 0x7F;
  return oui;
}

qreal sommeReelle(const unsigned char* p, std::size_t n, const MesureTextes& m) {
  // Four sums side by side: the additions of a long text do not wait for one another.
  qreal a = 0, b = 0, c = 0, d = 0;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    a += m.stocke[p[i]];
    b += m.stocke[p[i + 1]];
    c += m.stocke[p[i + 2]];
    d += m.stocke[p[i + 3]];
  }
  for (; i < n; ++i) a += m.stocke[p[i]];
  return (a + b) + (c + d);
}

}  // namespace mesure

qreal largeurDateStockee(const char* champ, int largeur, const MesureTextes& m, qreal auMoins) {
  if (dateAffichee(std::string_view(champ, static_cast<std::size_t>(std::max(0, largeur)))).empty()) return 0;
  return largeurTexteStocke(champ, largeur, m, auMoins);
}

qreal largeurNombre(long valeur, const MesureTextes& m) {
  char chiffres[24];
  const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur);
  qreal l = 0;
  for (const char* p = chiffres; p < r.ptr; ++p) l += m.table[static_cast<unsigned char>(*p)];
  return l;
}

void mesurerSelonPlan(const PlanMesure& plan, const char* octets, const int* numeros, const MesureTextes& m,
                      const qreal* plusLarges, qreal* largeurs) {
  const PlanMesure::Colonne* x = plan.colonnes.data();
  for (const PlanMesure::Colonne* fin = x + plan.colonnes.size(); x != fin; ++x, ++plusLarges, ++largeurs) {
    const qreal auMoins = *plusLarges;
    qreal l = 0;
    // A column no text can widen (a row whose widths are known already) is left at 0.
    if (auMoins != std::numeric_limits<qreal>::infinity()) switch (x->genre) {
        case PlanMesure::Genre::Texte:
          l = largeurTexteStocke(octets + x->position, x->largeur, m, auMoins);
          break;
        case PlanMesure::Genre::Date:
          l = largeurDateStockee(octets + x->position, x->largeur, m, auMoins);
          break;
        case PlanMesure::Genre::Entier:
          l = largeurNombre(entier16(octets + x->position), m);
          break;
        case PlanMesure::Genre::Numero:
          l = largeurNombre(numeros[0], m);
          break;
        case PlanMesure::Genre::Vide:
          break;
        case PlanMesure::Genre::Regle:
          l = x->regle(octets, numeros[0], m, auMoins);
          break;
      }
    *largeurs = l;
  }
}

qreal largeurTexte(std::string_view utf8, const MesureTextes& m) {
  qreal l = 0;
  bool ascii = true;
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    l += largeurCaractere(m, static_cast<unsigned char>(c));
  }
  return ascii ? l : largeurUtf8(utf8, m);
}

std::string_view texteGarde(const char* champ, int largeur, std::string& tampon) {
  bool haut = false;
  const std::size_t n = analyserTexte(champ, static_cast<std::size_t>(std::max(0, largeur)), haut);
  if (!haut) return std::string_view(champ, n);
  depuisCp1252Dans(std::string_view(champ, n), tampon);
  return tampon;
}

LignesEnregistrements::LignesEnregistrements(std::shared_ptr<const DescriptionLignes> description)
    : description_(std::move(description)) {
  preparerForme();
}

LignesEnregistrements::~LignesEnregistrements() = default;

void LignesEnregistrements::mesurerEnAjoutant(std::function<qreal(char16_t)> avance,
                                              const std::vector<char>& colonnes) {
  if (!avance || !description_->mesurer) {
    enAjoutant_.reset();
    return;
  }
  auto e = std::make_unique<MesureEnAjoutant>();
  e->m = mesureTextes(avance);
  const auto n = static_cast<std::size_t>(std::max(0, description_->colonnes));
  e->largeurs.assign(n, 0);
  e->rangees.assign(n, -1);
  e->ligne.assign(n, 0);
  // A column left out: no text can widen it (the rule gives it 0).
  if (colonnes.size() == n)
    for (std::size_t c = 0; c < n; ++c)
      if (!colonnes[c]) e->largeurs[c] = std::numeric_limits<qreal>::infinity();
  if (const PlanMesure* plan = description_->plan.get(); plan && plan->colonnes.size() == n && e->m.en64) {
    e->plan = plan;
    e->plusLargeCaractere64 = *std::max_element(e->m.stocke64.begin() + 0x20, e->m.stocke64.begin() + 0x7F);
    for (char c = '0'; c <= '9'; ++c)
      e->chiffreLePlusLarge = std::max(e->chiffreLePlusLarge, e->m.table[static_cast<unsigned char>(c)]);
    for (std::size_t c = 0; c < n; ++c) {
      const PlanMesure::Colonne& x = plan->colonnes[c];
      if (e->largeurs[c] == std::numeric_limits<qreal>::infinity() || x.genre == PlanMesure::Genre::Vide) continue;
      MesureEnAjoutant::Suivie s{x.genre,
                                 c,
                                 static_cast<std::size_t>(std::max(0, x.position)),
                                 static_cast<std::size_t>(std::max(0, x.largeur)),
                                 0,
                                 0,
                                 &x};
      e->seuil(s);
      if (x.genre == PlanMesure::Genre::Regle && !x.textes.empty()) {
        s.borne = 0;
        for (const std::string& t : x.textes) s.borne = std::max(s.borne, largeurTexte(t, e->m));
      }
      (x.genre == PlanMesure::Genre::Texte || x.genre == PlanMesure::Genre::Date ? e->textes : e->autres).push_back(s);
    }
  }
  // Rows already there are measured with the next one added.
  enAjoutant_ = std::move(e);
}

void LignesEnregistrements::mesurerAjoutees(int jusqua) const {
  MesureEnAjoutant& e = *enAjoutant_;
  const std::size_t colonnes = e.largeurs.size();
  if (e.plan) {
    // The plan's columns in turn, each cell compared with its column's widest as it is measured.
    const std::int32_t* stocke64 = e.m.stocke64.data();
    for (; e.mesurees < jusqua; ++e.mesurees) {
      const char* o = octetsDeRangee(e.mesurees);
      // The row before, measured already: a field as it was there is no wider.
      const char* avant = e.mesurees > 0 ? octetsDeRangee(e.mesurees - 1) : nullptr;
      const int numero = numeroDeRangee(e.mesurees);
      // The stored texts first, one after the other without a choice of measure between them.
      for (MesureEnAjoutant::Suivie& x : e.textes) {
        const mesure::EntreBlancs b = mesure::entreBlancs(o + x.position, x.largeur);
        const std::size_t n = b.fin - b.debut;
        const auto* texte = reinterpret_cast<const unsigned char*>(o + x.position) + b.debut;
        // A text of printable characters too short to be wider is not measured.
        if (n <= x.seuil && mesure::imprimables(texte, n)) continue;
        // A date without a digit is shown empty: looked at only for a text that would be wider.
        const auto vide = [&] {
          return x.genre == PlanMesure::Genre::Date &&
                 std::none_of(texte, texte + n, [](unsigned char c) { return c >= '0' && c <= '9'; });
        };
        if (e.m.en64) {
          std::int32_t l64 = mesure::somme64(texte, n, stocke64);
          if (l64 < 0) l64 = mesure::demander64(texte, n, e.m);
          if (l64 >= 0) {
            if (l64 > x.largeur64 && !vide()) {
              x.largeur64 = l64;
              e.seuil(x);
              e.largeurs[x.colonne] = static_cast<qreal>(l64) * (1.0 / 64);
              e.rangees[x.colonne] = e.mesurees;
            }
            continue;
          }
        }
        // A width that is no whole 64th met: the widths so far are exact as reals, and the bound
        // of the texts not measured stays below the widest.
        if (const qreal l = mesure::sommeReelle(texte, n, e.m); l > e.largeurs[x.colonne] && !vide()) {
          e.largeurs[x.colonne] = l;
          e.rangees[x.colonne] = e.mesurees;
        }
      }
      for (MesureEnAjoutant::Suivie& x : e.autres) {
        qreal l = 0;
        switch (x.genre) {
          case PlanMesure::Genre::Numero:
            // A number of too few digits is no wider.
            if (numero >= 0 && numero < x.seuilNombre) continue;
            l = largeurNombre(numero, e.m);
            break;
          case PlanMesure::Genre::Entier: {
            const int v = entier16(o + x.position);
            if ((v >= 0 && v < x.seuilNombre) || (avant && entier16(avant + x.position) == v)) continue;
            l = largeurNombre(v, e.m);
            break;
          }
          case PlanMesure::Genre::Regle:
            // A column as wide as the widest text its rule shows: no cell widens it.
            if (e.largeurs[x.colonne] >= x.borne) continue;
            if (avant && x.largeur > 0 && mesure::memesOctetsCourts(o + x.position, avant + x.position, x.largeur))
              continue;
            l = x.plan->regle(o, numero, e.m, e.largeurs[x.colonne]);
            break;
          default:
            continue;
        }
        if (l > e.largeurs[x.colonne]) {
          e.largeurs[x.colonne] = l;
          e.rangees[x.colonne] = e.mesurees;
          if (x.genre != PlanMesure::Genre::Regle) e.seuilNombre(x);
        }
      }
    }
    return;
  }
  for (; e.mesurees < jusqua; ++e.mesurees) {
    std::fill(e.ligne.begin(), e.ligne.end(), 0);
    mesurerRangee(e.mesurees, e.m, e.largeurs.data(), e.ligne.data());
    for (std::size_t c = 0; c < colonnes; ++c)
      if (e.ligne[c] > e.largeurs[c]) {
        e.largeurs[c] = e.ligne[c];
        e.rangees[c] = e.mesurees;
      }
  }
}

bool LignesEnregistrements::montreChaqueRangee() const {
  const auto gardees = static_cast<std::size_t>(lignesGardees());
  if (ordre_.size() != gardees) return false;
  std::vector<char> vues(gardees, 0);
  for (int r : ordre_) {
    if (r < 0 || static_cast<std::size_t>(r) >= gardees || vues[static_cast<std::size_t>(r)]) return false;
    vues[static_cast<std::size_t>(r)] = 1;
  }
  return true;
}

void LignesEnregistrements::reserver(std::size_t lignes) {
  octets_.reserve(lignes * largeurStockee());
  // Room for every text at its field's full width: the pages no text reaches are never touched.
  if (compacte_ && textesLongs_.size() < lignes * compacte_->octetsTextes + kMargeTextes) {
    std::vector<char, SansInitialisation<char>> plus;
    plus.resize(lignes * compacte_->octetsTextes + kMargeTextes);
    if (finTextes_ > 0) std::memcpy(plus.data(), textesLongs_.data(), finTextes_);
    textesLongs_.swap(plus);
  }
  numeros_.reserve(lignes * static_cast<std::size_t>(largeurNumeros()));
  ordre_.reserve(lignes);
}

void LignesEnregistrements::recommencer(std::shared_ptr<const DescriptionLignes> description) {
  description_ = std::move(description);
  octets_.clear();
  numeros_.clear();
  ordre_.clear();
  enAjoutant_.reset();
  oublierTextes();
  preparerForme();
}

void LignesEnregistrements::preparerForme() {
  finTextes_ = 0;
  compactees_ = 0;
  ouvertes_.clear();
  images_.rangees.fill(-1);
  compacte_.reset();
  if (!description_) return;
  const int o = std::max(0, description_->octets);
  // The long texts that hold within the bytes, in order, each after the one before.
  auto f = std::make_unique<FormeCompacte>();
  int fin = 0;
  for (const DescriptionLignes::TexteLong& t : description_->textesLongs)
    if (t.position >= fin && t.largeur > 0 && t.largeur <= std::numeric_limits<std::uint16_t>::max() &&
        t.largeur <= o - t.position) {
      f->textes.push_back(t);
      f->octetsTextes += static_cast<std::size_t>(t.largeur);
      fin = t.position + t.largeur;
    }
  if (f->textes.empty()) return;
  // The bytes between them kept as they are, then the references.
  std::size_t debut = 0;
  const auto plage = [&](std::size_t jusqua) {
    if (jusqua > debut) f->plages.push_back({debut, jusqua - debut, f->references});
    f->references += jusqua > debut ? jusqua - debut : 0;
  };
  for (const DescriptionLignes::TexteLong& t : f->textes) {
    plage(static_cast<std::size_t>(t.position));
    debut = static_cast<std::size_t>(t.position + t.largeur);
  }
  plage(static_cast<std::size_t>(o));
  f->largeur = f->references + f->textes.size() * kReference;
  for (auto& p : pleines_) p.assign(static_cast<std::size_t>(o) + kMargeTextes, 0);
  images_.octets.assign(kImages * static_cast<std::size_t>(o), ' ');
  images_.tenus.assign(kImages * f->textes.size(), Reference{});
  images_.suivante = 0;
  compacte_ = std::move(f);
}

void LignesEnregistrements::compacter(int rangee) {
  const FormeCompacte& f = *compacte_;
  if (finTextes_ + f.octetsTextes + kMargeTextes > textesLongs_.size()) {
    // More room, the texts so far copied (the room beyond them never touched).
    std::vector<char, SansInitialisation<char>> plus;
    plus.resize(std::max(2 * textesLongs_.size(), finTextes_ + f.octetsTextes + kMargeTextes));
    if (finTextes_ > 0) std::memcpy(plus.data(), textesLongs_.data(), finTextes_);
    textesLongs_.swap(plus);
  }
  const std::size_t debut = octets_.size();
  octets_.resize(debut + f.largeur);
  // Everything read once before the bytes are written (see imageDeRangee).
  const char* const p = pleine(rangee);
  char* const c = octets_.data() + debut;
  char* const textes = textesLongs_.data();
  std::size_t finTextes = finTextes_;
  for (const FormeCompacte::Plage *x = f.plages.data(), *fin = x + f.plages.size(); x != fin; ++x) {
    const FormeCompacte::Plage plage = *x;
    copierCourt(c + plage.place, p + plage.debut, plage.longueur);
  }
  // The row before's references, to take its texts again.
  const char* avant = rangee > 0 ? c - f.largeur + f.references : nullptr;
  char* reference = c + f.references;
  for (const DescriptionLignes::TexteLong *t = f.textes.data(), *fin = t + f.textes.size(); t != fin;
       ++t, reference += kReference) {
    const char* champ = p + t->position;
    const std::size_t n = mesure::finTexte(champ, static_cast<std::size_t>(t->largeur));
    const Reference a = avant ? lireReference(avant) : Reference{};
    // The text written after the texts kept, then kept there unless the row before holds it in the
    // same field: whole blocks, without a choice by its length for most texts (at most 32 bytes).
    char* const ici = textes + finTextes;
    bool memes;
#if defined(__SSE2__)
    const __m128i t0 = mesure::bloc16(champ), t1 = mesure::bloc16(champ + 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ici), t0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ici + 16), t1);
    if (__builtin_expect(n <= 32, 1)) {
      // The bytes of the two texts that differ, among the first n.
      const char* la = textes + a.debut;
      const unsigned egaux =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(t0, mesure::bloc16(la)))) |
          (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(t1, mesure::bloc16(la + 16)))) << 16);
      const unsigned premiers = n == 32 ? ~0u : (1u << n) - 1u;
      memes = a.longueur == n && (~egaux & premiers) == 0;
    } else {
      for (std::size_t k = 32; k < n; k += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ici + k), mesure::bloc16(champ + k));
      memes = a.longueur == n && std::memcmp(textes + a.debut, champ, n) == 0;
    }
#else
    std::memcpy(ici, champ, n);
    memes = a.longueur == n && (n == 0 || std::memcmp(textes + a.debut, champ, n) == 0);
#endif
    Reference r;
    r.longueur = static_cast<std::uint16_t>(n);
    r.debut = n == 0 ? 0u : memes ? a.debut : static_cast<std::uint32_t>(finTextes);
    finTextes += memes ? 0 : n;
    ecrireReference(reference, r);
    if (avant) avant += kReference;
  }
  finTextes_ = finTextes;
  compactees_ = rangee + 1;
}

const char* LignesEnregistrements::imageDeRangee(int rangee) const {
  if (rangee >= compactees_) return pleine(rangee);
  if (!ouvertes_.empty())
    if (const auto x = ouvertes_.find(rangee); x != ouvertes_.end()) return x->second.get();
  const std::size_t o = largeurOctets();
#if defined(__SSE2__)
  static_assert(kImages == 8);
  const __m128i r4 = _mm_set1_epi32(rangee);
  const auto* rangees = reinterpret_cast<const __m128i*>(images_.rangees.data());
  if (const int m = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(rangees), r4))) |
                    (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(rangees + 1), r4))) << 4))
    return images_.octets.data() + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(m))) * o;
#else
  for (std::size_t k = 0; k < kImages; ++k)
    if (images_.rangees[k] == rangee) return images_.octets.data() + k * o;
#endif
  // The image made longest ago, its fields written again: each long field's blanks only where the
  // text it held went further.
  const std::size_t k = images_.suivante;
  images_.suivante = (k + 1) % kImages;
  images_.rangees[k] = rangee;
  // Everything read once before the bytes are written: a byte written may be any of them to the
  // compiler, which would read them again after each.
  const FormeCompacte& f = *compacte_;
  char* const image = images_.octets.data() + k * o;
  const char* const c = octets_.data() + static_cast<std::size_t>(rangee) * f.largeur;
  const char* const textes = textesLongs_.data();
  for (const FormeCompacte::Plage *x = f.plages.data(), *fin = x + f.plages.size(); x != fin; ++x) {
    const FormeCompacte::Plage p = *x;
    copierCourt(image + p.debut, c + p.place, p.longueur);
  }
  const char* reference = c + f.references;
  Reference* tenus = images_.tenus.data() + k * f.textes.size();
  for (const DescriptionLignes::TexteLong *t = f.textes.data(), *fin = t + f.textes.size(); t != fin;
       ++t, ++tenus, reference += kReference) {
    const Reference r = lireReference(reference);
    // The field holds that text already (the same bytes of the texts).
    const Reference tenu = *tenus;
    if (r.debut == tenu.debut && r.longueur == tenu.longueur) continue;
    *tenus = r;
    const auto largeur = static_cast<std::size_t>(t->largeur);
    char* const champ = image + t->position;
    copierCourt(champ, textes + r.debut, r.longueur);
    // Blanks where the text before went further; past it the field is blank already, and blanks
    // written there again change nothing.
    std::size_t b = r.longueur;
#if defined(__SSE2__)
    for (; b < tenu.longueur && b + 16 <= largeur; b += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(champ + b), _mm_set1_epi8(' '));
#endif
    for (; b < tenu.longueur; ++b) champ[b] = ' ';
  }
  return image;
}

bool LignesEnregistrements::memesOctets(int r, const LignesEnregistrements& autre, int ra) const {
  const std::size_t o = largeurOctets();
  if (o == 0) return true;
  const bool compactes = compacte_ && autre.compacte_ && r < compactees_ && ra < autre.compactees_ &&
                         ouvertes_.count(r) == 0 && autre.ouvertes_.count(ra) == 0 &&
                         compacte_->largeur == autre.compacte_->largeur &&
                         compacte_->references == autre.compacte_->references;
  if (!compactes) return std::memcmp(octetsDeRangee(r), autre.octetsDeRangee(ra), o) == 0;
  // Both compact alike: the bytes kept as they are, then each text.
  const FormeCompacte& f = *compacte_;
  const char* a = octets_.data() + static_cast<std::size_t>(r) * f.largeur;
  const char* b = autre.octets_.data() + static_cast<std::size_t>(ra) * f.largeur;
  if (std::memcmp(a, b, f.references) != 0) return false;
  for (std::size_t k = 0; k < f.textes.size(); ++k) {
    const Reference x = lireReference(a + f.references + k * kReference);
    const Reference y = lireReference(b + f.references + k * kReference);
    if (x.longueur != y.longueur ||
        (x.longueur > 0 &&
         !(x.longueur <= 64
               ? mesure::memesOctetsCourts(textesLongs_.data() + x.debut, autre.textesLongs_.data() + y.debut,
                                           x.longueur)
               : std::memcmp(textesLongs_.data() + x.debut, autre.textesLongs_.data() + y.debut, x.longueur) == 0)))
      return false;
  }
  return true;
}

void LignesEnregistrements::oublierTextes() {
  rangeeEnCache_ = -1;
  plusLongs_.reset();
  plusLarges_.reset();
  reprise_.reset();
}

char* LignesEnregistrements::ajouter(std::initializer_list<int> numeros) { return ajouterRangee(numeros, true); }

char* LignesEnregistrements::ajouterEntiere(std::initializer_list<int> numeros) { return ajouterRangee(numeros, false); }

char* LignesEnregistrements::ajouterRangee(std::initializer_list<int> numeros, bool blanchir) {
  const auto largeur = static_cast<std::size_t>(largeurNumeros());
  const std::size_t debutNumeros = numeros_.size();
  const int rangee = static_cast<int>(debutNumeros / largeur);
  // The row added before this one is written by now: measured while its bytes are at hand.
  if (enAjoutant_ && enAjoutant_->valable) mesurerAjoutees(rangee);
  // (Each number put in its place, the missing ones 0: a row names one or two, not worth a call.)
  const int* donnes = numeros.begin();
  for (std::size_t k = 0; k < largeur; ++k) numeros_.push_back(k < numeros.size() ? donnes[k] : 0);
  ordre_.push_back(rangee);
  // (While a fill adds its rows, nothing made from them is held: nothing to forget.)
  if (rangeeEnCache_ >= 0 || plusLongs_ || plusLarges_ || reprise_) oublierTextes();
  char* o;
  if (compacte_) {
    // The row two places before leaves the rows kept whole, and its place there is this one's.
    while (compactees_ < rangee - 1) compacter(compactees_);
    o = pleine(rangee);
  } else {
    const std::size_t debut = octets_.size();
    octets_.resize(debut + largeurOctets());
    o = octets_.data() + debut;
  }
  if (blanchir && largeurOctets() > 0) std::memset(o, 0, largeurOctets());
  return o;
}

char* LignesEnregistrements::octetsGardes(int rangee) {
  if (enAjoutant_) enAjoutant_->valable = false;
  oublierTextes();
  if (compacte_) {
    if (rangee >= compactees_) return pleine(rangee);
    if (const auto x = ouvertes_.find(rangee); x != ouvertes_.end()) return x->second.get();
    // Kept whole from now on: an image of it made for a reader is made again.
    const std::size_t o = largeurOctets();
    auto ligne = std::make_unique<char[]>(o);
    std::memcpy(ligne.get(), imageDeRangee(rangee), o);
    std::replace(images_.rangees.begin(), images_.rangees.end(), rangee, -1);
    return (ouvertes_[rangee] = std::move(ligne)).get();
  }
  return octets_.data() + static_cast<std::size_t>(rangee) * largeurOctets();
}

void LignesEnregistrements::ajouterCopie(const char* octets, const int* numeros) {
  char* ligne = ajouterRangee({}, false);
  if (largeurOctets() > 0) std::memcpy(ligne, octets, largeurOctets());
  const auto k = static_cast<std::size_t>(largeurNumeros());
  std::copy_n(numeros, k, numeros_.end() - static_cast<std::ptrdiff_t>(k));
}

bool LignesEnregistrements::copierRangees(const LignesEnregistrements& autre) {
  if (&autre == this || autre.largeurOctets() != largeurOctets() || autre.largeurNumeros() != largeurNumeros())
    return false;
  recommencer(description_);
  const int n = autre.lignesGardees();
  const auto memesTextes = [](const FormeCompacte& a, const FormeCompacte& b) {
    return a.largeur == b.largeur && a.textes.size() == b.textes.size() &&
           std::equal(a.textes.begin(), a.textes.end(), b.textes.begin(),
                      [](const DescriptionLignes::TexteLong& x, const DescriptionLignes::TexteLong& y) {
                        return x.position == y.position && x.largeur == y.largeur;
                      });
  };
  if (compacte_ ? !(autre.compacte_ && memesTextes(*compacte_, *autre.compacte_)) : autre.compacte_ != nullptr) {
    // Laid out otherwise: each row made whole and kept as these rows keep theirs.
    reserver(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) ajouterCopie(autre.octetsDeRangee(r), autre.numerosDeRangee(r));
    return true;
  }
  // (Storage sized, its bytes left as they are, then copied in one go.)
  octets_.resize(autre.octets_.size());
  if (!octets_.empty()) std::memcpy(octets_.data(), autre.octets_.data(), octets_.size());
  numeros_ = autre.numeros_;
  ordre_.resize(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) ordre_[static_cast<std::size_t>(r)] = r;
  if (compacte_) {
    textesLongs_.resize(autre.finTextes_);
    if (autre.finTextes_ > 0) std::memcpy(textesLongs_.data(), autre.textesLongs_.data(), autre.finTextes_);
    finTextes_ = autre.finTextes_;
    compactees_ = autre.compactees_;
    pleines_ = autre.pleines_;
    for (const auto& [r, ligne] : autre.ouvertes_) {
      auto copie = std::make_unique<char[]>(largeurOctets());
      std::memcpy(copie.get(), ligne.get(), largeurOctets());
      ouvertes_.emplace(r, std::move(copie));
    }
  }
  return true;
}

void LignesEnregistrements::ecrireOctets(int rangee, std::size_t position, const char* octets, std::size_t n) {
  if (compacte_ && rangee < compactees_ && ouvertes_.count(rangee) == 0) {
    const FormeCompacte& f = *compacte_;
    for (const FormeCompacte::Plage& p : f.plages)
      if (position >= p.debut && position + n <= p.debut + p.longueur) {
        if (enAjoutant_) enAjoutant_->valable = false;
        oublierTextes();
        // An image made of the row before is made again when next asked for.
        std::replace(images_.rangees.begin(), images_.rangees.end(), rangee, -1);
        std::memcpy(octets_.data() + static_cast<std::size_t>(rangee) * f.largeur + p.place + (position - p.debut),
                    octets, n);
        return;
      }
  }
  std::memcpy(octetsGardes(rangee) + position, octets, n);
}

int* LignesEnregistrements::numerosGardes(int rangee) {
  if (enAjoutant_) enAjoutant_->valable = false;
  oublierTextes();
  return numeros_.data() + static_cast<std::size_t>(rangee) * static_cast<std::size_t>(largeurNumeros());
}

void LignesEnregistrements::inverser() {
  std::reverse(ordre_.begin(), ordre_.end());
  rangeeEnCache_ = -1;
}

bool LignesEnregistrements::largeursValablesPour(const std::vector<int>& ordre) const {
  const auto gardees = static_cast<std::size_t>(lignesGardees());
  std::vector<char> avant(gardees, 0), apres(gardees, 0);
  for (int r : ordre_) avant[static_cast<std::size_t>(r)] = 1;
  for (int r : ordre) {
    if (r < 0 || static_cast<std::size_t>(r) >= gardees || !avant[static_cast<std::size_t>(r)]) return false;
    apres[static_cast<std::size_t>(r)] = 1;
  }
  const auto presentes = [&](const std::vector<int>& rangees) {
    return std::all_of(rangees.begin(), rangees.end(), [&](int r) { return r < 0 || apres[static_cast<std::size_t>(r)]; });
  };
  return (!plusLongs_ || presentes(rangeesPlusLongs_)) && (!plusLarges_ || presentes(rangeesPlusLarges_));
}

void LignesEnregistrements::ordonner(std::vector<int> ordre) {
  // The widest texts of a set of rows are those of any of its parts that holds their rows.
  if ((plusLongs_ || plusLarges_) && !largeursValablesPour(ordre)) {
    plusLongs_.reset();
    plusLarges_.reset();
  }
  ordre_ = std::move(ordre);
  rangeeEnCache_ = -1;
}

void LignesEnregistrements::trier(const std::function<std::optional<std::string>(const char*, const int*)>& cle,
                                  bool croissant) {
  std::vector<std::pair<std::string, int>> cles;
  cles.reserve(ordre_.size());
  for (int r : ordre_)
    if (std::optional<std::string> k = cle(octetsDeRangee(r), numerosDeRangee(r))) cles.emplace_back(std::move(*k), r);
  ordonner(ordreDeTri(cles, croissant));
}

void LignesEnregistrements::filtrer(const std::function<bool(const char*, const int*)>& garder) {
  std::vector<int> gardees;
  gardees.reserve(ordre_.size());
  for (int r : ordre_)
    if (garder(octetsDeRangee(r), numerosDeRangee(r))) gardees.push_back(r);
  ordonner(std::move(gardees));
}

std::vector<int> LignesEnregistrements::numerosAffiches() const {
  std::vector<int> n;
  n.reserve(ordre_.size());
  for (int i = 0; i < lignes(); ++i) n.push_back(numero(i));
  return n;
}

const char* LignesEnregistrements::octets(int ligne) const {
  return octetsDeRangee(ordre_[static_cast<std::size_t>(ligne)]);
}

const std::vector<std::string>& LignesEnregistrements::textes(int i) const {
  const int rangee = ordre_[static_cast<std::size_t>(i)];
  if (rangee != rangeeEnCache_) {
    cache_.resize(static_cast<std::size_t>(std::max(0, description_->colonnes)));
    ecrireRangee(rangee, cache_.data());
    rangeeEnCache_ = rangee;
  }
  return cache_;
}

void LignesEnregistrements::ecrireLigne(int i, QString* cellules, int colonnes) const {
  if (i < 0 || i >= lignes()) return;
  const std::vector<std::string>& t = textes(i);
  const int n = std::min(colonnes, static_cast<int>(t.size()));
  for (int c = 0; c < n; ++c) cellules[c] = QString::fromUtf8(t[static_cast<std::size_t>(c)]);
}

QString LignesEnregistrements::cellule(int i, int colonne) const {
  if (i < 0 || i >= lignes() || colonne < 0 || colonne >= description_->colonnes) return {};
  return QString::fromUtf8(textes(i)[static_cast<std::size_t>(colonne)]);
}

void LignesEnregistrements::colonnesAMesurer(const std::vector<char>& colonnes) const { voulues_ = colonnes; }

QStringList LignesEnregistrements::textesLesPlusLarges(int colonne) const {
  if (colonne < 0 || colonne >= description_->colonnes || ordre_.empty()) return {};
  if (!plusLongs_) {
    // One pass over the rows shown, each row's texts made in storage kept from row to row.
    const auto colonnes = static_cast<std::size_t>(description_->colonnes);
    plusLongs_ = std::make_unique<std::vector<std::string>>(colonnes);
    rangeesPlusLongs_.assign(colonnes, -1);
    std::vector<std::size_t> longueurs(colonnes, 0);
    std::vector<std::string> t(colonnes);
    for (int r : ordre_) {
      ecrireRangee(r, t.data());
      for (std::size_t c = 0; c < colonnes; ++c) {
        // Characters, not bytes: a UTF-8 continuation byte starts none.
        std::size_t l = 0;
        for (const char b : t[c]) l += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
        if (l > longueurs[c]) {
          longueurs[c] = l;
          rangeesPlusLongs_[c] = r;
          (*plusLongs_)[c] = t[c];
        }
      }
    }
  }
  const std::string& t = (*plusLongs_)[static_cast<std::size_t>(colonne)];
  return t.empty() ? QStringList() : QStringList{QString::fromUtf8(t)};
}

QStringList LignesEnregistrements::textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const {
  if (colonne < 0 || colonne >= description_->colonnes || ordre_.empty()) return {};
  const auto colonnes = static_cast<std::size_t>(description_->colonnes);
  // The widths held were measured with the same widths of every character their texts held.
  const bool memes = plusLarges_ && memesAvances(avances_, avance);
  if (memes && mesurees_.size() == colonnes && !mesurees_[static_cast<std::size_t>(colonne)]) {
    // A column left until asked (colonnesAMesurer): every column not yet measured, now.
    std::vector<char> restantes(colonnes, 0);
    for (std::size_t c = 0; c < colonnes; ++c) restantes[c] = !mesurees_[c];
    mesurerAvecReprise(avance, restantes, false);
  }
  if (!memes) {
    // Measured while the rows were added, with the same widths of the characters met (those of the
    // rows not yet measured too, once they are).
    const bool enAjoutant = enAjoutant_ && enAjoutant_->valable && montreChaqueRangee() &&
                            memesAvances(enAjoutant_->m, avance) &&
                            (mesurerAjoutees(lignesGardees()), memesAvances(enAjoutant_->m, avance));
    if (enAjoutant) {
      // The texts of the widest.
      avances_ = avancesConnues(enAjoutant_->m);
      plusLarges_ = std::make_unique<std::vector<std::string>>(colonnes);
      mesurees_.assign(colonnes, 1);
      rangeesPlusLarges_.assign(colonnes, -1);
      largeursPlusLarges_.assign(colonnes, 0);
      std::vector<std::string> t(colonnes);
      for (std::size_t c = 0; c < colonnes; ++c) {
        // A column left out while adding: measured when asked for.
        if (enAjoutant_->largeurs[c] == std::numeric_limits<qreal>::infinity()) {
          mesurees_[c] = 0;
          continue;
        }
        const int r = enAjoutant_->rangees[c];
        if (r < 0) continue;
        ecrireRangee(r, t.data());
        rangeesPlusLarges_[c] = r;
        largeursPlusLarges_[c] = enAjoutant_->largeurs[c];
        (*plusLarges_)[c] = t[c];
      }
    } else {
      // The columns the grid measures now, the one asked among them.
      std::vector<char> voulues(colonnes, 1);
      if (voulues_.size() == colonnes) voulues = voulues_;
      voulues[static_cast<std::size_t>(colonne)] = 1;
      if (!reprise_ || !memesAvances(reprise_->avances, avance) || !mesurerAvecReprise(avance, voulues, true)) {
        reprise_.reset();
        mesurerAvecReprise(avance, voulues, true);
      }
    }
    reprise_.reset();
  }
  const std::string& t = (*plusLarges_)[static_cast<std::size_t>(colonne)];
  return t.empty() ? QStringList() : QStringList{QString::fromUtf8(t)};
}

bool LignesEnregistrements::mesurerAvecReprise(const std::function<qreal(char16_t)>& avance,
                                               const std::vector<char>& aFaire, bool nouvelles) const {
  const auto colonnes = static_cast<std::size_t>(description_->colonnes);
  const Reprise* reprise = nouvelles ? reprise_.get() : nullptr;
  if (reprise) {
    // The widest texts carried over hold while their rows are shown and unchanged.
    std::vector<char> montrees(static_cast<std::size_t>(lignesGardees()), 0);
    for (int r : ordre_) montrees[static_cast<std::size_t>(r)] = 1;
    for (std::size_t c = 0; c < colonnes; ++c) {
      const int r = reprise->rangees[c];
      if (reprise->aMesurer[c] || r < 0) continue;
      if (static_cast<std::size_t>(r) >= montrees.size() || !montrees[static_cast<std::size_t>(r)] ||
          !reprise->identiques[static_cast<std::size_t>(r)])
        return false;
    }
  }
  // Every column at once, over the rows shown (those carried over: only the columns to measure),
  // each row's texts made in storage kept from row to row and measured in UTF-8.
  if (nouvelles) {
    plusLarges_ = std::make_unique<std::vector<std::string>>(colonnes);
    rangeesPlusLarges_.assign(colonnes, -1);
    largeursPlusLarges_.assign(colonnes, 0);
    mesurees_.assign(colonnes, 0);
  }
  std::vector<qreal>& largeurs = largeursPlusLarges_;
  // The columns measured on the rows not carried over: those carried over, and those asked for not
  // yet measured; on the rows carried over, those asked for among the columns to measure. The
  // others are measured when asked for.
  std::vector<int> faites, aMesurer;
  for (std::size_t c = 0; c < colonnes; ++c) {
    const bool reportee = reprise && !reprise->aMesurer[c];
    if (reportee) {
      largeurs[c] = reprise->largeurs[c];
      rangeesPlusLarges_[c] = reprise->rangees[c];
      (*plusLarges_)[c] = reprise->textes[c];
    }
    if (reportee || (aFaire[c] && !mesurees_[c])) faites.push_back(static_cast<int>(c));
    if (reprise && reprise->aMesurer[c] && aFaire[c]) aMesurer.push_back(static_cast<int>(c));
  }
  for (int c : faites) mesurees_[static_cast<std::size_t>(c)] = 1;
  const bool toutes = faites.size() == colonnes;
  const auto reprisePour = [&](int r) { return reprise && reprise->identiques[static_cast<std::size_t>(r)]; };
  std::vector<std::string> t(colonnes);
  const MesureTextes m = mesureTextes(avance);
  if (description_->mesurer) {
    // The widths from the bytes; the texts of the widest rows only.
    std::vector<qreal> l(colonnes, 0);
    std::vector<int> plusLarge(colonnes, -1);
    // On a row carried over, a column carried over cannot be wider; on another row, a column not
    // measured now. The others' bounds: their widest so far, kept so as it grows.
    std::vector<qreal> bornes(colonnes, std::numeric_limits<qreal>::infinity());
    std::vector<qreal> bornesFaites(colonnes, std::numeric_limits<qreal>::infinity());
    for (int c : aMesurer) bornes[static_cast<std::size_t>(c)] = largeurs[static_cast<std::size_t>(c)];
    for (int c : faites) bornesFaites[static_cast<std::size_t>(c)] = largeurs[static_cast<std::size_t>(c)];
    // No row carried over: the rule's own pass over every row shown, where it has one.
    std::vector<char> enUneFois;
    if (!reprise && !faites.empty() && description_->mesurerRangees) {
      enUneFois.assign(colonnes, 0);
      for (int c : faites) enUneFois[static_cast<std::size_t>(c)] = 1;
      if (!description_->mesurerRangees(*this, ordre_, m, enUneFois, largeurs.data(), plusLarge.data())) enUneFois.clear();
    }
    const auto elargir = [&](std::size_t c, qreal largeur, int r) {
      largeurs[c] = largeur;
      plusLarge[c] = r;
      if (bornes[c] != std::numeric_limits<qreal>::infinity()) bornes[c] = largeur;
      if (bornesFaites[c] != std::numeric_limits<qreal>::infinity()) bornesFaites[c] = largeur;
    };
    for (std::size_t k = 0; enUneFois.empty() && k < ordre_.size(); ++k) {
      // The rows a few places ahead asked from memory while this one is measured: rows shown in
      // another order than their adding (reversed, sorted) defeat the processor's own look-ahead.
      if (k + kAvanceMesure < ordre_.size())
        if (const int a = ordre_[k + kAvanceMesure]; !compacte_ || a < compactees_)
          prechargerOctets(octets_.data() + static_cast<std::size_t>(a) * largeurStockee(), largeurStockee());
      const int r = ordre_[k];
      const bool reprise = reprisePour(r);
      if (reprise ? aMesurer.empty() : faites.empty()) continue;
      std::fill(l.begin(), l.end(), 0);
      if (reprise) {
        mesurerRangee(r, m, bornes.data(), l.data());
        for (int c : aMesurer)
          if (l[static_cast<std::size_t>(c)] > largeurs[static_cast<std::size_t>(c)])
            elargir(static_cast<std::size_t>(c), l[static_cast<std::size_t>(c)], r);
        continue;
      }
      mesurerRangee(r, m, toutes ? largeurs.data() : bornesFaites.data(), l.data());
      for (int x : faites) {
        const auto c = static_cast<std::size_t>(x);
        if (l[c] > largeurs[c]) elargir(c, l[c], r);
      }
    }
    for (std::size_t c = 0; c < colonnes; ++c) {
      if (plusLarge[c] < 0) continue;
      ecrireRangee(plusLarge[c], t.data());
      rangeesPlusLarges_[c] = plusLarge[c];
      (*plusLarges_)[c] = t[c];
    }
  } else {
    for (int r : ordre_) {
      const bool reprise = reprisePour(r);
      if (reprise ? aMesurer.empty() : faites.empty()) continue;
      ecrireRangee(r, t.data());
      for (int x : reprise ? aMesurer : faites) {
        const auto c = static_cast<std::size_t>(x);
        if (t[c].empty()) continue;
        const qreal l = largeurUtf8(t[c], m);
        if (l > largeurs[c]) {
          largeurs[c] = l;
          rangeesPlusLarges_[c] = r;
          (*plusLarges_)[c] = t[c];
        }
      }
    }
  }
  // The widths of the characters met, for the next measures.
  if (nouvelles)
    avances_ = avancesConnues(m);
  else
    ajouterAvances(avances_, m);
  return true;
}

void LignesEnregistrements::reprendreLargeurs(const LignesEnregistrements& avant, const std::vector<int>& colonnesAMesurer) {
  reprise_.reset();
  const auto colonnes = static_cast<std::size_t>(std::max(0, description_->colonnes));
  if (&avant == this || !avant.plusLarges_ || avant.plusLarges_->size() != colonnes ||
      avant.largeursPlusLarges_.size() != colonnes || avant.rangeesPlusLarges_.size() != colonnes ||
      avant.largeurOctets() != largeurOctets() || avant.largeurNumeros() != largeurNumeros())
    return;
  auto r = std::make_unique<Reprise>();
  r->avances = avant.avances_;
  r->textes = *avant.plusLarges_;
  r->largeurs = avant.largeursPlusLarges_;
  r->rangees = avant.rangeesPlusLarges_;
  r->aMesurer.assign(colonnes, 0);
  for (int c : colonnesAMesurer)
    if (c >= 0 && static_cast<std::size_t>(c) < colonnes) r->aMesurer[static_cast<std::size_t>(c)] = 1;
  // A column `avant` left unmeasured is measured on every row.
  for (std::size_t c = 0; c < colonnes; ++c)
    if (c >= avant.mesurees_.size() || !avant.mesurees_[c]) r->aMesurer[c] = 1;
  const auto gardees = static_cast<std::size_t>(lignesGardees());
  r->identiques.assign(gardees, 0);
  const std::size_t communes = std::min(gardees, static_cast<std::size_t>(avant.lignesGardees()));
  std::vector<char> montrees(static_cast<std::size_t>(avant.lignesGardees()), 0);
  for (int x : avant.ordre_) montrees[static_cast<std::size_t>(x)] = 1;
  const std::size_t o = largeurOctets(), n = static_cast<std::size_t>(largeurNumeros());
  // Rows as they were, compared all at once first (rows kept whole).
  const bool entieres = !compacte_ && !avant.compacte_;
  const bool toutes = communes == 0 || (entieres && (o == 0 || std::memcmp(octets_.data(), avant.octets_.data(), communes * o) == 0) &&
                                        std::memcmp(numeros_.data(), avant.numeros_.data(), communes * n * sizeof(int)) == 0);
  for (std::size_t k = 0; k < communes; ++k)
    r->identiques[k] =
        montrees[k] && (toutes || (std::memcmp(numeros_.data() + k * n, avant.numeros_.data() + k * n, n * sizeof(int)) == 0 &&
                                   (entieres ? o == 0 || std::memcmp(octets_.data() + k * o, avant.octets_.data() + k * o, o) == 0
                                             : memesOctets(static_cast<int>(k), avant, static_cast<int>(k)))));
  reprise_ = std::move(r);
}

std::shared_ptr<LignesEnregistrements> LignesEnAlternance::prendre(std::shared_ptr<const DescriptionLignes> description) {
  for (auto& jeu : jeux_) {
    if (!jeu) {
      jeu = std::make_shared<LignesEnregistrements>(std::move(description));
      return jeu;
    }
    if (jeu.use_count() == 1) {
      jeu->recommencer(std::move(description));
      return jeu;
    }
  }
  return std::make_shared<LignesEnregistrements>(std::move(description));
}

std::vector<int> ajouterAnimauxNommes(LignesEnregistrements& lignes, const std::vector<int>& numeros,
                                      const std::function<void(int, const char*)>& ajouterAnimal) {
  std::vector<int> rangees(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  const int lisibles = nombreLisible(compteurs::Identites);
  std::vector<int> voulus;
  voulus.reserve(numeros.size());
  for (int n : numeros)
    if (n >= 1 && n <= lisibles && rangees[static_cast<std::size_t>(n)] == -1) {
      rangees[static_cast<std::size_t>(n)] = -2;
      voulus.push_back(n);
    }
  lignes.reserver(voulus.size());
  const auto& cle = dispositionReduite<EnrIdentite>({"NumNational"});
  EnrIdentite f{};
  parcourirNumerosOctets<EnrIdentite>(compteurs::Identites, voulus, [&](int n, const char* slot) {
    cle.decoder(slot, f);
    if (estSupprime(f.NumNational)) return;
    rangees[static_cast<std::size_t>(n)] = lignes.lignesGardees();
    ajouterAnimal(n, slot);
  });
  for (int& r : rangees)
    if (r == -2) r = -1;
  return rangees;
}

void ordonnerSelonNumeros(LignesEnregistrements& lignes, const std::vector<int>& numeros, const std::vector<int>& rangees) {
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  for (int n : numeros)
    if (n >= 1 && static_cast<std::size_t>(n) < rangees.size() && rangees[static_cast<std::size_t>(n)] >= 0)
      ordre.push_back(rangees[static_cast<std::size_t>(n)]);
  lignes.ordonner(std::move(ordre));
}

}  // namespace korvel::ui

namespace korvel::ui {

bool LignesEnregistrements::reprendreRangees(const LignesEnregistrements& gardees, const std::vector<int>& numeros,
                                             const std::function<bool(const char* octets)>& garder) {
  if (&gardees == this || gardees.largeurOctets() != largeurOctets() || gardees.largeurNumeros() != largeurNumeros())
    return false;
  // The row kept of each first record number (its adding place), -1 for none.
  int plusGrand = 0;
  for (int r = 0; r < gardees.lignesGardees(); ++r) plusGrand = std::max(plusGrand, gardees.numeroDeRangee(r));
  std::vector<int> rangee(static_cast<std::size_t>(plusGrand) + 1, -1);
  for (int r = 0; r < gardees.lignesGardees(); ++r) {
    const int n = gardees.numeroDeRangee(r);
    if (n >= 1) rangee[static_cast<std::size_t>(n)] = r;
  }
  for (int n : numeros)
    if (n < 1 || n > plusGrand || rangee[static_cast<std::size_t>(n)] < 0) return false;
  for (int n : numeros) {
    const int r = rangee[static_cast<std::size_t>(n)];
    const char* o = gardees.octetsDeRangee(r);
    if (garder && !garder(o)) continue;
    ajouterCopie(o, gardees.numerosDeRangee(r));
  }
  return true;
}

}  // namespace korvel::ui
