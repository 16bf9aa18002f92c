#include "DossierCarriere.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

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
namespace {

// Widths of the fields shown at their full stored width.
constexpr std::size_t kLargeurDate = 10;
constexpr std::size_t kLargeurNumero = 20;
constexpr std::size_t kLargeurLibelle = 40;

// The two blanks every row begins with.
constexpr std::string_view kMarge = "  ";

// A text field as it is shown: up to its first zero byte (texteEcrit), looked at eight bytes at a
// time (every field of every row goes through here).
std::string_view avantZero(std::string_view s) {
  constexpr std::uint64_t kUns = 0x0101010101010101ULL, kHauts = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t v;
    std::memcpy(&v, s.data() + i, 8);
    if ((v - kUns) & ~v & kHauts) break;
  }
  for (; i < s.size(); ++i)
    if (s[i] == '\0') return s.substr(0, i);
  return s;
}

// The length of a stored text as the decoding shows it: without the blanks that pad it on the
// right, up to its first zero byte; `haut` tells whether one of its bytes is 0x80 or above.
std::size_t longueurAffichee(const char* p, std::size_t n, bool& haut) {
  const std::size_t fin = analyserTexte(p, n, haut);
  return avantZero(std::string_view(p, fin)).size();
}

// A stored text as shown, trimmed.
std::string_view rogneeVue(std::string_view s) {
  s = avantZero(s);
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string rognee(std::string_view s) { return std::string(rogneeVue(s)); }

// --- Writing a line -------------------------------------------------------------------------------
// The printing of every dossier writes some 650,000 lines: each is written piece by piece into room
// made once, then copied whole where it is kept.

class Ecriture {
 public:
  Ecriture() = default;
  Ecriture(const Ecriture&) = delete;
  Ecriture& operator=(const Ecriture&) = delete;

  void vider() { fin_ = debut_; }
  [[gnu::always_inline]] Ecriture& operator<<(std::string_view s) {
    place(s.size());
    std::memcpy(fin_, s.data(), s.size());
    fin_ += s.size();
    return *this;
  }
  void blancs(std::size_t n) {
    place(n);
    std::memset(fin_, ' ', n);
    fin_ += n;
  }
  std::string_view texte() const { return {debut_, static_cast<std::size_t>(fin_ - debut_)}; }

 private:
  [[gnu::always_inline]] void place(std::size_t n) {
    if (static_cast<std::size_t>(limite_ - fin_) < n) agrandir(n);
  }
  // An uncommonly long line: on in a larger room.
  [[gnu::noinline]] void agrandir(std::size_t n) {
    const std::size_t ecrit = static_cast<std::size_t>(fin_ - debut_);
    std::string plus(2 * (ecrit + n), '\0');
    std::memcpy(plus.data(), debut_, ecrit);
    grand_ = std::move(plus);
    debut_ = grand_.data();
    fin_ = debut_ + ecrit;
    limite_ = debut_ + grand_.size();
  }

  char local_[2048];
  std::string grand_;
  char* debut_ = local_;
  char* fin_ = local_;
  char* limite_ = local_ + sizeof local_;
};

// A stored text as shown at its full width: up to its first zero byte, cut or filled out with blanks
// to `largeur` characters (completerA).
void ajouterPleine(Ecriture& e, std::string_view s, std::size_t largeur) {
  s = avantZero(s);
  std::size_t compte = 0, i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (compte == largeur) break;
    ++compte;
  }
  e << s.substr(0, i);
  e.blancs(largeur - compte);
}

void ajouterEntier(Ecriture& e, long v) {
  char b[24];
  const auto fin = std::to_chars(b, b + sizeof b, v).ptr;
  e << std::string_view(b, static_cast<std::size_t>(fin - b));
}

void ajouterDeuxChiffresAuMoins(Ecriture& e, long v) {
  if (v < 0) {
    e << "-";
    v = -v;
  }
  if (v < 10) e << "0";
  ajouterEntier(e, v);
}

// The leading number of a stored text right-aligned in four places.
void ajouterQuatrePlaces(Ecriture& e, std::string_view s) {
  const std::string n = texteNombreEnTete(texteEcrit(s));
  if (n.size() < 4) e.blancs(4 - n.size());
  e << n;
}

// The day of a date as an age counts it: nothing when the date is absent (its leading number 0) or
// is not a date.
std::optional<long> jourAge(std::string_view date) {
  if (!datePresente(date)) return std::nullopt;
  const auto d = lireDate(date);
  if (!d) return std::nullopt;
  return numeroJour(*d);
}

// The age piece of a birth or weighing line (ageAnimal from the two days): nothing when either date
// is absent or not a date.
void ajouterAge(Ecriture& e, std::optional<long> naissance, std::optional<long> jour) {
  if (naissance && jour) e << "    Age : " << texteAge(std::labs(*jour - *naissance));
}

// Lines kept one after another in one text, each known by where it begins and ends: the lines of
// a whole file's records without a string per line. The lines can be put in another order without
// moving their text.
class SuiteLignes {
 public:
  void ajouter(std::string_view l) {
    const auto debut = static_cast<std::uint32_t>(texte_.size());
    texte_.append(l);
    bornes_.push_back({debut, static_cast<std::uint32_t>(texte_.size())});
  }
  std::size_t nombre() const { return bornes_.size(); }
  std::string_view ligne(std::size_t i) const {
    return std::string_view(texte_).substr(bornes_[i].debut, bornes_[i].fin - bornes_[i].debut);
  }
  // The lines in the order `ordre` gives (the line i of which is the former line ordre[i]).
  void ordonner(const std::vector<std::uint32_t>& ordre) {
    std::vector<Bornes> b;
    b.reserve(ordre.size());
    for (const std::uint32_t i : ordre) b.push_back(bornes_[i]);
    bornes_ = std::move(b);
  }

 private:
  struct Bornes {
    std::uint32_t debut, fin;
  };
  std::string texte_;
  std::vector<Bornes> bornes_;
};

// --- The fields each line reads -------------------------------------------------------------------
// Texts as the record's decoding gives them (UTF-8, without the blanks that pad them on the right),
// from a record in memory or straight from a slot's bytes.

