/*
 * Decides which animals the register lists, makes the texts of their rows, runs the searches,
 * keeps the column settings and deletes an animal. A pass over the flock hands each decoded animal
 * to the filter, then to the cell writer, which serves both the reload's and the sort's rows. A
 * text search goes through that same cell writer, so it compares what the grid shows. The column's
 * place in the table of columns ties these parts together: it picks the cell, the search panel and
 * the setting. Deletion gathers its changes over several files into one plan, executed last.
 */
#include "Chemins.h"
#include "ReglesRegistre.h"

#include <algorithm>

#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "InterventionsSanitaires.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Parametres.h"
#include "PlanEcriture.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::registre {
namespace {

// The cell of column c as the grid shows it: the reload's, or the sort's when `tri` (the band in
// two digits even when 0, the order rather than "AS").
void ecrireCellule(const Animal& a, int c, const std::string& dateDuJour, bool tri, std::string& s) {
  // In the reload's cells a band of 0 or below gives an empty text; the sort's cells write the
  // band whatever its value.
  if (c == 2) {
    if (tri || a.identite.Bande > 0)
      bandeDeuxChiffres(a.identite.Bande, s);
    else
      s.clear();
  } else if (c == 3) {
    // Any value of Sevre other than 1 gives "AS" in the reload's cells, not just 0.
    if (tri)
      rognerDans(a.identite.Ordre, s);
    else
      s.assign(a.identite.Sevre == 1 ? "" : "AS");
  } else {
    celluleCommune(a, c, dateDuJour, s);
  }
}

// Column 0 holds the record number, so the loop starts at 1. The texts are written into the
// caller's row, which lets a pass use one row for all its animals.
void ecrireCellules(const Animal& a, int n, const std::string& dateDuJour, bool tri, Ligne& l) {
  l[0] = std::to_string(n);
  for (int c = 1; c < kColonnes; ++c) ecrireCellule(a, c, dateDuJour, tri, l[static_cast<std::size_t>(c)]);
}

}  // namespace

// The exit date alone decides: an exit category or destination without a date leaves the animal in
// the herd.
bool estSorti(const Animal& a) { return datePresente(a.sortie.DateSortie); }

namespace {

// The herd options' rule, from what they read of an animal.
bool passe(bool supprime, bool sorti, int destination, int option, bool sortis) {
  if (supprime) return false;
  // This test must come before the next one: with the box for exited animals unticked (sortis
  // false), an exited animal is still listed under EtatSortis, where the next line would drop it.
  if (option == EtatSortis) return sorti;
  if (!sortis && sorti) return false;
  // Destination 0 counts as breeding and any other value as fattening; under the remaining options
  // every animal that got this far is listed.
  if (option == Reproducteurs) return destination == 0;
  if (option == Engraissement) return destination != 0;
  return true;
}

}  // namespace

bool passeFiltre(const Animal& a, int option, bool sortis) {
  return passe(estSupprime(a.identite.NumNational), estSorti(a), a.identite.Destination, option, sortis);
}

// Applies the same rule as passeFiltre straight to the records' bytes, so that an animal left out
// need not be decoded. Both go through passe: a change of rule belongs there, or the two would
// list different animals. Each pointer must give access to the record's bytes up to the end of the
// fields read.
bool passeFiltreOctets(const char* identite, const char* sortie, int option, bool sortis) {
  // The fields are looked up by name once, at the first call, then kept for the later ones; a
  // field renamed in its layout must be renamed here too.
  static const Champ<EnrIdentite>& numero = *EnrIdentite::disposition().champ("NumNational");
  static const Champ<EnrIdentite>& destination = *EnrIdentite::disposition().champ("Destination");
  static const Champ<EnrSortie>& dateSortie = *EnrSortie::disposition().champ("DateSortie");
  // Only a number that begins with the mark or with a zero byte can be deleted (its text read
  // without the blanks that end it, as decoded); the leading number of the exit date does not
  // depend on those blanks.
  const char* n = identite + numero.position;
  bool supprime = false;
  if (n[0] == '@' || n[0] == '\0') {
    const std::string_view t(n, static_cast<std::size_t>(numero.largeur));
    supprime = estSupprime(t.substr(0, finSansBlancs(t)));
  }
  const std::string_view date(sortie + dateSortie.position, static_cast<std::size_t>(dateSortie.largeur));
  return passe(supprime, datePresente(date), entier16(identite + destination.position), option, sortis);
}

