#include "DossierCarriere.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <memory>

#include "Animaux.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "Extrait.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::carriere {
namespace {

// Widths of the fields shown at their full stored width.
constexpr std::size_t kLargeurDate = 10;
constexpr std::size_t kLargeurNumero = 20;
constexpr std::size_t kLargeurLibelle = 40;

// A stored text as shown, trimmed.
std::string_view rogneeVue(std::string_view s) {
  s = texteEcrit(s);
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string rognee(std::string_view s) { return std::string(rogneeVue(s)); }

// --- Writing the pieces of a line -----------------------------------------------------------------
// The lines are written piece by piece into texts whose storage is used again from one line (or one
// dossier) to the next: the printing of every dossier writes some 650,000 lines.

// A stored text as shown at its full width: up to its first zero byte, cut or filled out with blanks
// to `largeur` characters (completerA).
void ajouterPleine(std::string& t, std::string_view s, std::size_t largeur) {
  s = texteEcrit(s);
  std::size_t compte = 0, i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (compte == largeur) break;
    ++compte;
  }
  t.append(s.data(), i);
  t.append(largeur - compte, ' ');
}

void ajouterEntier(std::string& t, long v) {
  char b[24];
  const auto fin = std::to_chars(b, b + sizeof b, v).ptr;
  t.append(b, static_cast<std::size_t>(fin - b));
}

void ajouterDeuxChiffresAuMoins(std::string& t, long v) {
  if (v < 0) {
    t.push_back('-');
    v = -v;
  }
  if (v < 10) t.push_back('0');
  ajouterEntier(t, v);
}

// The leading number of a stored text right-aligned in four places.
void ajouterQuatrePlaces(std::string& t, std::string_view s) {
  const std::string n = texteNombreEnTete(texteEcrit(s));
  if (n.size() < 4) t.append(4 - n.size(), ' ');
  t.append(n);
}

// The age piece of a birth or weighing line: nothing when either date is absent or not a date.
void ajouterAge(std::string& t, const std::string& age) {
  if (!age.empty()) t.append("    Age : ").append(age);
}

// Lines written one after another into one text, each known by where it ends: the lines of a
// whole file's records without a string per line.
class SuiteLignes {
 public:
  // Begins a line: what is appended to the text returned, until finir() or oublier(), is the line.
  std::string& commencer() {
    debut_ = texte_.size();
    return texte_;
  }
  // The line begun, as written so far.
  std::string_view enCours() const { return std::string_view(texte_).substr(debut_); }
  void finir() { fins_.push_back(static_cast<std::uint32_t>(texte_.size())); }
  void oublier() { texte_.resize(debut_); }

  std::size_t nombre() const { return fins_.size(); }
  std::string_view ligne(std::size_t i) const {
    const std::uint32_t debut = i == 0 ? 0 : fins_[i - 1];
    return std::string_view(texte_).substr(debut, fins_[i] - debut);
  }
  std::vector<std::string> toutes() const {
    std::vector<std::string> l;
    for (std::size_t i = 0; i < nombre(); ++i) l.emplace_back(ligne(i));
    return l;
  }

