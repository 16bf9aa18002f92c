#include "LigneRegistre.h"

#include "AnnuaireFenetres.h"
#include "Champs.h"
#include "NomsFenetres.h"

namespace korvel::ui {

Grille* grilleRegistre() {
  QWidget* registre = fenetre(noms::kIdentification);
  return registre ? registre->findChild<Grille*>(QStringLiteral("Grid1")) : nullptr;
}

int ajouterLigneRegistre(Grille& g, int numero, const CellulesLigne& cellules) {
  const int derniere = g.lignes() - 1;
  int ligne = derniere;
  {
    const SansRedessin bloc(g);
    if (derniere >= 1 && g.texte(derniere, 1).trimmed().isEmpty())
      g.ecrireLigne(derniere, numero, cellules);
    else
      ligne = g.ajouterLigne(numero, cellules);
  }
  ombrerRegistre(g);
  return ligne;
}

bool reecrireLigneRegistre(Grille& g, int numero, const CellulesLigne& cellules) {
  const int ligne = g.ligneDuNumero(numero);
  if (!ligne) return false;
  const SansRedessin bloc(g);
  g.ecrireLigne(ligne, numero, cellules);
  return true;
}

void ombrerRegistre(Grille& g) {
  {
    const SansRedessin bloc(g);
    for (int r = 1; r < g.lignes(); r += 2)
      for (int c = 0; c < g.colonnes(); ++c) g.setCouleurFond(r, c, kJauneClair);
  }
  g.setLigne(1);
  g.setColonne(1);
}

}  // namespace korvel::ui
