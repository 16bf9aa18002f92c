/*
 * Supplies the appointment sheets with their choices and builds the record that saves an
 * appointment. Animals and lots are read in file order into Items, one block of bytes with the end
 * of each text, then ItemsTries sorts them and raises its version only when the reading differs
 * from the last one, which lets a sheet keep a list it already shows. The objects of a kind skip
 * that sort and keep the order lireLibelles gives them.
 */
#include "ReglesRendezVous.h"

#include <algorithm>
#include <utility>

#include "AjoutEnregistrement.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "FichierEnregistrements.h"
#include "ListesEntree.h"
#include "Lots.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::rendezvous {
namespace {

// The items in the order of the grid sorts.
std::vector<std::string> itemsTries(Items items) {
  // A temporary ItemsTries gives the same order as the sheets' lists, but sorts at each call. The
  // texts are copied out because t dies on return.
  ItemsTries t;
  t.mettreAJour(std::move(items));
  std::vector<std::string> tries;
  tries.reserve(t.tries().taille());
  for (std::size_t i = 0; i < t.tries().taille(); ++i) tries.emplace_back(t.tries()[i]);
  return tries;
}

// Stored bytes (Windows-1252) appended to `sortie` in UTF-8.
void ajouterDecode(std::string_view octets, std::string& sortie, std::string& decode) {
  // Bytes below 0x80 are the same in Windows-1252 and UTF-8, so plain texts are copied as they
  // are. A single accented letter sends the whole text through the conversion.
  if (std::none_of(octets.begin(), octets.end(), [](char o) { return static_cast<unsigned char>(o) >= 0x80; })) {
    sortie.append(octets);
    return;
  }
  depuisCp1252Dans(octets, decode);
  sortie.append(decode);
}

}  // namespace

Items::Items(std::initializer_list<std::string_view> items) {
  for (const std::string_view i : items) ajouter(i);
}

void Items::reserver(std::size_t nombre, std::size_t octets) {
  fins_.reserve(nombre);
  octets_.reserve(octets);
}

void Items::ajouter(std::string_view item) {
  octets_.append(item);
  // Only the ends are kept, each text starting where the one before it stops: "AB" then "C" give 2
  // and 3. An empty item repeats the previous end.
  fins_.push_back(static_cast<std::uint32_t>(octets_.size()));
}

bool Items::operator==(const std::vector<std::string>& autres) const {
  if (autres.size() != taille()) return false;
  for (std::size_t i = 0; i < autres.size(); ++i)
    if ((*this)[i] != autres[i]) return false;
  return true;
}

const std::array<Genre, 6>& genres() {
  using F = FormeAnimal;
  // Sheets and window builders hold references to these entries, so the table is static and must
  // not be copied per call.
  static const std::array<Genre, 6> g = {{
      {ui::noms::kIdentAgenda, "Trevane - Korvel - Agenda Identification", 0x006496, 5535, 3735, genresAgenda::Identification,
       chemins::AgendaIdent, F::NumeroBande, true, ui::noms::kPropAgendaIdent, "Trevane - Korvel - Ident - Agenda", 0x000080,
       0x0000FF},
      {ui::noms::kMvtsAgenda, "Trevane - Korvel - Agenda Mouvements de Lots", 0xDCFFDC, 5580, 3780, genresAgenda::Mouvements,
       chemins::AgendaMvts, F::CodePays, false, ui::noms::kPropAgendaMvts, "Trevane - Korvel - Mouvements - Agenda", 0xC0FFC0,
       0x00C000},
      {ui::noms::kSanitaireAgenda, "Trevane - Korvel - Agenda Sanitaire", 0x006496, 5550, 3690, genresAgenda::Sanitaire,
       chemins::AgendaSanitaire, F::NumeroBande, false, ui::noms::kPropAgendaSanitaire, "Trevane - Korvel - Sanitaire - Agenda",
       0x000080, 0x0000FF},
      {ui::noms::kLaitAgenda, "Trevane - Korvel - Agenda Lait", 0xFFFFDC, 5505, 3705, genresAgenda::Lait, chemins::AgendaLait,
       F::CodePays, false, ui::noms::kPropAgendaLait, "Trevane - Korvel - Lait - Agenda", 0xFFFFDC, 0xD5B49F},
      {ui::noms::kViandeAgenda, "Trevane - Korvel - Agenda Croissance", 0x800000, 5520, 3735, genresAgenda::Viande,
       chemins::AgendaViande, F::NumeroBande, false, ui::noms::kPropAgendaViande, "Trevane - Korvel - Viande - Agenda",
       0xC00000, 0x800000},
      {ui::noms::kDiversAgenda, "Trevane - Korvel - Agenda Divers", 0x404040, 5535, 3735, genresAgenda::Divers,
       chemins::AgendaDivers, F::NumeroBande, false, ui::noms::kPropAgendaDivers, "Trevane - Korvel - Divers - Agenda", 0x404040,
       0x000000},
  }};
  return g;
}

