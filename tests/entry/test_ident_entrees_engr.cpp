// The group entry sheet, Ident_Entrées_Engr, driven as a user would: its loading and the EDE
// prefix, the weight and price boxes, the numbering of the animals, and the save of a batch byte
// for byte, with its refusals and what it does soundly where the batch could go wrong.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "Coupures.h"
#include "BoiteMasquee.h"
#include "Compteur.h"
#include "Dates.h"
#include "DelaisEtPlans.h"
#include "EntreeGroupee.h"
#include "IdentEntreesEngr.h"
#include "EssaiBoites.h"
#include "EssaiEntree.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Listes.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

using test::Octets;

// The window's name keeps its accent here, while the C++ class it is cast to is spelled
// Ident_Entrees_Engr. Opening, load checks and unloading go through this one string, so they must
// agree on it.
const QString kFicheEngr = QStringLiteral("Ident_Entrées_Engr");

// Fixture of the sheet's tests. Its helpers reach controls by their name on the form and read
// boxes as displayed text, so the tests check what the user sees rather than internal state.
class IdentEntreesEngr : public test::EssaiEntree {
 protected:
  QWidget* ouvrir() { return ui::afficher(kFicheEngr); }
  // Finds a control by name, as a plain QWidget unless a type is given. A missing one is reported
  // by name with EXPECT_TRUE, because the ASSERT macros return from the function and only compile
  // in one that returns void.
  template <class T = QWidget>
  T* c(QWidget* fiche, const QString& nom) {
    T* w = test::controle<T>(fiche, nom);
    EXPECT_TRUE(w) << nom.toStdString();
    return w;
  }
  QString boite(QWidget* f, const QString& nom) { return test::texteBoite(c(f, nom)); }
  // Types a number in the order box and clicks "Mâle" (0) or "Femelle" (1).
  void numeroter(QWidget* f, const QString& numero, int sexe) {
    // The box is emptied before typing because it takes five digits at most: digits left from the
    // previous number would count towards that limit.
    auto* o = c<QComboBox>(f, "ComboOrdre");
    o->setEditText(QString());
    test::taper(o, numero);
    c<QPushButton>(f, sexe == 0 ? "CommandOrdre_0" : "CommandOrdre_1")->click();
  }
  QStringList liste(QWidget* f) {
    QStringList l;
    auto* o = c<QComboBox>(f, "ComboOrdre");
    for (int i = 0; i < o->count(); ++i) l << o->itemText(i);
    return l;
  }
  // Reads males, females and total in that order, which is not the order of the box numbers. A
  // counter that was never touched reads as empty and not as 0, so one male gives "1//1" and a
  // fresh sheet gives "//".
  QString compteurs(QWidget* f) { return boite(f, "TextNb_2") + "/" + boite(f, "TextNb_3") + "/" + boite(f, "TextNb_1"); }
  // The data shared by most tests: the lot 3, whose stay is copied into the records, and three
  // suppliers. The flag separates the animal suppliers offered in Combo1_4 (true) from the
  // hauliers of Combo1_5 (false). The entry whose name starts with "@@@" must stay out of the
  // lists, so only Dupont shows after loading.
  void ferme() {
    test::ajouterLot(3, "Agnelles 2009", "Parcelle Haute", "Bergerie 2", "01/03/2009", "Lot de printemps");
    test::ajouterFournisseur(true, "@@@ ancien", "FR_999_999");
    test::ajouterFournisseur(true, "Dupont", "FR_123_456");
    test::ajouterFournisseur(false, "Transports Martin");
  }
};

// --- Loading and the EDE prefix ------------------------------------------------------------------

TEST_F(IdentEntreesEngr, LoadingShowsTodayTheDefaultBreedEmptyCountersAndTheTotalWeightMode) {
  ferme();
  partage::SuffixeTitre = " - GAEC";
  QWidget* f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Entrée groupée - GAEC");
  EXPECT_EQ(boite(f, "MaskEdBoxDate_0"), kAujourdhui);
  EXPECT_EQ(boite(f, "MaskEdBoxDate_4"), kAujourdhui);
  EXPECT_EQ(boite(f, "MaskEdBoxDate_3"), "__/__/____");
  EXPECT_EQ(boite(f, "MaskEdBoxHeure_0"), "__:__");
  EXPECT_EQ(boite(f, "MaskEdBoxIdent"), "__________");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_1")->currentText(), "Berrichon du Cher");
  EXPECT_EQ(compteurs(f), "//");
  EXPECT_EQ(c<QComboBox>(f, "ComboOrdre")->count(), 0);
  // The total weight can be entered at once although neither option button is checked: the mode is
  // only marked when a weight is typed or an option is clicked.
  EXPECT_TRUE(c(f, "TextNb_6")->isEnabled());
  EXPECT_FALSE(c(f, "TextNb_7")->isEnabled());
  EXPECT_FALSE(c<QRadioButton>(f, "OptionPoids_0")->isChecked());
  EXPECT_FALSE(c<QRadioButton>(f, "OptionPoids_1")->isChecked());
  EXPECT_FALSE(c<QCheckBox>(f, "CheckSevré")->isChecked());
  auto* ede = c<QListWidget>(f, "ListEDE");
  // The count is asserted, not just expected, since the next line dereferences the first item.
  ASSERT_EQ(ede->count(), 1);
  EXPECT_EQ(ede->item(0)->text(), "FR_123_456");
  // At loading an origin reads as the reference, a space, then the name. Tests that choose a
  // supplier need this exact text.
  EXPECT_EQ(c<QComboBox>(f, "Combo1_4")->itemText(0), "FR_123_456 Dupont");
}

