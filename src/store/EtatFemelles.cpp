/*
 * Builds the grid rows of a set of females and searches such a set on one criterion. Both paths
 * first load the identities into a map by record number, leaving out deleted animals, and look up
 * last events for the females found. They then walk the numbers received, so results keep the
 * caller's order whatever that of the maps. A female without an event is passed on as a null
 * pointer, which the row and the search both accept.
 */
#include "EtatFemelles.h"

#include <algorithm>
#include <unordered_map>

#include "Compteur.h"
#include "Dates.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

// The identity fields a female's row and her searches read.
const Disposition<EnrIdentite>& dispositionFemelle() {
  // Row and search code may use only the fields named here; reading another identity field means
  // adding it to this list first.
  return dispositionReduite<EnrIdentite>(
      {"NumNational", "Bande", "Ordre", "Race", "DateNaissance", "Categorie", "Lot"});
}

// The identities of these animals (those the file holds and that are not deleted), with the fields
// a female's row reads.
std::unordered_map<int, EnrIdentite> identitesFemelles(const std::vector<int>& numeros) {
  std::unordered_map<int, EnrIdentite> lues;
  parcourirNumeros<EnrIdentite>(
      compteurs::Identites, numeros,
      [&](int n, const EnrIdentite& f) {
        // The deletion test reads NumNational, so that field must stay in the reduced layout even
        // if no cell needed it.
        if (!estSupprime(f.NumNational)) lues.emplace(n, f);
      },
      dispositionFemelle());
  return lues;
}

}  // namespace

const std::array<const char*, kColonnesFemelles>& titresFemelles() {
  static const std::array<const char*, kColonnesFemelles> t = {
      "",    "",          "N° Identification", "Bande",       "Ordre", "Lot",  "Catégorie", "Age",  "Bande",
      "Dern. Even.", "Objet", "Observation", "Véto", "Ordo", "Voir", "Terme", "Race"};
  return t;
}

const std::array<int, kColonnesFemelles>& largeursFemelles() {
  // A width of 0 does not mean an empty cell: column 0 still carries the record number, column 3
  // the band and column 16 the breed.
  static const std::array<int, kColonnesFemelles> l = {0,    0,    2000, 0,   0,   1800, 1800, 700, 0,
                                                       1000, 1800, 2000, 500, 500, 0,    0,    0};
  return l;
}

void ecrireLigneFemelle(const EnrIdentite& f, int n, const EnrRepro* dernier, const std::string& dateDuJour,
                        LigneFemelle& l) {
  ecrireLigneFemelle(f, n, dernier, dateDuJour, l.data());
}

void ecrireLigneFemelle(const EnrIdentite& f, int n, const EnrRepro* dernier, const std::string& dateDuJour,
                        std::string* l) {
  // The row may be reused from another female, and the code below leaves columns 1, 14 and 15
  // alone, as well as 8 to 13 when she has no event. Without this, old texts would remain. The
  // pointer must lead to kColonnesFemelles texts.
  for (int c = 0; c < kColonnesFemelles; ++c) l[c].clear();
  l[0] = std::to_string(n);
  rognerDans(f.NumNational, l[2]);
  char bande[16];
  // Band 7 shows as "07" and band 123 as "123"; 16 characters hold any 16-bit value.
  std::snprintf(bande, sizeof bande, "%02d", static_cast<int>(f.Bande));
  l[3] = bande;
  rognerDans(f.Ordre, l[4]);
  rognerDans(f.Lot, l[5]);
  rognerDans(f.Categorie, l[6]);
  l[7] = ageAnimal(f.DateNaissance, dateDuJour);
  rognerDans(f.Race, l[16]);
  if (dernier) ecrireEvenementFemelle(*dernier, l);
}

void ecrireEvenementFemelle(const EnrRepro& e, LigneFemelle& l) { ecrireEvenementFemelle(e, l.data()); }

void ecrireEvenementFemelle(const EnrRepro& e, std::string* l) {
  l[8] = std::to_string(e.RangAgnelage);
  rognerDans(e.DateEvenement, l[9]);
  rognerDans(e.Evenement, l[10]);
  rognerDans(e.Observation, l[11]);
  // A number of 0 or less shows "Non", whereas a female without any event has this cell empty.
  l[12] = e.NumMedic > 0 ? "Oui" : "Non";
  l[13] = e.NumOrdo > 0 ? "Oui" : "Non";
}

