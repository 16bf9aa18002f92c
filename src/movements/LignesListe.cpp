#include "LignesListe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <initializer_list>
#include <utility>

#include "ChampsBruts.h"
#include "Dates.h"
#include "NumeroNational.h"
#include "NumerosTextes.h"
#include "Octets.h"
#include "Texte.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "TriGrille.h"

namespace korvel::mouvements {
namespace {


// The remarks of the rows (the birth's and the animal's in the identity record, the exit's): 200
// bytes each, most of them blank or alike. A row keeps their numbers, not their bytes: each text
// (its bytes up to its last that is not a blank) is numbered once for as long as the program runs,
// so that a number stands for the same text in every fill and two rows of the same bytes are rows
// of the same animal records.
const std::array<const char*, 2> kRemarquesIdentite = {"ObservationNaissance", "Observation"};
constexpr int kRemarques = 3;
NumerosTextes& remarquesListes() {
  static auto* t = [] {
    auto* n = new NumerosTextes(64);
    n->numero({});
    return n;
  }();
  return *t;
}

// The fields of `champs` but `sans`.
std::vector<std::string_view> champsSauf(const std::vector<std::string_view>& champs,
                                         const std::vector<std::string_view>& sans) {
  std::vector<std::string_view> c;
  for (std::string_view x : champs)
    if (std::find(sans.begin(), sans.end(), x) == sans.end()) c.push_back(x);
  return c;
}

// The bytes a row keeps: the fields its cells show in the identity, pedigree and exit records, one
// after the other, the remarks and the picture apart; then the numbers of its remarks and whether it
// has a picture. The identity's fields are kept with the few fields that lie between them, so that
// they are copied in three pieces rather than six; the fields the filters and searches read besides
// (the status, the seller) are read from the files, not kept.
const ui::PartLigne<EnrIdentite>& partIdentite() {
  static const ui::PartLigne<EnrIdentite> p = [] {
    std::vector<std::string_view> champs = champsSauf(
        lectureListe().identite, {kRemarquesIdentite[0], kRemarquesIdentite[1], "Statut", "OrigineAchat", "Reserve3"});
    for (std::string_view entre : {"HeureEntree", "PoidsEntree", "Passeport", "DatePasseport", "HeureNaissance",
                                   "PoidsNaissance"})
      champs.push_back(entre);
    return ui::PartLigne<EnrIdentite>(champs);
  }();
  return p;
}
const ui::PartLigne<EnrGenea>& partGenea() {
  static const ui::PartLigne<EnrGenea> p(lectureListe().genea, partIdentite().fin());
  return p;
}
const ui::PartLigne<EnrSortie>& partSortie() {
  static const ui::PartLigne<EnrSortie> p(champsSauf(lectureListe().sortie, {"Observation"}), partGenea().fin());
  return p;
}
// Where the remarks' numbers lie in a row, where its picture's mark does (1 when it has one, else
// 0), and the bytes a row keeps.
int debutRemarques() {
  static const int d = partSortie().fin();
  return d;
}
int placePhoto() { return debutRemarques() + kRemarques * static_cast<int>(sizeof(std::int32_t)); }
int octetsLigne() { return placePhoto() + 1; }
// The picture's name in the identity record, of which a row keeps whether it is not blank (its cell
// shows "*" then).
const Champ<EnrIdentite>& champPhoto() { return champ<EnrIdentite>("Reserve3"); }

// The remarks of the records: the column each shows, its place in its record (the identity's or
// the exit's).
struct Remarque {
  int colonne;
  int position, largeur;
  bool sortie;
};
const std::array<Remarque, kRemarques>& remarques() {
  static const std::array<Remarque, kRemarques> r = [] {
    const auto& naissance = champ<EnrIdentite>(kRemarquesIdentite[0]);
    const auto& observation = champ<EnrIdentite>(kRemarquesIdentite[1]);
    const auto& sortie = champ<EnrSortie>("Observation");
    return std::array<Remarque, kRemarques>{Remarque{26, naissance.position, naissance.largeur, false},
                                            Remarque{22, observation.position, observation.largeur, false},
                                            Remarque{33, sortie.position, sortie.largeur, true}};
  }();
  return r;
}
// The number of remark `k` of a row.
int numeroRemarque(const char* ligne, int k) {
  std::int32_t n = 0;
  std::memcpy(&n, ligne + debutRemarques() + k * static_cast<int>(sizeof n), sizeof n);
  return n;
}

// The last remark numbered of each column that is not blank (its field's bytes) and its number: the
// next record's remark, when it is not blank, is most often the same (the remark typed on a whole
// batch), found so without a look-up.
struct DernieresRemarques {
  std::array<std::string, kRemarques> champs;
  std::array<std::int32_t, kRemarques> numeros{};
};

// The row of an animal's records laid out in `ligne` (octetsLigne() bytes).
void copierLigne(const char* identite, const char* genea, const char* sortie, char* ligne) {
  static const ui::PartLigne<EnrIdentite>& pi = partIdentite();
  static const ui::PartLigne<EnrGenea>& pg = partGenea();
  static const ui::PartLigne<EnrSortie>& ps = partSortie();
  static const std::array<Remarque, kRemarques>& rs = remarques();
  static DernieresRemarques* dernieres = new DernieresRemarques;
  // As many blanks as the widest remark holds: most remarks are blank, number 0 (the empty text).
  static const std::string* blancs = [] {
    int l = 0;
    for (const Remarque& r : remarques()) l = std::max(l, r.largeur);
    return new std::string(static_cast<std::size_t>(l), ' ');
  }();
  pi.copier(identite, ligne);
  pg.copier(genea, ligne);
  ps.copier(sortie, ligne);
  char* numeros = ligne + debutRemarques();
  for (std::size_t k = 0; k < rs.size(); ++k) {
    const Remarque& r = rs[k];
    const char* champ = (r.sortie ? sortie : identite) + r.position;
    const auto largeur = static_cast<std::size_t>(r.largeur);
    std::int32_t n = 0;
    if (std::memcmp(champ, blancs->data(), largeur) != 0) {
      std::string& dernier = dernieres->champs[k];
      std::int32_t& numero = dernieres->numeros[k];
      if (dernier.size() != largeur || std::memcmp(dernier.data(), champ, largeur) != 0) {
        // The text: the field's bytes up to its last that is not a blank.
        dernier.assign(champ, largeur);
        numero = static_cast<std::int32_t>(
            remarquesListes().numero(std::string_view(champ, finSansBlancs(std::string_view(champ, largeur)))));
      }
      n = numero;
    }
    std::memcpy(numeros + k * sizeof n, &n, sizeof n);
  }
  static const Champ<EnrIdentite>& photo = champPhoto();
  static const int place = placePhoto();
  ligne[place] = ui::mesure::entreBlancs(identite + photo.position, static_cast<std::size_t>(photo.largeur)).fin > 0;
}

// The width of quatreChiffres(valeur) for a whole number.
qreal largeurQuatreChiffres(int valeur, const ui::MesureTextes& m) {
  char chiffres[16];
  char* p = chiffres;
  if (valeur < 0) *p++ = '-';
  const unsigned absolue = valeur < 0 ? 0u - static_cast<unsigned>(valeur) : static_cast<unsigned>(valeur);
  const auto r = std::to_chars(p, chiffres + sizeof chiffres, absolue);
  qreal l = 0;
  for (auto k = r.ptr - p; k < 4; ++k) l += m.table['0'];
  for (const char* c = chiffres; c < r.ptr; ++c) l += m.table[static_cast<unsigned char>(*c)];
  return l;
}

// The width of numeroAffiche(pays, numero).
qreal largeurNumeroAffiche(std::string_view pays, std::string_view numero, const ui::MesureTextes& m) {
  const std::string_view p = rognee(pays), n = rognee(numero);
  if (p.empty() || n.substr(0, p.size()) == p) return ui::largeurTexte(n, m);
  if (n.empty()) return ui::largeurTexte(p, m);
  return ui::largeurTexte(p, m) + ui::largeurTexte(" ", m) + ui::largeurTexte(n, m);
}

// What the measure of the rows keeps from one row to the next: room for decoded texts, and the
// width of each age's text (by its days, negative until measured) for the widths of `serie`.
struct MesureListe {
  explicit MesureListe(const std::string& dateDuJour) : ages(dateDuJour) {}
  AgesAuJour ages;
  std::string pays, numero, tampon;
  std::vector<qreal> largeursAges;
  std::uint64_t serie = 0;
  // The width of each remark (by its number, negative until measured), for the widths of
  // `serieRemarques`.
  std::vector<qreal> remarques;
  std::uint64_t serieRemarques = 0;
  // The birth dates met (their stored bytes) and the age in days each gives: a flock's animals are
  // born on a few hundred days.
  NumerosTextes naissances{64};
  std::vector<std::optional<long>> joursNaissances;
};

// The width of remark number `n` as its column shows it (0 when it cannot be wider than `auMoins`),
// measured once per remark for a known set of widths.
qreal largeurRemarque(int n, const ui::MesureTextes& m, qreal auMoins, MesureListe& e) {
  const std::string_view t = remarquesListes().texte(n);
  const auto mesurer = [&](qreal borne) { return ui::largeurTexteStocke(t.data(), static_cast<int>(t.size()), m, borne); };
  if (m.serie == 0) return mesurer(auMoins);
  if (e.serieRemarques != m.serie) {
    e.remarques.clear();
    e.serieRemarques = m.serie;
  }
  const auto k = static_cast<std::size_t>(n);
  if (k >= e.remarques.size()) e.remarques.resize(static_cast<std::size_t>(remarquesListes().nombre()), -1);
  qreal& l = e.remarques[k];
  if (l < 0) l = mesurer(0);
  return l;
}

// The width of texteAge(jours), measured once per age for a known set of widths.
qreal largeurAge(long jours, const ui::MesureTextes& m, MesureListe& e) {
  constexpr long kAgesRetenus = 65536;
  if (m.serie == 0 || jours < 0 || jours >= kAgesRetenus) return ui::largeurTexte(texteAge(jours), m);
  if (e.serie != m.serie) {
    e.largeursAges.clear();
    e.serie = m.serie;
  }
  // Room up to the oldest age met (a flock's animals are a few thousand days old at most).
  const auto k = static_cast<std::size_t>(jours);
  if (k >= e.largeursAges.size()) e.largeursAges.resize(k + 1, -1);
  qreal& l = e.largeursAges[k];
  if (l < 0) l = ui::largeurTexte(texteAge(jours), m);
  return l;
}

// How the widths of the texts ecrireLigneListe writes of a row are measured from its bytes, column
// by column: the stored texts it shows trimmed and the Integers it writes in decimal read in place,
// the other columns by a rule of their own (the national number as shown, the work number with four
// digits, the flags' words, the age, the exit's dates when present, the remarks by their numbers,
// the picture's mark). The columns not in `v` are not measured. The rules' room and the widths they
// keep belong to these rows alone.
std::shared_ptr<const ui::PlanMesure> planListe(const std::string& dateDuJour, FormatTravail travail,
                                                const ColonnesMesurees& v) {
  using Genre = ui::PlanMesure::Genre;
  using Place = std::pair<int, int>;
  auto e = std::make_shared<MesureListe>(dateDuJour);
  auto plan = std::make_shared<ui::PlanMesure>();
  plan->colonnes.resize(kColonnesListe);
  const auto placer = [&](int c, Genre genre, Place place = {0, 0}) {
    ui::PlanMesure::Colonne& x = plan->colonnes[static_cast<std::size_t>(c)];
    x.genre = genre;
    x.position = place.first;
    x.largeur = place.second;
  };
  const auto regle = [&](int c, auto r) {
    placer(c, Genre::Regle);
    plan->colonnes[static_cast<std::size_t>(c)].regle = std::move(r);
  };
  const auto identite = [](const char* nom) { return partIdentite().place(nom); };
  const auto sortie = [](const char* nom) { return partSortie().place(nom); };

  placer(0, Genre::Numero);
  regle(1, [e, pays = identite("CodePays"), numero = identite("NumNational")](
               const char* o, int, const ui::MesureTextes& m, qreal auMoins) {
    // A number that begins with its country code (most do), or without one, shows alone: with
    // widths in whole 64ths, measured in place as its stored text (the same sum).
    if (m.en64) {
      const char* p = o + pays.first;
      const char* n = o + numero.first;
      // Most often the code fills its field and the number's first bytes are the code's.
      bool plein = numero.second >= pays.second;
      for (int k = 0; plein && k < pays.second; ++k) plein = p[k] != ' ' && p[k] == n[k];
      if (plein) return ui::largeurTexteStocke(n, numero.second, m, auMoins);
      const auto bp = ui::mesure::entreBlancs(p, static_cast<std::size_t>(pays.second));
      const auto bn = ui::mesure::entreBlancs(n, static_cast<std::size_t>(numero.second));
      bool seul = bn.fin - bn.debut >= bp.fin - bp.debut;
      for (std::size_t k = 0; seul && k < bp.fin - bp.debut; ++k) seul = p[bp.debut + k] == n[bn.debut + k];
      if (seul) return ui::largeurTexteStocke(n + bn.debut, static_cast<int>(bn.fin - bn.debut), m, auMoins);
    }
    return largeurNumeroAffiche(ui::texteGarde(o + pays.first, pays.second, e->pays),
                                ui::texteGarde(o + numero.first, numero.second, e->numero), m);
  });
  if (travail == FormatTravail::Simple)
    placer(2, Genre::Entier, identite("Bande"));
  else
    regle(2, [bande = identite("Bande").first](const char* o, int, const ui::MesureTextes& m, qreal) {
      return largeurQuatreChiffres(entier16(o + bande), m);
    });
  // The columns showing a stored text trimmed.
  for (const auto& [c, nom] : std::initializer_list<std::pair<int, const char*>>{
           {3, "Ordre"},           {4, "Sexe"},           {5, "Race"},           {6, "Categorie"},
           {16, "Lot"},            {17, "Localisation1"}, {18, "Localisation2"}, {19, "TypeEntree"},
           {20, "DateEntree"},     {21, "Origine"},       {23, "DateNaissance"}, {25, "Intervenant"}})
    placer(c, Genre::Texte, identite(nom));
  const auto& numNational = champ<EnrAscendant>("NumNational");
  const auto& nom = champ<EnrAscendant>("Nom");
  const auto& race = champ<EnrAscendant>("Race");
  for (int k = 0; k < 2; ++k) {
    const int debut = partGenea().place("Ascendant", k).first;
    placer(7 + 3 * k, Genre::Texte, {debut + numNational.position, numNational.largeur});
    placer(8 + 3 * k, Genre::Texte, {debut + nom.position, nom.largeur});
    placer(9 + 3 * k, Genre::Texte, {debut + race.position, race.largeur});
  }
  placer(28, Genre::Texte, sortie("CategorieSortie"));
  placer(30, Genre::Texte, sortie("Destination"));
  regle(13, [destination = identite("Destination").first](const char* o, int, const ui::MesureTextes& m, qreal) {
    return ui::largeurTexte(entier16(o + destination) == 0 ? "Reproduction" : "Engraissement", m);
  });
  regle(14, [reserve1 = identite("Reserve1").first](const char* o, int, const ui::MesureTextes& m, qreal) {
    return ui::largeurTexte(entier16(o + reserve1) == 0 ? "Laitier" : "Allaitant", m);
  });
  placer(15, Genre::Entier, identite("Sevre"));
  regle(24, [notification = identite("Notification").first, date = identite("DateNotification")](
                const char* o, int, const ui::MesureTextes& m, qreal auMoins) {
    return entier16(o + notification) >= 1 ? ui::largeurTexteStocke(o + date.first, date.second, m, auMoins) : 0;
  });
  regle(27, [e, naissance = identite("DateNaissance")](const char* o, int, const ui::MesureTextes& m, qreal) -> qreal {
    const std::string_view date(o + naissance.first, static_cast<std::size_t>(naissance.second));
    // A blank date gives no age.
    if (ui::mesure::entreBlancs(date.data(), date.size()).fin == 0) return 0;
    const auto [k, nouvelle] = e->naissances.inserer(date);
    if (nouvelle) e->joursNaissances.push_back(e->ages.jours(ui::texteGarde(date.data(), naissance.second, e->tampon)));
    const auto& age = e->joursNaissances[static_cast<std::size_t>(k)];
    return age ? largeurAge(*age, m, *e) : 0;
  });
  // The exit's dates, shown when they hold a date.
  for (const auto& [c, nom] : std::initializer_list<std::pair<int, const char*>>{
           {29, "DateSortie"}, {31, "DateNotification"}, {32, "DatePasseport"}})
    regle(c, [date = sortie(nom)](const char* o, int, const ui::MesureTextes& m, qreal auMoins) -> qreal {
      const qreal l = ui::largeurTexteStocke(o + date.first, date.second, m, auMoins);
      return l > 0 && datePresente(std::string_view(o + date.first, static_cast<std::size_t>(date.second))) ? l : 0;
    });
  for (int k = 0; k < kRemarques; ++k)
    regle(remarques()[static_cast<std::size_t>(k)].colonne,
          [e, k](const char* o, int, const ui::MesureTextes& m, qreal auMoins) {
            const int n = numeroRemarque(o, k);
            return n == 0 ? 0 : largeurRemarque(n, m, auMoins, *e);
          });
  regle(34, [photo = placePhoto()](const char* o, int, const ui::MesureTextes& m, qreal auMoins) -> qreal {
    // One text, "*": once it is measured, no row can be wider.
    const qreal l = ui::largeurTexte("*", m);
    return l > auMoins && o[photo] ? l : 0;
  });
  for (int c = 0; c < kColonnesListe; ++c)
    if (!v[static_cast<std::size_t>(c)]) plan->colonnes[static_cast<std::size_t>(c)] = {};
  return plan;
}

Animal animalVierge() {
  return {EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
}

void ajouterLigne(ui::LignesEnregistrements& l, int n, const char* identite, const char* genea, const char* sortie) {
  // The three parts, the remarks' numbers and the picture's mark fill the row's bytes whole.
  copierLigne(identite, genea, sortie, l.ajouterEntiere({n}));
}

// The fields of a row decoded into `a` (its other fields untouched).
void decoderLigne(const char* octets, Animal& a) {
  partIdentite().decoder(octets, a.identite);
  partGenea().decoder(octets, a.genea);
  partSortie().decoder(octets, a.sortie);
  std::string* textes[kRemarques] = {&a.identite.ObservationNaissance, &a.identite.Observation, &a.sortie.Observation};
  for (int k = 0; k < kRemarques; ++k) {
    const std::string_view t = remarquesListes().texte(numeroRemarque(octets, k));
    Disposition<EnrIdentite>::decoderTexte(t.data(), static_cast<int>(t.size()), *textes[k]);
  }
  // The picture's name stands for itself as its cell shows it.
  a.identite.Reserve3.assign(octets[placePhoto()] ? "*" : "");
}

// The animal's fields of `lecture` decoded from its records' bytes.
struct Decodeur {
  explicit Decodeur(const LectureAnimaux& lecture)
      : identite(dispositionReduite<EnrIdentite>(lecture.identite)),
        genea(dispositionReduite<EnrGenea>(lecture.genea)),
        sortie(dispositionReduite<EnrSortie>(lecture.sortie)),
        avecGenea(!lecture.genea.empty()),
        avecSortie(!lecture.sortie.empty()) {}
  const Animal& operator()(const char* i, const char* g, const char* s) {
    identite.decoder(i, a.identite);
    if (avecGenea) genea.decoder(g, a.genea);
    if (avecSortie) sortie.decoder(s, a.sortie);
    return a;
  }
  const Disposition<EnrIdentite>& identite;
  const Disposition<EnrGenea>& genea;
  const Disposition<EnrSortie>& sortie;
  bool avecGenea, avecSortie;
  Animal a = animalVierge();
};

// The fields a sort key of the lists reads on a column: the register's, with the lists' own keys
// of columns 1, 2 and 15.
LectureAnimaux lectureCle(int colonne) {
  LectureAnimaux l = lectureColonne(colonne);
  for (std::string_view champ : {"CodePays", "NumNational", "Bande", "Sevre"})
    if (std::find(l.identite.begin(), l.identite.end(), champ) == l.identite.end()) l.identite.push_back(champ);
  return l;
}

}  // namespace

LectureAnimaux lectureRecherche(int colonne) {
  LectureAnimaux l = lectureColonne(colonne);
  for (std::string_view champ : {"CodePays", "NumNational", "Bande", "Ordre", "Sexe", "Destination", "Reserve1", "Lot",
                                 "Origine", "OrigineAchat"})
    if (std::find(l.identite.begin(), l.identite.end(), champ) == l.identite.end()) l.identite.push_back(champ);
  return l;
}

std::shared_ptr<ui::LignesEnregistrements> nouvellesLignesListe(const std::string& dateDuJour, FormatTravail travail,
                                                                std::shared_ptr<ui::LignesEnregistrements> recyclage,
                                                                const ColonnesMesurees& mesurees) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnesListe;
  d->octets = octetsLigne();
  d->numeros = 1;
  d->ecrire = [date = dateDuJour, travail, a = animalVierge(), l = LigneListe{}](
                  const char* octets, const int* numeros, std::string* cellules) mutable {
    decoderLigne(octets, a);
    ecrireLigneListe(a, numeros[0], date, travail, l);
    for (int c = 0; c < kColonnesListe; ++c) cellules[c].swap(l[static_cast<std::size_t>(c)]);
  };
  auto plan = planListe(dateDuJour, travail, mesurees);
  d->mesurer = [plan](const char* octets, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                      qreal* l) { ui::mesurerSelonPlan(*plan, octets, numeros, m, plusLarges, l); };
  d->plan = std::move(plan);
  if (recyclage && recyclage.use_count() == 1) {
    recyclage->recommencer(std::move(d));
    return recyclage;
  }
  return std::make_shared<ui::LignesEnregistrements>(std::move(d));
}

std::shared_ptr<ui::LignesEnregistrements> lignesListe(const LectureAnimaux& lecture,
                                                       const std::function<bool(const Animal&)>& garder,
                                                       const std::string& dateDuJour, FormatTravail travail,
                                                       std::shared_ptr<ui::LignesEnregistrements> recyclage,
                                                       std::function<qreal(char16_t)> avance,
                                                       const ColonnesMesurees& mesurees) {
  auto lignes = nouvellesLignesListe(dateDuJour, travail, std::move(recyclage), mesurees);
  if (avance) lignes->mesurerEnAjoutant(std::move(avance));
  const int dernier = dernierAnimal();
  lignes->reserver(static_cast<std::size_t>(std::max(0, std::min(dernier, kNumeroMax))));
  Decodeur decoder(lecture);
  parcourirAnimauxOctets(dernier, lectureListe(), [&](int n, const char* i, const char* g, const char* s) {
    if (garder(decoder(i, g, s))) ajouterLigne(*lignes, n, i, g, s);
  });
  return lignes;
}

std::shared_ptr<ui::LignesEnregistrements> lignesListeReprises(const LectureAnimaux& lecture,
                                                               const std::function<bool(const Animal&)>& garder,
                                                               const std::string& dateDuJour, FormatTravail travail,
                                                               std::shared_ptr<ui::LignesEnregistrements> avant,
                                                               std::shared_ptr<ui::LignesEnregistrements> recyclage,
                                                               const ColonnesMesurees& mesurees) {
  const auto o = static_cast<std::size_t>(octetsLigne());
  const int gardees = avant->lignesGardees();
  const int dernier = dernierAnimal();
  // Each row read is laid out here and compared with the row at its place in `avant`; the new rows
  // are made only from the first that differs, beginning with the rows before it.
  std::vector<char> ligne(o);
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  int memes = 0;
  const auto commencer = [&] {
    lignes = nouvellesLignesListe(dateDuJour, travail, std::move(recyclage), mesurees);
    lignes->reserver(static_cast<std::size_t>(std::max(0, std::min(dernier, kNumeroMax))));
    for (int r = 0; r < memes; ++r) std::memcpy(lignes->ajouterEntiere({avant->numeroDeRangee(r)}), avant->octetsDeRangee(r), o);
  };
  Decodeur decoder(lecture);
  parcourirAnimauxOctets(dernier, lectureListe(), [&](int n, const char* i, const char* g, const char* s) {
    if (!garder(decoder(i, g, s))) return;
    if (!lignes) {
      if (memes < gardees && avant->numeroDeRangee(memes) == n) {
        copierLigne(i, g, s, ligne.data());
        if (std::memcmp(ligne.data(), avant->octetsDeRangee(memes), o) == 0) {
          ++memes;
          return;
        }
      }
      commencer();
    }
    ajouterLigne(*lignes, n, i, g, s);
  });
  if (!lignes && memes == gardees) {
    std::vector<int> ordre(static_cast<std::size_t>(gardees));
    for (int r = 0; r < gardees; ++r) ordre[static_cast<std::size_t>(r)] = r;
    avant->ordonner(std::move(ordre));
    return avant;
  }
  if (!lignes) commencer();
  lignes->reprendreLargeurs(*avant);
  return lignes;
}

std::shared_ptr<ui::LignesEnregistrements> lignesListeTrieesReprises(const std::vector<int>& numeros, int colonne,
                                                                      bool croissant, const std::string& dateDuJour,
                                                                      const std::shared_ptr<ui::LignesEnregistrements>& avant) {
  if (!avant) return nullptr;
  const auto o = static_cast<std::size_t>(octetsLigne());
  // The adding place of each animal's row in `avant`.
  std::vector<int> place(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (int r = 0; r < avant->lignesGardees(); ++r)
    if (const int n = avant->numeroDeRangee(r); n >= 1 && n <= kNumeroMax && place[static_cast<std::size_t>(n)] < 0)
      place[static_cast<std::size_t>(n)] = r;
  // Each animal's key read from the files, and its row there compared with its row in `avant`.
  std::vector<int> indice(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  std::vector<std::string> cles;
  cles.reserve(numeros.size());
  std::vector<char> ligne(o);
  bool memes = true;
  Decodeur decoder(lectureCle(colonne));
  const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
  parcourirAnimauxNumerosOctets(numeros, lectureListe(), [&](int n, const char* i, const char* g, const char* s) {
    if (!memes || estSupprime(texteStocke(i, numero))) return;
    auto k = cleListe(decoder(i, g, s), colonne, dateDuJour);
    if (!k) return;
    const int r = place[static_cast<std::size_t>(n)];
    if (r >= 0) copierLigne(i, g, s, ligne.data());
    if (r < 0 || std::memcmp(ligne.data(), avant->octetsDeRangee(r), o) != 0) {
      memes = false;
      return;
    }
    indice[static_cast<std::size_t>(n)] = static_cast<int>(cles.size());
    cles.push_back(std::move(*k));
  });
  if (!memes) return nullptr;
  // The keys in the grid's order, as the sort takes the rows.
  std::vector<std::pair<std::string, int>> parLigne;
  parLigne.reserve(cles.size());
  for (int n : numeros) {
    const int i = n >= 1 && n <= kNumeroMax ? indice[static_cast<std::size_t>(n)] : -1;
    if (i >= 0) parLigne.emplace_back(cles[static_cast<std::size_t>(i)], place[static_cast<std::size_t>(n)]);
  }
  avant->ordonner(ui::ordreDeTri(parLigne, croissant));
  return avant;
}

std::shared_ptr<ui::LignesEnregistrements> lignesListeTriees(const std::vector<int>& numeros, int colonne,
                                                             bool croissant, const std::string& dateDuJour,
                                                             std::shared_ptr<ui::LignesEnregistrements> recyclage,
                                                             std::function<qreal(char16_t)> avance,
                                                             const ColonnesMesurees& mesurees) {
  auto lignes = nouvellesLignesListe(dateDuJour, FormatTravail::QuatreChiffres, std::move(recyclage), mesurees);
  if (avance) lignes->mesurerEnAjoutant(std::move(avance));
  // Each animal's key and row, read once from the files.
  std::vector<int> indice(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  std::vector<std::string> cles;
  cles.reserve(numeros.size());
  lignes->reserver(numeros.size());
  Decodeur decoder(lectureCle(colonne));
  const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
  parcourirAnimauxNumerosOctets(numeros, lectureListe(), [&](int n, const char* i, const char* g, const char* s) {
    if (estSupprime(texteStocke(i, numero))) return;
    auto k = cleListe(decoder(i, g, s), colonne, dateDuJour);
    if (!k) return;
    indice[static_cast<std::size_t>(n)] = lignes->lignesGardees();
    cles.push_back(std::move(*k));
    ajouterLigne(*lignes, n, i, g, s);
  });
  // The keys in the grid's order, as the sort takes the rows.
  std::vector<std::pair<std::string, int>> parLigne;
  parLigne.reserve(cles.size());
  for (int n : numeros) {
    const int i = n >= 1 && n <= kNumeroMax ? indice[static_cast<std::size_t>(n)] : -1;
    if (i >= 0) parLigne.emplace_back(cles[static_cast<std::size_t>(i)], i);
  }
  lignes->ordonner(ui::ordreDeTri(parLigne, croissant));
  return lignes;
}

}  // namespace korvel::mouvements
