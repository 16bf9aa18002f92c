// The list of the lambs to wean and their weaning, driven offscreen on small farms: which animals
// it lists with their dam and planned weaning, its sorts, the double-click, the right button and
// the selection, the lot list, and "Enregistrer le sevrage" with the exact bytes of every record
// written, its refusals, the litters already weaned and the rows naming no lambing, and a weaning
// stopped by a full disk then completed.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "Dispositions.h"
#include "EnrLot.h"
#include "EnrAgenda.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "LignesEnregistrements.h"
#include "ListesRepro.h"
#include "ModuleRepro.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReproSevrage.h"
#include "SevrageAgneaux.h"

namespace korvel {
namespace {

using repro::Repro_Sevrage;

// A ewe, her lambing of `date` planning the weaning `voir` and listing these lambs, and the lambs
// (born that day, their pedigree naming her as dam).
struct Portee {
  int mere = 0;
  std::string numeroMere;
  int agnelage = 0;
  std::vector<int> agneaux;
};

class Sevrage : public test::EssaiFenetres {
 protected:
  Sevrage() {
    // Its animals' dates count back from today: the tests run on a day of their own.
    fixerJour(DateCivile{2026, 12, 15});
    repro::enregistrerFenetres();
    test::ajouterLot(1, "Sevrés", "Parcelle 3", "Bergerie 2");
    test::ajouterLot(2, "Maternité", "", "Bergerie 1");
  }

  static int agneau(const std::string& numero, const std::string& mere, const std::string& naissance,
                    const std::string& lot = "0004 Agneaux") {
    auto a = test::animalVierge(numero);
    a.identite.Sexe = "M";
    a.identite.Categorie = "Agneaux < 60 jours";
    a.identite.Lot = lot;
    a.identite.DateNaissance = naissance;
    a.genea.Ascendant[0].NumNational = mere;
    return test::ajouterAnimal(a);
  }

  static Portee portee(const std::string& numeroMere, const std::vector<std::string>& courts,
                       const std::string& date = "01/01/2024", const std::string& voir = "01/03/2024") {
    Portee p;
    p.numeroMere = numeroMere;
    auto m = test::brebisVierge(numeroMere);
    m.identite.Lot = "0002 Maternité";
    p.mere = test::ajouterAnimal(m);
    std::string liste;
    for (const std::string& c : courts) {
      liste += c + " ";
      p.agneaux.push_back(agneau("FR40000" + c, numeroMere, date));
    }
    auto e = test::evenementRepro(p.mere, numeroMere, 9, date, voir);
    e.Bande = 5;
    e.Ordre = "Rosette";
    e.Lot = "0003 Maternité";
    e.Categorie = "Brebis lait";
    e.RangAgnelage = 2;
    e.NbAgneaux = static_cast<std::int16_t>(courts.size());
    e.IdentitesAgneaux = liste;
    p.agnelage = test::ajouterEvenementRepro(e);
    return p;
  }

  Repro_Sevrage* ouvrir() {
    EXPECT_TRUE(ui::NaviguerVersRepro(nullptr, ui::VueRepro::SevragesAgneaux));
    test::traiterEvenements();
    auto* s = qobject_cast<Repro_Sevrage*>(ui::fenetre("Repro_Sevrage"));
    EXPECT_TRUE(s);
    return s;
  }

  static bool doubleCliquer(Repro_Sevrage* s, int ligne, int colonne) {
    return test::doubleCliquerMenu(s->grille1(), s->menuFlot(), ligne, colonne);
  }

  static void trier(Repro_Sevrage* s, int colonne, bool croissant) {
    ASSERT_TRUE(doubleCliquer(s, 1, colonne));
    ASSERT_TRUE(test::cliquer(s, croissant ? "MenuFlotTriPlus" : "MenuFlotTriMoins"));
  }

  // Rows `de` to `a` of the list into the selection.
  static void choisir(Repro_Sevrage* s, int de, int a) {
    ui::Grille* g = s->grille1();
    g->setLigne(de);
    g->setLigneSel(a);
    test::boutonDroitCellule(g, 1, 2);
  }

  // The row of the list showing this animal.
  static int ligneDe(Repro_Sevrage* s, int animal) {
    const int r = test::ligneDuNumero(s->grille1(), animal);
    if (r == 0) ADD_FAILURE() << "animal " << animal << " not listed";
    return r;
  }
  static void choisirAnimaux(Repro_Sevrage* s, const std::vector<int>& animaux) {
    for (int a : animaux) {
      const int r = ligneDe(s, a);
      choisir(s, r, r);
    }
  }

  // The bytes of record n of a file.
  static std::string enregistrement(std::string_view fichier, int longueur, int n) {
    return test::octets(fichier).substr(static_cast<std::size_t>((n - 1) * longueur), static_cast<std::size_t>(longueur));
  }
  // The same bytes with `remplacement` at the offset of field `champ`.
  template <class T>
  static std::string avec(std::string octets, std::string_view champ, const std::string& remplacement) {
    octets.replace(static_cast<std::size_t>(test::position<T>(champ)), remplacement.size(), remplacement);
    return octets;
  }
  static std::string texte(const std::string& t, int largeur) { return test::Octets().t(t, largeur).str(); }
  // A file's bytes with record n replaced.
  static std::string remplacer(const std::string& fichier, int longueur, int n, const std::string& nouveau) {
    std::string r = fichier;
    r.replace(static_cast<std::size_t>((n - 1) * longueur), static_cast<std::size_t>(longueur), nouveau);
    return r;
  }
  static std::string ilYA(long jours) { return ajouterJours(dateDuJourSysteme(), -jours); }