 private:
  std::string texte_;
  std::vector<std::uint32_t> fins_;
  std::size_t debut_ = 0;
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

void ecrireEvenement(const VueEvenement& r, bool avecAgneaux, SuiteLignes& s) {
  std::string& a = s.commencer();
  ajouterPleine(a, r.evenement, kLargeurLibelle);
  a.append("    le ");
  ajouterPleine(a, r.dateEvenement, kLargeurDate);
  if (r.typeEvenement == 9) {
    a.append("  (Rang : ");
    ajouterEntier(a, r.rangAgnelage);
    a.append(")    ");
  }
  if (r.typeEvenement >= 2 && r.typeEvenement <= 4)
    a.append("    Père : ")
        .append(rogneeVue(r.numNationalPere))
        .append("    ")
        .append(rogneeVue(r.reserve1))
        .append("    ")
        .append(rogneeVue(r.racePere));
  s.finir();

  if (avecAgneaux && r.nbAgneaux > 0) {
    std::string& b = s.commencer();
    b.append("    Nb agneaux : ");
    ajouterEntier(b, r.nbAgneaux);
    b.append("   Identités : ").append(rogneeVue(r.identitesAgneaux));
    s.finir();
  }

  std::string& suite = s.commencer();
  if (!rogneeVue(r.intervenant).empty()) ajouterPleine(suite, r.intervenant, kLargeurLibelle);
  if (r.numMedic > 0) suite.append("    Intervention");
  if (r.numOrdo > 0) {
    suite.append("    Ordonnance : ");
    ajouterEntier(suite, r.numOrdo);
  }
  if (rogneeVue(s.enCours()).empty()) s.oublier();
  else s.finir();

  if (const auto obs = rogneeVue(r.observation); !obs.empty()) {
    s.commencer().append(obs);
    s.finir();
  }
}

void ecrireIntervention(const VueIntervention& m, SuiteLignes& s) {
  std::string& a = s.commencer();
  ajouterPleine(a, m.objet, kLargeurLibelle);
  a.append("    le ");
  ajouterPleine(a, m.dateInter, kLargeurDate);
  s.finir();

  std::string& b = s.commencer();
  if (const auto o = rogneeVue(m.numOrdonnance); !o.empty()) b.append("Ordonnance : ").append(o);
  if (const auto x = rogneeVue(m.analyses); !x.empty()) b.append("    Analyses : ").append(x);
  if (rogneeVue(s.enCours()).empty()) s.oublier();
  else s.finir();

  if (const auto obs = rogneeVue(m.observation); !obs.empty()) {
    s.commencer().append(obs);
    s.finir();
  }
  if (const auto i = rogneeVue(m.intervenant); !i.empty()) {
    s.commencer().append("Intervenant : ").append(i);
    s.finir();
  }
}

// A weighing as four pieces, each written whether empty or not: its aptitude line, its date, the end
// of its weighing line, its remark (the last three empty when it has no weighing line).
struct DrapeauxPesee {
  bool ouvreSection = false, listee = false;
};
constexpr std::size_t kPiecesPesee = 4;

DrapeauxPesee ecrirePesee(const VuePeseeEnregistree& v, SuiteLignes& s) {
  DrapeauxPesee d;
  const bool aptitude = !rogneeVue(v.aptitude).empty();
  d.ouvreSection = aptitude || nombreEnTete(texteEcrit(v.gmq)) != 0;
  std::string& a = s.commencer();
  if (aptitude) {
    a.append("Aptitudes : ");
    ajouterPleine(a, v.aptitude, kLargeurLibelle);
    a.append("    ");
    ajouterEntier(a, v.niveau);
  }
  s.finir();
  d.listee = !rogneeVue(v.poidsIndividuel).empty();
  std::string& date = s.commencer();
  if (d.listee) date.append(texteEcrit(v.datePesee));
  s.finir();
  std::string& m = s.commencer();
  if (d.listee) {
    m.append("    ");
    ajouterQuatrePlaces(m, v.poidsIndividuel);
    m.append(" kg    (Ecart/Type : ");
    ajouterQuatrePlaces(m, v.ecartPoids);
    m.append(" kg)    GMQ : ");
    ajouterQuatrePlaces(m, v.gmq);
  }
  s.finir();
  std::string& o = s.commencer();
  if (d.listee) o.append(rogneeVue(v.observation));
  s.finir();
  return d;
}

// --- The dossier ----------------------------------------------------------------------------------

// What the dossier shows of one weighing, as views.
struct VuePesee {
  bool ouvreSection = false, listee = false;
  std::string_view aptitude, date, mesures, observation;
};

// The rows of the dossier being built. Its rows keep their storage from one dossier to the next,
// and so do those a shorter dossier leaves over.
class DossierEnCours {
 public:
  void commencer() { n_ = 0; }
  // A new row: its text, empty, to be written.
  std::string& ligne(std::uint32_t fond) {
    if (n_ == lignes_.size()) {
      if (reserve_.empty()) {
        lignes_.emplace_back();
      } else {
        lignes_.push_back(std::move(reserve_.back()));
        reserve_.pop_back();
      }
    }
    LigneDossier& l = lignes_[n_++];
    l.fond = fond;
    l.texte.clear();
    return l.texte;
  }
  // A new row of content: its two leading blanks written.
  std::string& contenu() { return ligne(0).append("  ", 2); }
  // The last row written, taken back.
  void retirer() { --n_; }
  std::string_view derniere() const { return lignes_[n_ - 1].texte; }

