/*
 * Checks a record number: 1 to kNumeroMax passes, anything else returns a failure naming the file.
 */
#include "FichierEnregistrements.h"

namespace korvel {

Resultat verifierNumero(std::string_view cheminDonnees, int numero) {
  if (numero > kNumeroMax)
    return Resultat::echec("Le fichier " + nomAffiche(cheminDonnees) + " est plein : il ne peut tenir plus de " +
                           std::to_string(kNumeroMax) + " enregistrements.\rRien n'a été enregistré.");
  // Record n starts at (n - 1) x length, so 0 would fall before the file's first byte.
  if (numero < 1)
    return Resultat::echec("Numéro d'enregistrement " + std::to_string(numero) + " invalide dans le fichier " +
                           nomAffiche(cheminDonnees) + ".\rRien n'a été enregistré.");
  return Resultat::reussite();
}

}  // namespace korvel