struct VueEvenement {
  std::string_view evenement, dateEvenement, numNationalPere, reserve1, racePere, identitesAgneaux, intervenant,
      observation;
  std::int16_t typeEvenement = 0, rangAgnelage = 0, nbAgneaux = 0, numMedic = 0, numOrdo = 0;
};

struct VueIntervention {
  std::string_view objet, dateInter, numOrdonnance, analyses, observation, intervenant;
};

struct VuePeseeEnregistree {
  std::string_view aptitude, datePesee, poidsIndividuel, ecartPoids, gmq, observation;
  std::int16_t niveau = 0;
};

VueEvenement vue(const EnrRepro& r) {
  return {r.Evenement,    r.DateEvenement, r.NumNationalPere, r.Reserve1,     r.RacePere,  r.IdentitesAgneaux,
          r.Intervenant,  r.Observation,   r.TypeEvenement,   r.RangAgnelage, r.NbAgneaux, r.NumMedic,
          r.NumOrdo};
}

VueIntervention vue(const EnrMedic& m) {
  return {m.Objet, m.DateInter, m.NumOrdonnance, m.Analyses, m.Observation, m.Intervenant};
}

VuePeseeEnregistree vue(const EnrViande& v) {
  return {v.Aptitude, v.DatePesee, v.PoidsIndividuel, v.EcartPoids, v.Gmq, v.Observation, v.Niveau};
}

// Text fields of a slot's bytes, decoded as the record's layout decodes them; a plain ASCII text is
// not copied at all. The texts given stay valid until recommencer().
class TextesSlot {
 public:
  void recommencer() { suivant_ = 0; }
  template <class T>
  std::string_view texte(const char* slot, const Champ<T>& c) {
    bool haut = false;
    const char* p = slot + c.position;
    const std::size_t n = analyserTexte(p, static_cast<std::size_t>(c.largeur), haut);
    if (!haut) return {p, n};
    if (suivant_ == tampons_.size()) tampons_.emplace_back();
    std::string& t = tampons_[suivant_++];
    depuisCp1252Dans(std::string_view(p, n), t);
    return t;
  }

 private:
  std::deque<std::string> tampons_;  // a deque: the texts already given stay where they are
  std::size_t suivant_ = 0;
};

// --- The lines of each record ---------------------------------------------------------------------
// Each line begins with `marge` (nothing for the lines a window or a test asks for, the rows' two
// blanks for the lines kept for the dossiers) and goes to `sortie(texte)`.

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
  if (!rogneeVue(r.intervenant).empty()) ajouterPleine(e, r.intervenant, kLargeurLibelle);
  if (r.numMedic > 0) e << "    Intervention";
  if (r.numOrdo > 0) {
    e << "    Ordonnance : ";
    ajouterEntier(e, r.numOrdo);
  }
  if (!rogneeVue(e.texte()).empty()) sortie(e.texte());

  if (const auto obs = rogneeVue(r.observation); !obs.empty()) {
    e.vider();
    e << marge << obs;
    sortie(e.texte());
  }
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

  if (const auto obs = rogneeVue(m.observation); !obs.empty()) {
    e.vider();
    e << marge << obs;
    sortie(e.texte());
  }
  if (const auto i = rogneeVue(m.intervenant); !i.empty()) {
    e.vider();
    e << marge << "Intervenant : " << i;
    sortie(e.texte());
  }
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
  d.ouvreSection = aptitude || nombreEnTete(texteEcrit(v.gmq)) != 0;
  e.vider();
  if (aptitude) {
    e << marge << "Aptitudes : ";
    ajouterPleine(e, v.aptitude, kLargeurLibelle);
    e << "    ";
    ajouterEntier(e, v.niveau);
  }
  sortie(e.texte());
  d.listee = !rogneeVue(v.poidsIndividuel).empty();
  sortie(d.listee ? texteEcrit(v.datePesee) : std::string_view());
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

// The text fields the fiche keeps of each record, and where it keeps them.
template <class F>
using TexteFiche = std::pair<std::string_view, std::string F::*>;

constexpr TexteFiche<FicheAnimal> kTextesIdentite[] = {
    {"NumNational", &FicheAnimal::numNational},     {"Ordre", &FicheAnimal::ordre},
    {"Sexe", &FicheAnimal::sexe},                   {"Race", &FicheAnimal::race},
    {"Categorie", &FicheAnimal::categorie},         {"DateEntree", &FicheAnimal::dateEntree},
    {"Origine", &FicheAnimal::origine},             {"DateNaissance", &FicheAnimal::dateNaissance},
    {"PoidsNaissance", &FicheAnimal::poidsNaissance}, {"Intervenant", &FicheAnimal::intervenant},
    {"Lot", &FicheAnimal::lot},                     {"Localisation1", &FicheAnimal::localisation1},
    {"Localisation2", &FicheAnimal::localisation2}};
constexpr std::pair<std::string_view, std::int16_t FicheAnimal::*> kEntiersIdentite[] = {
    {"Bande", &FicheAnimal::bande}, {"Destination", &FicheAnimal::destination}, {"Sevre", &FicheAnimal::sevre}};
constexpr TexteFiche<FicheAnimal::Parent> kTextesParent[] = {{"NumNational", &FicheAnimal::Parent::numNational},
                                                             {"Nom", &FicheAnimal::Parent::nom},
                                                             {"Race", &FicheAnimal::Parent::race}};
constexpr TexteFiche<FicheAnimal> kTextesSortie[] = {{"CategorieSortie", &FicheAnimal::categorieSortie},
                                                     {"DateSortie", &FicheAnimal::dateSortie},
                                                     {"Destination", &FicheAnimal::destinationSortie}};

// A text field of the fiche from a record in memory: the record's member.
template <class T, class F>
struct TexteDepuisEnregistrement {
  std::string T::*enregistrement;
  std::string F::*fiche;
};
template <class T, class F, std::size_t N>
std::vector<TexteDepuisEnregistrement<T, F>> depuisEnregistrement(const TexteFiche<F> (&textes)[N]) {
  std::vector<TexteDepuisEnregistrement<T, F>> r;
  for (const auto& [nom, membre] : textes) r.push_back({T::disposition().champ(nom)->texte, membre});
  return r;
}

