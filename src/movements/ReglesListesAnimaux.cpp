/*
 * Builds the rows of the animal lists and decides which animals a list or a search keeps.
 * parcourirListe reads the register with the fields of lectureListe, asks a filter about each
 * animal and has ecrireLigneListe fill a row for those kept, while cleListe takes sort keys from
 * the record and not from the cell. For a search, panneauListe turns the column into a panel
 * number on which both texteCritereListe and correspondListe branch. Column numbers tie it
 * together: titles, widths, cells, keys and criteria must agree on them.
 */
#include "ReglesListesAnimaux.h"

#include "Dates.h"
#include "Lots.h"
#include "NumeroNational.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::mouvements {
namespace {


// The search's bound on an age when the upper box is empty or nought, in days.
constexpr double kAgeMaxListe = 7200;

// The field a list search compares with the labels ticked (the origin has a second one).
const std::string& champListe(const Animal& a, int colonne) {
  switch (colonne) {
    case 5: return a.identite.Race;
    case 6: return a.identite.Categorie;
    case 9: return a.genea.Ascendant[0].Race;
    case 12: return a.genea.Ascendant[1].Race;
    case 19: return a.identite.TypeEntree;
    case 21: return a.identite.Origine;
    case 28: return a.sortie.CategorieSortie;
    default: return a.sortie.Destination;  // 30
  }
}

// Trims only the record's value, so the labels must arrive trimmed or they cannot match. With
// nothing ticked the answer is false.
bool parmi(const std::vector<std::string>& choisies, const std::string& valeur) {
  const std::string v = rogner(valeur);
  for (const std::string& c : choisies)
    if (c == v) return true;
  return false;
}

}  // namespace

// --- Columns ---------------------------------------------------------------------------------------

const std::array<const char*, kColonnesListe>& titresTriListe() {
  static const std::array<const char*, kColonnesListe> t = {
      "",             "N° national",  "Trav",           "Nom",          "Sexe",           "Race",
      "Catégorie",    "N° Mère",      "Nom Mère",       "Race Mère",    "N°Père",         "Nom Père",
      "Race Père",    "Destination",  "Laitier/Allait", "Etat",         "Lot",            "Localisation 1",
      "Localisation 2", "Entrée",     "Date Entrée",    "Origine",      "Observation",    "Naissance",
      "Notification", "Intervention", "Observation",    "Age",          "Sortie",         "Date Sortie",
      "Destination",  "Notification", "Passeport",      "Observation",  "*"};
  return t;
}

const std::array<const char*, kColonnesListe>& titresRechercheListe() {
  static const std::array<const char*, kColonnesListe> t = [] {
    // Works on a copy, which leaves the sort titles as they are.
    auto x = titresTriListe();
    x[20] = "Date";
    x[29] = "Date";
    return x;
  }();
  return t;
}

const std::array<const char*, kColonnesListe>& titresChargementListe() {
  static const std::array<const char*, kColonnesListe> t = [] {
    auto x = titresTriListe();
    for (int c = 0; c < kColonnesListe; ++c)
      if (colonneToujoursCachee(c)) x[static_cast<std::size_t>(c)] = "";
    return x;
  }();
  return t;
}

bool colonneToujoursCachee(int colonne) {
  switch (colonne) {
    case 0: case 2: case 3: case 8: case 11: case 13: case 14: case 15: case 24: case 31: case 32: return true;
    default: return false;
  }
}

const std::array<int, kColonnesListe>& largeursListe() {
  static const std::array<int, kColonnesListe> l = [] {
    std::array<int, kColonnesListe> x{};
    x.fill(1300);
    for (int c = 0; c < kColonnesListe; ++c)
      if (colonneToujoursCachee(c)) x[static_cast<std::size_t>(c)] = 0;
    // Set after the zeroing above, and for columns that are not hidden: a width given here to a
    // hidden column would bring it back into view.
    x[4] = 450;
    x[20] = 1000;
    x[23] = 1000;
    x[27] = 700;
    x[28] = 1000;
    x[34] = 200;
    return x;
  }();
  return l;
}