  const Dossier& finir() {
    while (lignes_.size() > n_) {
      reserve_.push_back(std::move(lignes_.back()));
      lignes_.pop_back();
    }
    return lignes_;
  }

 private:
  Dossier lignes_;
  std::vector<LigneDossier> reserve_;
  std::size_t n_ = 0;
};

void ecrireDossier(const FicheAnimal& a, const std::vector<std::string_view>& reproduction,
                   const std::vector<std::string_view>& sanitaire, const std::vector<VuePesee>& pesees,
                   const AgesAuJour& aujourdhui, DossierEnCours& d) {
  d.commencer();

  // IDENTITE
  d.ligne(0).append("  IDENTITE");
  const char premiere = a.sexe.empty() ? '\0' : a.sexe.front();
  const char* sexe = premiere == 'F' ? "Femelle" : premiere == 'M' ? "Mâle" : "";
  {
    std::string& t = d.contenu();
    t.append(rogneeVue(a.numNational)).append("    ");
    ajouterDeuxChiffresAuMoins(t, a.bande);
    t.append("    ").append(rogneeVue(a.ordre)).append("    ").append(sexe).append("    ");
    t.append(rogneeVue(a.race)).append("    ").append(rogneeVue(a.categorie)).append("    ");
    if (a.inscription == 1) t.append("(Inscription)");
  }
  d.contenu().append(a.destination == 0 ? "  Repro" : "  Engraissement").append("    ");
  const char* const parents[2] = {"Mère : ", "Père : "};
  for (int p = 0; p < 2; ++p) {
    const auto& x = a.parents[p];
    std::string& t = d.contenu();
    t.append(parents[p]);
    ajouterPleine(t, x.numNational, kLargeurNumero);
    t.append("    ");
    ajouterPleine(t, x.nom, kLargeurLibelle);
    t.append("    ");
    ajouterPleine(t, x.race, kLargeurLibelle);
  }
  d.contenu().append("Origine :     le ").append(rogneeVue(a.dateEntree)).append("    ").append(rogneeVue(a.origine));
  {
    std::string& t = d.contenu();
    t.append("Naissance le ");
    ajouterPleine(t, a.dateNaissance, kLargeurDate);
    if (const auto poids = rogneeVue(a.poidsNaissance); !poids.empty()) t.append("    (Poids : ").append(poids).append(" Kg)");
    if (const auto i = rogneeVue(a.intervenant); !i.empty()) t.append("    ").append(i);
    ajouterAge(t, aujourdhui.texte(texteEcrit(a.dateNaissance)));
    if (a.sevre == 0) t.append("    A sevrer");
  }
  if (const auto cat = rogneeVue(a.categorieSortie); !cat.empty())
    d.contenu().append(cat).append("    le ").append(rogneeVue(a.dateSortie)).append("    ").append(rogneeVue(a.destinationSortie));
  d.contenu();

  // LOCALISATION
  d.ligne(kFondLocalisation).append("  LOCALISATION");
  d.contenu().append(rogneeVue(a.lot)).append("    ").append(rogneeVue(a.localisation1)).append("    ").append(rogneeVue(a.localisation2));
  if (rogneeVue(d.derniere()).empty()) d.retirer();
  d.contenu();

  // REPRODUCTION
  d.ligne(kFondReproduction).append("  REPRODUCTION");
  for (const auto l : reproduction) d.contenu().append(l);
  d.contenu();

  // SANITAIRE (no blank row after it)
  d.ligne(kFondSanitaire).append("  SANITAIRE");
  for (const auto l : sanitaire) d.contenu().append(l);

  // PRODUCTION VIANDE, only when a weighing has an aptitude or a GMQ: aptitudes first, then the
  // weighing lines.
  if (std::none_of(pesees.begin(), pesees.end(), [](const VuePesee& p) { return p.ouvreSection; })) return;
  d.contenu();
  d.ligne(kFondViande).append("  PRODUCTION VIANDE");
  for (const auto& p : pesees)
    if (!p.aptitude.empty()) d.contenu().append(p.aptitude);
  for (const auto& p : pesees) {
    if (!p.listee) continue;
    std::string& t = d.contenu();
    t.append("Pesée le ");
    ajouterPleine(t, p.date, kLargeurDate);
    ajouterAge(t, ageAnimal(texteEcrit(a.dateNaissance), texteEcrit(p.date)));
    t.append(p.mesures);
    if (!p.observation.empty()) d.contenu().append(p.observation);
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

// The records of a whole file shared out by key (an animal's record number, or the index of a
// national number), each record kept with its lines: the lines of a key's records, in file order.
class LignesParCle {
 public:
  SuiteLignes lignes;

  // The record whose lines were written from line `premiere` to the last line written, under `cle`.
  void garder(int cle, std::size_t premiere, std::uint8_t drapeaux = 0) {
    cles_.push_back(cle);
    premieres_.push_back(static_cast<std::uint32_t>(premiere));
    drapeaux_.push_back(drapeaux);
  }
  // Once every record is kept: the records of each key from 0 to `nombreCles` - 1 found together,
  // in file order.
  void repartir(int nombreCles) {
    premieres_.push_back(static_cast<std::uint32_t>(lignes.nombre()));
    debuts_.assign(static_cast<std::size_t>(nombreCles) + 1, 0);
    for (int c : cles_) ++debuts_[static_cast<std::size_t>(c) + 1];
    for (std::size_t k = 1; k < debuts_.size(); ++k) debuts_[k] += debuts_[k - 1];
    std::vector<std::uint32_t> places(debuts_.begin(), debuts_.end() - 1);
    ordre_.resize(cles_.size());
    for (std::size_t e = 0; e < cles_.size(); ++e) ordre_[places[static_cast<std::size_t>(cles_[e])]++] = static_cast<std::uint32_t>(e);
  }

  // `visiter(premiere, fin, drapeaux)` for each record of `cle`, its lines premiere to fin - 1.
  template <class Visiteur>
  void pourChaque(int cle, Visiteur&& visiter) const {
    if (cle < 0 || static_cast<std::size_t>(cle) + 1 >= debuts_.size()) return;
    for (std::uint32_t i = debuts_[static_cast<std::size_t>(cle)]; i < debuts_[static_cast<std::size_t>(cle) + 1]; ++i) {
      const std::uint32_t e = ordre_[i];
      visiter(premieres_[e], premieres_[e + 1], drapeaux_[e]);
    }
  }

 private:
  std::vector<int> cles_;
  std::vector<std::uint32_t> premieres_;  // one more than the records kept once shared out
  std::vector<std::uint8_t> drapeaux_;
  std::vector<std::uint32_t> debuts_, ordre_;
};

// Distinct texts numbered from 0 in the order first met, found again by an open-addressed table.
class NumerosTextes {
 public:
  explicit NumerosTextes(std::size_t attendus) {
    std::size_t n = 16;
    while (n < 2 * attendus) n *= 2;
    cases_.assign(n, -1);
  }
  // The number of `t`, given it when it is new; `t` must outlive the table.
  int numero(std::string_view t) {
    std::size_t i = caseDe(t);
    if (cases_[i] < 0) {
      cases_[i] = static_cast<int>(textes_.size());
      textes_.push_back(t);
    }
    return cases_[i];
  }
  // The number of `t`; -1 when it was never met.
  int trouver(std::string_view t) const { return cases_[caseDe(t)]; }
  int nombre() const { return static_cast<int>(textes_.size()); }

 private:
  std::size_t caseDe(std::string_view t) const {
    const std::size_t masque = cases_.size() - 1;
    std::size_t i = std::hash<std::string_view>{}(t) & masque;
    while (cases_[i] >= 0 && textes_[static_cast<std::size_t>(cases_[i])] != t) i = (i + 1) & masque;
    return i;
  }
  std::vector<int> cases_;
  std::vector<std::string_view> textes_;
};

// The bytes the dossiers show of the animals' own records, kept for the whole flock (row n for
// animal n), and each animal's national number numbered for the weighings' join.
class FichesTroupeau {
 public:
  explicit FichesTroupeau(int dernier) : numeros_(static_cast<std::size_t>(dernier)) {
    const std::size_t lignes = static_cast<std::size_t>(dernier) + 1;
    identites_.reset(new char[lignes * static_cast<std::size_t>(partIdentite().longueur())]);
    genea_.reset(new char[lignes * static_cast<std::size_t>(partGenea().longueur())]);
    sorties_.reset(new char[lignes * static_cast<std::size_t>(partSortie().longueur())]);
    const auto borne = [&](const auto& f) { return std::min(dernier, f.nombreEnregistrements()); };
    const FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
    identitesLues_ = borne(identites);
    identites.parcourirOctets(identitesLues_, [&](int n, const char* slot) { partIdentite().copier(slot, identite(n)); });
    // The pedigree and exit records past the end of their files are blank, as a single read gives them.
    const FichierEnregistrements<EnrGenea> genea(chemins::Genea);
    const int geneaLues = borne(genea);
    genea.parcourirOctets(geneaLues, [&](int n, const char* slot) { partGenea().copier(slot, ligneGenea(n)); });
    for (int n = geneaLues + 1; n <= dernier; ++n) partGenea().copier(EnrGenea::disposition().imageVierge().data(), ligneGenea(n));
    const FichierEnregistrements<EnrSortie> sorties(chemins::Sorties);
    const int sortiesLues = borne(sorties);
    sorties.parcourirOctets(sortiesLues, [&](int n, const char* slot) { partSortie().copier(slot, ligneSortie(n)); });
    for (int n = sortiesLues + 1; n <= dernier; ++n)
      partSortie().copier(EnrSortie::disposition().imageVierge().data(), ligneSortie(n));

    const Champ<EnrIdentite>& numNational = *partIdentite().disposition().champ("NumNational");
    numeroAnimal_.assign(lignes, -1);
    for (int n = 1; n <= identitesLues_; ++n)
      numeroAnimal_[static_cast<std::size_t>(n)] = numeros_.numero(rogneeVue(texteStocke(identite(n), numNational)));
  }

  // The fiche of animal n, its storage used again.
  void lire(int n, FicheAnimal& f) {
    if (n <= identitesLues_) {
      partIdentite().decoder(identite(n), identite_);
      lireIdentite(f, identite_);
    } else {
      f = FicheAnimal{};
    }
    partGenea().decoder(ligneGenea(n), genea0_);
    lireGenea(f, genea0_);
    partSortie().decoder(ligneSortie(n), sortie_);
    lireSortie(f, sortie_);
  }

  // The national numbers met in the identity file, numbered; the number of animal n's (-1 when its
  // identity record lies past the file).
  const NumerosTextes& numeros() const { return numeros_; }
  int numeroAnimal(int n) const { return numeroAnimal_[static_cast<std::size_t>(n)]; }

 private:
  static const Extrait<EnrIdentite>& partIdentite() {
    static const Extrait<EnrIdentite> e({"NumNational", "Bande", "Ordre", "Sexe", "Race", "Categorie", "Destination",
                                         "DateEntree", "Origine", "DateNaissance", "PoidsNaissance", "Intervenant", "Sevre",
                                         "Lot", "Localisation1", "Localisation2"});
    return e;
  }
  static const Extrait<EnrGenea>& partGenea() {
    static const Extrait<EnrGenea> e({"Ascendant", "ReserveEntier1"});
    return e;
  }
  static const Extrait<EnrSortie>& partSortie() {
    static const Extrait<EnrSortie> e({"CategorieSortie", "Destination", "DateSortie"});
    return e;
  }
  char* identite(int n) const { return identites_.get() + static_cast<std::size_t>(n) * static_cast<std::size_t>(partIdentite().longueur()); }
  char* ligneGenea(int n) const { return genea_.get() + static_cast<std::size_t>(n) * static_cast<std::size_t>(partGenea().longueur()); }
  char* ligneSortie(int n) const { return sorties_.get() + static_cast<std::size_t>(n) * static_cast<std::size_t>(partSortie().longueur()); }

  int identitesLues_ = 0;
  std::unique_ptr<char[]> identites_, genea_, sorties_;
  NumerosTextes numeros_;
  std::vector<int> numeroAnimal_;
  EnrIdentite identite_ = EnrIdentite::disposition().vierge();
  EnrGenea genea0_ = EnrGenea::disposition().vierge();
  EnrSortie sortie_ = EnrSortie::disposition().vierge();
};

// The events of the whole file under the female's record number, without their lambs line.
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
    ecrireEvenement(v, false, l.lignes);
    l.garder(n, premiere);
  });
  l.repartir(kNumeroMax + 1);
  return l;
}

// The interventions of the whole file under the animal's record number.
LignesParCle interventionsTroupeau() {
  static const Champ<EnrMedic>&numAnimal = champ<EnrMedic>("NumAnimal"), &numNational = champ<EnrMedic>("NumNational"),
                       &objet = champ<EnrMedic>("Objet"), &dateInter = champ<EnrMedic>("DateInter"),
                       &numOrdonnance = champ<EnrMedic>("NumOrdonnance"), &analyses = champ<EnrMedic>("Analyses"),
                       &observation = champ<EnrMedic>("Observation"), &intervenant = champ<EnrMedic>("Intervenant");
  LignesParCle l;
  TextesSlot textes;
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
    ecrireIntervention(v, l.lignes);
    l.garder(n, premiere);
  });
  l.repartir(kNumeroMax + 1);
  return l;
}