// A row's place in this table is its column number, from 0 to 34. The cell writer, the replaced
// titles and widths below and the saved settings all rely on these numbers, so a row inserted in
// the middle shifts them all.
const ui::ColonnesRegistre& colonnesRegistre() {
  // Title, width, at the right, field, sorted, search panel.
  const bool tri = true;
  // The table holds the panels as plain numbers; panneauRecherche turns them back into Panneau.
  const int numero = static_cast<int>(Panneau::Numero), bande = static_cast<int>(Panneau::Bande),
            texte = static_cast<int>(Panneau::Texte), periode = static_cast<int>(Panneau::Periode),
            age = static_cast<int>(Panneau::Age);
  static const ui::ColonnesRegistre c = {
      {"", 0, false, "", false, 0},
      {"N° Identification", 2000, false, "", tri, numero},
      {"Bande", 0, false, "", tri, bande},
      {"Sevr", 450, false, "", tri, texte},
      {"Sexe", 450, false, "", tri, texte},
      {"Race", 2600, false, "", tri, texte},
      {"Catégorie", 1600, false, "", tri, texte},
      {"N° Mère", 2000, false, "", tri, texte},
      {"Nom Mère", 0, false, "", tri, texte},
      {"Race Mère", 2600, false, "", tri, texte},
      {"N°Père", 2000, false, "", tri, texte},
      {"Nom Père", 0, false, "", tri, texte},
      {"Race Père", 2600, false, "", tri, texte},
      {"Destination", 1300, false, "", tri, texte},
      {"Repro/Engr", 0, false, "", tri, texte},
      {"Nb", 500, false, "", tri, texte},
      {"Lot", 2000, false, "", tri, texte},
      {"Localisation 1", 1800, false, "", tri, texte},
      {"Localisation 2", 1800, false, "", tri, texte},
      {"Entrée", 0, false, "", tri, texte},
      {"Date Entrée", 1000, false, "", tri, periode},
      {"Origine", 1300, false, "", tri, texte},
      {"Observation", 1300, false, "", tri, texte},
      {"Naissance", 1000, false, "", tri, periode},
      {"Notification", 0, false, "", tri, periode},
      {"Intervention", 0, false, "", tri, texte},
      {"Observation", 0, false, "", tri, texte},
      {"Age", 700, false, "", tri, age},
      {"Sortie", 0, false, "", tri, texte},
      {"Date Sortie", 1300, false, "", tri, periode},
      {"Destination", 1300, false, "", tri, texte},
      {"Notification", 0, false, "", tri, periode},
      {"Passeport", 0, false, "", tri, periode},
      {"Observation", 1300, false, "", tri, texte},
      {"*", 200, false, "", tri, texte},
  };
  return c;
}

// Column 3 changes its title because its cell changes too, from "AS" to the order. Column 18
// changes its title only: its cell is made the same way for both.
const ui::ColonnesRegistre& colonnesTri() {
  static const ui::ColonnesRegistre c = ui::avecTitres(colonnesRegistre(), {{3, "Ordre"}, {18, "Site - Bâtiment"}});
  return c;
}

const ui::ColonnesRegistre& colonnesChoix() {
  // "Sevr", "Lot", "Localisation 1" and "Localisation 2" at the chooser's widths.
  static const ui::ColonnesRegistre c = ui::avecLargeurs(colonnesRegistre(), {{3, 0}, {16, 1300}, {17, 0}, {18, 2600}});
  return c;
}

const std::array<const char*, kColonnes>& titresRecharge() {
  static const std::array<const char*, kColonnes> t = ui::titresDe<kColonnes>(colonnesRegistre());
  return t;
}

void ecrireLigneRecharge(const Animal& a, int n, const std::string& dateDuJour, Ligne& l) {
  ecrireCellules(a, n, dateDuJour, false, l);
}

void ecrireLigneTri(const Animal& a, int n, const std::string& dateDuJour, Ligne& l) {
  ecrireCellules(a, n, dateDuJour, true, l);
}

// Makes a new row at each call, which suits a single animal; a pass over many does better with
// ecrireLigneRecharge and one row kept.
Ligne ligneRecharge(const Animal& a, int n, const std::string& dateDuJour) {
  Ligne l;
  ecrireLigneRecharge(a, n, dateDuJour, l);
  return l;
}

Ligne ligneTri(const Animal& a, int n, const std::string& dateDuJour) {
  Ligne l;
  ecrireLigneTri(a, n, dateDuJour, l);
  return l;
}

