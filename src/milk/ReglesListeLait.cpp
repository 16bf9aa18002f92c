/*
 * Builds the list of ewes in lactation as packed byte rows, each joining three records: the
 * animal's identity, its state and its latest milk control. Construction collects the rows: a row
 * is added first, identity and state are copied in, then the controls are joined by national
 * number, which is read back from the row, and last the order of display is set. Cells are decoded
 * from those bytes when a row is written out. Searches and sort keys decode just the fields their
 * column compares, through a LectureLigne. Dates enter as parameters, because ages and days in
 * milk are computed and not stored.
 */
#include "ReglesListeLait.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "Chemins.h"
#include "Compteur.h"
#include "ChampsBruts.h"
#include "Dates.h"
#include "Extrait.h"
#include "FichierEnregistrements.h"
#include "NumeroNational.h"
#include "ParametresElevage.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "LignesEnregistrements.h"
#include "Texte.h"

namespace korvel::lait {
namespace {

// A field "as stored": its fixed width, the blanks the reading drops put back.
std::string commeStocke(const std::string& s, std::size_t largeur) { return completerA(s, largeur); }

std::string cleDateOuRien(const std::string& s) { return cleDate(rogner(s)); }

// Gives nothing when no date is present, which is not the same as an empty key: the caller can
// tell a row without a key from a row whose key is an empty text.
std::optional<std::string> cleDatePresente(const std::string& s) {
  if (!datePresente(rogner(s))) return std::nullopt;
  return cleDate(s);
}

// The fixed four digits make a comparison of texts agree with that of the numbers from 0 to 9999:
// 7 becomes "0007" and comes before "0012", where plain "7" would come after "12".
std::string cleNombre(double v) { return quatreChiffres(v); }

}  // namespace

// Read from element 6 of the milk parameters at each call. A blank parameter gives the default;
// otherwise the whole number at the head of the text is taken, with no check of its range here.
int dureeLactation() {
  const std::string v = lireParametresElevage().lait[6];
  if (rogner(v).empty()) return kDureeLactationDefaut;
  return static_cast<int>(entierEnTete(v));
}

// True from seven days before the planned length and for as long as the lactation lasts beyond it:
// with a length of 220, day 212 is false, and day 213 and those after it are true.
bool dureeProcheDeLaFin(double jours, int duree) { return jours >= duree - 7; }

// The keys run year, month, day, so comparing them as texts compares the dates. Both ends count: a
// treatment from the 3rd to the 10th of a month is in progress on the 3rd and on the 10th.
bool traitementEnCours(const EnrEtat& e, const std::string& dateDuJour) {
  const std::string debut = cleDateOuRien(e.DebutSanitaire), fin = cleDateOuRien(e.FinSanitaire);
  const std::string jour = cleDateOuRien(dateDuJour);
  return debut <= jour && jour <= fin;
}

// Tests the first seven characters, letter case included, so any text may follow the word. The
// field is not trimmed: a leading blank makes the test fail.
bool estMammite(const EnrEtat& e) { return e.Sanitaire.compare(0, 7, "Mammite") == 0; }

// Without a usable lambing date there is no figure at all. Any result below 1 is raised to 1, so a
// ewe that lambed on the day itself shows 1 day and not 0.
std::optional<long> joursEnLait(const EnrEtat& e, const std::string& dateDuJour) {
  const auto d = ageJours(e.DateAgnelage, dateDuJour);
  if (!d) return std::nullopt;
  return std::max(1L, *d);
}

void ecrireLigneLactation(int n, const AnimalLactation& a, const EnrLait* controle, const std::string& dateDuJour,
                          LigneListeLait& l) {
  ecrireCellulesLactation(n, a, controle, dateDuJour, l.data());
}

// `l` must point to at least kColonnesAnimaux strings. Each of them is overwritten or cleared, so
// the same strings can serve for one row after another.
void ecrireCellulesLactation(int n, const AnimalLactation& a, const EnrLait* controle, const std::string& dateDuJour,
                             std::string* l) {
  const EnrIdentite& i = a.identite;
  const EnrEtat& e = a.etat;
  l[LacNumero] = std::to_string(n);
  l[LacNational] = rognerDroite(i.NumNational);
  l[LacTravail] = quatreChiffres(i.Bande);
  l[LacNom] = rogner(i.Ordre);
  l[LacAge] = ageAnimal(rogner(i.DateNaissance), dateDuJour);
  l[LacLot] = rogner(i.Lot);
  // This cell and the treatment cells are padded back to the width of their field instead of being
  // trimmed like the texts around them; code that compares them must trim first.
  l[LacAgnelage] = commeStocke(e.DateAgnelage, 10);
  l[LacNumLactation] = std::to_string(e.NumLactation);
  const auto jours = joursEnLait(e, dateDuJour);
  // An unknown duration leaves the cell empty, not "0"; cleLactation relies on this to give such a
  // row an empty key.
  l[LacDuree] = jours ? std::to_string(*jours) : std::string();
  l[LacSanitaire] = commeStocke(e.Sanitaire, 40);
  l[LacDebutSanit] = commeStocke(e.DebutSanitaire, 10);
  l[LacFinSanit] = commeStocke(e.FinSanitaire, 10);
  if (!controle) {
    // Clears the cells from the control number to the last column, which could otherwise keep the
    // figures of the row written before into the same strings.
    for (int c = LacControle; c < kColonnesAnimaux; ++c) l[c].clear();
    return;
  }
  const EnrLait& k = *controle;
  l[LacControle] = std::to_string(k.NumControle);
  // The order here must be that of the columns from LacDateControle to LacObservation: the loop
  // below adds the index to the first column, so exchanging two entries would put figures under
  // the wrong titles.
  const std::array<const std::string*, 10> figures = {&k.DateControle, &k.ProdJour, &k.Tb,    &k.Tp,
                                                      &k.Germes,       &k.Cellules, &k.Spores, &k.Lipolyse,
                                                      &k.Inhib,        &k.Observation};
  for (std::size_t f = 0; f < figures.size(); ++f) rognerDans(*figures[f], l[LacDateControle + f]);
}

namespace {

// The fields a row keeps of each record: those its cells show, and the country code the search by
// national number compares.
const Extrait<EnrIdentite>& extraitIdentite() {
  static const Extrait<EnrIdentite> e({"NumNational", "CodePays", "Bande", "Ordre", "DateNaissance", "Lot"});
  return e;
}
const Extrait<EnrEtat>& extraitEtat() {
  static const Extrait<EnrEtat> e({"NumLactation", "DateAgnelage", "Sanitaire", "DebutSanitaire", "FinSanitaire"});
  return e;
}
const Extrait<EnrLait>& extraitControle() {
  static const Extrait<EnrLait> e({"NumControle", "DateControle", "ProdJour", "Tb", "Tp", "Germes", "Cellules", "Spores",
                                   "Lipolyse", "Inhib", "Observation"});
  return e;
}
// Where each record's part begins in a row's bytes: the identity, the state, the control.
int debutEtat() { return extraitIdentite().longueur(); }
// The parts lie end to end: identity, state, control. Copies and readings take their offsets from
// these functions, so a field added to an extract moves the following parts for all of them at
// once.
int debutControle() { return debutEtat() + extraitEtat().longueur(); }
int octetsLigne() { return debutControle() + extraitControle().longueur(); }

// The bytes of a row before its records are copied: the parts of blank records (texts of blanks,
// numbers 0), which is what a record that is not read shows.
const std::string& ligneVierge() {
  // Made once, on first use, by passing blank record images through the same extracts as real
  // records, so that a part left uncopied decodes like any other.
  static const std::string v = [] {
    std::string l(static_cast<std::size_t>(octetsLigne()), ' ');
    extraitIdentite().copier(EnrIdentite::disposition().imageVierge().data(), l.data());
    extraitEtat().copier(EnrEtat::disposition().imageVierge().data(), l.data() + debutEtat());
    extraitControle().copier(EnrLait::disposition().imageVierge().data(), l.data() + debutControle());
    return l;
  }();
  return v;
}

// A layout of some of the fields a part keeps, over the part's bytes.
template <class T>
Disposition<T> champsDe(const Extrait<T>& e, const std::vector<std::string_view>& noms) {
  // The fields are taken from the extract's own layout, so their positions are those inside the
  // packed part and not those of the file's record. A name the extract does not keep is dropped
  // without any sign, and its field would then not be decoded.
  std::vector<Champ<T>> c;
  for (const auto& x : e.disposition().champs())
    if (std::find(noms.begin(), noms.end(), x.nom) != noms.end()) c.push_back(x);
  return Disposition<T>(T::disposition().nom(), e.disposition().longueur(), std::move(c));
}

// The decoding of some fields of a kept row: of its identity, its state and its control.
struct LectureLigne {
  // The three lists name fields of the identity, the state and the control, in that order; an
  // empty list decodes nothing of its part.
  LectureLigne(const std::vector<std::string_view>& i, const std::vector<std::string_view>& e,
               const std::vector<std::string_view>& l)
      : identite(champsDe(extraitIdentite(), i)), etat(champsDe(extraitEtat(), e)), controle(champsDe(extraitControle(), l)) {}
  // The row's fields into `a` and `l`; its control (nullptr when it has none).
  const EnrLait* lire(const char* octets, const int* numeros, AnimalLactation& a, EnrLait& l) const {
    // Fields outside the chosen layouts keep what `a` and `l` already held. A caller that reuses
    // them from row to row must therefore read just the fields it named.
    identite.decoder(octets, a.identite);
    etat.decoder(octets + debutEtat(), a.etat);
    // The second number alone tells whether there is a control; the bytes of a blank control would
    // decode to zeros and blanks. The pointer returned is the caller's own `l`, whose contents
    // change at the next reading.
    if (numeros[1] == 0) return nullptr;
    controle.decoder(octets + debutControle(), l);
    return &l;
  }
  Disposition<EnrIdentite> identite;
  Disposition<EnrEtat> etat;
  Disposition<EnrLait> controle;
};

// The date is kept inside the description: ages and days in milk are worked out for that day
// whenever a cell is written, even if the day has changed since the rows were made.
std::shared_ptr<const ui::DescriptionLignes> descriptionLactation(std::string dateDuJour) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnesAnimaux;
  d->octets = octetsLigne();
  d->numeros = 2;  // the ewe, her latest control (0: none)
  // The lambda owns its two working records and reuses them from call to call, hence `mutable`;
  // calls on the same object must not overlap.
  d->ecrire = [date = std::move(dateDuJour), a = AnimalLactation{}, l = EnrLait{}](
                  const char* octets, const int* numeros, std::string* cellules) mutable {
    extraitIdentite().decoder(octets, a.identite);
    extraitEtat().decoder(octets + debutEtat(), a.etat);
    const EnrLait* controle = nullptr;
    if (numeros[1] != 0) {
      extraitControle().decoder(octets + debutControle(), l);
      controle = &l;
    }
    ecrireCellulesLactation(numeros[0], a, controle, date, cellules);
  };
  return d;
}

// The rows being made: one per ewe, blank until her records' parts are copied into it.
class Construction {
 public:
  explicit Construction(const std::string& dateDuJour)
      : lignes_(std::make_shared<ui::LignesEnregistrements>(descriptionLactation(dateDuJour))),
        rangee_(static_cast<std::size_t>(kNumeroMax) + 1, -1) {}

