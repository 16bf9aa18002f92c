/*
 * Builds, measures, searches and sorts the rows of the health pick list. A row keeps bytes copied
 * from the record slots, the animal's part first and its last intervention's after it, and one
 * shared description turns them into cell texts or widths on demand. A load adds the animals, then
 * calls completer once to attach their last interventions; a sort may take kept rows back with
 * reprendre instead. The searches do not use these rows: they scan the files with reduced layouts
 * and answer with a table indexed by animal number.
 */
#include "TroupeauSanitaire.h"

#include <algorithm>

#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// The bytes a row keeps: the identity fields its cells show, then those of the last intervention.
const ui::PartLigne<EnrIdentite>& partAnimal() {
  static const ui::PartLigne<EnrIdentite> p({"NumNational", "Bande", "Ordre", "Categorie", "Sevre", "Lot"});
  return p;
}
const ui::PartLigne<EnrMedic>& partIntervention() {
  // This part starts where the animal's part ends, so both share one buffer without overlapping,
  // and an offset alone tells which part a field belongs to.
  static const ui::PartLigne<EnrMedic> p({"DateInter", "Objet", "NumOrdonnance", "Observation", "FinTraitement", "Rappel"},
                                        partAnimal().fin());
  return p;
}

// Built once and shared by every LignesListe: reprendre compares its address to know that kept
// rows have the same layout.
std::shared_ptr<const ui::DescriptionLignes> descriptionListe() {
  static const std::shared_ptr<const ui::DescriptionLignes> d = [] {
    auto d = std::make_shared<ui::DescriptionLignes>();
    d->colonnes = kColonnesListe;
    // The end of the second part is the size of the whole row, since its offsets already count the
    // first.
    d->octets = partIntervention().fin();
    d->numeros = 2;  // the animal, its last intervention (0: none)
    // The two records are scratch space kept between calls, so calls must not overlap; only the
    // fields named in the parts are decoded into them.
    d->ecrire = [i = EnrIdentite{}, e = EnrMedic{}](const char* octets, const int* numeros, std::string* l) mutable {
      partAnimal().decoder(octets, i);
      l[ListeAnimal] = std::to_string(numeros[0]);
      rognerDans(i.NumNational, l[ListeIdentification]);
      l[ListeBande] = texteBande(i.Bande);
      rognerDans(i.Ordre, l[ListeOrdre]);
      rognerDans(i.Lot, l[ListeLot]);
      rognerDans(i.Categorie, l[ListeCategorie]);
      l[ListeEtat] = std::to_string(i.Sevre);
      // Without an intervention its bytes were never copied, so they must not be decoded. The
      // cells are emptied explicitly because the caller may pass strings still holding another
      // row's texts, as ClesTriLignes does.
      if (numeros[1] == 0) {
        for (int c : {ListeActe, ListeDernInter, ListeObjet, ListeOrd, ListeObs, ListeFinTrait, ListeRappel})
          l[static_cast<std::size_t>(c)].clear();
        return;
      }
      partIntervention().decoder(octets, e);
      l[ListeActe] = std::to_string(numeros[1]);
      rognerDans(e.DateInter, l[ListeDernInter]);
      rognerDans(e.Objet, l[ListeObjet]);
      // This text is not trimmed like its neighbours; mesurer counts its blanks too, so that width
      // and cell agree.
      l[ListeOrd] = completerA(e.NumOrdonnance, 20);
      rognerDans(e.Observation, l[ListeObs]);
      rognerDans(e.FinTraitement, l[ListeFinTrait]);
      rognerDans(e.Rappel, l[ListeRappel]);
    };
    // The widths of those texts straight from the bytes.
    d->mesurer = [](const char* octets, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                    qreal* l) {
      struct Texte {
        int colonne;
        std::pair<int, int> place;
      };
      // Static, so the fields are looked up by name on the first call and not again for each row
      // measured.
      static const std::vector<Texte> identite = {{ListeIdentification, partAnimal().place("NumNational")},
                                                  {ListeOrdre, partAnimal().place("Ordre")},
                                                  {ListeLot, partAnimal().place("Lot")},
                                                  {ListeCategorie, partAnimal().place("Categorie")}};
      static const std::vector<Texte> intervention = {{ListeDernInter, partIntervention().place("DateInter")},
                                                      {ListeObjet, partIntervention().place("Objet")},
                                                      {ListeObs, partIntervention().place("Observation")},
                                                      {ListeFinTrait, partIntervention().place("FinTraitement")},
                                                      {ListeRappel, partIntervention().place("Rappel")}};
      static const std::pair<int, int> bande = partAnimal().place("Bande"), sevre = partAnimal().place("Sevre"),
                                       ordonnance = partIntervention().place("NumOrdonnance");
      const auto entier = [&](int place) { return entier16(octets + place); };
      for (const Texte& t : identite)
        l[t.colonne] = ui::largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
      l[ListeAnimal] = ui::largeurNombre(numeros[0], m);
      l[ListeBande] = 0;
      // The cast keeps a character above 127 from becoming a negative index.
      for (const char c : texteBande(entier(bande.first))) l[ListeBande] += m.table[static_cast<unsigned char>(c)];
      l[ListeEtat] = ui::largeurNombre(entier(sevre.first), m);
      if (numeros[1] == 0) {
        // These must be the same columns that ecrire empties, or a blank cell would be given a
        // width.
        for (int c : {ListeActe, ListeDernInter, ListeObjet, ListeOrd, ListeObs, ListeFinTrait, ListeRappel}) l[c] = 0;
        return;
      }
      l[ListeActe] = ui::largeurNombre(numeros[1], m);
      for (const Texte& t : intervention)
        l[t.colonne] = ui::largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
      // The prescription number as stored, its blanks included.
      const auto& caracteres = caracteresCp1252();
      l[ListeOrd] = 0;
      for (int k = 0; k < ordonnance.second; ++k) {
        // Each stored byte is turned into its Windows-1252 character before its width is added.
        const char16_t u = caracteres[static_cast<unsigned char>(octets[ordonnance.first + k])];
        l[ListeOrd] += ui::largeurCaractere(m, u);
      }
    };
    return std::shared_ptr<const ui::DescriptionLignes>(std::move(d));
  }();
  return d;
}

