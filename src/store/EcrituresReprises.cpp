#include "EcrituresReprises.h"

#include "Fichiers.h"

namespace korvel {

Resultat EcrituresReprises::ecrire(const Emplacement& e, const std::function<Resultat()>& ecrire) {
  Note n;
  n.emplacement = e;
  if (e.longueur == 0) {
    const auto contenu = lireFichier(e.fichier);
    n.existait = contenu.has_value();
    if (contenu) n.ancien = *contenu;
  } else {
    n.tailleAvant = tailleFichier(e.fichier);
    n.ancien = lireBloc(e.fichier, e.position, e.longueur);
  }
  notes_.push_back(std::move(n));
  return ecrire();
}

std::vector<bool> EcrituresReprises::reprendre() {
  std::vector<bool> reprises(notes_.size(), false);
  for (std::size_t i = notes_.size(); i-- > 0;) {
    const Note& n = notes_[i];
    // What still holds its former bytes is not written again (retablirBloc sees to a slot): a
    // write that failed without changing anything is taken back with no write, which a full disk
    // would refuse.
    Resultat r;
    if (n.emplacement.longueur > 0)
      r = retablirBloc(n.emplacement.fichier, n.emplacement.position, n.ancien, n.tailleAvant);
    else if (!n.existait)
      r = supprimerFichier(n.emplacement.fichier);
    else if (lireFichier(n.emplacement.fichier) != n.ancien)
      r = ecrireFichierEntier(n.emplacement.fichier, n.ancien);
    reprises[i] = static_cast<bool>(r);
  }
  notes_.clear();
  return reprises;
}

}  // namespace korvel