// A text field of the fiche from stored bytes: its place in them (`decalage` added).
template <class F>
struct TexteDepuisOctets {
  int position = 0, largeur = 0;
  std::string F::*fiche;
};
template <class T, class F, std::size_t N>
std::vector<TexteDepuisOctets<F>> depuisOctets(const Disposition<T>& d, const TexteFiche<F> (&textes)[N], int decalage = 0) {
  std::vector<TexteDepuisOctets<F>> r;
  for (const auto& [nom, membre] : textes) {
    const Champ<T>* c = d.champ(nom);
    r.push_back({decalage + c->position, c->largeur, membre});
  }
  return r;
}

// The fields decoded as from a record (texteEcrit of the decoded text), into the fiche's storage.
template <class F>
void lireTextes(const char* octets, const std::vector<TexteDepuisOctets<F>>& textes, F& f) {
  for (const auto& t : textes) {
    std::string& s = f.*t.fiche;
    const char* p = octets + t.position;
    bool haut = false;
    const std::size_t n = longueurAffichee(p, static_cast<std::size_t>(t.largeur), haut);
    if (haut) depuisCp1252Dans(std::string_view(p, n), s);
    else s.assign(p, n);
  }
}

// --- The dossier ----------------------------------------------------------------------------------

// What the dossier shows of one weighing: its rows (two blanks first) or pieces of them.
struct VuePesee {
  bool ouvreSection = false, listee = false;
  std::string_view ligneAptitude;  // empty when it has no aptitude
  std::string_view date, mesures;
  std::string_view ligneObservation;  // empty when it has none
  std::optional<long> jour;           // its date's day for the age
};

// Text written for the rows of the dossier being built, in blocks that never move (the rows view
// them) and serve again for the next dossier.
class Ardoise {
 public:
  void vider() {
    bloc_ = 0;
    place_ = 0;
  }
  std::string_view garder(std::string_view t) {
    for (;;) {
      if (bloc_ == blocs_.size()) {
        const std::size_t taille = std::max(kTailleBloc, t.size());
        blocs_.push_back({std::make_unique_for_overwrite<char[]>(taille), taille});
      }
      if (blocs_[bloc_].taille - place_ >= t.size()) break;
      ++bloc_;
      place_ = 0;
    }
    char* p = blocs_[bloc_].octets.get() + place_;
    if (!t.empty()) std::memcpy(p, t.data(), t.size());
    place_ += t.size();
    return {p, t.size()};
  }

 private:
  static constexpr std::size_t kTailleBloc = 64 * 1024;
  struct Bloc {
    std::unique_ptr<char[]> octets;
    std::size_t taille = 0;
  };
  std::vector<Bloc> blocs_;
  std::size_t bloc_ = 0, place_ = 0;  // where the next text goes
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

 private:
  Dossier d_;
  Ardoise ardoise_;
};

// The dossier of `a` from the rows of its events and interventions and its weighings, ages taken to
// the day `aujourdhui`.
void ecrireDossier(const FicheAnimal& a, const std::vector<std::string_view>& reproduction,
                   const std::vector<std::string_view>& sanitaire, const std::vector<VuePesee>& pesees,
                   std::optional<long> aujourdhui, Ecriture& e, DossierEnCours& d) {
  d.commencer();

  // IDENTITE
  d.ajouter(0, "  IDENTITE");
  const char premiere = a.sexe.empty() ? '\0' : a.sexe.front();
  const char* sexe = premiere == 'F' ? "Femelle" : premiere == 'M' ? "Mâle" : "";
  e.vider();
  e << kMarge << rogneeVue(a.numNational) << "    ";
  ajouterDeuxChiffresAuMoins(e, a.bande);
  e << "    " << rogneeVue(a.ordre) << "    " << sexe << "    " << rogneeVue(a.race) << "    " << rogneeVue(a.categorie)
    << "    ";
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
  e << kMarge << "Origine :     le " << rogneeVue(a.dateEntree) << "    " << rogneeVue(a.origine);
  d.ajouterEcrit(0, e.texte());
  const std::optional<long> naissance = jourAge(texteEcrit(a.dateNaissance));
  e.vider();
  e << kMarge << "Naissance le ";
  ajouterPleine(e, a.dateNaissance, kLargeurDate);
  if (const auto poids = rogneeVue(a.poidsNaissance); !poids.empty()) e << "    (Poids : " << poids << " Kg)";
  if (const auto i = rogneeVue(a.intervenant); !i.empty()) e << "    " << i;
  ajouterAge(e, naissance, aujourdhui);
  if (a.sevre == 0) e << "    A sevrer";
  d.ajouterEcrit(0, e.texte());
  if (const auto cat = rogneeVue(a.categorieSortie); !cat.empty()) {
    e.vider();
    e << kMarge << cat << "    le " << rogneeVue(a.dateSortie) << "    " << rogneeVue(a.destinationSortie);
    d.ajouterEcrit(0, e.texte());
  }
  d.ajouter(0, kMarge);

  // LOCALISATION
  d.ajouter(kFondLocalisation, "  LOCALISATION");
  e.vider();
  e << kMarge << rogneeVue(a.lot) << "    " << rogneeVue(a.localisation1) << "    " << rogneeVue(a.localisation2);
  if (!rogneeVue(e.texte()).empty()) d.ajouterEcrit(0, e.texte());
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
    ajouterPleine(e, p.date, kLargeurDate);
    ajouterAge(e, naissance, p.jour);
    e << p.mesures;
    d.ajouterEcrit(0, e.texte());
    if (!p.ligneObservation.empty()) d.ajouter(0, p.ligneObservation);
  }
}

// --- Reading the files ----------------------------------------------------------------------------

// The same records, of which only the fields `cles` are decoded to ask `retenir`; the records it
// keeps are then decoded whole for `visiter`. One animal's history reads whole files for a few
// records: the others are left undecoded.
template <class T, class Retenir, class Visiteur>
void parcourirRetenus(const Compteur& c, const std::vector<std::string_view>& cles, Retenir&& retenir, Visiteur&& visiter) {
  const Disposition<T>& reduite = dispositionReduite<T>(cles);
  T cle = T::disposition().vierge();
  T r;
  FichierEnregistrements<T>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int n, const char* slot) {
    reduite.decoder(slot, cle);
    if (!retenir(static_cast<const T&>(cle))) return;
    T::disposition().decoder(slot, r);
    visiter(n, static_cast<const T&>(r));
  });
}

