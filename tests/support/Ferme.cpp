#include "Ferme.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Compteur.h"
#include "EnrLot.h"
#include "FichierEnregistrements.h"

namespace korvel::test {

int ajouterEntreeAgenda(const std::string& date, const std::string& genre, const std::string& objet,
                        const std::string& animal, const std::string& lot, const std::string& observation) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Agenda, n));
  EnrAgenda e;
  e.NumEnr = static_cast<std::int16_t>(n);
  e.DateRdv = date;
  e.Genre = genre;
  e.Objet = objet;
  e.Animal = animal;
  e.Lot = lot;
  e.Observation = observation;
  EXPECT_TRUE(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).ecrire(n, e));
  EXPECT_TRUE(ecrireCompteur(compteurs::Agenda, n));
  return n;
}

Animal animalVierge(const std::string& numNational) {
  Animal a{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
  a.identite.CodePays = numNational.substr(0, 2);
  a.identite.NumNational = numNational;
  return a;
}

int ajouterAnimal(Animal a) {
  int n = 0;
  EXPECT_TRUE(prochainNumero(compteurs::Identites, n));
  const auto numero = static_cast<std::int16_t>(n);
  a.identite.NumAnimal = a.genea.NumAnimal = a.sortie.NumAnimal = numero;
  a.genea.NumNational = a.sortie.NumNational = a.identite.NumNational;
  a.genea.Bande = a.sortie.Bande = a.identite.Bande;
  a.genea.Ordre = a.sortie.Ordre = a.identite.Ordre;
  EXPECT_TRUE(FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").ecrire(n, a.identite));
  EXPECT_TRUE(FichierEnregistrements<EnrGenea>("\\Identite\\Généa.fic").ecrire(n, a.genea));
  EXPECT_TRUE(FichierEnregistrements<EnrSortie>("\\Identite\\Sorties.fic").ecrire(n, a.sortie));
  EXPECT_TRUE(ecrireCompteur(compteurs::Identites, n));
  return n;
}

void ajouterLot(int numero, const std::string& nom, const std::string& loc1, const std::string& loc2,
                const std::string& du, const std::string& observation) {
  EnrLot l = EnrLot::disposition().vierge();
  l.NumEnr = l.NumLot = static_cast<std::int16_t>(numero);
  l.NomLot = nom;
  l.Localisation1 = loc1;
  l.Localisation2 = loc2;
  l.Du = du;
  l.Au = "__/__/____";
  l.Observation = observation;
  EXPECT_TRUE(FichierEnregistrements<EnrLot>(std::string(compteurs::Lots.fichier)).ecrire(numero, l));
  EXPECT_TRUE(ecrireCompteur(compteurs::Lots, std::max(numero, lireCompteur(compteurs::Lots))));
}

}  // namespace korvel::test
