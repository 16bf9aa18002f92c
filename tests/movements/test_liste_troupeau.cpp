// The flock list driven offscreen from the lots window: its opening from the lots pop-up menu, its
// loading (every animal that is not deleted, gone ones too), the rewrite of the chosen animal's row
// when the list becomes active again, the double-click, search and sort it shares with the lot
// lists, and its closing.
#include <QFontMetrics>
#include <QGroupBox>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "Chemins.h"
#include "ColonnesLots.h"
#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EssaiBoites.h"
#include "EssaiListes.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "IdentEntreesCons.h"
#include "LignesEnregistrements.h"
#include "ListeAnimaux.h"
#include "Lisibilite.h"
#include "Mouvements.h"
#include "MouvementsTroupeau.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Selection.h"

namespace korvel {
namespace {

using mouvements::Mouvements;
using mouvements::Mouvements_Troupeau;

const QColor kJauneTroupeau(255, 255, 225);

class ListeTroupeau : public test::EssaiListes {
 protected:
  ListeTroupeau() { fermeDesListes(); }

  // The flock list opened from the pop-up menu of the lots grid's first row.
  Mouvements_Troupeau* troupeau() {
    Mouvements* f = qobject_cast<Mouvements*>(ui::fenetre("Mouvements"));
    if (!f) f = ouvrir();
    commande(f, 1, "MenuFlotTroupeau");
    return qobject_cast<Mouvements_Troupeau*>(ui::fenetre("Mouvements_Troupeau"));
  }

  // The row of the list showing animal n (0 when none).
  static int ligneAnimal(mouvements::ListeAnimaux* l, int n) {
    const std::vector<int> v = numeros(l);
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i] == n) return static_cast<int>(i) + 1;
    return 0;
  }

  // The breeder goes to the lots window and comes back to the list.
  static void revenir(mouvements::ListeAnimaux* l) {
    test::activer(ui::fenetre("Mouvements"));
    test::activer(l);
  }

  // Every cell of the grid, titles included.
  static std::vector<QStringList> grilleEntiere(mouvements::ListeAnimaux* l) {
    std::vector<QStringList> t;
    for (int r = 0; r < l->grille()->lignes(); ++r) t.push_back(ligneListe(l, r));
    return t;
  }

  static std::vector<QColor> fondsLigne(mouvements::ListeAnimaux* l, int ligne) {
    std::vector<QColor> c;
    for (int k = 0; k < l->grille()->colonnes(); ++k) c.push_back(l->grille()->couleurFond(ligne, k));
    return c;
  }

  // Animal 1's records changed elsewhere: now a Texel, its birth date and picture cleared, gone dead
  // on 05/03/2025 to the knacker's.
  static void changerAnimalUn() {
    FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
    EnrIdentite i = identites.lire(1);
    i.Race = "Texel";
    i.DateNaissance = "__/__/____";
    i.Reserve3 = "";
    i.Statut = "S";
    ASSERT_TRUE(identites.ecrire(1, i));
    FichierEnregistrements<EnrSortie> sorties(chemins::Sorties);
    EnrSortie s = sorties.lire(1);
    s.CategorieSortie = "M  Sortie Mort";
    s.DateSortie = "05/03/2025";
    s.Destination = "Équarrissage";
    ASSERT_TRUE(sorties.ecrire(1, s));
  }

  // Animal 1's row as it was, with the texts changerAnimalUn() gives.
  static QStringList apresChangement(QStringList avant) {
    avant[5] = "Texel";
    avant[23] = "__/__/____";  // the birth date as stored
    avant[27] = "";  // no birth date: no age
    avant[28] = "M  Sortie Mort";
    avant[29] = "05/03/2025";
    avant[30] = "Équarrissage";
    avant[34] = "";  // no picture any more
    return avant;
  }
};

// --- Opening --------------------------------------------------------------------------------------