bool estEvenementDe(const EnrRepro& r, int numAnimal) {
  return !estSupprime(r.NumNational) && r.NumAnimal != 0 && r.NumAnimal == numAnimal;
}

// The records of a whole file shared out by key (an animal's record number, or the number of a
// national number), each record kept with its lines: the lines of a key's records, in file order.
class LignesParCle {
 public:
  SuiteLignes lignes;

  // The record whose lines were kept from line `premiere` to the last line kept, under `cle`.
  void garder(int cle, std::size_t premiere) {
    cles_.push_back(cle);
    premieres_.push_back(static_cast<std::uint32_t>(premiere));
  }

  // Once every record is kept: the records of each key from 0 to `nombreCles` - 1 found together,
  // in file order, their lines put next to each other (the dossiers read them animal after
  // animal, the file gave them in any order); the lines' text stays where it was written.
  void repartir(int nombreCles) {
    premieres_.push_back(static_cast<std::uint32_t>(lignes.nombre()));
    debuts_.assign(static_cast<std::size_t>(nombreCles) + 1, 0);
    for (int c : cles_) ++debuts_[static_cast<std::size_t>(c) + 1];
    for (std::size_t k = 1; k < debuts_.size(); ++k) debuts_[k] += debuts_[k - 1];
    std::vector<std::uint32_t> places(debuts_.begin(), debuts_.end() - 1);
    ordre_.resize(cles_.size());
    for (std::size_t e = 0; e < cles_.size(); ++e) ordre_[places[static_cast<std::size_t>(cles_[e])]++] = static_cast<std::uint32_t>(e);

    std::vector<std::uint32_t> ordreLignes;
    ordreLignes.reserve(lignes.nombre());
    std::vector<std::uint32_t> premieres(ordre_.size() + 1);
    for (std::size_t i = 0; i < ordre_.size(); ++i) {
      const std::uint32_t k = ordre_[i];
      premieres[i] = static_cast<std::uint32_t>(ordreLignes.size());
      for (std::uint32_t l = premieres_[k]; l < premieres_[k + 1]; ++l) ordreLignes.push_back(l);
    }
    premieres.back() = static_cast<std::uint32_t>(ordreLignes.size());
    lignes.ordonner(ordreLignes);
    premieres_ = std::move(premieres);
  }

  // `visiter(premiere, fin, k)` for each record of `cle` (the k-th kept), its lines premiere to
  // fin - 1.
  template <class Visiteur>
  void pourChaque(int cle, Visiteur&& visiter) const {
    if (cle < 0 || static_cast<std::size_t>(cle) + 1 >= debuts_.size()) return;
    for (std::uint32_t i = debuts_[static_cast<std::size_t>(cle)]; i < debuts_[static_cast<std::size_t>(cle) + 1]; ++i)
      visiter(premieres_[i], premieres_[i + 1], ordre_[i]);
  }

 private:
  std::vector<int> cles_;
  std::vector<std::uint32_t> premieres_;  // one more than the records kept (in the keys' order once shared out)
  std::vector<std::uint32_t> debuts_, ordre_;
};

// The slots of one record file read in pieces of whole records, record after record: the slot of
// record n while the piece that holds it is fresh in the processor's cache. Past the records the
// file holds (up to `lus`), the slots are those of a blank record.
template <class T>
class PiecesFichier {
 public:
  PiecesFichier(std::string_view chemin, int lus) : lecture_(chemin), lus_(lus) {}
  int lus() const { return lus_; }
  // The slot of record n when the piece read holds it (nothing is read for it), else nullptr.
  const char* slotLu(int n) const {
    if (n < debut_ || n >= fin_) return nullptr;
    return piece_.data() + static_cast<std::size_t>(n - debut_) * static_cast<std::size_t>(T::disposition().longueur());
  }
  // The slot of record n, n going up from 1.
  const char* slot(int n) {
    if (n > lus_) return T::disposition().imageVierge().data();
    if (n >= fin_) {
      const std::size_t l = static_cast<std::size_t>(T::disposition().longueur());
      const int voulus = std::min(kParPiece, lus_ - n + 1);
      piece_ = lecture_.lire(static_cast<std::uint64_t>(n - 1) * l, static_cast<std::size_t>(voulus) * l);
      debut_ = n;
      fin_ = n + static_cast<int>(piece_.size() / l);
      if (n >= fin_) {
        // The file ends before the records it was found to hold: blank from here on.
        lus_ = n - 1;
        return T::disposition().imageVierge().data();
      }
    }
    return piece_.data() + static_cast<std::size_t>(n - debut_) * static_cast<std::size_t>(T::disposition().longueur());
  }

 private:
  static constexpr int kParPiece = 512;
  LectureBlocs lecture_;  // the file opened once, each piece read into the same storage
  int lus_ = 0;
  std::string_view piece_;
  int debut_ = 1, fin_ = 1;  // the records the piece holds: debut_ to fin_ - 1
};

// The animals' own records (identity, pedigree, exit) read side by side, animal after animal, into
// the fiche the dossier shows.
class FichesTroupeau {
 public:
  explicit FichesTroupeau(int dernier)
      : identites_(chemins::Identites, borne<EnrIdentite>(chemins::Identites, dernier)),
        genea_(chemins::Genea, borne<EnrGenea>(chemins::Genea, dernier)),
        sorties_(chemins::Sorties, borne<EnrSortie>(chemins::Sorties, dernier)) {}

