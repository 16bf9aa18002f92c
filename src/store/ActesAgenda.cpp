#include "ActesAgenda.h"

#include "ChampsBruts.h"
#include "Codec.h"
#include "Compteur.h"
#include "EnrAgenda.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

std::vector<int> entreesAgendaDeActe(std::string_view genre, int numActe) {
  std::vector<int> entrees;
  if (numActe == 0) return entrees;
  // The act's number is read from the bytes of each entry; the kind is compared only where it matches.
  static const Champ<EnrAgenda>& champActe = champ<EnrAgenda>("NumActe");
  static const Champ<EnrAgenda>& champGenre = champ<EnrAgenda>("Genre");
  const std::string cherche = versCp1252(rogner(genre));
  FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier))
      .parcourirOctets(nombreLisible(compteurs::Agenda), [&](int n, const char* slot) {
        if (entierBrut(slot, champActe) == numActe && texteBrut(slot, champGenre, true) == cherche) entrees.push_back(n);
      });
  return entrees;
}

std::vector<int> entreesAgendaDeActe(std::string_view genre, int numActe, std::string_view animal) {
  std::vector<int> entrees;
  if (numActe == 0) return entrees;
  const std::string cherche = rogner(genre), bete = rogner(animal);
  parcourirCompte<EnrAgenda>(
      compteurs::Agenda,
      [&](int n, const EnrAgenda& e) {
        if (e.NumActe == numActe && rogner(e.Genre) == cherche && rogner(e.Animal) == bete) entrees.push_back(n);
      },
      dispositionReduite<EnrAgenda>({"Genre", "NumActe", "Animal"}));
  return entrees;
}

Resultat annulerEntreeAgenda(int n) {
  const FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  EnrAgenda e = agenda.lire(n);
  e.Genre = std::string(kMarqueSupprime);
  return agenda.ecrire(n, e);
}

Resultat annulerEntreesAgenda(const std::vector<int>& entrees, int* annulees) {
  if (annulees) *annulees = 0;
  for (int n : entrees) {
    if (Resultat r = annulerEntreeAgenda(n); !r) return r;
    if (annulees) ++*annulees;
  }
  return Resultat::reussite();
}

}  // namespace korvel