// The fields the searches compare.
const Disposition<EnrIdentite>& dispositionRechercheIdentite() {
  // correspondIdentite may read only fields named here: a new searchable column needs its field in
  // both places.
  return dispositionReduite<EnrIdentite>({"NumNational", "Ordre", "Categorie", "Lot"});
}
// Those of an intervention on each column, with NumNational, by which the scan knows a deleted one.
const Disposition<EnrMedic>& dispositionRechercheIntervention(int colonne) {
  // Each search decodes just the field it compares; correspondIntervention must read no other for
  // the same column.
  switch (colonne) {
    case ListeDernInter: return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational", "DateInter"});
    case ListeFinTrait: return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational", "FinTraitement"});
    case ListeRappel: return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational", "Rappel"});
    case ListeObjet: return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational", "Objet"});
    case ListeOrd: return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational", "NumOrdonnance"});
    default: return dispositionReduite<EnrMedic>({"NumAnimal", "NumNational"});
  }
}

// Both bounds are included, and the keys are compared as they stand. An empty end is not an open
// one: any non-empty key is greater and falls outside.
bool dansLaPeriode(const std::string& cle, const CritereListe& c) { return !(cle < c.debut) && !(cle > c.fin); }

}  // namespace

const std::array<const char*, kColonnesListe>& titresListe() {
  // The position in the array is the column index, so the order has to follow the Liste constants
  // that ecrire fills.
  static const std::array<const char*, kColonnesListe> t = {
      "N° animal", "N° acte", "N° Identification", "Bande", "Ordre", "Lot", "Catégorie", "Etat (F)", "Dern.Inter",
      "Objet",     "Ord",     "Obs",               "Fin Trait.", "Rappel"};
  return t;
}

