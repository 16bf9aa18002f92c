#include <map>

#include "Essai.h"
#include "Grille.h"
#include "Impression.h"
#include "Polices.h"
#include "Impressions.h"
#include "Parametres.h"
#include "Partage.h"

namespace korvel {
namespace {

using ui::BordsColonnes;

TEST(MiseEnPage, RoundingHalvesToEven) {
  struct Cas {
    long long n, d, attendu;
  };
  for (const Cas& c : {Cas{5, 2, 2}, Cas{7, 2, 4}, Cas{-5, 2, -2}, Cas{-7, 2, -4}, Cas{1, 3, 0}, Cas{2, 3, 1},
                       Cas{125, 10, 12}, Cas{135, 10, 14}, Cas{1249, 100, 12}, Cas{0, 7, 0}})
    EXPECT_EQ(ui::arrondiPair(c.n, c.d), c.attendu) << c.n << "/" << c.d;
}

TEST(MiseEnPage, ColumnEdgesFromTheWidthShares) {
  struct Cas {
    const char* nom;
    std::vector<int> largeurs;
    int largeurGrille, largeurPage;
    bool derniereAuBord;
    std::vector<int> x;
    int bordDroit;
  };
  const Cas cas[] = {
      // W = 16438; shares 25, 25, 50; 16438 x 25 / 100 = 4109.5 gives 4110 (even).
      {"quarts", {1500, 1500, 3000}, 0, 16838, false, {200, 4210, 8220, 16339}, 16638},
      // Shares 12.5 and 87.5 round to 12 and 88.
      {"parts à demi", {1, 7}, 0, 1400, false, {200, 220, 1000}, 1200},
      // 1001 x 50 / 100 = 500.5 gives 500; 1003 x 50 / 100 = 501.5 gives 502.
      {"demi-twip pair", {1, 1}, 0, 1401, false, {200, 600, 1000}, 1201},
      {"demi-twip impair", {1, 1}, 0, 1403, false, {200, 602, 1004}, 1203},
      // The grid wider than its columns: the shares are of the grid's width.
      {"largeur de la grille", {1500, 1500}, 6000, 16838, false, {200, 4210, 8220}, 16638},
      // A hidden column takes no room instead of moving the edge back.
      {"colonne cachée", {0, 3000, 3000}, 0, 16838, false, {200, 200, 8319, 16438}, 16638},
      {"dernière au bord", {0, 3000, 3000}, 0, 16838, true, {200, 200, 8319, 16638}, 16638},
      {"sans colonne", {}, 0, 16838, false, {200}, 16638},
      {"toutes cachées", {0, 0}, 0, 16838, false, {200, 200, 200}, 16638},
  };
  for (const Cas& c : cas) {
    const BordsColonnes b = ui::calculerBords(c.largeurs, c.largeurGrille, c.largeurPage, c.derniereAuBord);
    EXPECT_EQ(b.x, c.x) << c.nom;
    EXPECT_EQ(b.bordDroit, c.bordDroit) << c.nom;
  }
}

// The columns given the room their texts need, taken from the columns that can spare it.
TEST(MiseEnPage, AColumnShortOfRoomTakesItFromTheOthers) {
  struct Cas {
    const char* nom;
    std::vector<int> x;
    int bordDroit;
    std::vector<double> besoins;
    std::vector<int> attendu;
    std::vector<double> minimums = {};
  };
  const Cas cas[] = {
      {"tout tient", {200, 1200, 2200, 3200}, 5000, {500, 1000, 0}, {200, 1200, 2200, 3200}},
      // Column 0 lacks 300: columns 1 and 2 spare 500 and 1000, and give 100 and 200.
      {"prise aux autres", {200, 1200, 2200, 3200}, 3200, {1300, 500, 0}, {200, 1500, 2400, 3200}},
      // The others spare 200 only: the rest from the room after the last edge.
      {"puis au bord", {200, 1200, 2200, 3200}, 5000, {1500, 900, 900}, {200, 1700, 2600, 3500}},
      // A column past the border (shares above the page) gives its room back.
      {"trop large", {200, 1200, 2200, 4000}, 3200, {500, 500, 500}, {200, 1027, 1853, 3200}},
      // Needs above the whole width: every column its need, all narrowed alike.
      {"page trop étroite", {200, 1200, 2200}, 2200, {3000, 1000}, {200, 1700, 2200}},
      // A hidden column keeps no room; the edges never go left of x(0).
      {"colonne cachée", {200, 200, 1200}, 2000, {0, 1500}, {200, 200, 1700}},
      // A fifth short: both narrowed alike, by 2000 / 2400.
      {"un cinquième de trop", {200, 1200, 2200}, 2200, {1500, 900}, {200, 1450, 2200}, {600, 400}},
      // Texts on more lines: the two wide columns get the same 1300, the narrow one its need.
      {"sur plusieurs lignes",
       {200, 1200, 2200, 3200},
       3200,
       {2500, 400, 2000},
       {200, 1500, 1900, 3200},
       {600, 400, 900}},
      // Not even the widest words hold: their rooms narrowed alike.
      {"mots trop larges", {200, 1200, 2200}, 2200, {3000, 1000}, {200, 1534, 2200}, {2000, 1000}},
  };
  for (const Cas& c : cas) {
    BordsColonnes b;
    b.x = c.x;
    b.bordDroit = c.bordDroit;
    const BordsColonnes p = ui::placerColonnes(b, c.besoins, c.minimums);
    EXPECT_EQ(p.x, c.attendu) << c.nom;
    EXPECT_EQ(p.bordDroit, c.bordDroit) << c.nom;
  }
}

TEST(MiseEnPage, CutTexts) {
  struct Cas {
    int largeur, caracteres;
  };
  for (const Cas& c : {Cas{1500, 18}, Cas{1000, 12}, Cas{83, 0}, Cas{84, 1}, Cas{0, 0}, Cas{-5, 0}, Cas{2505, 30}})
    EXPECT_EQ(ui::caracteresImprimables(c.largeur), c.caracteres) << c.largeur;
  EXPECT_EQ(ui::texteImprime("Prévoir le vétérinaire", 1000, true), "Prévoir le v");
  EXPECT_EQ(ui::texteImprime("Prévoir le vétérinaire", 1000, false), "Prévoir le vétérinaire");
  EXPECT_EQ(ui::texteImprime("Court", 1000, true), "Court");
  // Dates and ages whole, however narrow their column; other texts cut as they are.
  for (const char* entier : {"04/10/2026", "__/__/____", "59 jours", "1 jour", "179 jours", "14 mois"})
    EXPECT_EQ(ui::texteCoupe(entier, 6), entier);
  EXPECT_EQ(ui::texteCoupe("04/10/2026 matin", 9), "04/10/202");
  EXPECT_EQ(ui::texteCoupe("59 jours de plus", 7), "59 jour");
  EXPECT_EQ(ui::texteCoupe("123456789", 6), "123456");
}

TEST(MiseEnPage, PrintGridCutsTheTextColumnsAndKeepsTheFiguresWhole) {
  ui::Grille source;
  source.setColonnes(3);
  source.setLignes(3);
  source.setTexte(1, 0, "Une observation assez longue");
  source.setTexte(1, 1, "123456");
  source.setTexte(2, 2, "  hidden on screen, cut");
  source.setLargeurColonne(2, 0);
  ui::Grille impression;
  ui::remplirGrilleImpression(impression, source,
                              {{"Obs", 0, 1000}, {"  C", 1, 400, false}, {"Cachée", 2, 1500}, {"Chiffres", 1, 400}});
  ASSERT_EQ(impression.colonnes(), 4);
  EXPECT_EQ(impression.lignes(), 3);
  EXPECT_EQ(impression.texte(0, 1), "  C") << "the headings whole, leading blanks kept";
  EXPECT_EQ(impression.texte(1, 0), "Une observat") << "12 characters at 1000 twips";
  EXPECT_EQ(impression.texte(1, 1), "123456") << "a column of figures is not cut";
  EXPECT_EQ(impression.texte(1, 3), "1234") << "the same cell cut in a column that cuts";
  EXPECT_EQ(impression.texte(2, 2), "  hidden on screen") << "a column hidden on screen is printed";
  EXPECT_EQ(impression.largeurColonne(1), 400);
}

TEST(MiseEnPage, FarmLineAndTitleLine) {
  std::vector<std::string> v(19);
  v[0] = "  GAEC des Prés ";
  v[1] = "035123456";
  v[2] = "ignoré";
  v[3] = " 3 rue Haute";
  v[4] = "35000";
  v[5] = "Rennes  ";
  EXPECT_EQ(ui::ligneExploitation(v), "GAEC des Prés - N° exploitation : 035123456  3 rue Haute 35000 Rennes");
  EXPECT_EQ(ui::ligneExploitation(std::vector<std::string>(19)), " - N° exploitation :     ");
  EXPECT_EQ(ui::ligneExploitation({}), " - N° exploitation :     ");  // a short file

  EXPECT_EQ(ui::titreDuJour("Registre des animaux", "12/03/2024"), "Registre des animaux 12/03/2024");
  EXPECT_EQ(ui::titreDuJour("Registre au ", "12/03/2024"), "Registre au 12/03/2024");
  EXPECT_EQ(ui::titreDuJour("Registre", ""), "Registre");
}

TEST(MiseEnPage, PagesOfFiftyRowsWithTheTitlesRepeated) {
  const auto plage = [](std::vector<int> debut, int de, int a) {
    for (int r = de; r <= a; ++r) debut.push_back(r);
    return debut;
  };
  EXPECT_EQ(ui::paginer(1), (std::vector<std::vector<int>>{{0}}));
  EXPECT_EQ(ui::paginer(50), (std::vector<std::vector<int>>{plage({}, 0, 49)}));
  EXPECT_EQ(ui::paginer(51), (std::vector<std::vector<int>>{plage({}, 0, 49), {0, 50}}));
  EXPECT_EQ(ui::paginer(60), (std::vector<std::vector<int>>{plage({}, 0, 49), plage({0}, 50, 59)}));
  EXPECT_EQ(ui::paginer(101).size(), 3u);
  EXPECT_EQ(ui::paginer(101)[2], (std::vector<int>{0, 100}));
  EXPECT_TRUE(ui::paginer(0).empty());
  // A page too short for 50 rows breaks earlier as well; the 50-row rule still holds.
  EXPECT_EQ(ui::paginer(25, 10),
            (std::vector<std::vector<int>>{plage({}, 0, 9), plage({0}, 10, 18), plage({0}, 19, 24)}));
  const auto p = ui::paginer(60, 40);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[1], plage({0}, 40, 49));
  EXPECT_EQ(p[2], plage({0}, 50, 59));
}

// ---------------------------------------------------------------------------------------------
// Printing to PDF

class Impression : public test::EssaiFenetres {
 protected:
  Impression() {
    std::vector<ValeurParametre> v(19, ValeurParametre::texte(""));
    v[0] = ValeurParametre::texte(" GAEC des Prés ");
    v[1] = ValeurParametre::texte("035123456");
    v[3] = ValeurParametre::texte("3 rue Haute");
    v[4] = ValeurParametre::texte("35000");
    v[5] = ValeurParametre::texte("Rennes");
    EXPECT_TRUE(ecrireParametres("\\ExplAdmin.fic", v).ok);
  }