TEST_F(IdentEntreesEngr, TheOriginAndTheEdeListGiveThePrefixAndThePlusReloadsTheSuppliers) {
  ferme();
  QWidget* f = ouvrir();
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_4"), "FR_123_456 Dupont"));
  EXPECT_EQ(boite(f, "MaskEdBoxIdent"), "FR_123_456");
  // The prefix left by the origin is removed first, otherwise the next check would pass even if
  // the click in the list did nothing.
  c<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->vider();
  auto* ede = c<QListWidget>(f, "ListEDE");
  emit ede->itemClicked(ede->item(0));
  EXPECT_EQ(boite(f, "MaskEdBoxIdent"), "FR_123_456");

  // "+" of the suppliers, a new one saved, the sheet active again.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_4"));
  // The "+" button leaves the editor's name in this shared variable. The reload later goes by that
  // name to know which list to read again, then empties it.
  EXPECT_EQ(partage::FormAppelante, "PropTiersFournAnim");
  test::ajouterFournisseur(true, "Durand", "BE_111_222");
  test::ajouterFournisseur(true, "Sans ref", "");
  // Called directly in place of the window's activation, so the test does not depend on the focus
  // moving between windows.
  static_cast<entree::Ident_Entrees_Engr*>(f)->RechargerListesSaisie();
  auto* origine = c<QComboBox>(f, "Combo1_4");
  // Three suppliers: Dupont and the two just added. The "@@@" one is still left out after a
  // reload.
  ASSERT_EQ(origine->count(), 3);
  // After a reload the origins show the name alone, without the reference they carried at loading.
  EXPECT_EQ(origine->itemText(0), "Dupont");
  EXPECT_EQ(origine->currentText(), "Dupont");
  // The same list widget is refilled in place, so the pointer taken before the reload still
  // serves. The supplier without a reference takes a row too, which gives the third item used
  // below.
  ASSERT_EQ(ede->count(), 3);
  EXPECT_EQ(ede->item(1)->text(), "BE_111_222");
  EXPECT_EQ(partage::FormAppelante, "");
  // Reloading selects the first origin but must not touch the prefix already in the box.
  EXPECT_EQ(boite(f, "MaskEdBoxIdent"), "FR_123_456");
  // A reference that does not fit the mask leaves the box as it was.
  emit ede->itemClicked(ede->item(2));
  EXPECT_EQ(boite(f, "MaskEdBoxIdent"), "FR_123_456");
}

TEST_F(IdentEntreesEngr, EachPlusOpensItsEditorAndTheActivationReloadsOnlyThatList) {
  ferme();
  QWidget* f = ouvrir();
  struct Cas {
    const char* bouton;
    const char* editeur;
    const char* combo;
  };
  // Each row ties a button to the editor it opens and to the one combo its reload refills. The
  // suppliers' button has its own test above because it refills the EDE list as well.
  const Cas cas[] = {{"CommandPlus_1", "PropAnimRaces", "Combo1_1"},
                     {"CommandPlus_6", "PropAnimCateg", "Combo1_6"},
                     {"CommandPlus_7", "PropAnimLots", "Combo1_7"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.editeur);
    ASSERT_TRUE(test::cliquer(f, k.bouton));
    EXPECT_TRUE(ui::estChargee(k.editeur));
    EXPECT_EQ(partage::FormAppelante, k.editeur);
    auto* combo = c<QComboBox>(f, k.combo);
    combo->addItem("ajouté à la main");  // gone once the list is read again
    // The count includes the marker item just added. A list that is really read again loses it,
    // hence one item fewer; a reload that skipped this combo would leave the count unchanged.
    const int avant = combo->count();
    static_cast<entree::Ident_Entrees_Engr*>(f)->RechargerListesSaisie();
    EXPECT_EQ(combo->count(), avant - 1);
    EXPECT_EQ(partage::FormAppelante, "");
  }
  // The lots reload shows the first lot's stay when that lot is not deleted.
  EXPECT_EQ(boite(f, "Text_4"), "");
  // Another caller leaves everything.
  partage::FormAppelante = "PropAnimEntrées";
  // Only a name set by one of this sheet's own buttons is consumed. Any other must survive the
  // call, since it belongs to another window's exchange.
  static_cast<entree::Ident_Entrees_Engr*>(f)->RechargerListesSaisie();
  EXPECT_EQ(partage::FormAppelante, "PropAnimEntrées");
}

TEST_F(IdentEntreesEngr, TheWeightModeFollowsTheBoxEnteredAndEmptied) {
  QWidget* f = ouvrir();
  test::activer(f);
  auto* total = c<QLineEdit>(f, "TextNb_6");
  auto* unitaire = c<QLineEdit>(f, "TextNb_7");
  auto* optTotal = c<QRadioButton>(f, "OptionPoids_0");
  auto* optUnit = c<QRadioButton>(f, "OptionPoids_1");
  // Typing in the total box checks its option by itself and locks the unit side, so the two
  // weights cannot both be typed.
  test::taper(total, "40");
  EXPECT_TRUE(optTotal->isChecked());
  EXPECT_FALSE(optUnit->isEnabled());
  EXPECT_FALSE(unitaire->isEnabled());
  // With the cursor at the start, Delete removes the "4" of "40" and leaves "0". The unit side is
  // unlocked by the key even though the box still holds text.
  total->setCursorPosition(0);
  test::touche(total, Qt::Key_Delete);  // Delete edits the box (Backspace would empty it whole)
  EXPECT_EQ(boite(f, "TextNb_6"), "0");
  EXPECT_TRUE(optUnit->isEnabled());
  EXPECT_TRUE(unitaire->isEnabled());
  // The total still holds text and the unit box is empty: choosing the unit weight changes nothing.
  test::quitter(total);
  // The total box still reads "0", so the click must not lock the total side: that switch needs
  // both weight boxes to be empty.
  optUnit->click();
  EXPECT_TRUE(total->isEnabled());
  EXPECT_TRUE(optTotal->isEnabled());
}

