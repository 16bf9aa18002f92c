#include "RegistresMouvements.h"

#include <algorithm>
#include <limits>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrIdentite.h"
#include "EnrLot.h"
#include "EnrRotCulture.h"
#include "GrillesMouvements.h"
#include "Extrait.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "LignesEnregistrements.h"
#include "Lots.h"
#include "NumerosTextes.h"
#include "Octets.h"
#include "ReglesMouvements.h"
#include "Suppression.h"
#include "Texte.h"
#include "TextesPartages.h"

namespace korvel::mouvements {
namespace {

// A stored text field without its blanks on either side, as its bytes.
template <class T>
std::string_view rogneBrut(const char* slot, const Champ<T>& c) {
  return texteBrut(slot, c, true);
}

std::string texteDe(std::string_view octets) { return depuisCp1252(octets); }

// A stored text field without its blanks on either side, as rognee gives it, its bytes looked at
// in one go (ui::mesure::entreBlancs).
[[gnu::always_inline]] inline std::string_view rogneeDuChamp(std::string_view champ) {
  const ui::mesure::EntreBlancs e = ui::mesure::entreBlancs(champ.data(), champ.size());
  return std::string_view(champ.data() + e.debut, e.fin - e.debut);
}

// Whether a stored text field holds blanks only: told by comparing its bytes with blanks, without
// trimming it (most remarks are left blank, and a remark is a wide field).
template <class T>
bool blanc(const char* slot, const Champ<T>& c) {
  static const std::string blancs(256, ' ');
  const auto largeur = static_cast<std::size_t>(c.largeur);
  if (largeur > blancs.size()) return texteBrut(slot, c).empty();
  return std::memcmp(slot + c.position, blancs.data(), largeur) == 0;
}
// The trimmed remark of `slot` kept by the register `r`: its blanks found in one pass over the
// field, from its end, 64 bytes at a time (most remarks are blank).
template <class T, class Registre>
std::pair<std::uint32_t, std::uint32_t> remarqueGardee(Registre& r, const char* slot, const Champ<T>& observation) {
  const std::string_view remarque = rogneeDuChamp(texteStocke(slot, observation));
  if (remarque.empty()) return {static_cast<std::uint32_t>(r.remarques.size()), 0};
  return r.garderRemarque(remarque);
}

// The fields of a stay the occupation registers show (RegistreLieux::Sejour); its two dates, side
// by side in the record, as one text.
struct GardeSejour {
  const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
  const Champ<EnrLot>& nom = champ<EnrLot>("NomLot");
  const Champ<EnrLot>& debut = champ<EnrLot>("Du");
  const Champ<EnrLot>& fin = champ<EnrLot>("Au");
  const Champ<EnrLot>& observation = champ<EnrLot>("Observation");
  GardeSejour() {
    if (fin.position != debut.position + debut.largeur) throw std::logic_error("dates disjointes");
  }
  std::string_view dates(const char* slot) const {
    return std::string_view(slot + debut.position, static_cast<std::size_t>(debut.largeur + fin.largeur));
  }
  std::string_view du(std::string_view dates) const { return dates.substr(0, static_cast<std::size_t>(debut.largeur)); }
  std::string_view au(std::string_view dates) const { return dates.substr(static_cast<std::size_t>(debut.largeur)); }
};
const GardeSejour& gardeSejour() {
  static const GardeSejour g;
  return g;
}
// A place as the occupation registers keep it in RegistreLieux::lieux, from RegistreLieux::debuts:
// a few fields of fixed length as stored, then trimmed texts, each its length (one byte: a field
// is at most 255 bytes) then its bytes. A farm's parcels and buildings bear short names in wide
// fields: they are kept without their blanks.
class ChampsGardes {
 public:
  // The fields `fixes` then `textes` of records of `longueur` bytes.
  ChampsGardes(std::vector<PlaceChamp> fixes, std::vector<PlaceChamp> textes, std::size_t longueur)
      : fixes_(std::move(fixes)), textes_(std::move(textes)) {
    parSeize_ = true;
    for (const std::vector<PlaceChamp>* champs : {&fixes_, &textes_})
      for (const PlaceChamp& c : *champs) {
        if (c.largeur > 255) throw std::logic_error("champ trop large");
        longueurPlusGrande_ += c.largeur;
        // (Sixteen bytes read from any byte of the field stay within the record.)
        parSeize_ = parSeize_ && c.position + c.largeur + 15 <= longueur;
      }
    longueurPlusGrande_ += textes_.size();
    if (longueurPlusGrande_ + 16 > kTampon) throw std::logic_error("champs trop larges");
  }
  // The most bytes a place takes kept.
  std::size_t longueurPlusGrande() const { return longueurPlusGrande_; }
  // Keeps the record `slot` at the end of `lieux`: its bytes gathered in a buffer, sixteen at a
  // time when the record reaches far enough past each field, then appended at once.
  void garder(const char* slot, std::vector<char>& lieux) const {
    char tampon[kTampon];
    char* o = tampon;
    for (const PlaceChamp& c : fixes_) {
      copier(o, slot + c.position, c.largeur);
      o += c.largeur;
    }
    for (const PlaceChamp& c : textes_) {
      const ui::mesure::EntreBlancs e = ui::mesure::entreBlancs(slot + c.position, c.largeur);
      const std::size_t n = e.fin - e.debut;
      *o++ = static_cast<char>(static_cast<unsigned char>(n));
      copier(o, slot + c.position + e.debut, n);
      o += n;
    }
    lieux.insert(lieux.end(), tampon, o);
  }

 private:
  static constexpr std::size_t kTampon = 1024;
  // The n bytes at `de` to `vers`: sixteen at a time, which reads and writes up to 15 bytes past
  // them, within the record and the buffer.
  void copier(char* vers, const char* de, std::size_t n) const {
    if (!parSeize_) {
      std::memcpy(vers, de, n);
      return;
    }
    for (std::size_t k = 0; k < n; k += 16) std::memcpy(vers + k, de + k, 16);
  }

