#pragma once
// The rows of the animal lists (the lot lists, the flock list) kept as the animal files give them:
// per animal, its record number and a copy of the bytes of the fields its row shows in its three
// records (identity, pedigree, exit). A row's 35 cells are made by the lists' row rule
// (ecrireLigneListe) only when the grid paints or reads that row.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LignesEnregistrements.h"
#include "ReglesListesAnimaux.h"

namespace korvel::mouvements {

// The columns whose texts a list measures for its widths: those its grid shows (a column of width
// 0 is never seen, and the next loading, which gives the columns their widths anew, measures the
// columns it shows). Every column by default.
using ColonnesMesurees = std::array<bool, kColonnesListe>;
inline constexpr ColonnesMesurees toutesLesColonnes() {
  ColonnesMesurees c{};
  for (bool& x : c) x = true;
  return c;
}

// Rows without any animal yet, written as of `dateDuJour` with the work number in `travail`: the
// rows `recyclage` held, emptied, when no one else holds them (their storage serves again), else
// new ones. Their widths are those of the texts of the columns `mesurees` (the others none).
std::shared_ptr<ui::LignesEnregistrements> nouvellesLignesListe(const std::string& dateDuJour, FormatTravail travail,
                                                                std::shared_ptr<ui::LignesEnregistrements> recyclage = {},
                                                                const ColonnesMesurees& mesurees = toutesLesColonnes());

// In the order of the files, the rows of the animals 1 to the count that `garder` keeps; `garder`
// sees the animal with only the fields of `lecture` decoded (the others blank). With `avance` (the
// grid's character widths), the rows are measured as they are read, in the columns `mesurees`.
std::shared_ptr<ui::LignesEnregistrements> lignesListe(const LectureAnimaux& lecture,
                                                       const std::function<bool(const Animal&)>& garder,
                                                       const std::string& dateDuJour, FormatTravail travail,
                                                       std::shared_ptr<ui::LignesEnregistrements> recyclage = {},
                                                       std::function<qreal(char16_t)> avance = {},
                                                       const ColonnesMesurees& mesurees = toutesLesColonnes());

// The rows lignesListe makes, read again when `avant` holds those of an earlier call on the same
// day in the same format and measured in the same columns `mesurees` (every row added shown, its
// widths measured): each row read is compared
// with the row at its place there. When every row is the same, `avant` itself, shown in the order
// of the files; else new rows (in the storage of `recyclage` when no one else holds it) whose rows
// unchanged keep the widths measured on `avant` (ui::LignesEnregistrements::reprendreLargeurs).
std::shared_ptr<ui::LignesEnregistrements> lignesListeReprises(const LectureAnimaux& lecture,
                                                               const std::function<bool(const Animal&)>& garder,
                                                               const std::string& dateDuJour, FormatTravail travail,
                                                               std::shared_ptr<ui::LignesEnregistrements> avant,
                                                               std::shared_ptr<ui::LignesEnregistrements> recyclage,
                                                               const ColonnesMesurees& mesurees = toutesLesColonnes());

// The fields the search criterion of a column reads (correspondListe).
LectureAnimaux lectureRecherche(int colonne);

// The sort on `colonne` of the animals `numeros` (in the grid's order), each read again from the
// files: animals naming no record, deleted since, or without a key (cleListe) left out; the rows,
// as the files now stand, in key order (ui::ordreDeTri: ascending first to last, descending last
// to first), work numbers with four digits. `avance`, `mesurees`: as for lignesListe.
std::shared_ptr<ui::LignesEnregistrements> lignesListeTriees(const std::vector<int>& numeros, int colonne,
                                                             bool croissant, const std::string& dateDuJour,
                                                             std::shared_ptr<ui::LignesEnregistrements> recyclage = {},
                                                             std::function<qreal(char16_t)> avance = {},
                                                             const ColonnesMesurees& mesurees = toutesLesColonnes());

// The same sort without a row made again, when `avant` holds rows written on `dateDuJour` with
// work numbers of four digits (the rows the grid shows): when every animal listed has its row in
// `avant` and its bytes there are those the files hold now, `avant` itself shows them in key order
// (its widest texts kept while their rows stay shown). Nothing (and `avant` untouched) when some
// animal listed has no row there or a row that changed: lignesListeTriees then makes the rows.
std::shared_ptr<ui::LignesEnregistrements> lignesListeTrieesReprises(const std::vector<int>& numeros, int colonne,
                                                                      bool croissant, const std::string& dateDuJour,
                                                                      const std::shared_ptr<ui::LignesEnregistrements>& avant);

}  // namespace korvel::mouvements
