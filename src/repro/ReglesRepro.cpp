#include "ReglesRepro.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "ActesAgenda.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrGenea.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "GrilleFemelles.h"
#include "ListesRepro.h"
#include "ParcoursCompte.h"
#include "PlanEcriture.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

// The event fields of a row of the events grid.
// (Each layout looked up once: a row decodes with it on every event of a reload or a search.)
const Disposition<EnrRepro>& dispositionLigne() {
  static const Disposition<EnrRepro>& d =
      dispositionReduite<EnrRepro>({"NumAnimal", "NumNational", "Lot", "Categorie", "TypeEvenement", "DateEvenement",
                                    "DateVoir", "DateTerme", "Observation", "NumMedic", "NumOrdo"});
  return d;
}

// The event fields the searches of the events grid test.
const Disposition<EnrRepro>& dispositionRecherche() {
  static const Disposition<EnrRepro>& d = dispositionReduite<EnrRepro>(
      {"NumAnimal", "Lot", "Categorie", "TypeEvenement", "DateEvenement", "DateVoir", "DateTerme"});
  return d;
}

// The dates the period test reads.
const Disposition<EnrRepro>& dispositionDates() {
  static const Disposition<EnrRepro>& d = dispositionReduite<EnrRepro>({"DateEvenement", "DateVoir", "DateTerme"});
  return d;
}

// The bytes a row keeps of its female's identity, on their own (a row keeps them after the event's,
// then whether her sex begins with "F"): the fields its cells show, one span of the record.
const ui::PartLigne<EnrIdentite>& partIdentiteSeule() {
  static const ui::PartLigne<EnrIdentite> p({"NumNational", "Bande", "Ordre"});
  return p;
}

template <class F>
bool estFemelle(const F& f) {
  const std::string s = rogner(f.Sexe);
  return !s.empty() && s[0] == 'F';
}

template <class F>
bool passeTroupeauDe(int option, const F& f) {
  return passeTroupeau(option, f.Reserve1);
}

// The date an event of kind `type` shows in date column `colonne` (7 to 15) of the events grid,
// `terme` telling whether its expected lambing is a date: the date of its kind's column (7 heats and
// returns, 9 matings, 11 to 15 pregnancy check, abortion, weaning, lambing, synchronisation), and for
// kinds 1 to 5 the heat check in 8 and the expected lambing in 14.
enum class DateMontree { Aucune, Evenement, Voir, Terme };
DateMontree dateDeColonne(int type, int colonne, bool terme) {
  if (type >= Chaleurs && type <= Retour) {
    if (colonne == (type == Chaleurs || type == Retour ? 7 : 9)) return DateMontree::Evenement;
    if (colonne == 8) return DateMontree::Voir;
    return colonne == 14 && terme ? DateMontree::Terme : DateMontree::Aucune;
  }
  return type >= Gestation && type <= Synchro && colonne == type + 5 ? DateMontree::Evenement : DateMontree::Aucune;
}

template <class F>
void ecrireCellules(const EnrRepro& e, int r, const F& f, std::string* c);
template <class F>
void ecrireLigneDe(const EnrRepro& e, int r, const F& f, LigneEvenement& l);

// Whether event e of female f matches the search on `colonne` of the events grid: 2 the work
// number, 3 the band, 4 the order, 5 the event's lot, 6 its category, 7 to 15 a date of the
// column's kind between the two dates (8 the heat check, 14 a lambing's date, the others the
// event's date); any other column never.
template <class F>
bool evenementRetenu(int colonne, const ValeursRecherche& v, const EnrRepro& e, const F& f);

// The period test of dansPeriode on the three dates of an event, as texts.
// The key cleDate makes of a date, made in place: read on every event of a reload.
class CleDate {
 public:
  explicit CleDate(std::string_view date) {
    const std::string_view t = rognee(date);
    if (t.size() < 10) return;
    std::memcpy(cle_, t.data() + t.size() - 4, 4);
    std::memcpy(cle_ + 4, t.data() + 3, 2);
    std::memcpy(cle_ + 6, t.data(), 2);
    taille_ = 8;
  }
  std::string_view vue() const { return {cle_, taille_}; }

 private:
  char cle_[8] = {};
  std::size_t taille_ = 0;
};

bool dansPeriodeDe(std::string_view evenement, std::string_view voir, std::string_view terme,
                   const std::string& cleDebut, const std::string& cleFin) {
  const CleDate ce(evenement), cv(voir), ct(terme);
  const std::string_view ke = ce.vue(), kv = cv.vue(), kt = ct.vue();
  std::string_view m = kv > ke ? kv : ke;
  if (datePresente(terme) && m > kt) m = kt;
  return !(m < std::string_view(cleDebut)) && !(ke > std::string_view(cleFin));
}

// The period test of dansPeriodeDe on an event's three dates stored as ten ASCII bytes each, read
// on every event of a reload: each date's key (cleDate: the year, the month, the day) taken as one
// number, its eight bytes in order with the top bit set, 0 for a text that is no date (blanks at
// an end); the bounds' keys made so once. Bounds that are no such keys take dansPeriodeDe itself.
class PeriodeStockee {
 public:
  PeriodeStockee(const std::string& cleDebut, const std::string& cleFin)
      : cleDebut_(cleDebut), cleFin_(cleFin), nombres_(nombre(cleDebut, debut_) && nombre(cleFin, fin_)) {}

  // `dates`: the three fields, ten bytes each, one after the other (DateEvenement, DateVoir,
  // DateTerme); false for bytes that are not all ASCII (the caller then decodes them).
  bool contient(const char* dates, bool& ascii) const {
    // The 30 bytes as four words of eight (the last two overlapping).
    std::uint64_t mots[4];
    for (int k = 0; k < 4; ++k) std::memcpy(&mots[k], dates + std::min(8 * k, 3 * kLargeur - 8), 8);
    ascii = ((mots[0] | mots[1] | mots[2] | mots[3]) & 0x8080808080808080ULL) == 0;
    if (!ascii) return false;
    const char* terme = dates + 2 * kLargeur;
    if (!nombres_)
      return dansPeriodeDe({dates, kLargeur}, {dates + kLargeur, kLargeur}, {terme, kLargeur}, cleDebut_, cleFin_);
    // Each answer as soon as it is known: the expected lambing can only make the reference earlier.
    const std::uint64_t ke = cle(dates);
    if (ke > fin_) return false;
    const std::uint64_t kv = cle(dates + kLargeur);
    const std::uint64_t m = kv > ke ? kv : ke;
    if (m < debut_) return false;
    return !datePresente(terme) || cle(terme) >= debut_;
  }

 private:
  static constexpr int kLargeur = 10;
  static constexpr std::uint64_t kCle = 1ULL << 63;

