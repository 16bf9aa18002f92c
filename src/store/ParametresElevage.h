#pragma once
// The breeding and production parameters as their editor keeps them: the five values of
// PropViande.fic (gestation length, IMB, reproduction age in months, heat return, weaning age), the
// eight of PropLait.fic (gestation length, IMB, reproduction age, three cell-count thresholds, mean
// lactation length, heat return: values 1 to 3 and 8 repeat those of PropViande.fic), and the rows
// of the growth references (CroissViande.fic: the age in days as a three-digit label, the typical
// weight in Code, the typical daily gain in Valeur).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ListePropositions.h"
#include "Resultat.h"

namespace korvel {

struct ParametresElevage {
  // Each value as its box shows it: the whole number read, empty when the file does not hold it.
  std::array<std::string, 5> viande;
  std::array<std::string, 8> lait;
};

// Reads both settings files; a missing file or value reads as an empty text.
ParametresElevage lireParametresElevage();

// Rewrites one settings file with whole numbers, one line.
Resultat ecrireValeursEntieres(std::string_view cheminDonnees, const std::vector<long>& valeurs);

// --- Growth references ----------------------------------------------------------------------------------

// The rows the growth references hold at most: the weighing sheets read the file with that room.
inline constexpr int kLignesCroissanceMax = 51;

// An age as its box shows it once left: at least three digits, zeros in front ("7" gives "007",
// "1234" stays); an empty box stays empty.
std::string ageCroissance(std::string_view saisi);

// Why a growth row cannot be added.
enum class RefusCroissance {
  Aucun,
  AgeVide,  // no age, or one that is not made of digits (pasted): the row would end the list
  Pleine,   // the list already holds kLignesCroissanceMax rows
};
RefusCroissance controlerCroissance(const std::vector<LigneProposition>& lignes, std::string_view age);

// Where a new age goes: the rows stay in the plain text order of their ages, a new age after those
// equal to it.
int placeCroissance(const std::vector<LigneProposition>& lignes, std::string_view age);

// A new growth row: the age label, the weight written as the number typed ("024" gives "24", an
// empty box "0"), the daily gain as the number typed.
LigneProposition ligneCroissance(std::string_view age, std::string_view poids, std::string_view gmq);

}  // namespace korvel