  // The fiche of animal n (n going up from 1), its storage used again.
  void lire(int n, FicheAnimal& f) {
    static const auto textesIdentite = depuisOctets(EnrIdentite::disposition(), kTextesIdentite);
    static const auto entiersIdentite = [] {
      std::vector<std::pair<const Champ<EnrIdentite>*, std::int16_t FicheAnimal::*>> r;
      for (const auto& [nom, membre] : kEntiersIdentite) r.emplace_back(&champ<EnrIdentite>(nom), membre);
      return r;
    }();
    static const std::vector<TexteDepuisOctets<FicheAnimal::Parent>> textesParents[2] = {parent(0), parent(1)};
    static const Champ<EnrGenea>& inscription = champ<EnrGenea>("ReserveEntier1");
    static const auto textesSortie = depuisOctets(EnrSortie::disposition(), kTextesSortie);

    numeroNational_ = {};
    if (n <= identites_.lus()) {
      const char* o = identites_.slot(n);
      numeroNational_ = texteStocke(o, numNational());
      f.existe = !jamaisEcrit(texteBrut(o, numNational()));
      lireTextes(o, textesIdentite, f);
      for (const auto& [c, membre] : entiersIdentite) f.*membre = entierBrut(o, *c);
    } else {
      f = FicheAnimal{};
    }
    const char* g = genea_.slot(n);
    for (int p = 0; p < 2; ++p) lireTextes(g, textesParents[p], f.parents[p]);
    f.inscription = entierBrut(g, inscription);
    lireTextes(sorties_.slot(n), textesSortie, f);
    f.sorti = datePresente(f.dateSortie);
  }

  // The stored national number of animal n when it was read along with those before (empty when
  // not): the look-ups by national number can be prepared a few animals ahead.
  std::string_view numeroNationalLu(int n) const {
    const char* o = identites_.slotLu(n);
    return o ? texteStocke(o, numNational()) : std::string_view();
  }

  // The stored national number of the animal last read (empty when its identity record lies past
  // the file).
  std::string_view numeroNational() const { return numeroNational_; }

 private:
  // Records 1 to `dernier`, never past the whole records of the file.
  template <class T>
  static int borne(std::string_view chemin, int dernier) {
    return std::min(dernier, FichierEnregistrements<T>(std::string(chemin)).nombreEnregistrements());
  }
  static const Champ<EnrIdentite>& numNational() {
    static const Champ<EnrIdentite>& c = champ<EnrIdentite>("NumNational");
    return c;
  }
  // The parent's fields in the pedigree record: the element `p` of the ancestors' blocks.
  static std::vector<TexteDepuisOctets<FicheAnimal::Parent>> parent(int p) {
    for (const auto& c : EnrGenea::disposition().champs())
      if (c.nature == Nature::Bloc && c.indice == p) return depuisOctets(EnrAscendant::disposition(), kTextesParent, c.position);
    return {};
  }

  PiecesFichier<EnrIdentite> identites_;
  PiecesFichier<EnrGenea> genea_;
  PiecesFichier<EnrSortie> sorties_;
  std::string_view numeroNational_;
};

std::atomic<PartageLecture> partageLecture{PartageLecture::SelonLesCoeurs};

// Whether the reading may be shared among threads now (unless a test forced the choice): when at least two of the cores the program
// may run on are free (their count less the load of the last minute). Otherwise the threads would
// wait for a core and for one another, and take longer than one thread alone.
bool coeursLibres() {
  if (const PartageLecture p = partageLecture.load(); p != PartageLecture::SelonLesCoeurs) return p == PartageLecture::Toujours;
  double coeurs = std::thread::hardware_concurrency();
#ifdef __linux__
  cpu_set_t permis;
  if (sched_getaffinity(0, sizeof permis, &permis) == 0) coeurs = CPU_COUNT(&permis);
  double charge = 0;
  if (getloadavg(&charge, 1) == 1) coeurs -= charge;
#endif
  return coeurs >= 2;
}

// The fiches of the animals, read by a thread of their own a little ahead of the dossiers written
// from them: each in a place of a ring, filled again once the next fiche has been asked for. When
// the reading is not shared (`partager` false), or where no thread can be started, each fiche is
// read when it is asked for.
class FichesEnAvance {
 public:
  struct Place {
    FicheAnimal fiche;
    std::string numero;  // its stored national number, trimmed; empty past the identity file
  };

  FichesEnAvance(int dernier, bool partager) : fiches_(dernier), dernier_(dernier) {
    if (!partager) return;
    try {
      fil_ = std::thread([this] { lireTout(); });
    } catch (const std::system_error&) {
    }
  }
  ~FichesEnAvance() {
    if (!fil_.joinable()) return;
    arret_.store(true);
    rendus_.store(std::numeric_limits<int>::max());
    rendus_.notify_one();
    fil_.join();
  }
  FichesEnAvance(const FichesEnAvance&) = delete;
  FichesEnAvance& operator=(const FichesEnAvance&) = delete;

  // The fiche of animal n, n going up from 1 by one; the fiche asked for before it is given back.
  const Place& place(int n) {
    if (!fil_.joinable()) {
      lire(n);
      return places_[indice(n)];
    }
    if ((n - 1) % kLot == 0) {
      rendus_.store(n - 1, std::memory_order_release);
      rendus_.notify_one();
    }
    int lus = produits_.load(std::memory_order_acquire);
    while (lus < n) {
      produits_.wait(lus, std::memory_order_acquire);
      lus = produits_.load(std::memory_order_acquire);
    }
    if (erreur_) std::rethrow_exception(erreur_);
    return places_[indice(n)];
  }
  // The trimmed national number of animal n when it is already read (empty when not): the
  // look-ups by national number can be prepared a few animals ahead.
  std::string_view numeroLu(int n) const {
    if (!fil_.joinable()) return rogneeVue(fiches_.numeroNationalLu(n));
    if (!lue(n)) return {};
    return places_[indice(n)].numero;
  }
  // Asks the processor to fetch the fiche of animal n when it is already read: it was written by
  // the other thread, and its texts would otherwise be waited for one after the other.
  void preparer(int n) const {
    if (!lue(n)) return;
    const Place& p = places_[indice(n)];
    const char* debut = reinterpret_cast<const char*>(&p);
    for (std::size_t i = 0; i < sizeof p; i += 64) __builtin_prefetch(debut + i);
    const auto texte = [](const std::string& t) { __builtin_prefetch(t.data()); };
    const FicheAnimal& f = p.fiche;
    for (const auto* t : {&f.numNational, &f.ordre, &f.sexe, &f.race, &f.categorie, &f.dateEntree, &f.origine,
                          &f.dateNaissance, &f.poidsNaissance, &f.intervenant, &f.lot, &f.localisation1, &f.localisation2,
                          &f.categorieSortie, &f.dateSortie, &f.destinationSortie})
      texte(*t);
    for (const auto& parent : f.parents) {
      texte(parent.numNational);
      texte(parent.nom);
      texte(parent.race);
    }
  }

