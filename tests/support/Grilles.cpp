/*
 * Turns the row and column numbers tests use into real mouse events on a grid or list box, and
 * reads the cells back as text. The grid clicks all go through centreCellule, so a cell is
 * scrolled into view before its point is taken. The readers work on the texts the grid gives, not
 * on its model.
 */
#include "Grilles.h"

#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "Grille.h"

namespace korvel::test {

QPoint centreCellule(ui::Grille* g, int ligne, int colonne) {
  // The model has no title row, so grid row 1 is model row 0. The scroll comes first because
  // visualRect depends on the scroll position.
  const QModelIndex i = g->modele().index(ligne - 1, colonne);
  g->scrollTo(i);
  return g->visualRect(i).center();
}

void cliquerCellule(ui::Grille* g, int ligne, int colonne) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreCellule(g, ligne, colonne));
}

void doubleCliquerCellule(ui::Grille* g, int ligne, int colonne) {
  const QPoint p = centreCellule(g, ligne, colonne);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

bool doubleCliquerMenu(ui::Grille* g, QMenu* menu, int ligne, int colonne, ColonneCachee cachee) {
  // A column of width 0 is widened to 600 to give the click a cell to land in; one that already
  // has a width is left alone.
  const bool montrer = cachee == ColonneCachee::Montree && g->largeurColonne(colonne) == 0;
  if (montrer) g->setLargeurColonne(colonne, 600);
  doubleCliquerCellule(g, ligne, colonne);
  if (montrer) g->setLargeurColonne(colonne, 0);
  const bool ouvert = menu->isVisible();
  menu->hide();
  return ouvert;
}

void boutonDroitCellule(ui::Grille* g, int ligne, int colonne) {
  QTest::mousePress(g->viewport(), Qt::RightButton, {}, centreCellule(g, ligne, colonne));
}

std::vector<int> numerosGrille(const ui::Grille* g) {
  std::vector<int> r;
  for (int l = 1; l < g->lignes(); ++l)
    if (!g->texte(l, 0).isEmpty()) r.push_back(g->texte(l, 0).toInt());
  return r;
}

int ligneDuNumero(const ui::Grille* g, int numero) {
  // Compared as text: a cell reading "007" is not found for 7.
  for (int l = 1; l < g->lignes(); ++l)
    if (g->texte(l, 0) == QString::number(numero)) return l;
  return 0;
}

QStringList textesLigne(const ui::Grille* g, int ligne) {
  QStringList t;
  for (int c = 0; c < g->colonnes(); ++c) t << g->texte(ligne, c);
  return t;
}

QStringList textesColonne(const ui::Grille* g, int colonne) {
  QStringList t;
  for (int l = 1; l < g->lignes(); ++l) t << g->texte(l, colonne);
  return t;
}

QStringList cellulesEtLargeurs(const ui::Grille* g) {
  QStringList v;
  for (int l = 0; l < g->lignes(); ++l)
    for (int c = 0; c < g->colonnes(); ++c) v << g->texte(l, c);
  for (int c = 0; c < g->colonnes(); ++c) v << QString::number(g->largeurNecessaire(c));
  return v;
}

bool montreTexte(const ui::Grille* g, const QString& texte) {
  for (int l = 1; l < g->lignes(); ++l)
    for (int c = 0; c < g->colonnes(); ++c)
      if (g->texte(l, c).contains(texte)) return true;
  return false;
}

// Nothing is scrolled here: row i must exist and already be in view.
void cliquerLigne(QListWidget* l, int i) {
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
}

void doubleCliquerLigne(QListWidget* l, int i) {
  const QPoint p = l->visualItemRect(l->item(i)).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

}  // namespace korvel::test
