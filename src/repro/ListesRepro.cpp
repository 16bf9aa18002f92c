#include "ListesRepro.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrGenea.h"
#include "FichierEnregistrements.h"
#include "GrilleFemelles.h"
#include "LignesEnregistrements.h"
#include "ListeTriee.h"
#include "ParcoursCompte.h"
#include "ReglesRepro.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

// --- What the lists read of the files --------------------------------------------------------------

// The event fields that decide which record a female shows...
const Disposition<EnrRepro>& dispositionChoixEvenement() {
  return dispositionReduite<EnrRepro>({"NumAnimal", "NumNational", "TypeEvenement", "DateVoir", "DateTerme"});
}
// ... and those her row shows besides.
const Disposition<EnrRepro>& dispositionMontree() {
  return dispositionReduite<EnrRepro>(
      {"Evenement", "RangAgnelage", "DateEvenement", "Observation", "NumMedic", "NumOrdo"});
}

// The identity fields of a lamb's choice.
const Disposition<EnrIdentite>& dispositionChoixAgneau() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Statut", "Sevre"});
}

// Généa.fic, whose record n is the pedigree of animal n: counted by the animals' count file.
constexpr Compteur kPedigrees{compteurs::Identites.chemin, chemins::Genea, 1804};

bool estPresent(const EnrIdentite& f) { return rogner(f.Statut).empty(); }

// --- The lambs --------------------------------------------------------------------------------------

// The bytes a lamb's row keeps: its identity's fields, its pedigree's dam, the dates of its dam's
// lambing.
const ui::PartLigne<EnrIdentite>& partIdentiteAgneau() {
  static const ui::PartLigne<EnrIdentite> p({"NumNational", "DateNaissance", "Lot"});
  return p;
}
// The dam's national number (its pedigree's position 0) as the pedigree record stores it: where it
// lies in the record and its width; the row keeps those bytes alone.
const std::pair<int, int>& numeroMereStocke() {
  static const std::pair<int, int> p = [] {
    const auto& numero = champ<EnrAscendant>("NumNational");
    for (const auto& c : EnrGenea::disposition().champs())
      if (c.nom == "Ascendant" && c.indice == 0)
        return std::pair<int, int>(c.position + numero.position, numero.largeur);
    throw std::logic_error("champ inconnu");
  }();
  return p;
}
// Where the row keeps them, after the identity's fields.
int debutMere() { return partIdentiteAgneau().fin(); }
int finMere() { return debutMere() + numeroMereStocke().second; }
const ui::PartLigne<EnrRepro>& partAgnelage() {
  static const ui::PartLigne<EnrRepro> p({"DateEvenement", "DateVoir"}, finMere());
  return p;
}
// The same bytes on their own: a dam's lambing kept until the end of the reading.
const ui::PartLigne<EnrRepro>& datesAgnelage() {
  static const ui::PartLigne<EnrRepro> p({"DateEvenement", "DateVoir"});
  return p;
}

// Where the fields a lamb's row shows lie in its kept bytes.
struct PlacesAgneau {
  std::pair<int, int> numero = partIdentiteAgneau().place("NumNational"), lot = partIdentiteAgneau().place("Lot"),
                      naissance = partIdentiteAgneau().place("DateNaissance"),
                      mere = {debutMere(), numeroMereStocke().second}, agnelage = partAgnelage().place("DateEvenement"),
                      sevrage = partAgnelage().place("DateVoir");
};
const PlacesAgneau& placesAgneau() {
  static const PlacesAgneau p;
  return p;
}

// The text of column `colonne` of a lamb's row for the columns made straight from its kept bytes and
// numbers (0, 1, 2, 5, 8, 14), the stored texts as the decoder gives them, trimmed; false for the
// other columns.
bool celluleAgneau(const char* octets, const int* numeros, int colonne, std::string& t, std::string& tampon) {
  const PlacesAgneau& p = placesAgneau();
  const auto stocke = [&](const std::pair<int, int>& place) {
    rognerDans(ui::texteGarde(octets + place.first, place.second, tampon), t);
  };
  switch (colonne) {
    case 0: t = std::to_string(numeros[0]); return true;
    case 1: numeros[1] != 0 ? void(t = std::to_string(numeros[1])) : t.clear(); return true;
    case 2: stocke(p.numero); return true;
    case 5: stocke(p.lot); return true;
    case 8: numeros[2] != 0 ? stocke(p.mere) : t.clear(); return true;
    case 14: numeros[1] != 0 ? stocke(p.sevrage) : t.clear(); return true;
    default: return false;
  }
}