 private:
  // The fiches are handed over and given back by lots: a thread waits for the other at most once
  // a lot.
  static constexpr int kPlaces = 128, kLot = 16;
  static std::size_t indice(int n) { return static_cast<std::size_t>(n % kPlaces); }
  // Whether the fiche of animal n is read by the thread and handed over.
  bool lue(int n) const { return fil_.joinable() && n <= dernier_ && produits_.load(std::memory_order_acquire) >= n; }

  void lire(int n) {
    Place& p = places_[indice(n)];
    fiches_.lire(n, p.fiche);
    p.numero.assign(rogneeVue(fiches_.numeroNational()));
  }
  void lireTout() {
    try {
      for (int n = 1; n <= dernier_; ++n) {
        // The place of n is free once the fiche n - kPlaces is given back.
        int rendus = rendus_.load(std::memory_order_acquire);
        while (n - kPlaces > rendus) {
          rendus_.wait(rendus, std::memory_order_acquire);
          rendus = rendus_.load(std::memory_order_acquire);
        }
        if (arret_.load(std::memory_order_relaxed)) return;
        lire(n);
        if (n % kLot == 0 || n == dernier_) {
          produits_.store(n, std::memory_order_release);
          produits_.notify_one();
        }
      }
    } catch (...) {
      erreur_ = std::current_exception();
      produits_.store(std::numeric_limits<int>::max(), std::memory_order_release);
      produits_.notify_one();
    }
  }

  FichesTroupeau fiches_;  // read by the thread only, once it is started
  const int dernier_;
  Place places_[kPlaces];
  alignas(64) std::atomic<int> produits_{0};  // the fiches read: 1 to produits_
  alignas(64) std::atomic<int> rendus_{0};    // the fiches given back: 1 to rendus_
  std::atomic<bool> arret_{false};
  std::exception_ptr erreur_;  // what stopped the reading, seen once produits_ says so
  std::thread fil_;
};

// The rows of the events of the whole file under the female's record number, without their lambs
// line.
LignesParCle evenementsTroupeau() {
  static const Champ<EnrRepro>&numAnimal = champ<EnrRepro>("NumAnimal"), &numNational = champ<EnrRepro>("NumNational"),
                       &typeEvenement = champ<EnrRepro>("TypeEvenement"), &evenement = champ<EnrRepro>("Evenement"),
                       &rangAgnelage = champ<EnrRepro>("RangAgnelage"), &dateEvenement = champ<EnrRepro>("DateEvenement"),
                       &numNationalPere = champ<EnrRepro>("NumNationalPere"), &reserve1 = champ<EnrRepro>("Reserve1"),
                       &racePere = champ<EnrRepro>("RacePere"), &intervenant = champ<EnrRepro>("Intervenant"),
                       &observation = champ<EnrRepro>("Observation"), &numMedic = champ<EnrRepro>("NumMedic"),
                       &numOrdo = champ<EnrRepro>("NumOrdo");
  LignesParCle l;
  TextesSlot textes;
  Ecriture e;
  const auto garder = [&](std::string_view ligne) { l.lignes.ajouter(ligne); };
  const Compteur& c = compteurs::Repro;
  FichierEnregistrements<EnrRepro>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int, const char* slot) {
    const int n = entierBrut(slot, numAnimal);
    if (n <= 0) return;
    textes.recommencer();
    if (estSupprime(textes.texte(slot, numNational))) return;
    VueEvenement v;
    v.evenement = textes.texte(slot, evenement);
    v.dateEvenement = textes.texte(slot, dateEvenement);
    v.typeEvenement = entierBrut(slot, typeEvenement);
    v.rangAgnelage = entierBrut(slot, rangAgnelage);
    if (v.typeEvenement >= 2 && v.typeEvenement <= 4) {
      v.numNationalPere = textes.texte(slot, numNationalPere);
      v.reserve1 = textes.texte(slot, reserve1);
      v.racePere = textes.texte(slot, racePere);
    }
    v.intervenant = textes.texte(slot, intervenant);
    v.observation = textes.texte(slot, observation);
    v.numMedic = entierBrut(slot, numMedic);
    v.numOrdo = entierBrut(slot, numOrdo);
    const std::size_t premiere = l.lignes.nombre();
    ecrireEvenement(v, false, kMarge, e, garder);
    l.garder(n, premiere);
  });
  l.repartir(kNumeroMax + 1);
  return l;
}

// The rows of the interventions of the whole file under the animal's record number.
LignesParCle interventionsTroupeau() {
  static const Champ<EnrMedic>&numAnimal = champ<EnrMedic>("NumAnimal"), &numNational = champ<EnrMedic>("NumNational"),
                       &objet = champ<EnrMedic>("Objet"), &dateInter = champ<EnrMedic>("DateInter"),
                       &numOrdonnance = champ<EnrMedic>("NumOrdonnance"), &analyses = champ<EnrMedic>("Analyses"),
                       &observation = champ<EnrMedic>("Observation"), &intervenant = champ<EnrMedic>("Intervenant");
  LignesParCle l;
  TextesSlot textes;
  Ecriture e;
  const auto garder = [&](std::string_view ligne) { l.lignes.ajouter(ligne); };
  const Compteur& c = compteurs::Medic;
  FichierEnregistrements<EnrMedic>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int, const char* slot) {
    const int n = entierBrut(slot, numAnimal);
    if (n <= 0) return;
    textes.recommencer();
    if (estSupprime(textes.texte(slot, numNational))) return;
    const VueIntervention v{textes.texte(slot, objet),       textes.texte(slot, dateInter),
                            textes.texte(slot, numOrdonnance), textes.texte(slot, analyses),
                            textes.texte(slot, observation),   textes.texte(slot, intervenant)};
    const std::size_t premiere = l.lignes.nombre();
    ecrireIntervention(v, kMarge, e, garder);
    l.garder(n, premiere);
  });
  l.repartir(kNumeroMax + 1);
  return l;
}