std::vector<LigneFemelle> lignesFemelles(const std::vector<int>& numeros, const std::string& dateDuJour) {
  const auto identites = identitesFemelles(numeros);
  std::vector<int> presentes;
  // The map's order does not matter here, since the events are looked up by number afterwards.
  for (const auto& [n, f] : identites) presentes.push_back(n);
  const auto derniers = derniersEvenements(presentes);
  std::vector<LigneFemelle> lignes;
  lignes.reserve(numeros.size());
  for (int n : numeros) {
    const auto i = identites.find(n);
    // Skipped numbers make the result shorter than `numeros`, so a row's position does not give
    // its number; column 0 does. A number given twice gives two rows.
    if (i == identites.end()) continue;
    const auto d = derniers.find(n);
    lignes.emplace_back();
    ecrireLigneFemelle(i->second, n, d == derniers.end() ? nullptr : &d->second.evenement, dateDuJour, lignes.back());
  }
  return lignes;
}

std::string cleTriFemelle(int colonne, const std::string& cellule) {
  if (colonne == 7) return cleTriAge(cellule);
  // Keys in year, month, day order sort as text in date order: 05/03/2024 becomes 20240305, after
  // 28/12/2023 as 20231228, although the displayed texts compare the other way.
  if (colonne == 9) return cleDate(cellule);
  return cellule;
}

std::string texteCritereFemelle(CritereFemelle c, const ValeursRechercheFemelles& v) {
  switch (c) {
    case CritereFemelle::Numero: return rogner(v.numero);
    case CritereFemelle::Bande: return rogner(v.bande);
    case CritereFemelle::Ordre: return rogner(v.ordre);
    case CritereFemelle::Lot: return rogner(v.lot);
    // The test for an empty list is needed because back() on an empty vector is undefined.
    case CritereFemelle::Categorie: return v.categories.empty() ? std::string() : rogner(v.categories.back());
    case CritereFemelle::DernierEvenement:
    case CritereFemelle::Aucun: return {};
  }
  return {};
}

bool femelleCorrespond(CritereFemelle c, const ValeursRechercheFemelles& v, const EnrIdentite& f,
                       const EnrRepro* dernier) {
  switch (c) {
    case CritereFemelle::Numero: return numeroCourt(f.NumNational) == rogner(v.numero);
    case CritereFemelle::Bande: return std::to_string(f.Bande) == rogner(v.bande);
    case CritereFemelle::Ordre: return rogner(f.Ordre) == rogner(v.ordre);
    case CritereFemelle::Lot: return rogner(f.Lot) == rogner(v.lot);
    case CritereFemelle::Categorie: {
      const std::string cat = rogner(f.Categorie);
      // With no category chosen nothing matches; otherwise one equal category is enough.
      return std::any_of(v.categories.begin(), v.categories.end(),
                         [&](const std::string& choisie) { return rogner(choisie) == cat; });
    }
    case CritereFemelle::DernierEvenement: {
      // Tested before the date is read, since `dernier` is null for a female without an event.
      if (!dernier) return false;
      const std::string cle = cleDate(dernier->DateEvenement);
      return cle >= cleDate(v.du) && cle <= cleDate(v.au);
    }
    case CritereFemelle::Aucun: return false;
  }
  return false;
}

std::vector<int> chercherFemelles(const std::vector<int>& candidats, CritereFemelle c,
                                  const ValeursRechercheFemelles& v) {
  std::vector<int> retenues;
  // Returns before any file is read.
  if (c == CritereFemelle::Aucun) return retenues;
  const auto identites = identitesFemelles(candidats);
  std::unordered_map<int, EvenementNumerote> derniers;
  // Last events are looked up for the date criterion alone. For the others the map stays empty and
  // femelleCorrespond gets a null event, which those criteria do not use.
  if (c == CritereFemelle::DernierEvenement) {
    std::vector<int> presentes;
    for (const auto& [n, f] : identites) presentes.push_back(n);
    derniers = derniersEvenements(presentes);
  }
  for (int n : candidats) {
    const auto i = identites.find(n);
    if (i == identites.end()) continue;
    const auto d = derniers.find(n);
    if (femelleCorrespond(c, v, i->second, d == derniers.end() ? nullptr : &d->second.evenement)) retenues.push_back(n);
  }
  return retenues;
}

}  // namespace korvel
