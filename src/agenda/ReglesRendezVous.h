#pragma once
// What the six appointment sheets and their object editors do, apart from their windows: the
// constants of each kind, the items of the object, animal and lot lists, and the appended
// agenda entry.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "EnrAgenda.h"
#include "EnrIdentite.h"
#include "Resultat.h"

namespace korvel::rendezvous {

// How the animal list of a sheet writes an animal.
enum class FormeAnimal {
  NumeroBande,  // national number, then a blank and the band in two digits when it has one
  CodePays,     // country code as stored, a blank, the national number
};

// One kind of appointment: its sheet and the editor of its objects.
struct Genre {
  const char* feuille;      // registry name of the sheet ("Ident_Agenda")
  const char* titre;        // caption of the sheet
  std::uint32_t fond;       // background of the sheet, 0xRRGGBB
  int largeur, hauteur;     // size of the sheet, in twips
  const char* genre;        // EnrAgenda.Genre of its entries
  const char* liste;        // the list of its objects
  FormeAnimal forme;
  bool saisieDateDabord;    // the focus starts in the date box (else on "Enregistrer")
  // The object editor.
  const char* editeur;      // registry name ("PropAgendaIdent")
  const char* titreEditeur;
  std::uint32_t cadreEditeur, etiquetteEditeur;
};

// The six kinds, in the order of the main window's buttons: identification, movements, health,
// milk, meat, miscellaneous.
const std::array<Genre, 6>& genres();

// The item of an animal in the animal list of that form.
std::string texteAnimal(const EnrIdentite& identite, FormeAnimal forme);

// The items of a list kept end to end in one buffer, each with where it ends: the animals or the
// lots of a full farm (32,767 items) cost a few allocations, not one or two per item.
class Items {
 public:
  Items() = default;
  Items(std::initializer_list<std::string_view> items);
  void reserver(std::size_t nombre, std::size_t octets);
  void ajouter(std::string_view item);
  std::size_t taille() const { return fins_.size(); }
  bool empty() const { return fins_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t debut = i == 0 ? 0 : fins_[i - 1];
    return std::string_view(octets_).substr(debut, fins_[i] - debut);
  }
  // The items end to end, and where each ends in them.
  std::string_view octets() const { return octets_; }
  const std::vector<std::uint32_t>& fins() const { return fins_; }
  // The same items in the same order.
  bool operator==(const std::vector<std::string>& autres) const;

 private:
  std::string octets_;
  std::vector<std::uint32_t> fins_;
};

// The items of the three lists, as each activation of a sheet reads them from the files:
//  - the objects: the labels of the kind's list, 40 characters each, in file order;
//  - the animals: every animal 1 to the count of CourIdentites.fic that the identity file holds
//    and that is not deleted (gone animals included), sorted as the grids sort;
//  - the lots: "0003 Agnelles" for every lot 1 to the count of CourLots.fic that Lots.fic holds
//    and that is not deleted, sorted likewise.
std::vector<std::string> objets(const Genre& g);
std::vector<std::string> animaux(FormeAnimal forme);
std::vector<std::string> lots();
// The same animals and lots in the order the files give them (the animals' texts made from the
// three fields of each record's bytes, no record decoded).
Items animauxLus(FormeAnimal forme);
Items lotsLus();

// The items of a list as the grids sort them, the last sort kept: items read again the same are
// not sorted again.
class ItemsTries {
 public:
  // Takes the items read; whether they differ from those of the last call (always at the first).
  bool mettreAJour(Items lus);
  // The items of the last call, sorted.
  const Items& tries() const { return tries_; }
  // Counts the calls whose items differed from the last ones (0 before the first call): a list
  // shown from these items is current while it shows those of the same count.
  std::uint64_t version() const { return version_; }

 private:
  bool premier_ = true;
  std::uint64_t version_ = 0;
  Items tries_;
  std::vector<std::uint32_t> rangs_;  // the place in tries_ of each item read, in the order read
};

// What a sheet holds when its "Enregistrer" is clicked.
struct Saisie {
  std::string date;         // the date box's whole text ("__/__/____" when empty)
  std::string objet, animal, lot;
  std::string note;         // lines ended by CR LF
};

// The agenda entry numbered `numero` that the save of a sheet of kind `g` writes.
EnrAgenda entreeAgenda(const Saisie& s, const Genre& g, int numero);

// Appends the entry to \Agendas\Agenda.fic at the count of CourAgenda.fic plus one, then the
// count. A full agenda is refused and nothing is written; a count that cannot be rewritten takes
// the entry back. `numero` is the entry's number once saved, 0 otherwise.
Resultat enregistrer(const Saisie& s, const Genre& g, int& numero);

}  // namespace korvel::rendezvous
