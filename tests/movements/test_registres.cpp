// The four registers of the lots window driven offscreen on small farms, with the lots window
// loaded: the head counts by lot and category, the lot movements, the parcels' and the buildings'
// occupation over the lots window's period; their grids, colours and printed text.
#include <QFontMetricsF>
#include <QGroupBox>
#include <QScrollBar>
#include <map>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrRotCulture.h"
#include "EnrTiers.h"
#include "EssaiMouvements.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Impression.h"
#include "Impressions.h"
#include "Lisibilite.h"
#include "Listes.h"
#include "Lots.h"
#include "Mouvements.h"
#include "MvtsBatHisto.h"
#include "MvtsCateg.h"
#include "MvtsLotsHisto.h"
#include "MvtsParcHisto.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Dates.h"
#include "LignesEnregistrements.h"
#include "RegistresMouvements.h"

namespace korvel {
namespace {

using mouvements::FenetreRegistresImprimes;
using mouvements::Mouvements;

const QColor kJauneRegistre(255, 255, 225);
const QColor kBlancRegistre(255, 255, 255);
const char* const kSansDate = "__/__/____";

class Registres : public test::EssaiMouvements {
 protected:
  Registres() {
    std::vector<ValeurParametre> v(19, ValeurParametre::texte(""));
    v[0] = ValeurParametre::texte("GAEC du Causse");
    v[1] = ValeurParametre::texte("012345678");
    v[3] = ValeurParametre::texte("Le Bourg");
    v[4] = ValeurParametre::texte("12000");
    v[5] = ValeurParametre::texte("Rodez");
    EXPECT_TRUE(ecrireParametres("\\ExplAdmin.fic", v).ok);
  }

  // The parcels and the buildings register in turn, each opened, handed to `verifier` with its
  // grid's source and the register's columns `parcelles` or `batiments`, then unloaded.
  void pourChaqueOccupation(const std::vector<int>& parcelles, const std::vector<int>& batiments,
                            const std::function<void(FenetreRegistresImprimes& r, const ui::SourceLignes& source,
                                                     const std::vector<int>& colonnes)>& verifier) {
    for (const auto& [nom, colonnes] :
         {std::pair{"Mvts_Parc_Histo", parcelles}, std::pair{"Mvts_Bat_Histo", batiments}}) {
      SCOPED_TRACE(nom);
      FenetreRegistresImprimes* r = ouvrirRegistre(nom);
      ASSERT_TRUE(r);
      const ui::SourceLignes* source = r->grille()->modele().source();
      ASSERT_TRUE(source);
      verifier(*r, *source, colonnes);
      ui::decharger(nom);
    }
  }

  // The lots window with its period, then the register `nom` opened from its menu "Registres".
  FenetreRegistresImprimes* ouvrirRegistre(const char* nom, const std::string& debut = "01/06/2024",
                                  const std::string& fin = "15/03/2025") {
    Mouvements* m = lots();
    periode(debut, fin);
    const std::map<std::string, const char*> items = {{"Mvts_Categ", "MenuRegistreCateg"},
                                                      {"Mvts_Lots_Histo", "MenuRegistreLots"},
                                                      {"Mvts_Parc_Histo", "MenuRegistreParcelles"},
                                                      {"Mvts_Bat_Histo", "MenuRegistreBatiments"}};
    QAction* item = test::action(m, items.at(nom));
    EXPECT_TRUE(item && item->isEnabled()) << nom;
    if (item) item->trigger();
    test::traiterEvenements();
    auto* r = qobject_cast<FenetreRegistresImprimes*>(ui::fenetre(nom));
    EXPECT_TRUE(r) << nom;
    return r;
  }
  Mouvements* lots() {
    if (auto* m = qobject_cast<Mouvements*>(ui::fenetre("Mouvements"))) return m;
    return ouvrir();
  }
  void periode(const std::string& debut, const std::string& fin) {
    Mouvements* m = lots();
    for (auto [nom, texte] : {std::pair{"MaskEdBoxDate_0", debut}, std::pair{"MaskEdBoxDate_1", fin}}) {
      auto* boite = test::controle<ui::BoiteMasquee>(m, nom);
      if (texte == kSansDate) boite->vider();
      else boite->setTexteOuVider(QString::fromStdString(texte));
      EXPECT_EQ(boite->texte().toStdString(), texte);
    }
  }

  static int animal(const std::string& numero, const std::string& lot, const std::string& categorie,
                    const std::string& statut = " ") {
    test::Animal a = test::animalVierge(numero);
    a.identite.Lot = lot;
    a.identite.Categorie = categorie;
    a.identite.Statut = statut;
    return test::ajouterAnimal(a);
  }
  static void supprimerLot(int n) {
    FichierEnregistrements<EnrLot> f("\\Identite\\Lots.fic");
    EnrLot r = f.lire(n);
    r.NomLot = "@@@" + r.NomLot;
    ASSERT_TRUE(f.ecrire(n, r));
  }
  static int sejour(int lot, const std::string& nom, const std::string& parcelle, const std::string& batiment,
                    const std::string& du, const std::string& au, const std::string& observation = "") {
    EnrLot s = EnrLot::disposition().vierge();
    s.NumLot = static_cast<std::int16_t>(lot);
    s.NomLot = nom;
    s.Localisation1 = parcelle;
    s.Localisation2 = batiment;
    s.Du = du;
    s.Au = au;
    s.Observation = observation;
    return test::ajouterSejour(s);
  }
  static int culture(int parcelle, int ilot, const std::string& nom, const std::string& superficie,
                     const std::string& plante, const std::string& du, const std::string& au,
                     const std::string& observation = "") {
    int n = 0;
    EXPECT_TRUE(prochainNumero(compteurs::RotCultures, n));
    EnrRotCulture c = EnrRotCulture::disposition().vierge();
    c.NumEnr = static_cast<std::int16_t>(n);
    c.NumParcelle = static_cast<std::int16_t>(parcelle);
    c.Ilot = static_cast<std::int16_t>(ilot);
    c.Parcelle = nom;
    c.Superficie = superficie;
    c.Culture = plante;
    c.Du = du;
    c.Au = au;
    c.Observation = observation;
    EXPECT_TRUE(FichierEnregistrements<EnrRotCulture>(std::string(compteurs::RotCultures.fichier)).ecrire(n, c));
    EXPECT_TRUE(ecrireCompteur(compteurs::RotCultures, n));
    return n;
  }
  // A building with its reference, surface and place.
  static int batiment(const std::string& libelle, const std::string& reference, const std::string& surface,
                      const std::string& place) {
    const int n = test::ajouterCarte(compteurs::ExplBat, libelle);
    FichierEnregistrements<EnrTiers> f{std::string(compteurs::ExplBat.fichier)};
    EnrTiers t = f.lire(n);
    t.Reference = reference;
    t.CodePostal = surface;
    t.Nom = place;
    EXPECT_TRUE(f.ecrire(n, t));
    return n;
  }

  static QStringList cellules(ui::Grille* g, int ligne) { return test::EssaiMouvements::ligne(g, ligne); }
  // The rows whose cells are shaded yellow across the grid, and those left white.
  static void ombrage(ui::Grille* g, const std::vector<bool>& jaunes) {
    ASSERT_EQ(g->lignes(), static_cast<int>(jaunes.size()) + 1);
    for (int r = 1; r < g->lignes(); ++r)
      for (int c = 0; c < g->colonnes(); ++c)
        EXPECT_EQ(g->couleurFond(r, c), jaunes[static_cast<std::size_t>(r - 1)] ? kJauneRegistre : kBlancRegistre)
            << "row " << r << " column " << c;
  }
  static void largeursAuMoins(ui::Grille* g, const std::vector<int>& largeurs) {
    ASSERT_EQ(g->colonnes(), static_cast<int>(largeurs.size()));
    for (int c = 0; c < g->colonnes(); ++c) {
      if (largeurs[static_cast<std::size_t>(c)] == 0) EXPECT_EQ(g->largeurColonne(c), 0) << c;
      else EXPECT_GE(g->largeurColonne(c), largeurs[static_cast<std::size_t>(c)]) << c;
    }
  }
  static QString imprimer(FenetreRegistresImprimes* r) {
    return test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(r, "MenuImpr")); });
  }
};

// --- Head counts by lot and category -------------------------------------------------------------

