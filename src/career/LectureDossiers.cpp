#include "DossierCarriere.h"

#include <algorithm>
#include <optional>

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

#include "EcritureDossier.h"

namespace korvel::carriere {
namespace {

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
    lignes.ordonnerGroupes(ordre_, premieres_);
  }

  // The lines of the records of `cle` once shared out: they lie next to each other.
  std::span<const std::string_view> lignesDe(int cle) const {
    if (cle < 0 || static_cast<std::size_t>(cle) + 1 >= debuts_.size()) return {};
    return lignes.suite(premieres_[debuts_[static_cast<std::size_t>(cle)]], premieres_[debuts_[static_cast<std::size_t>(cle) + 1]]);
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

  // The fiche of animal n (n going up from 1), viewed on the slots just read, which stay until the
  // next fiche is read.
  void lire(int n, VueFiche& f) {
    static const auto textesIdentite = depuisOctets(EnrIdentite::disposition(), kTextesIdentite);
    static const auto entiersIdentite = [] {
      std::vector<std::pair<const Champ<EnrIdentite>*, std::int16_t VueFiche::*>> r;
      r.emplace_back(&champ<EnrIdentite>("Bande"), &VueFiche::bande);
      r.emplace_back(&champ<EnrIdentite>("Destination"), &VueFiche::destination);
      r.emplace_back(&champ<EnrIdentite>("Sevre"), &VueFiche::sevre);
      return r;
    }();
    static const std::vector<TexteDepuisOctets<VueFiche::Parent, TextePlein>> textesParents[2] = {parent(0), parent(1)};
    static const Champ<EnrGenea>& inscription = champ<EnrGenea>("ReserveEntier1");
    static const auto textesSortie = depuisOctets(EnrSortie::disposition(), kTextesSortie);

    decodes_.recommencer();
    numeroNational_ = {};
    existe_ = false;
    if (n <= identites_.lus()) {
      const char* o = identites_.slot(n);
      numeroNational_ = texteStocke(o, numNational());
      existe_ = !jamaisEcrit(texteBrut(o, numNational()));
      lireTextes(o, textesIdentite, f, decodes_);
      for (const auto& [c, membre] : entiersIdentite) f.*membre = entierBrut(o, *c);
    } else {
      f = VueFiche{};
    }
    const char* g = genea_.slot(n);
    for (int p = 0; p < 2; ++p) lireTextes(g, textesParents[p], f.parents[p], decodes_);
    f.inscription = entierBrut(g, inscription);
    lireTextes(sorties_.slot(n), textesSortie, f, decodes_);
    sorti_ = datePresente(f.dateSortie);
  }

  // Whether the identity record of the animal last read was written (a slot never written names no
  // animal), and whether it has left the farm (its exit date present).
  bool existe() const { return existe_; }
  bool sorti() const { return sorti_; }

  // Whether the identity record of animal n lies in the piece of the file just read, and then its
  // stored national number: the look-ups by national number of a whole piece are made together.
  bool identiteLue(int n) const { return identites_.slotLu(n) != nullptr; }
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
  static std::vector<TexteDepuisOctets<VueFiche::Parent, TextePlein>> parent(int p) {
    for (const auto& c : EnrGenea::disposition().champs())
      if (c.nature == Nature::Bloc && c.indice == p) return depuisOctets(EnrAscendant::disposition(), kTextesParent, c.position);
    return {};
  }

  PiecesFichier<EnrIdentite> identites_;
  PiecesFichier<EnrGenea> genea_;
  PiecesFichier<EnrSortie> sorties_;
  TextesSlot decodes_;  // the fiche's texts that are not plain ASCII, decoded
  std::string_view numeroNational_;
  bool existe_ = false, sorti_ = false;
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
  Ecriture e(l.lignes.ardoise());
  const auto garder = [&](std::string_view ligne) { l.lignes.ajouter(ligne); };
  const Compteur& c = compteurs::Repro;
  FichierEnregistrements<EnrRepro>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int, const char* slot) {
    const int n = entierBrut(slot, numAnimal);
    if (n <= 0) return;
    textes.recommencer();
    if (estSupprime(textes.texte(slot, numNational))) return;
    VueEvenement v;
    v.evenement = textes.plein(slot, evenement);
    v.dateEvenement = textes.plein(slot, dateEvenement);
    v.typeEvenement = entierBrut(slot, typeEvenement);
    v.rangAgnelage = entierBrut(slot, rangAgnelage);
    if (v.typeEvenement >= 2 && v.typeEvenement <= 4) {
      v.numNationalPere = textes.texte(slot, numNationalPere);
      v.reserve1 = textes.texte(slot, reserve1);
      v.racePere = textes.texte(slot, racePere);
    }
    v.intervenant = textes.plein(slot, intervenant);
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
  Ecriture e(l.lignes.ardoise());
  const auto garder = [&](std::string_view ligne) { l.lignes.ajouter(ligne); };
  const Compteur& c = compteurs::Medic;
  FichierEnregistrements<EnrMedic>(std::string(c.fichier)).parcourirOctets(dernierEnregistrement(c), [&](int, const char* slot) {
    const int n = entierBrut(slot, numAnimal);
    if (n <= 0) return;
    textes.recommencer();
    if (estSupprime(textes.texte(slot, numNational))) return;
    const VueIntervention v{textes.plein(slot, objet),         textes.plein(slot, dateInter),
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
  // Each weighing's flags and its date's day side by side (the dossiers find them in any order).
  struct Pesee {
    DrapeauxPesee drapeaux;
    std::optional<long> jour;
  };
  std::vector<Pesee> pesees;
};

PeseesTroupeau peseesTroupeau() {
  static const Champ<EnrViande>&numNational = champ<EnrViande>("NumNational"), &aptitude = champ<EnrViande>("Aptitude"),
                        &niveau = champ<EnrViande>("Niveau"), &datePesee = champ<EnrViande>("DatePesee"),
                        &poidsIndividuel = champ<EnrViande>("PoidsIndividuel"), &ecartPoids = champ<EnrViande>("EcartPoids"),
                        &gmq = champ<EnrViande>("Gmq"), &observation = champ<EnrViande>("Observation");
  PeseesTroupeau p;
  TextesSlot textes;
  Ecriture e(p.pieces.lignes.ardoise());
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
    p.pesees.push_back({d, d.listee ? jourAge(avantZero(v.datePesee)) : std::nullopt});
  });
  p.pieces.repartir(p.numeros.nombre());
  return p;
}

}  // namespace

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
                       const std::function<bool(int, std::string_view, const Dossier*)>& recevoir) {
  const int dernier = dernierAnimal();
  if (dernier < 1) return;
  FichesTroupeau fiches(dernier);
  const LignesParCle reproduction = evenementsTroupeau();
  const LignesParCle sanitaire = interventionsTroupeau();
  const PeseesTroupeau pesees = peseesTroupeau();
  const std::optional<long> aujourdhui = jourAge(texteEcrit(dateDuJour));

  DossierEnCours d;
  Ecriture e(d.ardoise());
  std::vector<VuePesee> p;
  VueFiche f;
  // The weighings' keys of the animals premiereCle to finCles - 1, looked up together once the
  // piece of the identity file that holds them is read: the places of all their numbers in the
  // table asked for first, then the look-ups, which no longer wait on the memory one by one.
  std::vector<int> cles;
  std::vector<std::size_t> empreintes;
  std::vector<std::string_view> numeros;  // their national numbers, trimmed
  int premiereCle = 1, finCles = 1;
  for (int n = 1; n <= dernier; ++n) {
    fiches.lire(n, f);
    if (n >= finCles) {
      empreintes.clear();
      numeros.clear();
      for (int k = n; k <= dernier && fiches.identiteLue(k); ++k) {
        numeros.push_back(rogneeVue(fiches.numeroNationalLu(k)));
        empreintes.push_back(NumerosTextes::empreinte(numeros.back()));
        pesees.numeros.preparer(empreintes.back());
      }
      cles.clear();
      for (std::size_t i = 0; i < empreintes.size(); ++i)
        cles.push_back(pesees.numeros.trouver(numeros[i], empreintes[i]));
      premiereCle = n;
      finCles = n + static_cast<int>(cles.size());
    }
    // In the piece of the identity file just read, which stays until the next fiche is read.
    const int cle = n < finCles ? cles[static_cast<std::size_t>(n - premiereCle)]
                                : pesees.numeros.trouver(rogneeVue(fiches.numeroNational()));
    const std::string_view identifiant = sansBlancs(f.numNational);
    if (!fiches.existe() || (fiches.sorti() && !sortis)) {
      if (!recevoir(n, identifiant, nullptr)) return;
      continue;
    }
    p.clear();
    pesees.pieces.pourChaque(cle, [&](std::uint32_t i, std::uint32_t, std::uint32_t k) {
      const auto& l = pesees.pieces.lignes;
      const auto& x = pesees.pesees[k];
      p.push_back({x.drapeaux.ouvreSection, x.drapeaux.listee, l.ligne(i), l.ligne(i + 1), l.ligne(i + 2),
                   l.ligne(i + 3), x.jour});
    });
    ecrireDossier(f, reproduction.lignesDe(n), sanitaire.lignesDe(n), p, aujourdhui, e, d);
    if (!recevoir(n, identifiant, &d.finir())) return;
  }
}

}  // namespace korvel::carriere
