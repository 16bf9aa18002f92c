#include "ListesRepro.h"

#include <algorithm>
#include <unordered_set>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrGenea.h"
#include "FichierEnregistrements.h"
#include "ListeTriee.h"
#include "ParcoursCompte.h"
#include "ReglesRepro.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

// --- What the lists read of the files --------------------------------------------------------------

// The identity fields that decide whether an animal is a female of the ewe list...
const Disposition<EnrIdentite>& dispositionChoixFemelle() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Statut", "Categorie", "Reserve1"});
}
// ... and those her row shows besides.
const Disposition<EnrIdentite>& dispositionLigneFemelle() {
  return dispositionReduite<EnrIdentite>({"Bande", "Ordre", "Race", "DateNaissance", "Lot"});
}

// The event fields that decide which record a female shows...
const Disposition<EnrRepro>& dispositionChoixEvenement() {
  return dispositionReduite<EnrRepro>({"NumAnimal", "NumNational", "TypeEvenement", "DateVoir", "DateTerme"});
}
// ... and those her row shows besides.
const Disposition<EnrRepro>& dispositionMontree() {
  return dispositionReduite<EnrRepro>(
      {"Evenement", "RangAgnelage", "DateEvenement", "Observation", "NumMedic", "NumOrdo"});
}

// The identity fields of a lamb's row, and of its choice.
const Disposition<EnrIdentite>& dispositionChoixAgneau() {
  return dispositionReduite<EnrIdentite>({"NumNational", "Statut", "Sevre"});
}
const Disposition<EnrIdentite>& dispositionLigneAgneau() {
  return dispositionReduite<EnrIdentite>({"NumNational", "DateNaissance", "Lot"});
}
// A lamb's dam: the ascendant of position 0 of its pedigree.
const Disposition<EnrGenea>& dispositionMere() { return dispositionReduite<EnrGenea>({"Ascendant"}); }
// What a dam's lambing gives the rows.
const Disposition<EnrRepro>& dispositionAgnelage() {
  return dispositionReduite<EnrRepro>({"NumNational", "TypeEvenement", "DateEvenement", "DateVoir"});
}

// Généa.fic, whose record n is the pedigree of animal n: counted by the animals' count file.
constexpr Compteur kPedigrees{compteurs::Identites.chemin, chemins::Genea, 1804};

bool estPresent(const EnrIdentite& f) { return rogner(f.Statut).empty(); }

// The order of rows keyed by short numbers, as the hidden sorted list gives it.
template <class Ligne>
std::vector<Ligne> ordonner(std::vector<Ligne>&& lignes, const std::vector<std::string>& cles) {
  std::vector<Ligne> ordonnees;
  ordonnees.reserve(lignes.size());
  for (std::uint32_t i : ordreCollation(cles)) ordonnees.push_back(std::move(lignes[i]));
  return ordonnees;
}

// --- The lambs --------------------------------------------------------------------------------------

// What a lamb's row takes from its identity.
struct FicheAgneau {
  int numero = 0;
  std::string numNational, lot, naissance;
};

// The rows of these lambs, in this order: their dams read from Généa.fic and their dams' lambings
// from Repro.fic, each file in one pass. `dateAgnelage`: column 9 holds the date of the dam's
// lambing instead of the birth date.
std::vector<LigneAgneau> construireLignesAgneaux(const std::vector<FicheAgneau>& fiches, const std::string& dateDuJour,
                                                bool dateAgnelage) {
  std::vector<int> numeros;
  numeros.reserve(fiches.size());
  for (const FicheAgneau& f : fiches) numeros.push_back(f.numero);
  std::unordered_map<int, std::string> meres;
  parcourirNumeros<EnrGenea>(
      kPedigrees, numeros,
      [&](int n, const EnrGenea& g) { meres.emplace(n, rogner(g.Ascendant[0].NumNational)); }, dispositionMere());
  std::vector<std::string> numerosMeres;
  numerosMeres.reserve(meres.size());
  for (const auto& [n, m] : meres) numerosMeres.push_back(m);
  const auto agnelages = agnelagesDesMeres(numerosMeres);

  std::vector<LigneAgneau> lignes(fiches.size());
  for (std::size_t i = 0; i < fiches.size(); ++i) {
    const FicheAgneau& f = fiches[i];
    LigneAgneau& l = lignes[i];
    l[0] = std::to_string(f.numero);
    l[2] = f.numNational;
    l[5] = f.lot;
    l[7] = ageAnimal(f.naissance, dateDuJour);
    if (const auto m = meres.find(f.numero); m != meres.end()) l[8] = m->second;
    if (!dateAgnelage) l[9] = f.naissance;
    if (const auto a = agnelages.find(l[8]); !l[8].empty() && a != agnelages.end()) {
      l[1] = std::to_string(a->second.numero);
      l[14] = rogner(a->second.evenement.DateVoir);
      if (dateAgnelage) l[9] = rogner(a->second.evenement.DateEvenement);
    }
  }
  return lignes;
}

}  // namespace

