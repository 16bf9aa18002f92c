#include "TroupeauCroissance.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrViande.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "ReglesCroissance.h"
#include "Suppression.h"
#include "Texte.h"
#include "TriGrille.h"

namespace korvel::croissance {
namespace {

// The weighing's fields the keys read.
const Disposition<EnrViande>& dispositionClePesee() { return dispositionReduite<EnrViande>({"NumNational", "Bande"}); }

// The key of a weighing or an animal: its trimmed national number, then, when the band counts, a
// separator no number holds and the band's two bytes.
void faireCle(std::string& cle, std::string_view numero, int bande, Appariement a) {
  rognerDans(numero, cle);
  if (a == Appariement::NumeroEtBande) {
    cle.push_back('\x01');
    cle.push_back(static_cast<char>(bande & 0xFF));
    cle.push_back(static_cast<char>((bande >> 8) & 0xFF));
  }
}

}  // namespace

namespace {

// What the full load reads of an animal it keeps, besides the bytes it copies: the weighing key.
const Disposition<EnrIdentite>& dispositionClesTroupeau() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Bande"});
}


// The bytes a row keeps: the identity fields it shows, then the figures of the weighing. The long
// text fields that many rows share (category, lot, aptitude, observation) are kept once per
// distinct value in the list's collections (Recueils), the row holding the value's index: a row
// keeps about 200 bytes instead of 480, which the fill writes and the widths pass reads.
const ui::PartLigne<EnrIdentite>& partIdentite() {
  static const ui::PartLigne<EnrIdentite> p({"NumNational", "Bande", "Ordre", "PoidsNaissance", "DateNaissance"});
  return p;
}
// The identity's shared texts as the record lays them, and where their indexes lie in a row.
const ui::PartLigne<EnrIdentite>& textesIdentite() {
  static const ui::PartLigne<EnrIdentite> p({"Categorie", "Lot"});
  return p;
}
constexpr int kIndicesIdentite = 2;  // category, lot
int debutIndicesIdentite() { return partIdentite().fin(); }
const ui::PartLigne<EnrViande>& partPesee() {
  static const ui::PartLigne<EnrViande> p({"DatePesee", "NbAnimaux", "PoidsIndividuel", "EcartPoids", "Gmq", "EcartGmq",
                                           "Niveau", "DateEstimee", "PoidsObjectif"},
                                          debutIndicesIdentite() + kIndicesIdentite * 4);
  return p;
}
const ui::PartLigne<EnrViande>& textesPesee() {
  static const ui::PartLigne<EnrViande> p({"Aptitude", "Observation"});
  return p;
}
constexpr int kIndicesPesee = 2;  // aptitude, observation
int debutIndicesPesee() { return partPesee().fin(); }
int octetsLigne() { return debutIndicesPesee() + kIndicesPesee * 4; }

std::uint32_t indiceGarde(const char* p) {
  std::uint32_t i;
  std::memcpy(&i, p, sizeof i);
  return i;
}

}  // namespace

// The distinct values of one stored text field: each value kept once, its bytes without the
// blanks that pad it on the right (the field is those bytes, then blanks).
class Recueil {
 public:
  explicit Recueil(std::pair<int, int> place) : place_(place) {}
  // The index of the value of the field as a record (or a part) lays it at `octets`.
  std::uint32_t garder(const char* octets) {
    const char* champ = octets + place_.first;
    const std::size_t n = finSansBlancs(std::string_view(champ, static_cast<std::size_t>(place_.second)));
    return static_cast<std::uint32_t>(valeurs_.numero(std::string_view(champ, n)));
  }
  std::string_view valeur(std::uint32_t i) const { return valeurs_.texte(static_cast<int>(i)); }
  // The same values in the same order: an index means the same text in both.
  bool memesValeurs(const Recueil& autre) const {
    return place_ == autre.place_ && valeurs_.memesTextes(autre.valeurs_);
  }
  // Lays the field's bytes as stored into `octets` (at the field's place).
  void restituer(std::uint32_t i, char* octets) const {
    const std::string_view v = valeur(i);
    char* champ = octets + place_.first;
    std::memcpy(champ, v.data(), v.size());
    std::memset(champ + v.size(), ' ', static_cast<std::size_t>(place_.second) - v.size());
  }
  // The width of the value's text, as largeurTexteStocke measures the field.
  qreal largeur(std::uint32_t i, const ui::MesureTextes& m, qreal auMoins) const {
    const std::string_view v = valeur(i);
    return ui::largeurTexteStocke(v.data(), static_cast<int>(v.size()), m, auMoins);
  }

 private:
  std::pair<int, int> place_;
  NumerosTextes valeurs_;
};

// The collections of one list: category and lot (in textesIdentite's layout), aptitude and
// observation (in textesPesee's).
struct Recueils {
  std::array<Recueil, 4> champs{Recueil(textesIdentite().place("Categorie")), Recueil(textesIdentite().place("Lot")),
                                Recueil(textesPesee().place("Aptitude")), Recueil(textesPesee().place("Observation"))};
  std::string tampon = std::string(static_cast<std::size_t>(textesIdentite().longueur()), ' ');  // an identity's shared texts
};