  // The dam's weaning event as the save writes it.
  static std::string evenementSevrage(int n, const Portee& p, const std::string& date) {
    return test::Octets()
        .e(n).e(p.mere).t(p.numeroMere, 20).e(5).t("Rosette", 20).t("0003 Maternité", 40).t("Brebis lait", 40)
        .e(8).t("Sevrage", 40).e(2).t(date, 10).t("", 10).t("", 10).t("", 20).t("", 40).t("", 40).t("", 40)
        .t("", 200).e(0).e(0).e(0).e(0).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40)
        .str();
  }

  static constexpr int kIdentite = 1288, kRepro = 652, kAgenda = 274;
};

// --- The list -------------------------------------------------------------------------------------------

TEST_F(Sevrage, ListsTheAnimalsNotWeanedWithTheirDamsPlannedWeaning) {
  const Portee p = portee("FR4000000101", {"00203", "00201"});
  // The dam's later lambing with a planned weaning is the one shown; a later one without the date
  // and a deleted one are not.
  const int seconde = test::ajouterEvenementRepro(test::evenementRepro(p.mere, "FR4000000101", 9, "05/01/2024", "05/03/2024"));
  test::ajouterEvenementRepro(test::evenementRepro(p.mere, "FR4000000101", 9, "06/01/2024"));
  test::ajouterEvenementRepro(test::evenementRepro(p.mere, "@@@4000000101", 9, "07/01/2024", "07/03/2024"));
  const int orphelin = agneau("FR4000000150", "", ilYA(179));
  const int adulte = test::ajouterAnimal(test::brebisVierge("FR4000000100"));
  auto sevre = test::animalVierge("FR4000000102");
  sevre.identite.Sevre = 1;
  test::ajouterAnimal(sevre);
  test::ajouterAnimal(test::animalVierge("@@@4000000103"));
  auto parti = test::animalVierge("FR4000000104");
  parti.identite.Statut = "S";
  const int sorti = test::ajouterAnimal(parti);

  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->windowTitle(), "Trevane - Korvel - Liste des agneaux à sevrer");
  ui::Grille* g = s->grille1();
  // Ordered by their last five characters; the ewes themselves are not weaned either.
  EXPECT_EQ(test::numerosGrille(g), (std::vector<int>{adulte, p.mere, orphelin, p.agneaux[1], p.agneaux[0]}));
  const int r = ligneDe(s, p.agneaux[1]);
  const std::vector<QString> attendu = {QString::number(p.agneaux[1]), QString::number(seconde), "FR4000000201", "", "",
                                        "0004 Agneaux", "", q(ageAnimal("01/01/2024", dateDuJourSysteme())),
                                        "FR4000000101", "01/01/2024", "", "", "", "", "05/03/2024", "", ""};
  for (int col = 0; col < repro::kColonnesAgneaux; ++col) EXPECT_EQ(g->texte(r, col), attendu[col]) << col;
  EXPECT_EQ(g->couleurTexte(r, 14), QColor(255, 0, 0));
  // Without a dam: no lambing.
  const int ro = ligneDe(s, orphelin);
  EXPECT_EQ(g->texte(ro, 8), "");
  EXPECT_EQ(g->texte(ro, 1), "");
  EXPECT_EQ(g->texte(ro, 14), "");
  EXPECT_EQ(g->texte(ro, 7), "179 jours");
  // Titles, widths, shading of the even rows; the selection's titles.
  EXPECT_EQ(g->texte(0, 0), "N° Fichier Identité");
  EXPECT_EQ(g->texte(0, 8), "Mère");
  EXPECT_EQ(g->texte(0, 14), "Sevrage");
  EXPECT_EQ(g->largeurColonne(0), 0);
  EXPECT_EQ(g->largeurColonne(5), 3000);
  EXPECT_EQ(g->couleurFond(1, 2), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(2, 2), QColor(255, 255, 225));
  ui::Grille* sel = s->grille2();
  EXPECT_EQ(sel->lignes(), 2);
  EXPECT_EQ(sel->texte(0, 0), "");
  EXPECT_EQ(sel->texte(0, 2), "N° Identification");
  EXPECT_EQ(sel->texte(0, 14), "Sevrage");
  EXPECT_EQ(test::texteBoite(test::controle(s, "MaskEdBoxDateSevrage")), q(dateDuJourSysteme()));
  EXPECT_EQ(partage::DateDuJour, q(dateDuJourSysteme()));
  ui::decharger("Repro_Sevrage");
  test::traiterEvenements();

  // "Sortis" ticked in a module window: the animal that left is listed.
  partage::FiltreTroupeau = {0, 1};
  s = ouvrir();
  EXPECT_EQ(test::numerosGrille(s->grille1()).size(), 6u);
  EXPECT_EQ(s->grille1()->texte(ligneDe(s, sorti), 2), "FR4000000104");
}

TEST_F(Sevrage, TheWindowFitsTheScreenAndCutsNoCaption) {
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  test::traiterEvenements();
  EXPECT_LE(s->x() + s->width(), 1280);
  EXPECT_LE(s->y() + s->height(), 720);
  for (const char* nom : {"CommandSevrage", "LotLabel1_1", "LotLabel1_4", "LabelDate", "Combo1_5"}) {
    QWidget* w = test::controle(s, nom);
    ASSERT_TRUE(w) << nom;
    EXPECT_GE(w->width(), w->sizeHint().width()) << nom;
    EXPECT_LE(w->mapTo(s, QPoint(w->width(), w->height())).x(), s->width()) << nom;
    EXPECT_LE(w->mapTo(s, QPoint(w->width(), w->height())).y(), s->height()) << nom;
  }
}

