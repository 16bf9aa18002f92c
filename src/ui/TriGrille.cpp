#include "TriGrille.h"

#include "Grille.h"
#include "ListeTriee.h"
#include "Texte.h"

#include <algorithm>
#include <limits>

namespace korvel::ui {

std::vector<int> ordreDeTri(const std::vector<std::pair<std::string, int>>& cles, bool croissant) {
  ListeTriee liste;
  liste.reserver(cles.size());
  for (const auto& [cle, valeur] : cles) liste.ajouter(cle, valeur);
  std::vector<int> ordre = liste.valeurs();
  if (!croissant) std::reverse(ordre.begin(), ordre.end());
  return ordre;
}

int TrierGrille(Grille& grille, int colonneChoisie, bool croissant, const CleDeTri& cle,
                const ConstructeurLigne& remplirLigne, const QStringList& titres) {
  // The keys of the shown records, in the sorted list.
  std::vector<std::pair<std::string, int>> cles;
  for (int r = 1; r < grille.lignes(); ++r) {
    const long n = entierEnTete(grille.texte(r, 0).toStdString());
    if (n <= 0 || n > std::numeric_limits<int>::max()) continue;
    if (const std::optional<QString> k = cle(static_cast<int>(n), colonneChoisie))
      cles.emplace_back(k->toStdString(), static_cast<int>(n));
  }
  const std::vector<int> ordre = ordreDeTri(cles, croissant);

  // The whole rebuild is one change for the view.
  SansRedessin bloc(grille);
  grille.vider();
  for (int c = 0; c < grille.colonnes() && c < titres.size(); ++c) grille.setTexte(0, c, titres[c]);
  const int listes = static_cast<int>(ordre.size());
  grille.setLignes(std::max(2, listes + 1));
  grille.setLigne(0);
  if (listes == 0) return 0;

  int ligne = 0;
  for (int n : ordre) remplirLigne(grille, ++ligne, n);
  grille.setLigne(ligne);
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

}  // namespace korvel::ui