namespace {

// The age today of the birth dates met, made once per distinct date while a list is measured
// (most animals share their birth date with others), with the width of its text.
class AgesParDate {
 public:
  explicit AgesParDate(std::string aujourdhui) : aujourdhui_(std::move(aujourdhui)) {}
  // The width of that age's text, kept with it while the measures are those of one pass.
  qreal largeur(std::string_view naissance, const ui::MesureTextes& m) {
    const auto [k, nouvelle] = dates_.inserer(naissance);
    if (nouvelle) entrees_.push_back({ageAnimal(naissance, aujourdhui_)});
    Entree& e = entrees_[static_cast<std::size_t>(k)];
    if (m.serie == 0) return ui::largeurTexte(e.age, m);
    if (e.serie != m.serie) {
      e.largeur = ui::largeurTexte(e.age, m);
      e.serie = m.serie;
    }
    return e.largeur;
  }

 private:
  struct Entree {
    std::string age;
    std::uint64_t serie = 0;  // the measures `largeur` was taken with (0: none)
    qreal largeur = 0;
  };
  std::string aujourdhui_;
  NumerosTextes dates_;  // the dates met, numbered as their entries
  std::vector<Entree> entrees_;
};

// Writes the indexes of the shared texts of an identity record (`slot`) into the row.
void garderTextesIdentite(Recueils& r, const char* slot, char* ligne) {
  char* textes = r.tampon.data();
  textesIdentite().copier(slot, textes);
  char* p = ligne + debutIndicesIdentite();
  for (int k = 0; k < kIndicesIdentite; ++k) {
    const std::uint32_t i = r.champs[static_cast<std::size_t>(k)].garder(textes);
    std::memcpy(p + 4 * k, &i, sizeof i);
  }
}

// The widths of the shared texts (Recueils) measured, per collection and value index, while the
// measures are those of one pass (MesureTextes::serie): most rows show values met before.
class LargeursPartagees {
 public:
  qreal largeur(const Recueils& r, std::size_t champ, std::uint32_t i, const ui::MesureTextes& m, qreal auMoins) {
    if (m.serie == 0) return r.champs[champ].largeur(i, m, auMoins);
    if (m.serie != serie_) {
      for (auto& l : largeurs_) l.clear();
      serie_ = m.serie;
    }
    std::vector<qreal>& l = largeurs_[champ];
    if (i >= l.size()) l.resize(static_cast<std::size_t>(i) + 1, -1);
    if (l[i] < 0) l[i] = r.champs[champ].largeur(i, m, 0);
    return l[i];
  }