TEST_F(Sevrage, NoAnimalToWeanShowsOneEmptyRow) {
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->grille1()->lignes(), 2);
  EXPECT_EQ(s->grille1()->texte(1, 0), "");
  EXPECT_EQ(s->grille1()->texte(0, 2), "N° Identification");
}

TEST_F(Sevrage, AgesInDaysThenInMonths) {
  const std::string aujourdhui = dateDuJourSysteme();
  for (const auto& [jours, texte] : std::vector<std::pair<int, QString>>{{179, "179 jours"}, {180, "5 mois"}, {366, "12 mois"}}) {
    const int a = agneau("FR40000" + std::to_string(10000 + jours), "", ajouterJours(aujourdhui, -jours));
    Repro_Sevrage* s = ouvrir();
    EXPECT_EQ(s->grille1()->texte(ligneDe(s, a), 7), texte) << jours;
    ui::decharger("Repro_Sevrage");
    test::traiterEvenements();
  }
}

TEST_F(Sevrage, SortsOnAgeBirthAndWeaning) {
  const Portee p = portee("FR4000000101", {"00201"}, "01/01/2024", "01/03/2024");
  const Portee q2 = portee("FR4000000102", {"00202"}, "20/12/2023", "20/02/2024");
  const int vieux = agneau("FR4000000300", "", ilYA(61));
  const int jeune = agneau("FR4000000301", "", ilYA(45));
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  ui::Grille* g = s->grille1();
  // 45 days before 2 months (61 days); the ewes, born in 2020, last.
  trier(s, 7, true);
  EXPECT_EQ(test::numerosGrille(g).front(), jeune);
  EXPECT_EQ(test::numerosGrille(g)[1], vieux);
  EXPECT_EQ(g->couleurFond(2, 2), QColor(255, 255, 225));
  // The planned weaning: empty dates first, then by year, month, day.
  trier(s, 14, true);
  const std::vector<int> croissant = test::numerosGrille(g);
  ASSERT_EQ(croissant.size(), 6u);
  EXPECT_EQ((std::vector<int>(croissant.end() - 2, croissant.end())), (std::vector<int>{q2.agneaux[0], p.agneaux[0]}));
  trier(s, 14, false);
  const std::vector<int> decroissant = test::numerosGrille(g);
  EXPECT_EQ((std::vector<int>(decroissant.begin(), decroissant.begin() + 2)), (std::vector<int>{p.agneaux[0], q2.agneaux[0]}));
  // After a sort "Naissance" shows the date of the dam's lambing, empty without one.
  EXPECT_EQ(g->texte(ligneDe(s, q2.agneaux[0]), 9), "20/12/2023");
  EXPECT_EQ(g->texte(ligneDe(s, vieux), 9), "");
  EXPECT_EQ(g->texte(ligneDe(s, q2.agneaux[0]), 14), "20/02/2024");
  EXPECT_EQ(g->couleurTexte(ligneDe(s, q2.agneaux[0]), 14), QColor(255, 0, 0));
  // Then on "Naissance", those dates as keys.
  trier(s, 9, true);
  const std::vector<int> parNaissance = test::numerosGrille(g);
  EXPECT_EQ((std::vector<int>(parNaissance.end() - 2, parNaissance.end())), (std::vector<int>{q2.agneaux[0], p.agneaux[0]}));
}

// The sort takes the text of its column alone where the kept bytes give it: that text is the one
// the row shows, before and after a sort, with and without dam or lambing.
TEST_F(Sevrage, AColumnsTextMadeAloneIsTheTextItsRowShows) {
  portee("FR4000000101", {"00201", "00203"}, "01/01/2024", "01/03/2024");
  agneau("FR4000000300", "", ilYA(61), "0005 Agneaux d'été");
  agneau("FR4000000301", "FR4000000999", ilYA(45));
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  for (const bool trie : {false, true}) {
    if (trie) trier(s, 14, true);
    const auto* l = dynamic_cast<const ui::LignesEnregistrements*>(s->grille1()->modele().source());
    ASSERT_TRUE(l) << trie;
    ASSERT_GE(l->lignes(), 5);
    for (int i = 0; i < l->lignes(); ++i) {
      int seuls = 0;
      for (int c = 0; c < repro::kColonnesAgneaux; ++c)
        if (const auto t = repro::texteAgneau(*l, i, c)) {
          ++seuls;
          EXPECT_EQ(*t, l->textesLigne(i)[static_cast<std::size_t>(c)]) << "row " << i << " column " << c << " sorted " << trie;
        }
      EXPECT_EQ(seuls, 6) << i;
    }
  }
}