  static std::uint64_t huitOctets(const char k[8]) {
    std::uint64_t v;
    std::memcpy(&v, k, 8);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v | kCle;
  }
  // A stored date's key: ten bytes without a blank at either end, else none. Its eight bytes
  // (the year's four, the month's two, the day's two) read in three pieces.
  static std::uint64_t cle(const char* d) {
    if (d[0] == ' ' || d[kLargeur - 1] == ' ') return 0;
    std::uint32_t annee;
    std::uint16_t mois, jour;
    std::memcpy(&annee, d + 6, 4);
    std::memcpy(&mois, d + 3, 2);
    std::memcpy(&jour, d, 2);
    if constexpr (std::endian::native == std::endian::little) {
      annee = __builtin_bswap32(annee);
      mois = __builtin_bswap16(mois);
      jour = __builtin_bswap16(jour);
    }
    return (std::uint64_t{annee} << 32 | std::uint64_t{mois} << 16 | jour) | kCle;
  }
  // The leading number of the ten bytes is above 0 (datePresente).
  static bool datePresente(const char* d) {
    int i = 0;
    while (i < kLargeur && d[i] == ' ') ++i;
    for (; i < kLargeur && d[i] >= '0' && d[i] <= '9'; ++i)
      if (d[i] != '0') return true;
    return false;
  }
  // A bound's key: empty, or eight ASCII bytes.
  static bool nombre(const std::string& c, std::uint64_t& v) {
    if (c.empty()) {
      v = 0;
      return true;
    }
    if (c.size() != 8 ||
        std::any_of(c.begin(), c.end(), [](char x) { return (static_cast<unsigned char>(x) & 0x80) != 0; }))
      return false;
    v = huitOctets(c.data());
    return true;
  }

  const std::string& cleDebut_;
  const std::string& cleFin_;
  std::uint64_t debut_ = 0, fin_ = 0;
  bool nombres_;
};

// The tests the walks of whole files make on every record, read on the stored bytes of its fields
// with the answers of the decoded texts: whether its identifier marks it deleted or never written
// (estSupprime)...
template <class T>
bool supprimeStocke(const char* slot, const Champ<T>& identifiant) {
  const char* p = slot + identifiant.position;
  if (identifiant.largeur >= 3 && p[0] == '@' && p[1] == '@' && p[2] == '@') return true;
  // A field that begins with a byte other than zero was written.
  if (identifiant.largeur < 3 || p[0] == '\0') return estSupprime(texteBrut(slot, identifiant));
  return false;
}
// ... the first character of a text field without its blanks (0 for an empty text)...
template <class T>
char premierCaractere(const char* slot, const Champ<T>& c) {
  const char* p = slot + c.position;
  for (int k = 0; k < c.largeur; ++k)
    if (p[k] != ' ') return p[k];
  return 0;
}
// ... whether it is empty once trimmed...
template <class T>
bool texteVide(const char* slot, const Champ<T>& c) {
  const char* p = slot + c.position;
  for (int k = 0; k < c.largeur; ++k)
    if (p[k] != ' ') return false;
  return true;
}
// ... whether the leading number of a text field is above 0 (nombreEnTete of texteBrut; a field
// that begins with a digit other than 0 is at once)...
template <class T>
bool nombreEnTetePositif(const char* slot, const Champ<T>& c) {
  const char p = slot[c.position];
  if (c.largeur > 0 && p >= '1' && p <= '9') return true;
  return nombreEnTete(texteBrut(slot, c)) > 0;
}
// ... and whether an animal's category is one of the ewe list's (estCategorieDeListe): its text
// begins with "Brebis", or is "Agnelles Repro" once trimmed (a text beginning with a blank is
// trimmed first).
bool categorieDeListeStockee(const char* slot, const Champ<EnrIdentite>& categorie) {
  static constexpr std::string_view brebis = "Brebis", agnelles = "Agnelles Repro";
  const std::string_view brute(slot + categorie.position, static_cast<std::size_t>(std::max(0, categorie.largeur)));
  if (brute.empty() || brute[0] == ' ') return estCategorieDeListe(texteBrut(slot, categorie));
  const auto debute = [&](std::string_view t) {
    return brute.size() >= t.size() && std::memcmp(brute.data(), t.data(), t.size()) == 0;
  };
  if (brute[0] == 'B') return debute(brebis);
  if (brute[0] != 'A' || !debute(agnelles)) return false;
  for (std::size_t k = agnelles.size(); k < brute.size(); ++k)
    if (brute[k] != ' ') return false;
  return true;
}

// What the events grid takes of the animals of the files 1 to the count, read straight from their
// bytes: whether each is a female, whether she is deleted, whether she is present, her herd, and the bytes of
// her identity a row keeps (partIdentiteSeule). A number outside, or an animal not read, gives a
// blank record (no female). Read for the ewe list too (`pourLaListe`), also whether her status is
// blank, whether her category is one of the list's and the bytes of her identity the list's row
// keeps (partIdentiteFemelle).
class AnimauxEvenements {
  // The storage of the tables, kept from one reading to the next (a reading then writes into memory
  // already in use); a reading made while another holds it has its own. Tables of every animal
  // serve again unread while the files they were read from are as they were (the rule of rows
  // kept): a reload, a sort or a search reads the animals' file again only once it changed.
  // Room for bytes, written before they are read (left as it is when made larger).
  struct Place {
    std::unique_ptr<char[]> octets;
    std::size_t taille = 0;
    char* pour(std::size_t n) {
      if (taille < n) {
        octets = std::make_unique_for_overwrite<char[]>(n);
        taille = n;
      }
      return octets.get();
    }
  };
  struct Tables {
    std::vector<int> place;
    std::vector<std::uint8_t> etats;
    std::vector<std::int16_t> reserves;
    Place octets;
    Place octetsListe;
    std::vector<int> numerosListe;  // the animals whose list's bytes are kept, in reading order
    int dernier = 0;
    bool tous = false;       // every animal read, under `lectures`
    bool avecListe = false;  // ... for the ewe list too
    LecturesGardees lectures;
  };
  static Tables& reserve() {
    static auto* t = new Tables;  // lives as long as the program
    return *t;
  }

