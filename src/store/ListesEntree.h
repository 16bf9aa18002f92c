#pragma once
// The lists of the entry sheets, read from their files: breeds, entry causes and categories
// (reference lists), animal suppliers and carriers (address book) and lots; and the two settings
// the sheets read in Affichages.fic.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Compteur.h"
#include "Lots.h"

namespace korvel {


// One item of a combo box: its text and, where the list gives one, its item data.
struct Element {
  std::string texte;
  std::optional<int> donnee;
  bool operator==(const Element&) const = default;
};

// A reference list up to its end row. `telQueStocke`: each label with its trailing blanks (40
// characters), else trimmed. `avecNumero`: the row's Numero as item data.
std::vector<Element> listeReference(const char* cheminDonnees, bool telQueStocke, bool avecNumero = false);

// The breeds, and the label of the last one whose code reads as `raceParDefaut` (nothing when none).
struct Races {
  std::vector<Element> elements;
  std::optional<std::string> parDefaut;
};
Races listeRaces(bool telQueStocke, int raceParDefaut);

// The cards 1 to the count of an address-book list, deleted ones ("@@@") left out, item data the
// card's Numero. `avecReference`: "reference name" (both trimmed), else the name alone.
std::vector<Element> listeTiers(const Compteur& c, bool avecReference);

// The references (EDE identifiers) of the same cards, in the same order, each 10 characters as stored.
std::vector<std::string> referencesTiers(const Compteur& c);

// The lots 1 to the count of CourLots.fic, deleted ones left out: "0012 name", item data NumLot.
std::vector<Element> listeLots();
// The same lots in the same order, each text with its NumLot, read straight from the stored bytes
// (the text is valid during the call): the lists of a full lot file (32,767 lots).
void parcourirTextesLots(const std::function<void(std::string_view texte, int numLot)>& visiter);

// Values 5 (default breed code) and 7 (default destination of a new animal) of Affichages.fic.
int raceParDefaut();
int destinationParDefaut();

}  // namespace korvel