// --- Weights and prices ----------------------------------------------------------------------------

struct CasPoids {
  // Animals numbered before the text "tape" is entered in the box "boite". The other fields are
  // the texts then expected in TextNb_6 to TextNb_10, in that order.
  int animaux;
  const char* boite;
  const char* tape;
  const char* total, *unitaire, *prix, *prixUnitaire, *naissTotal;
};

TEST_F(IdentEntreesEngr, WeightsAndPricesFollowTheCount) {
  // Either weight gives the other through the count: 120 / 8 = 15.00 and 15 x 8 = 120.00. A price
  // of 100 for 3 animals gives 33.33 each, and a birth weight of 4.5 for 4 animals gives 18.00.
  // With no animal there is nothing to divide by, so "120" even stays as typed, without decimals.
  const CasPoids cas[] = {
      {8, "TextNb_6", "120", "120.00", "15.00", "", "", ""},
      {8, "TextNb_7", "15", "120.00", "15.00", "", "", ""},
      {3, "TextNb_8", "100", "", "", "100.00", "33.33", ""},
      {4, "TextNb_11", "4.5", "", "", "", "", "18.00"},
      {0, "TextNb_6", "120", "120", "", "", "", ""},  // before any numbering: nothing computed
  };
  for (const CasPoids& k : cas) {
    QWidget* f = ouvrir();
    c<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->setTexte("FR_123_456");
    // Males and females alternate, which shows that the total number of animals is used and not
    // the count of one sex.
    for (int i = 0; i < k.animaux; ++i) numeroter(f, QString::number(10 + i), i % 2);
    // The unit box is disabled on a fresh sheet, so its option has to be chosen before anything
    // can be typed there.
    if (QString(k.boite) == "TextNb_7") c<QRadioButton>(f, "OptionPoids_1")->click();
    test::saisir(c(f, k.boite), k.tape);
    SCOPED_TRACE(k.boite);
    EXPECT_EQ(boite(f, "TextNb_6"), k.total);
    EXPECT_EQ(boite(f, "TextNb_7"), k.unitaire);
    EXPECT_EQ(boite(f, "TextNb_8"), k.prix);
    EXPECT_EQ(boite(f, "TextNb_9"), k.prixUnitaire);
    EXPECT_EQ(boite(f, "TextNb_10"), k.naissTotal);
    // The sheet is unloaded and its pending events run so that the next case opens a new one with
    // empty counters; the animals of this case would otherwise add to the next count.
    ui::decharger(kFicheEngr);
    test::traiterEvenements();
  }
}

TEST_F(IdentEntreesEngr, TheNumberingRecomputesTheUnitWeightAndPrice) {
  QWidget* f = ouvrir();
  c<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->setTexte("FR_123_456");
  // Weight and price are entered before any animal here, the reverse of the previous test: the
  // division has to come from the numbering itself.
  test::saisir(c(f, "TextNb_6"), "100");
  test::saisir(c(f, "TextNb_8"), "25");
  EXPECT_EQ(boite(f, "TextNb_6"), "100");  // not divided before the first animal
  for (int i = 0; i < 4; ++i) numeroter(f, QString::number(i + 1), 0);
  // After four animals, 100 / 4 = 25 and 25 / 4 = 6.25. Results computed by the numbering have no
  // forced decimals, unlike the "15.00" obtained by leaving a weight box.
  EXPECT_EQ(boite(f, "TextNb_7"), "25");
  EXPECT_EQ(boite(f, "TextNb_9"), "6.25");
  numeroter(f, "5", 1);
  EXPECT_EQ(boite(f, "TextNb_7"), "20");
  // A fifth animal makes 25 / 5 = 5, shown as "5." because the price pattern drops trailing zeros
  // but keeps the point.
  EXPECT_EQ(boite(f, "TextNb_9"), "5.");
  // A total of 3 for 8 animals leaves the unit box empty.
  ui::decharger(kFicheEngr);
  test::traiterEvenements();
  f = ouvrir();
  test::saisir(c(f, "TextNb_6"), "3");
  for (int i = 0; i < 8; ++i) numeroter(f, QString::number(i + 1), 0);
  // 3 / 8 = 0.375 rounds to 0, and the whole-number pattern shows nothing instead of a zero.
  EXPECT_EQ(boite(f, "TextNb_7"), "");
}

TEST_F(IdentEntreesEngr, WeightBoxesRefuseThePointAndALetterEmptiesANumberBox) {
  QWidget* f = ouvrir();
  // The point is dropped while the digits around it stay, so "12.5" becomes "125". The price box
  // below does take decimals and turns a comma into a point.
  test::saisir(c(f, "TextNb_6"), "12.5");
  EXPECT_EQ(boite(f, "TextNb_6"), "125");
  test::saisir(c(f, "TextNb_8"), "12,5");
  EXPECT_EQ(boite(f, "TextNb_8"), "12.5");
  test::saisir(c(f, "TextNb_8"), "12a");
  EXPECT_EQ(boite(f, "TextNb_8"), "");
}

// --- Numbering -----------------------------------------------------------------------------------

