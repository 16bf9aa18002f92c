#include "Compteur.h"

#include "Codec.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Parametres.h"
#include "Texte.h"

namespace korvel {

int lireCompteur(const Compteur& c) {
  if (const auto octets = lireFichier(c.chemin)) {
    const auto valeurs = analyserValeurs(depuisCp1252(*octets));
    if (!valeurs.empty()) {
      const std::string v = rogner(valeurs.front());
      bool nombre = !v.empty();
      for (char ch : v) nombre = nombre && ch >= '0' && ch <= '9';
      if (nombre && v.size() <= 5) {
        const long n = std::stol(v);
        if (n <= kNumeroMax) return static_cast<int>(n);
      }
    }
  }
  const auto taille = tailleFichier(c.fichier) / static_cast<std::uint64_t>(c.longueur);
  return taille > static_cast<std::uint64_t>(kNumeroMax) ? kNumeroMax : static_cast<int>(taille);
}

int dernierEnregistrement(const Compteur& c) {
  const auto entiers = tailleFichier(c.fichier) / static_cast<std::uint64_t>(c.longueur);
  const int n = lireCompteur(c);
  return static_cast<std::uint64_t>(n) > entiers ? static_cast<int>(entiers) : n;
}

Resultat ecrireCompteur(const Compteur& c, int n) { return ecrireFichierEntier(c.chemin, formaterCompteur(n)); }

Resultat prochainNumero(const Compteur& c, int& numero) {
  numero = lireCompteur(c) + 1;
  return verifierNumero(c.fichier, numero);
}

}  // namespace korvel