  void reserver(std::size_t lignes) { lignes_->reserver(lignes); }
  // A new row for ewe n: its place among the rows added.
  int ajouter(int n) {
    // Taken before the addition: the count of rows so far is the index the new one will have.
    const int r = lignes_->lignesGardees();
    std::memcpy(lignes_->ajouter({n, 0}), ligneVierge().data(), ligneVierge().size());
    // A second row for the same ewe would replace the first in this index, so lignesLactation
    // looks for a row before adding one. A number outside 1 to kNumeroMax gets a blank row that
    // `rangee` cannot find again.
    if (n >= 1 && n <= kNumeroMax) rangee_[static_cast<std::size_t>(n)] = r;
    return r;
  }
  // The row of ewe n, -1 when she has none.
  int rangee(int n) const { return n >= 1 && n <= kNumeroMax ? rangee_[static_cast<std::size_t>(n)] : -1; }
  // `r` must be an existing row: the -1 that `rangee` may return is not tested here.
  void copierIdentite(int r, const char* slot) { extraitIdentite().copier(slot, lignes_->octetsGardes(r)); }
  void copierEtat(int r, const char* slot) { extraitEtat().copier(slot, lignes_->octetsGardes(r) + debutEtat()); }

  // The latest control of the ewes of the rows `rangees`, joined on their trimmed national numbers
  // as stored: read from the last record of Lait.fic down until each number has its control.
  void joindreControles(const std::vector<int>& rangees) {
    if (rangees.empty()) return;
    // The keys of the map are views into the rows' own bytes, not copies. No row may be added
    // while the map is in use, as the storage could move; writing the controls does not disturb
    // the keys, because they go into another part of the row.
    const Champ<EnrIdentite>& numero = *extraitIdentite().disposition().champ("NumNational");
    // The rows of each number, the last of them first, chained through `suivante`.
    std::unordered_map<std::string_view, int> premiere;
    premiere.reserve(rangees.size());
    std::vector<int> suivante(static_cast<std::size_t>(lignes_->lignesGardees()), -1);
    // A ewe the set names twice shows one row twice: that row is chained once (chained again, it
    // would follow itself).
    std::vector<char> chainee(suivante.size(), 0);
    for (int r : rangees) {
      if (std::exchange(chainee[static_cast<std::size_t>(r)], 1)) continue;
      const char* o = lignes_->octetsGardes(r);
      // A number already met puts the new row at the head of its chain. With rows 4 then 9 under
      // one number, the map first holds 4; then the link of 9 becomes 4 and the map holds 9, so
      // the chain reads 9, 4, end.
      const auto [place, nouvelle] = premiere.try_emplace(
          rognee(std::string_view(o + numero.position, static_cast<std::size_t>(numero.largeur))), r);
      if (!nouvelle) {
        suivante[static_cast<std::size_t>(r)] = place->second;
        place->second = r;
      }
    }
    // Counts distinct numbers, not rows: rows sharing a number are served together by one control.
    std::size_t manquants = premiere.size();
    const Champ<EnrLait>& numeroControle = champ<EnrLait>("NumNational");
    const Extrait<EnrLait>& extrait = extraitControle();
    // Returning true goes on to the record before, false ends the reading. The reading stops early
    // when each number has been served; a single ewe without a control makes it go down to the
    // first record.
    FichierEnregistrements<EnrLait>(chemins::Lait)
        .parcourirOctetsDepuisLaFin(dernierEnregistrement(compteurs::Lait), [&](int n, const char* slot) {
          const std::string_view brut = texteBrut(slot, numeroControle);
          if (estSupprime(brut)) return true;
          const auto trouve = premiere.find(rognee(brut));
          // A negative head marks a number already served. As the file is read backwards, the
          // controls met later for it are older and must not replace the one copied.
          if (trouve == premiere.end() || trouve->second < 0) return true;
          for (int r = trouve->second; r >= 0; r = suivante[static_cast<std::size_t>(r)]) {
            // Writing the control's number is what makes the row count as having a control; the
            // copied bytes alone would be ignored.
            lignes_->numerosGardes(r)[1] = n;
            extrait.copier(slot, lignes_->octetsGardes(r) + debutControle());
          }
          trouve->second = -1;  // her newest control is found
          return --manquants > 0;
        });
  }