const std::array<int, kColonnesListe>& largeursListe() {
  // A zero leaves a column without width: the animal and act numbers, "Bande", "Ordre" and "Etat
  // (F)" are filled but take no room.
  static const std::array<int, kColonnesListe> l = {0, 0, 2000, 0, 0, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 1000};
  return l;
}

const std::array<int, kColonnesListe>& largeursRechercheListe() {
  // Differs from largeursListe at index 4 alone: "Ordre" gets 700 instead of 0, so it can be seen
  // after a search.
  static const std::array<int, kColonnesListe> l = {0, 0, 2000, 0, 700, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 1000};
  return l;
}

// --- Rows -------------------------------------------------------------------------------------------

LignesListe::LignesListe()
    : lignes_(std::make_shared<ui::LignesEnregistrements>(descriptionListe())),
      ligneDe_(static_cast<std::size_t>(kNumeroMax) + 1, 0) {}

void LignesListe::reserver(std::size_t animaux) {
  lignes_->reserver(animaux);
  numeros_.reserve(animaux);
}

void LignesListe::ajouter(int n, const char* slot) {
  if (n < 1 || n > kNumeroMax) return;
  // The table holds the row plus one, 0 meaning no row. The first animal is stored as 1, and
  // ligneDe gives back 0; an animal never added gives -1. The count has to be read before the row
  // is added below.
  ligneDe_[static_cast<std::size_t>(n)] = lignes_->lignesGardees() + 1;
  // The second number stays 0, meaning no intervention, until completer finds one.
  partAnimal().copier(slot, lignes_->ajouter({n, 0}));
  numeros_.push_back(n);
}

int LignesListe::ligneDe(int n) const {
  if (n < 1 || n > kNumeroMax) return -1;
  return ligneDe_[static_cast<std::size_t>(n)] - 1;
}

void LignesListe::completer() {
  // Run after the last ajouter, since only the animals already in numeros_ are looked up. An
  // animal for which the scan reports nothing keeps its 0.
  parcourirDernieresInterventionsOctets(numeros_, [&](int animal, int n, const char* slot) {
    const int r = ligneDe(animal);
    if (r < 0) return;
    lignes_->numerosGardes(r)[1] = n;
    partIntervention().copier(slot, lignes_->octetsGardes(r));
  });
}

// Only the row store is reversed: numeros_ stays in the order of adding, which the pick list uses
// as its search set.
void LignesListe::inverser() { lignes_->inverser(); }

bool LignesListe::reprendre(const ui::LignesEnregistrements& gardees, const std::vector<int>& numeros) {
  // Rows are taken back only into an empty list and from rows of this very description; false
  // sends the caller to the files.
  if (lignes_->lignesGardees() > 0 || &gardees.description() != descriptionListe().get()) return false;
  std::vector<int> animaux;
  animaux.reserve(numeros.size());
  for (int n : numeros)
    if (n >= 1 && n <= kNumeroMax) animaux.push_back(n);
  // Sorted and without repeats, each animal gets one row: 7, 3, 7 becomes 3, 7, stored as rows 0
  // and 1. An animal shown twice is repeated later by the caller's order, not by a second row.
  std::sort(animaux.begin(), animaux.end());
  animaux.erase(std::unique(animaux.begin(), animaux.end()), animaux.end());
  if (!lignes_->reprendreRangees(gardees, animaux)) return false;
  for (std::size_t r = 0; r < animaux.size(); ++r) ligneDe_[static_cast<std::size_t>(animaux[r])] = static_cast<int>(r) + 1;
  numeros_ = std::move(animaux);
  return true;
}