// The weighings of the whole file under the number of their trimmed national number: each as its
// four pieces, with its flags and its date's day.
struct PeseesTroupeau {
  NumerosTextes numeros{static_cast<std::size_t>(kNumeroMax)};
  LignesParCle pieces;
  std::vector<DrapeauxPesee> drapeaux;
  std::vector<std::optional<long>> jours;
};

PeseesTroupeau peseesTroupeau() {
  static const Champ<EnrViande>&numNational = champ<EnrViande>("NumNational"), &aptitude = champ<EnrViande>("Aptitude"),
                        &niveau = champ<EnrViande>("Niveau"), &datePesee = champ<EnrViande>("DatePesee"),
                        &poidsIndividuel = champ<EnrViande>("PoidsIndividuel"), &ecartPoids = champ<EnrViande>("EcartPoids"),
                        &gmq = champ<EnrViande>("Gmq"), &observation = champ<EnrViande>("Observation");
  PeseesTroupeau p;
  TextesSlot textes;
  Ecriture e;
  const auto garder = [&](std::string_view piece) { p.pieces.lignes.ajouter(piece); };
  const Compteur& c = compteurs::Viande;
  FichierEnregistrements<EnrViande>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int, const char* slot) {
    const std::string_view numero = texteBrut(slot, numNational);
    if (estSupprime(numero)) return;
    const int cle = p.numeros.numero(rogneeVue(numero));
    textes.recommencer();
    const VuePeseeEnregistree v{textes.texte(slot, aptitude),   textes.texte(slot, datePesee),
                                textes.texte(slot, poidsIndividuel), textes.texte(slot, ecartPoids),
                                textes.texte(slot, gmq),        textes.texte(slot, observation),
                                entierBrut(slot, niveau)};
    const std::size_t premiere = p.pieces.lignes.nombre();
    const DrapeauxPesee d = ecrirePesee(v, kMarge, e, garder);
    p.pieces.garder(cle, premiere);
    p.drapeaux.push_back(d);
    p.jours.push_back(d.listee ? jourAge(texteEcrit(v.datePesee)) : std::nullopt);
  });
  p.pieces.repartir(p.numeros.nombre());
  return p;
}

// `faire()` on a thread of its own, its result got from the future; done when `get` is called when
// the reading is not shared, or where no thread can be started.
template <class Faire>
auto enParallele(bool partager, Faire faire) -> std::future<decltype(faire())> {
  if (!partager) return std::async(std::launch::deferred, faire);
  try {
    return std::async(std::launch::async, faire);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, faire);
  }
}

}  // namespace

// --- The dossier's rows -----------------------------------------------------------------------------

void Dossier::agrandir() { lignes_.resize(std::max<std::size_t>(64, 2 * lignes_.size())); }

void Dossier::copier(const Dossier& o) {
  std::size_t n = 0;
  for (const auto& l : o) n += l.texte.size();
  std::vector<char> texte(n);
  std::vector<LigneDossier> lignes;
  lignes.reserve(o.size());
  std::size_t place = 0;
  for (const auto& l : o) {
    if (!l.texte.empty()) std::memcpy(texte.data() + place, l.texte.data(), l.texte.size());
    lignes.push_back({TexteLigne(std::string_view(texte.data() + place, l.texte.size())), l.fond});
    place += l.texte.size();
  }
  texte_ = std::move(texte);
  lignes_ = std::move(lignes);
  n_ = lignes_.size();
}

// --- Small formats ------------------------------------------------------------------------------

std::string texteNombreEnTete(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negatif = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatif = s[i++] == '-';
  std::string entiere, decimales;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') entiere.push_back(s[i++]);
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') decimales.push_back(s[i++]);
  }
  entiere.erase(0, std::min(entiere.find_first_not_of('0'), entiere.size()));
  if (entiere.empty()) entiere = "0";
  decimales.erase(decimales.find_last_not_of('0') + 1);
  std::string r = decimales.empty() ? entiere : entiere + "." + decimales;
  if (negatif && r != "0") r.insert(0, 1, '-');
  return r;
}

std::string quatrePlaces(std::string_view s) {
  std::string r(s);
  if (r.size() < 4) r.insert(0, 4 - r.size(), ' ');
  return r;
}

std::string deuxChiffresAuMoins(int v) {
  Ecriture e;
  ajouterDeuxChiffresAuMoins(e, v);
  return std::string(e.texte());
}

// --- What the dossier shows of each record --------------------------------------------------------

std::string FicheAnimal::identifiant() const { return rognee(numNational); }

void lireIdentite(FicheAnimal& f, const EnrIdentite& i) {
  static const auto textes = depuisEnregistrement<EnrIdentite>(kTextesIdentite);
  f.existe = !jamaisEcrit(i.NumNational);
  for (const auto& t : textes) f.*t.fiche = texteEcrit(i.*t.enregistrement);
  for (const auto& [nom, membre] : kEntiersIdentite) f.*membre = i.*(EnrIdentite::disposition().champ(nom)->entier);
}

void lireGenea(FicheAnimal& f, const EnrGenea& g) {
  static const auto textes = depuisEnregistrement<EnrAscendant>(kTextesParent);
  for (int p = 0; p < 2; ++p)
    for (const auto& t : textes) f.parents[p].*t.fiche = texteEcrit(g.Ascendant[static_cast<std::size_t>(p)].*t.enregistrement);
  f.inscription = g.ReserveEntier1;
}

void lireSortie(FicheAnimal& f, const EnrSortie& s) {
  static const auto textes = depuisEnregistrement<EnrSortie>(kTextesSortie);
  for (const auto& t : textes) f.*t.fiche = texteEcrit(s.*t.enregistrement);
  f.sorti = datePresente(f.dateSortie);
}

void lignesEvenement(const EnrRepro& r, bool avecAgneaux, std::vector<std::string>& lignes) {
  Ecriture e;
  ecrireEvenement(vue(r), avecAgneaux, {}, e, [&](std::string_view l) { lignes.emplace_back(l); });
}

