#include "Compteur.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Chemins.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrSortie.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Parametres.h"
#include "Texte.h"

namespace korvel {
namespace {

// The number the count file holds, when it holds one from 0 to 32,767.
std::optional<int> nombreDuCompteur(const Compteur& c) {
  const auto valeurs = lireValeurs(c.chemin);
  if (!valeurs || valeurs->empty()) return std::nullopt;
  const std::string v = rogner(valeurs->front());
  bool nombre = !v.empty() && v.size() <= 5;
  for (char ch : v) nombre = nombre && ch >= '0' && ch <= '9';
  if (!nombre) return std::nullopt;
  const long n = std::stol(v);
  if (n > kNumeroMax) return std::nullopt;
  return static_cast<int>(n);
}

// Counts whose records are never overwritten by an append: those of the record folders.
bool suitSonFichier(const Compteur& c) {
  for (std::string_view dossier : {"\\Identite\\", "\\Production\\", "\\Sanitaire\\", "\\Agendas\\"})
    if (c.fichier.starts_with(dossier)) return true;
  return false;
}

// Slots of a file, the last one begun included.
std::uint64_t slots(std::string_view fichier, int longueur) {
  const auto l = static_cast<std::uint64_t>(longueur);
  return (tailleFichier(fichier) + l - 1) / l;
}

}  // namespace

int lireCompteur(const Compteur& c) {
  if (const auto n = nombreDuCompteur(c)) return *n;
  const auto taille = tailleFichier(c.fichier) / static_cast<std::uint64_t>(c.longueur);
  return taille > static_cast<std::uint64_t>(kNumeroMax) ? kNumeroMax : static_cast<int>(taille);
}

int dernierEnregistrement(const Compteur& c) {
  const auto entiers = tailleFichier(c.fichier) / static_cast<std::uint64_t>(c.longueur);
  const int n = lireCompteur(c);
  return static_cast<std::uint64_t>(n) > entiers ? static_cast<int>(entiers) : n;
}

Resultat ecrireCompteur(const Compteur& c, int n) { return ecrireFichierEntier(c.chemin, formaterCompteur(n)); }

Resultat avancerCompteur(const Compteur& c, int n) {
  if (const auto lu = nombreDuCompteur(c); lu && *lu >= n) return Resultat::reussite();
  return ecrireCompteur(c, n);
}

int dernierSlotEcrit(const Compteur& c) {
  std::uint64_t fin = slots(c.fichier, c.longueur);
  if (c.fichier == compteurs::Identites.fichier) {
    fin = std::max({fin, slots(chemins::Etat, EnrEtat::disposition().longueur()),
                    slots(chemins::Genea, EnrGenea::disposition().longueur()),
                    slots(chemins::Sorties, EnrSortie::disposition().longueur())});
  }
  return static_cast<int>(std::min<std::uint64_t>(fin, kNumeroMax));
}

Resultat prochainsNumeros(const Compteur& c, int combien, int& premier) {
  int dernier = lireCompteur(c);
  if (suitSonFichier(c)) dernier = std::max(dernier, dernierSlotEcrit(c));
  premier = dernier + 1;
  // Computed in full before any number is checked: a 2-byte number never wraps round here.
  const long fin = static_cast<long>(dernier) + std::max(combien, 1);
  return verifierNumero(c.fichier, static_cast<int>(std::min<long>(fin, kNumeroMax + 1L)));
}

Resultat prochainNumero(const Compteur& c, int& numero) { return prochainsNumeros(c, 1, numero); }

}  // namespace korvel