// --- Reading the whole flock --------------------------------------------------------------------

const LectureAnimaux& lectureRegistre() {
  // The three lists name the fields of the identity, genealogy and exit records, in that order. A
  // cell or filter that comes to use another field needs its name added here.
  static const LectureAnimaux l{
      {"CodePays", "NumNational", "Bande", "Ordre", "Race", "Destination", "Reserve1", "TypeEntree", "DateEntree",
       "Notification", "DateNotification", "DateNaissance", "Intervenant", "ObservationNaissance", "Origine", "Sexe",
       "NbAnimaux", "Observation", "Categorie", "Sevre", "Lot", "Localisation1", "Localisation2", "Reserve3"},
      {"Ascendant"},
      {"CategorieSortie", "Destination", "DateSortie", "DateNotification", "DatePasseport", "Observation"}};
  return l;
}

// The same row is overwritten for each animal, so `visiter` must copy what it wants to keep after
// it returns, as lignesRegistre does.
void parcourirRegistre(int option, bool sortis, const std::string& dateDuJour,
                       const std::function<void(int, const Ligne&)>& visiter) {
  Ligne l;
  parcourirAnimaux(dernierAnimal(), lectureRegistre(), [&](int k, const Animal& a) {
    if (!passeFiltre(a, option, sortis)) return;
    ecrireLigneRecharge(a, k, dateDuJour, l);
    visiter(k, l);
  });
}

std::vector<Ligne> lignesRegistre(int option, bool sortis, const std::string& dateDuJour) {
  std::vector<Ligne> lignes;
  parcourirRegistre(option, sortis, dateDuJour, [&](int, const Ligne& l) { lignes.push_back(l); });
  // The last animal visited becomes the first row.
  std::reverse(lignes.begin(), lignes.end());
  return lignes;
}

// --- Searches -------------------------------------------------------------------------------------

Panneau panneauRecherche(int colonne) { return static_cast<Panneau>(ui::panneauDe(colonnesRegistre(), colonne)); }