 public:
  // Every animal of the files, or only `voulus` (read one by one when few); `pourLaListe`: every
  // animal, for the ewe list too.
  explicit AnimauxEvenements(const std::vector<int>* voulus = nullptr, bool pourLaListe = false) {
    std::swap(t_, reserve());
    const auto l = static_cast<std::size_t>(partIdentiteSeule().longueur());
    vierge_.assign(l, ' ');
    const std::string blanc = EnrIdentite::disposition().imageVierge();
    partIdentiteSeule().copier(blanc.data(), vierge_.data());
    if (t_.tous && (t_.avecListe || !pourLaListe) && t_.lectures.inchangees()) {
      dernier_ = t_.dernier;
      return;
    }
    if (pourLaListe) voulus = nullptr;
    t_.tous = false;
    t_.avecListe = pourLaListe;
    t_.lectures = LecturesGardees();
    NoterLectures noter(t_.lectures);
    dernier_ = dernierEnregistrement(compteurs::Identites);
    t_.place.assign(static_cast<std::size_t>(std::max(0, dernier_)) + 1, -1);
    const FichierEnregistrements<EnrIdentite> fichier(std::string(compteurs::Identites.fichier));
    const auto lListe = static_cast<std::size_t>(ui::partIdentiteFemelle().longueur());
    char* octets = nullptr;
    char* listes = nullptr;
    std::size_t lus = 0, deListe = 0;
    const ui::PartLigne<EnrIdentite>& identite = partIdentiteSeule();
    const ui::PartLigne<EnrIdentite>& identiteListe = ui::partIdentiteFemelle();
    static const Champ<EnrIdentite>& numNational = champ<EnrIdentite>("NumNational");
    static const Champ<EnrIdentite>& sexe = champ<EnrIdentite>("Sexe");
    static const Champ<EnrIdentite>& statut = champ<EnrIdentite>("Statut");
    static const Champ<EnrIdentite>& nbAnimaux = champ<EnrIdentite>("NbAnimaux");
    static const Champ<EnrIdentite>& reserve1 = champ<EnrIdentite>("Reserve1");
    static const Champ<EnrIdentite>& categorie = champ<EnrIdentite>("Categorie");
    // The tables sized for the animals to read, written in place as each is read, then cut to those
    // read.
    const auto lire = [&](std::size_t animaux, auto&& parcourir) {
      t_.etats.resize(animaux);
      t_.reserves.resize(animaux);
      t_.numerosListe.resize(pourLaListe ? animaux : 0);
      parcourir();
      t_.etats.resize(lus);
      t_.reserves.resize(lus);
      t_.numerosListe.resize(deListe);
    };
    const auto garder = [&](int n, const char* slot) {
      const std::size_t i = lus++;
      t_.place[static_cast<std::size_t>(n)] = static_cast<int>(i);
      const bool statutVide = texteVide(slot, statut);
      std::uint8_t etat = 0;
      if (premierCaractere(slot, sexe) == 'F') etat |= kFemelle;
      if (!supprimeStocke(slot, numNational)) etat |= kNonSupprimee;
      if (statutVide || nombreEnTetePositif(slot, nbAnimaux)) etat |= kPresente;
      // The list's bytes of the animals it may list.
      if (pourLaListe && (etat & kNonSupprimee) != 0) {
        if (statutVide) etat |= kStatutVide;
        if (categorieDeListeStockee(slot, categorie)) {
          etat |= kDeListe;
          t_.numerosListe[deListe] = n;
          identiteListe.copier(slot, listes + deListe++ * lListe);
        }
      }
      t_.etats[i] = etat;
      t_.reserves[i] = entierBrut(slot, reserve1);
      identite.copier(slot, octets + i * l);
    };
    if (voulus) {
      std::vector<int> n;
      for (int k : *voulus)
        if (k >= 1 && k <= dernier_) n.push_back(k);
      std::sort(n.begin(), n.end());
      n.erase(std::unique(n.begin(), n.end()), n.end());
      if (n.size() <= 32) {
        octets = t_.octets.pour(n.size() * l);
        lire(n.size(), [&] { fichier.parcourirOctetsNumeros(n, garder); });
        return;
      }
    }
    const auto tous = static_cast<std::size_t>(std::max(0, dernier_));
    octets = t_.octets.pour(tous * l);
    if (pourLaListe) listes = t_.octetsListe.pour(tous * lListe);
    lire(tous, [&] { fichier.parcourirOctets(dernier_, garder); });
    t_.dernier = dernier_;
    t_.tous = true;
  }

  ~AnimauxEvenements() { std::swap(t_, reserve()); }
  AnimauxEvenements(const AnimauxEvenements&) = delete;
  AnimauxEvenements& operator=(const AnimauxEvenements&) = delete;

  // The place of animal n among those read, -1 for none.
  int place(int n) const { return n >= 1 && n <= dernier_ ? t_.place[static_cast<std::size_t>(n)] : -1; }
  // Her sex begins with "F" (deleted or not).
  bool femelle(int i) const { return i >= 0 && (t_.etats[static_cast<std::size_t>(i)] & kFemelle) != 0; }
  // For the ewe list (read `pourLaListe`): her status is blank; her category is one of the list's
  // (deleted or not, the bytes of her identity the list's row keeps: the k-th animal not deleted of
  // those categories, in reading order, has the k-th bytes).
  bool statutVide(int i) const { return i >= 0 && (t_.etats[static_cast<std::size_t>(i)] & kStatutVide) != 0; }
  bool deListe(int i) const { return i >= 0 && (t_.etats[static_cast<std::size_t>(i)] & kDeListe) != 0; }
  const char* octetsListe(std::size_t k) const {
    static const auto l = static_cast<std::size_t>(ui::partIdentiteFemelle().longueur());
    return t_.octetsListe.octets.get() + k * l;
  }
  // Those animals (not deleted, of the list's categories), by their numbers in reading order: the
  // k-th has the k-th bytes.
  const std::vector<int>& numerosListe() const { return t_.numerosListe; }
  int reserve1(int i) const { return t_.reserves[static_cast<std::size_t>(i)]; }
  int dernier() const { return dernier_; }
  bool passeTroupeau(int i, int option) const {
    return option <= 0 || (i >= 0 && repro::passeTroupeau(option, t_.reserves[static_cast<std::size_t>(i)]));
  }
  // Whether the reload lists the events of the animal at place i: a female, not deleted, of the
  // herd option, present unless `sortis` (her flags read once).
  bool listee(int i, int option, bool sortis) const {
    if (i < 0) return false;
    const std::uint8_t voulus = kFemelle | kNonSupprimee | (sortis ? 0 : kPresente);
    return (t_.etats[static_cast<std::size_t>(i)] & voulus) == voulus && passeTroupeau(i, option);
  }
  // The identity bytes a row keeps of the animal at place i (a blank record's for -1).
  const char* octets(int i) const {
    return i < 0 ? vierge_.data() : t_.octets.octets.get() + static_cast<std::size_t>(i) * vierge_.size();
  }

 private:
  static constexpr std::uint8_t kFemelle = 1, kPresente = 2, kNonSupprimee = 4, kStatutVide = 8, kDeListe = 16;
  int dernier_ = 0;
  // Per record number the place of the animal among those read (-1: not read); per place its
  // flags, its herd and its identity's bytes, in reading order.
  Tables t_;
  std::vector<char> vierge_;
};

// Visits the events of these record numbers (sorted, each once, 1 to the count) that are not
// deleted, in record order, as visiter(n, slot, animaux) with the animals they name read
// (AnimauxEvenements): a few events and their animals read one by one, else both files in one pass.
template <class V>
void visiterEvenements(const std::vector<int>& voulus, V&& visiter) {
  static const Champ<EnrRepro>& numAnimal = champ<EnrRepro>("NumAnimal");
  static const Champ<EnrRepro>& numNational = champ<EnrRepro>("NumNational");
  if (voulus.empty()) return;
  const FichierEnregistrements<EnrRepro> fichier{std::string(compteurs::Repro.fichier)};
  if (voulus.size() <= 32) {
    std::vector<std::pair<int, std::string>> lus;
    const auto l = static_cast<std::size_t>(EnrRepro::disposition().longueur());
    fichier.parcourirOctetsNumeros(voulus, [&](int n, const char* slot) {
      if (!estSupprime(texteBrut(slot, numNational))) lus.emplace_back(n, std::string(slot, l));
    });
    std::vector<int> animaux;
    for (const auto& [n, slot] : lus) animaux.push_back(entierBrut(slot.data(), numAnimal));
    const AnimauxEvenements a(&animaux);
    for (const auto& [n, slot] : lus) visiter(n, slot.data(), a);
    return;
  }
  const AnimauxEvenements a;
  std::vector<char> voulu(static_cast<std::size_t>(voulus.back()) + 1, 0);
  for (int n : voulus) voulu[static_cast<std::size_t>(n)] = 1;
  fichier.parcourirOctets(voulus.back(), [&](int n, const char* slot) {
    if (voulu[static_cast<std::size_t>(n)] && !supprimeStocke(slot, numNational)) visiter(n, slot, a);
  });
}