// --- The ewe lambs and ewes -----------------------------------------------------------------------

VueFemelles vueFemelles(int vueAgnelagesPrevus, int vueSevragesPrevus) {
  if (vueAgnelagesPrevus > 0) return VueFemelles::AgnelagesPrevus;
  if (vueSevragesPrevus == 1) return VueFemelles::SevragesPrevus;
  return VueFemelles::Normale;
}

bool estFemelleDeListe(const EnrIdentite& f) {
  return rogner(f.Categorie) == "Agnelles Repro" || f.Categorie.compare(0, 6, "Brebis") == 0;
}

std::unordered_map<int, EvenementNumerote> evenementsMontres(const std::vector<int>& femelles, VueFemelles vue) {
  std::unordered_map<int, EvenementNumerote> montres;
  if (femelles.empty()) return montres;
  std::vector<char> cherchee(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  for (int a : femelles)
    if (a >= 1 && a <= kNumeroMax) cherchee[static_cast<std::size_t>(a)] = 1;
  // Walking the file forwards, each record of hers that settles what she shows replaces the
  // previous decision: the newest one decides, as a walk from the newest record back would find.
  const auto& choix = dispositionChoixEvenement();
  const auto& montree = dispositionMontree();
  EnrRepro e{};
  FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier))
      .parcourirOctets(dernierEnregistrement(compteurs::Repro), [&](int n, const char* slot) {
        choix.decoder(slot, e);
        if (e.NumAnimal < 1 || !cherchee[static_cast<std::size_t>(e.NumAnimal)] || estSupprime(e.NumNational)) return;
        const int type = e.TypeEvenement;
        bool montre = true;
        switch (vue) {
          case VueFemelles::Normale: break;
          case VueFemelles::AgnelagesPrevus:
            if (type == Gestation || estSaillie(type)) {
              if (!datePresente(e.DateTerme)) return;  // passed over
            } else {
              montre = false;  // a later event: no lambing planned any more
            }
            break;
          case VueFemelles::SevragesPrevus:
            if (type == Sevrage) montre = false;
            else if (type != Agnelage || !datePresente(e.DateVoir)) return;
            break;
        }
        if (!montre) {
          montres.erase(e.NumAnimal);
          return;
        }
        montree.decoder(slot, e);
        EvenementNumerote& m = montres[e.NumAnimal];
        m.numero = n;
        m.evenement = e;
      });
  return montres;
}