TEST_F(Registres, HeadCountsCountThePresentAnimalsOfEachLotByCategory) {
  test::ajouterLot("Brebis", "", "", "", "  Hiver au chaud ");  // 1
  test::ajouterLot("Agnelles");                                 // 2
  test::ajouterLot("  Béliers ");                               // 3
  test::ajouterLot("Vieux lot");                                // 4, deleted below
  test::ajouterLot("Brebis");                                   // 5, the same name as lot 1
  supprimerLot(4);
  animal("FR1", "0001 Brebis", "Brebis lait");
  animal("FR2", " 0001 Brebis  ", "  Brebis lait ");
  animal("FR3", "0001 Brebis", "Brebis viande");
  animal("FR4", "0001 Brebis", "Brebis lait", "S");       // exited
  animal("@@@FR5", "0001 Brebis", "Brebis lait");         // deleted
  animal("FR6", "0001 Brebis", "Chèvres");                // a category without a column
  animal("FR7", "0001 Brebis", "");
  animal("FR8", "0002 Agnelles", "Agnelles Repro");
  animal("FR9", "0002 agnelles", "Agnelles Repro");       // another letter case
  animal("FR10", "0002 Agnelles", "agnelles repro");
  animal("FR11", "0003 Béliers", "Béliers");
  animal("FR12", "0004 Vieux lot", "Moutons");            // a deleted lot
  animal("FR13", "0005 Brebis taries", "Moutons");        // lot 5 renamed since
  animal("FR14", "0005 Brebis", "Moutons");

  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Categ");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windowTitle(), "Trevane - Korvel - Animaux sur l'exploitation (Effectifs  par Lots et Catégories)" +
                                  partage::SuffixeTitre);
  EXPECT_EQ(r->cadre()->title(), "Situation au 15/03/2025");
  ui::Grille* g = r->grille();
  // The seven categories of the first start, in alphabetical order; two columns left empty.
  EXPECT_EQ(cellules(g, 0), (QStringList{"", "N° Lot", "Nom Lot", "Agneaux < 1 an", "Agneaux < 60 jours",
                                         "Agnelles Repro", "Béliers", "Brebis lait", "Brebis viande", "Moutons", "",
                                         "", "TOTAL", ""}));
  ASSERT_EQ(g->lignes(), 6);
  // Names in descending order; of the two "Brebis", the later lot first.
  EXPECT_EQ(cellules(g, 1), (QStringList{"5", "0005", "Brebis", "", "", "", "", "", "", "1", "", "", "1", ""}));
  EXPECT_EQ(cellules(g, 2),
            (QStringList{"1", "0001", "Brebis", "", "", "", "", "2", "1", "", "", "", "3", "Hiver au chaud"}));
  EXPECT_EQ(cellules(g, 3), (QStringList{"3", "0003", "Béliers", "", "", "", "1", "", "", "", "", "", "1", ""}));
  EXPECT_EQ(cellules(g, 4), (QStringList{"2", "0002", "Agnelles", "", "", "1", "", "", "", "", "", "", "1", ""}));
  EXPECT_EQ(cellules(g, 5), (QStringList{"", "", "TOTAL", "", "", "1", "1", "2", "1", "1", "", "", "6", ""}));
  ombrage(g, {true, false, true, false, true});
  largeursAuMoins(g, {0, 500, 2000, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 0});
  // Built once: a new animal shows only when the register is opened again.
  animal("FR15", "0003 Béliers", "Béliers");
  ouvrirRegistre("Mvts_Categ");
  EXPECT_EQ(g->texte(3, 6), "1");
  ui::decharger("Mvts_Categ");
  r = ouvrirRegistre("Mvts_Categ");
  EXPECT_EQ(r->grille()->texte(3, 6), "2");
}