namespace {

// A band typed: a whole number from 0 to 32767 (leading zeros allowed).
std::optional<int> lireBande(std::string_view texte) {
  const std::string t = rogner(texte);
  // Nine digits at most keep the sum within a long, even one of 32 bits. The limit counts leading
  // zeros: "007" gives 7, but ten characters such as "0000000012" are refused.
  if (t.empty() || t.size() > 9) return std::nullopt;
  long v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > 32767) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

// An empty result means the criterion is accepted. Only the entries of the column's own panel are
// checked; what the other panels hold is ignored.
std::optional<Refus> verifierCritere(const Critere& c, int longueur) {
  switch (panneauRecherche(c.colonne)) {
    case Panneau::Numero:
      if (!longueurNumeroCorrecte(c.numero, longueur)) return Refus{kNumeroIncorrect, ""};
      return std::nullopt;
    case Panneau::Bande:
      if (!lireBande(c.bande)) return Refus{kBandeIncorrecte, ""};
      return std::nullopt;
    case Panneau::Periode:
      // The dates are compared by their keys, and a period that starts and ends on the same day is
      // accepted.
      if (cleDate(c.debut) > cleDate(c.fin)) return Refus{kDatesNonConcordantes, kTitreDates};
      return std::nullopt;
    case Panneau::Age: {
      const double de = nombreEnTete(c.ageDe), a = nombreEnTete(c.ageA);
      // An end age of 0 means no upper limit: from 10 to 0 is accepted, from 10 to 5 refused. Both
      // ages share one unit, so they are compared without converting them.
      if (a > 0 && de > a) return Refus{kAgeIncorrect, ""};
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// Periods and ages give an empty text, as does a column without a panel.
std::string texteCritere(const Critere& c) {
  switch (panneauRecherche(c.colonne)) {
    case Panneau::Numero: return c.pays + " " + rogner(c.numero);
    case Panneau::Bande: return rogner(c.bande);
    case Panneau::Texte: return rogner(c.texte);
    default: return {};
  }
}

namespace {

// A criterion made ready for a search over the whole flock: what it compares, computed once.
class Recherche {
 public:
  // Only the members of the column's panel are filled. A band that cannot be read leaves bande_
  // empty, and the search then finds nothing.
  explicit Recherche(const Critere& c) : c_(c), panneau_(panneauRecherche(c.colonne)) {
    switch (panneau_) {
      case Panneau::Numero: cherche_ = numeroComplet(rogner(c.pays), rogner(c.numero)); break;
      case Panneau::Bande: bande_ = lireBande(c.bande); break;
      case Panneau::Texte: cherche_ = rogner(c.texte); break;
      case Panneau::Periode:
        debut_ = cleDate(c.debut);
        fin_ = cleDate(c.fin);
        break;
      case Panneau::Age: {
        // Both ages are brought to days, the unit of the animal's age they are compared with.
        const double f = facteurAge(c.uniteAge);
        de_ = nombreEnTete(c.ageDe) * f;
        jusqua_ = nombreEnTete(c.ageA) * f;
        break;
      }
      case Panneau::Aucun: break;
    }
  }

  bool correspond(const Animal& a, const std::string& dateDuJour) const {
    if (estSupprime(a.identite.NumNational)) return false;
    switch (panneau_) {
      case Panneau::Numero:
        // Without the first test, an empty number sought could match an animal that has none.
        return !cherche_.empty() && numeroCompletEgal(a.identite.CodePays, a.identite.NumNational, cherche_);
      case Panneau::Bande:
        return bande_ && a.identite.Bande == *bande_;
      case Panneau::Texte: {
        std::string cellule;
        // The whole cell must equal the text sought, letter case included; an empty text finds the
        // animals whose cell is empty. cellulesTri matters in columns 2 and 3: "AS" is found in
        // column 3 only among the reload's cells.
        ecrireCellule(a, c_.colonne, dateDuJour, c_.cellulesTri, cellule);
        return cellule == cherche_;
      }
      case Panneau::Periode: {
        const std::string& d = dateRecherchee(a, c_.colonne);
        // An animal without the date is never found, whatever the period; both ends of the period
        // are included.
        if (!datePresente(d)) return false;
        const std::string k = cleDate(d);
        return debut_ <= k && k <= fin_;
      }
      case Panneau::Age: {
        const auto age = ageJours(a, dateDuJour);
        if (!age) return false;
        // From 30 to 0 finds an animal of 45 days, since 0 sets no upper limit; from 30 to 40 does
        // not.
        return static_cast<double>(*age) >= de_ && (jusqua_ <= 0 || static_cast<double>(*age) <= jusqua_);
      }
      case Panneau::Aucun:
        return false;
    }
    return false;
  }

 private:
  // Held by reference: the criterion must outlive this object, so a Recherche should not be kept
  // beyond the call that made it.
  const Critere& c_;
  Panneau panneau_;
  std::string cherche_;
  std::optional<int> bande_;
  std::string debut_, fin_;
  double de_ = 0, jusqua_ = 0;
};

}  // namespace

// Prepares the criterion again at each call; chercherAnimaux prepares it once for its whole pass.
bool correspond(const Animal& a, const Critere& c, const std::string& dateDuJour) {
  return Recherche(c).correspond(a, dateDuJour);
}

std::vector<int> chercherAnimaux(const std::vector<int>& listes, const Critere& c, const std::string& dateDuJour) {
  const int compte = dernierAnimal();
  // One mark per record number, with place 0 unused, makes the test in the pass immediate however
  // long the list is. Duplicates in the list do no harm, and numbers outside 1 to `compte` are
  // ignored.
  std::vector<char> liste(static_cast<std::size_t>(compte) + 1, 0);
  int dernier = 0;
  for (int n : listes)
    if (n >= 1 && n <= compte) {
      liste[static_cast<std::size_t>(n)] = 1;
      dernier = std::max(dernier, n);
    }
  const Recherche recherche(c);
  std::vector<int> trouves;
  // The pass is given the highest number listed as its end: for a list of 3 and 7 in a flock of
  // 500, it need not go beyond 7.
  parcourirAnimaux(dernier, lectureColonne(c.colonne), [&](int n, const Animal& a) {
    if (liste[static_cast<std::size_t>(n)] && recherche.correspond(a, dateDuJour)) trouves.push_back(n);
  });
  // The order comes from the pass, turned round, and not from the order of `listes`.
  std::reverse(trouves.begin(), trouves.end());
  return trouves;
}

// --- Column settings and deletion ---------------------------------------------------------------

std::array<int, kColonnes + 1> lireColonnesVisibles() {
  const auto visibles = colonnesVisibles(chemins::IdentParametres, kColonnes - 1);
  // Indexed by column number: place 0 stays 0, 1 to 34 are the columns and 35 is the box for
  // exited animals.
  std::array<int, kColonnes + 1> r{};
  for (std::size_t i = 1; i < kColonnes; ++i) r[i] = visibles[i] ? 1 : 0;
  // Value 35, the "Voir les animaux sortis" box, is unticked unless the file says otherwise.
  const auto v = lireParametres(chemins::IdentParametres, kColonnes);
  // The same value is reached in two ways: at index 34 of the list, and as number 35 for
  // entierParametre, which counts from 1. An empty value leaves the box unticked.
  r[kColonnes] = !rogner(v[kColonnes - 1]).empty() && entierParametre(v, kColonnes) != 0 ? 1 : 0;
  return r;
}

Resultat ecrireColonnesVisibles(const std::array<int, kColonnes + 1>& valeurs) {
  std::vector<bool> v(kColonnes + 1, true);
  for (std::size_t i = 1; i <= kColonnes; ++i) v[i] = valeurs[i] != 0;
  // The namespace is needed: without it, the name would mean this very function, which hides the
  // general one.
  return korvel::ecrireColonnesVisibles(chemins::IdentParametres, v);
}

bool colonnesMasquees(const std::array<int, kColonnes + 1>& valeurs) {
  // Stops at 34, the last column: the box at place 35 hides no column and must not count.
  for (std::size_t i = 1; i <= 34; ++i)
    if (valeurs[i] == 0) return true;
  return false;
}

// A number out of range or an animal already deleted counts as a success with nothing written, so
// asking twice is harmless.
Resultat supprimerAnimal(int n) {
  if (n < 1 || n > lireCompteur(compteurs::Identites)) return Resultat::reussite();
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  if (n > identites.nombreEnregistrements()) return Resultat::reussite();
  const EnrIdentite avant = identites.lire(n);
  if (estSupprime(avant.NumNational)) return Resultat::reussite();
  // Kept now because the identity record is replaced by a blank one, while the number is still
  // needed to find the lot placements and interventions.
  const std::string numero = rogner(avant.NumNational);

  // The four records stay in their places, blank but for the mark, so the other animals keep their
  // record numbers.
  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = std::string(kMarqueSupprime);
  EnrGenea g = EnrGenea::disposition().vierge();
  g.NumNational = i.NumNational;
  EnrSortie s = EnrSortie::disposition().vierge();
  s.NumNational = i.NumNational;
  EnrEtat e = EnrEtat::disposition().vierge();
  e.NumNational = i.NumNational;
  PlanEcriture plan;
  plan.enregistrement(chemins::Identites, n, i);
  plan.enregistrement(chemins::Genea, n, g);
  plan.enregistrement(chemins::Sorties, n, s);
  plan.enregistrement(chemins::Etat, n, e);
  // An animal without a number skips this part: an empty number would match every placement whose
  // own number is blank.
  if (!numero.empty()) {
    // Lot placements carry only the national number, bare (the entry sheets) or after the country
    // code and a blank (the change of lot): when another animal still bears the same number, they
    // cannot be told apart and are left as they are.
    const std::string numeroPays = numeroAvecPays(avant);
    bool homonyme = false;
    identites.parcourir(lireCompteur(compteurs::Identites), [&](int k, const EnrIdentite& x) {
      // The country is left out of the comparison, since a bare number in a placement does not
      // tell it: two animals of different countries with the same number count as homonyms.
      if (k != n && !estSupprime(x.NumNational) && rogner(x.NumNational) == numero) homonyme = true;
    });
    if (!homonyme) {
      FichierEnregistrements<EnrAnimLot> lots(std::string(compteurs::AnimLots.fichier));
      std::vector<int> aMarquer;
      lots.parcourir(lireCompteur(compteurs::AnimLots), [&](int k, const EnrAnimLot& x) {
        if (const std::string v = rogner(x.NumNational); v == numero || v == numeroPays) aMarquer.push_back(k);
      });
      for (int k : aMarquer) {
        // The record is read whole so that its other fields are kept; only the number gives way to
        // the mark.
        EnrAnimLot x = lots.lire(k);
        x.NumNational = std::string(kMarqueSupprime);
        plan.enregistrement(compteurs::AnimLots.fichier, k, std::move(x));
      }
    }
    // Health interventions name their animal by number too: only this animal's are marked.
    planifierMarqueInterventionsAnimal(plan, numero, n);
  }
  // Until this call the changes are only gathered in the plan; its result tells the caller whether
  // the deletion succeeded.
  return plan.executer();
}

}  // namespace korvel::registre