TEST_F(ListeTroupeau, ThePopUpItemOpensTheListThenBringsItForward) {
  partage::SuffixeTitre = " - GAEC des Trois Chênes";
  Mouvements* f = ouvrir();
  ASSERT_TRUE(EssaiMouvements::doubleCliquer(f, 1));
  QStringList items;
  for (QAction* a : f->menuFlot()->actions()) items << a->objectName();
  const int apres = static_cast<int>(items.indexOf("MenuFlotAnimLot"));
  ASSERT_GE(apres, 0);
  EXPECT_EQ(items.value(apres + 1), "MenuFlotTroupeau");
  EXPECT_EQ(test::action(f, "MenuFlotTroupeau")->text(), "Liste du Troupeau");

  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->windowTitle(), "Trevane - Korvel - Liste du Troupeau - GAEC des Trois Chênes");
  EXPECT_TRUE(l->isVisible());
  // At its design place, moved up inside the screen where that place would put its bottom past it.
  EXPECT_EQ(l->pos().x(), 45 / 15);
  EXPECT_EQ(l->pos().y(), std::min(7425 / 15, l->screen()->availableGeometry().bottom() + 1 - l->frameGeometry().height()));
  EXPECT_EQ(l->width(), 15210 / 15);
  EXPECT_EQ(l->grille()->couleurFondTitres(), QColor(18, 114, 23));
  EXPECT_EQ(l->grille()->couleurTexteTitres(), QColor(255, 255, 255));
  // No flag of the lot panes, no change-of-lot frame.
  EXPECT_EQ(partage::Lot0Ouvert, 0);
  EXPECT_EQ(partage::LotOuvert, 0);
  EXPECT_EQ(l->findChild<QGroupBox*>("Frame1"), nullptr);

  // Chosen again, from another lot's row: the same list comes forward, not loaded again.
  test::ajouterAnimal(animalDuLot(20, "0001 Brebis"));
  test::activer(f);
  commande(f, 3, "MenuFlotTroupeau");
  EXPECT_EQ(ui::fenetre("Mouvements_Troupeau"), l);
  EXPECT_EQ(numeros(l), (std::vector<int>{8, 7, 6, 5, 4, 2, 1}));
  EXPECT_TRUE(l->isVisible());
  EXPECT_TRUE(messages().journal.empty());
}

// --- Loading --------------------------------------------------------------------------------------

TEST_F(ListeTroupeau, EveryAnimalNotDeletedNewestFirstGoneOnesWithTheirExit) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  // Every lot and none, present and gone; not the deleted animal 3.
  EXPECT_EQ(numeros(l), (std::vector<int>{8, 7, 6, 5, 4, 2, 1}));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  ui::Grille* g = l->grille();
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  for (int r = 1; r < g->lignes(); ++r)
    for (int c = 0; c < g->colonnes(); ++c)
      EXPECT_EQ(g->couleurFond(r, c), r % 2 ? kJauneTroupeau : QColor(Qt::white)) << r << "," << c;
  // The animal gone, with its exit columns.
  const QStringList deux = ligneListe(l, ligneAnimal(l, 2));
  EXPECT_EQ(deux[28], "B  Sortie Boucherie");
  EXPECT_EQ(deux[29], "01/03/2025");
  EXPECT_EQ(deux[30], "Abattoir de Rodez");
  EXPECT_EQ(deux[31], "02/03/2025");
  EXPECT_EQ(deux[32], "");  // no passport date
  EXPECT_EQ(deux[33], "Classement R3");
  // A present animal: its work number in four digits, its age, its picture.
  const QStringList un = ligneListe(l, ligneAnimal(l, 1));
  EXPECT_EQ(un[1], "FR_01_000_00001");
  EXPECT_EQ(un[2], "0001");
  EXPECT_EQ(un[16], "0001 Brebis");
  EXPECT_EQ(un[27], "156 jours");
  EXPECT_EQ(un[34], "*");
  EXPECT_EQ(ligneListe(l, ligneAnimal(l, 7))[16], "");
  // The loading's titles; the columns the lists always hide have no width.
  EXPECT_EQ(titres(l)[20], "Date Entrée");
  EXPECT_EQ(titres(l)[29], "Date Sortie");
  for (int c : {0, 2, 3, 8, 11, 13, 14, 15, 24, 31, 32}) EXPECT_EQ(g->largeurColonne(c), 0) << c;
  EXPECT_GT(g->largeurColonne(29), 0);
}

