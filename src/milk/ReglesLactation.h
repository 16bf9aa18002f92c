#pragma once
// The lactation sheet of a ewe apart from its window: from the row of the milk herd list chosen
// (its columns 1 to 7) and the files, her controls of the current lactation, her three lines and
// the herd's figures over the same controls.
#include <array>
#include <string>
#include <vector>

namespace korvel::lait {

// The texts of columns 1 to 7 of the herd list's row: "N° national", "N° travail", "Nom", "Age",
// "Lot", "Agnelage", "N°Lact." (element 0 is column 1).
using LigneTroupeauLait = std::array<std::string, 7>;

// The grid of the sheet: columns 0 (the record number in Lait.fic, hidden) to 14.
inline constexpr int kColonnesLactation = 15;
const std::array<const char*, kColonnesLactation>& titresLactation();
const std::array<int, kColonnesLactation>& largeursLactation();
using LigneLactation = std::array<std::string, kColonnesLactation>;

// The design captions of the five herd labels, to which the figures are appended.
const std::array<const char*, 5>& legendesTroupeau();

struct FicheLactation {
  // False when Lait.fic holds no control of the ewe: the sheet then says so and is not shown.
  bool trouvee = false;
  // The three lines (Label2_0 to Label2_2).
  std::array<std::string, 3> lignes;
  // The five herd labels, caption and figure (Label3_0 to Label3_4).
  std::array<std::string, 5> troupeau;
  // Her controls of the lactation listed, the most recently written first.
  std::vector<LigneLactation> controles;
};

// The sheet of the ewe of that row.
//  - Her controls: the records of Lait.fic (1 to its count, deleted ones left out) whose trimmed
//    national number equals hers, newest first; only those of the lactation of her most recently
//    written control (a lactation number 0 met first gives way to the next number met).
//  - The herd of a listed control: every record not deleted whose trimmed start date equals the
//    row's "Déb Ctrl" or whose trimmed control date equals its "Fin Ctrl" (hers included); the
//    figures add up over all listed controls, a record counting once for each row it matches:
//    the quantity total, the mean daily production, TB, TP and cells (those above 0), each divided
//    by its count; every sum but the quantity's and every count is raised to 1 when below it, and
//    the quotients are cut to their whole part.
//  - Her lines: her row's texts; the duration from her current lactation's lambing date (her
//    record of highest number in Lacta.fic) to her latest control's date, the planned dry-off
//    date, the lactation's total, the mean per day (the total over the duration, whole part) and
//    the forecast (that mean times value 7 of PropLait.fic). A figure that cannot be worked out
//    (no lactation record, a date that is not one, a duration of 0 days) is left empty, the words
//    around it kept.
// Lait.fic is read twice, whatever the number of controls listed.
FicheLactation ficheLactation(const LigneTroupeauLait& ligne);

}  // namespace korvel::lait
