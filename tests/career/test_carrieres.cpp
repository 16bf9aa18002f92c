// The career window driven offscreen on small farms: the worked example's rows and title colours,
// stepping from animal to animal, the register's "Dossier de carrière", and the two print commands
// printed to PDF and read back.
#include <QMenu>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>

#include "Carrieres.h"
#include "Chemins.h"
#include "Essai.h"
#include "EssaiCarriere.h"
#include "Ferme.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Identification.h"
#include "Impression.h"
#include "Impressions.h"
#include "ModuleCarriere.h"
#include "ModuleRegistre.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using carriere::Carrieres;
using test::carriere::ajouter;
using test::carriere::blancs;

// Fixture of the career window tests. A test first stores its animals and records, then opens the
// window on a number, and follows two shared values that can differ: NumAnimalCourant, which the
// step buttons move, and IdentAnimalCourant, the identity of the last dossier built.
class EssaiCarrieres : public test::EssaiFenetres {
 protected:
  EssaiCarrieres() {
    carriere::enregistrerFenetres();
    // A fixed day keeps the ages in the rows and the date in the printed header the same whenever
    // the tests run.
    partage::DateDuJour = "15/05/2004";
  }

  // The shared number is set before the window is shown, because the loading reads it. A window
  // already loaded comes back as the same object with its rows unchanged, so a test that wants a
  // fresh loading must unload it first.
  Carrieres* ouvrir(int n) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(n);
    return dynamic_cast<Carrieres*>(ui::afficher("Carrières"));
  }

  // Row 0 is included: it holds the first title of the dossier and is not a heading apart from the
  // rows.
  static std::vector<std::string> rangees(const Carrieres* f) {
    std::vector<std::string> r;
    for (int i = 0; i < f->grille()->lignes(); ++i) r.push_back(f->grille()->texte(i, 0).toStdString());
    return r;
  }

  // A present animal with its order; returns its number.
  static int animal(const std::string& numero, const std::string& sortie = "") {
    auto a = test::animalVierge(numero);
    a.identite.Ordre = "O-" + numero;
    a.identite.Sevre = 1;
    // An empty exit date means a present animal. With a date, the category is set too, as both
    // appear on the exit line of the dossier.
    if (!sortie.empty()) {
      a.sortie.DateSortie = sortie;
      a.sortie.CategorieSortie = "B  Sortie Boucherie";
    }
    return test::ajouterAnimal(a);
  }
};

// Runs of blanks as one blank, each line trimmed: the text as pdftotext gives it back is compared
// in that form.
QString simple(QString t) { return t.replace(QRegularExpression("[ \\t]+"), " "); }

// Blank separator rows are dropped, so the size of the list counts only rows that carry text. Runs
// of blanks are reduced first, as the printed text does not keep the padding of the grid.
QStringList lignesNonVides(const QString& page) {
  QStringList l;
  for (const QString& x : page.split('\n'))
    if (!x.trimmed().isEmpty()) l << simple(x).trimmed();
  return l;
}

// A form feed parts the pages. Empty parts are skipped so that one after the last page does not
// count as a further page.
QStringList pages(const QString& texte) { return texte.split('\f', Qt::SkipEmptyParts); }

// --- The window and its dossier -------------------------------------------------------------------