// A sort shows the rows the files give at that moment: while they are as the list read them, the
// rows it holds in the new order, cell for cell those read again; after a change of the files, by
// this program or another, of the day, the files read again (a lamb deleted meanwhile left out, a
// planned weaning changed shown changed).
TEST_F(Sevrage, ASortShowsTheRowsTheFilesGiveAtThatMoment) {
  const Portee p = portee("FR4000000101", {"00201", "00203"}, "01/01/2024", "01/03/2024");
  const Portee q2 = portee("FR4000000102", {"00202"}, "20/12/2023", "20/02/2024");
  const int seul = agneau("FR4000000300", "", ilYA(61), "0005 Agneaux d'été");
  agneau("FR4000000301", "FR4000000999", ilYA(45));
  const auto lignesMontrees = [](Repro_Sevrage* s) {
    const auto* l = dynamic_cast<const ui::LignesEnregistrements*>(s->grille1()->modele().source());
    std::vector<std::vector<std::string>> t;
    if (!l) return t;
    for (int i = 0; i < l->lignes(); ++i) t.push_back(l->textesLigne(i));
    return t;
  };
  const auto luesDeNouveau = [&](Repro_Sevrage* s) {
    const std::vector<int> numeros = test::numerosGrille(s->grille1());
    const auto l = repro::lignesAgneauxTriees(numeros, partage::DateDuJour.toStdString());
    std::vector<std::vector<std::string>> t;
    for (int i = 0; i < l->lignes(); ++i) t.push_back(l->textesLigne(i));
    return t;
  };
  enum class Changement { Aucun, ParLeProgramme, ParUnAutre, DuJour };
  for (const Changement c :
       {Changement::Aucun, Changement::ParLeProgramme, Changement::ParUnAutre, Changement::DuJour}) {
    Repro_Sevrage* s = ouvrir();
    ASSERT_TRUE(s);
    trier(s, 7, true);
    trier(s, 14, true);
    ASSERT_EQ(lignesMontrees(s), luesDeNouveau(s)) << int(c);
    const std::vector<int> avant = test::numerosGrille(s->grille1());
    ASSERT_EQ(avant.size(), 7u);
    FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
    FichierEnregistrements<EnrRepro> evenements{chemins::Repro};
    const EnrIdentite lu = identites.lire(seul);
    const EnrRepro agnelage = evenements.lire(q2.agnelage);
    const std::string octetsIdentites = test::octets(chemins::Identites), octetsRepro = test::octets(chemins::Repro);
    if (c == Changement::ParLeProgramme) {
      EnrIdentite e = lu;
      e.NumNational = "@@@" + e.NumNational.substr(3);
      ASSERT_TRUE(identites.ecrire(seul, e));
      EnrRepro r = agnelage;
      r.DateVoir = "25/02/2024";
      ASSERT_TRUE(evenements.ecrire(q2.agnelage, r));
    } else if (c == Changement::ParUnAutre) {
      std::string i = octetsIdentites, r = octetsRepro;
      const auto& di = EnrIdentite::disposition();
      const auto& dr = EnrRepro::disposition();
      EnrIdentite e = lu;
      e.NumNational = "@@@" + e.NumNational.substr(3);
      di.encoder(e, i.data() + static_cast<std::size_t>(seul - 1) * di.longueur());
      EnrRepro a = agnelage;
      a.DateVoir = "25/02/2024";
      dr.encoder(a, r.data() + static_cast<std::size_t>(q2.agnelage - 1) * dr.longueur());
      test::poser(chemins::Identites, i);
      test::poser(chemins::Repro, r);
    } else if (c == Changement::DuJour) {
      partage::DateDuJour = q(ajouterJours(dateDuJourSysteme(), 40));
    }
    trier(s, 14, false);
    const std::vector<int> apres = test::numerosGrille(s->grille1());
    const bool change = c == Changement::ParLeProgramme || c == Changement::ParUnAutre;
    EXPECT_EQ(apres.size(), change ? 6u : 7u) << int(c);
    EXPECT_EQ(std::count(apres.begin(), apres.end(), seul), change ? 0 : 1) << int(c);
    EXPECT_EQ(s->grille1()->texte(ligneDe(s, q2.agneaux[0]), 14), change ? "25/02/2024" : "20/02/2024") << int(c);
    EXPECT_EQ(lignesMontrees(s), luesDeNouveau(s)) << int(c);
    ui::decharger("Repro_Sevrage");
    test::traiterEvenements();
    test::poser(chemins::Identites, octetsIdentites);
    test::poser(chemins::Repro, octetsRepro);
    partage::DateDuJour = q(dateDuJourSysteme());
  }
  (void)p;
}

// The list filled again measures its columns as a window opened afresh does: with the files as
// they were, after a lamb's lot renamed longer, on another day (the ages then other texts).
TEST_F(Sevrage, TheListFilledAgainIsAsWideAsAFreshOne) {
  portee("FR4000000101", {"00201", "00203"}, "01/01/2024", "01/03/2024");
  const int seul = agneau("FR4000000300", "", ilYA(61), "0005 Agneaux");
  agneau("FR4000000301", "FR4000000999", ilYA(20));
  const auto largeurs = [](Repro_Sevrage* s) {
    std::vector<int> l;
    for (int c = 0; c < repro::kColonnesAgneaux; ++c) l.push_back(s->grille1()->largeurColonne(c));
    return l;
  };
  const auto fraiche = [&] {
    const std::string jour = partage::DateDuJour.toStdString();
    ui::decharger("Repro_Sevrage");
    test::traiterEvenements();
    Repro_Sevrage* f = ouvrir();
    // The window's loading takes today's date: the day of the list compared.
    partage::DateDuJour = q(jour);
    f->RemplirListeAgneaux();
    test::traiterEvenements();
    return largeurs(f);
  };
  for (const int cas : {0, 1, 2, 3}) {
    Repro_Sevrage* s = ouvrir();
    ASSERT_TRUE(s);
    test::traiterEvenements();
    if (cas == 3) {
      // Filled again after a sort, whose rows show the dams' lambing dates in column 9.
      s->choisirColonne(7);
      s->TrierGrille(true);
      test::traiterEvenements();
    } else if (cas == 1) {
      FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
      EnrIdentite e = identites.lire(seul);
      e.Lot = "0005 Agneaux de la bergerie du haut, lot long";
      ASSERT_TRUE(identites.ecrire(seul, e));
    } else if (cas == 2) {
      partage::DateDuJour = q(ajouterJours(dateDuJourSysteme(), 400));
    }
    s->RemplirListeAgneaux();
    test::traiterEvenements();
    const std::vector<int> encore = largeurs(s);
    EXPECT_EQ(encore, fraiche()) << cas;
    ui::decharger("Repro_Sevrage");
    test::traiterEvenements();
    partage::DateDuJour = q(dateDuJourSysteme());
  }
}