// A lamb's row. Its numbers: the lamb, its dam's lambing (0: none), 1 when its pedigree was read.
// `dateAgnelage`: column 9 holds the date of the dam's lambing instead of the birth date.
std::shared_ptr<const ui::DescriptionLignes> descriptionAgneaux(const std::string& dateDuJour, bool dateAgnelage) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnesAgneaux;
  d->octets = partAgnelage().fin();
  d->numeros = 3;
  d->ecrire = [ages = AgesAuJour(dateDuJour), dateAgnelage, f = EnrIdentite{}, e = EnrRepro{}, tampon = std::string()](
                  const char* octets, const int* numeros, std::string* l) mutable {
    for (int c = 0; c < kColonnesAgneaux; ++c)
      if (!celluleAgneau(octets, numeros, c, l[c], tampon)) l[c].clear();
    partIdentiteAgneau().decoder(octets, f);
    const std::string_view naissance = rognee(f.DateNaissance);
    l[7] = ages.texte(naissance);
    if (!dateAgnelage) l[9].assign(naissance.data(), naissance.size());
    if (numeros[1] != 0 && dateAgnelage) {
      partAgnelage().decoder(octets, e);
      rognerDans(e.DateEvenement, l[9]);
    }
  };
  // The widths of those texts straight from the bytes.
  d->mesurer = [ages = AgesAuJour(dateDuJour), dateAgnelage, tampon = std::string()](
                   const char* octets, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                   qreal* l) mutable {
    const auto& [numero, lot, naissance, mere, agnelage, sevrage] = placesAgneau();
    const auto texte = [&](int colonne, const std::pair<int, int>& place) {
      l[colonne] = ui::largeurTexteStocke(octets + place.first, place.second, m, plusLarges[colonne]);
    };
    l[0] = ui::largeurNombre(numeros[0], m);
    texte(2, numero);
    texte(5, lot);
    if (const auto age = ages.jours(rognee(ui::texteGarde(octets + naissance.first, naissance.second, tampon))))
      l[7] = ui::largeurTexte(texteAge(*age), m);
    if (numeros[2] != 0) texte(8, mere);
    if (!dateAgnelage) texte(9, naissance);
    if (numeros[1] != 0) {
      l[1] = ui::largeurNombre(numeros[1], m);
      texte(14, sevrage);
      if (dateAgnelage) texte(9, agnelage);
    }
  };
  return d;
}

