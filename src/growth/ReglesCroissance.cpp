#include "ReglesCroissance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrSortie.h"
#include "Extrait.h"
#include "FichierEnregistrements.h"
#include "LignesTableau.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Parametres.h"
#include "Suppression.h"
#include "NumerosTextes.h"
#include "Texte.h"

namespace korvel::croissance {
namespace {

FichierEnregistrements<EnrViande> fichierPesees() { return FichierEnregistrements<EnrViande>(chemins::Viande); }

// A field the walks below read from the records' bytes, of a width they know (`N` bytes): their
// trims of its bytes made for that width.
template <std::size_t N, class T>
const Champ<T>& champDeLargeur(std::string_view nom) {
  const Champ<T>& c = champ<T>(nom);
  if (c.largeur != static_cast<int>(N)) throw std::logic_error("champ " + std::string(nom) + " d'une autre largeur");
  return c;
}
// The national number of a weighing or an exit (20 bytes in both); the weights and the exit date,
// 10 bytes.
constexpr std::size_t kLargeurNumero = 20, kLargeurCourte = 10;
template <class T>
const Champ<T>& champNumero() {
  return champDeLargeur<kLargeurNumero, T>("NumNational");
}

// Whether each of the n bytes is below 0x80: such bytes are their text's very characters.
bool octetsSimples(const char* p, std::size_t n) {
  std::uint64_t ou = 0;
  const auto huit = [p](std::size_t i) {
    std::uint64_t x;
    std::memcpy(&x, p + i, 8);
    return x;
  };
  if (n >= 8) {
    // Eight bytes at a time, the last eight read whole (overlapping the ones taken before).
    for (std::size_t i = 0; i + 8 < n; i += 8) ou |= huit(i);
    ou |= huit(n - 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) ou |= static_cast<unsigned char>(p[i]);
  }
  return (ou & 0x8080808080808080ULL) == 0;
}

// Whether a text begins with a digit other than 0, or with 0 and such a digit (as a usual date's
// day does): its value (valeurNumerique) is then at least 1, whatever follows.
bool commenceParChiffreNonNul(std::string_view t) {
  const auto nonNul = [](char c) { return c >= '1' && c <= '9'; };
  return !t.empty() && (nonNul(t[0]) || (t[0] == '0' && t.size() > 1 && nonNul(t[1])));
}

// Where a text field's stored bytes lie between the blanks around them (the grids' trim of stored
// fields); `N` the field's width where the field was taken by champDeLargeur.
template <std::size_t N = 0, class T>
[[gnu::always_inline]] inline ui::mesure::EntreBlancs entreBlancs(const char* slot, const Champ<T>& c) {
  return ui::mesure::entreBlancs(slot + c.position, N != 0 ? N : static_cast<std::size_t>(c.largeur));
}
// A text field's stored bytes without the blanks that pad it on the right.
template <std::size_t N = 0, class T>
[[gnu::always_inline]] inline std::string_view sansBlancsFinaux(const char* slot, const Champ<T>& c) {
  return std::string_view(slot + c.position, entreBlancs<N>(slot, c).fin);
}

}  // namespace

// The animals that have left, by trimmed national number: the exit records 1 to the count of the
// animal records, the one with the highest number deciding for each number. Only the numbers that
// some record gives as gone are kept, each with whether the last record of the number does: a
// number no record gives as gone is that of an animal present. The numbers are kept as their
// stored bytes, trimmed: two records' numbers are the same text exactly when their bytes are the
// same (each stored byte decodes to a character of its own, and a blank to a blank).
class TableSortis {
 public:
  // A national number's stored bytes without the blanks around them, held in place by the rings
  // of the walks while its place in the table is fetched.
  struct Numero {
    std::array<char, kLargeurNumero> octets{};
    std::uint8_t debut = 0, fin = 0;
    // The field's stored bytes, and where its text lies among them.
    void prendre(const char* champ, ui::mesure::EntreBlancs texte) {
      std::memcpy(octets.data(), champ, kLargeurNumero);
      debut = static_cast<std::uint8_t>(texte.debut);
      fin = static_cast<std::uint8_t>(texte.fin);
    }
    std::string_view vue() const { return {octets.data() + debut, static_cast<std::size_t>(fin - debut)}; }
  };

