/*
 * Derives from a register's column table what the sort, the grid and the print need: sort keys,
 * adjusted copies of the table, the screen layout and the list of printed columns. An entry's
 * position in the table is its grid column number, so the table's order fixes the grid. The print
 * alone can depart from that order, through rangImprime. Nothing is kept between calls.
 */
#include "ColonneRegistre.h"

#include <algorithm>

#include "Dates.h"
#include "Grille.h"
#include "Texte.h"

namespace korvel::ui {

// The pointer leads into the caller's vector, so it holds only while that table lives and is not
// resized.
const ColonneRegistre* colonneDe(const ColonnesRegistre& colonnes, int colonne) {
  return colonne >= 0 && colonne < static_cast<int>(colonnes.size()) ? &colonnes[static_cast<std::size_t>(colonne)]
                                                                      : nullptr;
}

std::optional<std::string> cleDeTri(Tri tri, std::string_view cellule) {
  switch (tri.cle) {
    case Tri::Texte: return rogner(cellule);
    // Fixed width makes text order follow numeric order: "0009" sorts before "0010", where "9"
    // would sort after "10".
    case Tri::Nombre: return quatreChiffres(valeurNumerique(cellule));
    case Tri::Date:
      if (valeurNumerique(cellule) <= 0) return std::nullopt;
      return cleDate(rogner(cellule));
    case Tri::Non:
    case Tri::Numero: break;
  }
  return std::nullopt;
}

ColonnesRegistre avecTitres(ColonnesRegistre colonnes, std::initializer_list<std::pair<int, const char*>> titres) {
  // The table came by value, so the caller's own is untouched. at() throws on an index outside it,
  // a negative one included, since the cast makes it huge.
  for (const auto& [c, titre] : titres) colonnes.at(static_cast<std::size_t>(c)).titre = titre;
  return colonnes;
}

ColonnesRegistre avecLargeurs(ColonnesRegistre colonnes, std::initializer_list<std::pair<int, int>> largeurs) {
  for (const auto& [c, largeur] : largeurs) colonnes.at(static_cast<std::size_t>(c)).largeur = largeur;
  return colonnes;
}

QStringList titresColonnes(const ColonnesRegistre& colonnes) {
  QStringList t;
  for (const ColonneRegistre& c : colonnes) t << QString::fromUtf8(c.titre);
  return t;
}

void disposerColonnes(Grille& grille, const ColonnesRegistre& colonnes, bool ecrireTitres) {
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneRegistre& col = colonnes[static_cast<std::size_t>(c)];
    grille.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    // A column's own alignment replaces aDroite altogether.
    grille.setAlignementColonne(c, col.alignement.toInt() != 0 ? col.alignement
                                                  : (col.aDroite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (col.largeur >= 0) grille.setLargeurColonne(c, col.largeur);
    if (ecrireTitres) grille.setTexte(0, c, QString::fromUtf8(col.titre));
  }
}

void ecrireTitres(Grille& grille, const ColonnesRegistre& colonnes) {
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c)
    grille.setTexte(0, c, QString::fromUtf8(colonnes[static_cast<std::size_t>(c)].titre));
}

std::vector<ColonneImprimee> colonnesImprimees(const ColonnesRegistre& colonnes) {
  std::vector<std::pair<int, ColonneImprimee>> rangees;
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneRegistre& col = colonnes[static_cast<std::size_t>(c)];
    if (col.titreImprime)
      rangees.push_back({col.rangImprime, {QString::fromUtf8(col.titreImprime), c, col.largeurImprimee, col.coupee}});
  }
  // Stable, so equal ranks keep the table's order: ranks 2, 1, 1 on columns 0, 1, 2 print as 1, 2,
  // 0. Each entry already carries its grid column, which the sort leaves alone.
  std::stable_sort(rangees.begin(), rangees.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ColonneImprimee> r;
  r.reserve(rangees.size());
  for (auto& x : rangees) r.push_back(std::move(x.second));
  return r;
}

}  // namespace korvel::ui