TEST_F(Sevrage, TheDoubleClickNamesTheAnimal) {
  const Portee p = portee("FR4000000101", {"00201"});
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  const int r = ligneDe(s, p.agneaux[0]);
  EXPECT_TRUE(doubleCliquer(s, r, 5));
  EXPECT_EQ(s->colonneTri(), 5);
  EXPECT_EQ(partage::NumReproCourant, p.agneaux[0]);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR4000000201");
  EXPECT_EQ(s->grille1()->couleurFond(r, 5), QColor(0, 0, 100));
  EXPECT_EQ(s->grille1()->couleurTexte(r, 5), QColor(Qt::white));
  ui::decharger("Repro_Sevrage");
  test::traiterEvenements();
  // An empty row: NumReproCourant 0 and no menu.
  FichierEnregistrements<EnrIdentite> f{"\\Identite\\Identites.fic"};
  for (int n = 1; n <= lireCompteur(compteurs::Identites); ++n) {
    EnrIdentite e = f.lire(n);
    e.Sevre = 1;
    f.ecrire(n, e);
  }
  s = ouvrir();
  EXPECT_FALSE(doubleCliquer(s, 1, 5));
  EXPECT_EQ(partage::NumReproCourant, 0);
  EXPECT_EQ(s->colonneTri(), 5);
}

TEST_F(Sevrage, TheRightButtonGathersTheLambsAndDeleteTakesThemBack) {
  const Portee p = portee("FR4000000101", {"00201", "00202", "00203"});
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  ui::Grille* sel = s->grille2();
  const int r = ligneDe(s, p.agneaux[0]);
  choisir(s, r, r + 1);
  EXPECT_EQ(test::numerosGrille(sel), (std::vector<int>{p.agneaux[0], p.agneaux[1]}));
  EXPECT_EQ(sel->texte(1, 8), "FR4000000101");
  EXPECT_EQ(sel->texte(1, 1), QString::number(p.agnelage));
  EXPECT_EQ(sel->couleurTexte(1, 14), QColor(255, 0, 0));
  EXPECT_EQ(sel->couleurTexte(1, 15), QColor(Qt::black));
  EXPECT_EQ(sel->couleurFond(1, 2), QColor(255, 255, 225));
  EXPECT_EQ(sel->ligne(), 2);
  // The same lamb again, appended; an upward selection or the title row copies nothing.
  choisir(s, r, r);
  choisir(s, r + 1, r);
  choisir(s, 2, 0);
  EXPECT_EQ(test::numerosGrille(sel), (std::vector<int>{p.agneaux[0], p.agneaux[1], p.agneaux[0]}));
  EXPECT_EQ(sel->ligne(), 3);
  // Delete on row 1 empties it and keeps it; the next lambs go after the last row.
  sel->setLigne(1);
  QTest::keyClick(sel, Qt::Key_Delete);
  EXPECT_EQ(sel->lignes(), 4);
  EXPECT_EQ(sel->texte(1, 0), "");
  choisir(s, r + 2, r + 2);
  EXPECT_EQ(sel->lignes(), 5);
  EXPECT_EQ(sel->texte(4, 0), QString::number(p.agneaux[2]));
}

TEST_F(Sevrage, TheLotListItsSiteAndTheLotEditor) {
  const test::OubliFenetres oubli;  // every module's windows for this test only
  app::enregistrerModules();
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  QComboBox* lots = s->lots();
  ASSERT_EQ(lots->count(), 2);
  EXPECT_EQ(lots->itemText(0), "0001 Sevrés");
  EXPECT_EQ(lots->currentText(), "");
  auto* site = test::controle<QLineEdit>(s, "Text_2");
  EXPECT_EQ(site->text(), "");
  ASSERT_TRUE(test::choisir(lots, "0002 Maternité"));
  EXPECT_EQ(site->text(), "Bergerie 1");
  // "+" opens the lot editor; back from it the lots are listed again and the choice is lost.
  ASSERT_TRUE(test::cliquer(s, "CommandPlus_5"));
  EXPECT_TRUE(ui::estChargee("PropAnimLots"));
  EXPECT_EQ(partage::FormAppelante, "PropAnimLots");
  test::ajouterLot(3, "Agnelles");
  ui::decharger("PropAnimLots");
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(s, &activation);
  EXPECT_EQ(lots->count(), 3);
  EXPECT_EQ(lots->currentText(), "");
  EXPECT_EQ(partage::FormAppelante, "");
}