  // The rows, shown in the order `rangees`.
  std::shared_ptr<ui::LignesEnregistrements> lignes(std::vector<int> rangees) {
    lignes_->ordonner(std::move(rangees));
    return lignes_;
  }

 private:
  std::shared_ptr<ui::LignesEnregistrements> lignes_;
  std::vector<int> rangee_;  // per animal record number
};

}  // namespace

ListeLactation construireListeLactation(const std::string& dateDuJour, int duree) {
  ListeLactation liste;
  Construction construction(dateDuJour);
  const int dernier = nombreLisible(compteurs::Identites);
  // Indexed by record number, hence one more element than the count. An animal has the same record
  // number in the state file as in the identity file, which lets the two passes below meet on it.
  std::vector<char> tarie(static_cast<std::size_t>(std::max(0, dernier)) + 1, 0);
  construction.reserver(static_cast<std::size_t>(std::max(0, dernier)));
  // The state of each animal: a row for each one in lactation, the dried-off ones marked.
  const Champ<EnrEtat>& lactation = champ<EnrEtat>("Lactation");
  FichierEnregistrements<EnrEtat>(chemins::Etat).parcourirOctets(dernier, [&](int n, const char* slot) {
    const std::int16_t l = entierBrut(slot, lactation);
    // -1 marks a dried-off animal, 1 or more one in lactation; any other value leaves the animal
    // out of both the rows and the counts.
    if (l == -1)
      tarie[static_cast<std::size_t>(n)] = 1;
    else if (l >= 1)
      construction.copierEtat(construction.ajouter(n), slot);
  });
  // The animals: the present ones (not deleted, status blank, Reserve1 0) keep their rows.
  const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
  const Champ<EnrIdentite>& statut = champ<EnrIdentite>("Statut");
  const Champ<EnrIdentite>& reserve1 = champ<EnrIdentite>("Reserve1");
  FichierEnregistrements<EnrIdentite>(chemins::Identites).parcourirOctets(dernier, [&](int n, const char* slot) {
    const int r = construction.rangee(n);
    if (r < 0 && !tarie[static_cast<std::size_t>(n)]) return;
    // An animal rejected here may already have a row from the first pass. That row stays in
    // storage without an identity, and since its number does not enter `numeros`, it is neither
    // ordered nor shown.
    if (estSupprime(texteBrut(slot, numero)) || !rognee(texteBrut(slot, statut)).empty() ||
        entierBrut(slot, reserve1) != 0)
      return;
    if (r < 0) {
      ++liste.taries;
      return;
    }
    construction.copierIdentite(r, slot);
    liste.numeros.push_back(n);
  });
  liste.enLactation = static_cast<int>(liste.numeros.size());

  // The highest record number first, each ewe with her latest control.
  std::vector<int> ordre;
  ordre.reserve(liste.numeros.size());
  // The numbers stay in rising order while the rows run the other way: for 3, 8 and 12 the first
  // row shown is that of 12. An index into one list does not fit the other.
  for (auto it = liste.numeros.rbegin(); it != liste.numeros.rend(); ++it) ordre.push_back(construction.rangee(*it));
  construction.joindreControles(ordre);
  liste.lignes = construction.lignes(std::move(ordre));

  // The red marks and the counts of the treatments.
  const ui::LignesEnregistrements& lignes = *liste.lignes;
  // The marks are indexed by the row as displayed at this point, so they are made after the order
  // is set; sorting the rows later does not move them.
  liste.dureeRouge.assign(static_cast<std::size_t>(lignes.lignes()), 0);
  liste.sanitaireRouge.assign(static_cast<std::size_t>(lignes.lignes()), 0);
  const Disposition<EnrEtat> sante = champsDe(extraitEtat(), {"DateAgnelage", "Sanitaire", "DebutSanitaire", "FinSanitaire"});
  EnrEtat e{};
  for (int r = 0; r < lignes.lignes(); ++r) {
    sante.decoder(lignes.octets(r) + debutEtat(), e);
    if (const auto j = joursEnLait(e, dateDuJour); j && dureeProcheDeLaFin(static_cast<double>(*j), duree))
      liste.dureeRouge[static_cast<std::size_t>(r)] = 1;
    // The ewes counted in `mammites` are counted in `exclues` too: five ewes under treatment, two
    // of them for mastitis, give 5 and 2, not 3 and 2.
    if (traitementEnCours(e, dateDuJour)) {
      liste.sanitaireRouge[static_cast<std::size_t>(r)] = 1;
      ++liste.exclues;
      if (estMammite(e)) ++liste.mammites;
    }
  }
  return liste;
}