void lignesIntervention(const EnrMedic& m, std::vector<std::string>& lignes) {
  Ecriture e;
  ecrireIntervention(vue(m), {}, e, [&](std::string_view l) { lignes.emplace_back(l); });
}

PeseeCarriere peseeCarriere(const EnrViande& v) {
  PeseeCarriere p;
  std::string* pieces[] = {&p.aptitude, &p.date, &p.mesures, &p.observation};
  int k = 0;
  Ecriture e;
  const DrapeauxPesee d = ecrirePesee(vue(v), {}, e, [&](std::string_view piece) { pieces[k++]->assign(piece); });
  p.ouvreSection = d.ouvreSection;
  p.listee = d.listee;
  return p;
}

// --- The dossier ----------------------------------------------------------------------------------

Dossier construireDossier(const FicheAnimal& a, const std::vector<std::string>& reproduction,
                          const std::vector<std::string>& sanitaire, const std::vector<PeseeCarriere>& pesees,
                          std::string_view dateDuJour) {
  // The rows of the lines given: two blanks first.
  std::deque<std::string> lignes;
  const auto ligne = [&](const std::string& l) -> std::string_view {
    return l.empty() ? std::string_view() : lignes.emplace_back(std::string(kMarge) + l);
  };
  std::vector<std::string_view> r, s;
  for (const auto& l : reproduction) r.push_back(lignes.emplace_back(std::string(kMarge) + l));
  for (const auto& l : sanitaire) s.push_back(lignes.emplace_back(std::string(kMarge) + l));
  std::vector<VuePesee> p;
  for (const auto& x : pesees)
    p.push_back({x.ouvreSection, x.listee, ligne(x.aptitude), x.date, x.mesures, ligne(x.observation), jourAge(texteEcrit(x.date))});
  Ecriture e;
  DossierEnCours d;
  ecrireDossier(a, r, s, p, jourAge(texteEcrit(dateDuJour)), e, d);
  return d.finir();  // a copy: its texts its own
}

// --- Reading the files ----------------------------------------------------------------------------

FicheAnimal lireFiche(int n) {
  FicheAnimal f;
  if (n < 1 || n > dernierAnimal()) return f;
  const Animal a = lireAnimal(n);
  lireIdentite(f, a.identite);
  lireGenea(f, a.genea);
  lireSortie(f, a.sortie);
  return f;
}

Historique lireHistorique(int numAnimal, std::string_view identifiant) {
  Historique h;
  parcourirRetenus<EnrRepro>(
      compteurs::Repro, {"NumNational", "NumAnimal"}, [&](const EnrRepro& r) { return estEvenementDe(r, numAnimal); },
      [&](int, const EnrRepro& r) { lignesEvenement(r, true, h.reproduction); });
  parcourirRetenus<EnrMedic>(
      compteurs::Medic, {"NumNational", "NumAnimal"},
      [&](const EnrMedic& m) {
        return !estSupprime(m.NumNational) && m.NumAnimal != 0 && rogneeVue(m.NumNational) == identifiant;
      },
      [&](int, const EnrMedic& m) { lignesIntervention(m, h.sanitaire); });
  parcourirRetenus<EnrViande>(
      compteurs::Viande, {"NumNational"},
      [&](const EnrViande& v) { return !estSupprime(v.NumNational) && rogneeVue(v.NumNational) == identifiant; },
      [&](int, const EnrViande& v) { h.pesees.push_back(peseeCarriere(v)); });
  return h;
}

void fixerPartageLecture(PartageLecture p) { partageLecture.store(p); }

void parcourirDossiers(bool sortis, std::string_view dateDuJour,
                       const std::function<bool(int, const FicheAnimal&, const Dossier*)>& recevoir) {
  const int dernier = dernierAnimal();
  if (dernier < 1) return;
  // Where cores are free, the weighings and the interventions are read and written by threads of
  // their own while this one does the events, and the fiches by another; each only touches what it
  // makes.
  const bool partager = coeursLibres();
  auto pesees_ = enParallele(partager, peseesTroupeau);
  auto sanitaire_ = enParallele(partager, interventionsTroupeau);
  FichesEnAvance fiches(dernier, partager);
  const LignesParCle reproduction = evenementsTroupeau();
  const LignesParCle sanitaire = sanitaire_.get();
  const PeseesTroupeau pesees = pesees_.get();
  const std::optional<long> aujourdhui = jourAge(texteEcrit(dateDuJour));

  Ecriture e;
  DossierEnCours d;
  std::vector<std::string_view> r, s;
  std::vector<VuePesee> p;
  // The weighings' look-up of the animal a few ahead, and the fiche of the next but one, are fetched
  // while this one's dossier is written.
  constexpr int kAvance = 8;
  for (int n = 1; n <= dernier; ++n) {
    if (const auto numero = fiches.numeroLu(n + kAvance); !numero.empty()) pesees.numeros.preparer(numero);
    fiches.preparer(n + 2);
    const auto& [f, numero] = fiches.place(n);
    if (!f.existe || (f.sorti && !sortis)) {
      if (!recevoir(n, f, nullptr)) return;
      continue;
    }
    r.clear();
    reproduction.pourChaque(n, [&](std::uint32_t i, std::uint32_t fin, std::uint32_t) {
      for (; i < fin; ++i) r.push_back(reproduction.lignes.ligne(i));
    });
    s.clear();
    sanitaire.pourChaque(n, [&](std::uint32_t i, std::uint32_t fin, std::uint32_t) {
      for (; i < fin; ++i) s.push_back(sanitaire.lignes.ligne(i));
    });
    p.clear();
    pesees.pieces.pourChaque(pesees.numeros.trouver(numero), [&](std::uint32_t i, std::uint32_t, std::uint32_t k) {
      const auto& l = pesees.pieces.lignes;
      p.push_back({pesees.drapeaux[k].ouvreSection, pesees.drapeaux[k].listee, l.ligne(i), l.ligne(i + 1), l.ligne(i + 2),
                   l.ligne(i + 3), pesees.jours[k]});
    });
    ecrireDossier(f, r, s, p, aujourdhui, e, d);
    if (!recevoir(n, f, &d.finir())) return;
  }
}

}  // namespace korvel::carriere