// The numbers among these that name a record up to the count, sorted, each once.
std::vector<int> evenementsVoulus(const std::vector<int>& numeros) {
  const int dernier = dernierEvenementRepro();
  std::vector<int> voulus;
  for (int n : numeros)
    if (n >= 1 && n <= dernier) voulus.push_back(n);
  std::sort(voulus.begin(), voulus.end());
  voulus.erase(std::unique(voulus.begin(), voulus.end()), voulus.end());
  return voulus;
}

// The events the ewe list shows in one of its views for the animals of its categories, found by the
// reload's walk of Repro.fic (visiterEvenementsDeListe), with the files that walk and the animals'
// table were read from. Its storage is kept from one walk to the next (written again in place).
class EvenementsDeListe {
 public:
  static EvenementsDeListe& tenus() {
    static auto* e = new EvenementsDeListe;  // lives as long as the program
    return *e;
  }
  // A walk for `vue` begins: what was kept goes; the files read from now on are recorded.
  void commencer(VueFemelles vue) {
    vue_ = vue;
    complets_ = false;
    lectures_ = LecturesGardees();
    place_.assign(static_cast<std::size_t>(kNumeroMax) + 1, -1);
    numeros_.clear();
    octets_.clear();
  }
  // Room for an entry for each of that many animals (those of the list's categories): the walk then
  // writes its entries without moving those written before.
  void reserver(std::size_t animaux) {
    numeros_.reserve(animaux);
    octets_.reserve(animaux * static_cast<std::size_t>(ui::partEvenementFemelleSeule().longueur()));
  }
  // Event n of animal a (1 to kNumeroMax, of the list's categories), not deleted, as the walk
  // forwards meets it.
  void noter(int a, int n, const char* slot) {
    const EffetMontre effet = effetEvenementMontre(slot, vue_);
    if (effet == EffetMontre::Aucun) return;
    int& k = place_[static_cast<std::size_t>(a)];
    if (effet == EffetMontre::Efface) {
      if (k >= 0) numeros_[static_cast<std::size_t>(k)] = 0;
      return;
    }
    const auto l = static_cast<std::size_t>(ui::partEvenementFemelleSeule().longueur());
    if (k < 0) {
      k = static_cast<int>(numeros_.size());
      numeros_.push_back(0);
      octets_.resize(octets_.size() + l);
    }
    numeros_[static_cast<std::size_t>(k)] = n;
    ui::partEvenementFemelleSeule().copier(slot, octets_.data() + static_cast<std::size_t>(k) * l);
  }
  // The walk reached the end of the file.
  void finir() { complets_ = true; }
  LecturesGardees& lectures() { return lectures_; }

  bool visiter(VueFemelles vue, const std::function<void(int, int, const char*)>& visiter) const {
    if (!complets_ || vue != vue_ || !lectures_.inchangees()) return false;
    const auto l = static_cast<std::size_t>(ui::partEvenementFemelleSeule().longueur());
    for (std::size_t a = 1; a < place_.size(); ++a)
      if (const int k = place_[a]; k >= 0)
        visiter(static_cast<int>(a), numeros_[static_cast<std::size_t>(k)],
                octets_.data() + static_cast<std::size_t>(k) * l);
    return true;
  }

 private:
  VueFemelles vue_ = VueFemelles::Normale;
  bool complets_ = false;
  LecturesGardees lectures_;
  std::vector<int> place_;    // per animal number, her entry (-1: none)
  std::vector<int> numeros_;  // per entry, the event she shows (0: none)
  std::vector<char> octets_;  // per entry, the bytes of the last event shown
};

// Visits the events the reload lists (see parcourirPeriode), as visiter(r, slot, animaux, place):
// the female's place among the animals read. `pourLaListe`: the animals are read for the ewe list
// too, and the events it shows in that view noted in EvenementsDeListe.
template <class V>
void visiterPeriode(const std::string& cleDebut, const std::string& cleFin, int option, bool sortis, V&& visiter,
                    std::optional<VueFemelles> pourLaListe = std::nullopt) {
  static const Champ<EnrRepro>& numAnimal = champ<EnrRepro>("NumAnimal");
  static const Champ<EnrRepro>& numNational = champ<EnrRepro>("NumNational");
  // The list's events depend on both files: the animals of its categories are read from the other.
  EvenementsDeListe* liste = pourLaListe ? &EvenementsDeListe::tenus() : nullptr;
  std::optional<NoterLectures> noter;
  if (liste) {
    liste->commencer(*pourLaListe);
    noter.emplace(liste->lectures());
  }
  const int dernier = dernierEvenementRepro();
  if (dernier < 1) return;
  static const Champ<EnrRepro>& dateEvenement = champ<EnrRepro>("DateEvenement");
  static const Champ<EnrRepro>& dateVoir = champ<EnrRepro>("DateVoir");
  static const Champ<EnrRepro>& dateTerme = champ<EnrRepro>("DateTerme");
  const AnimauxEvenements animaux(nullptr, liste != nullptr);
  if (liste) liste->reserver(animaux.numerosListe().size());
  const Disposition<EnrRepro>& dates = dispositionDates();
  EnrRepro e{};
  // Dates stored in ASCII read as their bytes (trimmed as the decoder trims them), others decoded
  // (as all are, were the three fields not ten bytes each one after the other).
  const bool suivies = dateVoir.position == dateEvenement.position + 10 &&
                       dateTerme.position == dateVoir.position + 10 && dateEvenement.largeur == 10 &&
                       dateVoir.largeur == 10 && dateTerme.largeur == 10;
  const PeriodeStockee periode(cleDebut, cleFin);
  const auto dansLaPeriode = [&](const char* slot) {
    bool ascii = false;
    if (suivies) {
      const bool dedans = periode.contient(slot + dateEvenement.position, ascii);
      if (ascii) return dedans;
    }
    dates.decoder(slot, e);
    return dansPeriode(e, cleDebut, cleFin);
  };
  FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier))
      .parcourirOctets(dernier, [&](int r, const char* slot) {
        const int a = entierBrut(slot, numAnimal);
        if (a == 0 || supprimeStocke(slot, numNational)) return;
        const int i = animaux.place(a);
        if (liste && animaux.deListe(i)) liste->noter(a, r, slot);
        if (!animaux.listee(i, option, sortis) || !dansLaPeriode(slot)) return;
        visiter(r, slot, animaux, i);
      });
  if (liste) liste->finir();
}

// The kinds a date column of the events grid shows; column 8 ("Voir le") and the spacing column
// take every kind.
bool genreDeColonne(int colonne, int type) {
  switch (colonne) {
    case 7: return type == Chaleurs || type == Retour;
    case 9: return estSaillie(type);
    case 11: return type == Gestation;
    case 12: return type == Avortement;
    case 13: return type == Sevrage;
    case 14: return type == Agnelage;
    case 15: return type == Synchro;
    case 8:
    case 10: return true;
    default: return false;
  }
}

}  // namespace

// --- The events grid ------------------------------------------------------------------------------