// Completes the rows of the lambs (their record numbers `numeros`, row r for numeros[r]): their
// dams read from Généa.fic, then their dams' lambings from Repro.fic, each file in one pass; a dam's
// lambing is the newest event, not deleted, of kind 9, whose trimmed NumNational is hers and whose
// planned weaning holds a date.
void completerAgneaux(ui::LignesEnregistrements& lignes, const std::vector<int>& numeros) {
  // The dams by their trimmed numbers, each with the chain of the rows of her lambs.
  std::unordered_map<std::string, int> meres;
  std::vector<int> premiere, suivante(numeros.size(), -1);
  std::vector<int> rangeeDe(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (std::size_t r = 0; r < numeros.size(); ++r) rangeeDe[static_cast<std::size_t>(numeros[r])] = static_cast<int>(r);
  // The dam's number straight from the pedigree's bytes, as the decoder gives it.
  const std::pair<int, int>& numeroMere = numeroMereStocke();
  std::string cle, tampon;
  parcourirNumerosOctets<EnrGenea>(kPedigrees, numeros, [&](int n, const char* slot) {
    const int r = rangeeDe[static_cast<std::size_t>(n)];
    if (r < 0) return;
    lignes.numerosGardes(r)[2] = 1;
    std::memcpy(lignes.octetsGardes(r) + debutMere(), slot + numeroMere.first,
                static_cast<std::size_t>(numeroMere.second));
    rognerDans(ui::texteGarde(slot + numeroMere.first, numeroMere.second, tampon), cle);
    if (cle.empty()) return;
    const auto [place, nouvelle] = meres.try_emplace(cle, static_cast<int>(premiere.size()));
    if (nouvelle) {
      premiere.push_back(r);
    } else {
      suivante[static_cast<std::size_t>(r)] = premiere[static_cast<std::size_t>(place->second)];
      premiere[static_cast<std::size_t>(place->second)] = r;
    }
  });
  if (meres.empty()) return;

  // Walking forwards, a later lambing of a dam replaces the one kept.
  std::vector<int> agnelage(premiere.size(), 0);
  std::vector<char> dates(premiere.size() * static_cast<std::size_t>(partAgnelage().longueur()));
  // The fields of the choice read straight from the record's bytes (the walk meets every event of
  // the file), the kind first.
  static const Champ<EnrRepro>& numNational = champ<EnrRepro>("NumNational");
  static const Champ<EnrRepro>& typeEvenement = champ<EnrRepro>("TypeEvenement");
  static const Champ<EnrRepro>& dateVoir = champ<EnrRepro>("DateVoir");
  const std::size_t longueur = static_cast<std::size_t>(partAgnelage().longueur());
  FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier))
      .parcourirOctets(nombreLisible(compteurs::Repro), [&](int n, const char* slot) {
        if (entierBrut(slot, typeEvenement) != Agnelage || estSupprime(texteBrut(slot, numNational)) ||
            !datePresente(texteBrut(slot, dateVoir)))
          return;
        rognerDans(ui::texteGarde(slot + numNational.position, numNational.largeur, tampon), cle);
        const auto m = meres.find(cle);
        if (m == meres.end()) return;
        const auto k = static_cast<std::size_t>(m->second);
        agnelage[k] = n;
        datesAgnelage().copier(slot, dates.data() + k * longueur);
      });
  for (std::size_t k = 0; k < premiere.size(); ++k) {
    if (agnelage[k] == 0) continue;
    for (int r = premiere[k]; r >= 0; r = suivante[static_cast<std::size_t>(r)]) {
      lignes.numerosGardes(r)[1] = agnelage[k];
      std::memcpy(lignes.octetsGardes(r) + finMere(), dates.data() + k * longueur, longueur);
    }
  }
}

}  // namespace

// --- The ewe lambs and ewes -----------------------------------------------------------------------

VueFemelles vueFemelles(int vueAgnelagesPrevus, int vueSevragesPrevus) {
  if (vueAgnelagesPrevus > 0) return VueFemelles::AgnelagesPrevus;
  if (vueSevragesPrevus == 1) return VueFemelles::SevragesPrevus;
  return VueFemelles::Normale;
}

bool estCategorieDeListe(std::string_view categorie) {
  return rognee(categorie) == "Agnelles Repro" || categorie.compare(0, 6, "Brebis") == 0;
}

bool estFemelleDeListe(const EnrIdentite& f) { return estCategorieDeListe(f.Categorie); }

namespace {

// Walks Repro.fic forwards (records 1 to the count) for the event each female whose flag is set in
// `cherchee` (by record number) shows in `vue`: montrer(animal, n, slot) for a record that becomes
// the one she shows, effacer(animal) for a record after which she shows none; the last call for a
// female decides, as a walk from the newest record back would find.
template <class Montrer, class Effacer>
void parcourirEvenementsMontres(const std::vector<char>& cherchee, VueFemelles vue, Montrer&& montrer,
                                Effacer&& effacer) {
  // The fields of the choice read straight from the record's bytes (the walk meets every event of
  // the file): the deletion mark read the same on the stored bytes.
  static const Champ<EnrRepro>& numAnimal = champ<EnrRepro>("NumAnimal");
  static const Champ<EnrRepro>& numNational = champ<EnrRepro>("NumNational");
  FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier))
      .parcourirOctets(dernierEnregistrement(compteurs::Repro), [&](int n, const char* slot) {
        const int animal = entierBrut(slot, numAnimal);
        if (animal < 1 || !cherchee[static_cast<std::size_t>(animal)] || estSupprime(texteBrut(slot, numNational))) return;
        switch (effetEvenementMontre(slot, vue)) {
          case EffetMontre::Montre:
            montrer(animal, n, slot);
            break;
          case EffetMontre::Efface:
            effacer(animal);
            break;
          case EffetMontre::Aucun:
            break;
        }
      });
}