const LectureAnimaux& lectureListe() {
  // A cell, filter or criterion that starts to read another field needs it named here, since
  // parcourirListe reads the animals with this selection.
  static const LectureAnimaux l{
      {"NumNational", "CodePays", "Bande", "Ordre", "Race", "Destination", "Reserve1", "TypeEntree", "Statut",
       "DateEntree", "Notification", "DateNotification", "DateNaissance", "Intervenant", "ObservationNaissance",
       "Origine", "Sexe", "OrigineAchat", "Observation", "Categorie", "Sevre", "Lot", "Localisation1",
       "Localisation2", "Reserve3"},
      {"Ascendant"},
      {"CategorieSortie", "Destination", "DateSortie", "DateNotification", "DatePasseport", "Observation"}};
  return l;
}

void ecrireLigneListe(const Animal& a, int n, const std::string& dateDuJour, FormatTravail travail, LigneListe& l) {
  const EnrIdentite& i = a.identite;
  l[0] = std::to_string(n);
  l[1] = numeroAffiche(i.CodePays, i.NumNational);
  l[2] = travail == FormatTravail::Simple ? std::to_string(i.Bande) : korvel::quatreChiffres(i.Bande);
  l[3] = rogner(i.Ordre);
  // The row passed in may still hold the previous animal, as parcourirListe reuses one, so each
  // cell has to be overwritten, even by an empty text.
  for (int c = 4; c < kColonnesListe; ++c) {
    std::string& s = l[static_cast<std::size_t>(c)];
    switch (c) {
      case 13: s.assign(i.Destination == 0 ? "Reproduction" : "Engraissement"); break;
      case 14: s.assign(i.Reserve1 == 0 ? "Laitier" : "Allaitant"); break;
      case 15: s = std::to_string(i.Sevre); break;
      default: celluleCommune(a, c, dateDuJour, s); break;
    }
  }
}

LigneListe ligneListe(const Animal& a, int n, const std::string& dateDuJour, FormatTravail travail) {
  LigneListe l;
  ecrireLigneListe(a, n, dateDuJour, travail, l);
  return l;
}

std::optional<std::string> cleListe(const Animal& a, int colonne, const std::string& dateDuJour) {
  // Column 1 keys on the records' number, whatever the cell shows.
  switch (colonne) {
    case 1: return numeroAvecPays(a.identite);
    // Padded whatever the cell shows, so that text order follows the numbers: "0012" sorts before
    // "0100", whereas "12" would come after "100".
    case 2: return korvel::quatreChiffres(a.identite.Bande);
    case 15: return std::to_string(a.identite.Sevre);
    default: return cleTri(a, colonne, dateDuJour);
  }
}

// --- What a list shows when it loads ------------------------------------------------------------

bool animalDuLot(const Animal& a, int numLot) {
  // A present animal's status is a blank (read without its padding: empty); a gone one's "S".
  return a.identite.Statut.empty() && !estSupprime(a.identite.NumNational) && numeroLotDuTexte(a.identite.Lot) == numLot;
}

bool animalDuTroupeau(const Animal& a) { return !estSupprime(a.identite.NumNational); }

void parcourirListe(const std::function<bool(const Animal&)>& garder, const std::string& dateDuJour,
                    FormatTravail travail, const std::function<void(int, const LigneListe&)>& visiter) {
  // One row serves the whole walk. The reference given to visiter holds this animal's cells only
  // until the next one kept, so a visitor must copy what it wants to keep.
  LigneListe l;
  parcourirAnimaux(dernierAnimal(), lectureListe(), [&](int n, const Animal& a) {
    if (!garder(a)) return;
    ecrireLigneListe(a, n, dateDuJour, travail, l);
    visiter(n, l);
  });
}

// --- Searches --------------------------------------------------------------------------------------

int panneauListe(int colonne) {
  switch (colonne) {
    case 1: case 7: case 10: return 1;
    case 2: return 2;
    case 3: case 8: case 11: return 3;
    case 4: return 4;
    case 5: case 6: case 9: case 12: case 19: case 21: case 28: case 30: return 5;
    case 13: return 6;
    case 14: return 7;
    case 16: case 17: case 18: return 10;
    case 20: case 23: case 24: case 29: case 31: case 32: return 8;
    case 27: return 9;
    // Panel 0 means no criterion: texteCritereListe then returns an empty text and correspondListe
    // accepts whatever is not deleted.
    default: return 0;
  }
}

