#pragma once
// What the boxes of the two entry sheets do with a keystroke or when they are left, as plain
// functions of texts: the capitals of the code boxes, the identification number and its formats,
// the time check, the unit weight and price, and the cells of the register row of an animal.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "Texte.h"

namespace korvel::entree {

// The character code of Enter in the keystroke filters.
inline constexpr int kEntree = 13;

// Keystroke filter of the text boxes Text(index): Enter passes; in box 1 a small letter becomes its
// capital; in box 0 (country code) a small letter becomes its capital and anything but a capital
// letter is dropped (0); boxes 2 to 5 take every character.
int FiltrerMajuscules(int index, int caractere);

// Keystroke filter of the identification number: a small letter becomes its capital; a double
// quote is dropped (0), as the hand-off file of the pedigree sheets could not hold it. Backspace is
// handled by the sheet (it empties the whole number).
int FiltrerNumeroIdentification(int caractere);

// A national number or an order text that may be kept: it does not begin with "@@@" (the mark of a
// deleted animal) and holds no double quote, carriage return or line feed.
bool texteSaisissable(std::string_view texte);

// The check of a time box (Texte.h).
using korvel::echecsControleHeure;

// The unit value of a total and a count when the total box is left: the total reformatted "0.00",
// the count set to "1" when it reads below 1, and the unit value total / count formatted "0.00".
// Nothing when the total does not read above 0.
struct Unitaire {
  std::string total;
  std::string nombre;
  std::string unitaire;
};
std::optional<Unitaire> calculerUnitaire(std::string_view total, std::string_view nombre);

// The correction of an existing animal refuses a number shorter than 5 characters once trimmed, a
// box holding only prompt characters, and a number that could not be kept (texteSaisissable).
bool numeroCorrectionRefuse(std::string_view numero);

// A cell of a register row.
struct Cellule {
  int colonne = 0;
  std::string texte;
  bool operator==(const Cellule&) const = default;
};

// The cells the entry sheet writes into the register's row of the new animal n (columns 0 to 13,
// 15 to 26, 27 when the age can be computed, 34 when Reserve3 is not blank); the others are not
// written.
std::vector<Cellule> cellulesNouvelAnimal(const EnrIdentite& e, const EnrGenea& g, int n, const std::string& dateDuJour);

// The cells the consultation sheet rewrites in the row of a corrected animal (columns 0 to 26, 27
// when the age can be computed); the exit columns and the mark of column 34 are not touched.
std::vector<Cellule> cellulesAnimalCorrige(const EnrIdentite& e, const EnrGenea& g, const std::string& dateDuJour);
// The same for an animal corrected with its group, whose destination reads "Naissance" or
// "Engraissement" (column 13).
std::vector<Cellule> cellulesAnimalDuGroupe(const EnrIdentite& e, const EnrGenea& g, const std::string& dateDuJour);

}  // namespace korvel::entree