// The lot list is as wide as its widest lot, as a list fitted to its items makes it, on a long
// lot file too; its items and their lot numbers are those of the file.
TEST_F(Sevrage, TheLotListIsAsWideAsItsWidestLot) {
  std::string lots;
  const auto& d = EnrLot::disposition();
  for (int n = 1; n <= 700; ++n) {
    EnrLot l = d.vierge();
    l.NumLot = static_cast<std::int16_t>(n);
    l.NomLot = n == 433 ? "Antenaises à l'engraissement 2017 WW" : n % 2 ? "Brebis en lutte" : "Agnelles";
    lots += d.encoderNeuf(l);
  }
  ASSERT_TRUE(ecrireFichierEntier(chemins::Lots, lots));
  ASSERT_TRUE(ecrireCompteur(compteurs::Lots, 700));
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  QComboBox* liste = s->lots();
  ASSERT_EQ(liste->count(), 700);
  EXPECT_EQ(liste->itemText(432), QStringLiteral("0433 Antenaises à l'engraissement 2017 WW"));
  EXPECT_EQ(liste->itemData(432).toInt(), 433);
  QComboBox memes;
  memes.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  memes.setEditable(true);
  memes.setFont(liste->font());
  memes.setStyle(liste->style());
  for (int i = 0; i < liste->count(); ++i) memes.addItem(liste->itemText(i));
  EXPECT_EQ(liste->sizeHint(), memes.sizeHint());
  EXPECT_EQ(liste->minimumSizeHint(), memes.minimumSizeHint());
}

// --- The weaning ----------------------------------------------------------------------------------------

TEST_F(Sevrage, OneLambOfThreeIsStruckOffItsLitter) {
  const Portee p = portee("FR4000000101", {"00201", "00202", "00203"});
  test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000101");
  const std::string identites = test::octets(chemins::Identites), repro = test::octets(chemins::Repro),
                    agenda = test::octets(chemins::Agenda);
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  choisirAnimaux(s, {p.agneaux[1]});
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_FALSE(ui::estChargee("Repro_Sevrage"));
  // The lamb flagged weaned, every other byte as it was.
  const std::string agneau = enregistrement(chemins::Identites, kIdentite, p.agneaux[1]);
  EXPECT_EQ(agneau, avec<EnrIdentite>(identites.substr(static_cast<std::size_t>((p.agneaux[1] - 1) * kIdentite), kIdentite),
                                      "Sevre", test::Octets().e(1).str()));
  EXPECT_EQ(test::octets(chemins::Identites).size(), identites.size());
  // The two other lambs left in the list, each with its blank.
  const std::string avant = repro.substr(static_cast<std::size_t>((p.agnelage - 1) * kRepro), kRepro);
  EXPECT_EQ(test::octets(chemins::Repro),
            remplacer(repro, kRepro, p.agnelage, avec<EnrRepro>(avant, "IdentitesAgneaux", texte("00201 00203 ", 40))));
  // No event for the dam, no appointment cancelled.
  EXPECT_EQ(test::octets(compteurs::Repro.chemin), std::to_string(p.agnelage) + "\r\n");
  EXPECT_EQ(test::octets(chemins::Agenda), agenda);
}

TEST_F(Sevrage, AWholeLitterGivesTheDamOneWeaning) {
  const Portee p = portee("FR4000000101", {"00201", "00202"});
  const int ancien = test::ajouterEntreeAgenda("01/03/2023", "Repro", "Sevrage", "FR4000000101");
  const int prevu = test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000101");
  test::ajouterEntreeAgenda("01/04/2024", "Repro", "Chaleurs", "FR4000000101");
  test::ajouterEntreeAgenda("01/05/2024", "Repro", "Sevrage", "FR4000000999");
  const std::string agenda = test::octets(chemins::Agenda);
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  choisirAnimaux(s, {p.agneaux[0], p.agneaux[1]});
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  test::saisir(test::controle(s, "MaskEdBoxDateSevrage"), "05032024");
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  EXPECT_TRUE(messages().journal.empty());
  for (int a : p.agneaux) EXPECT_EQ(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(a).Sevre, 1);
  // The lambing lists no lamb any more; the dam's weaning event follows it, with its count.
  EXPECT_EQ(enregistrement(chemins::Repro, kRepro, p.agnelage).substr(static_cast<std::size_t>(test::position<EnrRepro>("IdentitesAgneaux")), 40),
            std::string(40, ' '));
  EXPECT_EQ(test::octets(compteurs::Repro.chemin), std::to_string(p.agnelage + 1) + "\r\n");
  EXPECT_EQ(test::octets(chemins::Repro).size(), static_cast<std::size_t>((p.agnelage + 1) * kRepro));
  EXPECT_EQ(enregistrement(chemins::Repro, kRepro, p.agnelage + 1), evenementSevrage(p.agnelage + 1, p, "05/03/2024"));
  // Her most recent planned weaning cancelled ("@@@" in its kind alone), the others untouched.
  const std::string entree = agenda.substr(static_cast<std::size_t>((prevu - 1) * kAgenda), kAgenda);
  EXPECT_EQ(test::octets(chemins::Agenda), remplacer(agenda, kAgenda, prevu, avec<EnrAgenda>(entree, "Genre", texte("@@@", 20))));
  (void)ancien;
}

