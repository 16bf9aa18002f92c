#include "TriGrille.h"

#include "Grille.h"
#include "ListeTriee.h"
#include "Texte.h"

#include <limits>

namespace korvel::ui {

int TrierGrille(Grille& grille, int colonneChoisie, bool croissant, const CleDeTri& cle,
                const ConstructeurLigne& remplirLigne, const QStringList& titres) {
  // The keys of the shown records, in the sorted list.
  ListeTriee liste;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long n = entierEnTete(grille.texte(r, 0).toStdString());
    if (n <= 0 || n > std::numeric_limits<int>::max()) continue;
    if (const std::optional<QString> k = cle(static_cast<int>(n), colonneChoisie))
      liste.ajouter(k->toStdString(), static_cast<int>(n));
  }

  // The whole rebuild is one change for the view.
  SansRedessin bloc(grille);
  grille.vider();
  for (int c = 0; c < grille.colonnes() && c < titres.size(); ++c) grille.setTexte(0, c, titres[c]);
  const int listes = static_cast<int>(liste.taille());
  grille.setLignes(std::max(2, listes + 1));
  grille.setLigne(0);
  if (listes == 0) return 0;

  const auto& elements = liste.elements();
  int ligne = 0;
  for (int i = 0; i < listes; ++i) {
    const auto& e = elements[static_cast<std::size_t>(croissant ? i : listes - 1 - i)];
    ++ligne;
    remplirLigne(grille, ligne, e.valeur);
  }
  grille.setLigne(ligne);
  grille.ombrerAlternance(1);
  return listes;
}

}  // namespace korvel::ui
