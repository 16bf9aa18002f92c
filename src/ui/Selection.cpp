#include "Selection.h"

#include "Grille.h"

namespace korvel::ui {

void marquerCelluleChoisie(Grille& grille, int ligne, int colonne) {
  {
    SansRedessin bloc(grille);
    for (int r = 1; r < grille.lignes(); ++r)
      for (int c = 0; c < grille.colonnes(); ++c) grille.setCouleurTexte(r, c, QColor());
    grille.ombrerAlternance(1);
  }
  grille.setCouleurFond(ligne, colonne, kFondCelluleChoisie);
  grille.setCouleurTexte(ligne, colonne, QColor(255, 255, 255));
}

bool RetirerDeSelection(Grille& grille, int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
  const int fin = grille.ligneSel();
  if (fin < 1) return false;
  if (fin == 1) {
    const int ligne = grille.ligne() >= 1 ? grille.ligne() : 1;
    SansRedessin bloc(grille);
    for (int c = 0; c < grille.colonnes(); ++c) grille.setTexte(ligne, c, QString());
    return true;
  }
  grille.supprimerLigne(fin);
  return true;
}

}  // namespace korvel::ui