TEST_F(ListeTroupeau, AShortSettingsFileAndACountAheadOfTheFile) {
  test::poser(chemins::MvtsParametres, "1,1,1,0\r\n");
  // A count far past the file's whole records, and a torn record at its end.
  test::poser("\\Identite\\CourIdentites.fic", "40\r\n");
  std::string octets = test::octets(chemins::Identites);
  octets.append(std::string(300, 'x'));
  test::poser(chemins::Identites, octets);
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  EXPECT_EQ(numeros(l), (std::vector<int>{8, 7, 6, 5, 4, 2, 1}));
  ui::Grille* g = l->grille();
  EXPECT_EQ(g->largeurColonne(4), 0);  // value 4 is 0
  EXPECT_GT(g->largeurColonne(5), 0);  // values 5 to 34 are missing: shown
  EXPECT_GT(g->largeurColonne(34), 0);
}

class TroupeauVide : public test::EssaiListes {};

TEST_F(TroupeauVide, AnEmptyRegisterGivesOneShadedEmptyRowThatOpensNothing) {
  // No lot either: the item works from the empty row of the lots grid.
  Mouvements* f = ouvrir();
  commande(f, 1, "MenuFlotTroupeau");
  auto* l = qobject_cast<Mouvements_Troupeau*>(ui::fenetre("Mouvements_Troupeau"));
  ASSERT_TRUE(l);
  ui::Grille* g = l->grille();
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->couleurFond(1, 1), kJauneTroupeau);
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_FALSE(doubleCliquer(l, 1, 5));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  test::activer(f);
  test::activer(l);
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 1), "");
}

// --- The refresh of the chosen animal's row -------------------------------------------------------

TEST_F(ListeTroupeau, TheFirstActivationAndAComebackWithoutChangeRewriteNothing) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  const auto avant = grilleEntiere(l);
  revenir(l);
  EXPECT_EQ(grilleEntiere(l), avant);
  ASSERT_TRUE(doubleCliquer(l, ligneAnimal(l, 4), 5));
  revenir(l);
  EXPECT_EQ(grilleEntiere(l), avant);
}

// The width of each of the grid's columns, in order.
std::vector<int> largeursColonnes(const ui::Grille& g) {
  std::vector<int> w;
  for (int c = 0; c < g.colonnes(); ++c) w.push_back(g.columnWidth(c));
  return w;
}

// A list loaded again measures the rows that changed since the last loading: a text grown wider
// widens its column, shortened again narrows it back, and rows unchanged keep their widths.
TEST_F(ListeTroupeau, LoadedAgainTheColumnsFollowTheRowsThatChanged) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  ui::Grille& g = *l->grille();
  const auto largeurs = [&g] { return largeursColonnes(g); };
  const std::vector<int> avant = largeurs();
  EXPECT_EQ(test::cellulesCoupees(g), QStringList());
  l->chargement();
  EXPECT_EQ(largeurs(), avant);

  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(4);
  const std::string observation = i.Observation;
  i.Observation = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir en mai";
  ASSERT_TRUE(identites.ecrire(4, i));
  l->chargement();
  const int ligne = ligneAnimal(l, 4);
  ASSERT_GE(ligne, 1);
  EXPECT_EQ(g.texte(ligne, 22).toStdString(), i.Observation);
  EXPECT_GT(g.columnWidth(22), avant[22]);
  EXPECT_EQ(test::cellulesCoupees(g), QStringList());

  i.Observation = observation;
  ASSERT_TRUE(identites.ecrire(4, i));
  l->chargement();
  EXPECT_EQ(largeurs(), avant);

  // A search between two loadings: the next loading measures its rows again, to the same widths.
  l->ChercherAnimaux(5, 5);
  l->chargement();
  EXPECT_EQ(largeurs(), avant);
  EXPECT_EQ(test::cellulesCoupees(g), QStringList());
}

