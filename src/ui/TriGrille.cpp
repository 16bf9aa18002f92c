#include "TriGrille.h"

#include "Grille.h"
#include "LignesEnregistrements.h"
#include "ListeTriee.h"

#include <algorithm>
#include <limits>

namespace korvel::ui {
namespace {

// The record number of a row: the number its column 0 begins with (blanks before it skipped).
long numeroLigne(const QString& texte) {
  long v = 0;
  int i = 0;
  while (i < texte.size() && texte[i] == u' ') ++i;
  for (; i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9'; ++i)
    if (v < 100000000) v = v * 10 + (texte[i].unicode() - u'0');
  return v;
}

// The record number of row r: the one the grid was given with its rows; for a grid filled without
// them (a window that writes its rows cell by cell), the number its column 0 begins with.
long numeroDeLigne(const Grille& grille, int r) {
  if (const int n = grille.numero(r); n != 0) return n;
  return numeroLigne(grille.texte(r, 0));
}

}  // namespace

std::vector<int> ordreDeTri(const std::vector<std::pair<std::string, int>>& cles, bool croissant) {
  std::vector<std::string_view> textes;
  textes.reserve(cles.size());
  for (const auto& [cle, valeur] : cles) textes.emplace_back(cle);
  std::vector<int> ordre;
  ordre.reserve(cles.size());
  for (std::uint32_t i : ordreCollationVues(textes)) ordre.push_back(cles[i].second);
  if (!croissant) std::reverse(ordre.begin(), ordre.end());
  return ordre;
}

int TrierGrille(Grille& grille, int colonneChoisie, bool croissant, const CleDeTri& cle,
                const ConstructeurLigne& remplirLigne, const QStringList& titres) {
  // The keys of the shown records, in the sorted list's order.
  std::vector<std::pair<std::string, int>> cles;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long n = numeroDeLigne(grille, r);
    if (n <= 0 || n > std::numeric_limits<int>::max()) continue;
    if (std::optional<std::string> k = cle(static_cast<int>(n), colonneChoisie)) cles.emplace_back(std::move(*k), static_cast<int>(n));
  }
  const std::vector<int> ordre = ordreDeTri(cles, croissant);

  // The rows in their new order, then the grid filled in one go.
  const int listes = static_cast<int>(ordre.size());
  const auto colonnes = static_cast<std::size_t>(std::max(0, grille.colonnes()));
  std::vector<QString> cellules(static_cast<std::size_t>(listes) * colonnes);
  for (int i = 0; i < listes && colonnes > 0; ++i)
    remplirLigne(ordre[static_cast<std::size_t>(i)], cellules.data() + static_cast<std::size_t>(i) * colonnes);

  SansRedessin bloc(grille);
  grille.vider();
  for (int c = 0; c < grille.colonnes() && c < titres.size(); ++c) grille.setTexte(0, c, titres[c]);
  grille.remplir(std::move(cellules));
  grille.setNumeros(ordre);
  if (listes == 0) {
    grille.setLignes(2);
    grille.setLigne(0);
    return 0;
  }
  grille.setLigne(listes);
  grille.ombrerAlternance(1);
  return listes;
}

int afficherTri(Grille& grille, std::shared_ptr<const SourceLignes> lignes, const QStringList& titres) {
  SansRedessin bloc(grille);
  const int listes = lignes ? lignes->lignes() : 0;
  grille.remplir(std::move(lignes));
  for (int c = 0; c < grille.colonnes(); ++c) grille.setTexte(0, c, c < titres.size() ? titres[c] : QString());
  grille.setLignes(std::max(2, listes + 1));
  grille.setLigne(0);
  if (listes == 0) return 0;
  grille.setLigne(listes);
  grille.ombrerAlternance(1);
  return listes;
}

std::vector<int> numerosDesLignes(const Grille& grille) {
  if (const auto* l = dynamic_cast<const LignesEnregistrements*>(grille.modele().source())) return l->numerosAffiches();
  std::vector<int> numeros;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long n = numeroDeLigne(grille, r);
    if (n > 0 && n <= std::numeric_limits<int>::max()) numeros.push_back(static_cast<int>(n));
  }
  return numeros;
}

}  // namespace korvel::ui
