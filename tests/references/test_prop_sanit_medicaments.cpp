// The medicines catalogue window: a new medicine's exact bytes and count after "Enregistrer", a
// modification rewriting the medicine the double-click loaded (whatever row is selected at the
// save) and keeping its other bytes, a deletion answered No then Yes, and an empty name refused
// with nothing written; a press after a double-click preparing a new medicine, the calendar, a
// pick list read again after its editor, a full catalogue refused.
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "BoiteMasquee.h"
#include "Catalogue.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EssaiListesAnimaux.h"
#include "FichesTiers.h"
#include "Grilles.h"
#include "Listes.h"
#include "Partage.h"
#include "PropSanitMedicaments.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel {
namespace {

using references::PropSanitMedicaments;

// The count is kept apart from the records, as decimal text ended by CR LF. A new medicine raises
// it, while a modification or a deletion leaves it as it was.
const char* const kCompteMedic = "\\Propos\\Sanitaire\\PropSanitMedic.fic";

// The first label of a reference list as the pick list offers it.
std::string premierLibelle(const char* fichier, FinDeListe fin) {
  // The end rule passed in must suit the list: the modes are read with SousZero, the other lists
  // here with CaractereNul. An empty list gives an empty label, since front() may not be called on
  // an empty container.
  const auto l = lireListe(fichier, fin);
  return l.empty() ? std::string() : l.front().Libelle;
}

// A medicine whose pick-list fields are the first rows of their lists, as the window shows them.
EnrPropMedic medicamentType(const std::string& nom) {
  // Numero and ModeFrequence keep their blank values, so a test expecting others must set them
  // itself. The labels are read from the reference files at the time of the call, which keeps the
  // sample in step with whatever lists the fixture provides.
  EnrPropMedic m = EnrPropMedic::disposition().vierge();
  m.Nom = nom;
  m.MatiereActive = "Ivermectine";
  m.Administration = premierLibelle(chemins::ModeAdministration, FinDeListe::SousZero);
  m.Conditionnement = premierLibelle(chemins::Conditionnement, FinDeListe::CaractereNul);
  m.Quantite = "1";
  m.Unite = premierLibelle(chemins::Unites, FinDeListe::CaractereNul);
  m.Par = premierLibelle(chemins::UnitesPar, FinDeListe::CaractereNul);
  m.FoisParJour = "1";
  m.Jours = "3";
  m.RemanenceLait = "7";
  m.RemanenceViande = "28";
  m.TraitesEliminees = "14";
  m.Usage = 1;
  m.Indications = premierLibelle(chemins::Affections, FinDeListe::CaractereNul);
  m.Observations = "Agiter";
  const auto tiers = libellesFichesTiers(compteurs::TiersSanit);
  m.Fournisseur = tiers.empty() ? std::string() : tiers.front().texte;
  m.Facture = "F-12";
  m.DateAchat = "12/03/2025";
  m.CoutUnitaire = "2.5";
  m.QuantiteTotale = "100";
  // This is the text of a date box left unfilled. At ten characters it fills the field exactly,
  // and it is what the file holds when no expiry date was entered.
  m.Peremption = "__/__/____";
  return m;
}

// The 696 bytes of a medicine, field by field.
std::string octetsDe(const EnrPropMedic& m) {
  // The order of the calls is the record layout. The named fields take 596 bytes and the last
  // four, left empty, take 40 + 40 + 10 + 10 = 100, which gives 696. Changing a width here shifts
  // the fields after it and the fixed offsets used in the tests.
  return test::Octets()
      .e(m.Numero).t(m.Nom, 40).t(m.MatiereActive, 40).t(m.Administration, 40).t(m.Conditionnement, 40)
      .t(m.Quantite, 10).t(m.Unite, 10).t(m.Par, 20).t(m.FoisParJour, 10).e(m.ModeFrequence)
      .t(m.Jours, 10).t(m.RemanenceLait, 10).t(m.RemanenceViande, 10).t(m.TraitesEliminees, 10).e(m.Usage)
      .t(m.Indications, 40).t(m.Observations, 200).t(m.Fournisseur, 40).t(m.Facture, 20).t(m.DateAchat, 10)
      .t(m.CoutUnitaire, 10).t(m.QuantiteTotale, 10).t(m.Peremption, 10)
      .t("", 40).t("", 40).t("", 10).t("", 10)
      .str();
}

class Medicaments : public test::EssaiListesAnimaux {
 protected:
  // The window is shown under its accented name, although the class name has no accent. The result
  // may be null after a failed opening, so each test asserts on it before touching a control.
  PropSanitMedicaments* ouvrirCatalogue() {
    auto* f = qobject_cast<PropSanitMedicaments*>(ui::afficher(QStringLiteral("PropSanitMédicaments")));
    EXPECT_TRUE(f);
    if (f) {
      QApplication::setActiveWindow(f);
      test::traiterEvenements();
    }
    return f;
  }
  static QListWidget* liste(QWidget* f) { return test::controle<QListWidget>(f, "List0"); }
  static QLineEdit* texte(QWidget* f, int i) { return test::controle<QLineEdit>(f, QStringLiteral("Text_%1").arg(i)); }
  static QLineEdit* qte(QWidget* f, int i) { return test::controle<QLineEdit>(f, QStringLiteral("TextQte_%1").arg(i)); }
  static std::vector<std::string> noms(QWidget* f) {
    std::vector<std::string> t;
    for (int i = 0; i < liste(f)->count(); ++i) t.push_back(rogner(liste(f)->item(i)->text().toStdString()));
    return t;
  }
  // Finds a row by its trimmed name because the list is sorted by name and a row is not a record
  // number. It gives the first match, or -1 when the name is absent.
  static int ligneDe(QWidget* f, const std::string& nom) {
    for (int i = 0; i < liste(f)->count(); ++i)
      if (rogner(liste(f)->item(i)->text().toStdString()) == nom) return i;
    return -1;
  }
  static void presser(QWidget* f, int ligne) {
    test::cliquerLigne(liste(f), ligne);
    test::traiterEvenements();
  }
  static void doubleCliquer(QWidget* f, int ligne) {
    test::doubleCliquerLigne(liste(f), ligne);
    test::traiterEvenements();
  }
  // "Butox" is stored first and gets number 1, "Alben" gets number 2, while the window lists
  // "Alben" first. This reversal lets the tests tell a record number from a list position. It must
  // run before the window opens, so that the list is filled from these records.
  static void seedAB() {
    int n = 0;
    ASSERT_TRUE(ajouterMedicament(medicamentType("Butox"), n));
    ASSERT_TRUE(ajouterMedicament(medicamentType("Alben"), n));
  }
};

TEST_F(Medicaments, ANewMedicineIsWrittenWholeThenItsCount) {
  // Starting from a count of 0 fixes the number the new medicine receives: count + 1 = 1.
  test::poser(kCompteMedic, "0\r\n");
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  EnrPropMedic attendu = medicamentType("Oxytet LA");
  attendu.Numero = 1;
  attendu.ModeFrequence = 1;
  attendu.Usage = 2;
  // The first-run address book has no health contact: no pick list has a chosen row; the
  // breeder picks the first row of each.
  for (int i = 0; i < 6; ++i) {
    // The guard on the count matters for the supplier list, which can be empty. Its combo then
    // stays without a row and the expected Fournisseur is empty too, as medicamentType builds it.
    auto* c = test::controle<QComboBox>(f, QStringLiteral("Combo1_%1").arg(i));
    EXPECT_EQ(c->currentIndex(), -1);
    if (c->count() > 0) c->setCurrentIndex(0);
  }
  texte(f, 0)->setText("Oxytet LA");
  texte(f, 1)->setText("Ivermectine");
  texte(f, 2)->setText("F-12");
  // The values follow the boxes' indexes: quantity, times per day, days, milk, meat, milkings
  // discarded, unit cost and total quantity. Index 4 is therefore the 28 of RemanenceViande, which
  // the next test reads back.
  const char* qtes[8] = {"1", "1", "3", "7", "28", "14", "2.5", "100"};
  for (int i = 0; i < 8; ++i) qte(f, i)->setText(qtes[i]);
  test::controle<QRadioButton>(f, "Option1_1")->setChecked(true);
  test::controle<QCheckBox>(f, "Check1_0")->setChecked(true);
  test::controle<QPlainTextEdit>(f, "RichTextBox1")->setPlainText("Agiter");
  test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_0")->setTexte("12/03/2025");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  // The whole file is compared, so this also proves that no other record or stray byte was
  // written. The second date box was not touched and must appear as its empty mask.
  EXPECT_EQ(test::octets(chemins::PropMedic), octetsDe(attendu));
  EXPECT_EQ(test::octets(kCompteMedic), "1\r\n");
  EXPECT_EQ(noms(f), (std::vector<std::string>{"Oxytet LA"}));
  EXPECT_TRUE(texte(f, 0)->text().isEmpty());
  EXPECT_TRUE(qte(f, 0)->text().isEmpty());
  // Zero means that no stored medicine is loaded, so the next save would create one instead of
  // rewriting record 1.
  EXPECT_EQ(f->numeroCharge(), 0);
}

TEST_F(Medicaments, AModificationRewritesTheLoadedMedicineKeepingItsOtherBytes) {
  seedAB();
  const std::string avant = test::octets(chemins::PropMedic);
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  ASSERT_EQ(noms(f), (std::vector<std::string>{"Alben", "Butox"}));
  doubleCliquer(f, ligneDe(f, "Butox"));
  EXPECT_EQ(f->numeroCharge(), 1);
  EXPECT_EQ(texte(f, 0)->text(), "Butox");
  EXPECT_EQ(qte(f, 4)->text(), "28");
  // The arrow keys move the selection to another medicine; the save still acts on the loaded one.
  liste(f)->setFocus();
  // The selection goes from "Butox" up to "Alben", which is record 2. A save that followed the
  // selection would rewrite the second slot; the checks below require the change in the first slot
  // and the second one intact.
  QTest::keyClick(liste(f), Qt::Key_Up);
  texte(f, 1)->setText("Deltaméthrine");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EnrPropMedic attendu = medicamentType("Butox");
  attendu.Numero = 1;
  attendu.MatiereActive = "Deltaméthrine";
  const std::string apres = test::octets(chemins::PropMedic);
  // Two records are 1392 bytes. The size shows that the modification did not append a third, and
  // it must hold before the second record is cut out at 696.
  ASSERT_EQ(apres.size(), 2u * 696);
  EXPECT_EQ(apres.substr(0, 696), octetsDe(attendu));
  EXPECT_EQ(apres.substr(696), avant.substr(696)) << "the other medicine untouched";
  EXPECT_EQ(test::octets(kCompteMedic), "2\r\n");
  EXPECT_EQ(f->numeroCharge(), 0) << "back to a new medicine after the save";
  EXPECT_TRUE(texte(f, 0)->text().isEmpty());
}

// "Alben" is the first row but the second record, so the mark must land at offset 696. The same
// key is pressed twice, first with No queued and then with Yes, to show that the answer alone
// decides.
TEST_F(Medicaments, ADeletionAnsweredYesMarksTheSlotAndKeepsTheCount) {
  seedAB();
  const std::string avant = test::octets(chemins::PropMedic);
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  presser(f, ligneDe(f, "Alben"));
  messages().reponses = {false};
  QTest::keyClick(liste(f), Qt::Key_Delete);
  test::traiterEvenements();
  EXPECT_EQ(test::octets(chemins::PropMedic), avant) << "answered No: nothing written";
  messages().reponses = {true};
  QTest::keyClick(liste(f), Qt::Key_Delete);
  test::traiterEvenements();
  const std::string apres = test::octets(chemins::PropMedic);
  ASSERT_EQ(apres.size(), 2u * 696);
  EXPECT_EQ(apres.substr(0, 696), avant.substr(0, 696));
  // The 42 bytes are the two-byte number and the 40-byte name. The slot keeps its number 2 and its
  // name becomes "@@@"; the file does not shrink, which agrees with the count staying at 2.
  EXPECT_EQ(apres.substr(696, 42), test::Octets().e(2).t("@@@", 40).str());
  EXPECT_EQ(test::octets(kCompteMedic), "2\r\n");
  EXPECT_EQ(noms(f), (std::vector<std::string>{"Butox"}));
  ASSERT_FALSE(messages().journal.empty());
  EXPECT_EQ(messages().journal.back().texte, "CONFIRMATION DE LA SUPPRESSION ?");
}

TEST_F(Medicaments, ABlankNameIsRefusedAndNothingIsWritten) {
  test::poser(kCompteMedic, "0\r\n");
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  // Spaces are used instead of an empty box, so the refusal has to come from the trimmed name. The
  // second box is filled to show that a refusal does not clear the entry.
  texte(f, 0)->setText("   ");
  texte(f, 1)->setText("Ivermectine");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(test::octets(chemins::PropMedic).empty());
  EXPECT_EQ(test::octets(kCompteMedic), "0\r\n");
  EXPECT_TRUE(textesAffiches().contains(references::kMessageDonneesIncompletes));
  EXPECT_EQ(texte(f, 1)->text(), "Ivermectine") << "the boxes keep what was typed";
}


TEST_F(Medicaments, ShowingAMedicineChoosesItsRowsOrKeepsTheChoiceAndReadsNeitherBoxAsCurative) {
  EnrPropMedic m = medicamentType("Inconnu");
  m.Administration = "Pas dans la liste";
  m.Usage = codeUsage(false, false);
  int n = 0;
  ASSERT_TRUE(ajouterMedicament(m, n));
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  auto* modes = test::controle<QComboBox>(f, "Combo1_0");
  // Row 1 is chosen because it differs both from no choice (-1) and from the first row (0). If
  // showing the medicine reset the combo in either way, the check after the double click would
  // fail.
  ASSERT_GT(modes->count(), 1);
  modes->setCurrentIndex(1);
  doubleCliquer(f, 0);
  EXPECT_EQ(modes->currentIndex(), 1) << "a label no longer listed keeps the choice";
  EXPECT_FALSE(test::controle<QCheckBox>(f, "Check1_0")->isChecked());
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1_1")->isChecked());
  // A deletion key with no row selected does nothing.
  liste(f)->setCurrentRow(-1);
  // Yes is queued on purpose: if the key did raise the question, the medicine would be deleted and
  // the checks on the list and the journal would fail.
  messages().reponses = {true};
  QTest::keyClick(liste(f), Qt::Key_Delete);
  test::traiterEvenements();
  EXPECT_EQ(noms(f), (std::vector<std::string>{"Inconnu"}));
  EXPECT_TRUE(messages().journal.empty());
}

TEST_F(Medicaments, APickListIsReadAgainOnReturnFromItsEditor) {
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  auto* par = test::controle<QComboBox>(f, "Combo1_3");
  const int avant = par->count();
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_3"));
  test::traiterEvenements();
  EXPECT_EQ(partage::FormAppelante, "PropSanitAdministration3");
  // The row is written straight to the file, behind the editor's back, so the combo can gain it
  // only by reading the file again. Unloading the administration window afterwards does not
  // overwrite it, as that window writes at each accepted change and not at its closing.
  auto lignes = lireListe(chemins::UnitesPar, FinDeListe::CaractereNul);
  lignes.push_back(ligneListe("tête", "", static_cast<int>(lignes.size()) + 1));
  ASSERT_TRUE(ecrireListe(chemins::UnitesPar, lignes));
  ui::decharger(QStringLiteral("PropSanitAdministration"));
  // Making the catalogue active again is the return that triggers the new reading, so it has to
  // come after the file is written and the editor unloaded. The caller's name is then expected to
  // be empty.
  QApplication::setActiveWindow(f);
  test::traiterEvenements();
  EXPECT_EQ(par->count(), avant + 1);
  EXPECT_EQ(par->currentIndex(), 0);
  EXPECT_TRUE(partage::FormAppelante.isEmpty());
}


TEST_F(Medicaments, AFullCatalogueRefusesTheSaveWithAMessage) {
  // 32767 is the largest value of a signed 16-bit integer, and the record stores its number in two
  // bytes. The next number, 32768, would not fit, so the save must leave both the records and the
  // count alone.
  test::poser(kCompteMedic, "32767\r\n");
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  texte(f, 0)->setText("Trop");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EXPECT_TRUE(test::octets(chemins::PropMedic).empty());
  EXPECT_EQ(test::octets(kCompteMedic), "32767\r\n");
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(texte(f, 0)->text(), "Trop") << "the entry stays for the breeder";
}


TEST_F(Medicaments, TheCalendarFillsTheExpiryDateAndASaveClosesTheWindowForItsCaller) {
  test::poser(kCompteMedic, "0\r\n");
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  ASSERT_TRUE(test::cliquer(f, "CommandDate_1"));
  test::traiterEvenements();
  // No day is picked in the calendar, so confirming it gives the current date. The index 1 of the
  // button leads to the box of the same index, the expiry date.
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  test::traiterEvenements();
  EXPECT_EQ(test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_1")->texte(), partage::DateDuJour);
  partage::FormAppelante = QStringLiteral("PropSanitMédicaments");
  texte(f, 0)->setText("Vaccin");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  // The expiry date starts at 586: the fields up to DateAchat take 566 bytes, then CoutUnitaire
  // and QuantiteTotale take 10 each.
  EXPECT_EQ(test::octets(chemins::PropMedic).substr(586, 10), partage::DateDuJour.toStdString());
  EXPECT_FALSE(ui::estChargee(QStringLiteral("PropSanitMédicaments")));
  EXPECT_TRUE(partage::FormAppelante.isEmpty()) << "the closing clears the caller";
}


TEST_F(Medicaments, APressAfterADoubleClickSavesANewMedicineWithTheFieldsShown) {
  seedAB();
  PropSanitMedicaments* f = ouvrirCatalogue();
  ASSERT_TRUE(f);
  doubleCliquer(f, ligneDe(f, "Butox"));
  // The press empties the name and unloads "Butox" but leaves its other fields on screen. The save
  // that follows must therefore add a record instead of changing record 1.
  presser(f, ligneDe(f, "Alben"));
  EXPECT_TRUE(texte(f, 0)->text().isEmpty());
  EXPECT_EQ(f->numeroCharge(), 0);
  texte(f, 0)->setText("Butox 2");
  ASSERT_TRUE(test::cliquer(f, "Command1"));
  test::traiterEvenements();
  EnrPropMedic attendu = medicamentType("Butox 2");
  // Two medicines are stored, so the new one is number 3 and lies at 2 * 696 = 1392. Its other
  // fields equal those of the sample because they were carried over from "Butox".
  attendu.Numero = 3;
  const std::string apres = test::octets(chemins::PropMedic);
  ASSERT_EQ(apres.size(), 3u * 696);
  EXPECT_EQ(apres.substr(2 * 696), octetsDe(attendu));
  EXPECT_EQ(test::octets(kCompteMedic), "3\r\n");
  EXPECT_EQ(noms(f), (std::vector<std::string>{"Alben", "Butox", "Butox 2"}));
}

}  // namespace
}  // namespace korvel