TEST_F(EssaiCarrieres, TheWorkedExampleGivesExactlyItsRowsAndTitleColours) {
  const int n = test::carriere::fermeExemple();
  Carrieres* f = ouvrir(n);
  ASSERT_TRUE(f);
  EXPECT_EQ(rangees(f), test::carriere::lignesExemple());
  EXPECT_EQ(partage::IdentAnimalCourant, "FR_012_345_67890");

  const ui::Grille* g = f->grille();
  // The coloured rows are the section titles: 8 LOCALISATION, 11 REPRODUCTION, 16 SANITAIRE, 20
  // PRODUCTION VIANDE. Row 0, IDENTITE, has no colour of its own. Adding a row to the worked
  // example moves these numbers.
  for (int r = 0; r < g->lignes(); ++r) {
    QColor fond = Qt::white, encre = Qt::black;
    if (r == 8) fond = QColor(0, 160, 160);
    if (r == 11) fond = QColor(255, 0, 255);
    if (r == 16) fond = QColor(160, 160, 160);
    if (r == 20) fond = QColor(255, 0, 0);
    if (fond != Qt::white) encre = Qt::white;
    EXPECT_EQ(g->couleurFond(r, 0), fond) << r;
    EXPECT_EQ(g->couleurTexte(r, 0), encre) << r;
  }
  // The other rows take the grid's dark blue.
  EXPECT_EQ(g->palette().color(QPalette::Text), QColor(0, 0, 128));
  EXPECT_EQ(g->colonnes(), 1);
  EXPECT_GE(g->largeurColonne(0), 11900);
  // The rows are lined up with counted blanks, which only works in a font where each character has
  // the same width.
  EXPECT_TRUE(QFontInfo(g->font()).fixedPitch());
  // No row is cut: the column holds the longest one.
  const QFontMetrics m(g->font());
  // horizontalAdvance gives pixels, so it is compared with columnWidth and not with
  // largeurColonne, which the check above reads. The loop starts at row 1 and leaves the first
  // title out.
  for (int r = 1; r < g->lignes(); ++r) EXPECT_LE(m.horizontalAdvance(g->texte(r, 0)), g->columnWidth(0)) << r;

  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Dossiers de Carrières");
  EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(test::action(f, "MenuFermer")->text(), "Fermer");
  EXPECT_EQ(test::action(f, "MenuImprIndiv")->text(), "Impression Dossier individuel");
  EXPECT_EQ(test::action(f, "MenuImprTout")->text(), "Impression Tous Dossiers");
  EXPECT_EQ(test::controle<QPushButton>(f, "Command1_0")->text(), "<<  Animal précédent");
  EXPECT_EQ(test::controle<QPushButton>(f, "Command1_1")->text(), "Animal suivant  >>");
}

TEST_F(EssaiCarrieres, WithoutTheWeighingThatHasAnAptitudeTheDossierEndsAfterTheHealthSection) {
  const int n = test::carriere::fermeExemple();
  // The aptitude's weighing deleted: a weighing without aptitude or GMQ opens nothing.
  EnrViande v = FichierEnregistrements<EnrViande>(chemins::Viande).lire(2);
  // The mark "@@@" in front of the national number is how a record is deleted: it stays in the
  // file at its number, but the dossier no longer lists it.
  v.NumNational = "@@@" + v.NumNational;
  ASSERT_TRUE(FichierEnregistrements<EnrViande>(chemins::Viande).ecrire(2, v));
  Carrieres* f = ouvrir(n);
  auto attendu = test::carriere::lignesExemple();
  // Keeps rows 0 to 18, the last being "Intervenant". The blank row 19 goes as well as the title
  // at 20 and its two rows: the separator belongs to the section that follows it.
  attendu.resize(19);
  EXPECT_EQ(rangees(f), attendu);
}