TEST_F(Sevrage, TheTwoRefusalsWriteNothing) {
  const Portee p = portee("FR4000000101", {"00201", "00202"});
  const std::string identites = test::octets(chemins::Identites), repro = test::octets(chemins::Repro);
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  test::activer(s);
  // No animal chosen.
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Aucun animal retenu\rEnregistrement impossible");
  // Row 1 emptied by Delete while another row remains: refused too.
  choisirAnimaux(s, {p.agneaux[0], p.agneaux[1]});
  s->grille2()->setLigne(1);
  QTest::keyClick(s->grille2(), Qt::Key_Delete);
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  EXPECT_EQ(messages().journal.back().texte, "Aucun animal retenu\rEnregistrement impossible");
  // No lot: the lot list gets the focus.
  choisirAnimaux(s, {p.agneaux[0]});
  s->grille2()->supprimerLigne(1);
  s->lots()->setCurrentIndex(-1);
  s->lots()->setEditText("");
  // When the message box closes, the desktop hands the keyboard to the window behind the sheet.
  QWidget derriere;
  derriere.show();
  messages().apresMessage = [&derriere] { test::activer(&derriere); };
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  messages().apresMessage = nullptr;
  EXPECT_EQ(messages().journal.back().texte, "LOT\rVous n'avez pas choisi de Lot d'appartenance");
  test::traiterEvenements();
  EXPECT_EQ(QApplication::activeWindow(), s);
  EXPECT_EQ(QApplication::focusWidget(), s->lots());
  EXPECT_EQ(test::octets(chemins::Identites), identites);
  EXPECT_EQ(test::octets(chemins::Repro), repro);
  EXPECT_TRUE(ui::estChargee("Repro_Sevrage"));
  // A lot typed will do, and an emptied date box gives its empty text.
  s->lots()->setEditText("0009 Tapé");
  s->findChild<ui::BoiteMasquee*>("MaskEdBoxDateSevrage")->vider();
  choisirAnimaux(s, {p.agneaux[1]});
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  EXPECT_EQ(messages().journal.size(), 3u);
  EXPECT_EQ(enregistrement(chemins::Repro, kRepro, p.agnelage + 1), evenementSevrage(p.agnelage + 1, p, "__/__/____"));
}

TEST_F(Sevrage, ALitterAlreadyWeanedOrALambGivenTwiceGivesNoSecondWeaning) {
  // The lambing's list already empty (its lambs weaned on the event sheet), and a litter of one whose
  // lamb is chosen twice.
  const Portee vide = portee("FR4000000101", {});
  const int agneauVide = agneau("FR4000000211", "FR4000000101", "01/01/2024");
  const Portee un = portee("FR4000000102", {"00221"});
  test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000101");
  test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000102");
  test::ajouterEntreeAgenda("01/03/2023", "Repro", "Sevrage", "FR4000000102");
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->grille1()->texte(ligneDe(s, agneauVide), 1), QString::number(vide.agnelage));
  choisirAnimaux(s, {agneauVide, un.agneaux[0], un.agneaux[0]});
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(agneauVide).Sevre, 1);
  // One weaning event, for the litter whose last lamb was struck off; one appointment cancelled.
  EXPECT_EQ(lireCompteur(compteurs::Repro), un.agnelage + 1);
  EXPECT_EQ(FichierEnregistrements<EnrRepro>(chemins::Repro).lire(un.agnelage + 1).NumNational, "FR4000000102");
  const auto agenda = FichierEnregistrements<EnrAgenda>(chemins::Agenda).lireJusqua(3);
  // The most recent entry is the one of the highest number, whatever its date.
  EXPECT_EQ(agenda[0].Genre, "Repro");
  EXPECT_EQ(agenda[1].Genre, "Repro");
  EXPECT_EQ(agenda[2].Genre, "@@@");
}

TEST_F(Sevrage, ARowNamingNoLambingFlagsTheLambAlone) {
  const Portee p = portee("FR4000000101", {"00201", "00202"});
  const int pasUnAgnelage = test::ajouterEvenementRepro(test::evenementRepro(p.mere, "FR4000000101", 1, "01/05/2024", "18/05/2024"));
  auto efface = test::evenementRepro(p.mere, "@@@", 9, "01/05/2024", "01/07/2024");
  efface.IdentitesAgneaux = "00202 ";
  const int supprime = test::ajouterEvenementRepro(efface);
  const int etranger = agneau("FR4000000299", "FR4000000101", "01/01/2024");  // not in the litter's list
  test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000101");
  const std::string repro = test::octets(chemins::Repro), agenda = test::octets(chemins::Agenda);
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  choisirAnimaux(s, {p.agneaux[0], p.agneaux[1], etranger, etranger, etranger});
  ui::Grille* sel = s->grille2();
  // Column 1: empty, an event that is no lambing, the dam's lambing (which does not list this
  // lamb), a deleted lambing, past the count; and a row that names no animal.
  EXPECT_EQ(sel->texte(3, 1), QString::number(p.agnelage));
  sel->setTexte(1, 1, "");
  sel->setTexte(2, 1, QString::number(pasUnAgnelage));
  sel->setTexte(4, 1, QString::number(supprime));
  sel->setTexte(5, 1, QString::number(supprime + 5));
  sel->setLignes(7);
  sel->setTexte(6, 0, "999");
  sel->setTexte(6, 1, QString::number(p.agnelage));
  sel->setTexte(6, 2, "FR4000000999");
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  EXPECT_TRUE(messages().journal.empty());
  for (int a : {p.agneaux[0], p.agneaux[1], etranger})
    EXPECT_EQ(FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(a).Sevre, 1) << a;
  EXPECT_EQ(lireCompteur(compteurs::Identites), etranger);
  EXPECT_EQ(test::octets(chemins::Repro), repro);
  EXPECT_EQ(test::octets(chemins::Agenda), agenda);
}