// Unlike construireListeLactation, this applies no test of state or presence: each number listed
// is shown, in the order given, and a number without an identity record gives a blank row at its
// place.
std::shared_ptr<ui::LignesEnregistrements> lignesLactation(const std::vector<int>& numeros,
                                                           const std::string& dateDuJour) {
  Construction construction(dateDuJour);
  construction.reserver(numeros.size());
  // One row per number listed, in that order.
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  for (int n : numeros) {
    const int r = construction.rangee(n);
    // A number listed twice is put twice in the order but has a single row in storage, so its
    // records are copied once.
    ordre.push_back(r >= 0 ? r : construction.ajouter(n));
  }
  // Their identities, then the states of the animals found.
  std::vector<int> lus;
  lus.reserve(numeros.size());
  parcourirNumerosOctets<EnrIdentite>(compteurs::Identites, numeros, [&](int n, const char* slot) {
    construction.copierIdentite(construction.rangee(n), slot);
    lus.push_back(n);
  });
  if (!lus.empty()) {
    const FichierEnregistrements<EnrEtat> etat(chemins::Etat);
    const auto copier = [&](int n, const char* slot) { construction.copierEtat(construction.rangee(n), slot); };
    // Up to 32 animals are read by their numbers; beyond that, one pass runs over the state file
    // as far as the last animal found.
    if (lus.size() <= 32) {
      etat.parcourirOctetsNumeros(lus, copier);
    } else {
      std::size_t k = 0;
      etat.parcourirOctets(lus.back(), [&](int n, const char* slot) {
        // The two sequences advance together, which requires `lus` to rise as the file does. With
        // 5 and 9, `k` waits at 0 until record 5 is copied, then at 1 until record 9. A number out
        // of order would block those after it.
        if (k < lus.size() && lus[k] == n) {
          ++k;
          copier(n, slot);
        }
      });
    }
  }
  construction.joindreControles(ordre);
  return construction.lignes(std::move(ordre));
}

