#include "EnrReproducteur.h"

#include "FichierEnregistrements.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

const Disposition<EnrReproducteur>& EnrReproducteur::disposition() {
  using E = EnrReproducteur;
  static const Disposition<E> d = [] {
    std::vector<Champ<E>> c = {
        entier("Numero", 0, &E::Numero),          texte("NumNational", 2, 40, &E::NumNational),
        texte("CodePays", 42, 2, &E::CodePays),    texte("Complement", 44, 15, &E::Complement),
        texte("Race", 59, 40, &E::Race),           entier("Inscrit", 99, &E::Inscrit),
        texte("Origine", 101, 40, &E::Origine),    entier("Reserve1", 141, &E::Reserve1),
        entier("Reserve2", 143, &E::Reserve2),     texte("Reserve3", 145, 40, &E::Reserve3),
        texte("Reserve4", 185, 40, &E::Reserve4),  bloc<&E::Ascendant, E>("Ascendant", 225, 0),
        entier("RangPortee", 327, &E::RangPortee), bloc<&E::Ascendant, E>("Ascendant", 329, 1)};
    for (int k = 2; k < 14; ++k) c.push_back(bloc<&E::Ascendant, E>("Ascendant", 431 + 102 * (k - 2), k));
    for (auto x : {texte("Observation", 1655, 200, &E::Observation), entier("ReserveEntier1", 1855, &E::ReserveEntier1),
                   entier("ReserveEntier2", 1857, &E::ReserveEntier2), texte("ReserveCourt1", 1859, 10, &E::ReserveCourt1),
                   texte("ReserveCourt2", 1869, 10, &E::ReserveCourt2), texte("ReserveLong1", 1879, 40, &E::ReserveLong1),
                   texte("ReserveLong2", 1919, 40, &E::ReserveLong2)})
      c.push_back(x);
    return Disposition<E>("EnrReproducteur", 2067, std::move(c));
  }();
  return d;
}

std::vector<ReproducteurListe> listerReproducteurs(const Compteur& registre) {
  std::vector<ReproducteurListe> liste;
  const FichierEnregistrements<EnrReproducteur> fichier{std::string(registre.fichier)};
  fichier.parcourir(lireCompteur(registre), [&](int, const EnrReproducteur& r) {
    if (estSupprime(r.NumNational)) return;
    liste.push_back({r.Numero, rogner(r.NumNational), rogner(r.Race)});
  });
  return liste;
}

EnrReproducteur lireReproducteur(const Compteur& registre, int n) {
  return FichierEnregistrements<EnrReproducteur>(std::string(registre.fichier)).lire(n);
}

}  // namespace korvel