const ui::ColonnesRegistre& colonnesRegistre() {
  // A column that sorts on its text, opens search panel `panneau` (0 none) and prints when given
  // a heading; one that does not sort; a date column, sorted on its dates, searched on a period
  // and printed 800 wide.
  const auto triee = [](const char* titre, int largeur, int panneau, const char* imprime = nullptr, int large = 0) {
    return ui::ColonneRegistre{titre, largeur, false, "", ui::Tri::Texte, panneau, imprime, large};
  };
  const auto fixe = [](const char* titre, int largeur, const char* imprime = nullptr, int large = 0) {
    return ui::ColonneRegistre{titre, largeur, false, "", ui::Tri::Non, 0, imprime, large};
  };
  const auto date = [](const char* titre, const char* imprime) {
    return ui::ColonneRegistre{titre, 1000, false, "", ui::Tri::Date, 8, imprime, 800};
  };
  static const ui::ColonnesRegistre c = {
      fixe("", 0),
      fixe("", 0),
      triee("N° Identification", 2000, 1, "N° IDENTIFICATION", 1500),
      triee("Bande", 0, 0, "Bande", 0),
      triee("", 0, 3),
      triee("Lot", 1800, 10),
      triee("Catégorie", 1800, 5),
      date("Chaleurs", "CHALEURS"),
      date("Voir le", "  VOIR LE"),
      date("I-S-T", "    I-S-T"),
      fixe("", 300),
      date("Gestation", "  GESTAT."),
      date("Avortement", "   AVORT"),
      date("Sevrage", "  SEVRAGE"),
      date("Agnelage", "Agnelage"),
      date("Synchro", "   Synchro"),
      fixe("Observation", 2000, "         OBSERVATION", 4000),
      fixe("Véto", 500, "VETO", 500),
      fixe("Ordo", 500, "ORDO", 500),
  };
  return c;
}

const ui::ColonnesRegistre& colonnesTri() {
  static const ui::ColonnesRegistre c = ui::avecTitres(colonnesRegistre(), {{4, "Ordre"}});
  return c;
}

const ui::ColonnesRegistre& colonnesDetails() {
  static const ui::ColonnesRegistre c = ui::avecLargeurs(colonnesRegistre(), {{2, 1800}, {3, 500}, {4, 1800}});
  return c;
}

namespace {

template <class F>
void ecrireCellules(const EnrRepro& e, int r, const F& f, std::string* c) {
  for (int k = 0; k < kColonnesEvenements; ++k) c[k].clear();
  c[0] = std::to_string(r);
  c[1] = std::to_string(e.NumAnimal);
  rognerDans(f.NumNational, c[2]);
  char bande[16];
  std::snprintf(bande, sizeof bande, "%02d", static_cast<int>(f.Bande));
  c[3] = bande;
  rognerDans(f.Ordre, c[4]);
  rognerDans(e.Lot, c[5]);
  rognerDans(e.Categorie, c[6]);
  const bool terme = datePresente(e.DateTerme);
  for (int k = 7; k <= 15; ++k) switch (dateDeColonne(e.TypeEvenement, k, terme)) {
      case DateMontree::Evenement:
        rognerDans(e.DateEvenement, c[k]);
        break;
      case DateMontree::Voir:
        rognerDans(e.DateVoir, c[k]);
        break;
      case DateMontree::Terme:
        rognerDans(e.DateTerme, c[k]);
        break;
      case DateMontree::Aucune:
        break;
    }
  rognerDans(e.Observation, c[16]);
  c[17] = e.NumMedic > 0 ? "Oui" : "Non";
  c[18] = e.NumOrdo > 0 ? "Oui" : "Non";
}

template <class F>
void ecrireLigneDe(const EnrRepro& e, int r, const F& f, LigneEvenement& l) {
  ecrireCellules(e, r, f, l.cellules.data());
  l.colonne8Rouge = e.TypeEvenement >= Chaleurs && e.TypeEvenement <= Retour;
  l.colonne14Rouge = l.colonne8Rouge && datePresente(e.DateTerme);
}

// The bytes a row keeps of its event, then those of its female (partIdentiteSeule's, after them),
// then one byte, 1 when her sex begins with "F" (the animals' read tells it), else 0.
const ui::PartLigne<EnrRepro>& partEvenement() {
  static const ui::PartLigne<EnrRepro> p({"NumAnimal", "Lot", "Categorie", "TypeEvenement", "DateEvenement", "DateVoir",
                                          "DateTerme", "Observation", "NumMedic", "NumOrdo"});
  return p;
}

const ui::PartLigne<EnrIdentite>& partIdentite() {
  static const ui::PartLigne<EnrIdentite> p({"NumNational", "Bande", "Ordre"}, partEvenement().fin());
  return p;
}
int placeFemelle() { return partIdentite().fin(); }

// The row rule of the events grid.
struct EcritureEvenement {
  EnrRepro e{};
  EnrIdentite f{};
  void operator()(const char* octets, const int* numeros, std::string* c) {
    partEvenement().decoder(octets, e);
    partIdentite().decoder(octets, f);
    ecrireCellules(e, numeros[0], f, c);
  }
};

// A row of event r naming animal a, its identity bytes those given, `femelle` whether she is one.
void ajouterLigne(ui::LignesEnregistrements& lignes, int r, int a, const char* slot, const char* identite,
                  bool femelle) {
  static const ui::PartLigne<EnrRepro>& evenement = partEvenement();
  static const auto debutIdentite = static_cast<std::size_t>(evenement.fin());
  static const auto octetsIdentite = static_cast<std::size_t>(partIdentite().longueur());
  static const auto femelleLigne = static_cast<std::size_t>(placeFemelle());
  char* o = lignes.ajouterEntiere({r, a >= 1 && a <= kNumeroMax ? a : 0});
  evenement.copier(slot, o);
  std::memcpy(o + debutIdentite, identite, octetsIdentite);
  o[femelleLigne] = femelle ? 1 : 0;
}

}  // namespace

void ecrireLigneEvenement(const EnrRepro& e, int r, const EnrIdentite& f, LigneEvenement& l) { ecrireLigneDe(e, r, f, l); }

bool passeTroupeau(int option, const EnrIdentite& f) { return passeTroupeauDe(option, f); }

bool dansPeriode(const EnrRepro& e, const std::string& cleDebut, const std::string& cleFin) {
  return dansPeriodeDe(e.DateEvenement, e.DateVoir, e.DateTerme, cleDebut, cleFin);
}

void parcourirPeriode(const std::string& cleDebut, const std::string& cleFin, int option, bool sortis,
                      const std::function<void(int, const LigneEvenement&)>& visiter) {
  LigneEvenement ligne;
  EnrRepro e{};
  EnrIdentite f{};
  visiterPeriode(cleDebut, cleFin, option, sortis,
                 [&](int r, const char* slot, const AnimauxEvenements& animaux, int i) {
                   dispositionLigne().decoder(slot, e);
                   partIdentiteSeule().decoder(animaux.octets(i), f);
                   ecrireLigneDe(e, r, f, ligne);
                   visiter(r, ligne);
                 });
}

// --- Rows kept as bytes -----------------------------------------------------------------------------