ListeRecherche listeRecherche(int colonne) {
  // These are the columns panneauListe sends to panel 5. A column added there needs a case here
  // and one in champListe, whose default would compare it with the exit destination.
  switch (colonne) {
    case 5: case 9: case 12: return ListeRecherche::Races;
    case 6: return ListeRecherche::Categories;
    case 19: return ListeRecherche::Entrees;
    case 21: return ListeRecherche::Fournisseurs;
    case 28: return ListeRecherche::Sorties;
    case 30: return ListeRecherche::Clients;
    default: return ListeRecherche::Aucune;
  }
}

std::string texteCritereListe(const CritereListe& c) {
  switch (panneauListe(c.colonne)) {
    case 1: return c.pays + " " + rogner(c.numero);
    case 2: return rogner(c.travail);
    case 3: return rogner(c.texte);
    case 4: return c.sexe;
    case 5: return c.choisies.empty() ? std::string() : c.choisies.back();
    case 6: return c.reproduction ? "Reproduction" : "Engraissement";
    case 7: return c.laitier ? "Laitier" : "Allaitant";
    case 10: return c.lot;
    default: return {};
  }
}

bool correspondListe(const Animal& a, const CritereListe& c, const std::string& dateDuJour) {
  // Tested before the panel is chosen, so that a column without criterion does not let deleted
  // animals through either.
  if (estSupprime(a.identite.NumNational)) return false;
  const EnrIdentite& i = a.identite;
  switch (panneauListe(c.colonne)) {
    case 1: {
      const std::string cherche = numeroComplet(rogner(c.pays), rogner(c.numero));
      if (c.colonne == 1) return numeroComplet(rogner(i.CodePays), rogner(i.NumNational)) == cherche;
      // Ascendant 0 is the dam (column 7) and 1 the sire (column 10). No country field is read for
      // a parent, hence the empty first argument.
      const EnrAscendant& parent = a.genea.Ascendant[c.colonne == 7 ? 0 : 1];
      return numeroComplet("", rogner(parent.NumNational)) == cherche;
    }
    // Compared as text, so the number sought must carry its four digits: for animal 12, "0012"
    // matches and "12" does not.
    case 2: return korvel::quatreChiffres(i.Bande) == rogner(c.travail);
    case 3: {
      const std::string& nom = c.colonne == 3 ? i.Ordre : a.genea.Ascendant[c.colonne == 8 ? 0 : 1].Nom;
      return rogner(nom) == rogner(c.texte);
    }
    // Compares only as many characters as the caption has. An empty caption would match every
    // animal, hence the first test.
    case 4: return !c.sexe.empty() && i.Sexe.compare(0, c.sexe.size(), c.sexe) == 0;
    case 5:
      // The origin is held in two fields, and a ticked label found in either is enough.
      if (c.colonne == 21 && parmi(c.choisies, i.OrigineAchat)) return true;
      return parmi(c.choisies, champListe(a, c.colonne));
    case 6: return (i.Destination == 0) == c.reproduction;
    case 7: return (i.Reserve1 == 0) == c.laitier;
    case 8: {
      // Keys put the year first, so comparing texts compares dates: 31/12/2020 gives 20201231,
      // below 20210101.
      const std::string k = cleDate(dateRecherchee(a, c.colonne));
      return cleDate(c.debut) <= k && k <= cleDate(c.fin);
    }
    case 9: {
      const auto age = ageJours(i.DateNaissance, dateDuJour);
      // Without a computable age the animal is left out, even when both boxes are empty.
      if (!age) return false;
      const double f = facteurAge(c.uniteAge);
      const double de = nombreEnTete(c.ageDe) * f;
      // The default bound is already in days and so skips the factor. From 2 to 3 years gives 720
      // to 1080 days: an animal of 1080 days is kept, one of 1081 is not.
      const double jusqua = nombreEnTete(c.ageA) > 0 ? nombreEnTete(c.ageA) * f : kAgeMaxListe;
      return de <= static_cast<double>(*age) && static_cast<double>(*age) <= jusqua;
    }
    // Matches the whole label, number and name, where animalDuLot goes by the number alone.
    case 10: return rogner(i.Lot) == c.lot;
    default: return true;
  }
}

}  // namespace korvel::mouvements