ListeFemelles listeFemelles(VueFemelles vue, int optionTroupeau, bool sortis, const std::string& dateDuJour) {
  ListeFemelles liste;
  std::vector<LigneFemelle> lignes;
  std::vector<std::string> cles;
  const auto& choix = dispositionChoixFemelle();
  const auto& ligne = dispositionLigneFemelle();
  EnrIdentite f{};
  FichierEnregistrements<EnrIdentite>(std::string(compteurs::Identites.fichier))
      .parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int n, const char* slot) {
        choix.decoder(slot, f);
        if (estSupprime(f.NumNational)) return;
        if (!estPresent(f) && !sortis) return;
        if (!estFemelleDeListe(f) || !passeTroupeau(optionTroupeau, f)) return;
        ligne.decoder(slot, f);
        liste.retenues.push_back(n);
        lignes.emplace_back();
        ecrireLigneFemelle(f, n, nullptr, dateDuJour, lignes.back());
        cles.push_back(numeroCourt(f.NumNational));
      });

  const auto montres = evenementsMontres(liste.retenues, vue);
  const bool toutes = vue == VueFemelles::Normale;
  std::vector<LigneFemelle> gardees;
  std::vector<std::string> clesGardees;
  gardees.reserve(lignes.size());
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const auto m = montres.find(liste.retenues[i]);
    if (m == montres.end()) {
      if (!toutes) continue;
    } else {
      LigneFemelle& l = lignes[i];
      const EnrRepro& e = m->second.evenement;
      l[1] = std::to_string(m->second.numero);
      ecrireEvenementFemelle(e, l);
      l[14] = rogner(e.DateVoir);
      l[15] = rogner(e.DateTerme);
    }
    gardees.push_back(std::move(lignes[i]));
    clesGardees.push_back(std::move(cles[i]));
  }
  liste.lignes = ordonner(std::move(gardees), clesGardees);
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

std::unordered_map<std::string, EvenementNumerote> agnelagesDesMeres(const std::vector<std::string>& meres) {
  std::unordered_map<std::string, EvenementNumerote> agnelages;
  std::unordered_set<std::string> cherchees;
  for (const std::string& m : meres) {
    std::string t = rogner(m);
    if (!t.empty()) cherchees.insert(std::move(t));
  }
  if (cherchees.empty()) return agnelages;
  std::string numero;
  // Walking forwards, a later lambing of a dam replaces the one kept.
  parcourirCompte<EnrRepro>(
      compteurs::Repro,
      [&](int n, const EnrRepro& e) {
        if (e.TypeEvenement != Agnelage || estSupprime(e.NumNational) || !datePresente(e.DateVoir)) return;
        numero = rogner(e.NumNational);
        if (!cherchees.count(numero)) return;
        EvenementNumerote& a = agnelages[numero];
        a.numero = n;
        a.evenement = e;
      },
      dispositionAgnelage());
  return agnelages;
}

std::vector<LigneAgneau> agneauxASevrer(bool sortis, const std::string& dateDuJour) {
  std::vector<FicheAgneau> fiches;
  std::vector<std::string> cles;
  const auto& choix = dispositionChoixAgneau();
  const auto& ligne = dispositionLigneAgneau();
  EnrIdentite f{};
  FichierEnregistrements<EnrIdentite>(std::string(compteurs::Identites.fichier))
      .parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int n, const char* slot) {
        choix.decoder(slot, f);
        if (estSupprime(f.NumNational) || f.Sevre != 0) return;
        if (!estPresent(f) && !sortis) return;
        ligne.decoder(slot, f);
        fiches.push_back({n, rogner(f.NumNational), rogner(f.Lot), rogner(f.DateNaissance)});
        cles.push_back(numeroCourt(f.NumNational));
      });
  return construireLignesAgneaux(ordonner(std::move(fiches), cles), dateDuJour, false);
}

std::vector<LigneAgneau> lignesAgneauxTriees(const std::vector<int>& numeros, const std::string& dateDuJour) {
  std::unordered_map<int, FicheAgneau> lues;
  parcourirNumeros<EnrIdentite>(
      compteurs::Identites, numeros,
      [&](int n, const EnrIdentite& f) {
        if (!estSupprime(f.NumNational)) lues.emplace(n, FicheAgneau{n, rogner(f.NumNational), rogner(f.Lot), rogner(f.DateNaissance)});
      },
      dispositionLigneAgneau());
  std::vector<FicheAgneau> fiches;
  fiches.reserve(numeros.size());
  for (int n : numeros)
    if (const auto it = lues.find(n); it != lues.end()) fiches.push_back(it->second);
  return construireLignesAgneaux(fiches, dateDuJour, true);
}

std::optional<std::string> cleTriAgneau(int colonne, const std::string& cellule) {
  if (colonne == 7) return cleTriAge(cellule);
  if (colonne == 9 || colonne == 14) return cleDate(cellule);
  if (colonne >= 0 && colonne <= 8) return cellule;
  return std::nullopt;
}

}  // namespace korvel::repro