TEST_F(IdentEntreesEngr, NumberingCountsRefusesRemovesAndQuickAdds) {
  test::ajouterAnimal(test::animalVierge("FR_123_456_00077"));
  QWidget* f = ouvrir();
  c<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->setTexte("FR_123_456");
  numeroter(f, "12", 0);
  // An entry is the prefix, the number filled with zeros to five digits, then the sex as "-M" or
  // "-F". The save later reads the sex from this suffix.
  EXPECT_EQ(liste(f), QStringList{"FR_123_456_00012-M"});
  EXPECT_EQ(compteurs(f), "1//1");
  EXPECT_EQ(boite(f, "TextNb_14"), "1");
  numeroter(f, "13", 1);
  EXPECT_EQ(compteurs(f), "1/1/2");

  // The same number as a female, or a number of the register: the message, nothing counted.
  for (const char* n : {"12", "77"}) {
    // The journal is cleared on each pass so that the joined text holds only the message of this
    // attempt.
    messages().journal.clear();
    numeroter(f, n, 1);
    EXPECT_EQ(textesAffiches().join("|"),
              "NUMERO NATIONAL D'IDENTIFICATION\rCe numéro existe déjà\rEnregistrement impossible");
    // A refused number is wiped from the box, ready for another, and the counters keep their
    // values.
    EXPECT_EQ(c<QComboBox>(f, "ComboOrdre")->currentText(), "");
    EXPECT_EQ(compteurs(f), "1/1/2");
  }
  // A sixth digit beeps; a wrong length beeps.
  auto* o = c<QComboBox>(f, "ComboOrdre");
  const int bips = messages().bips;
  o->setEditText(QString());
  test::taper(o, "123456");
  EXPECT_EQ(o->currentText(), "12345");
  EXPECT_EQ(messages().bips, bips + 1);

  // Removal: the entry chosen and Delete.
  o->setEditText("FR_123_456_00012-M");
  test::touche(o, Qt::Key_Delete);
  EXPECT_EQ(liste(f), QStringList{"FR_123_456_00013-F"});
  // A counter that falls back shows "0", unlike one never used, which stays empty.
  EXPECT_EQ(compteurs(f), "0/1/1");
  // Backspace with another text only empties the box.
  o->setEditText("123");
  test::touche(o, Qt::Key_Backspace);
  EXPECT_EQ(o->currentText(), "");
  EXPECT_EQ(compteurs(f), "0/1/1");

  // Quick add: a click on a label; 00999 beeps.
  o->setEditText("01234");
  QTest::mouseClick(c<QLabel>(f, "IdentLabel1_3"), Qt::LeftButton);
  // The quick add stores the text as it stands, with neither prefix nor sex suffix. An entry
  // without a suffix counts as a male.
  EXPECT_EQ(liste(f), (QStringList{"FR_123_456_00013-F", "01234"}));
  EXPECT_EQ(compteurs(f), "1/1/2");  // counted in the total too
  o->setEditText("00999");
  const int avant = messages().bips;
  QTest::mouseClick(c<QLabel>(f, "IdentLabel1_3"), Qt::LeftButton);
  EXPECT_EQ(messages().bips, avant + 1);
  EXPECT_EQ(liste(f).size(), 2);
}

TEST_F(IdentEntreesEngr, UnitModeKeepsTheTypedUnitWeightForEveryAnimal) {
  QWidget* f = ouvrir();
  c<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->setTexte("FR_123_456");
  // In unit mode the typed weight is the reference: each numbering recomputes the total, 4 x 22 =
  // 88.00, and leaves the 22 alone.
  c<QRadioButton>(f, "OptionPoids_1")->click();
  test::saisir(c(f, "TextNb_7"), "22");
  for (int i = 0; i < 4; ++i) numeroter(f, QString::number(i + 1), 0);
  EXPECT_EQ(boite(f, "TextNb_7"), "22");
  EXPECT_EQ(boite(f, "TextNb_6"), "88.00");
  auto* o = c<QComboBox>(f, "ComboOrdre");
  // Each entry carries its own weight as item data, set when it is numbered, and the save can then
  // take the weight per animal.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o->itemData(i).toInt(), 22);
}

// --- The save ------------------------------------------------------------------------------------

class SauvegardeGroupe : public IdentEntreesEngr {
 protected:
  // A batch of a male and a female from Dupont, with the lot 3, both plans as asked.
  QWidget* lot(const QString& naissance, bool sanitaire, bool production, int premier = 12) {
    // Called again for each pass of a looping test. The files are kept between passes, so a pass
    // that follows a successful save must give numbers not used before.
    ferme();
    EXPECT_TRUE(ecrirePlans({false, sanitaire, production, false}));
    // The health plan has a single "Vaccin" line due 10 days after birth, which puts it on
    // 11/03/2009 for a birth on 01/03/2009.
    EXPECT_TRUE(ecrireListe("\\Propos\\Sanitaire\\PlanSanitaire.fic", {ligneListe("Vaccin", "10", 1)}));
    // The register is opened before the sheet because the save adds its rows there. Tests that
    // loop unload it under the name "Identification" between passes.
    ouvrirRegistre();
    QWidget* f = ouvrir();
    // Choosing the origin also fills the identification prefix, without which the numbers typed
    // below would not become FR_123_456_00012 and so on.
    EXPECT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_4"), "FR_123_456 Dupont"));
    EXPECT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_5"), "Transports Martin"));
    test::saisir(c(f, "Text_2"), "ab-1");
    test::saisir(c(f, "Text_3"), "F9");
    test::saisir(c(f, "MaskEdBoxHeure_0"), "0830");
    // Without a birth date the box keeps its empty mask, the case where no agenda row is planned
    // and the weighing's age is 0.
    if (!naissance.isEmpty()) test::saisir(c(f, "MaskEdBoxDate_3"), naissance);
    EXPECT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
    EXPECT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_7"), "0003 Agnelles 2009"));
    test::saisir(c(f, "TextNb_6"), "35");
    numeroter(f, QString::number(premier), 0);
    numeroter(f, QString::number(premier + 1), 1);
    // The price comes after the numbering, so leaving the box already computes 300 / 2 = 150.00.
    // The weight was typed before it and is divided by each numbering.
    test::saisir(c(f, "TextNb_8"), "300");
    return f;
  }
};