// The weighings of the whole file under the number of their national number among the animals'
// (`fiches`); those of a number no animal carries are left out.
LignesParCle peseesTroupeau(const FichesTroupeau& fiches) {
  static const Champ<EnrViande>&numNational = champ<EnrViande>("NumNational"), &aptitude = champ<EnrViande>("Aptitude"),
                        &niveau = champ<EnrViande>("Niveau"), &datePesee = champ<EnrViande>("DatePesee"),
                        &poidsIndividuel = champ<EnrViande>("PoidsIndividuel"), &ecartPoids = champ<EnrViande>("EcartPoids"),
                        &gmq = champ<EnrViande>("Gmq"), &observation = champ<EnrViande>("Observation");
  LignesParCle l;
  TextesSlot textes;
  const Compteur& c = compteurs::Viande;
  FichierEnregistrements<EnrViande>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int, const char* slot) {
    const std::string_view numero = texteBrut(slot, numNational);
    if (estSupprime(numero)) return;
    const int cle = fiches.numeros().trouver(rogneeVue(numero));
    if (cle < 0) return;
    textes.recommencer();
    const VuePeseeEnregistree v{textes.texte(slot, aptitude),   textes.texte(slot, datePesee),
                                textes.texte(slot, poidsIndividuel), textes.texte(slot, ecartPoids),
                                textes.texte(slot, gmq),        textes.texte(slot, observation),
                                entierBrut(slot, niveau)};
    const std::size_t premiere = l.lignes.nombre();
    const DrapeauxPesee d = ecrirePesee(v, l.lignes);
    l.garder(cle, premiere, static_cast<std::uint8_t>((d.ouvreSection ? 1 : 0) | (d.listee ? 2 : 0)));
  });
  l.repartir(fiches.numeros().nombre());
  return l;
}

}  // namespace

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
  std::string r;
  ajouterDeuxChiffresAuMoins(r, v);
  return r;
}

