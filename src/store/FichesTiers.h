#pragma once
// The cards of a list of third parties (EnrTiers): the seven lists of the address book, and the
// farm's parcels and buildings, which keep their records in the same layout. Each list is a record
// file with its count file (compteurs::TiersFournAnim, compteurs::ExplBat, ...): the count names
// the last slot used; a card's Numero is its own slot; a deleted card keeps its slot, with "@@@" at
// the start of its Libelle. Every reader and every editor of these lists goes through the
// functions below.
//
//   parcourirFichesTiers(liste, visiter)   visits the live cards, slot order
//   parcourirSlotsTiers(liste, visiter)    the same as stored bytes, for a reader that decodes
//                                          only the fields it shows (placeChampTiers)
//   lireFichesTiers(liste)                 the live cards, slot order
//   lireFicheTiers(liste, n)               card n as stored (a blank card when there is none)
//   libellesFichesTiers(liste, ref)        the live cards as a sheet's drop-down list offers them
//   libelleFicheAcceptable(libelle)        a label a save may write
//   creerFicheTiers(liste, fiche, n)       a new card at the count + 1, then the count
//   reecrireFicheTiers(liste, n, fiche)    card n rewritten in its slot, the count untouched
//   supprimerFicheTiers(liste, n)          card n marked deleted, the count untouched
//   lireLieux(liste)                       the farm's parcels or buildings as the lists that
//                                          place a lot offer them (lireParcelles, lireBatiments)
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Compteur.h"
#include "EnrTiers.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Resultat.h"
#include "Suppression.h"

namespace korvel {

// True when the card is listed: its slot holds a card not marked deleted.
inline bool ficheTiersVivante(const EnrTiers& fiche) { return !estSupprime(fiche.Libelle); }

// Visits, in slot order, the live cards of slots 1 to the count (never past the file's last whole
// record: nombreLisible), as visiter(const EnrTiers&); the card handed over is valid during the
// call only. Slots after the count are never visited.
template <class Visiteur>
void parcourirFichesTiers(const Compteur& liste, Visiteur&& visiter) {
  parcourirCompte<EnrTiers>(liste, [&](int, const EnrTiers& fiche) {
    if (ficheTiersVivante(fiche)) visiter(fiche);
  });
}

// The visit of parcourirFichesTiers at the cost of what a list's grid shows: the slot of each live
// card as stored (568 bytes: 2-byte Integers, Windows-1252 texts padded with blanks), valid during
// the call only. The reader takes the fields it shows at their places (placeChampTiers,
// numeroSlotTiers).
void parcourirSlotsTiers(const Compteur& liste, const std::function<void(std::string_view slot)>& visiter);

// Where a text field lies in a card's slot.
struct PlaceChamp {
  std::size_t position = 0, largeur = 0;
  std::string_view dans(std::string_view slot) const { return slot.substr(position, largeur); }
};
PlaceChamp placeChampTiers(std::string EnrTiers::*champ);
// The card's Numero in its slot.
int numeroSlotTiers(std::string_view slot);

// The live cards of the list, in slot order.
std::vector<EnrTiers> lireFichesTiers(const Compteur& liste);

// A card as the drop-down lists of the sheets offer it (suppliers, carriers, controllers): its
// trimmed label, or with `avecReference` its trimmed reference, a blank and its trimmed label; and
// its Numero, which the list keeps as the item's data.
struct LibelleFiche {
  std::string texte;
  int numero = 0;
  bool operator==(const LibelleFiche&) const = default;
};
// The live cards of the list, in slot order, as a drop-down list offers them.
std::vector<LibelleFiche> libellesFichesTiers(const Compteur& liste, bool avecReference = false);
// The same texts and numbers handed one by one (the text valid during the call), for a list that
// keeps them its own way.
void parcourirLibellesFichesTiers(const Compteur& liste, bool avecReference,
                                  const std::function<void(std::string_view texte, int numero)>& visiter);

// Card n as its slot holds it (a blank card with Numero 0 when n is not a slot of the file).
EnrTiers lireFicheTiers(const Compteur& liste, int numero);

// A label a save may write: something besides blanks, and not beginning with the deletion mark
// (such a card would be lost to every reader).
bool libelleFicheAcceptable(std::string_view libelle);

// A new card: its number is the count read now plus one (refused when the file is full), the card
// is written in that slot with Numero set to it, then the count is rewritten. `numero` receives the
// card's number. A refusal or a failed write is said in the result; nothing is written before the
// number is checked.
Resultat creerFicheTiers(const Compteur& liste, EnrTiers fiche, int& numero);

// Rewrites card n in its own slot with Numero n; the count file is not touched.
Resultat reecrireFicheTiers(const Compteur& liste, int numero, EnrTiers fiche);

// What a deleted card's slot holds: Numero n, "@@@" in Libelle, every other text blank (the
// reserves included).
EnrTiers ficheTiersSupprimee(int numero);

// Marks card n deleted (ficheTiersSupprimee); the count file is not touched.
Resultat supprimerFicheTiers(const Compteur& liste, int numero);

// --- The places of a lot --------------------------------------------------------------------------
// A parcel (\Propos\Admin\PropParcelles.fic) or a building (\Propos\Admin\PropBat.fic, whose
// cards' Libelle is the site) as a list that places a lot offers it: the card's trimmed label and
// its Numero.
struct Lieu {
  std::string libelle;
  int numero = 0;
  bool operator==(const Lieu&) const = default;
};

// The live cards of the list, in slot order, as places.
std::vector<Lieu> lireLieux(const Compteur& liste);
// The same one by one: each place's label (valid during the call) and its card number.
void parcourirLieux(const Compteur& liste, const std::function<void(std::string_view libelle, int numero)>& visiter);
inline std::vector<Lieu> lireParcelles() { return lireLieux(compteurs::ExplParcelles); }
inline std::vector<Lieu> lireBatiments() { return lireLieux(compteurs::ExplBat); }

}  // namespace korvel