TEST_F(EssaiCarrieres, TheRegistersDossierDeCarriereOpensItOnTheChosenAnimal) {
  // The fixture registers only the career windows; the register has to be made known here before
  // it can be loaded.
  registre::enregistrerFenetres();
  const int n = test::carriere::fermeExemple();
  auto* r = ui::charger<registre::Identification>("Identification");
  ASSERT_TRUE(r);
  QAction* item = test::action(r, "MenuFlotConsCarrière");
  ASSERT_TRUE(item);
  // Stands for the opening of the context menu, so that whatever the window prepares at that
  // moment is done before the item is looked at.
  emit r->menuFlot()->aboutToShow();
  EXPECT_TRUE(item->isEnabled());
  // The item takes its animal from the shared number, as a direct opening does, so the number must
  // be set before the trigger.
  partage::NumAnimalCourant = static_cast<std::int16_t>(n);
  item->trigger();
  auto* f = dynamic_cast<Carrieres*>(ui::fenetre("Carrières"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->grille()->texte(1, 0), "  FR_012_345_67890    03    A12    Femelle    Lacaune    Brebis    ");
}

TEST_F(EssaiCarrieres, ShowingItAgainOnlyBringsItForwardAndTheButtonsStepFromTheNewNumber) {
  const int n = test::carriere::fermeExemple();
  Carrieres* f = ouvrir(n);
  const auto avant = rangees(f);
  // The shared number is now 3 while the window still shows animal 12. The next click therefore
  // leads to 4 and not to 13.
  ASSERT_EQ(ouvrir(3), f);
  EXPECT_EQ(rangees(f), avant);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR_012_345_67890");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(partage::NumAnimalCourant, 4);
  EXPECT_EQ(f->grille()->texte(1, 0).left(18), "  FR_000_000_00004");
  EXPECT_EQ(partage::IdentAnimalCourant, "FR_000_000_00004");
}

// The beep count adds up over the whole test: 1 after the step back from animal 1, 2 after the
// step on from animal 3. A refused step leaves the number where it was and shows no message.
TEST_F(EssaiCarrieres, StepsBeepAtBothEnds) {
  for (int i = 1; i <= 3; ++i) animal("FR00" + std::to_string(i));
  Carrieres* f = ouvrir(1);
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(partage::NumAnimalCourant, 3);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR003");
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(messages().bips, 2);
  EXPECT_EQ(partage::NumAnimalCourant, 3);
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(partage::NumAnimalCourant, 2);
  EXPECT_EQ(f->grille()->texte(1, 0).left(7), "  FR002");
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(EssaiCarrieres, AGoneAnimalIsSteppedOntoAndBuiltOnlyWithTheSortisBoxTicked) {
  animal("FR001");
  animal("FR002", "01/04/2004");
  animal("FR003");

  // "Sortis" unticked: the number moves, the dossier and the current identity stay.
  partage::FiltreTroupeau = {0, 0};
  Carrieres* f = ouvrir(1);
  const auto premier = rangees(f);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(partage::NumAnimalCourant, 2);
  EXPECT_EQ(rangees(f), premier);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR001");
  // The step counts from the shared number 2, not from animal 1 still on show, so a gone animal
  // never blocks the way to the next one.
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(partage::NumAnimalCourant, 3);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR003");

  // Ticked: its dossier with its exit line.
  partage::FiltreTroupeau = {0, 1};
  // Back from 3 to 2: the same animal that was passed over is now built, because the filter is
  // read at each step.
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(partage::NumAnimalCourant, 2);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR002");
  EXPECT_EQ(f->grille()->texte(7, 0), "  B  Sortie Boucherie    le 01/04/2004    ");
  EXPECT_EQ(messages().bips, 0);
}

TEST_F(EssaiCarrieres, AGoneAnimalAtTheLoadingLeavesTheGridAsDesigned) {
  animal("FR001", "01/04/2004");
  Carrieres* f = ouvrir(1);
  // Two empty rows are what the grid holds before a dossier is written into it. The identity stays
  // empty too, since no dossier was built.
  EXPECT_EQ(rangees(f), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(partage::IdentAnimalCourant, "");
}

TEST_F(EssaiCarrieres, ADeletedAnimalIsBuiltWithItsMarkButDeletedRecordsAreNeverListed) {
  animal("FR001");
  auto a = test::animalVierge("@@@FR002");
  const int n = test::ajouterAnimal(a);
  // This event has the animal's number and even its exact marked identity, yet it must stay out:
  // the mark on a record is enough to hide it.
  ajouter(compteurs::Repro, test::carriere::evenement(n, "@@@FR002", 1, "Chaleurs", "01/01/2004"));
  // The only record to be listed. Its national number lacks the animal's mark, so the event is
  // found by the animal number, 2.
  ajouter(compteurs::Repro, test::carriere::evenement(n, "FR002", 5, "Retour", "21/01/2004"));
  ajouter(compteurs::Medic, test::carriere::intervention(n, "@@@FR002", "Parage", "01/02/2004"));
  Carrieres* f = ouvrir(1);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  const auto r = rangees(f);
  EXPECT_EQ(r[1].substr(0, 13), "  @@@FR002   ");
  EXPECT_EQ(partage::IdentAnimalCourant, "@@@FR002");
  // The health title stands with nothing below it, as the only intervention is deleted. "Retour"
  // (6) with 34 and 4 blanks fills the 44 characters before the date.
  const std::vector<std::string> fin = {"  REPRODUCTION", "  Retour" + blancs(34) + "    le 21/01/2004", "  ", "  SANITAIRE"};
  EXPECT_EQ(std::vector<std::string>(r.end() - 4, r.end()), fin);
}

TEST_F(EssaiCarrieres, ALoadOnANumberNamingNoAnimalShowsTheEmptyDossierAndStepsGoOnFromIt) {
  animal("FR001");
  animal("FR002");
  Carrieres* f = ouvrir(0);
  EXPECT_EQ(rangees(f), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(partage::IdentAnimalCourant, "");
  // From 0 there is nothing before, so the number stays at 0 and the next step leads to animal 1.
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(messages().bips, 1);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR001");
  // Needed for the second case: a window still loaded would only be shown again, without reading
  // the new number. The old pointer must not be used after this.
  ui::decharger("Carrières");

  f = ouvrir(9);  // past the count
  EXPECT_EQ(rangees(f), (std::vector<std::string>{"", ""}));
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  EXPECT_EQ(messages().bips, 2);
  // The number goes down by one from 9 to 8 and is not brought back to the count of 2, so the
  // dossier is still empty.
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(partage::NumAnimalCourant, 8);
  EXPECT_EQ(rangees(f), (std::vector<std::string>{"", ""}));
}

TEST_F(EssaiCarrieres, FermerUnloadsTheWindowAndKeepsTheSharedValues) {
  animal("FR001");
  animal("FR002");
  Carrieres* f = ouvrir(1);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));
  ASSERT_TRUE(test::cliquer(f, "MenuFermer"));
  // Lets any unloading left in the event queue take place before the window is looked for.
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Carrières"));
  EXPECT_EQ(partage::NumAnimalCourant, 2);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR002");
}

// --- Printing -------------------------------------------------------------------------------------

TEST_F(EssaiCarrieres, OneDossierPrintsUnderItsHeader) {
  // The third value is empty and leaves no trace in the expected header line, which goes from the
  // farm's number straight to the address.
  ASSERT_TRUE(ecrireParametres(chemins::ExplAdmin, {ValeurParametre::texte("GAEC du Pré"), ValeurParametre::texte("0123456789"),
                                                    ValeurParametre::texte(""), ValeurParametre::texte("Le Bourg"),
                                                    ValeurParametre::texte("12000"), ValeurParametre::texte("Rodez")}));
  const int n = test::carriere::fermeExemple();
  Carrieres* f = ouvrir(n);
  // The ASSERT inside the lambda leaves only the lambda: after a failed click the test goes on
  // with whatever text was printed. The same holds for the other prints below.
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprIndiv")); });
  const QStringList p = pages(texte);
  ASSERT_EQ(p.size(), 1) << texte.toStdString();
  QStringList attendu = {"Trevane - Korvel", "GAEC du Pré - N° exploitation : 0123456789 Le Bourg 12000 Rodez",
                         "Registre Identification - 15/05/2004"};
  // The expected rows go through the same reduction as the page. Of the 23 rows, 4 are blank, so
  // 19 lines follow the 3 of the header.
  for (const auto& l : test::carriere::lignesExemple())
    if (!QString::fromStdString(l).trimmed().isEmpty()) attendu << simple(QString::fromStdString(l)).trimmed();
  EXPECT_EQ(lignesNonVides(p[0]), attendu);
  // Printing leaves the current row of the grid on the last row, 22 here.
  EXPECT_EQ(f->grille()->ligne(), f->grille()->lignes() - 1);
  EXPECT_EQ(messages().bips, 0);
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(EssaiCarrieres, ADossierBreaksAfterEveryEightyRowsWithoutHeader) {
  const int n = animal("FR001");
  // Rows 11 to 160 are 150 events, one row each: "E000" at row 11, "E069" at row 80, "E149" at
  // row 160.
  for (int i = 0; i < 150; ++i) {
    char nom[8];
    std::snprintf(nom, sizeof nom, "E%03d", i);
    ajouter(compteurs::Repro, test::carriere::evenement(n, "FR001", 1, nom, "01/01/2004"));
  }
  Carrieres* f = ouvrir(n);
  // Rows 0 to 10 come before the events, then 150 events, a blank row 161 and the health title at
  // 162: 11 + 150 + 2 = 163.
  ASSERT_EQ(f->grille()->lignes(), 163);
  ASSERT_EQ(f->grille()->texte(80, 0).left(6), "  E069");
  const QStringList p = pages(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprIndiv")); }));
  ASSERT_EQ(p.size(), 3);
  const QStringList p1 = lignesNonVides(p[0]), p2 = lignesNonVides(p[1]), p3 = lignesNonVides(p[2]);
  EXPECT_EQ(p1.first(), "Trevane - Korvel");
  // A new page starts at each row whose number is a multiple of 80. Page 1 ends at row 79 (E068),
  // page 2 holds rows 80 to 159 (E069 to E148) and page 3 starts at row 160 (E149).
  EXPECT_TRUE(p1.last().startsWith("E068")) << p1.last().toStdString();
  EXPECT_TRUE(p2.first().startsWith("E069")) << p2.first().toStdString();
  EXPECT_TRUE(p2.last().startsWith("E148"));
  EXPECT_EQ(p2.size(), 80);
  EXPECT_TRUE(p3.first().startsWith("E149"));
  EXPECT_EQ(p3.last(), "SANITAIRE");
  EXPECT_FALSE(p2.join('\n').contains("Trevane"));
  EXPECT_FALSE(p3.join('\n').contains("Registre Identification"));
}

TEST_F(EssaiCarrieres, OneDossierPrintsWhatIsShownWhateverAnimalItIs) {
  animal("FR001");
  animal("FR002", "01/04/2004");
  partage::FiltreTroupeau = {0, 0};
  Carrieres* f = ouvrir(1);
  ASSERT_TRUE(test::cliquer(f, "Command1_1"));  // onto the gone animal: FR001 still shown
  // The shared number is 2 here, but the single print takes the rows of the grid and does not
  // build a dossier from the number.
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprIndiv")); });
  EXPECT_TRUE(texte.contains("FR001"));
  EXPECT_FALSE(texte.contains("FR002"));
}

TEST_F(EssaiCarrieres, EveryDossierOnPagesOfItsOwnWithTheExitRuleAndTheTwoContentDifferences) {
  const int n = test::carriere::fermeExemple();  // animals 1 to 12
  const std::string& num = test::carriere::kBrebisExemple;
  // Two interventions whose animal number and national number disagree: "Parage" has the number of
  // animal 12 with another identity, "Tonte" the number of animal 2 with the identity of animal
  // 12. They show which of the two values each way of building a dossier goes by.
  ajouter(compteurs::Medic, test::carriere::intervention(n, "FR_AUTRE", "Parage", "08/01/2004"));
  ajouter(compteurs::Medic, test::carriere::intervention(2, num, "Tonte", "09/01/2004"));
  const int parti = animal("FR_PARTI", "01/04/2004");
  auto efface = test::animalVierge("@@@FR_EFFACE");
  efface.identite.Sevre = 1;
  const int supprime = test::ajouterAnimal(efface);
  partage::FiltreTroupeau = {0, 0};

  Carrieres* f = ouvrir(1);
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); });
  const QStringList p = pages(texte);
  // Animal 13 is gone and 14 is deleted. A deleted animal still gets its page; only the exit date
  // leaves one out.
  ASSERT_EQ(p.size(), 13) << "animals 1 to 12 and the deleted one; the gone one left out";
  for (const QString& page : p) {
    EXPECT_EQ(test::occurrences(page, "Trevane - Korvel"), 1);
    EXPECT_EQ(test::occurrences(page, "IDENTITE"), 1);
  }
  EXPECT_FALSE(texte.contains("FR_PARTI"));
  // Index 12 is animal 14: with 13 left out, the pages after it are one behind the animal numbers.
  EXPECT_TRUE(p[12].contains("@@@FR_EFFACE"));
  const QString brebis = p[n - 1];
  EXPECT_TRUE(brebis.contains(QString::fromStdString(num)));
  // The print of all dossiers leaves the lambs' row out and matches interventions by animal
  // number, so "Parage" is on page 12 and "Tonte" on page 2.
  EXPECT_FALSE(brebis.contains("Nb agneaux"));
  EXPECT_TRUE(brebis.contains("Parage"));
  EXPECT_FALSE(brebis.contains("Tonte"));
  EXPECT_TRUE(p[1].contains("Tonte"));
  EXPECT_TRUE(messages().journal.empty());
  // The window shows the last animal's dossier and steps on from its number.
  EXPECT_EQ(partage::NumAnimalCourant, supprime);
  EXPECT_EQ(partage::IdentAnimalCourant, "@@@FR_EFFACE");
  EXPECT_EQ(f->grille()->texte(1, 0).left(14), "  @@@FR_EFFACE");
  // From 14 back to 13: the number lands on the gone animal, and a second step is needed to reach
  // 12.
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(partage::NumAnimalCourant, parti);

  // The window itself still lists the lambs and matches the interventions by national number.
  ASSERT_TRUE(test::cliquer(f, "Command1_0"));
  EXPECT_EQ(partage::NumAnimalCourant, n);
  const auto r = rangees(f);
  EXPECT_EQ(r[13], "      Nb agneaux : 2   Identités : 101 102");
  // Listed for animal 12 although the record carries animal number 2: the window goes by the
  // national number.
  EXPECT_NE(std::find(r.begin(), r.end(), "  Tonte" + blancs(35) + "    le 09/01/2004"), r.end());

  // "Sortis" ticked: every animal printed.
  partage::FiltreTroupeau = {0, 1};
  const QStringList tous = pages(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); }));
  // With the gone animal let in, pages and numbers agree again, so page index parti - 1 is animal
  // 13.
  ASSERT_EQ(tous.size(), 14);
  EXPECT_TRUE(simple(tous[parti - 1]).contains("B Sortie Boucherie le 01/04/2004"));
}