// --- Searches -------------------------------------------------------------------------------------

int panneauLactation(int colonne) {
  // The same panel numbers as panneauRecherche uses for the control register;
  // texteCritereLactation chooses its text by them.
  switch (colonne) {
    case LacNational: return 1;
    case LacTravail: return 2;
    case LacNom: return 3;
    case LacLot: return 10;
    case LacAgnelage: case LacDebutSanit: case LacFinSanit: case LacDateControle: return 8;
    default: return 0;
  }
}

// The national number is given as code, blank, number. A period has no text, nor has a column
// without a panel.
std::string texteCritereLactation(const CritereLactation& c) {
  switch (panneauLactation(c.colonne)) {
    case 1: return c.pays + " " + rogner(c.numero);
    case 2: return rogner(c.travail);
    case 3: return rogner(c.texte);
    case 10: return c.lot;
    default: return {};
  }
}

bool correspondLactation(const AnimalLactation& a, const EnrLait* controle, const CritereLactation& c) {
  const EnrIdentite& i = a.identite;
  const std::string* date = nullptr;
  switch (c.colonne) {
    case LacNational:
      // The stored number keeps its mask; both are taken whole. The country code is compared as typed.
      return numeroComplet(rogner(i.CodePays), rogner(i.NumNational)) == numeroComplet(rogner(c.pays), rogner(c.numero));
    case LacTravail: return quatreChiffres(i.Bande) == rogner(c.travail);
    case LacNom: return rogner(i.Ordre) == rogner(c.texte);
    case LacLot: return rogner(i.Lot) == rogner(c.lot);
    case LacAgnelage: date = &a.etat.DateAgnelage; break;
    case LacDebutSanit: date = &a.etat.DebutSanitaire; break;
    case LacFinSanit: date = &a.etat.FinSanitaire; break;
    case LacDateControle:
      // A ewe without a control stays in the result of a search by control date, as does a ewe
      // whose date gives an empty key at the end of this function. `retenu`, in the control
      // register, does the reverse and drops a record without a date.
      if (!controle) return true;
      date = &controle->DateControle;
      break;
    // A column without a criterion filters nothing.
    default: return true;
  }
  const std::string k = cleDateOuRien(*date);
  if (cleDateOuRien(c.debut) <= k && k <= cleDateOuRien(c.fin)) return true;
  return k.empty();
}