// The three remarks of a row (the animal's, its birth's, its exit's) show as the files hold them
// after each loading, one changed alone too, blank again, with trailing blanks, on two animals at
// once; a row keeps their numbers rather than their 600 bytes.
TEST_F(ListeTroupeau, EachRemarkShowsAsTheFilesHoldItAfterEachLoading) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  ui::Grille& g = *l->grille();
  const auto* lignes = dynamic_cast<const ui::LignesEnregistrements*>(g.modele().source());
  ASSERT_TRUE(lignes);
  EXPECT_LT(lignes->description().octets, 1000);

  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  FichierEnregistrements<EnrSortie> sorties(chemins::Sorties);
  const std::string longue = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir en mai";
  struct Cas {
    std::string observation, naissance, sortie;
  };
  for (const Cas& c : std::vector<Cas>{{longue, "", ""},
                                      {longue, "Née double   ", ""},
                                      {longue, "Née double", "Classement R3"},
                                      {"", "Née double", "Classement R3"},
                                      {"", "", ""},
                                      {"Vue boiteuse", "", "Vue boiteuse"}}) {
    for (int n : {2, 4}) {
      EnrIdentite i = identites.lire(n);
      i.Observation = c.observation;
      i.ObservationNaissance = c.naissance;
      ASSERT_TRUE(identites.ecrire(n, i));
      EnrSortie s = sorties.lire(n);
      s.Observation = c.sortie;
      ASSERT_TRUE(sorties.ecrire(n, s));
    }
    l->chargement();
    for (int n : {2, 4}) {
      const int ligne = ligneAnimal(l, n);
      ASSERT_GE(ligne, 1);
      const EnrIdentite i = identites.lire(n);
      EXPECT_EQ(g.texte(ligne, 22).toStdString(), i.Observation) << n;
      EXPECT_EQ(g.texte(ligne, 26).toStdString(), i.ObservationNaissance) << n;
      EXPECT_EQ(g.texte(ligne, 33).toStdString(), sorties.lire(n).Observation) << n;
    }
    EXPECT_EQ(test::cellulesCoupees(g), QStringList());
  }
}

// A column the settings hide has no width; once a later loading shows it, it is as wide as its
// widest text needs, as in a list opened afresh, though no row changed in between (the rows
// measured while it was hidden are not taken as they were), after a sort too.
TEST_F(ListeTroupeau, AColumnShownByALaterLoadingFitsItsWidestText) {
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(4);
  i.Observation = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir en mai";
  ASSERT_TRUE(identites.ecrire(4, i));
  ColonnesLots toutes{};
  for (int& v : toutes) v = 1;
  ColonnesLots sansRemarque = toutes;
  sansRemarque[22] = 0;
  ASSERT_TRUE(ecrireColonnesLots(sansRemarque));
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  ui::Grille& g = *l->grille();
  EXPECT_EQ(g.largeurColonne(22), 0);
  EXPECT_TRUE(g.isColumnHidden(22));

  ASSERT_TRUE(ecrireColonnesLots(toutes));
  l->chargement();
  EXPECT_GT(g.largeurColonne(22), 0);
  EXPECT_EQ(test::cellulesCoupees(g), QStringList());
  const std::vector<int> apres = largeursColonnes(g);
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  const std::vector<int> triees = largeursColonnes(g);

  // The same settings in a list opened afresh.
  ui::decharger("Mouvements_Troupeau");
  test::traiterEvenements();
  l = troupeau();
  ASSERT_TRUE(l);
  EXPECT_EQ(largeursColonnes(*l->grille()), apres);
  EXPECT_GT(l->grille()->columnWidth(22), QFontMetrics(l->grille()->font()).horizontalAdvance(QString::fromStdString(i.Observation)));
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  EXPECT_EQ(largeursColonnes(*l->grille()), triees);

  // Hidden again by a sort's loading: the sort keeps the column hidden, without width.
  ASSERT_TRUE(ecrireColonnesLots(sansRemarque));
  l->chargement();
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  EXPECT_TRUE(l->grille()->isColumnHidden(22));
  EXPECT_EQ(test::cellulesCoupees(*l->grille()), QStringList());
}

// The list closed and opened again shows the animals as the files now hold them, sized on those
// rows: unchanged, the same cells and widths; an animal changed on disk meanwhile, its new texts
// with its column widened; after a sort, the loading's order again.
TEST_F(ListeTroupeau, OpenedAgainTheListShowsTheFilesAsTheyNowStand) {
  const auto rouvrir = [this] {
    ui::decharger("Mouvements_Troupeau");
    test::traiterEvenements();
    return troupeau();
  };
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  const auto premiere = grilleEntiere(l);
  const std::vector<int> largeurs = largeursColonnes(*l->grille());
  const QStringList un = ligneListe(l, ligneAnimal(l, 1));
  l = rouvrir();
  ASSERT_TRUE(l);
  EXPECT_EQ(grilleEntiere(l), premiere);
  EXPECT_EQ(largeursColonnes(*l->grille()), largeurs);

  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  l = rouvrir();
  ASSERT_TRUE(l);
  EXPECT_EQ(grilleEntiere(l), premiere);
  EXPECT_EQ(largeursColonnes(*l->grille()), largeurs);

  ui::decharger("Mouvements_Troupeau");
  test::traiterEvenements();
  changerAnimalUn();
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(4);
  i.Observation = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir en mai";
  ASSERT_TRUE(identites.ecrire(4, i));
  l = troupeau();
  ASSERT_TRUE(l);
  EXPECT_EQ(ligneListe(l, ligneAnimal(l, 1)), apresChangement(un));
  EXPECT_EQ(l->grille()->texte(ligneAnimal(l, 4), 22).toStdString(), i.Observation);
  EXPECT_GT(l->grille()->columnWidth(22), largeurs[22]);
  EXPECT_EQ(test::cellulesCoupees(*l->grille()), QStringList());
}

