#include "EssaiMouvements.h"

#include <QMenu>
#include <QTest>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "Ferme.h"
#include "Grille.h"
#include "Modules.h"
#include "Mouvements.h"
#include "Partage.h"
#include "Registre.h"

namespace korvel::test {

EssaiMouvements::EssaiMouvements() {
  app::enregistrerModules();
  partage::DateDuJour = kAujourdhui;
}

void EssaiMouvements::ajouterLieux() {
  ajouterCarte(compteurs::ExplParcelles, "Le Pré Haut");
  ajouterCarte(compteurs::ExplParcelles, "La Combe");
  ajouterCarte(compteurs::ExplParcelles, "@@@Vieux pré");
  ajouterCarte(compteurs::ExplParcelles, "Les Vergnes");
  ajouterCarte(compteurs::ExplBat, "Bergerie 1");
  ajouterCarte(compteurs::ExplBat, "Tunnel");
}

mouvements::Mouvements* EssaiMouvements::ouvrir() {
  auto* f = qobject_cast<mouvements::Mouvements*>(ui::afficher("Mouvements"));
  EXPECT_NE(f, nullptr);
  traiterEvenements();
  return f;
}

QPoint EssaiMouvements::centre(ui::Grille* g, int ligne, int colonne) {
  const QModelIndex i = g->modele().index(ligne - 1, colonne);
  g->scrollTo(i);
  return g->visualRect(i).center();
}

void EssaiMouvements::cliquerCellule(ui::Grille* g, int ligne, int colonne) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, ligne, colonne));
}

bool EssaiMouvements::doubleCliquer(mouvements::Mouvements* f, int ligne) {
  ui::Grille* g = f->grille();
  const QPoint p = centre(g, ligne, 2);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
  const bool menu = f->menuFlot()->isVisible();
  f->menuFlot()->hide();
  return menu;
}

void EssaiMouvements::commande(mouvements::Mouvements* f, int ligne, const QString& item) {
  ASSERT_TRUE(doubleCliquer(f, ligne));
  ASSERT_TRUE(cliquer(f, item)) << item.toStdString();
  traiterEvenements();
}

int EssaiMouvements::ligneDuLot(ui::Grille* g, int numero) {
  for (int l = 1; l < g->lignes(); ++l)
    if (g->texte(l, 0) == QString::number(numero)) return l;
  return 0;
}

QStringList EssaiMouvements::ligne(ui::Grille* g, int ligne) {
  QStringList l;
  for (int c = 0; c < g->colonnes(); ++c) l << g->texte(ligne, c);
  return l;
}

}  // namespace korvel::test
