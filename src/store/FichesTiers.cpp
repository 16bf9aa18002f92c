#include "FichesTiers.h"

#include "Codec.h"
#include "Fichiers.h"
#include "Texte.h"

namespace korvel {

namespace {

FichierEnregistrements<EnrTiers> fichierTiers(const Compteur& liste) {
  return FichierEnregistrements<EnrTiers>{std::string(liste.fichier)};
}

}  // namespace

PlaceChamp placeChampTiers(std::string EnrTiers::*champ) {
  for (const auto& c : EnrTiers::disposition().champs())
    if (c.nature == Nature::Texte && c.texte == champ)
      return {static_cast<std::size_t>(c.position), static_cast<std::size_t>(c.largeur)};
  return {};
}

int numeroSlotTiers(std::string_view slot) {
  if (slot.size() < 2) return 0;
  return entier16(slot.data());
}

void parcourirSlotsTiers(const Compteur& liste, const std::function<void(std::string_view slot)>& visiter) {
  struct Contexte {
    std::size_t longueur;
    PlaceChamp libelle;
    const std::function<void(std::string_view)>& visiter;
  } ctx{static_cast<std::size_t>(EnrTiers::disposition().longueur()), placeChampTiers(&EnrTiers::Libelle), visiter};
  const auto limite = static_cast<std::uint64_t>(nombreLisible(liste)) * ctx.longueur;
  // Pieces of whole records: no record straddles two pieces.
  lireParPieces(liste.fichier, ctx.longueur * (65536 / ctx.longueur), limite,
                [](void* c, const char* octets, std::size_t taille) {
                  auto& x = *static_cast<Contexte*>(c);
                  for (std::size_t p = 0; p + x.longueur <= taille; p += x.longueur) {
                    const std::string_view slot(octets + p, x.longueur);
                    // The mark and the zero bytes of a slot never written read the same stored.
                    if (!estSupprime(x.libelle.dans(slot))) x.visiter(slot);
                  }
                },
                &ctx);
}

std::vector<EnrTiers> lireFichesTiers(const Compteur& liste) {
  std::vector<EnrTiers> fiches;
  parcourirFichesTiers(liste, [&](const EnrTiers& f) { fiches.push_back(f); });
  return fiches;
}

void parcourirLibellesFichesTiers(const Compteur& liste, bool avecReference,
                                  const std::function<void(std::string_view texte, int numero)>& visiter) {
  // Only the label, the reference and the number are decoded: a list of 32,767 cards fills a
  // sheet's drop-down list at the cost of reading the file.
  static const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle);
  static const PlaceChamp reference = placeChampTiers(&EnrTiers::Reference);
  // Each text decoded and trimmed into storage reused from card to card.
  const auto texte = [](std::string_view stocke, std::string& tampon, std::string& sortie) {
    depuisCp1252Dans(stocke.substr(0, stocke.find('\0')), tampon);
    rognerDans(tampon, sortie);
  };
  std::string tampon, nom, t;
  parcourirSlotsTiers(liste, [&](std::string_view slot) {
    texte(libelle.dans(slot), tampon, nom);
    if (avecReference) {
      texte(reference.dans(slot), tampon, t);
      t.push_back(' ');
      t.append(nom);
      visiter(t, numeroSlotTiers(slot));
    } else {
      visiter(nom, numeroSlotTiers(slot));
    }
  });
}

std::vector<LibelleFiche> libellesFichesTiers(const Compteur& liste, bool avecReference) {
  std::vector<LibelleFiche> l;
  parcourirLibellesFichesTiers(liste, avecReference,
                               [&](std::string_view texte, int numero) { l.push_back({std::string(texte), numero}); });
  return l;
}

EnrTiers lireFicheTiers(const Compteur& liste, int numero) { return fichierTiers(liste).lire(numero); }

bool libelleFicheAcceptable(std::string_view libelle) { return identifiantEnregistrable(libelle); }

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

void parcourirLieux(const Compteur& liste, const std::function<void(std::string_view libelle, int numero)>& visiter) {
  // Only the label and the number of each card are decoded from its stored bytes, the label as the
  // whole card's decoding makes it, and the card kept as parcourirFichesTiers keeps it.
  static const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle);
  std::string texte;
  parcourirSlotsTiers(liste, [&](std::string_view slot) {
    Disposition<EnrTiers>::decoderTexte(slot.data() + libelle.position, static_cast<int>(libelle.largeur), texte);
    if (estSupprime(texte)) return;
    const std::string_view t = texte;
    const auto debut = t.find_first_not_of(' ');
    visiter(debut == std::string_view::npos ? std::string_view() : t.substr(debut, t.find_last_not_of(' ') - debut + 1),
            numeroSlotTiers(slot));
  });
}

std::vector<Lieu> lireLieux(const Compteur& liste) {
  std::vector<Lieu> lieux;
  parcourirLieux(liste, [&](std::string_view libelle, int numero) { lieux.push_back({std::string(libelle), numero}); });
  return lieux;
}

}  // namespace korvel
