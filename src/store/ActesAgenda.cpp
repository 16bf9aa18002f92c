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
  // Only the kind's bytes change: the other fields keep their bytes, even those no field of ours
  // would write back alike (zero bytes left by an earlier program).
  static const Champ<EnrAgenda>& champGenre = champ<EnrAgenda>("Genre");
  const FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  std::string slot;
  agenda.parcourirOctetsNumeros({n}, [&](int, const char* octets) {
    slot.assign(octets, static_cast<std::size_t>(FichierEnregistrements<EnrAgenda>::longueur()));
  });
  if (slot.empty()) slot = EnrAgenda::disposition().imageVierge();  // no slot: the write is refused
  versCp1252Fixe(kMarqueSupprime, static_cast<std::size_t>(champGenre.largeur), slot.data() + champGenre.position);
  return agenda.ecrireOctets(n, slot);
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