namespace {

// The fields the search of a column compares.
LectureLigne lectureRecherche(int colonne) {
  // Must name each field correspondLactation reads for the same column. A forgotten one would keep
  // its initial value in the working record, and all the rows would be compared on that same
  // value.
  switch (colonne) {
    case LacNational: return {{"NumNational", "CodePays"}, {}, {}};
    case LacTravail: return {{"Bande"}, {}, {}};
    case LacNom: return {{"Ordre"}, {}, {}};
    case LacLot: return {{"Lot"}, {}, {}};
    case LacAgnelage: return {{}, {"DateAgnelage"}, {}};
    case LacDebutSanit: return {{}, {"DebutSanitaire"}, {}};
    case LacFinSanit: return {{}, {"FinSanitaire"}, {}};
    case LacDateControle: return {{}, {}, {"DateControle"}};
    default: return {{}, {}, {}};
  }
}

}  // namespace

// Reads the records again from the files for the whole set, then drops the rows that do not match;
// those left keep the order of `ensemble`.
std::shared_ptr<ui::LignesEnregistrements> chercherLactation(const std::vector<int>& ensemble,
                                                             const CritereLactation& c, const std::string& dateDuJour) {
  std::shared_ptr<ui::LignesEnregistrements> lignes = lignesLactation(ensemble, dateDuJour);
  const LectureLigne lecture = lectureRecherche(c.colonne);
  AnimalLactation a;
  EnrLait l{};
  lignes->filtrer([&](const char* octets, const int* numeros) {
    const EnrLait* controle = lecture.lire(octets, numeros, a, l);
    return correspondLactation(a, controle, c);
  });
  return lignes;
}