// --- What the dossier shows of each record --------------------------------------------------------

std::string FicheAnimal::identifiant() const { return rognee(numNational); }

void lireIdentite(FicheAnimal& f, const EnrIdentite& i) {
  f.existe = !jamaisEcrit(i.NumNational);
  f.numNational = texteEcrit(i.NumNational);
  f.bande = i.Bande;
  f.ordre = texteEcrit(i.Ordre);
  f.sexe = texteEcrit(i.Sexe);
  f.race = texteEcrit(i.Race);
  f.categorie = texteEcrit(i.Categorie);
  f.destination = i.Destination;
  f.dateEntree = texteEcrit(i.DateEntree);
  f.origine = texteEcrit(i.Origine);
  f.dateNaissance = texteEcrit(i.DateNaissance);
  f.poidsNaissance = texteEcrit(i.PoidsNaissance);
  f.intervenant = texteEcrit(i.Intervenant);
  f.sevre = i.Sevre;
  f.lot = texteEcrit(i.Lot);
  f.localisation1 = texteEcrit(i.Localisation1);
  f.localisation2 = texteEcrit(i.Localisation2);
}

void lireGenea(FicheAnimal& f, const EnrGenea& g) {
  for (int p = 0; p < 2; ++p) {
    const EnrAscendant& a = g.Ascendant[static_cast<std::size_t>(p)];
    f.parents[p].numNational = texteEcrit(a.NumNational);
    f.parents[p].nom = texteEcrit(a.Nom);
    f.parents[p].race = texteEcrit(a.Race);
  }
  f.inscription = g.ReserveEntier1;
}