// Loaded again, or closed and opened again, while the files are as the last loading read them, the
// list shows that loading's rows as they were (after a sort or a search too, in the loading's
// order); a file another program rewrote since, or that the program wrote, is read again.
TEST_F(ListeTroupeau, LoadedAgainOnFilesAsTheyWereTheListShowsTheSameRows) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  const auto premiere = grilleEntiere(l);
  const std::vector<int> largeurs = largeursColonnes(*l->grille());
  const QStringList un = ligneListe(l, ligneAnimal(l, 1));
  const auto memes = [&](int appel = __builtin_LINE()) {
    SCOPED_TRACE(appel);
    EXPECT_EQ(grilleEntiere(l), premiere);
    EXPECT_EQ(largeursColonnes(*l->grille()), largeurs);
  };
  l->chargement();
  memes();
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  l->chargement();
  memes();
  l->ChercherAnimaux(5, 5);
  l->chargement();
  memes();
  ui::decharger("Mouvements_Troupeau");
  test::traiterEvenements();
  l = troupeau();
  ASSERT_TRUE(l);
  memes();

  // Animal 1 changed by another program, the list loaded between its two rewrites of the files.
  const std::string identitesAvant = *lireFichier(chemins::Identites), sortiesAvant = *lireFichier(chemins::Sorties);
  changerAnimalUn();
  const std::string identitesApres = *lireFichier(chemins::Identites), sortiesApres = *lireFichier(chemins::Sorties);
  test::ecrireEnDehors(chemins::Identites, identitesAvant);
  test::ecrireEnDehors(chemins::Sorties, sortiesAvant);
  l->chargement();
  memes();
  test::ecrireEnDehors(chemins::Identites, identitesApres);
  test::ecrireEnDehors(chemins::Sorties, sortiesApres);
  l->chargement();
  EXPECT_EQ(ligneListe(l, ligneAnimal(l, 1)), apresChangement(un));
  ui::decharger("Mouvements_Troupeau");
  test::traiterEvenements();
  test::ecrireEnDehors(chemins::Identites, identitesAvant);
  test::ecrireEnDehors(chemins::Sorties, sortiesAvant);
  l = troupeau();
  ASSERT_TRUE(l);
  memes();

  // A write of the program.
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(1);
  i.Race = "Texel";
  ASSERT_TRUE(identites.ecrire(1, i));
  l->chargement();
  EXPECT_EQ(l->grille()->texte(ligneAnimal(l, 1), 5), "Texel");
}

// A sort reads the animals again: a row changed on disk since the loading shows its new texts, an
// animal that lost its key leaves the grid, and the columns are sized on the rows the sort shows.
TEST_F(ListeTroupeau, ASortShowsTheRowsAsTheFilesNowHoldThemSizedOnThoseRows) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  ui::Grille& g = *l->grille();
  const auto largeurs = [&g] { return largeursColonnes(g); };
  commandeListe(l, 1, 23, "MenuTitresTriPlus");  // "Naissance"
  const std::vector<int> ordre = numeros(l);
  const std::vector<int> triees = largeurs();
  ASSERT_NE(std::find(ordre.begin(), ordre.end(), 4), ordre.end());

  // Animal 4 given a long remark while the list shows it: the next sort shows it, whole.
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(4);
  const std::string observation = i.Observation, naissance = i.DateNaissance;
  i.Observation = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir en mai";
  ASSERT_TRUE(identites.ecrire(4, i));
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(l), ordre);
  EXPECT_EQ(g.texte(ligneAnimal(l, 4), 22).toStdString(), i.Observation);
  EXPECT_GT(g.columnWidth(22), triees[22]);
  EXPECT_EQ(test::cellulesCoupees(g), QStringList());

  // Its birth date cleared: the sort leaves it out, and the remark's column narrows back.
  i.DateNaissance = "__/__/____";
  ASSERT_TRUE(identites.ecrire(4, i));
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  std::vector<int> sansQuatre = ordre;
  sansQuatre.erase(std::find(sansQuatre.begin(), sansQuatre.end(), 4));
  EXPECT_EQ(numeros(l), sansQuatre);
  EXPECT_EQ(largeurs(), triees);

  // Back as it was, loaded and sorted again: the same rows, cells and widths as the first sort.
  i.Observation = observation;
  i.DateNaissance = naissance;
  ASSERT_TRUE(identites.ecrire(4, i));
  l->chargement();
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  const auto premiere = grilleEntiere(l);
  EXPECT_EQ(numeros(l), ordre);
  EXPECT_EQ(largeurs(), triees);
  commandeListe(l, 1, 23, "MenuTitresTriPlus");
  EXPECT_EQ(grilleEntiere(l), premiere) << "a sort of sorted rows";
  EXPECT_EQ(largeurs(), triees);
}

