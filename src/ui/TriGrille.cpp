#include "TriGrille.h"

#include "Grille.h"
#include "ListeTriee.h"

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

}  // namespace

int TrierGrille(Grille& grille, int colonneChoisie, bool croissant, const CleDeTri& cle,
                const ConstructeurLigne& remplirLigne, const QStringList& titres) {
  // The keys of the shown records, ordered as the hidden sorted list orders them (ListeTriee.h),
  // all at once.
  std::vector<std::string> cles;
  std::vector<int> numeros;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long n = numeroLigne(grille.texte(r, 0));
    if (n <= 0 || n > std::numeric_limits<int>::max()) continue;
    if (std::optional<std::string> k = cle(static_cast<int>(n), colonneChoisie)) {
      cles.push_back(std::move(*k));
      numeros.push_back(static_cast<int>(n));
    }
  }
  const std::vector<std::uint32_t> ordre = ordreCollation(cles);

  // The rows in their new order, then the grid filled in one go.
  const int listes = static_cast<int>(ordre.size());
  const auto colonnes = static_cast<std::size_t>(std::max(0, grille.colonnes()));
  std::vector<QString> cellules(static_cast<std::size_t>(listes) * colonnes);
  for (int i = 0; i < listes && colonnes > 0; ++i) {
    const std::uint32_t e = ordre[static_cast<std::size_t>(croissant ? i : listes - 1 - i)];
    remplirLigne(numeros[e], cellules.data() + static_cast<std::size_t>(i) * colonnes);
  }

  SansRedessin bloc(grille);
  grille.vider();
  for (int c = 0; c < grille.colonnes() && c < titres.size(); ++c) grille.setTexte(0, c, titres[c]);
  grille.remplir(std::move(cellules));
  if (listes == 0) {
    grille.setLignes(2);
    grille.setLigne(0);
    return 0;
  }
  grille.setLigne(listes);
  grille.ombrerAlternance(1);
  return listes;
}

}  // namespace korvel::ui