  std::vector<PlaceChamp> fixes_, textes_;
  std::size_t longueurPlusGrande_ = 0;
  bool parSeize_ = false;
};
std::string_view texteGarde(const char*& p) {
  const auto n = static_cast<std::size_t>(static_cast<unsigned char>(*p));
  const std::string_view t(p + 1, n);
  p += 1 + n;
  return t;
}

template <class T>
PlaceChamp placeDe(const Champ<T>& c) {
  return {static_cast<std::size_t>(c.position), static_cast<std::size_t>(c.largeur)};
}

// A crop kept: its block number (2 bytes, as stored), its two dates as stored, then its parcel,
// its area, its crop and its remark, trimmed.
struct GardeCulture {
  const Champ<EnrRotCulture>& ilot = champ<EnrRotCulture>("Ilot");
  const Champ<EnrRotCulture>& du = champ<EnrRotCulture>("Du");
  const Champ<EnrRotCulture>& au = champ<EnrRotCulture>("Au");
  const ChampsGardes champs{{placeDe(ilot), placeDe(du), placeDe(au)},
                            {placeDe(champ<EnrRotCulture>("Parcelle")), placeDe(champ<EnrRotCulture>("Superficie")),
                             placeDe(champ<EnrRotCulture>("Culture")), placeDe(champ<EnrRotCulture>("Observation"))},
                            static_cast<std::size_t>(EnrRotCulture::disposition().longueur())};
};
const GardeCulture& gardeCulture() {
  static const GardeCulture g;
  return g;
}
// A crop as kept, read.
struct CultureGardee {
  int ilot = 0;
  std::string_view du, au, parcelle, superficie, culture, observation;
  explicit CultureGardee(const char* p) {
    const GardeCulture& g = gardeCulture();
    ilot = entier16(p);
    p += 2;
    du = std::string_view(p, static_cast<std::size_t>(g.du.largeur));
    p += du.size();
    au = std::string_view(p, static_cast<std::size_t>(g.au.largeur));
    p += au.size();
    parcelle = texteGarde(p);
    superficie = texteGarde(p);
    culture = texteGarde(p);
    observation = texteGarde(p);
  }
};
// A building kept: its reference, label, area (as typed) and situation, trimmed.
struct GardeBatiment {
  const ChampsGardes champs{{},
                            {placeChampTiers(&EnrTiers::Reference), placeChampTiers(&EnrTiers::Libelle),
                             placeChampTiers(&EnrTiers::CodePostal), placeChampTiers(&EnrTiers::Nom)},
                            static_cast<std::size_t>(EnrTiers::disposition().longueur())};
};
const GardeBatiment& gardeBatiment() {
  static const GardeBatiment g;
  return g;
}

// Whether a stored date shows: the number it begins with (trimmed) is above 0. A date written
// "dd/..." is its day: read from its first two bytes without parsing the text (inline: the
// registers ask it of every date they measure); any other text out of line.
bool dateMontreeLue(std::string_view octets);
[[gnu::always_inline]] inline bool dateMontree(std::string_view octets) {
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  if (octets.size() >= 3 && chiffre(octets[0]) && chiffre(octets[1]) && octets[2] == '/')
    return octets[0] != '0' || octets[1] != '0';
  // An empty date "__/__/____" begins no number.
  if (!octets.empty() && octets[0] == '_') return false;
  return dateMontreeLue(octets);
}
bool dateMontreeLue(std::string_view octets) {
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  // A text whose first character past its blanks and tabs can begin no number above 0 (an empty
  // date "__/__/____", a blank one, a minus sign) is worth nothing: not read further.
  std::size_t i = 0;
  // Eight blanks at a time first (a date left blank).
  constexpr std::uint64_t kHuitBlancs = 0x2020202020202020ULL;
  for (std::uint64_t huit; i + 8 <= octets.size(); i += 8) {
    std::memcpy(&huit, octets.data() + i, 8);
    if (huit != kHuitBlancs) break;
  }
  while (i < octets.size() && (octets[i] == ' ' || octets[i] == '\t')) ++i;
  if (i == octets.size() || !(chiffre(octets[i]) || octets[i] == '+' || octets[i] == '.')) return false;
  return valeurNumerique(rognee(octets)) > 0;
}

// The cells as the occupation registers write them, from stored bytes.
// A trimmed stored text.
void texteDans(std::string_view octets, std::string& cellule) { depuisCp1252Dans(rognee(octets), cellule); }
// A date, trimmed when its day is above 0, else empty.
void dateDans(std::string_view octets, std::string& cellule) {
  if (dateMontree(octets))
    depuisCp1252Dans(rognee(octets), cellule);
  else
    cellule.clear();
}
// An area "####.00" from the number the stored text begins with.
std::string superficieDe(std::string_view octets) { return deuxDecimalesSansZero(valeurNumerique(rognee(octets))); }

// The widths of the same cells, from the bytes.
qreal largeurTexte(std::string_view octets, const ui::MesureTextes& m, qreal auMoins) {
  return ui::largeurTexteStocke(octets.data(), static_cast<int>(octets.size()), m, auMoins);
}
qreal largeurAscii(std::string_view t, const ui::MesureTextes& m) {
  qreal l = 0;
  for (const char c : t) l += m.table[static_cast<unsigned char>(c)];
  return l;
}
// The width of troisChiffres(n), without making it.
qreal largeurTroisChiffres(int n, const ui::MesureTextes& m) {
  long v = n < 0 ? -static_cast<long>(n) : static_cast<long>(n);
  qreal l = n < 0 ? m.table['-'] : 0;
  int chiffres = 0;
  do {
    l += m.table[static_cast<std::size_t>('0' + v % 10)];
    v /= 10;
    ++chiffres;
  } while (v != 0);
  for (; chiffres < 3; ++chiffres) l += m.table['0'];
  return l;
}
// Whether the ten bytes at `p` are a whole date "dd/mm/yyyy": eight digits and two slashes.
[[gnu::always_inline]] inline bool dateEntiere(const char* p) {
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  std::uint64_t huit;
  std::memcpy(&huit, p, 8);
  // Each byte against "00/00/00": a digit gives 0 to 9, a slash 0.
  const std::uint64_t x = huit ^ 0x30302F30302F3030ULL;
  return ((x | (x + 0x7676767676767676ULL)) & 0x8080808080808080ULL) == 0 && (x & 0x0000FF0000FF0000ULL) == 0 &&
         chiffre(p[8]) && chiffre(p[9]);
}
// The width of a date as the registers show it (largeurDate), 0 when it cannot be wider than
// `auMoins`: with widths in whole 64ths (exact sums), a whole date is no wider than `borne`, eight
// times the widest digit and two slashes.
[[gnu::always_inline]] inline qreal largeurDateBornee(std::string_view octets, const ui::MesureTextes& m, qreal borne,
                                                      qreal auMoins) {
  if (!dateMontree(octets)) return 0;
  if (m.en64 && borne <= auMoins && octets.size() == 10 && dateEntiere(octets.data())) return 0;
  const qreal l = ui::largeurTexteStocke(octets.data(), static_cast<int>(octets.size()), m);
  return l > auMoins ? l : 0;
}
// The same, 0 when it cannot be wider than `auMoins`: with widths in whole 64ths (exact sums), a
// number of d digits is no wider than d times the widest digit `chiffre`.
[[gnu::always_inline]] inline qreal largeurTroisChiffresAuMoins(int n, const ui::MesureTextes& m, qreal chiffre,
                                                                qreal auMoins) {
  if (m.en64) {
    const long v = n < 0 ? -static_cast<long>(n) : static_cast<long>(n);
    int chiffres = 3;
    for (long p = 1000; v >= p && chiffres < 19; p *= 10) ++chiffres;
    if ((n < 0 ? m.table['-'] : 0) + chiffres * chiffre <= auMoins) return 0;
  }
  return largeurTroisChiffres(n, m);
}
// A width the area "####.00" of a stored text (superficieDe) cannot pass, read from the number the
// text begins with as valeurNumerique reads it: its sign, its integer digits (one more when they
// are all nines, which the rounding may carry), the point and two decimals, each digit counted as
// wide as the widest `chiffre`.
qreal borneSuperficie(std::string_view t, const ui::MesureTextes& m, qreal chiffre) {
  std::size_t i = 0;
  const auto blancs = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  };
  blancs();
  bool negatif = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
  // The integer digits, blanks among them passed over, up to the point or whatever ends the number
  // (the decimals do not widen the area).
  int entiers = 0;
  bool neufs = true;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      ++entiers;
      neufs = neufs && c == '9';
    } else if (c != ' ' && c != '\t') {
      break;
    }
  }
  return (negatif ? m.table['-'] : 0) + (entiers + (neufs ? 1 : 0) + 2) * chiffre + m.table['.'];
}
// The width of the area "####.00" of a stored text (superficieDe), its text made in place.
qreal largeurSuperficie(std::string_view octets, const ui::MesureTextes& m) {
  char texte[kTexteDeuxDecimales];
  return largeurAscii(std::string_view(texte, deuxDecimalesSansZeroDans(valeurNumerique(rognee(octets)), texte)), m);
}

// --- The stays of a period, shared out by the place they name ------------------------------------

// The stays of one place, in recording order: 1 + the number among the register's stays of its
// first and of its last, each followed by SejoursParLieu::suivants (0: none).
struct SejoursDuLieu {
  std::uint32_t premier = 0, dernier = 0;
  std::size_t nombre = 0;
};
// The bit of a place's length in SejoursParLieu::longueurs (63 for 63 bytes and more).
constexpr std::uint64_t bitLongueur(std::size_t n) { return std::uint64_t{1} << std::min<std::size_t>(n, 63); }
struct SejoursParLieu {
  NumerosTextes parLieu{64};  // trimmed place (stored bytes), numbered as its stays in `lieux`
  std::vector<SejoursDuLieu> lieux;
  // Per stay kept, 1 + the number of the next stay of its place (0: none).
  std::vector<std::uint32_t>& suivants;
  // The lengths of those places (bitLongueur): a place of another length is named by no stay,
  // which tells most places apart without looking them up.
  std::uint64_t longueurs = 0;
  // Per pair of dates of the register, whether a stay of those dates overlaps the period
  // (sejoursParLieu).
  std::vector<std::uint8_t> periode;
  // The stays kept, in every place.
  std::size_t nombre() const {
    std::size_t n = 0;
    for (const SejoursDuLieu& l : lieux) n += l.nombre;
    return n;
  }
};
// The links from stay to stay of a place, their storage kept from one register to the next.
std::vector<std::uint32_t>& suivantsDesSejours() {
  static auto* l = new std::vector<std::uint32_t>;
  return *l;
}

// One pass over the stays: those not deleted that overlap the period kept as the register's stays
// in recording order (each once, however many places list it), shared out by their trimmed parcel
// (`champLieu` "Localisation1") or building ("Localisation2"). A stay in no place is kept for none.
SejoursParLieu sejoursParLieu(const char* champLieu, const std::string& cleDebut, const std::string& cleFin,
                              RegistreLieux& r) {
  const Champ<EnrLot>& lieu = champ<EnrLot>(champLieu);
  const GardeSejour& garde = gardeSejour();
  SejoursParLieu s{NumerosTextes(64), {}, suivantsDesSejours(), 0, {}};
  s.suivants.clear();
  // Room for every stay at once in the register (only the pages written are touched).
  const auto prevus = static_cast<std::size_t>(std::max(0, nombreLisible(compteurs::MvtLots)));
  r.sejours.reserve(r.sejours.size() + prevus);
  s.suivants.reserve(prevus);
  // The period is asked of each pair of dates once, by its number among r.dates. Per pair: 0 until
  // asked, else 1 when the stay overlaps the period, 2 when not.
  std::vector<std::uint8_t>& periode = s.periode;
  periode.clear();
  parcourirSejoursBruts([&](int, const char* slot) {
    const std::string_view place = rogneeDuChamp(texteStocke(slot, lieu));
    if (place.empty()) return;
    const std::string_view duAu = garde.dates(slot);
    const auto dates = static_cast<std::uint32_t>(r.dates.numero(duAu));
    if (dates >= periode.size()) periode.resize(static_cast<std::size_t>(r.dates.nombre()), 0);
    std::uint8_t& p = periode[dates];
    if (p == 0) p = dansLaPeriode(garde.du(duAu), garde.au(duAu), cleDebut, cleFin) ? 1 : 2;
    if (p != 1) return;
    const auto k = static_cast<std::size_t>(s.parLieu.numero(place));
    s.longueurs |= bitLongueur(place.size());
    if (k == s.lieux.size()) s.lieux.emplace_back();
    // The stay, the last of its place.
    const auto numero = static_cast<std::uint32_t>(r.sejours.size()) + 1;
    SejoursDuLieu& l = s.lieux[k];
    if (l.dernier != 0) s.suivants[l.dernier - 1] = numero;
    else l.premier = numero;
    l.dernier = numero;
    ++l.nombre;
    s.suivants.push_back(0);
    RegistreLieux::Sejour& sejour = r.sejours.emplace_back();
    sejour.lot = entierBrut(slot, garde.numLot);
    sejour.nom = static_cast<std::uint32_t>(r.textes.numero(rogneeDuChamp(texteStocke(slot, garde.nom))));
    sejour.dates = dates;
    const auto [debut, longueur] = remarqueGardee(r, slot, garde.observation);
    sejour.debutRemarque = debut;
    sejour.longueurRemarque = static_cast<std::uint16_t>(longueur);
  });
  return s;
}

