#include "FichesTiers.h"

#include "Texte.h"

namespace korvel {

namespace {

FichierEnregistrements<EnrTiers> fichierTiers(const Compteur& liste) {
  return FichierEnregistrements<EnrTiers>{std::string(liste.fichier)};
}

}  // namespace

int nombreFichesTiers(const Compteur& liste) {
  return std::min(lireCompteur(liste), fichierTiers(liste).nombreEnregistrements());
}

std::vector<EnrTiers> lireFichesTiers(const Compteur& liste) {
  std::vector<EnrTiers> fiches;
  parcourirFichesTiers(liste, [&](const EnrTiers& f) { fiches.push_back(f); });
  return fiches;
}

EnrTiers lireFicheTiers(const Compteur& liste, int numero) { return fichierTiers(liste).lire(numero); }

bool libelleFicheAcceptable(std::string_view libelle) {
  return !rogner(libelle).empty() && !estSupprime(libelle);
}

Resultat creerFicheTiers(const Compteur& liste, EnrTiers fiche, int& numero) {
  if (Resultat r = prochainNumero(liste, numero); !r) return r;
  fiche.Numero = static_cast<std::int16_t>(numero);
  if (Resultat r = fichierTiers(liste).ecrire(numero, fiche); !r) return r;
  if (Resultat r = ecrireCompteur(liste, numero); !r) {
    // The slot written past the count is no card: the list stays as it was.
    r.message += "\rLa fiche n'a pas été ajoutée à la liste.";
    return r;
  }
  return Resultat::reussite();
}

Resultat reecrireFicheTiers(const Compteur& liste, int numero, EnrTiers fiche) {
  if (Resultat v = verifierNumero(liste.fichier, numero); !v) return v;
  fiche.Numero = static_cast<std::int16_t>(numero);
  return fichierTiers(liste).ecrire(numero, fiche);
}

EnrTiers ficheTiersSupprimee(int numero) {
  EnrTiers f = EnrTiers::disposition().vierge();
  f.Numero = static_cast<std::int16_t>(numero);
  f.Libelle = std::string(kMarqueSupprime);
  return f;
}

Resultat supprimerFicheTiers(const Compteur& liste, int numero) {
  return reecrireFicheTiers(liste, numero, ficheTiersSupprimee(numero));
}

}  // namespace korvel