std::shared_ptr<const ui::DescriptionLignes> descriptionEvenements() {
  static const std::shared_ptr<const ui::DescriptionLignes> d = [] {
    auto d = std::make_shared<ui::DescriptionLignes>();
    d->colonnes = kColonnesEvenements;
    d->octets = placeFemelle() + 1;
    d->numeros = 2;  // the event, its female
    d->ecrire = EcritureEvenement{};
    // The places of the fields measured, looked up once; the columns that show one stored text each.
    using Place = std::pair<int, int>;
    struct Places {
      Place animal, bande, type, date, voir, terme, medic, ordo;
      std::array<std::pair<int, Place>, 5> textes;
    };
    const ui::PartLigne<EnrRepro>& e = partEvenement();
    const ui::PartLigne<EnrIdentite>& f = partIdentite();
    const Places places{e.place("NumAnimal"),
                        f.place("Bande"),
                        e.place("TypeEvenement"),
                        e.place("DateEvenement"),
                        e.place("DateVoir"),
                        e.place("DateTerme"),
                        e.place("NumMedic"),
                        e.place("NumOrdo"),
                        {{{2, f.place("NumNational")},
                          {4, f.place("Ordre")},
                          {5, e.place("Lot")},
                          {6, e.place("Categorie")},
                          {16, e.place("Observation")}}}};
    d->mesurer = [p = places](const char* o, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                              qreal* l) {
      const auto ouverte = [&](int c) { return plusLarges[c] != std::numeric_limits<qreal>::infinity(); };
      if (ouverte(0)) l[0] = ui::largeurNombre(numeros[0], m);
      if (ouverte(1)) l[1] = ui::largeurNombre(korvel::entier16(o + p.animal.first), m);
      // The band as "%02d" writes it: a single digit after a nought.
      if (ouverte(3)) {
        const int b = korvel::entier16(o + p.bande.first);
        l[3] = b >= 0 && b <= 9 ? m.table['0'] + m.table[static_cast<unsigned char>('0' + b)] : ui::largeurNombre(b, m);
      }
      for (const auto& [c, x] : p.textes) l[c] = ui::largeurTexteStocke(o + x.first, x.second, m, plusLarges[c]);
      // The dates of the event's kind.
      std::array<std::pair<int, Place>, 3> dates;
      std::size_t n = 0;
      const int t = korvel::entier16(o + p.type.first);
      if (t >= Chaleurs && t <= Retour) {
        dates[n++] = {t == Chaleurs || t == Retour ? 7 : 9, p.date};
        dates[n++] = {8, p.voir};
        if (datePresente(std::string_view(o + p.terme.first, static_cast<std::size_t>(p.terme.second))))
          dates[n++] = {14, p.terme};
      } else if (t >= Gestation && t <= Synchro) {
        dates[n++] = {t + 5, p.date};
      }
      for (std::size_t k = 0; k < n; ++k) {
        const auto& [c, x] = dates[k];
        l[c] = ui::largeurTexteStocke(o + x.first, x.second, m, plusLarges[c]);
      }
      // "Oui" and "Non" as an ASCII text is measured: its characters' widths summed in order.
      const auto ouiNon = [&](int champ) {
        return korvel::entier16(o + champ) > 0 ? m.table['O'] + m.table['u'] + m.table['i']
                                               : m.table['N'] + m.table['o'] + m.table['n'];
      };
      if (ouverte(17)) l[17] = ouiNon(p.medic.first);
      if (ouverte(18)) l[18] = ouiNon(p.ordo.first);
    };
    return std::shared_ptr<const ui::DescriptionLignes>(std::move(d));
  }();
  return d;
}

std::uint8_t rougesEvenement(const char* o) {
  static const auto type = partEvenement().place("TypeEvenement"), terme = partEvenement().place("DateTerme");
  const int t = korvel::entier16(o + type.first);
  if (t < Chaleurs || t > Retour) return 0;
  return datePresente(std::string_view(o + terme.first, static_cast<std::size_t>(terme.second))) ? 3 : 1;
}

bool celluleGardee(const char* o, int colonne, std::string& tampon, std::string& cellule) {
  static const auto type = partEvenement().place("TypeEvenement"), date = partEvenement().place("DateEvenement"),
                    voir = partEvenement().place("DateVoir"), terme = partEvenement().place("DateTerme");
  // Columns 2 to 6 but 3: one stored text each.
  static const std::array<std::pair<int, int>, 7> textes = {
      std::pair<int, int>{-1, 0},        std::pair<int, int>{-1, 0},    partIdentite().place("NumNational"),
      std::pair<int, int>{-1, 0},        partIdentite().place("Ordre"), partEvenement().place("Lot"),
      partEvenement().place("Categorie")};
  const auto texte = [&](std::pair<int, int> p) {
    rognerDans(ui::texteGarde(o + p.first, p.second, tampon), cellule);
    return true;
  };
  if (colonne == 3) {
    char bande[16];
    std::snprintf(bande, sizeof bande, "%02d",
                  static_cast<int>(korvel::entier16(o + partIdentite().place("Bande").first)));
    cellule = bande;
    return true;
  }
  if (colonne >= 2 && colonne <= 6) return texte(textes[static_cast<std::size_t>(colonne)]);
  if (colonne < 7 || colonne > 15 || colonne == 10) return false;
  const bool present = datePresente(std::string_view(o + terme.first, static_cast<std::size_t>(terme.second)));
  switch (dateDeColonne(korvel::entier16(o + type.first), colonne, present)) {
    case DateMontree::Evenement:
      return texte(date);
    case DateMontree::Voir:
      return texte(voir);
    case DateMontree::Terme:
      return texte(terme);
    case DateMontree::Aucune:
      break;
  }
  cellule.clear();
  return true;
}

void garderPeriode(ui::LignesEnregistrements& lignes, const std::string& cleDebut, const std::string& cleFin,
                   int option, bool sortis, std::optional<VueFemelles> pourLaListe) {
  static const Champ<EnrRepro>& numAnimal = champ<EnrRepro>("NumAnimal");
  visiterPeriode(
      cleDebut, cleFin, option, sortis,
      [&](int r, const char* slot, const AnimauxEvenements& animaux, int i) {
        ajouterLigne(lignes, r, entierBrut(slot, numAnimal), slot, animaux.octets(i), true);
      },
      pourLaListe);
}

void visiterAnimauxDeListe(const std::function<void(int, const AnimalDeListe&)>& visiter) {
  const AnimauxEvenements animaux(nullptr, true);
  const std::vector<int>& numeros = animaux.numerosListe();
  for (std::size_t k = 0; k < numeros.size(); ++k) {
    const int i = animaux.place(numeros[k]);
    visiter(numeros[k], AnimalDeListe{animaux.statutVide(i), animaux.reserve1(i), animaux.octetsListe(k)});
  }
}

bool visiterEvenementsDeListe(VueFemelles vue, const std::function<void(int, int, const char*)>& visiter) {
  return EvenementsDeListe::tenus().visiter(vue, visiter);
}