TEST_F(EssaiCarrieres, EveryDossierEndingOnAGoneAnimalLeavesTheGridEmpty) {
  animal("FR001");
  const int parti = animal("FR002", "01/04/2004");
  partage::FiltreTroupeau = {0, 0};
  Carrieres* f = ouvrir(1);
  const QStringList p = pages(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); }));
  EXPECT_EQ(p.size(), 1);
  // The run passes over animal 2 after printing animal 1: the number and the emptied grid are
  // those of the last animal reached, while the identity is still that of the last dossier built.
  // A step with the buttons differs, as it keeps the former dossier on show.
  EXPECT_EQ(partage::NumAnimalCourant, parti);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR001");
  EXPECT_EQ(rangees(f), (std::vector<std::string>{"", ""}));
}

TEST_F(EssaiCarrieres, EveryDossierWithNoAnimalPrintsNothing) {
  Carrieres* f = ouvrir(0);
  // A number other than 0 is set so that the 0 found afterwards can only come from the print. An
  // empty herd is no failure: no beep and no message.
  partage::NumAnimalCourant = 5;
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); });
  EXPECT_TRUE(texte.isEmpty());
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(messages().bips, 0);
}

TEST_F(EssaiCarrieres, EveryDossierCancelledAfterTheFirstPageEndsWithThatPageWithoutAWord) {
  animal("FR001");
  animal("FR002");
  animal("FR003");
  // Opened on the last animal, so that the number 1 found after the cancel shows that the print
  // moved it.
  Carrieres* f = ouvrir(3);
  // The user cancels the progress dialog once the first dossier is printed.
  std::vector<int> etapes;
  // The function receives the number of dossiers done so far. The one it replaces is kept and put
  // back after the print, because this lambda refers to local variables of the test.
  auto ancien = ui::installerSuiviAvancement([&](QProgressDialog& d, int fait) {
    etapes.push_back(fait);
    if (fait == 1) d.cancel();
  });
  const QStringList p = pages(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); }));
  ui::installerSuiviAvancement(std::move(ancien));
  EXPECT_EQ(etapes, std::vector<int>{1}) << "no dossier built after the cancel";
  ASSERT_EQ(p.size(), 1) << "the document ends with the page printed";
  EXPECT_EQ(test::occurrences(p[0], "Trevane - Korvel"), 1);
  EXPECT_TRUE(p[0].contains("FR001"));
  EXPECT_FALSE(p[0].contains("FR002"));
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(messages().bips, 0);
  // The window on the last dossier printed.
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR001");
  EXPECT_EQ(f->grille()->texte(1, 0).left(7), "  FR001");

  // Left to run, the same print goes through every animal and tells each one.
  etapes.clear();
  // Same print with a function that only notes the count: 1, 2, 3, and the window ends on animal
  // 3.
  ancien = ui::installerSuiviAvancement([&](QProgressDialog&, int fait) { etapes.push_back(fait); });
  EXPECT_EQ(pages(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); })).size(), 3);
  ui::installerSuiviAvancement(std::move(ancien));
  EXPECT_EQ(etapes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(partage::NumAnimalCourant, 3);
}

