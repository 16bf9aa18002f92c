/*
 * Sorts a grid of animals in two stages: one pass over the files gathers a key and a row of cells
 * for each animal shown, then ui::TrierGrille asks for them by record number through two
 * callbacks. The files are therefore not read again while rows are compared or written.
 */
#include "GrilleAnimaux.h"

#include <vector>

#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Selection.h"
#include "TriGrille.h"

namespace korvel::registre {

ui::CellulesGrille cellulesAnimaux() {
  std::vector<bool> partagees(kColonnes, true);
  for (int c : {0, 1, 7, 10}) partagees[static_cast<std::size_t>(c)] = false;
  return ui::CellulesGrille(kColonnes, std::move(partagees));
}

int TrierGrilleAnimaux(ui::Grille& grille, int colonne, bool croissant, const LectureAnimaux& lecture, const CleAnimal& cle,
                       const LigneAnimal& ligne, const QStringList& titres) {
  // Keys and rows of the shown animals, read once from the files.
  std::vector<int> indice(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  // Keys and cell rows run in parallel, and indice leads to both: if animal 42 is the first kept,
  // indice[42] is 0, its key cles[0] and its cells row 0.
  std::vector<std::string> cles;
  ui::CellulesGrille cellules = cellulesAnimaux();
  Ligne l;
  const std::vector<int> affiches = ui::numerosDeGrille(grille);
  cles.reserve(affiches.size());
  cellules.reserver(affiches.size());
  parcourirAnimauxNumeros(affiches, lecture, [&](int n, const Animal& a) {
    const auto k = cle(a, colonne);
    // Leaves before anything is added, which keeps cles and cellules in step and the animal's
    // index at -1.
    if (!k) return;
    indice[static_cast<std::size_t>(n)] = static_cast<int>(cles.size());
    cles.push_back(*k);
    ligne(a, n, l);
    cellules.ajouter(l);
  });
  return ui::TrierGrille(
      grille, colonne, croissant,
      [&](int n, int) -> std::optional<std::string> {
        const int i = n >= 1 && n <= kNumeroMax ? indice[static_cast<std::size_t>(n)] : -1;
        if (i < 0) return std::nullopt;
        return cles[static_cast<std::size_t>(i)];
      },
      [&](int n, QString* cellulesLigne) {
        // Takes n as a number the key callback has accepted: neither its range nor an index of -1
        // is tested here.
        const int i = indice[static_cast<std::size_t>(n)];
        for (int c = 0; c < kColonnes; ++c) cellulesLigne[c] = cellules.cellule(i, c);
      },
      titres);
}

}  // namespace korvel::registre
