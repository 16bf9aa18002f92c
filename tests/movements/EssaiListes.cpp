/*
 * Builds a small sheep farm for tests of the movement windows' animal lists, then drives those
 * windows and reads their grids back as plain values. The farm is laid down first, lots before the
 * animals that name them by text. Tests then pick a lot or open its pane from the movements grid,
 * and act on a list by double click, menu item or right button. The readers share one convention:
 * row 0 holds the titles and animals start at row 1.
 */
#include "EssaiListes.h"

#include <QMenu>
#include <QTest>

#include "ColonnesLots.h"
#include "Grille.h"
#include "ListeAnimaux.h"
#include "Mouvements.h"
#include "ListeDuLot.h"
#include "AnnuaireFenetres.h"
#include "ReglesRegistre.h"

namespace korvel::test {

EssaiListes::EssaiListes() = default;

// The digits of n are split from the right into five, three and two, with 1 added to the leading
// group: 123456 gives FR_01_001_23456. Different non-negative values of n therefore give different
// numbers.
std::string EssaiListes::numeroMasque(int n) {
  char b[32];
  std::snprintf(b, sizeof b, "FR_%02d_%03d_%05d", 1 + n / 100000000 % 100, n / 100000 % 1000, n % 100000);
  return b;
}

// Builds the animal in memory only; the caller adjusts it and adds it to the farm. n must fit in
// 16 bits because it also goes into Bande.
Animal EssaiListes::animalDuLot(int n, const std::string& lot, const std::string& naissance) {
  Animal a = animalVierge(numeroMasque(n));
  EnrIdentite& i = a.identite;
  i.CodePays = "FR";
  i.Bande = static_cast<std::int16_t>(n);
  i.Ordre = "Brebis " + std::to_string(n);
  i.Race = "Lacaune Lait";
  i.Categorie = "Brebis lait";
  i.Sexe = "F";
  i.Statut = " ";
  i.TypeEntree = "A  Entrée Achat";
  i.DateEntree = "02/02/2025";
  i.DateNaissance = naissance;
  i.Lot = lot;
  i.Localisation1 = "Le Pré Haut";
  i.Localisation2 = "Bergerie 1";
  i.LotDu = "01/01/2025";
  i.LotAu = "__/__/____";
  i.ObservationLot = "Hiver";
  return a;
}

void EssaiListes::fermeDesListes() {
  // Every column the lists can show is shown.
  ColonnesLots visibles{};
  visibles.fill(1);
  EXPECT_TRUE(ecrireColonnesLots(visibles));
  ajouterLieux();
  ajouterLot("Brebis", "Le Pré Haut", "Bergerie 1", "01/01/2025", "Hiver");
  ajouterLot("Agnelles", "La Combe", "Tunnel", "05/01/2025");
  ajouterLot("Béliers", "Les Vergnes", "", "10/01/2025");

  // The first animal carries the optional texts, flags and both parents, so that the optional
  // columns have something to show.
  Animal un = animalDuLot(1, "0001 Brebis");
  un.identite.Origine = "GAEC du Larzac";
  un.identite.Observation = "Achetée au marché";
  un.identite.Notification = 1;
  un.identite.DateNotification = "12/10/2024";
  un.identite.Intervenant = "Dr Martin";
  un.identite.ObservationNaissance = "Née double";
  un.identite.Sevre = 1;
  un.identite.Reserve1 = 1;
  un.identite.Reserve3 = "photo1.jpg";
  auto& mere = un.genea.Ascendant[0];
  mere.Race = "Lacaune Lait";
  mere.NumNational = "FR_09_000_00001";
  mere.Nom = "Mirabelle";
  auto& pere = un.genea.Ascendant[1];
  pere.Race = "Texel";
  pere.NumNational = "FR_09_000_00002";
  pere.Nom = "Hercule";
  ajouterAnimal(un);

  Animal deux = animalDuLot(2, "0001 Brebis");
  deux.identite.Statut = "S";
  deux.sortie.CategorieSortie = "B  Sortie Boucherie";
  deux.sortie.DateSortie = "01/03/2025";
  deux.sortie.Destination = "Abattoir de Rodez";
  deux.sortie.DateNotification = "02/03/2025";
  deux.sortie.DatePasseport = "__/__/____";
  deux.sortie.Observation = "Classement R3";
  ajouterAnimal(deux);

  // Added and then deleted, which leaves a deleted animal carrying the text of lot 0001.
  const int trois = ajouterAnimal(animalDuLot(3, "0001 Brebis"));
  EXPECT_TRUE(registre::supprimerAnimal(trois));

  ajouterAnimal(animalDuLot(4, "0002 Agnelles", "01/02/2025"));
  // Same lot number as 0001 Brebis under another name; the next animal has the same name under
  // number 0012, and the one after has no lot.
  ajouterAnimal(animalDuLot(5, "0001 Ancien nom", "15/09/2024"));
  ajouterAnimal(animalDuLot(6, "0012 Brebis"));
  ajouterAnimal(animalDuLot(7, ""));
  Animal belier = animalDuLot(8, "0001 Brebis", "01/03/2024");
  belier.identite.Sexe = "M";
  belier.identite.Race = "Texel";
  belier.identite.Categorie = "Béliers";
  belier.identite.Destination = 1;
  belier.identite.DateEntree = "";
  ajouterAnimal(belier);
}

// A missing lot stops only this helper, since ASSERT_GT returns from the current function; the
// calling test goes on.
void EssaiListes::choisirLot(mouvements::Mouvements* f, int numero) {
  const int ligne = ligneDuLot(f->grille(), numero);
  ASSERT_GT(ligne, 0) << numero;
  cliquerCellule(f->grille(), ligne, 2);
}

// The window name is chosen before the command runs, because opening the pane may change which
// names are loaded. The result is null if the window found is not a ListeDuLot.
mouvements::ListeDuLot* EssaiListes::ouvrirVolet(mouvements::Mouvements* f, int numero) {
  const QString nom = ui::estChargee("Mouvements_Lot0") ? QStringLiteral("Mouvements_Lot") : QStringLiteral("Mouvements_Lot0");
  const int ligne = ligneDuLot(f->grille(), numero);
  EXPECT_GT(ligne, 0) << numero;
  commande(f, ligne, "MenuFlotAnimLot");
  return qobject_cast<mouvements::ListeDuLot*>(ui::fenetre(nom));
}

bool EssaiListes::doubleCliquer(mouvements::ListeAnimaux* l, int ligne, int colonne) {
  return doubleCliquerMenu(l->grille(), l->menuFlot(), ligne, colonne);
}

void EssaiListes::commandeListe(mouvements::ListeAnimaux* l, int ligne, int colonne, const QString& item) {
  ASSERT_TRUE(doubleCliquer(l, ligne, colonne));
  ASSERT_TRUE(cliquer(l, item)) << item.toStdString();
  traiterEvenements();
}

// A row below 1 is brought back to 1, so the click never lands on the titles.
void EssaiListes::boutonDroit(mouvements::ListeAnimaux* l, int ligne) {
  ui::Grille* g = l->grille();
  boutonDroitCellule(g, std::max(1, ligne), 1);
  QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, centreCellule(g, std::max(1, ligne), 1));
}

// Numbers come in displayed order, so a test can check sorting; a cell that is not a number reads
// as 0.
std::vector<int> EssaiListes::numeros(mouvements::ListeAnimaux* l) {
  std::vector<int> n;
  for (int r = 1; r < l->grille()->lignes(); ++r) n.push_back(l->grille()->texte(r, 0).toInt());
  return n;
}

QStringList EssaiListes::colonne(mouvements::ListeAnimaux* l, int c) {
  QStringList t;
  for (int r = 1; r < l->grille()->lignes(); ++r) t << l->grille()->texte(r, c);
  return t;
}

QStringList EssaiListes::ligneListe(mouvements::ListeAnimaux* l, int ligne) {
  QStringList t;
  for (int c = 0; c < l->grille()->colonnes(); ++c) t << l->grille()->texte(ligne, c);
  return t;
}

QStringList EssaiListes::titres(mouvements::ListeAnimaux* l) { return ligneListe(l, 0); }

}  // namespace korvel::test