  void remplir() {
    const int compte = lireCompteur(compteurs::Identites);
    numeros_.recommencer(static_cast<std::size_t>(std::max(0, compte)));
    // Each number placed a few records after it is read, its place asked for meanwhile; in the
    // order of the file all the same.
    struct Attente {
      std::size_t empreinte = 0;
      Numero cle;
      bool parti = false;
    };
    constexpr std::size_t kFile = 8;
    std::array<Attente, kFile> file;
    std::size_t lus = 0, places = 0;
    const auto placer = [&](const Attente& a) {
      if (a.parti) {
        const auto [rang, nouveau] = numeros_.inserer(a.cle.vue(), a.empreinte);
        if (nouveau)
          sortis_.push_back(1);
        else
          sortis_[static_cast<std::size_t>(rang)] = 1;
      } else if (const int rang = numeros_.trouver(a.cle.vue(), a.empreinte); rang >= 0) {
        sortis_[static_cast<std::size_t>(rang)] = 0;  // a later record decides
      }
    };
    // The two fields read from each record's bytes: the records are not decoded.
    static const Champ<EnrSortie>& numero = champNumero<EnrSortie>();
    static const Champ<EnrSortie>& date = champDeLargeur<kLargeurCourte, EnrSortie>("DateSortie");
    FichierEnregistrements<EnrSortie>(chemins::Sorties).parcourirOctets(compte, [&](int, const char* slot) {
      const ui::mesure::EntreBlancs texte = entreBlancs<kLargeurNumero>(slot, numero);
      if (estSupprime(std::string_view(slot + numero.position, texte.fin))) return;
      Attente& a = file[lus % kFile];
      if (lus - places == kFile) {
        placer(a);
        ++places;
      }
      a.cle.prendre(slot + numero.position, texte);
      // The stored bytes give the value their text gives: a byte 0x80 or above ends the number as
      // its character does.
      const std::string_view d = sansBlancsFinaux<kLargeurCourte>(slot, date);
      a.parti = commenceParChiffreNonNul(d) || (!d.empty() && valeurNumerique(d) > 0);
      a.empreinte = NumerosTextes::empreinte(a.cle.vue());
      numeros_.preparer(a.empreinte);
      ++lus;
    });
    for (; places < lus; ++places) placer(file[places % kFile]);
  }

  // A number's key (its stored bytes, trimmed), its place asked for ahead of estSorti.
  std::size_t preparer(std::string_view numero) const {
    const std::size_t f = NumerosTextes::empreinte(numero);
    numeros_.preparer(f);
    return f;
  }
  bool estSorti(std::string_view numero, std::size_t f) const {
    const int rang = numeros_.trouver(numero, f);
    return rang >= 0 && sortis_[static_cast<std::size_t>(rang)];
  }

 private:
  NumerosTextes numeros_;
  std::vector<char> sortis_;
};

SortisTenus::SortisTenus() = default;
SortisTenus::~SortisTenus() = default;

namespace {

// The table of the animals gone held by `tenus`, read again unless the files it was read from are
// as they were.
const TableSortis& tableSortis(SortisTenus& tenus) {
  if (!tenus.table || !tenus.lectures.inchangees()) {
    auto t = std::make_unique<TableSortis>();
    LecturesGardees lectures;
    enNotant(lectures, [&] { t->remplir(); });
    tenus.lectures = std::move(lectures);
    tenus.table = std::move(t);
  }
  return *tenus.table;
}

// The key yyyymmdd of a stored date lies in the period, both ends included (a date of ten
// characters is read in place; any other goes through cleDate).
bool dansPeriode(std::string_view date, const Periode& p) {
  if (date.size() == 10 && date.front() != ' ') {
    const char cle[8] = {date[6], date[7], date[8], date[9], date[3], date[4], date[0], date[1]};
    const std::string_view k(cle, 8);
    return k >= p.debut && k <= p.fin;
  }
  const std::string k = cleDate(date);
  return k >= p.debut && k <= p.fin;
}

// The period's ends as numbers when both are keys of eight bytes: a key of eight bytes lies between
// them when the number its bytes make, the first the most significant, does (texts of the same
// length are ordered by their bytes as unsigned numbers, first to last).
class BornesPeriode {
 public:
  explicit BornesPeriode(const Periode& p) : p_(p), nombres_(p.debut.size() == 8 && p.fin.size() == 8) {
    if (nombres_) debut_ = nombre(p.debut.data()), fin_ = nombre(p.fin.data());
  }
  // Whether the key yyyymmdd of the usual date `d` ("dd/mm/yyyy", ten bytes) lies between them:
  // its number made from the date's bytes as they lie, the year's four, the month's two and the
  // day's two, each read as a number whose first byte is the most significant.
  bool contientDate(const char* d) const {
    if (nombres_) {
      std::uint32_t annee;
      std::uint16_t mois, jour;
      std::memcpy(&annee, d + 6, 4);
      std::memcpy(&mois, d + 3, 2);
      std::memcpy(&jour, d, 2);
      const std::uint64_t k = (std::uint64_t{premierEnTete(annee)} << 32) | (std::uint64_t{premierEnTete(mois)} << 16) |
                              premierEnTete(jour);
      return k >= debut_ && k <= fin_;
    }
    const char cle[8] = {d[6], d[7], d[8], d[9], d[3], d[4], d[0], d[1]};
    const std::string_view k(cle, 8);
    return k >= p_.debut && k <= p_.fin;
  }