std::string ClesTriLignes::cle(const ui::LignesEnregistrements& lignes, int ligne, int colonne) {
  // A column outside the grid gives an empty key.
  if (colonne < 0 || colonne >= kColonnesListe) return {};
  // A column that shows a text field trimmed: that field alone, from the row's bytes.
  std::pair<int, int> place{-1, 0};
  switch (colonne) {
    case ListeIdentification: place = partAnimal().place("NumNational"); break;
    case ListeOrdre: place = partAnimal().place("Ordre"); break;
    case ListeLot: place = partAnimal().place("Lot"); break;
    case ListeCategorie: place = partAnimal().place("Categorie"); break;
    case ListeDernInter: place = partIntervention().place("DateInter"); break;
    case ListeObjet: place = partIntervention().place("Objet"); break;
    case ListeObs: place = partIntervention().place("Observation"); break;
    case ListeFinTrait: place = partIntervention().place("FinTraitement"); break;
    case ListeRappel: place = partIntervention().place("Rappel"); break;
    default: break;
  }
  if (place.first >= 0) {
    // An offset at or past the end of the animal's part belongs to the intervention, whose bytes
    // count only when the row has an act number.
    const bool intervention = place.first >= partAnimal().fin();
    if (intervention && lignes.numero(ligne, 1) == 0)
      texte_.clear();
    else
      depuisCp1252Dans(rognee(std::string_view(lignes.octets(ligne) + place.first, static_cast<std::size_t>(place.second))),
                       texte_);
    return cleTriListe(texte_, colonne);
  }
  // The row's texts in UTF-8, as the grid would show them.
  const int numeros[2] = {lignes.numero(ligne, 0), lignes.numero(ligne, 1)};
  // The remaining columns have no trimmed field to read directly, so the whole row is written into
  // the reused texts and one is picked.
  lignes.description().ecrire(lignes.octets(ligne), numeros, textes_.data());
  return cleTriListe(textes_[static_cast<std::size_t>(colonne)], colonne);
}

LignesListe chargerListe(const ChoixTroupeau& choix) {
  LignesListe l;
  // The lower bound of 0 matters because a negative count would turn into a huge size in the
  // conversion.
  l.reserver(static_cast<std::size_t>(std::max(0, dernierEnregistrement(compteurs::Identites))));
  // Only NumNational is decoded during the scan; the other fields are copied from the raw slot by
  // ajouter.
  parcourirTroupeauOctets(choix, dispositionReduite<EnrIdentite>({"NumNational"}),
                          [&](int n, const EnrIdentite&, const char* slot) { l.ajouter(n, slot); });
  l.completer();
  return l;
}

LignesListe lireAnimauxListe(const std::vector<int>& numeros) {
  LignesListe l;
  l.reserver(numeros.size());
  parcourirAnimauxListesOctets(numeros, dispositionReduite<EnrIdentite>({"NumNational"}),
                               [&](int n, const EnrIdentite& i, const char* slot) {
                                 // A deleted animal gets no row, so ligneDe answers -1 for it; the
                                 // search and the sort rely on this to drop it.
                                 if (!estSupprime(i.NumNational)) l.ajouter(n, slot);
                               });
  l.completer();
  return l;
}

// --- Search ---------------------------------------------------------------------------------------

bool colonneIdentite(int colonne) {
  // Keep these columns in step with the cases of correspondIdentite, since animauxTrouves chooses
  // the file to scan from this answer.
  return colonne == ListeIdentification || colonne == ListeOrdre || colonne == ListeLot || colonne == ListeCategorie;
}

bool colonneIntervention(int colonne) {
  // A column missing here is never searched among the interventions, even if
  // correspondIntervention has a case for it.
  return colonne == ListeDernInter || colonne == ListeObjet || colonne == ListeOrd || colonne == ListeFinTrait ||
         colonne == ListeRappel;
}