std::string texteAnimal(const EnrIdentite& i, FormeAnimal forme) {
  // This form leaves the band out. animauxLus builds the same texts from raw bytes, so a change of
  // format has to be made in both.
  if (forme == FormeAnimal::CodePays) return completerA(i.CodePays, 2) + " " + rogner(i.NumNational);
  std::string t = rogner(i.NumNational);
  if (i.Bande > 0) {
    // " %02d": two digits at least.
    t += ' ';
    // Band 7 gives " 07" and band 123 gives " 123"; zero or a negative band adds nothing.
    if (i.Bande < 10) t += '0';
    t += std::to_string(i.Bande);
  }
  return t;
}

std::vector<std::string> objets(const Genre& g) { return lireLibelles(g.liste); }

std::vector<std::string> animaux(FormeAnimal forme) { return itemsTries(animauxLus(forme)); }

std::vector<std::string> lots() { return itemsTries(lotsLus()); }

bool ItemsTries::mettreAJour(Items lus) {
  // The items read are those of the last call when each is the sorted item at its place.
  if (!premier_ && lus.taille() == rangs_.size()) {
    bool memes = true;
    // rangs_[i] is the sorted place of the i-th item read, so one pass without sorting compares
    // both readings. The same texts read in another file order generally count as a change.
    for (std::size_t i = 0; memes && i < lus.taille(); ++i) memes = lus[i] == tries_[rangs_[i]];
    if (memes) return false;
  }
  // Without this flag, an empty first reading would match the empty rangs_ and leave the version
  // as it was.
  premier_ = false;
  ++version_;
  // The views point into the bytes of lus, which must stay untouched until the sorted copy is
  // finished.
  std::vector<std::string_view> vues(lus.taille());
  for (std::size_t i = 0; i < lus.taille(); ++i) vues[i] = lus[i];
  const std::vector<std::uint32_t> ordre = ordreCollationVues(vues);
  rangs_.assign(lus.taille(), 0);
  Items tries;
  tries.reserver(lus.taille(), lus.octets().size());
  for (const std::uint32_t i : ordre) {
    // The size before the addition is the place the item takes. Reading "C", "A", "B" gives the
    // order 1, 2, 0 and the ranks 2, 0, 1.
    rangs_[i] = static_cast<std::uint32_t>(tries.taille());
    tries.ajouter(lus[i]);
  }
  tries_ = std::move(tries);
  return true;
}

Items animauxLus(FormeAnimal forme) {
  // As texteAnimal writes them from the decoded record: the country code as stored (two
  // characters), the national number without its blanks, the band.
  static const Champ<EnrIdentite>& pays = champ<EnrIdentite>("CodePays");
  static const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
  static const Champ<EnrIdentite>& bande = champ<EnrIdentite>("Bande");
  const int nombre = nombreLisible(compteurs::Identites);
  Items items;
  // Sixteen bytes per animal is only a first reservation; longer texts make the block grow.
  items.reserver(static_cast<std::size_t>(std::max(0, nombre)), static_cast<std::size_t>(std::max(0, nombre)) * 16);
  std::string t, decode;
  FichierEnregistrements<EnrIdentite>(std::string(compteurs::Identites.fichier))
      .parcourirOctets(nombre, [&](int, const char* slot) {
        const std::string_view num = texteStocke(slot, numero);
        // Deleted records are skipped, so an item's position is not its record number.
        if (estSupprime(num)) return;
        t.clear();
        if (forme == FormeAnimal::CodePays) {
          ajouterDecode(texteStocke(slot, pays), t, decode);
          t += ' ';
        }
        ajouterDecode(rognee(num), t, decode);
        if (const int b = entierBrut(slot, bande); forme == FormeAnimal::NumeroBande && b > 0) {
          // " %02d": two digits at least.
          char chiffres[8];
          int k = 0;
          // The digits come out lowest first and are written back in reverse: 7 is held as '7',
          // '0' and added as " 07".
          for (int v = b; v > 0; v /= 10) chiffres[k++] = static_cast<char>('0' + v % 10);
          if (k < 2) chiffres[k++] = '0';
          t += ' ';
          while (k > 0) t += chiffres[--k];
        }
        items.ajouter(t);
      });
  return items;
}

Items lotsLus() {
  Items items;
  const auto n = static_cast<std::size_t>(std::max(0, dernierLot()));
  items.reserver(n, n * 32);
  parcourirTextesLots([&](std::string_view texte, int) { items.ajouter(texte); });
  return items;
}

EnrAgenda entreeAgenda(const Saisie& s, const Genre& g, int numero) {
  // Starting from a blank record gives a defined content to whatever is not set below.
  EnrAgenda e = EnrAgenda::disposition().vierge();
  // The number is stored on 16 bits, so it must not exceed 32,767.
  e.NumEnr = static_cast<std::int16_t>(numero);
  e.DateRdv = s.date;
  e.Genre = g.genre;
  e.NumActe = 0;
  e.Objet = s.objet;
  e.Animal = s.animal;
  e.Lot = s.lot;
  e.Observation = s.note;
  return e;
}

Resultat enregistrer(const Saisie& s, const Genre& g, int& numero) {
  // The record carries its own number, so it is built in the callback, once that number is known.
  return ajouterEnregistrement<EnrAgenda>(compteurs::Agenda, [&](int n) { return entreeAgenda(s, g, n); }, numero);
}

}  // namespace korvel::rendezvous