 private:
  // A number read from memory as the number its bytes make, the first the most significant.
  template <class N>
  static N premierEnTete(N x) {
    if constexpr (std::endian::native == std::endian::big)
      return x;
    else if constexpr (sizeof(N) == 4)
      return __builtin_bswap32(x);
    else
      return __builtin_bswap16(x);
  }
  static std::uint64_t nombre(const char* huit) {
    std::uint64_t x = 0;
    for (int i = 0; i < 8; ++i) x = (x << 8) | static_cast<unsigned char>(huit[i]);
    return x;
  }
  const Periode& p_;
  bool nombres_;
  std::uint64_t debut_ = 0, fin_ = 0;
};

std::optional<std::string> cleDateRemplie(const std::string& date) {
  if (valeurNumerique(date) <= 0) return std::nullopt;
  return cleDate(date);
}

}  // namespace

const ui::ColonnesRegistre& colonnesRegistre() {
  // Title, width, at the right, field, sorted, search panel; printed heading, width, cut, place
  // among the printed columns; alignment.
  const bool tri = true, coupee = true;
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignBottom, centre = Qt::AlignHCenter | Qt::AlignTop;
  static const ui::ColonnesRegistre c = {
      {"", 0, false, "", ui::Tri::Numero, 0, nullptr, 0, coupee, 0, gauche},
      {"N° Identification", 2000, false, "NumNational", tri, 1, "N° Identification", 1800, coupee, 1, gauche},
      {"Bande", 0, false, "Bande", tri, 0, "Bande", 0, coupee, 2, gauche},
      {"Ordre", 0, false, "Ordre", tri, 3, nullptr, 0, coupee, 0, gauche},
      {"Catégorie", 1800, false, "Categorie", tri, 5, "Catégorie", 2500, coupee, 4, gauche},
      {"Date", 1000, false, "DatePesee", tri, 8, "Date", 1000, coupee, 5, centre},
      {"Nb", 500, false, "NbAnimaux", tri, 0, "Nb", 600, coupee, 3, centre},
      {"Lot", 1800, false, "Lot", tri, 10, "Lot", 1500, coupee, 6, centre},
      {"Pds Naiss", 700, false, "PoidsNaissance", tri, 0, "Pds Nais", 600, coupee, 7, centre},
      {"Age", 700, false, "AgeMoyen", tri, 0, "Age", 600, coupee, 8, centre},
      {"Poids", 700, false, "PoidsIndividuel", tri, 0, "Poids", 600, coupee, 9, centre},
      {"Ecart", 700, false, "EcartPoids", tri, 0, "Ecart", 600, coupee, 10, centre},
      {"GMQ", 700, false, "Gmq", tri, 0, "GMQ", 600, coupee, 11, centre},
      {"Ecart", 700, false, "EcartGmq", tri, 0, "Ecart", 600, coupee, 12, centre},
      {"Aptitude", 1800, false, "Aptitude", tri, 0, "Aptit", 600, coupee, 13, centre},
      {"Niv.", 500, false, "Niveau", tri, 0, "Niv.", 600, coupee, 14, centre},
      {"Observation", 2000, false, "Observation", tri, 0, "Observation", 3000, coupee, 15, centre},
      {"Date Prév", 1000, false, "DateEstimee", tri, 8, nullptr, 0, coupee, 0, centre},
      {"Pds Prév", 700, false, "PoidsObjectif", tri, 0, nullptr, 0, coupee, 0, centre},
      {"", 0, false, "", false, 0, nullptr, 0, coupee, 0, centre},
  };
  return c;
}

const ui::ColonnesRegistre& colonnesCompletes() {
  static const ui::ColonnesRegistre c = [] {
    auto r = colonnesRegistre();
    r[ColIdentification].largeur = 1800;
    r[ColBande].largeur = 500;
    r[ColOrdre].largeur = 1800;
    return r;
  }();
  return c;
}

std::vector<bool> colonnesVisibles() { return korvel::colonnesVisibles(chemins::ViandeParametres, kColonnesReglables); }

// --- Rows ---------------------------------------------------------------------------------------

void ecrireLigne(const EnrViande& v, int n, std::string* l) {
  l[ColNumero] = std::to_string(n);
  rognerDans(v.NumNational, l[ColIdentification]);
  l[ColBande] = std::to_string(v.Bande);
  rognerDans(v.Ordre, l[ColOrdre]);
  rognerDans(v.Categorie, l[ColCategorie]);
  rognerDans(v.Lot, l[ColLot]);
  rognerDans(v.PoidsNaissance, l[ColPoidsNaissance]);
  l[ColAge] = texteAge(v.AgeMoyen);
  ecrireFiguresPesee(v, l);
  l[ColReserve].clear();
}

void ecrireFiguresPesee(const EnrViande& v, std::string* l) {
  rognerDans(v.DatePesee, l[ColDate]);
  if (dateAffichee(l[ColDate]).empty()) l[ColDate].clear();
  l[ColNb] = std::to_string(v.NbAnimaux);
  rognerDans(v.PoidsIndividuel, l[ColPoids]);
  rognerDans(v.EcartPoids, l[ColEcartPoids]);
  rognerDans(v.Gmq, l[ColGmq]);
  rognerDans(v.EcartGmq, l[ColEcartGmq]);
  rognerDans(v.Aptitude, l[ColAptitude]);
  l[ColNiveau] = std::to_string(v.Niveau);
  rognerDans(v.Observation, l[ColObservation]);
  rognerDans(v.DateEstimee, l[ColDatePrevue]);
  if (dateAffichee(l[ColDatePrevue]).empty()) l[ColDatePrevue].clear();
  rognerDans(v.PoidsObjectif, l[ColPoidsPrevu]);
}

Ligne ligne(const EnrViande& v, int n) {
  Ligne l;
  ecrireLigne(v, n, l);
  return l;
}

namespace {

// The register's rows from the table of the columns: the bytes of the fields its cells and its sort
// keys read, the dates empty when they hold none, the age as the grids write it.
const ui::LignesTableau<EnrViande>& tableau() {
  const auto age = [](const char* champ, int) { return texteAge(entier16(champ)); };
  static const ui::LignesTableau<EnrViande> t(colonnesRegistre(),
                                              {{ColDate, true}, {ColAge, false, age}, {ColDatePrevue, true}});
  return t;
}

}  // namespace

std::shared_ptr<const ui::DescriptionLignes> descriptionRegistre() { return tableau().description(); }

void garderLigne(ui::LignesEnregistrements& lignes, int n, const char* slot) {
  tableau().extrait().copier(slot, lignes.ajouter(n));
}

Periode periode(const std::string& du, const std::string& au) { return {cleDate(du), cleDate(au)}; }

void parcourirRegistreOctets(const Periode& p, bool sortis, const std::function<void(int, const char*)>& visiter,
                             SortisTenus* tenus) {
  const int dernier = dernierEnregistrement(compteurs::Viande);
  if (dernier < 1) return;
  SortisTenus pourCettePasse;
  static const TableSortis aucun;
  const TableSortis& partis = sortis ? aucun : tableSortis(tenus ? *tenus : pourCettePasse);
  // The fields tested, read from each record's bytes: the weighings are not decoded.
  static const Champ<EnrViande>& numero = champNumero<EnrViande>();
  static const Champ<EnrViande>& date = champ<EnrViande>("DatePesee");
  static const Champ<EnrViande>& poids = champDeLargeur<kLargeurCourte, EnrViande>("PoidsIndividuel");
  static const Champ<EnrViande>& naissance = champDeLargeur<kLargeurCourte, EnrViande>("PoidsNaissance");
  const BornesPeriode bornes(p);
  std::string dateDecodee;
  const auto dateRetenue = [&](const char* slot) {
    // The usual date, ten bytes below 0x80 neither the first nor the last of them blank, is its own
    // text of ten characters: its key is read in place.
    const char* d = slot + date.position;
    if (date.largeur == 10 && d[0] != ' ' && d[9] != ' ' && octetsSimples(d, 10)) return bornes.contientDate(d);
    // Any other as its text: its stored bytes unless one of them is 0x80 or above.
    return dansPeriode(texteDuSlot(slot, date, dateDecodee), p);
  };
  // The tests, the most selective first.
  const auto retenue = [&](const char* slot) {
    if (!dateRetenue(slot)) return false;
    if (estSupprime(sansBlancsFinaux<kLargeurNumero>(slot, numero))) return false;
    // The stored bytes give the value their text gives: a byte 0x80 or above ends the number as
    // its character does.
    const std::string_view pi = sansBlancsFinaux<kLargeurCourte>(slot, poids);
    if (!commenceParChiffreNonNul(pi) && valeurNumerique(pi) == 0) return false;
    // Both weights compared as stored, without their padding blanks: the same bytes are the same text.
    return pi != sansBlancsFinaux<kLargeurCourte>(slot, naissance);
  };
  // A weighing that passes the other tests waits in a ring, its record copied, while the place
  // of its number among the animals gone is asked for; it is visited a few weighings later, in
  // the order of the file all the same.
  struct Attente {
    int n = 0;
    std::size_t empreinte = 0;
    TableSortis::Numero numero;
    std::vector<char> slot;
  };
  constexpr std::size_t kFile = 8;
  std::array<Attente, kFile> file;
  const auto longueur = static_cast<std::size_t>(EnrViande::disposition().longueur());
  if (!sortis)
    for (Attente& a : file) a.slot.assign(longueur, 0);
  std::size_t lues = 0, faites = 0;
  const auto visiterSiPresente = [&](const Attente& a) {
    if (!partis.estSorti(a.numero.vue(), a.empreinte)) visiter(a.n, a.slot.data());
  };
  fichierPesees().parcourirOctets(dernier, [&](int n, const char* slot) {
    if (!retenue(slot)) return;
    if (sortis) {
      visiter(n, slot);
      return;
    }
    Attente& a = file[lues % kFile];
    if (lues - faites == kFile) {
      visiterSiPresente(a);
      ++faites;
    }
    a.n = n;
    a.numero.prendre(slot + numero.position, entreBlancs<kLargeurNumero>(slot, numero));
    a.empreinte = partis.preparer(a.numero.vue());
    std::memcpy(a.slot.data(), slot, longueur);
    ++lues;
  });
  for (; faites < lues; ++faites) visiterSiPresente(file[faites % kFile]);
}

void parcourirPeseesOctets(const std::vector<int>& numeros, const std::function<void(int, const char*)>& visiter) {
  parcourirNumerosOctets<EnrViande>(compteurs::Viande, numeros, visiter);
}

std::optional<EnrViande> lirePesee(int n) {
  if (n < 1 || n > dernierEnregistrement(compteurs::Viande)) return std::nullopt;
  return fichierPesees().lire(n);
}

std::optional<std::string> ageAujourdhui(const EnrViande& v, const std::string& dateDuJour) {
  if (!lireDate(v.DatePesee)) return std::nullopt;
  const auto jours = ecartJours(v.DatePesee, dateDuJour);
  if (!jours) return std::nullopt;
  return texteAge(v.AgeMoyen + *jours);
}

// --- Sort and search ------------------------------------------------------------------------------

namespace {

// The field a column's sort key reads (from the table of the columns), nullptr for a column
// without key.
const char* champTri(int colonne) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  // The fields are written as literals: their texts end with a null.
  return c && c->triable && !c->champ.empty() ? c->champ.data() : nullptr;
}

}  // namespace