void garderEvenements(ui::LignesEnregistrements& lignes, const std::vector<int>& numeros, bool femellesSeulement) {
  static const Champ<EnrRepro>& numAnimal = champ<EnrRepro>("NumAnimal");
  const std::vector<int> voulus = evenementsVoulus(numeros);
  // The adding place of each event's row, -1 for none.
  std::vector<int> rangee(voulus.empty() ? 0 : static_cast<std::size_t>(voulus.back()) + 1, -1);
  visiterEvenements(voulus, [&](int n, const char* slot, const AnimauxEvenements& animaux) {
    const int a = entierBrut(slot, numAnimal);
    const int i = animaux.place(a);
    if (femellesSeulement && !animaux.femelle(i)) return;
    rangee[static_cast<std::size_t>(n)] = lignes.lignesGardees();
    ajouterLigne(lignes, n, a, slot, animaux.octets(i), animaux.femelle(i));
  });
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  for (int n : numeros)
    if (n >= 1 && static_cast<std::size_t>(n) < rangee.size() && rangee[static_cast<std::size_t>(n)] >= 0)
      ordre.push_back(rangee[static_cast<std::size_t>(n)]);
  lignes.ordonner(std::move(ordre));
}

namespace {

// The row of each event kept in `gardees` (its adding place; the last one added of an event kept
// twice), -1 for none; nothing when the rows are not events rows.
std::optional<std::vector<int>> rangeesParEvenement(const ui::LignesEnregistrements& gardees) {
  if (!gardees.description().ecrire.target<EcritureEvenement>()) return std::nullopt;
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (int r = 0; r < gardees.lignesGardees(); ++r)
    if (const int n = gardees.numeroDeRangee(r); n >= 1 && n <= kNumeroMax) rangee[static_cast<std::size_t>(n)] = r;
  return rangee;
}

}  // namespace

std::optional<std::vector<int>> rangeesEvenements(const ui::LignesEnregistrements& gardees,
                                                  const std::vector<int>& numeros, bool femellesSeulement) {
  const auto places = rangeesParEvenement(gardees);
  if (!places) return std::nullopt;
  const std::vector<int>& rangee = *places;
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  for (int n : numeros) {
    if (n < 1 || n > kNumeroMax || rangee[static_cast<std::size_t>(n)] < 0) return std::nullopt;
    const int r = rangee[static_cast<std::size_t>(n)];
    if (femellesSeulement && gardees.octetsDeRangee(r)[placeFemelle()] == 0) continue;
    ordre.push_back(r);
  }
  return ordre;
}

// --- Searches -------------------------------------------------------------------------------------

int panneauEvenements(int colonne) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  return c ? c->panneau : 0;
}

int panneauFemelles(int colonne) {
  switch (colonne) {
    case 2: return 1;
    case 4: return 3;
    case 5: return 10;
    case 6: return 5;
    case 9: return 8;
    default: return 0;
  }
}

namespace {

template <class F>
bool evenementRetenu(int colonne, const ValeursRecherche& v, const EnrRepro& e, const F& f) {
  switch (colonne) {
    case 2: return numeroCourt(f.NumNational) == rogner(v.numero);
    case 3: return std::to_string(f.Bande) == rogner(v.bande);
    case 4: return rogner(f.Ordre) == rogner(v.ordre);
    case 5: return rogner(e.Lot) == rogner(v.lot);
    case 6: {
      const std::string cat = rogner(e.Categorie);
      return std::any_of(v.categories.begin(), v.categories.end(),
                         [&](const std::string& c) { return rogner(c) == cat; });
    }
    default: break;
  }
  if (colonne < 7 || colonne > 15 || !genreDeColonne(colonne, e.TypeEvenement)) return false;
  std::string date = e.DateEvenement;
  if (colonne == 8) date = e.DateVoir;
  else if (colonne == 14 && datePresente(e.DateTerme)) date = e.DateTerme;
  const std::string cle = cleDate(date);
  return cleDate(v.du) <= cle && cle <= cleDate(v.au);
}

}  // namespace

std::string texteCritere(int colonne, const ValeursRecherche& v) {
  switch (colonne) {
    case 2: return rogner(v.numero);
    case 3: return rogner(v.bande);
    case 4: return rogner(v.ordre);
    case 5: return rogner(v.lot);
    case 6: return v.categories.empty() ? std::string() : rogner(v.categories.back());
    default: return {};
  }
}

std::vector<int> chercherEvenements(const std::vector<int>& candidats, int colonne, const ValeursRecherche& v,
                                    const std::string& cleDebut, const std::string& cleFin) {
  const std::vector<int> voulus = evenementsVoulus(candidats);
  std::vector<char> retenu(voulus.empty() ? 0 : static_cast<std::size_t>(voulus.back()) + 1, 0);
  EnrRepro e{};
  EnrIdentite f{};
  visiterEvenements(voulus, [&](int n, const char* slot, const AnimauxEvenements& animaux) {
    dispositionRecherche().decoder(slot, e);
    if (e.NumAnimal == 0 || !dansPeriode(e, cleDebut, cleFin)) return;
    // Only the searches on the number, the band and the order read the female's identity.
    if (colonne >= 2 && colonne <= 4) partIdentiteSeule().decoder(animaux.octets(animaux.place(e.NumAnimal)), f);
    if (evenementRetenu(colonne, v, e, f)) retenu[static_cast<std::size_t>(n)] = 1;
  });
  std::vector<int> retenus;
  for (int n : candidats)
    if (n >= 1 && static_cast<std::size_t>(n) < retenu.size() && retenu[static_cast<std::size_t>(n)])
      retenus.push_back(n);
  return retenus;
}

std::optional<std::vector<int>> chercherEvenementsGardes(const ui::LignesEnregistrements& gardees,
                                                         const std::vector<int>& candidats, int colonne,
                                                         const ValeursRecherche& v, const std::string& cleDebut,
                                                         const std::string& cleFin) {
  const auto places = rangeesParEvenement(gardees);
  if (!places) return std::nullopt;
  const std::vector<int>& rangee = *places;
  for (int n : candidats)
    if (n < 1 || n > kNumeroMax || rangee[static_cast<std::size_t>(n)] < 0) return std::nullopt;
  // A row keeps the event's fields the search tests and its female's identity, as the files hold
  // them.
  EnrRepro e{};
  EnrIdentite f{};
  std::vector<int> retenus;
  for (int n : candidats) {
    const char* o = gardees.octetsDeRangee(rangee[static_cast<std::size_t>(n)]);
    partEvenement().decoder(o, e);
    if (e.NumAnimal == 0 || !dansPeriode(e, cleDebut, cleFin)) continue;
    if (colonne >= 2 && colonne <= 4) partIdentite().decoder(o, f);
    if (evenementRetenu(colonne, v, e, f)) retenus.push_back(n);
  }
  return retenus;
}

// --- Sort keys ------------------------------------------------------------------------------------

std::optional<std::string> cleTriEvenement(int colonne, const std::string& cellule) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  return c ? ui::cleDeTri(c->triable, cellule) : std::nullopt;
}

// --- Column settings ------------------------------------------------------------------------------

std::array<int, kValeursColonnes + 1> lireColonnesRepro() {
  const auto v = lireParametres(chemins::ReproParametres, kValeursColonnes);
  std::array<int, kValeursColonnes + 1> r{};
  r.fill(1);
  for (int k = 1; k <= kValeursColonnes; ++k)
    if (!rogner(v[static_cast<std::size_t>(k - 1)]).empty())
      r[static_cast<std::size_t>(k)] = static_cast<int>(entierParametre(v, static_cast<std::size_t>(k)));
  return r;
}