  // A register grid: column 0 the record number, then the number and the lot.
  static std::unique_ptr<ui::Grille> registre(int donnees) {
    auto g = std::make_unique<ui::Grille>();
    g->setColonnes(3);
    g->setTexte(0, 1, "N° Identification");
    g->setTexte(0, 2, "Lot");
    std::vector<QStringList> lignes;
    for (int r = 1; r <= donnees; ++r)
      lignes.push_back({QString("rec%1").arg(r), QString("FR%1").arg(4000000 + r), "0001 Brebis du haut pâturage"});
    g->remplir(lignes);
    g->setLargeurColonne(0, 600);
    g->setLargeurColonne(1, 1800);
    g->setLargeurColonne(2, 1000);
    return g;
  }
};

TEST_F(Impression, PrintedRegisterHoldsHeaderFarmLineAndRows) {
  auto g = registre(5);
  bool imprime = false;
  const QString texte = test::imprimerEnTexte([&] { imprime = ui::ImprimerGrille(*g, "Registre des animaux"); });
  ASSERT_TRUE(imprime);
  EXPECT_TRUE(texte.contains("Registre des animaux " + partage::DateDuJour)) << texte.toStdString();
  // The reader of the PDF turns the two blanks after the number into one.
  EXPECT_TRUE(texte.contains("GAEC des Prés - N° exploitation : 035123456 3 rue Haute 35000 Rennes")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("Page 1"));
  EXPECT_FALSE(texte.contains("Page 2"));
  EXPECT_EQ(test::occurrences(texte, "N° Identification"), 1);
  EXPECT_TRUE(texte.contains("FR4000005"));
  EXPECT_TRUE(texte.contains("rec3"));  // column 0 printed by default
  EXPECT_TRUE(texte.contains("0001 Brebis du haut pâturage"));  // never cut by default
  EXPECT_EQ(texte.count('\f'), 1);  // one page
}

TEST_F(Impression, SixtyRowsMakeTwoPagesWithTheTitlesRepeated) {
  auto g = registre(60);
  const QString texte = test::imprimerEnTexte([&] { ui::ImprimerGrille(*g, "Registre des animaux"); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << texte.toStdString();
  EXPECT_TRUE(pages[0].contains("Page 1"));
  EXPECT_TRUE(pages[1].contains("Page 2"));
  for (const QString& page : pages) {
    EXPECT_EQ(test::occurrences(page, "N° Identification"), 1);
    EXPECT_TRUE(page.contains("N° exploitation : 035123456"));
    EXPECT_TRUE(page.contains("Registre des animaux " + partage::DateDuJour));
  }
  EXPECT_TRUE(pages[0].contains("FR4000049"));
  EXPECT_FALSE(pages[0].contains("FR4000050"));
  EXPECT_TRUE(pages[1].contains("FR4000050"));
  EXPECT_TRUE(pages[1].contains("FR4000060"));
}

TEST_F(Impression, OptionsLeaveOutColumnZeroAndCutTexts) {
  auto g = registre(3);
  ui::OptionsImpression o;
  o.imprimerColonne0 = false;
  o.couperTextes = true;
  o.finRegles = ui::kFinReglesCourte;
  const QString texte = test::imprimerEnTexte([&] { ui::ImprimerGrille(*g, "Registre", o); });
  EXPECT_FALSE(texte.contains("rec1"));
  EXPECT_TRUE(texte.contains("FR4000001"));
  // 1000 twips: 12 characters.
  EXPECT_TRUE(texte.contains("0001 Brebis"));
  EXPECT_FALSE(texte.contains("Brebis d"));
  EXPECT_TRUE(texte.contains("Page 1"));
}

TEST_F(Impression, HiddenColumnIsNotPrinted) {
  auto g = registre(2);
  g->setLargeurColonne(0, 0);
  const QString texte = test::imprimerEnTexte([&] { ui::ImprimerGrille(*g, "Registre"); });
  EXPECT_FALSE(texte.contains("rec1"));
  EXPECT_TRUE(texte.contains("FR4000002"));
}

TEST_F(Impression, CancelledDialogEndsTheCommandSilently) {
  auto g = registre(2);
  auto annulee = std::make_unique<ui::ImpressionAnnulee>();
  ui::ImpressionAnnulee* service = annulee.get();
  auto ancien = ui::installerServiceImpression(std::move(annulee));
  EXPECT_FALSE(ui::ImprimerGrille(*g, "Registre"));
  EXPECT_EQ(service->demandes(), 1);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(messages().bips, 0);
  ui::installerServiceImpression(std::move(ancien));

  // Nothing printed: the helper reads back no text.
  EXPECT_EQ(test::imprimerEnTexte([] {}), "");
}

// The chosen columns of a grid print straight from it as the print grid filled from it printed:
// the same texts at the same places, on the same pages.
TEST_F(Impression, ChosenColumnsPrintAsThePrintGridDid) {
  auto g = registre(60);
  g->setTexte(4, 2, "Un lot dont le nom déborde largement de sa colonne");
  const std::vector<ui::ColonneImprimee> colonnes = {
      {"   LOT", 2, 1000}, {"N° IDENT", 1, 1500, false}, {"  REC", 0, 500}};
  ui::OptionsImpression o;
  o.finRegles = 16000;
  o.largeurGrille = 14685;
  o.blancSiPlace = true;
  o.completerCellesA = 4;
  const test::ImpressionLue imprimeGrille = test::imprimerEnTextes([&] {
    ui::Grille impression;
    ui::remplirGrilleImpression(impression, *g, colonnes);
    ui::ImprimerGrille(impression, "Registre", o);
  });
  const test::ImpressionLue imprimeColonnes = test::imprimerEnTextes([&] { ui::ImprimerColonnes(*g, colonnes, "Registre", o); });
  test::attendreMemeImpression(imprimeColonnes, imprimeGrille);
  EXPECT_TRUE(imprimeColonnes.texte.contains("Page 2"));
  EXPECT_TRUE(imprimeColonnes.texte.contains("FR4000060"));
}

TEST_F(Impression, FailingPrinterEndsTheCommandSilently) {
  auto g = registre(2);
  // A PDF file in a folder that does not exist cannot be written.
  auto ancien = ui::installerServiceImpression(
      std::make_unique<ui::ImpressionVersPdf>(QString::fromStdString((dossier_.racine() / "absent" / "x.pdf").string())));
  EXPECT_FALSE(ui::ImprimerGrille(*g, "Registre"));
  EXPECT_TRUE(messages().journal.empty());
  ui::installerServiceImpression(std::move(ancien));
}

TEST_F(Impression, AHistoryPrintsItsPeriodTitleAndWideTextsAtTheEdge) {
  EXPECT_EQ(ui::titrePeriode("Carnet Sanitaire     -  Du  ", "01/01/2010", "__/__/____"),
            "Carnet Sanitaire     -  Du  01/01/2010  au  __/__/____");
  auto g = registre(55);
  g->setTexte(3, 2, "Un lot dont le nom déborde largement de sa colonne");
  bool imprime = false;
  const QString texte = test::imprimerEnTexte([&] {
    imprime = ui::ImprimerHistorique(*g, ui::titrePeriode("Carnet Sanitaire     -  Du  ", "01/01/2010", "31/12/2010"),
                                     15480, 3400);
  });
  ASSERT_TRUE(imprime);
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << texte.toStdString();
  for (const QString& page : pages) {
    EXPECT_TRUE(page.simplified().contains("Carnet Sanitaire - Du 01/01/2010 au 31/12/2010")) << page.toStdString();
    EXPECT_FALSE(page.contains(partage::DateDuJour + "  ")) << "no date of the day added";
    EXPECT_EQ(test::occurrences(page, "N° Identification"), 1);
  }
  EXPECT_TRUE(pages[1].contains("Page 2"));
  EXPECT_TRUE(pages[1].contains("FR4000050"));
  EXPECT_TRUE(texte.contains("Un lot dont le nom déborde largement de sa colonne")) << "never cut";
  EXPECT_TRUE(messages().journal.empty());
}

// A title or a cell wider than its designed column takes the room it needs from the columns that
// can spare it: it is printed whole, unnarrowed, inside its column. When the page cannot hold every
// column's texts, they are printed narrowed to their columns: none runs over the next column's
// text, and each keeps every character.
TEST_F(Impression, ATextWiderThanItsColumnTakesRoomFromTheOthersOrIsNarrowedToIt) {
  auto g = registre(3);
  // Column 1 takes a tenth of the page, and another column follows it.
  g->setTexte(0, 1, "DATE INTER LONGUE");
  g->setTexte(2, 1, "Un lot dont le nom déborde largement de sa colonne");
  const auto imprimer = [&](bool surUneLigne) {
    std::vector<ui::TexteImprime> textes;
    const QString texte = test::imprimerEnTexte([&] {
      // Inside the command, after the check of imprimerEnTexte, which is put back at its end.
      auto ancien = ui::installerObservateurImpression([&](const ui::TexteImprime& t) { textes.push_back(t); });
      ui::ImprimerHistorique(*g, "Registre", 15480, 18000);
      ui::installerObservateurImpression(std::move(ancien));
    });
    if (surUneLigne) {
      EXPECT_TRUE(texte.contains("DATE INTER LONGUE")) << texte.toStdString();
      EXPECT_TRUE(texte.contains("Un lot dont le nom déborde largement de sa colonne")) << texte.toStdString();
    }
    return textes;
  };
  QFont normal(ui::kPoliceImpression), gras(ui::kPoliceImpression);
  normal.setPixelSize(160);
  gras.setPixelSize(160);
  gras.setBold(true);
  int larges = 0;
  for (const ui::TexteImprime& t : imprimer(true)) {
    EXPECT_LE(t.dessin.right(), t.place.right() + 0.5) << t.texte.toStdString();
    EXPECT_GE(t.dessin.left(), t.place.left() - 0.5) << t.texte.toStdString();
    const double naturelle = QFontMetricsF(t.ligne == 0 ? gras : normal).horizontalAdvance(t.texte);
    EXPECT_NEAR(t.dessin.width(), naturelle, 0.5) << t.texte.toStdString() << ": not narrowed";
    if (t.texte.contains("déborde") || t.texte.contains("LONGUE")) ++larges;
  }
  EXPECT_EQ(larges, 2);

  // Two columns whose texts, narrowed by a fifth, would still take more than the page: printed on
  // more lines, broken at their blanks, unnarrowed.
  const QString long_ = QString("Un lot dont le nom déborde largement de sa colonne, et plus encore ").repeated(3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c < 3; ++c) g->setTexte(r, c, long_);
  std::map<std::pair<int, int>, QStringList> lignes;
  for (const ui::TexteImprime& t : imprimer(false)) {
    EXPECT_LE(t.dessin.right(), t.place.right() + 0.5) << t.texte.toStdString();
    EXPECT_GE(t.dessin.left(), t.place.left() - 0.5) << t.texte.toStdString();
    const double naturelle = QFontMetricsF(t.ligne == 0 ? gras : normal).horizontalAdvance(t.texte.trimmed()) +
                             QFontMetricsF(t.ligne == 0 ? gras : normal).horizontalAdvance(" ");
    EXPECT_NEAR(t.dessin.width(), naturelle, 1) << t.texte.toStdString() << ": not narrowed";
    lignes[{t.ligne, t.colonne}] << t.texte.trimmed();
  }
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c < 3; ++c) {
      const QStringList& l = lignes[std::pair{r, c}];
      EXPECT_GT(l.size(), 1) << r << ", " << c;
      EXPECT_EQ(l.join(' '), long_.trimmed()) << "every word, in order";
    }

  // A word wider than the page: narrowed to its column, which it does not pass.
  g->setTexte(2, 2, QString(300, 'W'));
  int etroits = 0;
  for (const ui::TexteImprime& t : imprimer(false)) {
    EXPECT_LE(t.dessin.right(), t.place.right() + 0.5) << t.texte.toStdString();
    EXPECT_GE(t.dessin.left(), t.place.left() - 0.5) << t.texte.toStdString();
    if (t.texte.contains("WWWW")) {
      ++etroits;
      EXPECT_LT(t.dessin.width(), QFontMetricsF(normal).horizontalAdvance(t.texte) - 1);
    }
  }
  EXPECT_EQ(etroits, 1);
}

TEST(MiseEnPage, CellsMadeReadyBeforePrintingStaySoInTheGrid) {
  ui::Grille g;
  g.setColonnes(5);
  g.remplir(std::vector<QStringList>{{"1", "0001", "Brebis", "12", "x"}, {"2", "0001", "Brebis", "", "y"}});
  g.setTexte(0, 3, "Sup.");
  for (int c = 0; c < 5; ++c) g.setLargeurColonne(c, c == 0 ? 0 : 1000);
  g.setCouleurTexte(2, 1, Qt::white);
  g.setCouleurTexte(2, 2, Qt::white);

  ui::OptionsImpression o;
  o.imprimerColonne0 = false;
  o.blancPourTexteBlanc = true;
  o.colonneCadreeADroite = 3;
  o.largeurs = {0, 1000, 1000, 1000};  // column 4 is not placed, so not made ready
  ui::preparerCellulesImprimees(g, o);
  EXPECT_EQ(g.texte(1, 1), "0001");
  EXPECT_EQ(g.texte(2, 1), " ");  // white: a blank
  EXPECT_EQ(g.texte(2, 2), " ");
  EXPECT_EQ(g.texte(0, 3), "      Sup.");  // the title too
  EXPECT_EQ(g.texte(1, 3), "        12");
  EXPECT_EQ(g.texte(2, 3), "          ");
  EXPECT_EQ(g.texte(1, 4), "x");
  EXPECT_EQ(g.texte(1, 0), "1");  // column 0 is not printed

  ui::OptionsImpression o2;
  o2.imprimerColonne0 = false;
  o2.completerCellesA = 10;
  ui::preparerCellulesImprimees(g, o2);
  EXPECT_EQ(g.texte(1, 2), "Brebis    ");
  EXPECT_EQ(g.texte(1, 3), "        12");  // already ten characters
  EXPECT_EQ(g.texte(0, 1), "          ");
  EXPECT_EQ(g.texte(1, 0), "1");
  // A second preparation changes nothing more.
  ui::preparerCellulesImprimees(g, o2);
  EXPECT_EQ(g.texte(1, 2), "Brebis    ");
}

TEST_F(Impression, ACancelledPrintLeavesTheCellsAsTheyWere) {
  auto g = registre(2);
  g->setCouleurTexte(2, 2, Qt::white);
  ui::OptionsImpression o;
  o.blancPourTexteBlanc = true;
  o.completerCellesA = 10;
  auto ancien = ui::installerServiceImpression(std::make_unique<ui::ImpressionAnnulee>());
  EXPECT_FALSE(ui::ImprimerGrille(*g, "Registre", o));
  ui::installerServiceImpression(std::move(ancien));
  EXPECT_EQ(g->texte(2, 2), "0001 Brebis du haut pâturage");
  EXPECT_EQ(g->texte(1, 1), "FR4000001");
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(Impression, AColumnWithoutWidthPrintsWhenAskedAndTheLastRunsToTheBorder) {
  auto g = registre(2);
  g->setColonnes(4);
  g->setTexte(1, 3, "Remarque du lot");
  g->setLargeurColonne(3, 0);
  ui::OptionsImpression o;
  o.imprimerColonne0 = false;
  o.largeurGrille = 6800;  // the columns fill half the page
  const QString sans = test::imprimerEnTexte([&] { ui::ImprimerGrille(*g, "Registre", o); });
  EXPECT_FALSE(sans.contains("Remarque du lot"));
  o.imprimerColonnesSansLargeur = true;
  o.derniereColonneAuBord = true;
  const QString avec = test::imprimerEnTexte([&] { ui::ImprimerGrille(*g, "Registre", o); });
  EXPECT_TRUE(avec.contains("Remarque du lot")) << avec.toStdString();
  EXPECT_FALSE(avec.contains("rec1"));
}

}  // namespace
}  // namespace korvel