std::function<std::optional<std::string>(const char*, const int*)> cleTriLigne(int colonne) {
  const char* nom = champTri(colonne);
  if (!nom) return [](const char*, const int*) -> std::optional<std::string> { return std::nullopt; };
  // Only the field of the key is decoded from each row.
  auto champ = std::make_shared<Disposition<EnrViande>>(tableau().extrait().disposition().extraire({nom}));
  return [champ, colonne, v = EnrViande{}](const char* octets, const int*) mutable {
    champ->decoder(octets, v);
    return cleTri(v, colonne);
  };
}

std::optional<std::string> cleTri(const EnrViande& v, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(v.NumNational);
    case ColBande: return quatreChiffres(v.Bande);
    case ColOrdre: return rogner(v.Ordre);
    case ColCategorie: return rogner(v.Categorie);
    case ColDate: return cleDateRemplie(v.DatePesee);
    case ColNb: return quatreChiffres(v.NbAnimaux);
    case ColLot: return rogner(v.Lot);
    case ColPoidsNaissance: return quatreChiffres(valeurNumerique(v.PoidsNaissance));
    case ColAge: return quatreChiffres(v.AgeMoyen);
    case ColPoids: return quatreChiffres(valeurNumerique(v.PoidsIndividuel));
    case ColEcartPoids: return quatreChiffres(valeurNumerique(v.EcartPoids));
    case ColGmq: return quatreChiffres(valeurNumerique(v.Gmq));
    case ColEcartGmq: return quatreChiffres(valeurNumerique(v.EcartGmq));
    case ColAptitude: return rogner(v.Aptitude);
    case ColNiveau: return quatreChiffres(v.Niveau);
    case ColObservation: return rogner(v.Observation);
    case ColDatePrevue: return cleDateRemplie(v.DateEstimee);
    case ColPoidsPrevu: return quatreChiffres(valeurNumerique(v.PoidsObjectif));
    default: return std::nullopt;
  }
}