TEST_F(Registres, HeadCountsGiveColumnsToTheFirstNineCategoriesOnly) {
  std::vector<EnrProposition> liste;
  int n = 0;
  for (const char* c : {"Jeunes", "Agneaux", "Chèvres", "Boucs", "Ecrins", "Daims", "Faons", "Gazelles", "Hardes", "Brebis"})
    liste.push_back(ligneListe(c, "0.10", ++n));
  ASSERT_TRUE(ecrireListe(chemins::Categories, liste));
  test::ajouterLot("Troupeau");
  animal("FR1", "0001 Troupeau", "Jeunes");  // the tenth in alphabetical order
  animal("FR2", "0001 Troupeau", "Hardes");
  animal("FR3", "0001 Troupeau", "Agneaux");
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Categ");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  EXPECT_EQ(cellules(g, 0), (QStringList{"", "N° Lot", "Nom Lot", "Agneaux", "Boucs", "Brebis", "Chèvres", "Daims",
                                         "Ecrins", "Faons", "Gazelles", "Hardes", "TOTAL", ""}));
  EXPECT_EQ(cellules(g, 1), (QStringList{"1", "0001", "Troupeau", "1", "", "", "", "", "", "", "", "1", "2", ""}));
  EXPECT_EQ(cellules(g, 2), (QStringList{"", "", "TOTAL", "1", "", "", "", "", "", "", "", "1", "2", ""}));

  // A label beginning with a blank ends the list, whatever follows it.
  ui::decharger("Mvts_Categ");
  ASSERT_TRUE(ecrireListe(chemins::Categories, {ligneListe("Brebis", "0.25", 1), ligneListe(" Cachée", "0.25", 2),
                                                ligneListe("Agneaux", "0.05", 3)}));
  // Columns without a title count no animal, not even one without a category.
  animal("FR4", "0001 Troupeau", "");
  r = ouvrirRegistre("Mvts_Categ");
  EXPECT_EQ(cellules(r->grille(), 0), (QStringList{"", "N° Lot", "Nom Lot", "Brebis", "", "", "", "", "", "", "", "",
                                                   "TOTAL", ""}));
  EXPECT_EQ(cellules(r->grille(), 1), (QStringList{"1", "0001", "Troupeau", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(Registres, HeadCountsWithoutLotShowTheTitlesAnEmptyRowAndTheTotalRow) {
  animal("FR1", "0001 Brebis", "Brebis lait");
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Categ");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(cellules(g, 1), QStringList(14, ""));
  EXPECT_EQ(cellules(g, 2), (QStringList{"", "", "TOTAL", "", "", "", "", "", "", "", "", "", "", ""}));
  ombrage(g, {true, false});
}

TEST_F(Registres, HeadCountsPrintTheRegisterOfTodayAndKeepTheCellsPadded) {
  for (int i = 1; i <= 60; ++i) test::ajouterLot("Lot " + std::to_string(100 + i), "", "", "", i == 60 ? "Remarque du lot" : "");
  animal("FR1", "0060 Lot 160", "Brebis lait");
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Categ");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  ASSERT_EQ(g->lignes(), 62);
  ASSERT_EQ(g->texte(1, 2), "Lot 160");

  // A cancelled dialog prints nothing, says nothing and leaves the cells as they were.
  auto ancien = ui::installerServiceImpression(std::make_unique<ui::ImpressionAnnulee>());
  ASSERT_TRUE(test::cliquer(r, "MenuImpr"));
  ui::installerServiceImpression(std::move(ancien));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(g->texte(1, 2), "Lot 160");

  const QString texte = imprimer(r);
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << texte.toStdString();
  for (int p = 0; p < 2; ++p) {
    const QString page = pages[p].simplified();
    EXPECT_TRUE(page.contains("Registre des Mouvements d'animaux (Lots et Catégories) - 15/03/2025")) << page.toStdString();
    EXPECT_TRUE(page.contains("GAEC du Causse - N° exploitation : 012345678 Le Bourg 12000 Rodez"));
    EXPECT_TRUE(page.contains(QString("Page %1").arg(p + 1)));
    EXPECT_EQ(test::occurrences(page, "Nom Lot"), 1);
    EXPECT_EQ(test::occurrences(page, "Brebis lait"), 1);
  }
  EXPECT_TRUE(pages[0].contains("Remarque du lot"));  // the remark, in its column without title
  EXPECT_TRUE(pages[1].contains("TOTAL"));
  // The printed cells stay lengthened to ten characters; column 0 is left as it was.
  EXPECT_EQ(g->texte(1, 2), "Lot 160   ");
  EXPECT_EQ(g->texte(1, 7), "1         ");
  EXPECT_EQ(g->texte(1, 3), "          ");
  EXPECT_EQ(g->texte(0, 1), "N° Lot    ");
  EXPECT_EQ(g->texte(1, 13), "Remarque du lot");
  EXPECT_EQ(g->texte(1, 0), "60");
  // A second print prints the same texts.
  EXPECT_EQ(imprimer(r), texte);
}

// --- Lot movements -------------------------------------------------------------------------------

TEST_F(Registres, LotMovementsListTheStaysOverlappingThePeriod) {
  // Stays of lot 1, and the period's boxes: which stays the register lists.
  test::ajouterLot(1, "Brebis");
  const int finJanvier = sejour(1, "Brebis", "La Combe", "", "01/01/2025", "31/01/2025");
  const int finPremier = sejour(1, "Brebis", "", "", "01/01/2025", "01/02/2025");
  const int debutDernier = sejour(1, "Brebis", "", "", "28/02/2025", "10/03/2025");
  const int debutApres = sejour(1, "Brebis", "", "", "01/03/2025", "10/03/2025");
  const int ouvertAvant = sejour(1, "Brebis", "", "", "01/01/2000", kSansDate);
  const int ouvertBlanc = sejour(1, "Brebis", "", "", "01/01/2000", "          ");
  const int ouvertApres = sejour(1, "Brebis", "", "", "01/03/2025", kSansDate);
  const int debutVide = sejour(1, "Brebis", "", "", "          ", "15/02/2025");
  struct Cas {
    const char* debut;
    const char* fin;
    std::vector<int> listes;
  };
  const Cas cas[] = {
      {"01/02/2025", "28/02/2025", {finPremier, debutDernier, ouvertAvant, ouvertBlanc, debutVide}},
      {kSansDate, "28/02/2025", {ouvertAvant, ouvertBlanc}},  // an empty beginning keeps the open stays only
      {"01/02/2025", kSansDate,
       {finPremier, debutDernier, debutApres, ouvertAvant, ouvertBlanc, ouvertApres, debutVide}},
      {"01/01/2025", "31/01/2025", {finJanvier, finPremier, ouvertAvant, ouvertBlanc, debutVide}},
  };
  for (const Cas& c : cas) {
    FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo", c.debut, c.fin);
    ASSERT_TRUE(r);
    ui::Grille* g = r->grille();
    std::vector<int> listes;
    for (int l = 1; l < g->lignes(); ++l) listes.push_back(g->texte(l, 0).toInt());
    EXPECT_EQ(listes, c.listes) << c.debut << " - " << c.fin;
    ui::decharger("Mvts_Lots_Histo");
  }
}

TEST_F(Registres, LotMovementsWithoutStayInThePeriodShowOneEmptyShadedRow) {
  test::ajouterLot(1, "Brebis");
  sejour(1, "Brebis", "La Combe", "", "01/01/2025", "31/01/2025");
  for (bool avecLot : {true, false}) {
    if (!avecLot) supprimerLot(1);
    ui::decharger("Mouvements");
    FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo", avecLot ? "01/01/1990" : "01/01/2025", avecLot ? "31/12/1990" : "31/12/2025");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->grille()->lignes(), 2);
    EXPECT_EQ(cellules(r->grille(), 1), QStringList(8, ""));
    ombrage(r->grille(), {true});
  }
}

TEST_F(Registres, LotMovementsGroupTheStaysByLotAndHideRepeatedNumbersAndNames) {
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Agnelles");
  test::ajouterLot(3, "Agnelles");
  test::ajouterLot(4, "Vieux lot");
  supprimerLot(4);
  const int a = sejour(3, "Agnelles", "Le Pré Haut", "Tunnel", "01/09/2024", kSansDate, "  Au pré ");
  const int b = sejour(1, "  Brebis ", "La Combe", "Bergerie 1", "01/07/2024", "31/08/2024");
  const int c = sejour(2, "Agnelles", "", "Bergerie 1", "01/07/2024", kSansDate);
  const int d = sejour(1, "Brebis", "Les Vergnes", "", "01/09/2024", "30/11/2024");
  sejour(1, "@@@", "Les Vergnes", "", "01/09/2024", "30/11/2024");  // deleted
  sejour(4, "Vieux lot", "", "", "01/09/2024", kSansDate);               // lot gone from the lots grid
  const int e = sejour(1, "Brebis", "Le Pré Haut", "", "01/12/2024", kSansDate);
  sejour(1, "Brebis", "", "", "01/01/2020", "31/12/2020");  // before the period

  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windowTitle(), "Trevane - Korvel - Mouvements de Lots (historique)" + partage::SuffixeTitre);
  ui::Grille* g = r->grille();
  EXPECT_EQ(cellules(g, 0), (QStringList{"", "N° Lot", "Nom du Lot", "Localisation 1", "Localisation 2", "Du", "Au",
                                         "Observation"}));
  largeursAuMoins(g, {0, 500, 2000, 2000, 2000, 1000, 1000, 2000});
  ASSERT_EQ(g->lignes(), 6);
  // Lot 1 first (the lots grid shows 3, 2, 1), its stays in recording order; then lots 2 and 3.
  // A stay still open shows its empty end empty.
  EXPECT_EQ(cellules(g, 1), (QStringList{QString::number(b), "0001", "Brebis", "La Combe", "Bergerie 1", "01/07/2024",
                                         "31/08/2024", ""}));
  EXPECT_EQ(cellules(g, 2), (QStringList{QString::number(d), "0001", "Brebis", "Les Vergnes", "", "01/09/2024",
                                         "30/11/2024", ""}));
  EXPECT_EQ(cellules(g, 3),
            (QStringList{QString::number(e), "0001", "Brebis", "Le Pré Haut", "", "01/12/2024", "", ""}));
  EXPECT_EQ(cellules(g, 4),
            (QStringList{QString::number(c), "0002", "Agnelles", "", "Bergerie 1", "01/07/2024", "", ""}));
  EXPECT_EQ(cellules(g, 5), (QStringList{QString::number(a), "0003", "Agnelles", "Le Pré Haut", "Tunnel", "01/09/2024",
                                         "", "Au pré"}));
  // A number or a name equal to the row above's is white; the second lot named "Agnelles" hides
  // its name on its first row too.
  const bool blancs[6][2] = {{}, {false, false}, {true, true}, {true, true}, {false, false}, {false, true}};
  for (int l = 1; l < 6; ++l)
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(g->couleurTexte(l, 1 + k), blancs[l][k] ? QColor(Qt::white) : QColor(Qt::black)) << l << "," << 1 + k;
  EXPECT_EQ(g->couleurTexte(2, 3), QColor(Qt::black));
  ombrage(g, {true, false, true, false, true});
  // The walk over the lots grid left its current cell on column 1 of its last row.
  ui::Grille* gl = lots()->grille();
  EXPECT_EQ(gl->ligne(), gl->lignes() - 1);
  EXPECT_EQ(gl->colonne(), 1);

  // Built once: another period in the lots window and the item again show the same rows.
  ouvrirRegistre("Mvts_Lots_Histo", "01/01/2020", "31/12/2020");
  EXPECT_EQ(g->lignes(), 6);
}

// The walk over the lots grid puts its current cell on its last row without scrolling it: the lots
// window shows the rows it showed, and paints no screen of other rows while the register opens.
TEST_F(Registres, LotMovementsLeaveTheLotsWindowScrolledAsItWas) {
  for (int n = 1; n <= 80; ++n) test::ajouterLot(n, "Lot " + std::to_string(n));
  ui::Grille* gl = lots()->grille();
  ASSERT_GT(gl->lignes(), 60);
  gl->verticalScrollBar()->setValue(3);
  test::traiterEvenements();
  ASSERT_EQ(gl->verticalScrollBar()->value(), 3) << "the lots grid scrolls";
  ASSERT_TRUE(ouvrirRegistre("Mvts_Lots_Histo"));
  test::traiterEvenements();
  EXPECT_EQ(gl->ligne(), gl->lignes() - 1);
  EXPECT_EQ(gl->colonne(), 1);
  EXPECT_EQ(gl->verticalScrollBar()->value(), 3);
}

// Each stay shows its own remark, however the remarks of the stays before it ran: the same one
// again, another, a blank one between, the same text with other blanks around it.
TEST_F(Registres, LotMovementsShowEachStaysRemarkWhateverTheRemarksBefore) {
  test::ajouterLot(1, "Brebis");
  const std::vector<std::pair<std::string, QString>> remarques = {
      {"Foin", "Foin"},    {"Foin", "Foin"}, {"", ""},
      {"Eau", "Eau"},      {"Foin", "Foin"}, {"", ""},
      {"  Foin ", "Foin"}, {"Eau", "Eau"},   {"Foin au bac", "Foin au bac"},
      {"Foin", "Foin"}};
  std::vector<int> numeros;
  for (const auto& [stockee, montree] : remarques)
    numeros.push_back(sejour(1, "Brebis", "La Combe", "", "01/07/2024", kSansDate, stockee));
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  ASSERT_EQ(g->lignes(), static_cast<int>(remarques.size()) + 1);
  for (std::size_t k = 0; k < remarques.size(); ++k) {
    const int l = static_cast<int>(k) + 1;
    EXPECT_EQ(g->texte(l, 0), QString::number(numeros[k])) << l;
    EXPECT_EQ(g->texte(l, 7), remarques[k].second) << l;
  }
  EXPECT_TRUE(test::cellulesCoupees(*g).isEmpty());
}

// The register lists the lots the lots grid shows, a row a save rewrote as it now shows it: the
// row of lot 2 rewritten with the record of a lot numbered 1 lists lot 1's stays twice, lot 2's none.
TEST_F(Registres, LotMovementsFollowTheRowsOfTheLotsGridAsTheyNowShow) {
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Agnelles");
  const int a = sejour(1, "Brebis", "La Combe", "", "01/07/2024", kSansDate);
  sejour(2, "Agnelles", "", "Bergerie 1", "01/07/2024", kSansDate);
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->grille()->lignes(), 3);
  ui::decharger("Mvts_Lots_Histo");

  ui::Grille* gl = lots()->grille();
  int ligne = 0;
  for (int l = 1; l < gl->lignes(); ++l)
    if (gl->texte(l, 1) == "0002") ligne = l;
  ASSERT_GE(ligne, 1);
  EnrLot renumerote = FichierEnregistrements<EnrLot>(chemins::Lots).lire(gl->numero(ligne));
  renumerote.NumLot = 1;
  lots()->reecrireLigneLot(gl->numero(ligne), renumerote);
  ASSERT_EQ(gl->texte(ligne, 1), "0001");
  r = ouvrirRegistre("Mvts_Lots_Histo");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(cellules(g, 1)[0], QString::number(a));
  EXPECT_EQ(cellules(g, 2)[0], QString::number(a));
}

TEST_F(Registres, LotMovementsPrintThePeriodOfTheBoxesAndLeaveTheHiddenCellsBlank) {
  test::ajouterLot(1, "Brebis");
  test::ajouterLot(2, "Agnelles");
  for (int i = 0; i < 100; ++i) sejour(1, "Brebis", "Parcelle " + std::to_string(i), "", "01/07/2024", kSansDate);
  for (int i = 0; i < 19; ++i) sejour(2, "Agnelles", "Pré " + std::to_string(i), "", "01/07/2024", kSansDate);
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  ASSERT_EQ(g->lignes(), 120);
  // The title reads the boxes as they stand when printing.
  periode("01/01/2024", kSansDate);
  const QString texte = imprimer(r);
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3) << texte.toStdString();
  for (int p = 0; p < 3; ++p) {
    const QString page = pages[p].simplified();
    EXPECT_TRUE(page.contains("Registre des Mouvements de Lots d'animaux - du 01/01/2024 au __/__/____"))
        << page.toStdString();
    EXPECT_FALSE(page.contains("15/03/2025")) << "no date of the day";
    EXPECT_TRUE(page.contains("GAEC du Causse - N° exploitation : 012345678"));
    EXPECT_TRUE(page.contains(QString("Page %1").arg(p + 1)));
    EXPECT_EQ(test::occurrences(page, "Nom du Lot"), 1);
    // The stays are open: their empty ends print empty, the empty box only in the title.
    EXPECT_EQ(test::occurrences(page, "__/__/____"), 1) << page.toStdString();
  }
  // Each lot's number and name print on its first row only.
  EXPECT_EQ(test::occurrences(texte, "0001"), 1);
  EXPECT_EQ(test::occurrences(texte, "Brebis"), 1);
  EXPECT_EQ(test::occurrences(texte, "Agnelles"), 1);
  EXPECT_TRUE(texte.contains("Parcelle 99"));
  // The hidden cells now hold a blank.
  EXPECT_EQ(g->texte(1, 1), "0001");
  EXPECT_EQ(g->texte(2, 1), " ");
  EXPECT_EQ(g->texte(2, 2), " ");
  EXPECT_EQ(g->texte(101, 2), "Agnelles");
  EXPECT_EQ(g->texte(102, 2), " ");
  EXPECT_EQ(g->texte(2, 3), "Parcelle 1");
}