// The stay rows of `place`, in recording order.
void ajouterSejours(RegistreLieux& r, const SejoursParLieu& s, std::string_view place) {
  if ((s.longueurs & bitLongueur(place.size())) == 0) return;
  const int k = s.parLieu.trouver(place);
  if (k < 0) return;
  for (std::uint32_t i = s.lieux[static_cast<std::size_t>(k)].premier; i != 0; i = s.suivants[i - 1])
    r.codes.push_back(-static_cast<int>(i));
}

// The cells of a stay row from column `premiere` on: "N° Lot" "000", "Nom du Lot", "Du", "Au",
// "Observation".
void ecrireSejour(const RegistreLieux& r, const RegistreLieux::Sejour& s, int premiere, std::string* l) {
  const GardeSejour& g = gardeSejour();
  const std::string_view dates = r.dates.texte(static_cast<int>(s.dates));
  l[premiere] = troisChiffres(s.lot);
  texteDans(r.textes.texte(static_cast<int>(s.nom)), l[premiere + 1]);
  dateDans(g.du(dates), l[premiere + 2]);
  dateDans(g.au(dates), l[premiere + 3]);
  texteDans(r.remarque(s.remarque()), l[premiere + 4]);
}

}  // namespace

// --- Formats ------------------------------------------------------------------------------------

std::string troisChiffres(int n) {
  std::string t = std::to_string(n < 0 ? -static_cast<long>(n) : static_cast<long>(n));
  if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
  return n < 0 ? "-" + t : t;
}

std::string deuxDecimalesSansZero(double v) {
  // Halves away from zero, as a number of hundredths.
  const double centiemes = std::round(v * 100.0);
  if (!std::isfinite(centiemes) || std::fabs(centiemes) > 1e17) return ".00";
  if (centiemes == 0) return ".00";
  std::string t = deuxDecimales(centiemes / 100.0);
  const bool negatif = !t.empty() && t[0] == '-';
  const std::size_t chiffres = negatif ? 1 : 0;
  if (t.compare(chiffres, 2, "0.") == 0) t.erase(chiffres, 1);
  return t;
}

std::size_t deuxDecimalesSansZeroDans(double v, char (&t)[kTexteDeuxDecimales]) {
  const double centiemes = std::round(v * 100.0);
  // Below 10^15 hundredths the double of the hundredths divided by 100 rounds back to them: the
  // text is their digits.
  if (std::isfinite(centiemes) && std::fabs(centiemes) < 1e15) {
    if (centiemes == 0) {
      std::memcpy(t, ".00", 3);
      return 3;
    }
    std::size_t n = 0;
    if (centiemes < 0) t[n++] = '-';
    const auto c = static_cast<long long>(std::fabs(centiemes));
    if (c >= 100) n = static_cast<std::size_t>(std::to_chars(t + n, t + kTexteDeuxDecimales, c / 100).ptr - t);
    t[n++] = '.';
    t[n++] = static_cast<char>('0' + c % 100 / 10);
    t[n++] = static_cast<char>('0' + c % 10);
    return n;
  }
  const std::string texte = deuxDecimalesSansZero(v);
  const std::size_t n = std::min(texte.size(), sizeof t);
  std::memcpy(t, texte.data(), n);
  return n;
}

qreal largeurNumeroLot(int lot, const ui::MesureTextes& m) {
  char chiffres[12];
  int n = chiffresNumeroLot(lot, chiffres);
  qreal l = 0;
  if (lot < 0) l += m.table['-'];
  while (n > 0) l += m.table[static_cast<unsigned char>(chiffres[--n])];
  return l;
}

std::string dateRemplie(std::string_view date) {
  const std::string t = rogner(date);
  return valeurNumerique(t) > 0 ? t : std::string();
}

// --- Head counts --------------------------------------------------------------------------------

namespace {

// The tables by which the head counts are made, kept from one register to the next.
struct TablesEffectifs {
  NumerosTextes lotsNommes{64}, noms{64}, remarques{64};
  std::vector<int> rang;
  std::vector<std::array<int, kCategoriesEffectifs + 1>> comptes;
  std::vector<std::uint32_t> ordreLots, debutRang;
  std::vector<char> placee;
};
TablesEffectifs& tablesEffectifs() {
  static TablesEffectifs* t = new TablesEffectifs;
  return *t;
}

}  // namespace