 private:
  std::uint64_t serie_ = 0;
  std::array<std::vector<qreal>, 4> largeurs_;  // -1: not yet measured
};

// The widths of the texts of a row (those the rule below writes), measured from its bytes.
void mesurerLigneTroupeau(const char* octets, const int* numeros, const Recueils& r, AgesParDate& ages,
                          LargeursPartagees& partagees, std::string& tampon, const ui::MesureTextes& m,
                          const qreal* plusLarges, qreal* l) {
  struct Texte {
    int colonne;
    std::pair<int, int> place;
  };
  static const std::vector<Texte> identite = {{ColIdentification, partIdentite().place("NumNational")},
                                              {ColOrdre, partIdentite().place("Ordre")},
                                              {ColPoidsNaissance, partIdentite().place("PoidsNaissance")}};
  static const std::vector<Texte> pesee = {{ColPoids, partPesee().place("PoidsIndividuel")},
                                           {ColEcartPoids, partPesee().place("EcartPoids")},
                                           {ColGmq, partPesee().place("Gmq")},
                                           {ColEcartGmq, partPesee().place("EcartGmq")},
                                           {ColPoidsPrevu, partPesee().place("PoidsObjectif")}};
  static const std::vector<Texte> datesPesee = {{ColDate, partPesee().place("DatePesee")},
                                                {ColDatePrevue, partPesee().place("DateEstimee")}};
  static const std::pair<int, int> bande = partIdentite().place("Bande"),
                                   naissance = partIdentite().place("DateNaissance"),
                                   nombre = partPesee().place("NbAnimaux"), niveau = partPesee().place("Niveau");
  static constexpr std::array<int, 4> kPartages = {ColCategorie, ColLot, ColAptitude, ColObservation};
  l[ColNumero] = ui::largeurNombre(numeros[0], m);
  for (const Texte& t : identite)
    l[t.colonne] = ui::largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
  for (int k = 0; k < kIndicesIdentite; ++k) {
    const int c = kPartages[static_cast<std::size_t>(k)];
    l[c] = partagees.largeur(r, static_cast<std::size_t>(k), indiceGarde(octets + debutIndicesIdentite() + 4 * k), m, plusLarges[c]);
  }
  l[ColBande] = ui::largeurTexte(texteBande(entier16(octets + bande.first)), m);
  l[ColAge] = ages.largeur(ui::texteGarde(octets + naissance.first, naissance.second, tampon), m);
  if (numeros[1] == 0) return;  // the weighing's cells empty
  for (const Texte& t : pesee)
    l[t.colonne] = ui::largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
  for (const Texte& t : datesPesee)
    l[t.colonne] = ui::largeurDateStockee(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
  for (int k = 0; k < kIndicesPesee; ++k) {
    const int c = kPartages[static_cast<std::size_t>(kIndicesIdentite + k)];
    l[c] = partagees.largeur(r, static_cast<std::size_t>(kIndicesIdentite + k), indiceGarde(octets + debutIndicesPesee() + 4 * k), m,
                             plusLarges[c]);
  }
  l[ColNb] = ui::largeurNombre(entier16(octets + nombre.first), m);
  l[ColNiveau] = ui::largeurNombre(entier16(octets + niveau.first), m);
  l[ColReserve] = ui::largeurNombre(numeros[1], m);
}

std::shared_ptr<const ui::DescriptionLignes> descriptionTroupeau(std::string dateDuJour,
                                                                 std::shared_ptr<const Recueils> recueils) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnes;
  d->octets = octetsLigne();
  d->numeros = 2;  // the animal, its weighing (0: none)
  d->mesurer = [ages = AgesParDate(dateDuJour), r = recueils, partagees = LargeursPartagees(), tampon = std::string()](
                   const char* octets, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                   qreal* l) mutable { mesurerLigneTroupeau(octets, numeros, *r, ages, partagees, tampon, m, plusLarges, l); };
  d->ecrire = [date = std::move(dateDuJour), r = std::move(recueils), i = EnrIdentite{}, v = EnrViande{},
               textes = std::string()](const char* octets, const int* numeros, std::string* l) mutable {
    partIdentite().decoder(octets, i);
    // The shared texts laid again as stored, then decoded as the record's own fields.
    textes.assign(static_cast<std::size_t>(std::max(textesIdentite().fin(), textesPesee().fin())), ' ');
    for (int k = 0; k < kIndicesIdentite; ++k)
      r->champs[static_cast<std::size_t>(k)].restituer(indiceGarde(octets + debutIndicesIdentite() + 4 * k), textes.data());
    textesIdentite().decoder(textes.data(), i);
    l[ColNumero] = std::to_string(numeros[0]);
    rognerDans(i.NumNational, l[ColIdentification]);
    l[ColBande] = texteBande(i.Bande);
    rognerDans(i.Ordre, l[ColOrdre]);
    rognerDans(i.Categorie, l[ColCategorie]);
    rognerDans(i.Lot, l[ColLot]);
    rognerDans(i.PoidsNaissance, l[ColPoidsNaissance]);
    l[ColAge] = ageAnimal(i.DateNaissance, date);
    static constexpr std::array<int, 12> kFigures = {ColDate,     ColNb,          ColPoids,      ColEcartPoids,
                                                     ColGmq,      ColEcartGmq,    ColAptitude,   ColNiveau,
                                                     ColObservation, ColDatePrevue, ColPoidsPrevu, ColReserve};
    if (numeros[1] == 0) {
      for (int c : kFigures) l[c].clear();
      return;
    }
    partPesee().decoder(octets, v);
    for (int k = 0; k < kIndicesPesee; ++k)
      r->champs[static_cast<std::size_t>(kIndicesIdentite + k)].restituer(
          indiceGarde(octets + debutIndicesPesee() + 4 * k), textes.data());
    textesPesee().decoder(textes.data(), v);
    ecrireFiguresPesee(v, l);
    l[ColReserve] = std::to_string(numeros[1]);
  };
  return d;
}

}  // namespace

namespace {

// The weighing's part of a row: its figures, then the indexes of its shared texts; the identity's
// part is what comes before.
std::size_t debutPartPesee() { return static_cast<std::size_t>(partPesee().fin() - partPesee().longueur()); }
std::size_t longueurPartPesee() { return static_cast<std::size_t>(octetsLigne()) - debutPartPesee(); }

}  // namespace

// Per weighing number (trimmed), the newest weighing not deleted: its record number, by the key's
// rank. Read from the last record down, as the lists pair their weighings on the number alone.
struct PeseesParNumero {
  NumerosTextes cles;
  std::vector<int> numeros;
};

// The working storage of the readings of a list: the weighings' table and parts, and the animals'
// parts and keys of the load that made the rows, then the weighings' numbers of the checks of the
// rows held.
struct StockageTroupeau {
  std::vector<int> numeros, rangs, numerosPesees;
  std::vector<char> identites, partsPesees;
  std::vector<std::uint32_t> debutsCles;
  std::vector<std::size_t> empreintes;
  NumerosTextes clesPesees;
  PeseesParNumero parNumero;
};

// The weighings of a list, read before the animals are: per key
// (the first weighing met from the last record down, the newest), its rank in `cles`, the record
// number and the weighing part of a row.
struct LignesTroupeau::Pesees {
  NumerosTextes cles;
  std::vector<int> numeros;
  std::vector<char> parts;
};