// --- Parcels -------------------------------------------------------------------------------------

TEST_F(Registres, ParcelsShowTheirCropsOfThePeriodEachFollowedByTheStaysOnThem) {
  ajouterLieux();  // parcels 1 "Le Pré Haut", 2 "La Combe", 3 deleted, 4 "Les Vergnes"
  culture(1, 7, "Le Pré Haut", "12,5", "Luzerne", "01/01/2024", "31/12/2024", "Semis tardif");
  culture(2, 8, "La Combe", "3", "Orge", "01/01/2020", "31/12/2020");  // before the period
  culture(3, 9, "Vieux pré", "4", "Avoine", "01/01/2025", kSansDate);      // a deleted parcel
  culture(9, 9, "Nulle part", "4", "Avoine", "01/01/2025", kSansDate);     // no such parcel
  culture(4, 10, "Les Vergnes", "4", "Maïs", kSansDate, kSansDate);            // start left empty
  culture(1, 7, "  Le Pré Haut  ", "3.456", "Ray-grass", "01/01/2025", kSansDate);
  test::ajouterLot(7, "Brebis");
  sejour(7, "Brebis", "  Le Pré Haut ", "", "01/02/2025", kSansDate, "Au pré");
  sejour(7, "Brebis", "le pré haut", "", "01/02/2025", kSansDate);     // another letter case
  sejour(7, "Brebis", "La Combe", "", "01/02/2025", kSansDate);        // a parcel without crop in the period
  sejour(7, "@@@", "Le Pré Haut", "", "01/02/2025", kSansDate);        // deleted
  sejour(7, "Brebis", "Le Pré Haut", "", "01/01/2020", "31/01/2020");  // before the period
  sejour(7, "Brebis", "", "", "01/02/2025", kSansDate);                // in no parcel
  sejour(12, "Agneaux", "Le Pré Haut", "", "          ", "__/__/____");

  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Parc_Histo");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windowTitle(), "Trevane - Korvel - Occupation des Parcelles" + partage::SuffixeTitre);
  ui::Grille* g = r->grille();
  EXPECT_EQ(cellules(g, 0), (QStringList{"", "Ilôt", "Parcelle", "Sup.", "Culture", "Du", "Au", "N° Lot",
                                         "Nom du Lot", "Du", "Au", "Observation", ""}));
  largeursAuMoins(g, {0, 500, 2000, 800, 2000, 1000, 1000, 500, 2000, 1000, 1000, 2800, 0});
  ASSERT_EQ(g->lignes(), 5);
  EXPECT_EQ(cellules(g, 1), (QStringList{"", "007", "Le Pré Haut", "12.00", "Luzerne", "01/01/2024", "31/12/2024", "",
                                         "", "", "", "Semis tardif", ""}));
  EXPECT_EQ(cellules(g, 2), (QStringList{"", "007", "Le Pré Haut", "3.46", "Ray-grass", "01/01/2025", "", "", "", "",
                                         "", "", ""}));
  EXPECT_EQ(cellules(g, 3),
            (QStringList{"", "", "", "", "", "", "", "007", "Brebis", "01/02/2025", "", "Au pré", ""}));
  EXPECT_EQ(cellules(g, 4), (QStringList{"", "", "", "", "", "", "", "012", "Agneaux", "", "", "", ""}));
  ombrage(g, {true, true, false, false});
}

TEST_F(Registres, ParcelsWithoutCropRecordedShowAnEmptyGrid) {
  ajouterLieux();
  test::ajouterLot(1, "Brebis");
  sejour(1, "Brebis", "Le Pré Haut", "", "01/02/2025", kSansDate);
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Parc_Histo");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->grille()->lignes(), 2);
  EXPECT_EQ(cellules(r->grille(), 1), QStringList(13, ""));
  ombrage(r->grille(), {false});
}

TEST_F(Registres, TwoParcelsOfOneNameBothListItsStays) {
  ajouterLieux();
  test::ajouterCarte(compteurs::ExplParcelles, "La Combe");  // 5
  culture(2, 1, "La Combe", "1", "Orge", "01/01/2025", kSansDate);
  culture(5, 2, "La Combe", "2", "Blé", "01/01/2025", kSansDate);
  sejour(1, "Brebis", "La Combe", "", "01/02/2025", kSansDate);
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Parc_Histo");
  ui::Grille* g = r->grille();
  ASSERT_EQ(g->lignes(), 5);
  EXPECT_EQ(g->texte(1, 4), "Orge");
  EXPECT_EQ(g->texte(2, 8), "Brebis");
  EXPECT_EQ(g->texte(3, 4), "Blé");
  EXPECT_EQ(g->texte(4, 8), "Brebis");
}

// --- Buildings -----------------------------------------------------------------------------------

TEST_F(Registres, BuildingsEachFollowedByTheStaysInThem) {
  batiment("Bergerie 1", "B1", "12", "Le Mas");
  batiment("Tunnel", "", "250,5", "Les Landes");
  const int vieux = batiment("Vieille grange", "", "", "");
  batiment("Bergerie 1", "B1bis", "", "La Combe");  // two buildings of one label
  {
    FichierEnregistrements<EnrTiers> f{std::string(compteurs::ExplBat.fichier)};
    EnrTiers t = f.lire(vieux);
    t.Libelle = "@@@Vieille grange";
    ASSERT_TRUE(f.ecrire(vieux, t));
  }
  test::ajouterLot(3, "Brebis");
  sejour(3, "Brebis", "", "Bergerie 1 ", "01/02/2025", kSansDate, "Agnelage");
  sejour(3, "Brebis", "", "bergerie 1", "01/02/2025", kSansDate);          // another letter case
  sejour(3, "Brebis", "", "Tunnel", "01/01/2020", "31/01/2020");       // before the period
  sejour(3, "Brebis", "", "Vieille grange", "01/02/2025", kSansDate);      // a deleted building
  sejour(3, "Brebis", "", "", "01/02/2025", kSansDate);                    // in no building
  sejour(3, "Brebis", "", "  Bergerie 1", "01/01/2020", kSansDate);        // open since long ago

  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Bat_Histo");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windowTitle(), "Trevane - Korvel - Occupation des Bâtiments" + partage::SuffixeTitre);
  ui::Grille* g = r->grille();
  EXPECT_EQ(cellules(g, 0), (QStringList{"", "Réf", "Bâtiment", "Sup.", "Situation", "N° Lot", "Nom du Lot", "Du", "Au",
                                         "Observation", ""}));
  largeursAuMoins(g, {0, 500, 2000, 800, 2000, 500, 2000, 1000, 1000, 2800, 0});
  ASSERT_EQ(g->lignes(), 8);
  EXPECT_EQ(cellules(g, 1), (QStringList{"", "B1", "Bergerie 1", "12", "Le Mas", "", "", "", "", "", ""}));
  const QStringList agnelage{"", "", "", "", "", "003", "Brebis", "01/02/2025", "", "Agnelage", ""};
  const QStringList ancien{"", "", "", "", "", "003", "Brebis", "01/01/2020", "", "", ""};
  EXPECT_EQ(cellules(g, 2), agnelage);
  EXPECT_EQ(cellules(g, 3), ancien);
  EXPECT_EQ(cellules(g, 4), (QStringList{"", "", "Tunnel", "250,5", "Les Landes", "", "", "", "", "", ""}));
  EXPECT_EQ(cellules(g, 5), (QStringList{"", "B1bis", "Bergerie 1", "", "La Combe", "", "", "", "", "", ""}));
  EXPECT_EQ(cellules(g, 6), agnelage);
  EXPECT_EQ(cellules(g, 7), ancien);
  ombrage(g, {true, false, false, true, true, false, false});
}