TEST_F(ListeTroupeau, AfterASortTheChosenAnimalsRowIsFoundWhereverItStands) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  // "Tri décroissant" on "Naissance" from animal 1's row: its row moves, the current cell goes to
  // the last row, another animal's.
  commandeListe(l, ligneAnimal(l, 1), 23, "MenuTitresTriMoins");
  ASSERT_EQ(partage::NumAnimalCourant, 1);
  ui::Grille* g = l->grille();
  const int ligne = ligneAnimal(l, 1);
  ASSERT_GT(ligne, 0);
  ASSERT_NE(g->ligne(), ligne);
  const auto avant = grilleEntiere(l);
  const auto couleurs = fondsLigne(l, ligne);

  changerAnimalUn();
  revenir(l);
  auto attendu = avant;
  attendu[static_cast<std::size_t>(ligne)] = apresChangement(avant[static_cast<std::size_t>(ligne)]);
  // Only animal 1's row changed: every cell the records no longer fill is emptied, no colour moves.
  EXPECT_EQ(grilleEntiere(l), attendu);
  EXPECT_EQ(fondsLigne(l, ligne), couleurs);
  EXPECT_EQ(g->ligne(), ligne);
  EXPECT_EQ(g->colonne(), 34);
}

TEST_F(ListeTroupeau, AfterASearchTheRowIsFoundAndTheTitleRowIsNeverWritten) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  // "Recherche" on animal 1's "Race": the current cell goes to the title row.
  commandeListe(l, ligneAnimal(l, 1), 5, "MenuTitresRecherche");
  ui::Grille* g = l->grille();
  ASSERT_EQ(g->ligne(), 0);
  const QStringList titresAvant = titres(l);
  revenir(l);
  EXPECT_EQ(titres(l), titresAvant);
  // A search for the Lacaune: animal 1 comes at another row.
  QListWidget* races = l->panneaux()->liste();
  for (int i = 0; i < races->count(); ++i)
    if (races->item(i)->text().trimmed() == "Lacaune Lait") races->item(i)->setCheckState(Qt::Checked);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  EXPECT_EQ(numeros(l), (std::vector<int>{7, 6, 5, 4, 2, 1}));
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  const auto avant = grilleEntiere(l);
  const int ligne = ligneAnimal(l, 1);

  changerAnimalUn();
  revenir(l);
  auto attendu = avant;
  attendu[static_cast<std::size_t>(ligne)] = apresChangement(avant[static_cast<std::size_t>(ligne)]);
  EXPECT_EQ(grilleEntiere(l), attendu);
  EXPECT_EQ(titres(l)[29], "Date");
}