// Builds the 1288 bytes expected for one animal of the batch: "e" adds a two-byte integer, "t" a
// text in a field of fixed width. Only the number, national number, sex and birth date vary; the
// rest comes from the boxes filled by lot(). The field order is the file's layout, so a field
// moved here shifts every offset after it.
std::string identiteGroupe(int n, const std::string& numero, const std::string& sexe, const std::string& naissance) {
  // The composition of the group: 2 animals, 1 male, 1 female, two zero counts, then the total
  // weight. It is exactly 20 characters, so it also fits the 20-wide field of the weighing record.
  const std::string ordre = "02/01/01/00/00/35.00";
  return Octets()
      .e(n).t("", 2).t(numero, 20).e(0).t(ordre, 40).t("Berrichon du Cher", 40)
      .e(1).e(0).t("", 40).t(" ", 1).t("15/06/2009", 10).t("08:30", 5).t("17.5", 10)
      .e(0).t("", 10).e(0).t("", 10)
      .t(naissance, 10).t("__:__", 5).t("", 10).t("", 40).t("", 200)
      .e(0).t("", 40).t(sexe, 3).e(0).t("FR_123_456 Dupont", 40)
      .t("Transports Martin", 40).t("ab-1", 15).t("F9", 15).t("2", 10)
      .t("35", 10).t("17.5", 10).t("300.00", 10).t("150.00", 10)
      .t("", 200).t(std::string("Brebis lait").append(29, ' '), 40).e(0).t("0003 Agnelles 2009", 40)
      .t("Parcelle Haute", 40).t("Bergerie 2", 40).t("01/03/2009", 10).t("", 10)
      .t("Lot de printemps", 80).t("", 40).e(0).e(0).t("", 10).t("", 10)
      .t("02/01/01/00/00/00/00/00/00/00/01/01/", 40).t("", 40).zeros(10)
      .str();
}

TEST_F(SauvegardeGroupe, ABatchWritesEveryRecordOfEveryAnimalAndItsRegisterRows) {
  // An animal already present makes the batch start at number 2, which shows that records are
  // appended after the count and not written from 1.
  test::ajouterAnimal(test::animalVierge("FR_000_000_00001"));  // the register already holds animal 1
  const std::string naissance = "01/03/2009";
  QWidget* f = lot(QString::fromStdString(naissance), true, true);
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kFicheEngr));
  EXPECT_EQ(partage::NumAnimalCourant, 0);

  const std::string m = "FR_123_456_00012", fe = "FR_123_456_00013";
  const std::string lu = test::octets("\\Identite\\Identites.fic");
  // Asserted before the loop below, which indexes up to the last byte of the third record.
  ASSERT_EQ(lu.size(), 3u * 1288);
  const std::string attendu2 = identiteGroupe(2, m, "M", naissance), attendu3 = identiteGroupe(3, fe, "F", naissance);
  // Compared byte by byte so that a failure gives the offset in the record; comparing whole
  // strings would print 1288 mostly unreadable bytes.
  for (std::size_t i = 0; i < 1288; ++i) {
    ASSERT_EQ(lu[1288 + i], attendu2[i]) << "animal 2, offset " << i;
    ASSERT_EQ(lu[2576 + i], attendu3[i]) << "animal 3, offset " << i;
  }
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "3\r\n");
  // This file holds only the last animal saved, so the second of the batch has replaced the first.
  EXPECT_EQ(test::octets("\\Identite\\CourAnimal.fic"), "\"3\",\"" + fe + "\",0,\"02/01/01/00/00/35.00\",\r\n");

  const std::string ordre = "02/01/01/00/00/35.00";
  // Each state record takes 246 bytes; the offset skips animals 1 and 2 to check the last one.
  EXPECT_EQ(test::octets("\\Identite\\Etat.fic").substr(246 * 2),
            Octets().e(3).t(fe, 20).e(0).t(ordre, 40).e(1).e(0).e(0).e(0).t("", 10).t("", 40).t("", 10).t("", 10)
                .e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40).str());
  Octets genea;
  genea.e(2).t(m, 20).e(0).t(ordre, 40).e(0);
  // Fourteen identical ancestor blocks follow the header, except that the first has an extra
  // two-byte integer: 66 + 14 x 102 + 2 + 200 + 104 + 4 = 1804 bytes, the record length used
  // below.
  for (int k = 0; k < 14; ++k) {
    genea.t("", 40).e(0).t("", 20).t("", 40);
    if (k == 0) genea.e(0);
  }
  genea.t("", 200).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40).zeros(4);
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic").substr(1804, 1804), genea.str());
  EXPECT_EQ(test::octets("\\Identite\\Sorties.fic").substr(657, 657),
            Octets().e(2).t(m, 20).e(0).t(ordre, 40).t("Berrichon du Cher", 40).t("", 40).t("", 40).t("", 10)
                .t("", 5).t("", 40).t("", 15).t("", 10).t("", 10).t("", 10).t("", 10).t("", 15).t("", 10)
                .t("", 10).e(0).t("", 10).e(0).t("", 10).t("", 200).e(0).e(0).t("", 10).t("", 10).t("", 40)
                .t("", 40).str());

  const std::string lotTexte = "0003 Agnelles 2009";
  // Placements follow their own count, not the animal's number: animal 1 has none, so animals 2
  // and 3 take placements 1 and 2.
  EXPECT_EQ(test::octets("\\Identite\\CourAnimLots.fic"), "2\r\n");
  EXPECT_EQ(test::octets("\\Identite\\AnimLots.fic"),
            Octets().e(1).t(m, 30).t(lotTexte, 40).t("E", 1).t("01/03/2009", 10).t("Parcelle Haute", 40)
                    .t("Bergerie 2", 40).e(0).t("", 10).t("", 40).str() +
                Octets().e(2).t(fe, 30).t(lotTexte, 40).t("E", 1).t("01/03/2009", 10).t("Parcelle Haute", 40)
                    .t("Bergerie 2", 40).e(0).t("", 10).t("", 40).str());

  // The first weighing, dated the entry day, the age counted to that day (106 days).
  EXPECT_EQ(test::octets("\\Production\\CourViande.fic"), "2\r\n");
  // The weighing carries both the group's figures, 35 for 2 animals, and the animal's share of
  // 17.5. The share is kept exact here although the box on the sheet rounds to whole numbers.
  auto pesee = [&](int v, const std::string& numero) {
    return Octets()
        .e(v).t(numero, 20).e(0).t(ordre, 20).t(std::string("Brebis lait").append(29, ' '), 40).t(lotTexte, 40)
        .t("", 40).e(0).t("", 200).t("", 20).t("15/06/2009", 10).e(106).t("", 10).t("35", 10).e(2)
        .t("17.5", 10).t("", 10).t("", 10).t("", 10).t("", 10).t("", 200).t("", 10).t("", 10).t("", 10)
        .t("", 10).t("", 10).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40)
        .str();
  };
  EXPECT_EQ(test::octets("\\Production\\Viande.fic"), pesee(1, m) + pesee(2, fe));

  // Per animal: the health plan's row, then the production plan's three, numbered on.
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "8\r\n");
  Octets agenda;
  // The row number runs on across the animals: 1 to 4 for the male, 5 to 8 for the female.
  int a = 0;
  for (const std::string& numero : {m, fe}) {
    agenda.e(++a).t("11/03/2009", 10).t("PSP", 20).e(0).t("Vaccin", 40).t(numero, 40).t(lotTexte, 40).t("", 120);
    // The three feed changes of the production plan fall 15, 30 and 60 days after birth: 16/03,
    // 31/03 and 30/04/2009.
    for (const auto& [objet, jours] : {std::pair{"15 Aliment 1", 15}, {"30 Aliment 2", 30}, {"60 Aliment 3", 60}})
      agenda.e(++a).t(ajouterJours(naissance, jours), 10).t("Viande", 20).e(0).t(objet, 40).t(numero, 40)
          .t(lotTexte, 40).t("", 120);
  }
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), agenda.str());

  // The register: the empty row reused, then one row added.
  ui::Grille* g = grilleRegistre();
  // Row 0 is the heading, so two animals make three rows.
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 1), QString::fromStdString(m));
  EXPECT_EQ(g->texte(2, 1), QString::fromStdString(fe));
  EXPECT_EQ(g->texte(2, 0), "3");
  EXPECT_EQ(g->texte(2, 3), QString::fromStdString(ordre));
  EXPECT_EQ(g->texte(2, 4), "F");
  EXPECT_EQ(g->texte(2, 13), "Engraissement");
  EXPECT_EQ(g->texte(2, 15), "2         ");
  // Rows are tinted alternately; a row added without its colour rule would break the pattern. The
  // current cell must also end on the first animal, as checked below.
  EXPECT_EQ(g->couleurFond(1, 5), QColor(255, 255, 225));
  EXPECT_NE(g->couleurFond(2, 5), QColor(255, 255, 225));
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
}