TEST_F(Registres, BuildingsWithoutStayRecordedShowAnEmptyGrid) {
  ajouterLieux();
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Bat_Histo");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->grille()->lignes(), 2);
  EXPECT_EQ(cellules(r->grille(), 1), QStringList(11, ""));
  // One stay anywhere, even out of the period, lists every building.
  ui::decharger("Mvts_Bat_Histo");
  sejour(1, "Brebis", "", "Ailleurs", "01/01/2000", "31/12/2000");
  r = ouvrirRegistre("Mvts_Bat_Histo");
  ASSERT_EQ(r->grille()->lignes(), 3);
  EXPECT_EQ(r->grille()->texte(1, 2), "Bergerie 1");
  EXPECT_EQ(r->grille()->texte(2, 2), "Tunnel");
}

// A place's texts show trimmed whatever room they leave in their fields: filling them to the last
// byte, left blank, or after blanks; each sizes its column, and a place named to the last byte of
// its field lists the stays in it. A crop of a parcel number below every listed one is left out.
TEST_F(Registres, PlacesShowTheirTextsTrimmedFromFullBlankOrIndentedFields) {
  const std::string plein = "Le Grand Champ du Moulin de la Combe Bas";       // 40 bytes
  const std::string plante = "Orge d'hiver et pois fourrager en melange";      // 41 bytes: cut to 40
  const std::string remarque = std::string(199, 'm') + "Z";                    // 200 bytes
  ASSERT_EQ(plein.size(), 40u);
  const int grand = test::ajouterCarte(compteurs::ExplParcelles, plein);
  const int pre = test::ajouterCarte(compteurs::ExplParcelles, "Le Pré");
  culture(pre, 4, "  Le Pré", "", "", "01/01/2025", kSansDate);
  culture(grand, 3, plein, "   7.5", plante, "01/01/2025", kSansDate, remarque);
  culture(-1, 5, "Nulle part", "1", "Avoine", "01/01/2025", kSansDate);
  batiment(plein, "REF-000001", "123456", plein);
  batiment("  Hangar", "", "  12", "  Au nord");
  test::ajouterLot(2, "Brebis");
  sejour(2, plein, plein, plein, "01/02/2025", kSansDate, remarque);
  sejour(3, "   Agnelles", "Le Pré", "  Hangar", "01/02/2025", kSansDate, "  vue");

  const QString p = QString::fromStdString(plein), r = QString::fromStdString(remarque);
  const QString c = QString::fromStdString(plante.substr(0, 40));
  {
    FenetreRegistresImprimes* f = ouvrirRegistre("Mvts_Parc_Histo");
    ASSERT_TRUE(f);
    ui::Grille* g = f->grille();
    ASSERT_EQ(g->lignes(), 5);
    EXPECT_EQ(cellules(g, 1), (QStringList{"", "003", p, "7.50", c, "01/01/2025", "", "", "", "", "", r, ""}));
    EXPECT_EQ(cellules(g, 2), (QStringList{"", "", "", "", "", "", "", "002", p, "01/02/2025", "", r, ""}));
    EXPECT_EQ(cellules(g, 3), (QStringList{"", "004", "Le Pré", ".00", "", "01/01/2025", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cellules(g, 4), (QStringList{"", "", "", "", "", "", "", "003", "Agnelles", "01/02/2025", "", "vue", ""}));
    ombrage(g, {true, false, true, false});
    const ui::SourceLignes* source = g->modele().source();
    ASSERT_TRUE(source);
    for (const auto& [colonne, texte] : {std::pair{2, p}, std::pair{4, c}, std::pair{8, p}, std::pair{11, r}})
      EXPECT_EQ(source->textesLesPlusLargesEnPixels(colonne, g->avanceCaracteres()), QStringList{texte}) << colonne;
    ui::decharger("Mvts_Parc_Histo");
  }
  {
    FenetreRegistresImprimes* f = ouvrirRegistre("Mvts_Bat_Histo");
    ASSERT_TRUE(f);
    ui::Grille* g = f->grille();
    ASSERT_EQ(g->lignes(), 5);
    EXPECT_EQ(cellules(g, 1), (QStringList{"", "REF-000001", p, "123456", p, "", "", "", "", "", ""}));
    EXPECT_EQ(cellules(g, 2), (QStringList{"", "", "", "", "", "002", p, "01/02/2025", "", r, ""}));
    EXPECT_EQ(cellules(g, 3), (QStringList{"", "", "Hangar", "12", "Au nord", "", "", "", "", "", ""}));
    EXPECT_EQ(cellules(g, 4), (QStringList{"", "", "", "", "", "003", "Agnelles", "01/02/2025", "", "vue", ""}));
    ombrage(g, {true, false, true, false});
    const ui::SourceLignes* source = g->modele().source();
    ASSERT_TRUE(source);
    for (const auto& [colonne, texte] :
         {std::pair{1, QString("REF-000001")}, std::pair{2, p}, std::pair{3, QString("123456")}, std::pair{4, p}})
      EXPECT_EQ(source->textesLesPlusLargesEnPixels(colonne, g->avanceCaracteres()), QStringList{texte}) << colonne;
    ui::decharger("Mvts_Bat_Histo");
  }
}

// --- Printing the occupation registers -----------------------------------------------------------

TEST_F(Registres, OccupationRegistersPrintTheirPeriodAndKeepTheSurfacesPadded) {
  ajouterLieux();
  batiment("Hangar", "H", "12", "Le Mas");
  culture(1, 3, "Le Pré Haut", "12.5", "Luzerne", "01/01/2025", kSansDate);
  for (int i = 0; i < 55; ++i)
    sejour(1 + i, "Lot " + std::to_string(i), "Le Pré Haut", "Hangar", "01/02/2025", kSansDate);
  struct Cas {
    const char* registre;
    const char* titre;
    int ligneSurface;
    const char* surface;
  };
  for (const Cas& c : {Cas{"Mvts_Parc_Histo", "Registre d'occupation des Parcelles - du 01/06/2024 au 15/03/2025", 1,
                           "     12.50"},
                       Cas{"Mvts_Bat_Histo", "Registre d'occupation des Bâtiments - du 01/06/2024 au 15/03/2025", 3,
                           "        12"}}) {
    FenetreRegistresImprimes* r = ouvrirRegistre(c.registre);
    ASSERT_TRUE(r);
    ui::Grille* g = r->grille();
    ASSERT_GE(g->lignes(), 57) << c.registre;
    const QString texte = imprimer(r);
    const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << texte.toStdString();
    for (int p = 0; p < 2; ++p) {
      const QString page = pages[p].simplified();
      EXPECT_TRUE(page.contains(c.titre)) << page.toStdString();
      EXPECT_TRUE(page.contains("GAEC du Causse - N° exploitation : 012345678 Le Bourg 12000 Rodez"));
      EXPECT_TRUE(page.contains(QString("Page %1").arg(p + 1)));
      EXPECT_EQ(test::occurrences(page, "Nom du Lot"), 1);
    }
    EXPECT_TRUE(texte.contains("Lot 54"));
    // The surface column is padded with leading blanks to ten characters, its title too.
    EXPECT_EQ(g->texte(0, 3), "      Sup.") << c.registre;
    EXPECT_EQ(g->texte(c.ligneSurface, 3), c.surface) << c.registre;
    EXPECT_EQ(g->texte(c.ligneSurface + 1, 3), "          ") << c.registre;
    EXPECT_EQ(g->texte(c.ligneSurface + 1, 6 + (c.ligneSurface == 1 ? 2 : 0)), "Lot 0") << c.registre;
  }
}

// --- Bad input -----------------------------------------------------------------------------------

TEST_F(Registres, AWideTextOfFewerCharactersThanTheLongestIsNotCut) {
  // In each register, the first lot's texts are the longest and narrow, the second's wider with
  // fewer characters.
  const std::string etroit(34, 'i'), large(20, 'W');
  for (const std::string& t : {etroit, large}) {
    const int parcelle = test::ajouterCarte(compteurs::ExplParcelles, t);
    batiment(t, "", "", t);
    const int lot = parcelle;
    test::ajouterLot(lot, t);
    culture(parcelle, 1, t, "1", t, "01/01/2025", kSansDate, t + t);
    sejour(lot, t, t, t, "01/02/2025", kSansDate, t + t);
  }
  for (const char* nom : {"Mvts_Categ", "Mvts_Parc_Histo", "Mvts_Bat_Histo"}) {
    SCOPED_TRACE(nom);
    FenetreRegistresImprimes* r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    const QStringList coupees = test::cellulesCoupees(*r->grille());
    EXPECT_TRUE(coupees.isEmpty()) << coupees.join("\n").toStdString();
    bool large = false;
    for (int l = 1; l < r->grille()->lignes(); ++l)
      for (int c = 0; c < r->grille()->colonnes(); ++c) large = large || r->grille()->texte(l, c).startsWith("WWWWW");
    EXPECT_TRUE(large);
    ui::decharger(nom);
  }
}

// The same remark on many rows is measured once; a remark of as many characters but other ones,
// on a later row or in the files as they stand when the register opens again, sizes its column.
TEST_F(Registres, RemarksOfTheSameLengthAreEachMeasuredForWhatTheyHold) {
  const std::string etroit(40, 'i'), large(40, 'W');
  const int parcelle = test::ajouterCarte(compteurs::ExplParcelles, "Le Pré");
  batiment("Hangar", "", "", "");
  const int premiere = culture(parcelle, 1, "Le Pré", "1", "Orge", "01/01/2025", kSansDate, etroit);
  for (int k = 0; k < 4; ++k) sejour(1 + k, "Lot", "Le Pré", "Hangar", "01/02/2025", kSansDate, etroit);
  for (const char* nom : {"Mvts_Parc_Histo", "Mvts_Bat_Histo"}) {
    SCOPED_TRACE(nom);
    FenetreRegistresImprimes* r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    EXPECT_TRUE(test::cellulesCoupees(*r->grille()).isEmpty());
    ui::decharger(nom);
  }
  // The crop's remark and the last stay's, now wide.
  {
    FichierEnregistrements<EnrRotCulture> cultures(std::string(compteurs::RotCultures.fichier));
    EnrRotCulture c = cultures.lire(premiere);
    c.Observation = large;
    ASSERT_TRUE(cultures.ecrire(premiere, c));
  }
  sejour(9, "Lot", "Le Pré", "Hangar", "01/02/2025", kSansDate, large);
  for (const char* nom : {"Mvts_Parc_Histo", "Mvts_Bat_Histo"}) {
    SCOPED_TRACE(nom);
    FenetreRegistresImprimes* r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    const QStringList coupees = test::cellulesCoupees(*r->grille());
    EXPECT_TRUE(coupees.isEmpty()) << coupees.join("\n").toStdString();
    int larges = 0;
    for (int l = 1; l < r->grille()->lignes(); ++l) larges += r->grille()->texte(l, r->grille()->colonnes() - 2) == QString::fromStdString(large);
    EXPECT_EQ(larges, std::string(nom) == "Mvts_Parc_Histo" ? 2 : 1);
    ui::decharger(nom);
  }
}

// The widest text of a column is the widest for the character widths the grid asks with: asked
// with others, the register measures its rows again.
TEST_F(Registres, TheWidestTextsFollowTheCharacterWidthsAskedWith) {
  ajouterLieux();
  batiment("Hangar", "", "", "");
  culture(1, 1, "Le Pré Haut", "1", "Orge", "01/01/2025", kSansDate);
  const std::string etroit(16, 'i'), large(5, 'W');
  sejour(1, etroit, "Le Pré Haut", "Hangar", "01/02/2025", kSansDate);
  sejour(2, large, "Le Pré Haut", "Hangar", "01/02/2025", kSansDate);
  const std::function<qreal(char16_t)> iLarges = [](char16_t u) { return u == u'i' ? 20.0 : 1.0; };
  pourChaqueOccupation(
      {8}, {6}, [&](FenetreRegistresImprimes& r, const ui::SourceLignes& source, const std::vector<int>& c) {
        const std::function<qreal(char16_t)> police = r.grille()->avanceCaracteres();
        for (int fois = 0; fois < 2; ++fois) {
          EXPECT_EQ(source.textesLesPlusLargesEnPixels(c[0], police), QStringList{QString::fromStdString(large)});
          EXPECT_EQ(source.textesLesPlusLargesEnPixels(c[0], iLarges), QStringList{QString::fromStdString(etroit)});
        }
        // A column without text has none.
        EXPECT_TRUE(source.textesLesPlusLargesEnPixels(0, police).isEmpty());
      });
}

// A text whose widest characters are not plain ASCII (their widths asked of the font only once a
// text holds them) is the widest of its column when it is.
TEST_F(Registres, AWidestTextOfLettersBeyondAsciiIsMeasured) {
  ajouterLieux();
  batiment("Hangar", "", "", "");
  culture(1, 1, "Le Pré Haut", "1", "Orge", "01/01/2025", kSansDate);
  const std::string accents = "ééé", lettres(8, 'a');
  sejour(1, lettres, "Le Pré Haut", "Hangar", "01/02/2025", kSansDate);
  sejour(2, accents, "Le Pré Haut", "Hangar", "01/02/2025", kSansDate);
  const std::function<qreal(char16_t)> eLarges = [](char16_t u) { return u == u'é' ? 20.0 : 1.0; };
  pourChaqueOccupation(
      {8}, {6}, [&](FenetreRegistresImprimes&, const ui::SourceLignes& source, const std::vector<int>& c) {
        EXPECT_EQ(source.textesLesPlusLargesEnPixels(c[0], eLarges), QStringList{QString::fromStdString(accents)});
      });
}

// A date of wide characters after whole dates "dd/mm/yyyy" sizes its column.
TEST_F(Registres, ADateOfOtherCharactersAfterWholeDatesIsMeasured) {
  ajouterLieux();
  batiment("Hangar", "", "", "");
  // (In the end date, which keeps the row in the period.)
  for (const std::string au : {"01/01/2025", "02/WW/WWWW"}) culture(1, 1, "Le Pré Haut", "1", "Orge", "01/01/2025", au);
  for (const std::string au : {"01/02/2025", "03/WW/WWWW", "04/02/2025"})
    sejour(1, "Brebis", "Le Pré Haut", "Hangar", "01/02/2025", au);
  pourChaqueOccupation(
      {6, 10}, {8}, [](FenetreRegistresImprimes& r, const ui::SourceLignes& source, const std::vector<int>& colonnes) {
        const std::function<qreal(char16_t)> police = r.grille()->avanceCaracteres();
        for (int c : colonnes) {
          const QStringList t = source.textesLesPlusLargesEnPixels(c, police);
          ASSERT_EQ(t.size(), 1) << c;
          EXPECT_TRUE(t[0].endsWith("/WW/WWWW")) << c << " " << t[0].toStdString();
        }
        const QStringList coupees = test::cellulesCoupees(*r.grille());
        EXPECT_TRUE(coupees.isEmpty()) << coupees.join("\n").toStdString();
      });
}

// The lots grid and the lot movements register give each column the text of its widest cell,
// wherever that row comes: a stay's or a lot's number of more digits (or with a sign), a wider
// name, place, date or remark after narrower ones, each a text met for the first time there.
TEST_F(Registres, LotRowsGiveEachColumnItsWidestCellWhereverItComes) {
  // Lots numbered 3, -7 and 12345 (in that order in the file), each with its current stay.
  const auto lot = [](int enregistrement, int numero, const std::string& nom, const std::string& lieu,
                      const std::string& du, const std::string& remarque) {
    test::ajouterLotEn(enregistrement, numero, nom, lieu, lieu, du, remarque);
  };
  lot(1, 3, "ii", "i", "01/02/2025", "i");
  lot(2, -7, "iiii", "ii", "01/02/2025", "");
  lot(3, 12345, "WWWW", "WWW", "03/03/2025", "WWWWW");
  // Nine narrow stays of lot 3 (numbers of one digit), then wider ones numbered 10 and 11.
  for (int k = 0; k < 9; ++k) sejour(3, "ii", "i", "i", "01/02/2025", kSansDate, "i");
  sejour(-7, "iiii", "ii", "ii", "01/02/2025", "11/11/2025", "");
  sejour(12345, "WWWW", "WWW", "WWW", "03/03/2025", kSansDate, "WWWWW");
  const auto verifier = [](ui::Grille& g) {
    const ui::SourceLignes* source = g.modele().source();
    ASSERT_TRUE(source);
    ASSERT_GT(source->lignes(), 2);
    const std::function<qreal(char16_t)> police = g.avanceCaracteres();
    const auto largeur = [&](const QString& t) {
      qreal l = 0;
      for (const QChar c : t) l += police(c.unicode());
      return l;
    };
    for (int c = 0; c < g.colonnes(); ++c) {
      QString attendu;
      for (int l = 1; l < g.lignes(); ++l)
        if (largeur(g.texte(l, c)) > largeur(attendu)) attendu = g.texte(l, c);
      const QStringList t = source->textesLesPlusLargesEnPixels(c, police);
      ASSERT_EQ(t.size(), attendu.isEmpty() ? 0 : 1) << c;
      if (!t.isEmpty()) {
        EXPECT_DOUBLE_EQ(largeur(t[0]), largeur(attendu)) << c << " " << t[0].toStdString();
      }
    }
  };
  {
    SCOPED_TRACE("Mouvements");
    Mouvements* m = lots();
    ASSERT_EQ(m->grille()->lignes(), 4);
    verifier(*m->grille());
  }
  {
    SCOPED_TRACE("Mvts_Lots_Histo");
    FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Lots_Histo");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->grille()->lignes(), 12);
    verifier(*r->grille());
    const QStringList coupees = test::cellulesCoupees(*r->grille());
    EXPECT_TRUE(coupees.isEmpty()) << coupees.join("\n").toStdString();
  }
}

// The lot movements register lists, for each key in turn, its lot's stays of the period in
// recording order: a key named twice lists them twice, a key without stays nothing, and a lot
// numbered between the keys but not named none of its stays.
TEST_F(Registres, LotMovementsListEachKeysStaysInTurn) {
  const int s1 = sejour(5, "Brebis", "", "", "01/07/2024", kSansDate);
  const int s2 = sejour(5, "Brebis", "", "", "01/08/2024", "30/09/2024");
  const int s3 = sejour(-3, "Reforme", "", "", "01/07/2024", kSansDate);
  const int s4 = sejour(2, "Agnelles", "", "", "01/07/2024", kSansDate);
  sejour(2, "Agnelles", "", "", "01/01/2020", "31/12/2020");  // before the period
  const int s6 = sejour(7, "Beliers", "", "", "01/07/2024", kSansDate);
  const int s7 = sejour(5, "Brebis", "", "", "01/10/2024", kSansDate);
  struct Cas {
    std::vector<int> cles, sejours;
  };
  const Cas cas[] = {
      {{5}, {s1, s2, s7}},
      {{2, 5, -3}, {s4, s1, s2, s7, s3}},
      {{5, 2, 5}, {s1, s2, s7, s4, s1, s2, s7}},
      {{9, -3}, {s3}},
      {{}, {}},
      {{6, 8}, {}},
      {{8, 6, 7, -3, 7}, {s6, s3, s6}},
      {{-3, -4}, {s3}},
      {{40000, 2, -40000}, {s4}},  // numbers no stay can bear
  };
  ui::LignesEnregistrements lignes(std::make_shared<ui::DescriptionLignes>());
  for (const Cas& c : cas) {
    mouvements::remplirRegistreLots(c.cles, cleDate("01/06/2024"), cleDate("15/03/2025"), lignes);
    EXPECT_EQ(lignes.numerosAffiches(), c.sejours) << ::testing::PrintToString(c.cles);
  }
}

// The rows of stays (the lot movements register's, the lots grid's) measured all at once give
// each column the text that measuring them row by row gives, the first of the widest: texts of
// the same characters in another order are as wide, and numbers of every length, a sign among
// them. Measured whole, or the hidden first column left until asked.
TEST_F(Registres, StayRowsMeasuredAtOnceGiveTheWidestTextsOfTheRowsMeasuredOneByOne) {
  const auto lot = [](int enregistrement, int numero, const std::string& nom, const std::string& lieu,
                      const std::string& du, const std::string& remarque) {
    test::ajouterLotEn(enregistrement, numero, nom, lieu, lieu + "b", du, remarque);
  };
  lot(1, 3, "Lot ab", "xy", "01/07/2024", "mn");
  lot(2, -7, "Lot ba", "yx", "10/07/2024", "nm");
  lot(3, 12345, "Lot ab", "yx", "01/07/2024", "");
  lot(4, 45, "Lot ba", "xy", "10/07/2024", "nm");
  for (int k = 0; k < 12; ++k) {
    const int numero = k % 4 == 0 ? 3 : k % 4 == 1 ? -7 : k % 4 == 2 ? 12345 : 45;
    sejour(numero, k % 2 ? "ba" : "ab", k % 3 ? "xy" : "yx", k % 5 ? "uv" : "vu",
           k % 2 ? "10/07/2024" : "01/07/2024", k % 3 ? "20/12/2024" : "02/12/2024", k % 4 ? "ponm" : "mnop");
  }
  const QFontMetricsF fm(QFont{});
  const std::function<qreal(char16_t)> avance = [&fm](char16_t u) { return fm.horizontalAdvance(QChar(u)); };
  const auto remplir = [&](bool registre, ui::LignesEnregistrements& l) {
    if (registre) mouvements::remplirRegistreLots(std::vector<int>{45, 12345, -7, 3}, cleDate("01/06/2024"), cleDate("15/03/2025"), l);
    else mouvements::remplirLots(l);
  };
  for (const bool registre : {true, false})
    for (const bool differee : {false, true}) {
      SCOPED_TRACE(std::string(registre ? "register" : "lots grid") + (differee ? ", first column left" : ""));
      ui::LignesEnregistrements l(std::make_shared<ui::DescriptionLignes>());
      remplir(registre, l);
      ASSERT_GT(l.lignes(), 3);
      ASSERT_TRUE(l.description().mesurerRangees);
      // The same rows in the same order, measured row by row.
      auto uneParUne = std::make_shared<ui::DescriptionLignes>(l.description());
      uneParUne->mesurerRangees = nullptr;
      ui::LignesEnregistrements r(uneParUne);
      ASSERT_TRUE(r.reprendreRangees(l, l.numerosAffiches()));
      const int colonnes = l.description().colonnes;
      if (differee) {
        std::vector<char> montrees(static_cast<std::size_t>(colonnes), 1);
        montrees[0] = 0;
        l.colonnesAMesurer(montrees);
        r.colonnesAMesurer(montrees);
      }
      for (int c = colonnes - 1; c >= 0; --c)
        EXPECT_EQ(l.textesLesPlusLargesEnPixels(c, avance), r.textesLesPlusLargesEnPixels(c, avance)) << c;
    }
}

// Each text column of the rows of stays is sized by its own widest text, whichever row bears it:
// measured all at once, every column gets the text that measuring the rows one by one gives it.
TEST_F(Registres, EachStayColumnIsSizedByItsOwnWidestTextWhicheverRowBearsIt) {
  // Row k bears the wide text of one column (the lots grid shows no end of a lot record).
  struct Cas {
    const char* nom;
    const char* parcelle;
    const char* batiment;
    const char* remarque;
    int colonne;
    const char* large;
  };
  const std::vector<Cas> cas = {
      {"Lot i", "a", "b", "", 6, "20/12/2024"},
      {"Lot WWWWWWWW", "a", "b", "c", 2, "Lot WWWWWWWW"},
      {"Lot j", "WWWWWWWW", "b", "c", 3, "WWWWWWWW"},
      {"Lot k", "a", "WWWWWWWW", "c", 4, "WWWWWWWW"},
      {"Lot l", "a", "b", "WWWWWWWW", 7, "WWWWWWWW"},
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    const Cas& c = cas[k];
    const int lot = static_cast<int>(k) + 1;
    test::ajouterLotEn(lot, lot, c.nom, c.parcelle, c.batiment, "01/07/2024", c.remarque);
    sejour(lot, c.nom, c.parcelle, c.batiment, "01/07/2024", k == 0 ? "20/12/2024" : kSansDate, c.remarque);
  }
  const QFontMetricsF fm(QFont{});
  const std::function<qreal(char16_t)> avance = [&fm](char16_t u) { return fm.horizontalAdvance(QChar(u)); };
  for (const bool registre : {true, false}) {
    SCOPED_TRACE(registre ? "register" : "lots grid");
    ui::LignesEnregistrements l(std::make_shared<ui::DescriptionLignes>());
    if (registre)
      mouvements::remplirRegistreLots(std::vector<int>{5, 4, 3, 2, 1}, cleDate("01/06/2024"), cleDate("15/03/2025"), l);
    else
      mouvements::remplirLots(l);
    ASSERT_EQ(l.lignes(), static_cast<int>(cas.size()));
    ASSERT_TRUE(l.description().mesurerRangees);
    auto uneParUne = std::make_shared<ui::DescriptionLignes>(l.description());
    uneParUne->mesurerRangees = nullptr;
    ui::LignesEnregistrements r(uneParUne);
    ASSERT_TRUE(r.reprendreRangees(l, l.numerosAffiches()));
    for (int c = l.description().colonnes - 1; c >= 0; --c)
      EXPECT_EQ(l.textesLesPlusLargesEnPixels(c, avance), r.textesLesPlusLargesEnPixels(c, avance)) << c;
    for (const Cas& c : cas)
      if (registre || c.colonne != 6)
        EXPECT_EQ(l.textesLesPlusLargesEnPixels(c.colonne, avance), QStringList{c.large}) << c.colonne;
  }
}

// An area is shown rounded to two decimals: one that the rounding carries to another digit, after
// areas as wide as it is typed, sizes its column.
TEST_F(Registres, AnAreaRoundedToOneMoreDigitSizesItsColumn) {
  ajouterLieux();
  for (const char* superficie : {"12.34", "-5", ".996", "99.999", "10.5"})
    culture(1, 1, "Le Pré Haut", superficie, "Orge", "01/01/2025", kSansDate);
  FenetreRegistresImprimes* r = ouvrirRegistre("Mvts_Parc_Histo");
  ASSERT_TRUE(r);
  ui::Grille* g = r->grille();
  const ui::SourceLignes* source = g->modele().source();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->textesLesPlusLargesEnPixels(3, g->avanceCaracteres()), QStringList{"100.00"});
  QStringList superficies;
  for (int l = 1; l < g->lignes(); ++l) superficies << g->texte(l, 3).trimmed();
  EXPECT_EQ(superficies, (QStringList{"12.34", "-5.00", "1.00", "100.00", "10.50"}));
}

// The storage of a register closed serves the next one built: each shows its own remarks.
TEST_F(Registres, RegistersBuiltAgainInTheStorageOfEarlierOnesShowTheirOwnRemarks) {
  ajouterLieux();
  culture(2, 8, "La Combe", "3", "Orge", "01/01/2025", kSansDate, "Fumée");
  test::ajouterLot(1, "Brebis");
  sejour(1, "Brebis", "La Combe", "Bergerie 1", "01/02/2025", kSansDate, "Au pré");
  for (int k = 0; k < 4; ++k) {
    // A stay recorded since: each register is built again.
    sejour(1, "Brebis", "La Combe", "Bergerie 1", "01/03/2025", kSansDate, k % 2 ? "Au pré" : "Rentrées");
    for (const char* nom : {"Mvts_Parc_Histo", "Mvts_Bat_Histo"}) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(k));
      FenetreRegistresImprimes* r = ouvrirRegistre(nom);
      ASSERT_TRUE(r);
      ui::Grille* g = r->grille();
      const int observation = g->colonnes() - 2;
      const bool parcelles = std::string(nom) == "Mvts_Parc_Histo";
      // The crop or the building, its stays (and the building "Tunnel").
      ASSERT_EQ(g->lignes(), k + (parcelles ? 4 : 5));
      EXPECT_EQ(g->texte(1, observation), parcelles ? "Fumée" : "");
      EXPECT_EQ(g->texte(2, observation), "Au pré");
      for (int j = 0; j <= k; ++j) EXPECT_EQ(g->texte(3 + j, observation), j % 2 ? "Au pré" : "Rentrées") << j;
      ui::decharger(nom);
    }
  }
}