// What a comeback rewrites when the chosen animal is not a listed, living one.
TEST_F(ListeTroupeau, NoRowIsRewrittenForAnAnimalNotListedDeletedOrNone) {
  struct Cas {
    const char* nom;
    std::function<void(mouvements::ListeAnimaux*)> avant;
  };
  const Cas cas[] = {
      {"animal 1 left out by a search for the Texel",
       [](mouvements::ListeAnimaux* l) {
         commandeListe(l, ligneAnimal(l, 1), 5, "MenuTitresRecherche");
         QListWidget* races = l->panneaux()->liste();
         for (int i = 0; i < races->count(); ++i)
           if (races->item(i)->text().trimmed() == "Texel") races->item(i)->setCheckState(Qt::Checked);
         ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
         ASSERT_EQ(numeros(l), std::vector<int>{8});
       }},
      {"another window chose the deleted animal 3",
       [](mouvements::ListeAnimaux* l) {
         ASSERT_TRUE(doubleCliquer(l, ligneAnimal(l, 1), 5));
         partage::NumAnimalCourant = 3;
       }},
      {"another window chose a number past the files",
       [](mouvements::ListeAnimaux* l) {
         ASSERT_TRUE(doubleCliquer(l, ligneAnimal(l, 1), 5));
         partage::NumAnimalCourant = 30000;
       }},
      {"the entry sheet's closing save set no animal",
       [](mouvements::ListeAnimaux* l) {
         ASSERT_TRUE(doubleCliquer(l, ligneAnimal(l, 1), 5));
         partage::NumAnimalCourant = 0;
       }},
      {"animal 1 deleted in the register since (the last case)",
       [](mouvements::ListeAnimaux* l) {
         ASSERT_TRUE(doubleCliquer(l, ligneAnimal(l, 1), 5));
         ASSERT_TRUE(registre::supprimerAnimal(1));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ui::decharger("Mouvements_Troupeau");
    Mouvements_Troupeau* l = troupeau();
    ASSERT_TRUE(l);
    c.avant(l);
    const auto avant = grilleEntiere(l);
    if (estAnimal(1)) changerAnimalUn();
    revenir(l);
    EXPECT_EQ(grilleEntiere(l), avant);
  }
}

// --- The double-click, the search and the sort ----------------------------------------------------

TEST_F(ListeTroupeau, TheDoubleClickAndItsMenuWithoutRightButton) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  const int ligne = ligneAnimal(l, 2);
  ASSERT_TRUE(doubleCliquer(l, ligne, 6));
  EXPECT_EQ(l->colonneChoisie(), 6);
  EXPECT_EQ(partage::NumAnimalCourant, 2);
  QStringList items;
  for (QAction* a : l->menuFlot()->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Voir la Fiche d'Entrée", "Voir la Fiche de Sortie", "", "Tri croissant",
                                "Tri décroissant", "", "Recherche"}));
  EXPECT_FALSE(test::action(l, "MenuFlotConsSortie")->isEnabled());
  EXPECT_EQ(l->grille()->couleurFond(ligne, 6), ui::kFondCelluleChoisie);
  // The right button does nothing.
  const auto avant = grilleEntiere(l);
  boutonDroit(l, 1);
  test::traiterEvenements();
  EXPECT_FALSE(l->menuFlot()->isVisible());
  EXPECT_EQ(grilleEntiere(l), avant);
  EXPECT_EQ(partage::NumAnimalCourant, 2);
  // The entry sheet opens on the animal chosen, gone as it is.
  ASSERT_TRUE(test::cliquer(l, "MenuFlotConsEntrée"));
  test::traiterEvenements();
  auto* fiche = qobject_cast<entree::Ident_Entrees_Cons*>(ui::fenetre("Ident_Entrées_Cons"));
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->numeroAnimal(), 2);
}

TEST_F(ListeTroupeau, TheSearchCoversTheWholeRegisterAndItsRefusalsChangeNothing) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  // An exit category: the gone animal, found among the whole flock.
  commandeListe(l, ligneAnimal(l, 2), 28, "MenuTitresRecherche");
  QListWidget* sorties = l->panneaux()->liste();
  for (int i = 0; i < sorties->count(); ++i)
    if (sorties->item(i)->text().trimmed() == "B  Sortie Boucherie") sorties->item(i)->setCheckState(Qt::Checked);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  EXPECT_EQ(numeros(l), std::vector<int>{2});
  EXPECT_EQ(titres(l)[20], "Date");
  // A second search starts from the whole register again, not from the one row left.
  commandeListe(l, 1, 4, "MenuTitresRecherche");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_4"));  // "M" chosen at design
  EXPECT_EQ(numeros(l), std::vector<int>{8});
  // A national number of the wrong length is refused, the grid as it was.
  commandeListe(l, 1, 1, "MenuTitresRecherche");
  test::saisir(l->panneaux()->codePays(), "FR");
  test::saisir(l->panneaux()->numero(), "010000004");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  EXPECT_EQ(textesAffiches(), QStringList{"NUMERO NATIONAL D'IDENTIFICATION - Nombre incorrect"});
  EXPECT_EQ(numeros(l), std::vector<int>{8});
}

