#pragma once
// The 35 columns of the lists of animals (the register, the lot animal lists, the flock list):
// the cells they write alike, the sort keys, the fields each column reads, and the units of an age
// searched.
#include <array>
#include <optional>
#include <string>

#include "Animaux.h"

namespace korvel {

inline constexpr int kColonnesAnimaux = 35;
using LigneAnimaux = std::array<std::string, kColonnesAnimaux>;

// Units of the age bounds of a search.
enum UniteAge : int { Annees = 0, Mois = 1, Jours = 2 };

// The days in one unit of an age searched (a year counts 360, a month 30.5).
double facteurAge(int unite);

// The date field a period search on column `colonne` compares (20, 23, 24, 29, 31 or 32).
const std::string& dateRecherchee(const Animal& a, int colonne);

// The band as the band column writes it: two digits at least, into `s` (its storage reused).
void bandeDeuxChiffres(int bande, std::string& s);

// The cell of column `c` as every list of animals writes it where the lists agree: columns 4 to 12
// and 16 to 34 (the register's own cells of columns 1, 13, 14 and 15 too; columns 0, 2 and 3 are
// each list's own and come out empty), into `s` (its storage reused).
void celluleCommune(const Animal& a, int c, const std::string& dateDuJour, std::string& s);

// The sort key of the animal for column `colonne`, or nothing (the animal is then left out).
std::optional<std::string> cleTri(const Animal& a, int colonne, const std::string& dateDuJour);

// The fields the sort key and the search rule of one column read (the national number always,
// for the deletion mark).
LectureAnimaux lectureColonne(int colonne);

}  // namespace korvel