// The short numbers' order of the rows kept (equal numbers in the order of the file).
std::vector<int> ordreNumerosCourts(const std::vector<std::string>& cles, const std::vector<int>& rangees) {
  std::vector<int> ordre;
  ordre.reserve(rangees.size());
  for (std::uint32_t i : ordreCollation(cles)) ordre.push_back(rangees[i]);
  return ordre;
}

}  // namespace

EffetMontre effetEvenementMontre(const char* slot, VueFemelles vue) {
  // The dates' leading digits read the same on the stored bytes, their padding with them.
  static const Champ<EnrRepro>& typeEvenement = champ<EnrRepro>("TypeEvenement");
  static const Champ<EnrRepro>& dateVoir = champ<EnrRepro>("DateVoir");
  static const Champ<EnrRepro>& dateTerme = champ<EnrRepro>("DateTerme");
  const int type = entierBrut(slot, typeEvenement);
  switch (vue) {
    case VueFemelles::Normale:
      break;
    case VueFemelles::AgnelagesPrevus:
      if (type != Gestation && !estSaillie(type)) return EffetMontre::Efface;  // no lambing planned any more
      if (!datePresente(texteStocke(slot, dateTerme))) return EffetMontre::Aucun;
      break;
    case VueFemelles::SevragesPrevus:
      if (type == Sevrage) return EffetMontre::Efface;
      if (type != Agnelage || !datePresente(texteStocke(slot, dateVoir))) return EffetMontre::Aucun;
      break;
  }
  return EffetMontre::Montre;
}