// The lots of the lot search panel: each open stay's end (the empty box the lot keeps) shows empty,
// its start as stored; the lot files keep their bytes.
TEST_F(ListeTroupeau, TheLotPanelShowsAnOpenStaysEndEmpty) {
  const std::string lots = test::octets(std::string(compteurs::Lots.fichier));
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  commandeListe(l, 1, 16, "MenuTitresRecherche");
  ui::Grille* g = l->panneaux()->grilleLots();
  ASSERT_TRUE(l->panneaux()->cadre(10)->isVisible());
  ASSERT_EQ(g->lignes(), 4);
  const QStringList debuts = {"10/01/2025", "05/01/2025", "01/01/2025"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(g->texte(r, 5), debuts[r - 1]) << r;
    EXPECT_EQ(g->texte(r, 6), "") << r;
  }
  EXPECT_EQ(test::octets(std::string(compteurs::Lots.fichier)), lots);
}

TEST_F(ListeTroupeau, TheSortDropsRowsWithoutKeyAndTheDescendingOneIsTheReverse) {
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  commandeListe(l, 1, 1, "MenuTitresTriPlus");  // "N° national"
  EXPECT_EQ(numeros(l), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
  commandeListe(l, 1, 1, "MenuTitresTriMoins");
  EXPECT_EQ(numeros(l), (std::vector<int>{8, 7, 6, 5, 4, 2, 1}));
  // Only the gone animal has an exit date.
  commandeListe(l, 1, 29, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(l), std::vector<int>{2});
  EXPECT_EQ(titres(l)[29], "Date Sortie");
  EXPECT_EQ(l->grille()->couleurFond(1, 29), kJauneTroupeau);
}

// "N° national" sorts on the records' key, the country code, a blank and the stored number: "FR"
// with "FR_400_000_00002" comes before no country with "FR_400_000_00001", each shown as stored.
TEST_F(ListeTroupeau, TheNationalNumberSortsOnTheCountryABlankAndTheStoredNumber) {
  test::Animal avecPays = animalDuLot(20, "0001 Brebis");
  avecPays.identite.NumNational = "FR_400_000_00002";
  test::ajouterAnimal(avecPays);  // 9
  test::Animal sansPays = animalDuLot(21, "0001 Brebis");
  sansPays.identite.CodePays = "";
  sansPays.identite.NumNational = "FR_400_000_00001";
  test::ajouterAnimal(sansPays);  // 10
  Mouvements_Troupeau* l = troupeau();
  ASSERT_TRUE(l);
  commandeListe(l, 1, 1, "MenuTitresTriPlus");
  EXPECT_EQ(numeros(l), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ligneListe(l, ligneAnimal(l, 9))[1], "FR_400_000_00002");
  EXPECT_EQ(ligneListe(l, ligneAnimal(l, 10))[1], "FR_400_000_00001");
  commandeListe(l, 1, 1, "MenuTitresTriMoins");
  EXPECT_EQ(numeros(l), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 2, 1}));
}

// --- Closing ----------------------------------------------------------------------------------------

TEST_F(ListeTroupeau, ClosingTheListOrTheLotsWindowUnloadsTheListAndItsSheets) {
  for (const char* fermeture : {"liste", "MenuFermer"}) {
    SCOPED_TRACE(fermeture);
    Mouvements_Troupeau* l = troupeau();
    ASSERT_TRUE(l);
    commandeListe(l, ligneAnimal(l, 1), 1, "MenuFlotConsEntrée");
    ASSERT_TRUE(ui::estChargee("Ident_Entrées_Cons"));
    ui::afficher("Ident_Généalogie_Cons");
    ASSERT_TRUE(ui::estChargee("Ident_Généalogie_Cons"));
    if (QString(fermeture) == "liste")
      ui::decharger("Mouvements_Troupeau");
    else
      ASSERT_TRUE(test::cliquer(ui::fenetre("Mouvements"), fermeture));
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee("Mouvements_Troupeau"));
    EXPECT_FALSE(ui::estChargee("Ident_Entrées_Cons"));
    EXPECT_FALSE(ui::estChargee("Ident_Généalogie_Cons"));
    EXPECT_EQ(partage::NumAnimalCourant, 0);
  }
}

}  // namespace
}  // namespace korvel