std::shared_ptr<const Effectifs> compterEffectifs() {
  // The counts in storage that served before (Recyclage). (The instance lives as long as the
  // program, so that counts let go after the other statics still find it.)
  static auto* recyclage = new Recyclage<Effectifs>(
      [](Effectifs& e) {
        e.categories = {};
        e.lots.clear();
        e.textes.clear();
        e.totaux = {};
      },
      [] { return new Effectifs; });
  const std::shared_ptr<Effectifs> resultat = recyclage->prendre();
  Effectifs& e = *resultat;
  TablesEffectifs& t = tablesEffectifs();

  // The category columns: the labels in alphabetical order, the first nine.
  std::vector<std::string> libelles;
  for (const EnrProposition& c : lireListe(chemins::Categories)) libelles.push_back(rogner(c.Libelle));
  const std::vector<std::uint32_t> ordre = ordreCollation(libelles);
  std::vector<std::pair<std::string, int>> colonnes;  // stored bytes of a title -> its column
  for (std::size_t k = 0; k < ordre.size() && k < static_cast<std::size_t>(kCategoriesEffectifs); ++k) {
    e.categories[k] = libelles[ordre[k]];
    if (!e.categories[k].empty()) colonnes.emplace_back(versCp1252(e.categories[k]), static_cast<int>(k));
  }

  // The lots. Names and remarks are decoded once each however many lots bear them.
  const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
  const Champ<EnrLot>& nomLot = champ<EnrLot>("NomLot");
  const Champ<EnrLot>& observation = champ<EnrLot>("Observation");
  const auto prevus = static_cast<std::size_t>(std::max(0, dernierLot()));
  std::vector<LotEffectifs>& lots = e.lots;
  lots.reserve(prevus);
  NumerosTextes &lotsNommes = t.lotsNommes, &noms = t.noms, &remarques = t.remarques;
  lotsNommes.recommencer(64);
  noms.recommencer(64);
  remarques.recommencer(64);
  parcourirLotsBruts([&](int, const char* slot) {
    lots.push_back({entierBrut(slot, numLot), noms.numero(rogneBrut(slot, nomLot)),
                    remarques.numero(rogneBrut(slot, observation)), {}});
  });

  // The animals, in one pass, counted by the lot they name (its text "0012 name", stored bytes,
  // trimmed) and category. A farm's animals name few lots: those texts are numbered, not every
  // lot's.
  std::vector<std::array<int, kCategoriesEffectifs + 1>>& comptes = t.comptes;
  comptes.clear();
  if (!lots.empty() && !colonnes.empty()) {
    const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
    const Champ<EnrIdentite>& statut = champ<EnrIdentite>("Statut");
    const Champ<EnrIdentite>& categorie = champ<EnrIdentite>("Categorie");
    const Champ<EnrIdentite>& lot = champ<EnrIdentite>("Lot");
    FichierEnregistrements<EnrIdentite>(chemins::Identites)
        .parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int, const char* slot) {
          // Present: the status one blank; deleted and never-written animals are no animal.
          if (texteStocke(slot, statut) != " " || estSupprime(texteStocke(slot, numero))) return;
          const auto g = static_cast<std::size_t>(lotsNommes.numero(rogneBrut(slot, lot)));
          if (g == comptes.size()) comptes.emplace_back();
          const std::string_view c = rogneBrut(slot, categorie);
          auto& compte = comptes[g];
          for (const auto& [titre, k] : colonnes)
            if (titre == c) {
              ++compte[static_cast<std::size_t>(k)];
              ++compte[kCategoriesEffectifs];
            }
        });
  }
  // Each lot counts the animals that name its text "0012 name" (texteLot, stored bytes): lots that
  // share a text count the same animals.
  if (!comptes.empty()) {
    std::string cle;
    for (LotEffectifs& l : lots) {
      texteLotDans(l.numLot, noms.texte(l.nom), cle);
      if (const int g = lotsNommes.trouver(cle); g >= 0) l.nombres = comptes[static_cast<std::size_t>(g)];
    }
  }

  // The texts: the names first, then the remarks.
  e.textes.reserve(static_cast<std::size_t>(noms.nombre() + remarques.nombre()));
  for (int k = 0; k < noms.nombre(); ++k) e.textes.push_back(texteDe(noms.texte(k)));
  for (int k = 0; k < remarques.nombre(); ++k) e.textes.push_back(texteDe(remarques.texte(k)));

  // Rows in the descending alphabetical order of the names, lots of the same name (names of equal
  // keys) the later record first: the ascending order of the names, ties in record order, walked
  // backwards. Each name's place in that order is found once, among the names met.
  std::vector<int>& rang = t.rang;
  rang.assign(static_cast<std::size_t>(noms.nombre()), 0);
  {
    const std::vector<std::string> distincts(e.textes.begin(), e.textes.begin() + noms.nombre());
    const std::vector<std::uint32_t> ordreNoms = ordreCollation(distincts);
    // Names whose keys are equal share their place: their lots keep record order among them.
    // (Names of digits alone are their own keys.)
    const bool chiffres = std::all_of(distincts.begin(), distincts.end(), [](const std::string& t) {
      return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
    std::string clePrecedente, cleCourante, secondaire;
    int r = -1;
    for (std::size_t i = 0; i < ordreNoms.size(); ++i) {
      if (chiffres) {
        ++r;
      } else {
        cleCourante.clear();
        ajouterCleCollation(distincts[ordreNoms[i]], cleCourante, secondaire);
        if (i == 0 || cleCourante != clePrecedente) ++r;
        clePrecedente.swap(cleCourante);
      }
      rang[ordreNoms[i]] = r;
    }
  }
  // The lots by ascending place of their names, record order within a place (a counting sort on
  // the places), then that order reversed.
  std::vector<std::uint32_t>& ordreLots = t.ordreLots;
  ordreLots.resize(lots.size());
  {
    std::vector<std::uint32_t>& debutRang = t.debutRang;
    debutRang.assign(rang.size() + 1, 0);
    for (const LotEffectifs& l : lots) ++debutRang[static_cast<std::size_t>(rang[static_cast<std::size_t>(l.nom)]) + 1];
    for (std::size_t k = 1; k < debutRang.size(); ++k) debutRang[k] += debutRang[k - 1];
    for (std::size_t i = 0; i < lots.size(); ++i)
      ordreLots[debutRang[static_cast<std::size_t>(rang[static_cast<std::size_t>(lots[i].nom)])]++] = static_cast<std::uint32_t>(i);
    std::reverse(ordreLots.begin(), ordreLots.end());
  }
  for (std::size_t i = 0; i < lots.size(); ++i) {
    LotEffectifs& l = lots[i];
    l.observation += noms.nombre();
    for (std::size_t k = 0; k < l.nombres.size(); ++k) e.totaux[k] += l.nombres[k];
  }
  // The lots put in that order where they lie, one cycle of places after the other (no second
  // copy of them): place p receives the lot ordreLots[p].
  std::vector<char>& placee = t.placee;
  placee.assign(lots.size(), 0);
  for (std::size_t debut = 0; debut < lots.size(); ++debut) {
    if (placee[debut]) continue;
    const LotEffectifs premier = lots[debut];
    for (std::size_t p = debut;;) {
      placee[p] = 1;
      const std::size_t q = ordreLots[p];
      if (q == debut) {
        lots[p] = premier;
        break;
      }
      lots[p] = lots[q];
      p = q;
    }
  }
  return resultat;
}

// --- Occupation rows --------------------------------------------------------------------------

std::pair<std::uint32_t, std::uint32_t> RegistreLieux::garderRemarque(std::string_view octets) {
  // The remark kept last, when this one bears the same bytes, serves again (a farm types the same
  // remark on many rows): it is then measured once by largeurRemarque.
  if (derniereRemarque.second == octets.size() &&
      std::memcmp(remarques.data() + derniereRemarque.first, octets.data(), octets.size()) == 0)
    return derniereRemarque;
  const auto debut = static_cast<std::uint32_t>(remarques.size());
  remarques.append(octets);
  derniereRemarque = {debut, static_cast<std::uint32_t>(octets.size())};
  return derniereRemarque;
}

qreal RegistreLieux::largeurRemarque(bool sejour, std::string_view octets, const ui::MesureTextes& m, qreal auMoins) const {
  RemarqueMesuree& derniere = remarquesMesurees[sejour ? 1 : 0];
  if (m.serie != 0 && !octets.empty() && derniere.serie == m.serie && derniere.octets.size() == octets.size() &&
      (derniere.octets.data() == octets.data() ||
       std::memcmp(derniere.octets.data(), octets.data(), octets.size()) == 0))
    return derniere.largeur;
  const qreal l = largeurTexte(octets, m, auMoins);
  // A remark found too narrow was not measured: nothing is learnt of it.
  if (m.serie != 0 && l > 0) derniere = {octets, l, m.serie};
  return l;
}

qreal RegistreLieux::largeurSuperficieGardee(std::string_view octets, const ui::MesureTextes& m) const {
  if (m.serie == 0) return largeurSuperficie(octets, m);
  if (superficiesMesurees.serie != m.serie) {
    superficiesMesurees.octets.recommencer(64);
    superficiesMesurees.largeurs.clear();
    superficiesMesurees.serie = m.serie;
  }
  const auto [k, nouvelle] = superficiesMesurees.octets.inserer(octets);
  if (nouvelle) superficiesMesurees.largeurs.push_back(largeurSuperficie(octets, m));
  return superficiesMesurees.largeurs[static_cast<std::size_t>(k)];
}

void RegistreLieux::vider() {
  remarquesMesurees = {};
  superficiesMesurees.serie = 0;
  colonnes = 0;
  parcelles = false;
  lieux.clear();
  debuts.clear();
  sejours.clear();
  textes.recommencer(256);
  dates.recommencer(1024);
  remarques.clear();
  derniereRemarque = {};
  codes.clear();
}

void RegistreLieux::ecrire(int code, std::string* l) const {
  for (int c = 0; c < colonnes; ++c) l[c].clear();
  if (code < 0) {
    const auto k = static_cast<std::size_t>(-1 - code);
    ecrireSejour(*this, sejours[k], parcelles ? 7 : 5, l);
    return;
  }
  const auto i = static_cast<std::size_t>(code);
  if (parcelles) {
    // "Ilôt" "000", "Parcelle", "Sup." "####.00", "Culture", "Du", "Au", "Observation".
    const CultureGardee c(lieux.data() + debuts[i]);
    l[1] = troisChiffres(c.ilot);
    texteDans(c.parcelle, l[2]);
    l[3] = superficieDe(c.superficie);
    texteDans(c.culture, l[4]);
    dateDans(c.du, l[5]);
    dateDans(c.au, l[6]);
    texteDans(c.observation, l[11]);
    return;
  }
  // "Réf", "Bâtiment", "Sup." (as typed), "Situation".
  const char* p = lieux.data() + debuts[i];
  for (int k = 1; k <= 4; ++k) texteDans(texteGarde(p), l[k]);
}

std::vector<int> RegistreLieux::lignesLesPlusLarges(const ui::MesureTextes& m) const {
  const auto n = static_cast<std::size_t>(colonnes);
  // Per column, the widest width so far and its row: a cell is measured only when it may be wider
  // (ui::largeurTexteStocke and the others give 0 for one that cannot be).
  std::vector<qreal> largeurs(n, 0);
  std::vector<int> plusLarges(n, -1);
  const auto elargir = [&](std::size_t c, qreal l, std::size_t ligne) __attribute__((always_inline)) {
    if (l > largeurs[c]) {
      largeurs[c] = l;
      plusLarges[c] = static_cast<int>(ligne);
    }
  };
  // (A place's texts are kept trimmed.)
  const auto texte = [&](std::string_view t, std::size_t colonne) __attribute__((always_inline)) {
    return ui::largeurTexteRogne(reinterpret_cast<const unsigned char*>(t.data()), t.size(), m, largeurs[colonne]);
  };
  qreal chiffre = 0;
  for (char d = '0'; d <= '9'; ++d) chiffre = std::max(chiffre, m.table[static_cast<unsigned char>(d)]);
  const qreal borneDate = 8 * chiffre + 2 * m.table['/'];
  const auto date = [&](std::string_view t, std::size_t colonne) __attribute__((always_inline)) {
    return largeurDateBornee(t, m, borneDate, largeurs[colonne]);
  };
  const auto remarqueDe = [&](bool sejour, std::string_view octets, std::size_t colonne)
      __attribute__((always_inline)) {
    return octets.empty() ? 0 : largeurRemarque(sejour, octets, m, largeurs[colonne]);
  };
  // The stays' names and pairs of dates, each measured once (0 for a date that does not show), when
  // first met.
  const GardeSejour& gs = gardeSejour();
  std::vector<qreal> largeursNoms(static_cast<std::size_t>(textes.nombre()), -1),
      largeursDates(2 * static_cast<std::size_t>(dates.nombre()), -1);
  const auto nomSejour = [&](std::uint32_t k) __attribute__((always_inline)) {
    qreal& l = largeursNoms[k];
    if (l < 0) {
      const std::string_view t = textes.texte(static_cast<int>(k));
      l = ui::largeurTexteStocke(t.data(), static_cast<int>(t.size()), m);
    }
    return l;
  };
  const auto dateSejour = [&](std::uint32_t k, bool fin) __attribute__((always_inline)) {
    qreal& l = largeursDates[2 * k + (fin ? 1 : 0)];
    if (l < 0) {
      const std::string_view duAu = dates.texte(static_cast<int>(k));
      l = largeurDateBornee(fin ? gs.au(duAu) : gs.du(duAu), m, borneDate, 0);
    }
    return l;
  };
  const std::size_t s0 = parcelles ? 7 : 5;  // a stay's first column
  for (std::size_t ligne = 0; ligne < codes.size(); ++ligne) {
    const int code = codes[ligne];
    if (code < 0) {
      // "N° Lot" "000", "Nom du Lot", "Du", "Au", "Observation".
      const Sejour& s = sejours[static_cast<std::size_t>(-1 - code)];
      elargir(s0, largeurTroisChiffresAuMoins(s.lot, m, chiffre, largeurs[s0]), ligne);
      elargir(s0 + 1, nomSejour(s.nom), ligne);
      elargir(s0 + 2, dateSejour(s.dates, false), ligne);
      elargir(s0 + 3, dateSejour(s.dates, true), ligne);
      elargir(s0 + 4, remarqueDe(true, remarque(s.remarque()), s0 + 4), ligne);
      continue;
    }
    const auto i = static_cast<std::size_t>(code);
    if (parcelles) {
      // "Ilôt" "000", "Parcelle", "Sup." "####.00", "Culture", "Du", "Au", "Observation".
      const CultureGardee c(lieux.data() + debuts[i]);
      elargir(1, largeurTroisChiffresAuMoins(c.ilot, m, chiffre, largeurs[1]), ligne);
      elargir(2, texte(c.parcelle, 2), ligne);
      // (With widths in whole 64ths, exact sums, an area that cannot be wider is not made.)
      if (!m.en64 || borneSuperficie(c.superficie, m, chiffre) > largeurs[3])
        elargir(3, largeurSuperficieGardee(c.superficie, m), ligne);
      elargir(4, texte(c.culture, 4), ligne);
      elargir(5, date(c.du, 5), ligne);
      elargir(6, date(c.au, 6), ligne);
      elargir(11, remarqueDe(false, c.observation, 11), ligne);
      continue;
    }
    // "Réf", "Bâtiment", "Sup." (as typed), "Situation".
    const char* p = lieux.data() + debuts[i];
    for (std::size_t c = 1; c <= 4; ++c) elargir(c, texte(texteGarde(p), c), ligne);
  }
  return plusLarges;
}

// --- Parcels ------------------------------------------------------------------------------------

namespace {

// A register's rows in storage that served before (Recyclage).
// (The instance lives as long as the program, so that a register let go after the other statics
// still finds it.)
std::shared_ptr<RegistreLieux> nouveauRegistre() {
  static auto* recyclage = new Recyclage<RegistreLieux>([](RegistreLieux& r) { r.vider(); }, [] { return new RegistreLieux; });
  return recyclage->prendre();
}

// The tables by which the parcels register groups the crops, kept for the next register.
struct TablesParcelles {
  std::vector<int> parcelles, debut, parParcelle;
  std::vector<std::int16_t> parcelleDe;
  std::vector<char> listee;
};
TablesParcelles& tablesParcelles() {
  static TablesParcelles* t = new TablesParcelles;
  return *t;
}

}  // namespace

std::shared_ptr<const RegistreLieux> occupationParcelles(const std::string& cleDebut, const std::string& cleFin) {
  const std::shared_ptr<RegistreLieux> registre = nouveauRegistre();
  RegistreLieux& r = *registre;
  r.colonnes = kColonnesParcelles;
  r.parcelles = true;
  // The tables of the grouping, kept from one register to the next as the rows are.
  TablesParcelles& t = tablesParcelles();
  // The parcels that are not deleted, in file order, by their card number.
  std::vector<int>& parcelles = t.parcelles;
  parcelles.clear();
  parcourirSlotsTiers(compteurs::ExplParcelles, [&](std::string_view slot) { parcelles.push_back(numeroSlotTiers(slot)); });
  if (parcelles.empty()) return registre;

  // The crops of the period of the listed parcels, in recording order, their bytes kept. Each
  // number from the lowest listed to the highest has its place in tables as long as that span.
  const auto [plusPetit, plusGrand] = std::minmax_element(parcelles.begin(), parcelles.end());
  const int premier = *plusPetit;
  const auto nombres = static_cast<std::size_t>(*plusGrand - premier + 1);
  const auto place = [premier](int n) { return static_cast<std::size_t>(n - premier); };
  std::vector<char>& listee = t.listee;
  listee.assign(nombres, 0);
  for (int p : parcelles) listee[place(p)] = 1;
  const GardeCulture& garde = gardeCulture();
  std::vector<std::int16_t>& parcelleDe = t.parcelleDe;  // per crop kept
  parcelleDe.clear();
  // Room for every crop at its longest (only the pages written are touched).
  const auto cultures = static_cast<std::size_t>(std::max(0, dernierEnregistrement(compteurs::RotCultures)));
  r.lieux.reserve(cultures * garde.champs.longueurPlusGrande());
  r.debuts.reserve(cultures);
  {
    const Champ<EnrRotCulture>& numParcelle = champ<EnrRotCulture>("NumParcelle");
    const Champ<EnrRotCulture>& parcelle = champ<EnrRotCulture>("Parcelle");
    const Champ<EnrRotCulture>& du = champ<EnrRotCulture>("Du");
    const Champ<EnrRotCulture>& au = champ<EnrRotCulture>("Au");
    FichierEnregistrements<EnrRotCulture>(std::string(compteurs::RotCultures.fichier))
        .parcourirOctets(dernierEnregistrement(compteurs::RotCultures), [&](int, const char* slot) {
          // Crops are never deleted; a slot never written is no crop.
          if (jamaisEcrit(texteStocke(slot, parcelle))) return;
          const std::int16_t n = entierBrut(slot, numParcelle);
          if (n < premier || place(n) >= nombres || !listee[place(n)]) return;
          if (!dansLaPeriode(texteStocke(slot, du), texteStocke(slot, au), cleDebut, cleFin)) return;
          parcelleDe.push_back(n);
          r.debuts.push_back(static_cast<std::uint32_t>(r.lieux.size()));
          garde.champs.garder(slot, r.lieux);
        });
  }
  if (parcelleDe.empty()) return registre;
  // The crops grouped by parcel, recording order kept within a parcel (a counting sort): the
  // crops of the parcel at place k lie from debut[k] to debut[k + 1] once placed.
  std::vector<int>& debut = t.debut;
  debut.assign(nombres + 2, 0);
  for (const std::int16_t p : parcelleDe) ++debut[place(p) + 2];
  for (std::size_t i = 1; i < debut.size(); ++i) debut[i] += debut[i - 1];
  std::vector<int>& parParcelle = t.parParcelle;
  parParcelle.resize(parcelleDe.size());
  for (std::size_t i = 0; i < parcelleDe.size(); ++i)
    parParcelle[static_cast<std::size_t>(debut[place(parcelleDe[i]) + 1]++)] = static_cast<int>(i);

  SejoursParLieu sejours = sejoursParLieu("Localisation1", cleDebut, cleFin, r);
  r.codes.reserve(parcelleDe.size() + sejours.nombre());
  for (int p : parcelles) {
    const int premiere = debut[place(p)], fin = debut[place(p) + 1];
    if (premiere == fin) continue;
    for (int k = premiere; k < fin; ++k) r.codes.push_back(parParcelle[static_cast<std::size_t>(k)]);
    // The stays of the parcel as its last crop of the period names it.
    const auto derniere = static_cast<std::size_t>(parParcelle[static_cast<std::size_t>(fin - 1)]);
    ajouterSejours(r, sejours, CultureGardee(r.lieux.data() + r.debuts[derniere]).parcelle);
  }
  return registre;
}

// --- Lot movements -------------------------------------------------------------------------------

namespace {

// The texts of the rows of stays: each text once, by its number.
struct TextesSejours {
  NumerosTextes octets{1024};      // the texts as stored
  std::vector<std::string> textes;  // the same in UTF-8
  // The widths of the texts, by number, for the character widths of `serie` (MesureTextes::serie):
  // a text shown on many rows is measured once, every text met by the fill at once when the widths
  // first come (a farm's stays bear a few thousand texts at most), those numbered later when a row
  // is next measured, so that measuring a row is reading its numbers' widths.
  mutable std::vector<qreal> largeurs;
  // The most a number of so many digits (0 to 10, no sign) can measure (borneChiffres).
  mutable std::array<qreal, 11> bornes{};
  mutable std::uint64_t serie = 0;
  // For the stay's and the lot's number: the widest width so far that `limite` was found for, and
  // the smallest whole number whose bound (borneChiffres, with at least so many digits) is above it:
  // a number from 0 to below `limite` cannot be wider. Found again when the widest grows.
  struct Seuil {
    qreal plusLarge = -1;
    long long limite = 0;
  };
  mutable std::array<Seuil, 2> seuils{};
  // The texts of the stored spans of two fields that a row keeps by one number (LignesSejours):
  // the parcel and the building, the two dates; by the span's number (-1 until its first row).
  std::vector<std::array<int, 2>> paires;
  // Whether number `nombre` (0 or above) of `auMoins` digits at least cannot be wider than
  // `plusLarge`: bornes[max(auMoins, its digits)] is no more than `plusLarge`. The bounds grow with
  // the digits, so this holds up to the most digits D whose bound is no more than `plusLarge`
  // (when D is `auMoins` or more): for the numbers below 10^D.
  bool pasPlusLarge(int i, int nombre, int auMoins, qreal plusLarge) const {
    Seuil& s = seuils[static_cast<std::size_t>(i)];
    if (s.plusLarge != plusLarge) {
      s.plusLarge = plusLarge;
      int chiffres = -1;
      for (int d = 0; d < static_cast<int>(bornes.size()); ++d)
        if (bornes[static_cast<std::size_t>(d)] <= plusLarge) chiffres = d;
      s.limite = 0;
      if (chiffres >= auMoins) {
        s.limite = 1;
        for (int d = 0; d < chiffres; ++d) s.limite *= 10;
      }
    }
    return nombre < s.limite;
  }
  // The widths of every text numbered, and the bounds, taken for the character widths `m` of a
  // known series (m.serie above 0): those of a new series taken anew.
  void preparer(const ui::MesureTextes& m) const;
  // Whether the number of column `i` (a stay's or a lot's), of `auMoins` digits at least, cannot be
  // wider than `plusLarge` for the widths `m`: from its digits alone, by the bounds of the series
  // when `serie` (preparer made them) and it has no sign.
  bool nombrePasPlusLarge(int i, int nombre, int auMoins, qreal plusLarge, const ui::MesureTextes& m, bool serie) const;
};

// A row's numbers, one per cell: the stay, its lot, then its texts.
enum NumeroSejour { kSejour, kLot, kNom, kParcelle, kBatiment, kDu, kAu, kRemarque, kNumerosSejour };
// What a row keeps: the stay's and the lot's numbers, the name's and the remark's texts, and for
// the parcel and the building, and for the two dates, the number of their stored span
// (TextesSejours::paires). The stay's is the row's record number and the lot's its second
// (NumerosSejour::Numeros), or kept in the row's bytes for a grid that gives no second record
// number (NumerosSejour::EnOctets); the others are kept in the row's bytes (a grid gives no third
// record number).
enum NumeroGarde { kGardeSejour, kGardeLot, kGardeNom, kGardeLieux, kGardeDates, kGardeRemarque, kNumerosGardes };
enum class NumerosSejour { Numeros, EnOctets };
// How many of a row's numbers are its record numbers; the others follow in its bytes.
constexpr int numerosEnregistrement(NumerosSejour place) { return place == NumerosSejour::EnOctets ? 1 : 2; }

// The numbers kept by a row, from its record numbers (the first `enregistrement` of them) and its
// bytes.
void numerosGardes(int enregistrement, const char* octets, const int* numeros, int* g) {
  // (Each layout copied by sizes known here: the copies are a few moves, not calls.)
  if (enregistrement == numerosEnregistrement(NumerosSejour::Numeros)) {
    std::memcpy(g, numeros, sizeof(int) * 2);
    std::memcpy(g + 2, octets, sizeof(int) * (kNumerosGardes - 2));
  } else {
    g[0] = numeros[0];
    std::memcpy(g + 1, octets, sizeof(int) * (kNumerosGardes - 1));
  }
}
// The numbers of a row's cells, from those it keeps and the texts of the spans `paires`.
void numerosSejour(int enregistrement, const char* octets, const int* numeros,
                   const std::vector<std::array<int, 2>>& paires, int* n) {
  int g[kNumerosGardes];
  numerosGardes(enregistrement, octets, numeros, g);
  const std::array<int, 2>& lieux = paires[static_cast<std::size_t>(g[kGardeLieux])];
  const std::array<int, 2>& dates = paires[static_cast<std::size_t>(g[kGardeDates])];
  n[kSejour] = g[kGardeSejour];
  n[kLot] = g[kGardeLot];
  n[kNom] = g[kGardeNom];
  n[kParcelle] = lieux[0];
  n[kBatiment] = lieux[1];
  n[kDu] = dates[0];
  n[kAu] = dates[1];
  n[kRemarque] = g[kGardeRemarque];
}
// Number `k` kept by the row shown at `ligne`.
int numeroSejour(const ui::LignesEnregistrements& lignes, int ligne, NumeroGarde k) {
  const int enregistrement = lignes.description().numeros;
  const int rangee = lignes.rangeeDeLigne(ligne);
  if (k < enregistrement) return lignes.numeroDeRangee(rangee, k);
  int n = 0;
  std::memcpy(&n, lignes.octetsDeRangee(rangee) + static_cast<std::size_t>(k - enregistrement) * sizeof(int),
              sizeof(int));
  return n;
}

// The width of a text as its stored bytes show it (0 when it cannot be wider than `auMoins`).
qreal largeurStockee(std::string_view octets, const ui::MesureTextes& m, qreal auMoins) {
  if (static_cast<qreal>(octets.size()) * m.stockeLePlusLarge <= auMoins) return 0;
  qreal l = 0;
  for (const char c : octets) l += m.stocke[static_cast<unsigned char>(c)];
  return l;
}

// The widest of the ten digits.
qreal chiffreLePlusLarge(const ui::MesureTextes& m) {
  qreal l = 0;
  for (char c = '0'; c <= '9'; ++c) l = std::max(l, m.table[static_cast<unsigned char>(c)]);
  return l;
}
// The most a whole number of `chiffres` digits can measure, its characters added in the order of
// the text as the widths of its text are (so that the text's own width is never above it): its
// sign, then as many of the widest digit `chiffre` as it has digits.
qreal borneChiffres(bool negatif, int chiffres, qreal chiffre, const ui::MesureTextes& m) {
  qreal l = negatif ? m.table['-'] : 0;
  for (int k = 0; k < chiffres; ++k) l += chiffre;
  return l;
}
// How many digits a number has.
int nombreDeChiffres(int n) {
  const unsigned v = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  // (Every stay and lot number of a farm has five digits or fewer: told without a loop.)
  if (v < 100000) return v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : 5;
  int chiffres = 6;
  for (unsigned p = 1000000; v >= p && chiffres < 10; p *= 10) ++chiffres;
  return chiffres;
}

void TextesSejours::preparer(const ui::MesureTextes& m) const {
  if (serie != m.serie) {
    largeurs.clear();
    const qreal chiffre = chiffreLePlusLarge(m);
    for (std::size_t k = 0; k < bornes.size(); ++k) bornes[k] = borneChiffres(false, static_cast<int>(k), chiffre, m);
    seuils = {};
    serie = m.serie;
  }
  // The texts numbered since the widths were last taken (all of them for a new series).
  for (auto k = static_cast<int>(largeurs.size()); k < octets.nombre(); ++k)
    largeurs.push_back(largeurStockee(octets.texte(k), m, 0));
}

bool TextesSejours::nombrePasPlusLarge(int i, int nombre, int auMoins, qreal plusLarge, const ui::MesureTextes& m,
                                       bool serie) const {
  // (With the bounds of the series: found from the number itself.)
  if (serie && nombre >= 0) return pasPlusLarge(i, nombre, auMoins, plusLarge);
  return borneChiffres(nombre < 0, std::max(auMoins, nombreDeChiffres(nombre)), chiffreLePlusLarge(m), m) <= plusLarge;
}

// Rows of stays, eight cells each as in the histories (the stay's record number, "N° Lot" with
// four digits, the trimmed name, parcel and building, the dates as stored with an empty one
// empty, the trimmed remark), kept as numbers only: the stay's, its lot's and those of its texts,
// each text decoded once however many stays bear it. `lignes` is started on them (its former rows
// dropped, their room kept); `ajouter` adds the row of a stay, `finir` decodes the texts.
class LignesSejours {
 public:
  explicit LignesSejours(ui::LignesEnregistrements& lignes, NumerosSejour place = NumerosSejour::Numeros)
      : lignes_(lignes), textes_(std::make_shared<TextesSejours>()), place_(place) {
    auto d = std::make_shared<ui::DescriptionLignes>();
    d->colonnes = kColonnes;
    const int enregistrement = numerosEnregistrement(place);
    d->octets = (kNumerosGardes - enregistrement) * static_cast<int>(sizeof(int));
    d->numeros = enregistrement;
    d->ecrire = [textes = textes_, enregistrement](const char* octets, const int* numeros, std::string* l) {
      int n[kNumerosSejour];
      numerosSejour(enregistrement, octets, numeros, textes->paires, n);
      l[0] = std::to_string(n[kSejour]);
      texteLotDans(n[kLot], "", l[1]);
      l[1].pop_back();
      for (int k = kNom; k < kNumerosSejour; ++k) l[k] = textes->textes[static_cast<std::size_t>(n[k])];
    };
    d->mesurer = [textes = textes_, enregistrement](const char* octets, const int* numeros, const ui::MesureTextes& m,
                                                    const qreal* plusLarges, qreal* l) {
      const TextesSejours& t = *textes;
      // With widths of a known series, each text is measured once.
      const bool memoire = m.serie != 0;
      if (memoire) t.preparer(m);
      // The two numbers, of as many digits as the widest so far (every stay of a farm has a number
      // of five digits or fewer), cannot be wider: not measured.
      const auto pasPlusLarge = [&](int i, int nombre, int auMoins) {
        return t.nombrePasPlusLarge(i, nombre, auMoins, plusLarges[i], m, memoire);
      };
      int n[kNumerosSejour];
      numerosSejour(enregistrement, octets, numeros, t.paires, n);
      l[0] = pasPlusLarge(0, n[kSejour], 1) ? 0 : ui::largeurNombre(n[kSejour], m);
      l[1] = pasPlusLarge(1, n[kLot], 4) ? 0 : largeurNumeroLot(n[kLot], m);
      if (!memoire) {
        for (int k = kNom; k < kNumerosSejour; ++k) l[k] = largeurStockee(t.octets.texte(n[k]), m, plusLarges[k]);
        return;
      }
      // Every text's width is known: read through a local, which the widths written into `l`
      // cannot move.
      const qreal* connues = t.largeurs.data();
      for (int k = kNom; k < kNumerosSejour; ++k) l[k] = connues[static_cast<std::size_t>(n[k])];
    };
    // The same widths over all the rows shown at once, for widths of a known series. A text
    // column's widest cell is the widest of the texts its rows show: each row is looked at once,
    // for the first place where its name, its remark and the spans of its parcel and building and
    // of its dates show, and each text or span shown is then measured once, by its width's number;
    // its two numbers are measured only where they may be wider.
    d->mesurerRangees = [textes = textes_, enregistrement](const ui::LignesEnregistrements& lignes,
                                                           const std::vector<int>& rangees, const ui::MesureTextes& m,
                                                           const std::vector<char>& colonnes, qreal* largeurs,
                                                           int* plusLarge) {
      if (m.serie == 0) return false;
      const TextesSejours& t = *textes;
      t.preparer(m);
      const qreal* connues = t.largeurs.data();
      const auto nombre = [&](int i, int valeur, int auMoins, int r, auto&& largeur) {
        if (!colonnes[static_cast<std::size_t>(i)]) return;
        if (t.nombrePasPlusLarge(i, valeur, auMoins, largeurs[i], m, true)) return;
        if (const qreal l = largeur(valeur); l > largeurs[i]) {
          largeurs[i] = l;
          plusLarge[i] = r;
        }
      };
      // The first place in `rangees` of each name and remark (by their texts' numbers) and of each
      // span of the places and of the dates (by the spans' numbers); -1 for one no row shows.
      const auto textesNumerotes = static_cast<std::size_t>(t.octets.nombre());
      const std::size_t etendues = t.paires.size();
      std::vector<int> premieres(2 * textesNumerotes + 2 * etendues, -1);
      int* const noms = premieres.data();
      int* const remarques = noms + textesNumerotes;
      int* const lieux = remarques + textesNumerotes;
      int* const dates = lieux + etendues;
      const auto marquer = [](int* places, int valeur, int p) {
        int& q = places[static_cast<std::size_t>(valeur)];
        if (q < 0) q = p;
      };
      for (std::size_t p = 0; p < rangees.size(); ++p) {
        const int r = rangees[p];
        const int numeros[2] = {lignes.numeroDeRangee(r, 0), enregistrement > 1 ? lignes.numeroDeRangee(r, 1) : 0};
        int g[kNumerosGardes];
        numerosGardes(enregistrement, lignes.octetsDeRangee(r), numeros, g);
        const int place = static_cast<int>(p);
        marquer(noms, g[kGardeNom], place);
        marquer(remarques, g[kGardeRemarque], place);
        marquer(lieux, g[kGardeLieux], place);
        marquer(dates, g[kGardeDates], place);
        nombre(0, g[kGardeSejour], 1, r, [&](int v) { return ui::largeurNombre(v, m); });
        nombre(1, g[kGardeLot], 4, r, [&](int v) { return largeurNumeroLot(v, m); });
      }
      // Column k over the values shown (`places`, `valeurs` of them), `texte(v)` the number of the
      // text value v shows in it: widened to the widest text above its width, from the first row
      // that shows one as wide.
      const auto colonne = [&](int k, const int* places, std::size_t valeurs, auto&& texte) {
        if (!colonnes[static_cast<std::size_t>(k)]) return;
        qreal large = largeurs[k];
        int premiere = -1;
        for (std::size_t v = 0; v < valeurs; ++v) {
          const int p = places[v];
          if (p < 0) continue;
          const qreal l = connues[static_cast<std::size_t>(texte(v))];
          if (l > large || (l == large && premiere >= 0 && p < premiere)) {
            large = l;
            premiere = p;
          }
        }
        if (premiere < 0) return;
        largeurs[k] = large;
        plusLarge[k] = rangees[static_cast<std::size_t>(premiere)];
      };
      const auto lui = [](std::size_t v) { return static_cast<int>(v); };
      const auto deLaPaire = [&t](int i) { return [&t, i](std::size_t v) { return t.paires[v][static_cast<std::size_t>(i)]; }; };
      colonne(kNom, noms, textesNumerotes, lui);
      colonne(kParcelle, lieux, etendues, deLaPaire(0));
      colonne(kBatiment, lieux, etendues, deLaPaire(1));
      colonne(kDu, dates, etendues, deLaPaire(0));
      colonne(kAu, dates, etendues, deLaPaire(1));
      colonne(kRemarque, remarques, textesNumerotes, lui);
      return true;
    };
    lignes_.recommencer(std::move(d));
  }
  // The number of the stored bytes of the two dates of the record `slot`, together.
  int dates(const char* slot) { return brute(slot, cles_.dates); }
  // Whether the stay of dates `d` (dates()) overlaps the period of the date keys `cleDebut` and
  // `cleFin` (dansLaPeriode), tested once for each pair of dates met: the keys stay the same for
  // every stay of one fill.
  bool dansLaPeriode(int d, const char* slot, const std::string& cleDebut, const std::string& cleFin) {
    signed char& periode = periodes_[static_cast<std::size_t>(d)];
    if (periode < 0) {
      const ChampsSejour& c = champsSejour();
      periode = korvel::dansLaPeriode(texteStocke(slot, c.du), texteStocke(slot, c.au), cleDebut, cleFin) ? 1 : 0;
    }
    return periode == 1;
  }
  // The row of stay `n`, whose record is `slot` (`d`: its dates(), when already asked).
  void ajouter(int n, const char* slot, int d = -1) {
    const auto& [numLot, nom, parcelle, batiment, du, au, observation] = champs_;
    NumerosTextes& t = textes_->octets;
    // The name, the parcel and building together and the two dates together are looked up by
    // their stored bytes, as they lie in the record: a farm's stays bear few of them, and each is
    // trimmed and numbered among the texts once, when first met. Dates as stored, their ten
    // characters, an empty one empty; the other texts trimmed.
    const int kn = brute(slot, cles_.nom), kl = brute(slot, cles_.lieux), kd = d >= 0 ? d : dates(slot);
    std::vector<std::array<int, 2>>& paires = textes_->paires;
    std::array<int, 2>& bn = paires[static_cast<std::size_t>(kn)];
    if (bn[0] < 0) bn[0] = t.numero(rogneBrut(slot, nom));
    std::array<int, 2>& bl = paires[static_cast<std::size_t>(kl)];
    if (bl[0] < 0) {
      bl[0] = t.numero(rogneBrut(slot, parcelle));
      bl[1] = t.numero(rogneBrut(slot, batiment));
    }
    std::array<int, 2>& bd = paires[static_cast<std::size_t>(kd)];
    if (bd[0] < 0) {
      bd[0] = t.numero(dateAffichee(texteStocke(slot, du)));
      bd[1] = t.numero(dateAffichee(texteStocke(slot, au)));
    }
    // Most remarks are left blank, and a remark written is often the one of the stay before: the
    // blank one and the last one written are told by their stored bytes and numbered once.
    int remarque;
    if (blanc(slot, observation)) {
      if (remarqueBlanche_ < 0) remarqueBlanche_ = t.numero(rogneBrut(slot, observation));
      remarque = remarqueBlanche_;
    } else if (const std::string_view stockee = texteStocke(slot, observation);
               remarquePrecedente_ >= 0 && stockee == std::string_view(octetsRemarque_)) {
      remarque = remarquePrecedente_;
    } else {
      remarque = t.numero(rogneBrut(slot, observation));
      octetsRemarque_.assign(stockee);
      remarquePrecedente_ = remarque;
    }
    // The parcel and building, and the dates, by the number of their span.
    const int numeros[kNumerosGardes - 1] = {entierBrut(slot, numLot), bn[0], kl, kd, remarque};
    // The numbers past the record numbers go into the row's bytes, written whole.
    if (place_ == NumerosSejour::EnOctets) {
      std::memcpy(lignes_.ajouterEntiere({n}), numeros, sizeof numeros);
      return;
    }
    std::memcpy(lignes_.ajouterEntiere({n, numeros[0]}), numeros + 1, sizeof numeros - sizeof(int));
  }
  // The name (trimmed, in UTF-8) of the row added at `rangee`, once finir() decoded the texts.
  const std::string& nom(int rangee) const {
    int k = 0;
    const auto place = static_cast<std::size_t>(kGardeNom - numerosEnregistrement(place_));
    std::memcpy(&k, lignes_.octetsDeRangee(rangee) + place * sizeof(int), sizeof(int));
    return textes_->textes[static_cast<std::size_t>(k)];
  }
  void finir() {
    const NumerosTextes& t = textes_->octets;
    textes_->textes.reserve(static_cast<std::size_t>(t.nombre()));
    for (int k = 0; k < t.nombre(); ++k) textes_->textes.push_back(texteDe(t.texte(k)));
  }

 private:
  // A span of stored bytes of the record: from `debut`, `longueur` bytes.
  struct Etendue {
    std::size_t debut = 0, longueur = 0;
  };
  // The fields looked up together: the name; the parcel and the building, which follow each other
  // in the record; the two dates, likewise.
  struct Cles {
    Etendue nom, lieux, dates;
    Cles() {
      const ChampsSejour& c = champsSejour();
      const auto etendue = [](const Champ<EnrLot>& premier, const Champ<EnrLot>& dernier) {
        if (dernier.position < premier.position) throw std::logic_error("champs dans le désordre");
        return Etendue{static_cast<std::size_t>(premier.position),
                       static_cast<std::size_t>(dernier.position + dernier.largeur - premier.position)};
      };
      nom = etendue(c.nom, c.nom);
      lieux = etendue(c.parcelle, c.batiment);
      dates = etendue(c.du, c.au);
      // Nothing lies between the fields taken together.
      if (c.parcelle.position + c.parcelle.largeur != c.batiment.position || c.du.position + c.du.largeur != c.au.position)
        throw std::logic_error("champs disjoints");
    }
  };
  int brute(const char* slot, const Etendue& e) {
    const auto [k, nouvelle] = octetsBruts_.inserer(std::string_view(slot + e.debut, e.longueur));
    // What a span met gives: the numbers of its texts (TextesSejours::paires), and for two dates
    // whether they overlap the period (-1 until tested).
    if (nouvelle) {
      textes_->paires.push_back({-1, -1});
      periodes_.push_back(-1);
    }
    return k;
  }

  ui::LignesEnregistrements& lignes_;
  const ChampsSejour& champs_ = champsSejour();
  const Cles cles_;
  NumerosTextes octetsBruts_{1024};
  std::vector<signed char> periodes_;  // per span met
  int remarqueBlanche_ = -1;  // the number of a blank remark's text, once met
  // The stored bytes of the last remark written that was numbered, and its number (-1: none yet).
  std::string octetsRemarque_;
  int remarquePrecedente_ = -1;
  std::shared_ptr<TextesSejours> textes_;
  NumerosSejour place_;
};

}  // namespace

void remplirHistoriqueTroupeau(ui::LignesEnregistrements& lignes) {
  LignesSejours sejours(lignes);
  lignes.reserver(static_cast<std::size_t>(std::max(0, dernierSejour())));
  parcourirSejoursBruts([&](int n, const char* slot) { sejours.ajouter(n, slot); });
  sejours.finir();
  lignes.inverser();
}

void remplirLots(ui::LignesEnregistrements& lignes) {
  // The lots grid names no second record for its rows.
  LignesSejours sejours(lignes, NumerosSejour::EnOctets);
  const ChampsSejour& c = champsSejour();
  lignes.reserver(static_cast<std::size_t>(std::max(0, dernierLot())));
  std::vector<int> numeros;
  numeros.reserve(static_cast<std::size_t>(std::max(0, dernierLot())));
  parcourirLotsBruts([&](int n, const char* slot) {
    sejours.ajouter(n, slot);
    numeros.push_back(entierBrut(slot, c.numLot));
  });
  sejours.finir();
  lignes.ordonner(ordreLots(numeros, [&](int i) { return sejours.nom(i); }));
}

int lotDeLaLigne(const ui::LignesEnregistrements& lignes, int ligne) { return numeroSejour(lignes, ligne, kGardeLot); }

void remplirRegistreLots(const std::vector<std::string>& cles, const std::string& cleDebut, const std::string& cleFin,
                         ui::LignesEnregistrements& lignes) {
  std::vector<int> lots;
  lots.reserve(cles.size());
  for (const std::string& cle : cles)
    if (const std::optional<int> lot = lotDeLaCle(cle)) lots.push_back(*lot);
  remplirRegistreLots(lots, cleDebut, cleFin, lignes);
}

void remplirRegistreLots(const std::vector<int>& lots, const std::string& cleDebut, const std::string& cleFin,
                         ui::LignesEnregistrements& lignes) {
  LignesSejours sejours(lignes);
  // The lots named, each by its place in a table over the span of their numbers (a stay of a lot
  // outside it is not kept): -1 for a lot not named, else its stays counted as they are kept.
  // (A stay's lot is a 2-byte Integer: a key beyond names none.)
  const auto stocke = [](int lot) {
    return lot >= std::numeric_limits<std::int16_t>::min() && lot <= std::numeric_limits<std::int16_t>::max();
  };
  int premier = 0, dernier = -1;
  bool aucun = true;
  for (int lot : lots)
    if (stocke(lot)) {
      premier = aucun ? lot : std::min(premier, lot);
      dernier = aucun ? lot : std::max(dernier, lot);
      aucun = false;
    }
  std::vector<int> compte(static_cast<std::size_t>(dernier - premier + 1), -1);
  const auto place = [premier](int lot) { return static_cast<std::size_t>(lot - premier); };
  for (int lot : lots)
    if (stocke(lot)) compte[place(lot)] = 0;
  // One pass over the stays: those kept, in recording order, each as its numbers (its lot's the
  // row's second record number).
  const ChampsSejour& c = champsSejour();
  lignes.reserver(static_cast<std::size_t>(std::max(0, dernierSejour())));
  parcourirSejoursBruts([&](int n, const char* slot) {
    const int lot = entierBrut(slot, c.numLot);
    if (lot < premier || lot > dernier) return;
    int& k = compte[place(lot)];
    if (k < 0) return;
    const int dates = sejours.dates(slot);
    if (!sejours.dansLaPeriode(dates, slot, cleDebut, cleFin)) return;
    ++k;
    sejours.ajouter(n, slot, dates);
  });
  sejours.finir();

  // The stays grouped by lot, the lots in the order the keys first name them, recording order kept
  // within a lot (a counting sort). A lot placed holds -2 - the place of its next stay (from where
  // its stays begin), which each of its stays placed moves on by one.
  int places = 0;
  bool repete = false;  // a lot named twice
  for (int lot : lots) {
    if (!stocke(lot)) continue;
    int& k = compte[place(lot)];
    if (k < 0) {
      repete = true;
      continue;
    }
    const int nombre = k;
    k = -2 - places;
    places += nombre;
  }
  // Where each lot's stays begin, for the lots named twice.
  std::vector<int> debuts;
  if (repete)
    for (int lot : lots) debuts.push_back(stocke(lot) ? -2 - compte[place(lot)] : 0);
  std::vector<int> ordre(static_cast<std::size_t>(places));
  for (int r = 0; r < lignes.lignesGardees(); ++r) {
    int& k = compte[place(lignes.numeroDeRangee(r, kGardeLot))];
    ordre[static_cast<std::size_t>(-2 - k)] = r;
    --k;
  }
  if (repete) {
    // Each key in turn lists its lot's stays, however often it is named: a lot's stays end where
    // its next stay would be placed.
    std::vector<int> parCle;
    for (std::size_t i = 0; i < lots.size(); ++i)
      if (stocke(lots[i]))
        parCle.insert(parCle.end(), ordre.begin() + debuts[i], ordre.begin() + (-2 - compte[place(lots[i])]));
    ordre.swap(parCle);
  }
  lignes.ordonner(std::move(ordre));
}

std::vector<std::pair<int, int>> cellulesRepetees(const ui::LignesEnregistrements& lignes, const std::string& titreLot,
                                                  const std::string& titreNom) {
  std::vector<std::pair<int, int>> cellules;
  if (lignes.lignes() == 0) return cellules;
  const std::vector<std::string>& premiere = lignes.textesLigne(0);
  if (premiere[1] == titreLot) cellules.emplace_back(1, 1);
  if (premiere[2] == titreNom) cellules.emplace_back(1, 2);
  // Below, from the numbers: a lot's text is its number's, and texts of different stored bytes
  // differ once decoded.
  // (Only the lot's and the name's numbers are read.)
  struct LotNom {
    int lot, nom;
  };
  const auto numerosDe = [&](int ligne) {
    return LotNom{numeroSejour(lignes, ligne, kGardeLot), numeroSejour(lignes, ligne, kGardeNom)};
  };
  LotNom avant = numerosDe(0);
  for (int r = 1; r < lignes.lignes(); ++r) {
    const LotNom n = numerosDe(r);
    if (n.lot == avant.lot) cellules.emplace_back(r + 1, 1);
    if (n.nom == avant.nom) cellules.emplace_back(r + 1, 2);
    avant = n;
  }
  return cellules;
}

// --- Buildings ----------------------------------------------------------------------------------

std::shared_ptr<const RegistreLieux> occupationBatiments(const std::string& cleDebut, const std::string& cleFin) {
  const std::shared_ptr<RegistreLieux> registre = nouveauRegistre();
  RegistreLieux& r = *registre;
  r.colonnes = kColonnesBatiments;
  if (dernierSejour() < 1) return registre;  // no stay recorded: not even the buildings
  SejoursParLieu sejours = sejoursParLieu("Localisation2", cleDebut, cleFin, r);
  const GardeBatiment& garde = gardeBatiment();
  const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle);
  const auto batiments = static_cast<std::size_t>(nombreLisible(compteurs::ExplBat));
  r.lieux.reserve(batiments * garde.champs.longueurPlusGrande());
  r.debuts.reserve(batiments);
  r.codes.reserve(batiments + sejours.nombre());
  int n = 0;
  parcourirSlotsTiers(compteurs::ExplBat, [&](std::string_view slot) {
    r.codes.push_back(n++);
    r.debuts.push_back(static_cast<std::uint32_t>(r.lieux.size()));
    garde.champs.garder(slot.data(), r.lieux);
    ajouterSejours(r, sejours, rogneeDuChamp(libelle.dans(slot)));
  });
  return registre;
}

}  // namespace korvel::mouvements