TEST_F(Registres, MissingOrShortFilesGiveWhatTheFilesHold) {
  ajouterLieux();
  test::ajouterLot(1, "Brebis");
  culture(1, 1, "Le Pré Haut", "1", "Orge", "01/01/2025", kSansDate);
  sejour(1, "Brebis", "Le Pré Haut", "Tunnel", "01/02/2025", kSansDate);
  animal("FR1", "0001 Brebis", "Brebis lait");
  // Counts ahead of their files: the slots past the end are no records.
  for (const Compteur* c : {&compteurs::Lots, &compteurs::MvtLots, &compteurs::Identites, &compteurs::RotCultures,
                            &compteurs::ExplBat, &compteurs::ExplParcelles})
    ASSERT_TRUE(ecrireCompteur(*c, 40));
  const std::map<std::string, int> lignes = {
      {"Mvts_Categ", 3}, {"Mvts_Lots_Histo", 2}, {"Mvts_Parc_Histo", 3}, {"Mvts_Bat_Histo", 4}};
  for (const auto& [nom, n] : lignes) {
    FenetreRegistresImprimes* r = ouvrirRegistre(nom.c_str());
    ASSERT_TRUE(r) << nom;
    EXPECT_EQ(r->grille()->lignes(), n) << nom;
    ui::decharger(QString::fromStdString(nom));
  }
  EXPECT_EQ(ui::fenetre("Mvts_Categ"), nullptr);

  // Missing record files: titles and one empty row (the head counts with their total row).
  for (const char* f : {"\\Identite\\Lots.fic", "\\Identite\\MvtLots.fic", "\\Identite\\Identites.fic",
                        "\\Identite\\RotCultures.fic", "\\Propos\\Admin\\PropBat.fic",
                        "\\Propos\\Admin\\PropParcelles.fic", "\\Propos\\Animaux\\Catégories.fic"})
    std::filesystem::remove(chemin(f));
  const std::map<std::string, int> vides = {
      {"Mvts_Categ", 3}, {"Mvts_Lots_Histo", 2}, {"Mvts_Parc_Histo", 2}, {"Mvts_Bat_Histo", 2}};
  for (const auto& [nom, n] : vides) {
    FenetreRegistresImprimes* r = ouvrirRegistre(nom.c_str());
    ASSERT_TRUE(r) << nom;
    EXPECT_EQ(r->grille()->lignes(), n) << nom;
    EXPECT_TRUE(messages().journal.empty());
    ui::decharger(QString::fromStdString(nom));
  }
}

