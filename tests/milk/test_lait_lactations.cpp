// The lactation sheet of a ewe: its three lines, its grid and the herd's figures from small farms
// (raised divisors, two lactations, erased controls, figures that cannot be worked out), and the
// window opened from the herd list's chosen row.
#include <QFrame>
#include <QLabel>

#include "EnrLait.h"
#include "EssaiLait.h"
#include "FichierEnregistrements.h"
#include "Initialisation.h"
#include "LaitLactations.h"
#include "ReglesLactation.h"

namespace korvel {
namespace {

using lait::ficheLactation;
using lait::LigneTroupeauLait;

// Her number as the records store it. kLigneA is built from this string at start-up, in the order
// of definition, so it has to stay defined above it.
const std::string kBrebisSuivie = "FR 1000000001";

// A control record with its period, figures and results.
EnrLait controleLactation(const std::string& num, int lactation, int numero, const std::string& debut,
                          const std::string& fin, const std::string& qte, const std::string& prodJour,
                          const std::string& tb = "", const std::string& tp = "", const std::string& cellules = "") {
  // The end of the period goes in through controleVierge and the start is set below. A TB, TP or
  // cell count left out stays an empty text, which keeps the record out of the divisor of that
  // mean.
  EnrLait c = test::controleVierge(num, lactation, numero, fin);
  c.DateDebut = debut;
  c.QteLait = qte;
  c.ProdJour = prodJour;
  c.Tb = tb;
  c.Tp = tp;
  c.Cellules = cellules;
  return c;
}

// Laid out as a row of the herd list without its column 0. The spaces around the number have to be
// trimmed before her records match. The lambing of 15/12/2009 differs on purpose from the
// 20/12/2009 of her lactation record, so that the tests can tell which of the two a line shows.
const LigneTroupeauLait kLigneA = {" " + kBrebisSuivie + " ", "101", "Rosette", "26 mois", "0001 Traite", "15/12/2009", "2"};

// The order of the adds matters: the numbers at the line ends are the record numbers the tests
// expect back in column 0, and the sheet lists the highest first.
class Lactation : public test::EssaiLait {
 protected:
  // Ewe A in her second lactation, controlled twice, among the herd's records.
  void fermeLactation(const std::string& cumul = "457.5") {
    // Her finished lactation: its total of 900 must not show up in place of that of the second
    // one.
    ajouterLactationBrebis(kBrebisSuivie, 1, 7, "01/06/2009", "01/01/2009", "900");
    ajouterLactationBrebis(kBrebisSuivie, 2, 2, "27/01/2010", "20/12/2009", cumul);
    const auto ajouter = [](EnrLait c) { return test::ajouterControle(c); };
    ajouter(controleLactation(kBrebisSuivie, 1, 5, "01/05/2009", "01/06/2009", "200", "6", "70", "70", "700"));        // 1
    ajouter(controleLactation(kBrebisSuivie, 2, 1, "20/12/2009", "20/01/2010", "30", "1", "60", "50", "300"));        // 2
    // The stray spaces in both dates check that periods are compared trimmed: without that the
    // 40.5 would be missing from the herd's total.
    ajouter(controleLactation("FR B", 2, 1, " 20/12/2009", "20/01/2010 ", "40.5", "1.3", "", "55", "200"));  // 3
    // Erased, with the very period of control 1 and large figures, so that counting it by mistake
    // would change every herd figure.
    ajouter(controleLactation("@@@", 2, 1, "20/12/2009", "20/01/2010", "1000", "99", "99", "99", "999"));   // 4
    // The TP of 0 and the cell count "abc" count in neither divisor: TP stays 156 / 3 and cells
    // 750 / 3.
    ajouter(controleLactation(kBrebisSuivie, 2, 2, "20/01/2010", "27/01/2010", "25", "3", "62", "0", "abc"));         // 5
    ajouter(controleLactation("FR B", 2, 2, "20/01/2010", "27/01/2010", "20", "2.9", "64", "51", "250"));  // 6
    ajouter(controleLactation("FR D", 1, 1, "20/01/2010", "01/02/2010", "10", "0.5"));                     // 7
    // A daily production of 0 does count in the divisor, unlike a TP of 0.
    ajouter(controleLactation("FR E", 1, 1, "05/01/2010", "20/01/2010", "5", "0"));                        // 8
    // It starts with control 1 and ends with control 2, so its 1, its 0.2 and its TB of 70 are
    // each added twice.
    ajouter(controleLactation("FR F", 1, 1, "20/12/2009", "27/01/2010", "1", "0.2", "70"));                // 9
  }
};

TEST_F(Lactation, HerLinesHerControlsAndTheHerdsFiguresOverThem) {
  fermeLactation();
  const auto f = ficheLactation(kLigneA);
  ASSERT_TRUE(f.trouvee);
  EXPECT_EQ(f.lignes[0], "FR 1000000001      - 101      - Rosette      - Age : 26 mois      - Lot : 0001 Traite");
  // The lambing of the herd list's row; the duration from the lactation's own lambing date.
  EXPECT_EQ(f.lignes[1], "Agnelage : 15/12/2009      - N° lact. : 2      - Durée : 38 jours      - à tarir le : 10/08/2010");
  // 457.5 over 38 days is 12.04, shown as 12. The forecast is sixty times the rounded mean: 12 x
  // 60 = 720, where the unrounded one would give 722.
  EXPECT_EQ(f.lignes[2], "Total lactation : 457.5      - Moyenne/jour : 12      - Total prév/lactation : 720");
  // Her controls of the current lactation, newest first; the first lactation's is not listed.
  ASSERT_EQ(f.controles.size(), 2u);
  // Column 0 is the record number, then come the lactation, the control and its period. Cells are
  // listed as stored: "abc" stays visible here although the herd's mean leaves it out.
  EXPECT_EQ(f.controles[0], (lait::LigneLactation{"5", "2", "2", "20/01/2010", "27/01/2010", "25", "3", "62", "0", "",
                                                   "abc", "", "", "", ""}));
  EXPECT_EQ(f.controles[1][0], "2");
  EXPECT_EQ(f.controles[1][5], "30");
  // The herd of control 2: records 5, 6, 7 (same start), 9 (same end); of control 1: records 2,
  // 3, 8 (same end), 9 (same start); record 4 is erased and record 9 counts for both.
  EXPECT_EQ(f.troupeau[0], "Ensemble du troupeau - Total lactation : 132.5");
  // 6.6 from the herd of control 2 (3 + 2.9 + 0.5 + 0.2) and 2.5 from that of control 1 (1 + 1.3 +
  // 0 + 0.2).
  EXPECT_EQ(f.troupeau[1], "Moyenne / Jour :1");  // 9.1 / 8
  // 62 + 64 + 70 for control 2 and 60 + 70 for control 1; the empty TB of records 3, 7 and 8 is
  // not counted.
  EXPECT_EQ(f.troupeau[2], "TB : 65");            // 326 / 5
  EXPECT_EQ(f.troupeau[3], "TP : 52");            // 156 / 3
  EXPECT_EQ(f.troupeau[4], "Cell : 250");         // 750 / 3
}

TEST_F(Lactation, DivisorsAndSumsBelowOneAreRaisedToOne) {
  struct Cas {
    std::vector<std::string> prodJours;  // of the herd records of her one control
    std::string moyenne;
  };
  // 0.5 is raised to 1, and 1 / 1 gives 1. 0.5 + 0.2 is raised to 1 too, and 1 / 2 shows 0, the
  // half not going up. Three zeros give 1 / 3, so 0, which shows that zeros count in the divisor.
  // 4.5 / 2 = 2.25 needs no raising and shows 2.
  for (const Cas& c : {Cas{{"0.5"}, "1"}, Cas{{"0.5", "0.2"}, "0"}, Cas{{"0", "0", "0"}, "0"}, Cas{{"2.5", "2"}, "2"}}) {
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    // Lactation 1, while the row of kLigneA says 2: the sheet takes the lactation from her
    // controls, not from the row, or the mean below would be blank instead of 0.
    ajouterLactationBrebis(kBrebisSuivie, 1, 1, "20/01/2010", "20/12/2009", "");
    // The first record is her own control; the others belong to another ewe and join the herd's
    // figures by sharing its period.
    for (std::size_t i = 0; i < c.prodJours.size(); ++i)
      test::ajouterControle(controleLactation(i == 0 ? kBrebisSuivie : "FR X", 1, 1, "20/12/2009", "20/01/2010", "", c.prodJours[i]));
    const auto f = ficheLactation(kLigneA);
    EXPECT_EQ(f.troupeau[0], "Ensemble du troupeau - Total lactation : 0") << "the quantity is not raised";
    EXPECT_EQ(f.troupeau[1], "Moyenne / Jour :" + c.moyenne) << c.prodJours.size();
    // No TB at all: the sum and the divisor, both 0, are raised to 1. The 1 shown is no
    // measurement.
    EXPECT_EQ(f.troupeau[2], "TB : 1");
    EXPECT_EQ(f.troupeau[3], "TP : 1");
    EXPECT_EQ(f.troupeau[4], "Cell : 1");
    // An empty total over 31 days: a mean and a forecast of 0.
    EXPECT_EQ(f.lignes[2], "Total lactation :       - Moyenne/jour : 0      - Total prév/lactation : 0");
  }
}

TEST_F(Lactation, FiguresThatCannotBeWorkedOutAreLeftEmpty) {
  struct Cas {
    const char* nom;
    bool lactation;
    std::string agnelage, cumul, ligne1, ligne2;
  };
  // The same in each case with a lactation record, whatever its lambing date: the drying-off date
  // does not depend on that field.
  const std::string tarir = "      - à tarir le : 10/08/2010";
  // The duration runs from the record's lambing to its last control on 27/01/2010, without sign: a
  // lambing on 20/02/2010 gives 24 days. A duration of 0 or one that cannot be computed blanks the
  // mean and the forecast, whereas an empty total counts as 0. "457,5" gives 12 whether or not the
  // decimals are read, so that case only shows that a comma does not blank the line.
  const std::vector<Cas> cas = {
      {"no lactation record", false, "", "",
       "Agnelage : 15/12/2009      - N° lact. : 2      - Durée :  jours      - à tarir le : ",
       "Total lactation :       - Moyenne/jour :       - Total prév/lactation : "},
      {"lambing not a date", true, "__/__/____", "457.5",
       "Agnelage : 15/12/2009      - N° lact. : 2      - Durée :  jours" + tarir,
       "Total lactation : 457.5      - Moyenne/jour :       - Total prév/lactation : "},
      {"0 days", true, "27/01/2010", "457.5", "Agnelage : 15/12/2009      - N° lact. : 2      - Durée :  jours" + tarir,
       "Total lactation : 457.5      - Moyenne/jour :       - Total prév/lactation : "},
      {"comma", true, "20/12/2009", "457,5", "Agnelage : 15/12/2009      - N° lact. : 2      - Durée : 38 jours" + tarir,
       "Total lactation : 457,5      - Moyenne/jour : 12      - Total prév/lactation : 720"},
      {"lambing after the last control", true, "20/02/2010", "", "Agnelage : 15/12/2009      - N° lact. : 2      - Durée : 24 jours" + tarir,
       "Total lactation :       - Moyenne/jour : 0      - Total prév/lactation : 0"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    if (c.lactation) ajouterLactationBrebis(kBrebisSuivie, 2, 2, "27/01/2010", c.agnelage, c.cumul);
    test::ajouterControle(controleLactation(kBrebisSuivie, 2, 2, "20/01/2010", "27/01/2010", "25", "3"));
    const auto f = ficheLactation(kLigneA);
    ASSERT_TRUE(f.trouvee);
    EXPECT_EQ(f.lignes[1], c.ligne1);
    EXPECT_EQ(f.lignes[2], c.ligne2);
    // Her control is listed even without a lactation record: it is the control that makes the
    // sheet exist.
    EXPECT_EQ(f.controles.size(), 1u);
  }
}

// Controls are read from the last record to the first, and the lactation kept is 0 until a control
// gives another number. The 0 thus means "not known yet" as well as a stored value, which is why
// the place of a control numbered 0 decides whether it is listed.
TEST_F(Lactation, ControlsNumberedZeroMetFirstAreListedWithTheNextLactationMet) {
  ajouterLactationBrebis(kBrebisSuivie, 2, 3, "01/03/2010", "20/12/2009", "90");
  test::ajouterControle(controleLactation(kBrebisSuivie, 0, 1, "01/01/2010", "20/01/2010", "10", "1"));  // 1: met after 3
  test::ajouterControle(controleLactation(kBrebisSuivie, 1, 9, "01/06/2009", "01/07/2009", "10", "1"));  // 2: not listed
  test::ajouterControle(controleLactation(kBrebisSuivie, 2, 2, "20/01/2010", "10/02/2010", "10", "1"));  // 3
  test::ajouterControle(controleLactation(kBrebisSuivie, 0, 3, "10/02/2010", "01/03/2010", "10", "1"));  // 4: first met
  // Record 4 leaves the lactation at 0, record 3 gives it 2; record 1, numbered 0, no longer matches.
  const auto f = ficheLactation(kLigneA);
  ASSERT_EQ(f.controles.size(), 2u);
  EXPECT_EQ(f.controles[0][0], "4");
  EXPECT_EQ(f.controles[1][0], "3");
}

TEST_F(Lactation, AEweWithoutControlHasNoSheet) {
  fermeLactation();
  EXPECT_FALSE(ficheLactation({"FR 2"}).trouvee);
  EXPECT_FALSE(ficheLactation({""}).trouvee);
  // Record 4 carries exactly this number, so a plain comparison of numbers would find it.
  EXPECT_FALSE(ficheLactation({"@@@"}).trouvee) << "an erased control is no control";
}

// --- The window ---------------------------------------------------------------------------------

TEST_F(Lactation, TheSheetOfTheChosenRowOfTheHerdList) {
  // The window gets no argument: it reads the ewe from the grid of the herd list, which must be
  // loaded first.
  fermeLactation();
  auto* liste = dynamic_cast<test::ListeTroupeauLait*>(ui::afficher(lait::kListeTroupeau));
  ASSERT_NE(liste, nullptr);
  ui::Grille* g = liste->grille;
  g->setLignes(4);
  const QStringList autre = {"", "FR 2", "102", "Biscotte", "3 ans", "0002", "01/01/2010", "1"};
  const QStringList a = {"", QString::fromStdString(kLigneA[0]), "101", "Rosette", "26 mois", "0001 Traite", "15/12/2009", "2"};
  for (int c = 0; c < 8; ++c) {
    g->setTexte(1, c, autre[c]);
    g->setTexte(2, c, a[c]);
  }
  // The current row and the end of the selection differ on purpose. Row 1 holds a ewe without
  // control, so a sheet read from the current row would be refused; row 2, the selection's end, is
  // the one that counts.
  g->setLigne(1);
  g->setLigneSel(2);

  auto* s = dynamic_cast<lait::LaitLactations*>(ui::afficher(lait::kLactations));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(s->windowTitle(), "Trevane - Korvel - Lactations - GAEC des Sources");
  EXPECT_TRUE(test::controle<QFrame>(s, "Frame1")->isVisibleTo(s));
  EXPECT_EQ(test::controle<QLabel>(s, "Label2_0")->text(),
            "FR 1000000001      - 101      - Rosette      - Age : 26 mois      - Lot : 0001 Traite");
  EXPECT_EQ(test::controle<QLabel>(s, "Label2_2")->text(),
            "Total lactation : 457.5      - Moyenne/jour : 12      - Total prév/lactation : 720");
  EXPECT_EQ(test::controle<QLabel>(s, "Label3_0")->text(), "Ensemble du troupeau - Total lactation : 132.5");
  EXPECT_EQ(test::controle<QLabel>(s, "Label3_4")->text(), "Cell : 250");
  ui::Grille* grille = s->grille();
  // The title row and her two controls of the second lactation.
  ASSERT_EQ(grille->lignes(), 3);
  const QStringList titres = {"", "N° Lact", "N°Ctrl", "Déb Ctrl", "Fin Ctrl", "Prod/Ctrl", "Prod/J", "TB",
                              "TP", "Germes", "Cell.", "Spores", "Lipo", "Inhib", "Observation"};
  // Width 0 hides column 0, but its text, the record number, can still be read from the grid.
  const int largeurs[15] = {0, 700, 700, 1000, 1000, 700, 700, 700, 700, 700, 700, 700, 700, 700, 5000};
  for (int c = 0; c < 15; ++c) {
    EXPECT_EQ(grille->texte(0, c), titres[c]);
    EXPECT_EQ(grille->largeurColonne(c), largeurs[c]);
  }
  EXPECT_EQ(grille->texte(1, 0), "5");
  EXPECT_EQ(grille->texte(1, 4), "27/01/2010");
  EXPECT_EQ(grille->texte(2, 3), "20/12/2009");
  // The herd list's current cell is left at column 7 of the row read.
  EXPECT_EQ(g->ligne(), 2);
  // Column 7 is the lactation number, the last cell of the row that the sheet uses.
  EXPECT_EQ(g->colonne(), 7);
  // Room left for a title bar of 30 pixels.
  EXPECT_LE(s->frameGeometry().bottom() + 30, 720);
  EXPECT_LE(s->frameGeometry().right(), 1280);

  // Shown again for another row: it comes forward unchanged.
  g->setLigne(1);
  // The same window comes back and the row now current is not read, though its ewe would have been
  // refused. To see another ewe, the sheet has to be unloaded first.
  EXPECT_EQ(ui::afficher(lait::kLactations), s);
  EXPECT_EQ(test::controle<QLabel>(s, "Label2_0")->text().left(13), QString::fromStdString(kBrebisSuivie));
}

TEST_F(Lactation, AEweWithoutControlGetsAMessageAndNoSheet) {
  fermeLactation();
  auto* liste = dynamic_cast<test::ListeTroupeauLait*>(ui::afficher(lait::kListeTroupeau));
  ASSERT_NE(liste, nullptr);
  liste->grille->setTexte(1, 1, "FR 2");
  liste->grille->setLigne(1);
  // A refused sheet gives a null pointer, which callers have to expect. The pending events are run
  // before the check that nothing stays loaded.
  EXPECT_EQ(ui::afficher(lait::kLactations), nullptr);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(lait::kLactations));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Production laitière\r Rien en fichier pour cet animal");
  EXPECT_TRUE(messages().journal[0].titre.isEmpty());
  // Column 1 holds the number, the one cell needed to refuse her; for a ewe with a sheet the cell
  // ends at column 7.
  EXPECT_EQ(liste->grille->colonne(), 1);
  // Without the herd list, no ewe: the same message.
  ui::decharger(lait::kListeTroupeau);
  // The list is unloaded by now, so its pointer and grid must not be used from here on.
  EXPECT_EQ(ui::afficher(lait::kLactations), nullptr);
  EXPECT_EQ(messages().journal.size(), 2u);
}

}  // namespace
}  // namespace korvel