// Searches the rows already held, without reading a file, so the result shows the records as they
// were when those rows were made. A null result is not an empty one: it says that these rows
// cannot answer, and the caller has to search another way.
std::shared_ptr<ui::LignesEnregistrements> chercherLactationDansLignes(const ui::LignesEnregistrements& tenues,
                                                                       const std::vector<int>& ensemble,
                                                                       const CritereLactation& c,
                                                                       const std::string& dateDuJour) {
  // The bytes are decoded and copied as they stand, so the held rows must have this layout. The
  // row size and the count of numbers are what is compared.
  if (tenues.description().octets != octetsLigne() || tenues.description().numeros != 2) return nullptr;
  // The row of each ewe shown, by her record number.
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (int i = 0; i < tenues.lignes(); ++i) {
    const int n = tenues.numero(i);
    // Turns a displayed position into a storage row, which sorting does not change; the reads
    // below go by storage row.
    if (n >= 1 && n <= kNumeroMax) rangee[static_cast<std::size_t>(n)] = tenues.rangeeDeLigne(i);
  }
  // One missing ewe rejects the whole request, so that a partial result is not taken for a full
  // one.
  for (int n : ensemble)
    if (n < 1 || n > kNumeroMax || rangee[static_cast<std::size_t>(n)] < 0) return nullptr;
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionLactation(dateDuJour));
  const LectureLigne lecture = lectureRecherche(c.colonne);
  AnimalLactation a;
  EnrLait l{};
  const auto o = static_cast<std::size_t>(octetsLigne());
  for (int n : ensemble) {
    const int r = rangee[static_cast<std::size_t>(n)];
    const char* octets = tenues.octetsDeRangee(r);
    const int numeros[2] = {tenues.numeroDeRangee(r, 0), tenues.numeroDeRangee(r, 1)};
    if (!correspondLactation(a, lecture.lire(octets, numeros, a, l), c)) continue;
    // The new row is not blanked beforehand, so the copy has to fill its full length.
    std::memcpy(lignes->ajouterEntiere({numeros[0], numeros[1]}), octets, o);
  }
  return lignes;
}

// --- Sort -------------------------------------------------------------------------------------------

std::optional<std::string> cleLactation(const AnimalLactation& a, const EnrLait* controle, int colonne,
                                        const std::string& celluleDuree, const std::string& dateDuJour) {
  const EnrIdentite& i = a.identite;
  const EnrEtat& e = a.etat;
  switch (colonne) {
    case LacNational: return rogner(i.NumNational);
    case LacTravail: return cleNombre(i.Bande);
    case LacNom: return rogner(i.Ordre);
    case LacAge: return ageAnimal(rogner(i.DateNaissance), dateDuJour);
    case LacLot: return rogner(i.Lot);
    case LacAgnelage: return cleDatePresente(e.DateAgnelage);
    case LacNumLactation: return cleNombre(e.NumLactation);
    // The cell as shown, formatted: an empty cell stays an empty key.
    case LacDuree: return rogner(celluleDuree).empty() ? std::string() : cleNombre(nombreEnTete(celluleDuree));
    case LacSanitaire: return rogner(e.Sanitaire);
    case LacDebutSanit: return cleDatePresente(e.DebutSanitaire);
    case LacFinSanit: return cleDatePresente(e.FinSanitaire);
    default: break;
  }
  // Past this point the column belongs to the control part and a control exists. A ewe without one
  // gets no key on these columns, rather than a key of zero.
  if (colonne < LacControle || colonne >= kColonnesAnimaux || !controle) return std::nullopt;
  const EnrLait& k = *controle;
  switch (colonne) {
    case LacControle: return cleNombre(k.NumControle);
    case LacDateControle: return cleDatePresente(k.DateControle);
    case LacObservation: return rogner(k.Observation);
    default: {
      const std::array<const std::string*, 8> figures = {&k.ProdJour, &k.Tb,     &k.Tp,       &k.Germes,
                                                         &k.Cellules, &k.Spores, &k.Lipolyse, &k.Inhib};
      // The number, date and observation are handled above, which leaves Prod/J to Inhib, indices
      // 0 to 7. TP, column 16 with Prod/J at 14, gives index 2, its place in the array.
      return cleNombre(valeurNumerique(*figures[static_cast<std::size_t>(colonne - LacProdJour)]));
    }
  }
}