bool correspondIdentite(const EnrIdentite& i, const CritereListe& c) {
  switch (c.colonne) {
    // The stored number is trimmed before its last five characters are taken, or trailing blanks
    // would count among them. A number ending in 12345 is found by typing 12345, while typing more
    // than five characters finds nothing.
    case ListeIdentification: return rogner(derniersCaracteres(rogner(i.NumNational), 5)) == rogner(c.texte);
    case ListeOrdre: return rogner(i.Ordre) == rogner(c.texte);
    case ListeLot: return rogner(i.Lot) == rogner(c.texte);
    case ListeCategorie: {
      const std::string v = rogner(i.Categorie);
      // One chosen category is enough to match; with none chosen no animal is found.
      return std::any_of(c.categories.begin(), c.categories.end(), [&](const std::string& x) { return rogner(x) == v; });
    }
    default: return false;
  }
}

bool correspondIntervention(const EnrMedic& e, const CritereListe& c) {
  switch (c.colonne) {
    // The stored date goes through the same conversion as the bounds of the period, without which
    // the comparison would mean nothing.
    case ListeDernInter: return dansLaPeriode(cleDateLibre(e.DateInter), c);
    case ListeFinTrait: return dansLaPeriode(cleDateLibre(e.FinTraitement), c);
    case ListeRappel: return dansLaPeriode(cleDateLibre(e.Rappel), c);
    case ListeObjet: return rogner(e.Objet) == rogner(c.texte);
    case ListeOrd: return rogner(e.NumOrdonnance) == rogner(c.texte);
    default: return false;
  }
}

std::string texteCritere(const CritereListe& c) {
  switch (c.colonne) {
    case ListeIdentification:
    case ListeOrdre:
    case ListeLot:
    case ListeObjet:
    case ListeOrd: return rogner(c.texte);
    // Only the last category chosen is named, however many were searched; a period gives an empty
    // text.
    case ListeCategorie: return c.categories.empty() ? std::string() : rogner(c.categories.back());
    default: return {};
  }
}

std::vector<char> animauxTrouves(const std::vector<int>& ensemble, const CritereListe& c) {
  // One flag per possible animal number, so the number itself is the index and entry 0 is unused.
  // A column of neither family leaves every flag at 0.
  std::vector<char> trouve(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  if (colonneIdentite(c.colonne)) {
    parcourirAnimauxListes(ensemble, dispositionRechercheIdentite(), [&](int n, const EnrIdentite& i) {
      if (correspondIdentite(i, c)) trouve[static_cast<std::size_t>(n)] = 1;
    });
  } else if (colonneIntervention(c.colonne)) {
    // Every live intervention of an animal of the set, in one pass: one that matches finds it.
    std::vector<char> candidat(static_cast<std::size_t>(kNumeroMax) + 1, 0);
    // The set becomes a table of flags, so each intervention scanned is checked by one index
    // instead of a search through the list.
    for (int n : ensemble)
      if (n >= 1 && n <= kNumeroMax) candidat[static_cast<std::size_t>(n)] = 1;
    CritereListe critere = c;
    critere.texte = rogner(c.texte);
    parcourirInterventions(
        [&](int, const EnrMedic& e) {
          const int a = e.NumAnimal;
          // The test for numbers below 1 comes first because the next two use the number as an
          // index. An animal already found is passed over without comparing again.
          if (a < 1 || !candidat[static_cast<std::size_t>(a)] || trouve[static_cast<std::size_t>(a)]) return;
          if (correspondIntervention(e, critere)) trouve[static_cast<std::size_t>(a)] = 1;
        },
        dispositionRechercheIntervention(c.colonne));
  }
  return trouve;
}

// --- Sort -----------------------------------------------------------------------------------------

std::string cleTriListe(const std::string& cellule, int colonne) {
  // Cells read from the grid and texts rebuilt by ClesTriLignes both end here, so either route
  // gives the same key for the same text. These two date columns are converted to sort by date
  // rather than by their written form.
  if (colonne == ListeDernInter || colonne == ListeFinTrait) return cleDateLibre(cellule);
  return cellule;
}

}  // namespace korvel::sanitaire