TEST_F(EssaiCarrieres, ACancelledDialogBeepsOnceForOneDossierTwiceWithAMessageForEvery) {
  const int n = test::carriere::fermeExemple();
  Carrieres* f = ouvrir(n);
  const auto avant = rangees(f);
  // The fixture answers every printer dialog as cancelled.
  ASSERT_TRUE(test::cliquer(f, "MenuImprIndiv"));
  EXPECT_EQ(messages().bips, 1);
  EXPECT_TRUE(messages().journal.empty());

  ASSERT_TRUE(test::cliquer(f, "MenuImprTout"));
  // The count goes on from the single print: 1 + 2 = 3. Only the print of all dossiers adds a
  // message, and a cancel before the first page leaves the number and the rows untouched.
  EXPECT_EQ(messages().bips, 3);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "Erreur d'impression");
  EXPECT_EQ(messages().journal[0].titre, "Dossiers de Carrières");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
  EXPECT_EQ(partage::NumAnimalCourant, n);
  EXPECT_EQ(rangees(f), avant);
}

TEST_F(EssaiCarrieres, AMissingFarmIdentityTakesThePrintingFailurePath) {
  const int n = test::carriere::fermeExemple();
  // The printed header is made from this file. Without it both commands end as they do after a
  // cancelled dialog: one beep, then two more with the message, and nothing printed.
  ASSERT_TRUE(supprimerFichier(chemins::ExplAdmin));
  Carrieres* f = ouvrir(n);
  EXPECT_TRUE(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprIndiv")); }).isEmpty());
  EXPECT_EQ(messages().bips, 1);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_TRUE(test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImprTout")); }).isEmpty());
  EXPECT_EQ(messages().bips, 3);
  EXPECT_EQ(textesAffiches(), QStringList{"Erreur d'impression"});
}

// A printer that cannot print: its job cannot even begin.
class ImprimanteEnPanne : public ui::ServiceImpression {
 public:
  // Hands over a printer as if the user had accepted the dialog. Its PDF goes to a folder that
  // must not exist, so the output file cannot be created and the job fails when it begins. The
  // caller owns the printer.
  std::unique_ptr<QPrinter> demanderImprimante(QWidget*) override {
    auto p = std::make_unique<QPrinter>();
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName("/korvel-dossier-absent/impression.pdf");
    return p;
  }
};

TEST_F(EssaiCarrieres, APrinterFailureEndsEveryDossierOnTheAnimalInProgress) {
  animal("FR001");
  animal("FR002");
  Carrieres* f = ouvrir(2);
  auto ancien = ui::installerServiceImpression(std::make_unique<ImprimanteEnPanne>());
  ASSERT_TRUE(test::cliquer(f, "MenuImprIndiv"));
  EXPECT_EQ(messages().bips, 1);
  EXPECT_TRUE(messages().journal.empty());

  ASSERT_TRUE(test::cliquer(f, "MenuImprTout"));
  // The former service is put back before the checks, so that it is in place again whatever they
  // give.
  ui::installerServiceImpression(std::move(ancien));
  EXPECT_EQ(messages().bips, 3);
  EXPECT_EQ(textesAffiches(), QStringList{"Erreur d'impression"});
  // The window was opened on 2, and the print starts from animal 1 and fails there. Its dossier
  // was already built, so the number, the identity and the rows stay on animal 1; after a
  // cancelled dialog they keep their former values.
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  EXPECT_EQ(partage::IdentAnimalCourant, "FR001");
  EXPECT_EQ(f->grille()->texte(1, 0).left(7), "  FR001");
  EXPECT_FALSE(QFile::exists("/korvel-dossier-absent/impression.pdf"));
}

}  // namespace
}  // namespace korvel