TEST_F(SauvegardeGroupe, TheAgendaFollowsThePlanSwitchesAndTheBirthDate) {
  struct Cas {
    const char* naissance;
    bool sanitaire, production;
    const char* compte;  // CourAgenda.fic afterwards
    int entrees;
  };
  // Two animals with one health row make 2, with three production rows make 6. With no birth date
  // there is no day to count from, so both plans together still give 0.
  const Cas cas[] = {{"01/03/2009", true, false, "2\r\n", 2},
                     {"01/03/2009", false, true, "6\r\n", 6},
                     {"01/03/2009", false, false, "0\r\n", 0},
                     {"", true, true, "0\r\n", 0}};
  int premier = 20;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.compte);
    // Numbers go up by two because each batch uses "premier" and the next one, and those of the
    // earlier passes are in the register by now and would be refused.
    premier += 2;
    // Only the agenda is reset, so each expected count concerns this pass alone. The other files
    // keep growing, which is why the weighing below is read from the end of its file.
    test::poser("\\Agendas\\CourAgenda.fic", "0\r\n");
    test::poser("\\Agendas\\Agenda.fic", "");
    QWidget* f = lot(k.naissance, k.sanitaire, k.production, premier);
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    test::traiterEvenements();
    EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), k.compte);
    EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic").size(), 274u * k.entrees);
    if (!*k.naissance) {
      // No birth date: the weighing's age is 0.
      const std::string v = test::octets("\\Production\\Viande.fic");
      // The last 824-byte record is the latest weighing, and its age is the two-byte integer at
      // offset 396. The length is given explicitly because a string built from "\0\0" alone would
      // be empty.
      EXPECT_EQ(v.substr(v.size() - 824 + 396, 2), std::string("\0\0", 2));
    }
    ui::decharger("Identification");
    test::traiterEvenements();
  }
}

TEST_F(SauvegardeGroupe, WithoutCategoryNothingIsWrittenAndTheSheetStays) {
  for (const char* categorie : {"", "   "}) {
    QWidget* f = lot("01/03/2009", true, true);
    // lot() chose a category, so it is undone here. The second pass then adds and selects an entry
    // made only of spaces, which must be refused like no choice at all.
    c<QComboBox>(f, "Combo1_6")->setCurrentIndex(-1);
    if (*categorie) {
      c<QComboBox>(f, "Combo1_6")->addItem(categorie);
      c<QComboBox>(f, "Combo1_6")->setCurrentIndex(c<QComboBox>(f, "Combo1_6")->count() - 1);
    }
    // Taken after the sheet is filled, so the comparison covers what the save does and nothing
    // that opening it may have written.
    const auto avant = instantane();
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    test::traiterEvenements();
    EXPECT_EQ(textesAffiches().join("|"), "Catégorie - Veuillez choisir la catégorie");
    EXPECT_EQ(instantane(), avant);
    EXPECT_TRUE(ui::estChargee(kFicheEngr));
    // A refused save leaves the sheet loaded, so it has to be unloaded by hand. The same numbers
    // can be used on the next pass because none was saved.
    ui::decharger(kFicheEngr);
    ui::decharger("Identification");
    test::traiterEvenements();
  }
}

