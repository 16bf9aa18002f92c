#include "GrillesMouvements.h"

#include <QString>

#include "Conversions.h"
#include "Grille.h"

namespace korvel::mouvements {

void remplirGrille(ui::Grille& g, const std::array<const char*, kColonnes>& titres,
                   const std::array<int, kColonnes>& largeurs, const std::vector<Cellules>& lignes) {
  std::vector<QString> cellules;
  cellules.reserve(lignes.size() * kColonnes);
  for (const Cellules& l : lignes)
    for (const std::string& c : l) cellules.push_back(q(c));
  {
    const ui::SansRedessin bloc(g);
    g.vider();
    g.setColonnes(kColonnes);
    for (int c = 0; c < kColonnes; ++c) {
      g.setTexte(0, c, QString::fromUtf8(titres[static_cast<std::size_t>(c)]));
      g.setLargeurColonne(c, largeurs[static_cast<std::size_t>(c)]);
    }
    g.remplir(std::move(cellules));
    if (lignes.empty()) g.setLignes(2);
    g.ombrerAlternance(1);
  }
  g.setLigne(1);
  g.setColonne(1);
}

bool reecrireLigne(ui::Grille& g, int numero, const Cellules& cellules) {
  const QString cle = QString::number(numero);
  for (int l = 1; l < g.lignes(); ++l) {
    if (g.texte(l, 0) != cle) continue;
    for (int c = 0; c < kColonnes; ++c) g.setTexte(l, c, q(cellules[static_cast<std::size_t>(c)]));
    return true;
  }
  return false;
}

}  // namespace korvel::mouvements