namespace {

// Reads the weighings from the last record down into `p`: each weighing whose key is new. The keys
// lie scattered in memory: each weighing read waits in a ring while its key's place is asked for,
// and is placed kFile weighings later, in the order of the file all the same. Besides `p`, only
// the collections of the aptitudes and the observations are touched.
void lirePesees(LignesTroupeau::Pesees& p, Recueil& aptitudes, Recueil& observations, Appariement appariement,
                int derniere, const Disposition<EnrViande>& cle) {
  const std::size_t debut = debutPartPesee(), longueur = longueurPartPesee();
  // The parts' layouts and the place of the indexes, taken once for the whole file.
  const ui::PartLigne<EnrViande>&part = partPesee(), &textesPart = textesPesee();
  const std::size_t indices = static_cast<std::size_t>(debutIndicesPesee());
  struct Attente {
    int n = 0;
    std::size_t empreinte = 0;
    std::string cle;
    std::vector<char> octets;  // a row's bytes, the weighing's part filled
    std::vector<char> textes;  // the weighing's shared texts (textesPesee)
  };
  constexpr std::size_t kFile = 16;
  std::array<Attente, kFile> file;
  for (Attente& a : file) {
    a.octets.assign(static_cast<std::size_t>(octetsLigne()), 0);
    a.textes.assign(static_cast<std::size_t>(textesPesee().longueur()), ' ');
  }
  const auto placer = [&](Attente& a) {
    if (!p.cles.inserer(a.cle, a.empreinte).second) return;
    Recueil* textes[kIndicesPesee] = {&aptitudes, &observations};
    for (int k = 0; k < kIndicesPesee; ++k) {
      const std::uint32_t i = textes[k]->garder(a.textes.data());
      std::memcpy(a.octets.data() + indices + 4 * static_cast<std::size_t>(k), &i, sizeof i);
    }
    p.numeros.push_back(a.n);
    p.parts.insert(p.parts.end(), a.octets.begin() + static_cast<std::ptrdiff_t>(debut),
                   a.octets.begin() + static_cast<std::ptrdiff_t>(debut + longueur));
  };
  std::size_t lues = 0;
  EnrViande v{};
  FichierEnregistrements<EnrViande>(chemins::Viande).parcourirOctetsDepuisLaFin(derniere, [&](int n, const char* slot) {
    cle.decoder(slot, v);
    if (estSupprime(v.NumNational)) return true;
    Attente& a = file[lues % kFile];
    if (lues >= kFile) placer(a);
    a.n = n;
    faireCle(a.cle, v.NumNational, v.Bande, appariement);
    a.empreinte = NumerosTextes::empreinte(a.cle);
    p.cles.preparer(a.empreinte);
    part.copier(slot, a.octets.data());
    textesPart.copier(slot, a.textes.data());
    ++lues;
    return true;
  });
  for (std::size_t i = lues > kFile ? lues - kFile : 0; i < lues; ++i) placer(file[i % kFile]);
}

}  // namespace

LignesTroupeau::LignesTroupeau(Appariement appariement, std::string dateDuJour,
                               std::shared_ptr<ui::LignesEnregistrements> recyclage,
                               std::function<qreal(char16_t)> avance, const TroupeauTenu* avant)
    : appariement_(appariement),
      marques_{dateDuJour, {}},
      lectures_(std::make_unique<LecturesGardees>()),
      noter_(std::make_unique<NoterLectures>(*lectures_)),
      avance_(std::move(avance)),
      avant_(avant),
      recueils_(std::make_shared<Recueils>()),
      pesees_(std::make_unique<Pesees>()) {
  if (recyclage && recyclage.use_count() == 1) {
    recyclage->recommencer(descriptionTroupeau(std::move(dateDuJour), recueils_));
    lignes_ = std::move(recyclage);
  } else {
    lignes_ = std::make_shared<ui::LignesEnregistrements>(descriptionTroupeau(std::move(dateDuJour), recueils_));
  }
  stockage_ = avant && avant->stockage ? avant->stockage : std::make_shared<StockageTroupeau>();
  echangerStockage();
  for (std::vector<int>* v : {&numeros_, &rangs_, &pesees_->numeros}) v->clear();
  identites_.clear();
  pesees_->parts.clear();
  debutsCles_.clear();
  empreintes_.clear();
  // The weighings read, everything they use made ready first: the table sized for every weighing
  // (it does not grow there), the record's layouts.
  const int derniere = dernierEnregistrement(compteurs::Viande);
  const std::size_t pesees = static_cast<std::size_t>(std::max(0, std::min(derniere, kNumeroMax)));
  pesees_->cles.recommencer(pesees);
  pesees_->numeros.reserve(pesees);
  pesees_->parts.reserve(pesees * longueurPartPesee());
  const Disposition<EnrViande>& cle = dispositionClePesee();
  Recueil& aptitudes = recueils_->champs[kIndicesIdentite];
  Recueil& observations = recueils_->champs[kIndicesIdentite + 1];
  lirePesees(*pesees_, aptitudes, observations, appariement_, derniere, cle);
}

LignesTroupeau::~LignesTroupeau() {
  if (stockage_ && pesees_) echangerStockage();
}

void LignesTroupeau::echangerStockage() {
  StockageTroupeau& s = *stockage_;
  numeros_.swap(s.numeros);
  std::swap(pesees_->cles, s.clesPesees);
  identites_.swap(s.identites);
  empreintes_.swap(s.empreintes);
  debutsCles_.swap(s.debutsCles);
  rangs_.swap(s.rangs);
  pesees_->numeros.swap(s.numerosPesees);
  pesees_->parts.swap(s.partsPesees);
}