TEST_F(SauvegardeGroupe, AnEmptyListWithACategoryWritesNothingAndCloses) {
  ferme();
  QWidget* f = ouvrir();
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  const auto avant = instantane();
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  // With a category chosen the check passes and there is simply no animal to write: no file
  // changes and the sheet closes as after a normal save.
  EXPECT_EQ(instantane(), avant);
  EXPECT_FALSE(ui::estChargee(kFicheEngr));
}

TEST_F(SauvegardeGroupe, TheGroupStateCountsAnimalsNumberedAfterTheLastBoxWasLeft) {
  // The last animal is numbered after every number box was left: it is counted all the same.
  QWidget* f = lot("01/03/2009", false, false);
  // Numbered after lot() has left its last box, so no later box exit can refresh the group's
  // figures. The save must take the counters as they are now.
  numeroter(f, "14", 1);
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  const std::string lu = test::octets("\\Identite\\Identites.fic");
  ASSERT_EQ(lu.size(), 3u * 1288);
  // The state of the group lies before the last 40-byte text and the 10 zero bytes that end the
  // record, hence the subtraction. It reads 3 animals, 1 male, 2 females, and repeats the males
  // and females at its end.
  EXPECT_EQ(lu.substr(1288 * 2 + 1288 - 10 - 40 - 40, 36), "03/01/02/00/00/00/00/00/00/00/01/02/");
}

TEST_F(SauvegardeGroupe, AQuickAddIsSavedAsAMaleAndEveryEntryKeepsItsOwnWeightInUnitMode) {
  ferme();
  QWidget* f = ouvrir();
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  c<ui::BoiteMasquee>(f, "MaskEdBoxIdent")->setTexte("FR_123_456");
  c<QRadioButton>(f, "OptionPoids_1")->click();
  test::saisir(c(f, "TextNb_7"), "30");
  // One animal at 30 sets the total to 30.00. The quick add that follows changes the counts but
  // not the weight, so the second record shows 2 animals with a total still at 30.00.
  numeroter(f, "1", 1);
  c<QComboBox>(f, "ComboOrdre")->setEditText("01234");
  QTest::mouseClick(c<QLabel>(f, "IdentLabel1_3"), Qt::LeftButton);
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  const auto e1 = FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(1);
  const auto e2 = FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(2);
  EXPECT_EQ(e1.PoidsUnitaire, "30");
  EXPECT_EQ(e1.Sexe, "F");
  EXPECT_EQ(e2.NumNational, "01234");
  EXPECT_EQ(e2.Sexe, "M");
  EXPECT_EQ(e2.PoidsAchat, "30.00");  // the total followed the first animal; the quick add keeps 0
  EXPECT_EQ(e2.Ordre, "02/01/01/00/00/30.00");  // the quick add counted in the total and the males
}

TEST_F(SauvegardeGroupe, TwentyNinthFebruaryOfACommonYearIsPlannedFromTheFirstOfMarch) {
  QWidget* f = lot("29/02/2009", false, true);
  // The impossible date stays in the box as typed; only the planning moves it.
  EXPECT_EQ(boite(f, "MaskEdBoxDate_3"), "29/02/2009");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kFicheEngr));
  const std::string a = test::octets("\\Agendas\\Agenda.fic");
  ASSERT_EQ(a.size(), 274u * 6);
  // Skips the row's two-byte number to read its date: 1 March plus 15 days is 16/03/2009, the
  // first line of the production plan.
  EXPECT_EQ(a.substr(2, 10), "16/03/2009");
}

TEST_F(SauvegardeGroupe, ABatchThatWouldOverflowACountIsRefusedBeforeAnyWrite) {
  QWidget* f = lot("01/03/2009", true, true);
  // The batch needs 8 agenda rows, and 32765 + 8 = 32773 exceeds 32767, the most a two-byte
  // integer holds. The count is set after lot() so that only the save meets it.
  test::poser("\\Agendas\\CourAgenda.fic", "32765\r\n");
  const auto avant = instantane();
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  EXPECT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(instantane(), avant);
  EXPECT_TRUE(ui::estChargee(kFicheEngr));
}

TEST_F(SauvegardeGroupe, AWriteThatFailsNamesTheAnimalAndASecondSaveDoesNotRepeatTheFirst) {
  QWidget* f = lot("", false, false);
  // Animal 1 takes 10 writes (4 records, 3 counts, hand-off file, placement, weighing... ); fail in the second.
  essai::echouerALEcriture(13);
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  // The forced failure is lifted before anything else is checked, so that the second save can run
  // to its end.
  essai::echouerALEcriture(0);
  test::traiterEvenements();
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString texte = textesAffiches().join("|");
  EXPECT_TRUE(texte.contains("FR_123_456_00013")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("précédents sont enregistrés")) << texte.toStdString();
  EXPECT_TRUE(ui::estChargee(kFicheEngr));
  // The animal already saved has left the list, and this is what keeps the second save from
  // writing it again.
  EXPECT_EQ(liste(f), QStringList{"FR_123_456_00013-F"});
  // The counters still describe the whole batch, not what remains in the list, so the animal saved
  // later carries the same group figures as the first.
  EXPECT_EQ(compteurs(f), "1/1/2");
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  const auto e1 = FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(1);
  const auto e2 = FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(2);
  EXPECT_EQ(e1.NumNational, "FR_123_456_00012");
  EXPECT_EQ(e2.NumNational, "FR_123_456_00013");
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "2\r\n");
}