Resultat ecrireColonnesRepro(const std::array<int, kValeursColonnes + 1>& valeurs) {
  std::vector<ValeurParametre> v;
  v.push_back(ValeurParametre::vide());
  for (int k = 2; k <= kValeursColonnes; ++k) v.push_back(ValeurParametre::nombre(valeurs[static_cast<std::size_t>(k)]));
  return ecrireParametres(chemins::ReproParametres, v);
}

bool colonnesReproMasquees(const std::array<int, kValeursColonnes + 1>& valeurs, int premiere) {
  for (int k = std::max(1, premiere); k <= kValeursColonnes; ++k)
    if (valeurs[static_cast<std::size_t>(k)] == 0) return true;
  return false;
}

// --- The printed register -------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimees() {
  static const std::vector<ui::ColonneImprimee> c = ui::colonnesImprimees(colonnesRegistre());
  return c;
}

// --- Deletion -------------------------------------------------------------------------------------

GenreLigne genreDeLigne(const std::array<std::string, kColonnesEvenements>& ligne) {
  const auto rempli = [&](int c) { return !rogner(ligne[static_cast<std::size_t>(c)]).empty(); };
  if (rempli(7) || rempli(9) || rempli(11) || rempli(15)) return GenreLigne::Simple;
  if (rempli(12)) return GenreLigne::Avortement;
  if (rempli(13)) return GenreLigne::Sevrage;
  if (rempli(14)) return GenreLigne::Agnelage;
  return GenreLigne::Simple;
}

std::optional<PlanSuppression> planifierSuppression(int r, GenreLigne genre) {
  if (r < 1 || r > dernierEvenementRepro()) return std::nullopt;
  PlanSuppression p;
  p.evenement = r;
  p.repro = FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier)).lire(r);
  if (estSupprime(p.repro.NumNational)) return std::nullopt;
  p.agenda = entreesAgendaDeActe("Repro", r);
  p.animal = p.repro.NumAnimal;
  if (genre == GenreLigne::Simple || p.animal < 1 || p.animal > kNumeroMax) return p;

  const std::string date = rogner(p.repro.DateEvenement);
  EnrEtat etat = FichierEnregistrements<EnrEtat>(chemins::Etat).lire(p.animal);
  const std::string brebis = rogner(etat.NumNational);
  bool defait = false;
  if (genre == GenreLigne::Avortement || genre == GenreLigne::Agnelage) {
    // Only the lactation this very event opened, while it still runs.
    if (etat.Lactation == 1 && !date.empty() && rogner(etat.DateAgnelage) == date) {
      etat.Lactation = 0;
      etat.NumLactation = static_cast<std::int16_t>(etat.NumLactation - 1);
      etat.DateAgnelage.clear();
      p.etat = etat;
      defait = true;
      if (auto l = derniereLactation(brebis, [&](const EnrLacta& x) { return rogner(x.DateAgnelage) == date; })) {
        p.lactation = l->first;
        p.lacta = l->second;
        p.lacta.NumNational = std::string(kMarqueSupprime);
      }
    }
  } else if (genre == GenreLigne::Sevrage) {
    // Only the weaning that closed her current lactation.
    if (etat.Lactation == -1 && !date.empty()) {
      if (auto l = derniereLactation(brebis); l && rogner(l->second.DateControleBis) == date) {
        etat.Lactation = 1;
        p.etat = etat;
        p.lactation = l->first;
        p.lacta = l->second;
        p.lacta.DateControleBis.clear();
      }
    }
  }
  if (genre != GenreLigne::Agnelage || !defait) return p;

  // The lambs this lambing still lists.
  const std::vector<std::string> agneaux = agneauxListes(p.repro.IdentitesAgneaux);
  if (agneaux.empty()) return p;
  const auto ferme = lireParametres(chemins::ExplAdmin, 19);
  const std::string indicatif = ferme.size() >= 12 ? ferme[11] : std::string();
  const std::string mere = rogner(p.repro.NumNational);
  std::vector<int> candidats;
  const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
  const auto visiterAnimal = [&](int n, const EnrIdentite& f) {
    if (estSupprime(f.NumNational) || rogner(f.DateNaissance) != date) return;
    if (completerA(f.Origine, 10) != indicatif) return;
    const std::string num = rogner(f.NumNational);
    for (const std::string& court : agneaux)
      if (num.size() >= court.size() && num.compare(num.size() - court.size(), court.size(), court) == 0) {
        candidats.push_back(n);
        return;
      }
  };
  identites.parcourir(dernierEnregistrement(compteurs::Identites), visiterAnimal,
                      dispositionReduite<EnrIdentite>({"NumNational", "Origine", "DateNaissance"}));
  const FichierEnregistrements<EnrGenea> genea(chemins::Genea);
  for (int n : candidats)
    if (rogner(genea.lire(n).Ascendant[0].NumNational) == mere) p.agneaux.push_back(n);
  return p;
}

Resultat executerSuppression(const PlanSuppression& p, int& faites) {
  // The writes in order, each with what the message calls it once written.
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  const auto sans = PlanEcriture::kSansPartie;
  for (int n : p.agenda)
    ecritures.ecriture(Emplacement::enregistrement(compteurs::Agenda.fichier, n, compteurs::Agenda.longueur),
                       [n] { return annulerEntreeAgenda(n); }, sans, "rappel de l'agenda annulé", n);
  for (int n : p.agneaux)
    ecritures.ecriture(Emplacement::enregistrement(compteurs::Identites.fichier, n, FichierEnregistrements<EnrIdentite>::longueur()),
                       [n] {
                         const FichierEnregistrements<EnrIdentite> identites{std::string(compteurs::Identites.fichier)};
                         EnrIdentite f = identites.lire(n);
                         f.NumNational = std::string(kMarqueSupprime);
                         return identites.ecrire(n, f);
                       },
                       sans, "agneau effacé", n);
  if (p.lactation > 0) ecritures.enregistrement(compteurs::Lacta.fichier, p.lactation, p.lacta, sans, "lactation");
  if (p.etat) ecritures.enregistrement(chemins::Etat, p.animal, *p.etat, sans, "état de la brebis");
  EnrRepro efface = p.repro;
  efface.NumNational = std::string(kMarqueSupprime);
  ecritures.enregistrement(compteurs::Repro.fichier, p.evenement, efface, sans, "événement effacé");

  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(faites, &arret);
  if (r) return r;
  const std::size_t i = arret.ecriture;
  if (i > 0) {
    // What stays written, counted by kind in the order of the writes.
    std::vector<std::pair<std::string, int>> deja;
    for (std::size_t k = 0; k < i; ++k) {
      if (deja.empty() || deja.back().first != ecritures[k].quoi) deja.emplace_back(ecritures[k].quoi, 0);
      ++deja.back().second;
    }
    std::string liste;
    for (const auto& [quoi, nombre] : deja)
      liste += (liste.empty() ? "" : ", ") + (nombre > 1 ? std::to_string(nombre) + " x " : std::string()) + quoi;
    r.message += "\rLa suppression s'est arrêtée à ce fichier ; déjà enregistré : " + liste + ".";
  }
  r.message += "\rUn nouveau clic sur « Effacer l'enregistrement » achève cette suppression.";
  return r;
}

}  // namespace korvel::repro
