#include "ColonneRegistre.h"

#include <algorithm>

#include "Grille.h"

namespace korvel::ui {

QStringList titresColonnes(const ColonnesRegistre& colonnes) {
  QStringList t;
  for (const ColonneRegistre& c : colonnes) t << QString::fromUtf8(c.titre);
  return t;
}

const ColonneRegistre& colonneDe(const ColonnesRegistre& colonnes, int c) {
  static const ColonneRegistre aucune;
  return c >= 0 && c < static_cast<int>(colonnes.size()) ? colonnes[static_cast<std::size_t>(c)] : aucune;
}

void preparerGrille(Grille& grille, const ColonnesRegistre& colonnes) {
  SansRedessin bloc(grille);
  const int n = static_cast<int>(colonnes.size());
  if (grille.colonnes() != n) grille.setColonnes(n);
  grille.setLignes(2);
  grille.vider();
  grille.setLigne(0);
  disposerColonnes(grille, colonnes);
}

void disposerColonnes(Grille& grille, const ColonnesRegistre& colonnes, bool ecrireTitres) {
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneRegistre& col = colonnes[static_cast<std::size_t>(c)];
    grille.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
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
  std::stable_sort(rangees.begin(), rangees.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ColonneImprimee> r;
  r.reserve(rangees.size());
  for (auto& x : rangees) r.push_back(std::move(x.second));
  return r;
}

}  // namespace korvel::ui