void LignesTroupeau::reserver(std::size_t animaux) {
  lignes_->reserver(animaux);
  numeros_.reserve(animaux);
  identites_.reserve(animaux * debutPartPesee());
  empreintes_.reserve(animaux);
  debutsCles_.reserve(animaux + 1);
  rangs_.reserve(animaux);
}

void LignesTroupeau::ajouter(int n, const EnrIdentite& i, const char* slot) {
  numeros_.push_back(n);
  // The identity's part of the row, as the row will hold it.
  const std::size_t debut = identites_.size();
  identites_.resize(debut + debutPartPesee());
  char* octets = identites_.data() + debut;
  partIdentite().copier(slot, octets);
  garderTextesIdentite(*recueils_, slot, octets);
  // Its weighing key, looked up once the weighings are read.
  if (debutsCles_.empty()) debutsCles_.push_back(0);
  faireCle(cle_, i.NumNational, i.Bande, appariement_);
  clesAnimaux_.append(cle_);
  debutsCles_.push_back(static_cast<std::uint32_t>(clesAnimaux_.size()));
  empreintes_.push_back(NumerosTextes::empreinte(cle_));
}

void LignesTroupeau::completer() {
  const Pesees& p = *pesees_;
  noter_.reset();
  marques_.lectures = *lectures_;
  const std::size_t debut = debutPartPesee(), longueur = longueurPartPesee();
  // Each animal's weighing: its key looked up kCherche animals after its place is asked for, the
  // weighing's part asked for then, and the row laid kPose animals after; the rows laid whole in
  // the animals' order, each measured as the next one is laid.
  const int animaux = this->animaux();
  rangs_.assign(static_cast<std::size_t>(animaux), -1);
  lignes_->reserver(static_cast<std::size_t>(animaux));
  // The rows of the earlier list keep their widths where they are laid again as they were: same
  // day (the ages), the same long texts at the same indexes.
  const bool reprise = avant_ && avant_->lignes && avant_->lignes != lignes_ && avant_->recueils &&
                       avant_->marques.date == marques_.date &&
                       avant_->lignes->description().octets == octetsLigne() &&
                       std::equal(recueils_->champs.begin(), recueils_->champs.end(), avant_->recueils->champs.begin(),
                                  [](const Recueil& a, const Recueil& b) { return a.memesValeurs(b); });
  if (avance_ && !reprise) lignes_->mesurerEnAjoutant(avance_);
  constexpr int kCherche = 8, kPose = 16;
  const auto cle = [&](int r) {
    const auto rr = static_cast<std::size_t>(r);
    return std::string_view(clesAnimaux_).substr(debutsCles_[rr], debutsCles_[rr + 1] - debutsCles_[rr]);
  };
  const bool pesees = !p.cles.vide();
  for (int r = 0; r < animaux + kPose; ++r) {
    if (pesees && r < animaux) p.cles.preparer(empreintes_[static_cast<std::size_t>(r)]);
    const int c = r - kCherche;
    if (pesees && c >= 0 && c < animaux) {
      const auto cc = static_cast<std::size_t>(c);
      const int rang = p.cles.trouver(cle(c), empreintes_[cc]);
      rangs_[cc] = rang;
      if (rang >= 0) {
        const char* o = p.parts.data() + static_cast<std::size_t>(rang) * longueur;
        for (std::size_t b = 0; b < longueur; b += 64) __builtin_prefetch(o + b);
        __builtin_prefetch(o + longueur - 1);
      }
    }
    const int l = r - kPose;
    if (l < 0) continue;
    const auto ll = static_cast<std::size_t>(l);
    const int rang = rangs_[ll];
    const int pesee = rang >= 0 ? p.numeros[static_cast<std::size_t>(rang)] : 0;
    char* octets = lignes_->ajouterEntiere({numeros_[ll], pesee});
    std::memcpy(octets, identites_.data() + ll * debut, debut);
    if (rang >= 0)
      std::memcpy(octets + debut, p.parts.data() + static_cast<std::size_t>(rang) * longueur, longueur);
    else
      std::memset(octets + debut, 0, longueur);
  }
  if (reprise) lignes_->reprendreLargeurs(*avant_->lignes);
  avant_ = nullptr;
}

void LignesTroupeau::inverser() { lignes_->inverser(); }

LignesTroupeau chargerTroupeau(const ChoixTroupeau& choix, const std::string& dateDuJour,
                               std::shared_ptr<ui::LignesEnregistrements> recyclage,
                               std::function<qreal(char16_t)> avance, const TroupeauTenu* avant) {
  LignesTroupeau l(Appariement::NumeroEtBande, dateDuJour, std::move(recyclage), std::move(avance), avant);
  l.reserver(static_cast<std::size_t>(std::max(0, dernierEnregistrement(compteurs::Identites))));
  parcourirTroupeauOctets(choix, dispositionClesTroupeau(),
                          [&](int n, const EnrIdentite& i, const char* slot) { l.ajouter(n, i, slot); });
  l.completer();
  l.inverser();
  l.marquerTroupeauEntier(choix.option <= 0 && choix.sortis);
  l.marquerChoix(choix);
  return l;
}