TEST_F(Registres, RegistersFitTheScreenAndShowEveryColumn) {
  ajouterLieux();
  test::ajouterLot("Agnelles de renouvellement de printemps");
  sejour(1, "Agnelles de renouvellement de printemps", "Le Pré Haut", "Bergerie 1", "01/02/2025", kSansDate);
  for (const char* nom : {"Mvts_Categ", "Mvts_Lots_Histo", "Mvts_Parc_Histo", "Mvts_Bat_Histo"}) {
    FenetreRegistresImprimes* r = ouvrirRegistre(nom);
    ASSERT_TRUE(r) << nom;
    const QRect place = r->geometry();
    EXPECT_LE(place.right(), 1280) << nom;
    EXPECT_LE(place.bottom(), 720) << nom;
    // The period registers widen until every column shows; the head counts as far as the screen
    // allows (their grid scrolls sideways past it).
    if (std::string(nom) == "Mvts_Categ") continue;
    ui::Grille* g = r->grille();
    int colonnes = 0;
    for (int c = 0; c < g->colonnes(); ++c) colonnes += g->columnWidth(c);
    EXPECT_LE(colonnes, r->width()) << nom;
  }
  // The lot's name is never cut in the head counts.
  ui::Grille* g = qobject_cast<FenetreRegistresImprimes*>(ui::fenetre("Mvts_Categ"))->grille();
  EXPECT_GE(g->columnWidth(2), g->fontMetrics().horizontalAdvance("Agnelles de renouvellement de printemps"));
}