TEST_F(Sevrage, SlotsThatAreNoNumberAreDroppedByTheFirstWeaning) {
  Portee p = portee("FR4000000101", {"00201"});
  FichierEnregistrements<EnrRepro> f{chemins::Repro};
  EnrRepro e = f.lire(p.agnelage);
  e.IdentitesAgneaux = "00201 ABCDE 00000 00202 ";
  f.ecrire(p.agnelage, e);
  p.agneaux.push_back(agneau("FR4000000202", "FR4000000101", "01/01/2024"));
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  choisirAnimaux(s, {p.agneaux[0]});
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  EXPECT_EQ(f.lire(p.agnelage).IdentitesAgneaux, "00202");
  EXPECT_EQ(lireCompteur(compteurs::Repro), p.agnelage);
}

TEST_F(Sevrage, AFullRepro_ficRefusesTheWeaningBeforeAnyWrite) {
  const Portee p = portee("FR4000000101", {"00201"});
  const std::string identites = test::octets(chemins::Identites), repro = test::octets(chemins::Repro);
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  choisirAnimaux(s, {p.agneaux[0]});
  ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
  ASSERT_TRUE(ecrireCompteur(compteurs::Repro, kNumeroMax));
  ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("est plein"));
  EXPECT_EQ(test::octets(chemins::Identites), identites);
  EXPECT_EQ(test::octets(chemins::Repro), repro);
  EXPECT_TRUE(ui::estChargee("Repro_Sevrage"));
}

// A power cut before any write of a weaning of two litters: at the next start the folder is as before
// it or as after it.
TEST_F(Sevrage, APowerCutBeforeAnyWriteOfTheWeaningLeavesTheFolderAsBeforeItOrAfterIt) {
  const Portee p = portee("FR4000000101", {"00201"});
  const Portee r = portee("FR4000000102", {"00202", "00203"});
  test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000101");
  Repro_Sevrage* s = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        s = ouvrir();
        ASSERT_TRUE(s);
        choisirAnimaux(s, {p.agneaux[0], r.agneaux[1]});
        ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
      },
      [&] { test::cliquer(s, "CommandSevrage"); },
      [] {
        test::traiterEvenements();
        ui::dechargerTout();
      });
  EXPECT_GE(bilan.ecritures, 6);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(Sevrage, AWeaningStoppedByAFullDiskIsCompletedByTheNextClick) {
  // Two litters: the first whole (its lamb, its list, the appointment, the dam's event and count),
  // the second lamb of the other one (its lamb and list).
  const Portee p = portee("FR4000000101", {"00201"});
  const Portee r = portee("FR4000000102", {"00202", "00203"});
  test::ajouterEntreeAgenda("01/03/2024", "Repro", "Sevrage", "FR4000000101");
  const std::string depart[] = {test::octets(chemins::Identites), test::octets(chemins::Repro), test::octets(chemins::Agenda),
                                test::octets(compteurs::Repro.chemin)};
  const auto remettre = [&] {
    test::poser(chemins::Identites, depart[0]);
    test::poser(chemins::Repro, depart[1]);
    test::poser(chemins::Agenda, depart[2]);
    test::poser(compteurs::Repro.chemin, depart[3]);
  };
  const auto sevrer = [&](Repro_Sevrage* s) {
    choisirAnimaux(s, {p.agneaux[0], r.agneaux[1]});
    ASSERT_TRUE(test::choisir(s->lots(), "0001 Sevrés"));
    ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
  };
  // The files of one sound weaning.
  Repro_Sevrage* s = ouvrir();
  ASSERT_TRUE(s);
  essai::echouerALEcriture(0);
  sevrer(s);
  const int ecritures = essai::ecrituresComptees();
  ASSERT_TRUE(messages().journal.empty());
  const std::string sain[] = {test::octets(chemins::Identites), test::octets(chemins::Repro), test::octets(chemins::Agenda),
                              test::octets(compteurs::Repro.chemin)};
  ASSERT_GE(ecritures, 6);

  for (int k = 1; k <= ecritures; ++k) {
    remettre();
    test::traiterEvenements();
    s = ouvrir();
    ASSERT_TRUE(s);
    messages().journal.clear();
    essai::echouerALEcriture(k);
    sevrer(s);
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u) << k;
    const QString m = messages().journal[0].texte;
    EXPECT_TRUE(m.contains("Un nouveau clic sur « Enregistrer le sevrage » achève ce sevrage.")) << k;
    if (k > 1) {
      EXPECT_TRUE(m.contains("reste sevré") || m.contains("restent sevrés")) << k << qPrintable(m);
    }
    // No count names a record not written.
    EXPECT_LE(static_cast<std::uint64_t>(lireCompteur(compteurs::Repro)) * kRepro, test::octets(chemins::Repro).size()) << k;
    EXPECT_TRUE(ui::estChargee("Repro_Sevrage")) << k;
    ASSERT_TRUE(test::cliquer(s, "CommandSevrage"));
    test::traiterEvenements();
    EXPECT_EQ(messages().journal.size(), 1u) << k;
    EXPECT_FALSE(ui::estChargee("Repro_Sevrage")) << k;
    EXPECT_EQ(test::octets(chemins::Identites), sain[0]) << k;
    EXPECT_EQ(test::octets(chemins::Repro), sain[1]) << k;
    EXPECT_EQ(test::octets(chemins::Agenda), sain[2]) << k;
    EXPECT_EQ(lireCompteur(compteurs::Repro), r.agnelage + 1) << k;
  }
}

}  // namespace
}  // namespace korvel