// --- Search ---------------------------------------------------------------------------------------

namespace {

// The identity fields a search or a sort on `colonne` reads: the weighing key, and the field the
// column compares (valeurRecherche, cleTriTroupeau).
const Disposition<EnrIdentite>& dispositionColonne(int colonne) {
  switch (colonne) {
    case ColOrdre: return dispositionReduite<EnrIdentite>({"NumNational", "Bande", "Ordre"});
    case ColCategorie: return dispositionReduite<EnrIdentite>({"NumNational", "Bande", "Categorie"});
    case ColLot: return dispositionReduite<EnrIdentite>({"NumNational", "Bande", "Lot"});
    default: return dispositionClesTroupeau();
  }
}

}  // namespace

std::string valeurRecherche(const EnrIdentite& i, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(derniersCaracteres(rogner(i.NumNational), 5));
    case ColOrdre: return rogner(i.Ordre);
    case ColCategorie: return rogner(i.Categorie);
    case ColLot: return rogner(i.Lot);
    default: return {};
  }
}

bool correspond(const EnrIdentite& i, const CritereTroupeau& c) {
  if (c.colonne == ColCategorie) {
    // Compared as trimmed views: no text made per animal (the search tests every one).
    const std::string_view v = rognee(i.Categorie);
    if (c.categories.empty()) return v.empty();
    return std::any_of(c.categories.begin(), c.categories.end(), [&](const std::string& x) { return rognee(x) == v; });
  }
  const std::string v = valeurRecherche(i, c.colonne);
  // The columns without a panel compare an empty criterion with an empty value: every animal.
  if (c.colonne != ColIdentification && c.colonne != ColOrdre && c.colonne != ColLot) return true;
  return rogner(c.texte) == v;
}

std::string texteCritere(const CritereTroupeau& c) {
  if (c.colonne == ColCategorie) return c.categories.empty() ? std::string() : rogner(c.categories.back());
  if (c.colonne != ColIdentification && c.colonne != ColOrdre && c.colonne != ColLot) return {};
  return rogner(c.texte);
}

LignesTroupeau chercherTroupeau(const CritereTroupeau& c, const std::string& dateDuJour,
                                std::function<qreal(char16_t)> avance) {
  LignesTroupeau l(Appariement::NumeroSeul, dateDuJour, {}, std::move(avance));
  l.reserver(1024);
  parcourirAnimauxNonSupprimesOctets(dispositionColonne(c.colonne), [&](int n, const EnrIdentite& i, const char* slot) {
    if (correspond(i, c)) l.ajouter(n, i, slot);
  });
  l.completer();
  l.inverser();
  return l;
}

// --- Sort -----------------------------------------------------------------------------------------

std::optional<std::string> cleTriTroupeau(const EnrIdentite& i, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(i.NumNational);
    case ColBande: return texteBande(i.Bande);
    case ColOrdre: return rogner(i.Ordre);
    case ColCategorie: return rogner(i.Categorie);
    case ColLot: return rogner(i.Lot);
    default: return std::nullopt;
  }
}