int panneauRecherche(int colonne) { return ui::panneauDe(colonnesRegistre(), colonne); }

std::string cleRecherche(const EnrViande& v, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(v.NumNational);
    case ColBande: return quatreChiffres(v.Bande);
    case ColOrdre: return rogner(v.Ordre);
    case ColCategorie: return rogner(v.Categorie);
    case ColDate: return cleDate(rogner(v.DatePesee));
    case ColLot: return rogner(v.Lot);
    case ColDatePrevue: return cleDate(rogner(v.DateEstimee));
    default: return {};
  }
}

const Disposition<EnrViande>& dispositionRecherche(int colonne) {
  switch (colonne) {
    case ColIdentification: return dispositionReduite<EnrViande>({"NumNational"});
    case ColBande: return dispositionReduite<EnrViande>({"Bande"});
    case ColOrdre: return dispositionReduite<EnrViande>({"Ordre"});
    case ColCategorie: return dispositionReduite<EnrViande>({"Categorie"});
    case ColDate: return dispositionReduite<EnrViande>({"DatePesee"});
    case ColLot: return dispositionReduite<EnrViande>({"Lot"});
    case ColDatePrevue: return dispositionReduite<EnrViande>({"DateEstimee"});
    default: return dispositionReduite<EnrViande>({});
  }
}

bool retenue(const EnrViande& v, const Critere& c) {
  const std::string cle = rogner(cleRecherche(v, c.colonne));
  if (c.colonne == ColDate || c.colonne == ColDatePrevue) {
    const std::string k = cleRecherche(v, c.colonne);
    if (c.debut <= k && k <= c.fin) return true;
  }
  if (c.colonne == ColCategorie)
    for (const std::string& categorie : c.categories)
      if (cle == rogner(categorie)) return true;
  return cle == rogner(c.texte);
}

QString messageRienEnFichier(const Critere& c) {
  return QString::fromStdString(c.texte) + QStringLiteral("\r") + QStringLiteral(" Rien en fichier");
}

// --- Printed register ---------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimees() {
  static const std::vector<ui::ColonneImprimee> c = ui::colonnesImprimees(colonnesRegistre());
  return c;
}

}  // namespace korvel::croissance