std::unordered_map<int, EvenementNumerote> evenementsMontres(const std::vector<int>& femelles, VueFemelles vue) {
  std::unordered_map<int, EvenementNumerote> montres;
  if (femelles.empty()) return montres;
  std::vector<char> cherchee(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  for (int a : femelles)
    if (a >= 1 && a <= kNumeroMax) cherchee[static_cast<std::size_t>(a)] = 1;
  const auto& choix = dispositionChoixEvenement();
  const auto& montree = dispositionMontree();
  parcourirEvenementsMontres(
      cherchee, vue,
      [&](int animal, int n, const char* slot) {
        EvenementNumerote& m = montres[animal];
        m.numero = n;
        choix.decoder(slot, m.evenement);
        montree.decoder(slot, m.evenement);
      },
      [&](int animal) { montres.erase(animal); });
  return montres;
}

ListeFemelles listeFemelles(VueFemelles vue, int optionTroupeau, bool sortis, const std::string& dateDuJour) {
  ListeFemelles liste;
  liste.lignes = std::make_shared<ui::LignesEnregistrements>(ui::descriptionFemelles(dateDuJour, true));
  ui::LignesEnregistrements& l = *liste.lignes;
  const int dernier = dernierEnregistrement(compteurs::Identites);
  const auto octets = static_cast<std::size_t>(ui::partIdentiteFemelle().longueur());
  const auto debutEvenement = static_cast<std::size_t>(ui::partIdentiteFemelle().fin());
  const auto octetsEvenement = static_cast<std::size_t>(ui::partEvenementFemelleSeule().longueur());
  const bool toutes = vue == VueFemelles::Normale;

  // A planned view lists only the females that show an event in it. When the reproduction window
  // found those events for the list beside it, only those females get a row, made whole at once:
  // each event shown, by animal number as visiterEvenementsDeListe gives them (its bytes stay where
  // they are until the window's next reload).
  struct Montre {
    int animal, evenement;
    const char* octets;
  };
  std::vector<Montre> montres;
  const auto noterMontre = [&](int animal, int n, const char* o) {
    if (n != 0) montres.push_back({animal, n, o});
  };
  const bool servis = !toutes && visiterEvenementsDeListe(vue, noterMontre);
  if (servis) {
    l.reserver(montres.size());
    auto suivant = montres.cbegin();
    visiterAnimauxDeListe([&](int n, const AnimalDeListe& a) {
      if (!sortis && !a.statutVide) return;
      if (!passeTroupeau(optionTroupeau, a.reserve1)) return;
      liste.retenues.push_back(n);
      while (suivant != montres.cend() && suivant->animal < n) ++suivant;
      if (suivant == montres.cend() || suivant->animal != n) return;
      char* o = l.ajouterEntiere({n, suivant->evenement});
      std::memcpy(o, a.octets, octets);
      std::memcpy(o + debutEvenement, suivant->octets, octetsEvenement);
    });
  } else {
    l.reserver(static_cast<std::size_t>(std::clamp(dernier, 0, kNumeroMax)));
    // Each female's row by her record number (-1: not listed).
    std::vector<int> rangees(static_cast<std::size_t>(kNumeroMax) + 1, -1);
    std::vector<char> cherchee(static_cast<std::size_t>(kNumeroMax) + 1, 0);
    // The animals as the events grid read them beside the list (read again once their file changed).
    visiterAnimauxDeListe([&](int n, const AnimalDeListe& a) {
      if (!sortis && !a.statutVide) return;
      if (!passeTroupeau(optionTroupeau, a.reserve1)) return;
      liste.retenues.push_back(n);
      rangees[static_cast<std::size_t>(n)] = l.lignesGardees();
      cherchee[static_cast<std::size_t>(n)] = 1;
      std::memcpy(l.ajouter({n, 0}), a.octets, octets);
    });

    // The events the reproduction window found for the list beside it, else Repro.fic walked here.
    const auto montrer = [&](int animal, int n, const char* o) {
      const int r = rangees[static_cast<std::size_t>(animal)];
      if (r < 0) return;
      l.numerosGardes(r)[1] = n;
      std::memcpy(l.octetsGardes(r) + debutEvenement, o, octetsEvenement);
    };
    if (!liste.retenues.empty() && (!toutes || !visiterEvenementsDeListe(vue, montrer))) {
      parcourirEvenementsMontres(
          cherchee, vue,
          [&](int animal, int n, const char* slot) {
            const int r = rangees[static_cast<std::size_t>(animal)];
            l.numerosGardes(r)[1] = n;
            ui::partEvenementFemelle().copier(slot, l.octetsGardes(r));
          },
          [&](int animal) { l.numerosGardes(rangees[static_cast<std::size_t>(animal)])[1] = 0; });
    }
  }

  // In the planned views, only the females with an event to show; the short number of each row
  // listed from the national number it keeps, as the decoder gives it.
  static const std::pair<int, int> numero = ui::partIdentiteFemelle().place("NumNational");
  std::vector<std::string> cles;
  std::vector<int> gardees;
  cles.reserve(static_cast<std::size_t>(l.lignesGardees()));
  gardees.reserve(static_cast<std::size_t>(l.lignesGardees()));
  std::string tampon;
  for (int r = 0; r < l.lignesGardees(); ++r) {
    if (!toutes && l.numeroDeRangee(r, 1) == 0) continue;
    gardees.push_back(r);
    cles.push_back(numeroCourt(ui::texteGarde(l.octetsDeRangee(r) + numero.first, numero.second, tampon)));
  }
  l.ordonner(ordreNumerosCourts(cles, gardees));
  return liste;
}

// --- The lambs to wean --------------------------------------------------------------------------------

const std::array<const char*, kColonnesAgneaux>& titresAgneaux() {
  static const std::array<const char*, kColonnesAgneaux> t = {
      "N° Fichier Identité", "N° Fichier ActeRepro", "N° Identification", "", "", "Lot", "", "Age", "Mère",
      "Naissance", "", "", "", "", "Sevrage", "", ""};
  return t;
}

const std::array<int, kColonnesAgneaux>& largeursAgneaux() {
  static const std::array<int, kColonnesAgneaux> l = {0, 0, 2000, 0, 0, 3000, 0, 1000, 2000,
                                                      1000, 0, 0, 0, 0, 1000, 0, 0};
  return l;
}

std::shared_ptr<ui::LignesEnregistrements> agneauxASevrer(bool sortis, const std::string& dateDuJour) {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionAgneaux(dateDuJour, false));
  const int dernier = dernierEnregistrement(compteurs::Identites);
  lignes->reserver(static_cast<std::size_t>(std::clamp(dernier, 0, kNumeroMax)));
  std::vector<int> numeros;
  std::vector<std::string> cles;
  const auto& choix = dispositionChoixAgneau();
  EnrIdentite f{};
  FichierEnregistrements<EnrIdentite>(std::string(compteurs::Identites.fichier))
      .parcourirOctets(dernier, [&](int n, const char* slot) {
        choix.decoder(slot, f);
        if (estSupprime(f.NumNational) || f.Sevre != 0) return;
        if (!estPresent(f) && !sortis) return;
        numeros.push_back(n);
        partIdentiteAgneau().copier(slot, lignes->ajouter({n, 0, 0}));
        cles.push_back(numeroCourt(f.NumNational));
      });
  completerAgneaux(*lignes, numeros);
  std::vector<int> ordre;
  ordre.reserve(cles.size());
  for (std::uint32_t i : ordreCollation(cles)) ordre.push_back(static_cast<int>(i));
  lignes->ordonner(std::move(ordre));
  return lignes;
}