TroupeauTenu trierTroupeau(const std::vector<int>& numeros, int colonne, bool croissant, const std::string& dateDuJour,
                           std::shared_ptr<ui::LignesEnregistrements> recyclage, std::function<qreal(char16_t)> avance) {
  LignesTroupeau l(Appariement::NumeroSeul, dateDuJour, std::move(recyclage), std::move(avance));
  // Per record number its row (-1 when not listed); per row its key.
  std::vector<int> indice(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  std::vector<std::string> cles;
  cles.reserve(numeros.size());
  l.reserver(numeros.size());
  parcourirAnimauxListesOctets(numeros, dispositionColonne(colonne), [&](int n, const EnrIdentite& i, const char* slot) {
    indice[static_cast<std::size_t>(n)] = l.animaux();
    cles.push_back(cleTriTroupeau(i, colonne).value_or(std::string()));
    l.ajouter(n, i, slot);
  });
  // The keys in the grid's order, as the sort takes the rows: a key named once moved there.
  std::vector<int> usages(cles.size(), 0);
  const auto rangee = [&](int n) { return n >= 0 && n <= kNumeroMax ? indice[static_cast<std::size_t>(n)] : -1; };
  for (int n : numeros)
    if (const int r = rangee(n); r >= 0) ++usages[static_cast<std::size_t>(r)];
  std::vector<std::pair<std::string, int>> parLigne;
  parLigne.reserve(numeros.size());
  for (int n : numeros) {
    const int r = rangee(n);
    if (r < 0) continue;
    const auto rr = static_cast<std::size_t>(r);
    if (--usages[rr] == 0)
      parLigne.emplace_back(std::move(cles[rr]), r);
    else
      parLigne.emplace_back(cles[rr], r);
  }
  l.completer();
  l.source()->ordonner(ui::ordreDeTri(parLigne, croissant));
  return l.tenu();
}

namespace {

void lireNumerosPesees(PeseesParNumero& p, int derniere) {
  const std::size_t pesees = static_cast<std::size_t>(std::max(0, std::min(derniere, kNumeroMax)));
  p.cles.recommencer(pesees);
  p.numeros.clear();
  p.numeros.reserve(pesees);
  const Disposition<EnrViande>& numero = dispositionReduite<EnrViande>({"NumNational"});
  // As lirePesees: each key's place asked for kFile weighings before it is placed.
  struct Attente {
    int n = 0;
    std::string cle;
    std::size_t empreinte = 0;
  };
  constexpr std::size_t kFile = 16;
  std::array<Attente, kFile> file;
  const auto placer = [&](const Attente& a) {
    if (p.cles.inserer(a.cle, a.empreinte).second) p.numeros.push_back(a.n);
  };
  std::size_t lues = 0;
  EnrViande v{};
  FichierEnregistrements<EnrViande>(chemins::Viande).parcourirOctetsDepuisLaFin(derniere, [&](int n, const char* slot) {
    numero.decoder(slot, v);
    if (estSupprime(v.NumNational)) return true;
    Attente& a = file[lues % kFile];
    if (lues >= kFile) placer(a);
    a.n = n;
    faireCle(a.cle, v.NumNational, 0, Appariement::NumeroSeul);
    a.empreinte = NumerosTextes::empreinte(a.cle);
    p.cles.preparer(a.empreinte);
    ++lues;
    return true;
  });
  for (std::size_t i = lues > kFile ? lues - kFile : 0; i < lues; ++i) placer(file[i % kFile]);
}

// The sort key of a held row on `colonne`, as cleTriTroupeau gives it of the animal's record: the
// kept fields' texts as their decoding gives them, trimmed.
class ClesLignes {
 public:
  ClesLignes(const Recueils& r, int colonne) : r_(r), colonne_(colonne) {}
  std::optional<std::string> cle(const char* octets) {
    switch (colonne_) {
      case ColIdentification: return texte(octets, numero_);
      case ColOrdre: return texte(octets, ordre_);
      case ColBande: return texteBande(entier16(octets + bande_.first));
      case ColCategorie:
      case ColLot: {
        // The shared text laid again as stored, then decoded as the record's own field.
        const int k = colonne_ == ColCategorie ? 0 : 1;
        textes_.assign(static_cast<std::size_t>(textesIdentite().fin()), ' ');
        r_.champs[static_cast<std::size_t>(k)].restituer(indiceGarde(octets + debutIndicesIdentite() + 4 * k),
                                                          textes_.data());
        textesIdentite().decoder(textes_.data(), i_);
        return rogner(colonne_ == ColCategorie ? i_.Categorie : i_.Lot);
      }
      default: return std::nullopt;
    }
  }

 private:
  std::string texte(const char* octets, std::pair<int, int> place) {
    return std::string(rognee(ui::texteGarde(octets + place.first, place.second, tampon_)));
  }
  const Recueils& r_;
  int colonne_;
  const std::pair<int, int> numero_ = partIdentite().place("NumNational"), ordre_ = partIdentite().place("Ordre"),
                            bande_ = partIdentite().place("Bande");
  EnrIdentite i_{};
  std::string textes_, tampon_;
};

}  // namespace

namespace {

// The first checks of rows held: a list's rows, made on this day, the files as they were read.
bool tenuesValables(const TroupeauTenu& tenu, const std::string& dateDuJour) {
  if (!tenu.lignes || !tenu.recueils || tenu.marques.date != dateDuJour) return false;
  const ui::LignesEnregistrements& l = *tenu.lignes;
  if (l.description().octets != octetsLigne() || l.description().numeros != 2) return false;
  return tenu.marques.lectures.inchangees();
}

// Whether each held row shows the newest weighing of its number whatever its band. Rows paired on
// number and band do so only when no newer weighing of the number has another band: the weighings'
// numbers read into the working storage the rows held keep.
bool peseesConfirmees(TroupeauTenu& tenu) {
  if (!tenu.stockage) tenu.stockage = std::make_shared<StockageTroupeau>();
  if (tenu.appariement == Appariement::NumeroSeul) return true;
  PeseesParNumero& parNumero = tenu.stockage->parNumero;
  const ui::LignesEnregistrements& l = *tenu.lignes;
  const int gardees = l.lignesGardees();
  // Each held row's number as a key; then looked up a few rows after its place is asked for.
  const std::pair<int, int> place = partIdentite().place("NumNational");
  std::string numerosRangees, tampon, cle;
  std::vector<std::uint32_t> debuts;
  std::vector<std::size_t> empreintes;
  debuts.reserve(static_cast<std::size_t>(gardees) + 1);
  empreintes.reserve(static_cast<std::size_t>(gardees));
  debuts.push_back(0);
  for (int r = 0; r < gardees; ++r) {
    faireCle(cle, ui::texteGarde(l.octetsDeRangee(r) + place.first, place.second, tampon), 0, Appariement::NumeroSeul);
    numerosRangees.append(cle);
    debuts.push_back(static_cast<std::uint32_t>(numerosRangees.size()));
    empreintes.push_back(NumerosTextes::empreinte(cle));
  }
  lireNumerosPesees(parNumero, dernierEnregistrement(compteurs::Viande));
  constexpr int kAvance = 8;
  for (int r = 0; r < gardees; ++r) {
    if (r + kAvance < gardees) parNumero.cles.preparer(empreintes[static_cast<std::size_t>(r + kAvance)]);
    const auto rr = static_cast<std::size_t>(r);
    const int rang = parNumero.cles.trouver(
        std::string_view(numerosRangees).substr(debuts[rr], debuts[rr + 1] - debuts[rr]), empreintes[rr]);
    if ((rang >= 0 ? parNumero.numeros[static_cast<std::size_t>(rang)] : 0) != l.numeroDeRangee(r, 1)) return false;
  }
  return true;
}

}  // namespace

bool trierTroupeauTenu(TroupeauTenu& tenu, const std::vector<int>& numeros, int colonne, bool croissant,
                       const std::string& dateDuJour) {
  if (!tenuesValables(tenu, dateDuJour)) return false;
  ui::LignesEnregistrements& l = *tenu.lignes;
  // The held row of each animal (-1: none), each animal held once and named once.
  const int gardees = l.lignesGardees();
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (int r = 0; r < gardees; ++r) {
    const int n = l.numeroDeRangee(r);
    if (n < 1 || n > kNumeroMax || rangee[static_cast<std::size_t>(n)] != -1) return false;
    rangee[static_cast<std::size_t>(n)] = r;
  }
  std::vector<int> nommees;
  nommees.reserve(numeros.size());
  for (int n : numeros) {
    if (n < 1 || n > kNumeroMax || rangee[static_cast<std::size_t>(n)] < 0) return false;
    nommees.push_back(rangee[static_cast<std::size_t>(n)]);
    rangee[static_cast<std::size_t>(n)] = -2;
  }
  // The keys in the grid's order, as the sort takes the rows.
  ClesLignes cles(*tenu.recueils, colonne);
  std::vector<std::pair<std::string, int>> parLigne;
  parLigne.reserve(nommees.size());
  for (int r : nommees) parLigne.emplace_back(cles.cle(l.octetsDeRangee(r)).value_or(std::string()), r);
  std::vector<int> ordre = ui::ordreDeTri(parLigne, croissant);
  if (!peseesConfirmees(tenu)) return false;
  tenu.appariement = Appariement::NumeroSeul;
  l.ordonner(std::move(ordre));
  return true;
}

bool rechargerTroupeauTenu(TroupeauTenu& tenu, const ChoixTroupeau& choix, const std::string& dateDuJour) {
  if (!tenu.choix || tenu.choix->option != choix.option || tenu.choix->sortis != choix.sortis) return false;
  if (!tenuesValables(tenu, dateDuJour)) return false;
  // The load laid its rows in the order of the file, then showed them newest first.
  ui::LignesEnregistrements& l = *tenu.lignes;
  std::vector<int> ordre(static_cast<std::size_t>(l.lignesGardees()));
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(ordre.size() - 1 - i);
  l.remettreOrdre(ordre);
  return true;
}

int chercherTroupeauTenu(TroupeauTenu& tenu, const CritereTroupeau& c, const std::string& dateDuJour) {
  if (!tenu.troupeauEntier || !tenuesValables(tenu, dateDuJour)) return -1;
  ui::LignesEnregistrements& l = *tenu.lignes;
  // The animals that match, the newest first; a category's match decided once per value kept.
  const int gardees = l.lignesGardees();
  const std::pair<int, int> numero = partIdentite().place("NumNational"), ordre = partIdentite().place("Ordre");
  std::vector<signed char> categories;  // per category index: -1 not yet decided, else whether it matches
  EnrIdentite i{};
  std::string textes, tampon;
  const auto correspondRangee = [&](int r) {
    const char* octets = l.octetsDeRangee(r);
    switch (c.colonne) {
      case ColIdentification:
        i.NumNational = ui::texteGarde(octets + numero.first, numero.second, tampon);
        break;
      case ColOrdre: i.Ordre = ui::texteGarde(octets + ordre.first, ordre.second, tampon); break;
      case ColCategorie:
      case ColLot: {
        const int k = c.colonne == ColCategorie ? 0 : 1;
        const std::uint32_t indice = indiceGarde(octets + debutIndicesIdentite() + 4 * k);
        if (k == 0 && indice < categories.size() && categories[indice] >= 0) return categories[indice] != 0;
        textes.assign(static_cast<std::size_t>(textesIdentite().fin()), ' ');
        tenu.recueils->champs[static_cast<std::size_t>(k)].restituer(indice, textes.data());
        textesIdentite().decoder(textes.data(), i);
        if (k == 0) {
          if (indice >= categories.size()) categories.resize(static_cast<std::size_t>(indice) + 1, -1);
          categories[indice] = correspond(i, c) ? 1 : 0;
          return categories[indice] != 0;
        }
        break;
      }
      default: break;
    }
    return correspond(i, c);
  };
  std::vector<int> trouvees;
  for (int r = gardees - 1; r >= 0; --r)
    if (correspondRangee(r)) trouvees.push_back(r);
  if (!peseesConfirmees(tenu)) return -1;
  tenu.appariement = Appariement::NumeroSeul;
  if (trouvees.empty()) return 0;
  const int n = static_cast<int>(trouvees.size());
  l.ordonner(std::move(trouvees));
  return n;
}

}  // namespace korvel::croissance
