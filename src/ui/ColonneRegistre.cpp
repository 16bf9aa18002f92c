#include "ColonneRegistre.h"

#include "Grille.h"

namespace korvel::ui {

QStringList titresColonnes(const ColonnesRegistre& colonnes) {
  QStringList t;
  for (const ColonneRegistre& c : colonnes) t << QString::fromUtf8(c.titre);
  return t;
}

void disposerColonnes(Grille& grille, const ColonnesRegistre& colonnes, bool ecrireTitres) {
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneRegistre& col = colonnes[static_cast<std::size_t>(c)];
    grille.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    grille.setAlignementColonne(c, (col.aDroite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    grille.setLargeurColonne(c, col.largeur);
    if (ecrireTitres) grille.setTexte(0, c, QString::fromUtf8(col.titre));
  }
}

std::vector<ColonneImprimee> colonnesImprimees(const ColonnesRegistre& colonnes) {
  std::vector<ColonneImprimee> r;
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneRegistre& col = colonnes[static_cast<std::size_t>(c)];
    if (col.titreImprime) r.push_back({QString::fromUtf8(col.titreImprime), c, col.largeurImprimee, col.coupee});
  }
  return r;
}

}  // namespace korvel::ui