namespace {

// The fields the sort key of a column reads.
LectureLigne lectureTri(int colonne) {
  // To be kept in step with cleLactation, as it decides what that function finds decoded. The
  // duration is not stored, so its column needs the lambing date.
  switch (colonne) {
    case LacNational: return {{"NumNational"}, {}, {}};
    case LacTravail: return {{"Bande"}, {}, {}};
    case LacNom: return {{"Ordre"}, {}, {}};
    case LacAge: return {{"DateNaissance"}, {}, {}};
    case LacLot: return {{"Lot"}, {}, {}};
    case LacAgnelage:
    case LacDuree: return {{}, {"DateAgnelage"}, {}};
    case LacNumLactation: return {{}, {"NumLactation"}, {}};
    case LacSanitaire: return {{}, {"Sanitaire"}, {}};
    case LacDebutSanit: return {{}, {"DebutSanitaire"}, {}};
    case LacFinSanit: return {{}, {"FinSanitaire"}, {}};
    case LacControle: return {{}, {}, {"NumControle"}};
    case LacDateControle: return {{}, {}, {"DateControle"}};
    case LacObservation: return {{}, {}, {"Observation"}};
    default: break;
  }
  static const std::array<std::string_view, 8> figures = {"ProdJour", "Tb",     "Tp",       "Germes",
                                                          "Cellules", "Spores", "Lipolyse", "Inhib"};
  if (colonne >= LacProdJour && colonne < LacProdJour + static_cast<int>(figures.size()))
    return {{}, {}, {figures[static_cast<std::size_t>(colonne - LacProdJour)]}};
  return {{}, {}, {}};
}

}  // namespace

// Two dates are needed: `dateLignes` is the day the rows were made for, so that durations sort as
// they are displayed, while `dateDuJour` serves for the ages.
std::function<std::optional<std::string>(const char*, const int*)> cleTriLactation(int colonne,
                                                                                  const std::string& dateDuJour,
                                                                                  const std::string& dateLignes) {
  // Shared because a std::function may be copied: the copies use one set of layouts, while each
  // has its own working records.
  auto lecture = std::make_shared<const LectureLigne>(lectureTri(colonne));
  return [lecture, colonne, dateDuJour, dateLignes, a = AnimalLactation{}, l = EnrLait{}, duree = std::string()](
             const char* octets, const int* numeros) mutable {
    const EnrLait* controle = lecture->lire(octets, numeros, a, l);
    // The days in milk as the row shows them.
    if (colonne == LacDuree) {
      const auto jours = joursEnLait(a.etat, dateLignes);
      duree = jours ? std::to_string(*jours) : std::string();
    }
    return cleLactation(a, controle, colonne, duree, dateDuJour);
  };
}

// --- The printed list ---------------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimeesLactation() {
  static const std::vector<ui::ColonneImprimee> c = [] {
    // Source column (-1: none) and width; the headings are the list's titles of the sources. The
    // lambing date gets 1000 twips, so that its 10 characters print whole, taken from the lactation
    // number, which holds one or two digits.
    const std::array<std::pair<int, int>, 15> l = {{{1, 1800},
                                                     {2, 500},
                                                     {4, 1800},
                                                     {5, 1000},
                                                     {6, 1000},
                                                     {7, 1300},
                                                     {8, 700},
                                                     {9, 700},
                                                     {-1, 700},
                                                     {10, 700},
                                                     {11, 700},
                                                     {12, 700},
                                                     {13, 1800},
                                                     {14, 500},
                                                     {-1, 1800}}};
    std::vector<ui::ColonneImprimee> v;
    // A source of -1 must be tested before it is used as an index into the titles; such a column
    // prints with an empty heading.
    for (const auto& [source, largeur] : l)
      v.push_back({source < 0 ? QString() : QString::fromUtf8(titresAnimaux()[static_cast<std::size_t>(source)]),
                   source, largeur, true});
    return v;
  }();
  return c;
}

}  // namespace korvel::lait
