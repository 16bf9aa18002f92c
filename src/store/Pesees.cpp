/*
 * Keeps the weighing file behind compteurs::Viande: adds weighings as a batch, blanks one out, and
 * gathers those of one animal. Adding, deleting and looking up go by the same count. A deletion
 * overwrites the slot where it lies and leaves that count alone, so the other record numbers stay
 * valid and the lookup has to step over blanked slots.
 */
#include "Pesees.h"

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "EffacementEnregistrement.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {

Resultat ajouterPesees(const std::vector<EnrViande>& pesees, int& premier) {
  return ajouterEnregistrements<EnrViande>(
      compteurs::Viande, static_cast<int>(pesees.size()),
      [&](int n, int i) {
        // The input is const, so the number goes into a copy; whatever NumEnr the caller left
        // there is replaced.
        EnrViande v = pesees[static_cast<std::size_t>(i)];
        v.NumEnr = static_cast<std::int16_t>(n);
        return v;
      },
      premier);
}

std::string slotPeseeSupprimee() { return slotEnregistrementEfface<EnrViande>("NumNational"); }

Resultat supprimerPesee(int n) {
  if (n < 1 || n > dernierEnregistrement(compteurs::Viande))
    return Resultat::echec("La pesée n° " + std::to_string(n) + " n'est pas dans le fichier " +
                           nomAffiche(compteurs::Viande.fichier) + " : rien n'a été supprimé.");
  return FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).ecrireOctets(n, slotPeseeSupprimee());
}

std::vector<PeseeNumerotee> peseesAnimal(std::string_view numNational, int bande) {
  std::vector<PeseeNumerotee> pesees;
  const std::string cherche = rogner(numNational);
  const auto& cle = dispositionReduite<EnrViande>({"NumNational", "Bande"});
  const auto& tout = EnrViande::disposition();
  EnrViande v{};
  std::string numero;
  FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier))
      .parcourirOctetsDepuisLaFin(dernierEnregistrement(compteurs::Viande), [&](int n, const char* slot) {
        cle.decoder(slot, v);
        // The band, a plain number, is compared before the text is trimmed, and each path returns
        // true because older weighings of the same animal may follow.
        if (v.Bande != bande || estSupprime(v.NumNational)) return true;
        rognerDans(v.NumNational, numero);
        if (numero != cherche) return true;
        PeseeNumerotee p{n, {}};
        tout.decoder(slot, p.pesee);
        pesees.push_back(std::move(p));
        return true;
      });
  return pesees;
}

}  // namespace korvel