// --- Opened again -------------------------------------------------------------------------------

// Every cell of a register's grid with its colours, and every column's width.
QStringList vue(ui::Grille* g) {
  QStringList v;
  for (int c = 0; c < g->colonnes(); ++c)
    v << QString::number(g->columnWidth(c)) + "/" + QString::number(g->largeurColonne(c));
  for (int l = 0; l < g->lignes(); ++l)
    for (int c = 0; c < g->colonnes(); ++c)
      v << g->texte(l, c) + "|" + g->couleurFond(l, c).name() + "|" + g->couleurTexte(l, c).name();
  return v;
}
bool montre(ui::Grille* g, const QString& texte) {
  for (int l = 1; l < g->lignes(); ++l)
    for (int c = 0; c < g->colonnes(); ++c)
      if (g->texte(l, c) == texte) return true;
  return false;
}

TEST_F(Registres, RegistersOpenedAgainShowTheSameRowsUntilAFileOrThePeriodChanges) {
  ajouterLieux();  // parcel 2 "La Combe", building "Bergerie 1"
  culture(2, 8, "La Combe", "3", "Orge", "01/01/2025", kSansDate);
  test::ajouterLot(1, "Brebis");
  sejour(1, "Brebis", "La Combe", "Bergerie 1", "01/02/2025", kSansDate, "Au pré");
  animal("FR1", "0001 Brebis", "Brebis lait");
  const char* const noms[] = {"Mvts_Categ", "Mvts_Lots_Histo", "Mvts_Parc_Histo", "Mvts_Bat_Histo"};
  std::map<std::string, QStringList> avant;
  std::map<std::string, int> lignes;
  for (const char* nom : noms) {
    FenetreRegistresImprimes* r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    avant[nom] = vue(r->grille());
    lignes[nom] = r->grille()->lignes();
    ui::decharger(nom);
    r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    EXPECT_EQ(vue(r->grille()), avant[nom]) << nom;
    ui::decharger(nom);
  }
  // A stay and an animal recorded since: each register opened again shows them.
  sejour(1, "Brebis", "La Combe", "Bergerie 1", "01/03/2025", kSansDate, "Retour");
  animal("FR2", "0001 Brebis", "Brebis lait");
  for (const char* nom : noms) {
    FenetreRegistresImprimes* r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    ui::Grille* g = r->grille();
    if (std::string(nom) == "Mvts_Categ") {
      EXPECT_EQ(g->texte(1, 7), "2");
    } else {
      EXPECT_EQ(g->lignes(), lignes[nom] + 1) << nom;
      EXPECT_TRUE(montre(g, "Retour")) << nom;
    }
    ui::decharger(nom);
  }
  // Another period: the rows of that period.
  for (const char* nom : {"Mvts_Lots_Histo", "Mvts_Parc_Histo", "Mvts_Bat_Histo"}) {
    FenetreRegistresImprimes* r = ouvrirRegistre(nom, "01/01/2020", "31/12/2020");
    ASSERT_TRUE(r);
    EXPECT_FALSE(montre(r->grille(), "Au pré")) << nom;
    ui::decharger(nom);
    r = ouvrirRegistre(nom);
    ASSERT_TRUE(r);
    EXPECT_TRUE(montre(r->grille(), "Au pré")) << nom;
    ui::decharger(nom);
  }
}

TEST_F(Registres, TheLotsWindowUnloadsItsRegisters) {
  Mouvements* m = lots();
  for (const char* nom : {"Mvts_Categ", "Mvts_Lots_Histo", "Mvts_Parc_Histo", "Mvts_Bat_Histo"}) ASSERT_TRUE(ouvrirRegistre(nom));
  ASSERT_TRUE(test::cliquer(m, "MenuFermer"));
  test::traiterEvenements();
  for (const char* nom : {"Mvts_Categ", "Mvts_Lots_Histo", "Mvts_Parc_Histo", "Mvts_Bat_Histo"})
    EXPECT_FALSE(ui::estChargee(nom)) << nom;
}

}  // namespace
}  // namespace korvel