void lireSortie(FicheAnimal& f, const EnrSortie& s) {
  f.categorieSortie = texteEcrit(s.CategorieSortie);
  f.dateSortie = texteEcrit(s.DateSortie);
  f.destinationSortie = texteEcrit(s.Destination);
  f.sorti = datePresente(f.dateSortie);
}

void lignesEvenement(const EnrRepro& r, bool avecAgneaux, std::vector<std::string>& lignes) {
  SuiteLignes s;
  ecrireEvenement(vue(r), avecAgneaux, s);
  for (auto& l : s.toutes()) lignes.push_back(std::move(l));
}

void lignesIntervention(const EnrMedic& m, std::vector<std::string>& lignes) {
  SuiteLignes s;
  ecrireIntervention(vue(m), s);
  for (auto& l : s.toutes()) lignes.push_back(std::move(l));
}

PeseeCarriere peseeCarriere(const EnrViande& v) {
  SuiteLignes s;
  const DrapeauxPesee d = ecrirePesee(vue(v), s);
  PeseeCarriere p;
  p.ouvreSection = d.ouvreSection;
  p.listee = d.listee;
  p.aptitude = s.ligne(0);
  p.date = s.ligne(1);
  p.mesures = s.ligne(2);
  p.observation = s.ligne(3);
  return p;
}

