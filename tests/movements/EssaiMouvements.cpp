/*
 * Sets up and drives the lots window for the tests. The constructor registers the modules and pins
 * the day before a window is opened. A test then adds its places, opens the window and passes it
 * to the static helpers, which hand the grid work to shared functions.
 */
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
#include "AnnuaireFenetres.h"

namespace korvel::test {

EssaiMouvements::EssaiMouvements() {
  app::enregistrerModules();
  fixerJour(*lireDate(kAujourdhui));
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

bool EssaiMouvements::doubleCliquer(mouvements::Mouvements* f, int ligne) {
  return doubleCliquerMenu(f->grille(), f->menuFlot(), ligne, 2);
}

// A failed ASSERT leaves just this helper and the calling test runs on, so a caller still has to
// check that its window opened.
void EssaiMouvements::commande(mouvements::Mouvements* f, int ligne, const QString& item) {
  ASSERT_TRUE(doubleCliquer(f, ligne));
  ASSERT_TRUE(cliquer(f, item)) << item.toStdString();
  traiterEvenements();
}

int EssaiMouvements::ligneDuLot(ui::Grille* g, int numero) { return ligneDuNumero(g, numero); }

QStringList EssaiMouvements::ligne(ui::Grille* g, int ligne) { return textesLigne(g, ligne); }

}  // namespace korvel::test
