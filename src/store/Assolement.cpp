#include "Assolement.h"

#include <cmath>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "FichesTiers.h"
#include "FichierEnregistrements.h"
#include "Texte.h"

namespace korvel {
namespace {

const FichierEnregistrements<EnrRotCulture>& historiqueCultures() {
  static const FichierEnregistrements<EnrRotCulture> f{std::string(compteurs::RotCultures.fichier)};
  return f;
}

// The NumParcelle of a crop's slot, as stored (a 2-byte little-endian Integer at offset 2).
int parcelleDuSlot(const char* slot) {
  return entier16(slot + 2);
}

}  // namespace

CultureTrouvee derniereCulture(int parcelle, int dernier) {
  CultureTrouvee trouvee;
  if (parcelle < 1) return trouvee;
  historiqueCultures().parcourirOctetsDepuisLaFin(dernier, [&](int n, const char* slot) {
    if (parcelleDuSlot(slot) != parcelle) return true;
    trouvee.numero = n;
    trouvee.culture = EnrRotCulture::disposition().decoderSlot(
        std::string_view(slot, static_cast<std::size_t>(EnrRotCulture::disposition().longueur())));
    return false;
  });
  return trouvee;
}

CultureTrouvee derniereCulture(int parcelle) {
  return derniereCulture(parcelle, dernierEnregistrement(compteurs::RotCultures));
}

EnrRotCulture enregistrementCulture(const NouvelleCulture& c, int numero) {
  EnrRotCulture r = EnrRotCulture::disposition().vierge();
  r.NumEnr = static_cast<std::int16_t>(numero);
  r.NumParcelle = static_cast<std::int16_t>(c.parcelle);
  r.Ilot = static_cast<std::int16_t>(std::nearbyint(valeurNumerique(c.ilot)));
  r.Parcelle = c.nomParcelle;
  r.Superficie = c.superficie;
  r.Culture = c.culture;
  r.Du = c.du;
  r.Au = c.au;
  r.Observation = observationStockee(c.observation);
  return r;
}

Resultat enregistrerCulture(const NouvelleCulture& c, int& numero, bool& ecrit) {
  numero = 0;
  ecrit = false;
  // Every check before the first write.
  if (c.parcelle < 1 || c.parcelle > kNumeroMax)
    return Resultat::echec("Aucune parcelle n'est choisie : la culture n'a pas été enregistrée.");
  const double ilot = std::nearbyint(valeurNumerique(c.ilot));
  if (ilot < -32768 || ilot > 32767)
    return Resultat::echec("Le numéro d'îlot " + rogner(c.ilot) + " est trop grand : la culture n'a pas été enregistrée.");

  // The new crop, then the count that names it.
  if (Resultat r = ajouterEnregistrement<EnrRotCulture>(
          compteurs::RotCultures, [&](int n) { return enregistrementCulture(c, n); }, numero);
      !r)
    return r;
  ecrit = true;
  const std::string nouvelle = "La culture n° " + std::to_string(numero) + " est enregistrée dans " +
                               nomAffiche(compteurs::RotCultures.fichier);

  // The parcel's latest earlier crop ends the day before the new one.
  if (const CultureTrouvee precedente = derniereCulture(c.parcelle, numero - 1); precedente.numero > 0) {
    EnrRotCulture r = precedente.culture;
    r.Au = c.finPrecedente;
    r.ReserveEntier1 = 0;
    r.ReserveCourt1.clear();
    r.ReserveLong1.clear();
    if (Resultat e = historiqueCultures().ecrire(precedente.numero, r); !e) {
      e.message += "\r" + nouvelle + " ; la fin de la culture précédente (n° " + std::to_string(precedente.numero) +
                   ") et la culture de la parcelle n'ont pas été écrites.";
      return e;
    }
  }

  // The parcel's current crop: its card read now, Adresse alone changed.
  EnrTiers fiche = lireFicheTiers(compteurs::ExplParcelles, c.parcelle);
  fiche.Adresse = c.culture;
  if (Resultat e = reecrireFicheTiers(compteurs::ExplParcelles, c.parcelle, fiche); !e) {
    e.message += "\r" + nouvelle + ", avec la fin de la culture précédente ; la culture de la parcelle n'a pas été écrite.";
    return e;
  }
  return Resultat::reussite();
}

std::string ilotFormate(std::string_view texte) {
  if (rogner(texte).empty()) return std::string(texte);
  return chiffresAuMoins(std::lround(valeurNumerique(texte)), 3);
}

}  // namespace korvel