std::shared_ptr<ui::LignesEnregistrements> lignesAgneauxTriees(const std::vector<int>& numeros, const std::string& dateDuJour) {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionAgneaux(dateDuJour, true));
  // Each animal read once, however often it is named.
  std::vector<int> lus;
  const std::vector<int> rangees = ui::ajouterAnimauxNommes(*lignes, numeros, [&](int n, const char* slot) {
    lus.push_back(n);
    partIdentiteAgneau().copier(slot, lignes->ajouter({n, 0, 0}));
  });
  completerAgneaux(*lignes, lus);
  ui::ordonnerSelonNumeros(*lignes, numeros, rangees);
  return lignes;
}

std::shared_ptr<ui::LignesEnregistrements> agneauxReordonnes(const ui::LignesEnregistrements& tenues,
                                                             std::vector<int> rangees, const std::string& dateDuJour) {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionAgneaux(dateDuJour, true));
  const int gardees = tenues.lignesGardees();
  lignes->reserver(static_cast<std::size_t>(gardees));
  const auto octets = static_cast<std::size_t>(partAgnelage().fin());
  for (int r = 0; r < gardees; ++r)
    std::memcpy(
        lignes->ajouterEntiere({tenues.numeroDeRangee(r, 0), tenues.numeroDeRangee(r, 1), tenues.numeroDeRangee(r, 2)}),
        tenues.octetsDeRangee(r), octets);
  lignes->ordonner(std::move(rangees));
  lignes->reprendreLargeurs(tenues, {9});
  return lignes;
}

std::optional<std::string> texteAgneau(const ui::LignesEnregistrements& lignes, int ligne, int colonne) {
  const char* octets = lignes.octets(ligne);
  const int numeros[3] = {lignes.numero(ligne, 0), lignes.numero(ligne, 1), lignes.numero(ligne, 2)};
  std::string t, tampon;
  if (!celluleAgneau(octets, numeros, colonne, t, tampon)) return std::nullopt;
  return t;
}

std::optional<std::string> cleTriAgneau(int colonne, const std::string& cellule) {
  if (colonne == 7) return cleTriAge(cellule);
  if (colonne == 9 || colonne == 14) return cleDate(cellule);
  if (colonne >= 0 && colonne <= 8) return cellule;
  return std::nullopt;
}

}  // namespace korvel::repro