// --- The dossier ----------------------------------------------------------------------------------

Dossier construireDossier(const FicheAnimal& a, const std::vector<std::string>& reproduction,
                          const std::vector<std::string>& sanitaire, const std::vector<PeseeCarriere>& pesees,
                          std::string_view dateDuJour) {
  const std::vector<std::string_view> r(reproduction.begin(), reproduction.end());
  const std::vector<std::string_view> s(sanitaire.begin(), sanitaire.end());
  std::vector<VuePesee> p;
  for (const auto& x : pesees) p.push_back({x.ouvreSection, x.listee, x.aptitude, x.date, x.mesures, x.observation});
  DossierEnCours d;
  ecrireDossier(a, r, s, p, AgesAuJour(texteEcrit(dateDuJour)), d);
  return d.finir();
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

void parcourirDossiers(bool sortis, std::string_view dateDuJour,
                       const std::function<bool(int, const FicheAnimal&, const Dossier*)>& recevoir) {
  const int dernier = dernierAnimal();
  if (dernier < 1) return;
  FichesTroupeau fiches(dernier);
  const LignesParCle reproduction = evenementsTroupeau();
  const LignesParCle sanitaire = interventionsTroupeau();
  const LignesParCle pesees = peseesTroupeau(fiches);
  const AgesAuJour aujourdhui(texteEcrit(dateDuJour));

  FicheAnimal f;
  DossierEnCours d;
  std::vector<std::string_view> r, s;
  std::vector<VuePesee> p;
  for (int n = 1; n <= dernier; ++n) {
    fiches.lire(n, f);
    if (!f.existe || (f.sorti && !sortis)) {
      if (!recevoir(n, f, nullptr)) return;
      continue;
    }
    r.clear();
    reproduction.pourChaque(n, [&](std::uint32_t i, std::uint32_t fin, std::uint8_t) {
      for (; i < fin; ++i) r.push_back(reproduction.lignes.ligne(i));
    });
    s.clear();
    sanitaire.pourChaque(n, [&](std::uint32_t i, std::uint32_t fin, std::uint8_t) {
      for (; i < fin; ++i) s.push_back(sanitaire.lignes.ligne(i));
    });
    p.clear();
    pesees.pourChaque(fiches.numeroAnimal(n), [&](std::uint32_t i, std::uint32_t, std::uint8_t drapeaux) {
      const auto& l = pesees.lignes;
      p.push_back({(drapeaux & 1) != 0, (drapeaux & 2) != 0, l.ligne(i), l.ligne(i + 1), l.ligne(i + 2), l.ligne(i + 3)});
    });
    ecrireDossier(f, r, s, p, aujourdhui, d);
    if (!recevoir(n, f, &d.finir())) return;
  }
}

}  // namespace korvel::carriere