TEST_F(SauvegardeGroupe, TheWeighingAgeIsCountedToTheEntryDay) {
  QWidget* f = lot("01/03/2009", false, false);
  // Changed after lot(), whose entry date is today. From 1 March to 1 June there are 31 + 30 + 31
  // = 92 days; counting to today would give 106.
  test::saisir(c(f, "MaskEdBoxDate_0"), "01/06/2009");  // entered two weeks before today
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  const auto v = FichierEnregistrements<EnrViande>("\\Production\\Viande.fic").lire(1);
  EXPECT_EQ(v.DatePesee, "01/06/2009");
  EXPECT_EQ(v.AgeMoyen, 92);
}

// A power cut before any write of a group entry (each animal's records, their counts): at the next
// start the folder is as before the save, as after it or as after one of its animals (each saved
// whole in turn), never an animal half made.
TEST_F(SauvegardeGroupe, APowerCutBeforeAnyWriteOfTheGroupEntryLeavesTheFolderAsBeforeItOrAfterIt) {
  // Declared outside because the first step fills it and the second clicks on it; both capture it
  // by reference.
  QWidget* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture([&] { f = lot("01/03/2009", true, true); },
                                                               [&] { test::cliquer(f, "Enregistrement"); },
                                                               [] {
                                                                 test::traiterEvenements();
                                                                 ui::dechargerTout();
                                                               });
  // Sixteen writes for each of the two animals, both plans included. A save that writes more or
  // less changes this number, and the loop bound of the next test with it.
  EXPECT_EQ(bilan.ecritures, 32);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(SauvegardeGroupe, AFailureAtEachWriteThenASecondSaveMakesEachAnimalOnceWithoutHoles) {
  int premier = 100;
  // Failures 1 to 16 fall in the first animal and 17 to 32 in the second. With 33 and 34 the batch
  // ends before the failure is reached, which covers a first save that succeeds.
  for (int k = 1; k <= 34; ++k) {  // 16 writes per animal
    SCOPED_TRACE(k);
    premier += 2;
    // Read before the batch because the files are kept from pass to pass; the checks below are
    // relative to this count.
    const int avant = lireCompteur(compteurs::Identites);
    QWidget* f = lot("01/03/2009", true, true, premier);
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    essai::echouerALEcriture(0);
    test::traiterEvenements();
    // A sheet still loaded means that the first save was cut short and has to be finished by a
    // second one, which must raise no message.
    if (ui::estChargee(kFicheEngr)) {
      messages().journal.clear();
      ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
      test::traiterEvenements();
      EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
    }
    EXPECT_FALSE(ui::estChargee(kFicheEngr));
    // Two whole animals, at the two numbers after the count, each once.
    ASSERT_EQ(lireCompteur(compteurs::Identites), avant + 2);
    const FichierEnregistrements<EnrIdentite> f1("\\Identite\\Identites.fic");
    EXPECT_EQ(f1.lire(avant + 1).NumNational, "FR_123_456_" + QString::number(premier).rightJustified(5, '0').toStdString());
    EXPECT_EQ(f1.lire(avant + 2).NumNational, "FR_123_456_" + QString::number(premier + 1).rightJustified(5, '0').toStdString());
    EXPECT_EQ(lireCompteur(compteurs::Viande), avant + 2);
    EXPECT_EQ(lireCompteur(compteurs::AnimLots), avant + 2);
    // Each animal saved in this test has 4 agenda rows, one from the health plan and three from
    // the production plan. The factor therefore holds for the running total, and a row repeated by
    // the second save would break it.
    EXPECT_EQ(lireCompteur(compteurs::Agenda), (avant + 2) * 4);
    ui::decharger("Identification");
    test::traiterEvenements();
  }
}

// --- Rules without a window ----------------------------------------------------------------------

TEST(EntreeGroupeeMotifs, PatternsOfTheBoxes) {
  using namespace entree;
  EXPECT_EQ(motifEntier(3), "3");
  EXPECT_EQ(motifDeuxDecimales(2.5), "2.50");
  // Halves round up, 22.5 to 23, and a result that rounds to 0 gives an empty text.
  EXPECT_EQ(motifEntierOuVide(22.5), "23");
  EXPECT_EQ(motifEntierOuVide(0.375), "");
  EXPECT_EQ(motifPrix(12.5), "12.5");
  // Zeros that carry nothing are dropped on both sides of the point, but the point itself stays:
  // "12." and ".5".
  EXPECT_EQ(motifPrix(12), "12.");
  EXPECT_EQ(motifPrix(0.5), ".5");
  EXPECT_EQ(motifDeuxChiffres(5), "05");
  EXPECT_EQ(motifPoidsComposition(100), "100.00");
  // Only the first ten characters are compared: that is the width of the weight fields in the
  // records.
  EXPECT_EQ(quinzeChiffres(35.0 / 12).substr(0, 10), "2.91666666");
  SaisieGroupe g;
  g.total = "12";
  g.males = "5";
  g.femelles = "7";
  g.poidsTotal = "35";
  EXPECT_EQ(texteComposition(g), "12/05/07/00/00/35.00");
  // An entry with weight 0 has none of its own and takes the total over the count, 35 / 12. The
  // text is cut at ten characters, not rounded, so it ends in 6 and not 7.
  EXPECT_EQ(poidsUnitaireDe(g, {"x", 0}), "2.91666666");
  // A weight held by the entry itself wins over the division, which is how unit mode keeps the
  // typed value.
  EXPECT_EQ(poidsUnitaireDe(g, {"x", 30}), "30");
}

}  // namespace
}  // namespace korvel
