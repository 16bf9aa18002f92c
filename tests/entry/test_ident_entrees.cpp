// The entry sheet of a new animal, Ident_Entrées, driven as a user would: its loading, the records
// and register row its save writes byte for byte, its refusals, the age cell, the "+" buttons and
// their reload, and what it does soundly (no second animal after "Suite (Généalogie)", numbers the
// files cannot keep, a 29 February of a common year).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Compteur.h"
#include "Coupures.h"
#include "Dates.h"
#include "EssaiBoites.h"
#include "EssaiEntree.h"
#include "FicheEntree.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Initialisation.h"
#include "Listes.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesRegistre.h"

namespace korvel {
namespace {

using test::Octets;
using ui::BoiteMasquee;

// The sheet's registered name, passed to afficher, estChargee and decharger alike; the accent is
// part of the name.
const QString kFiche = QStringLiteral("Ident_Entrées");
// What the number box shows once "fr12345678901" has been typed: the mask puts the letters in
// capitals and sets an underscore after FR, 123 and 456, which makes 16 characters. The tests type
// the short form and look for this one in records, count files and messages.
const std::string kNumero = "FR_123_456_78901";

// Fixture for the tests that drive the sheet through its controls. They look controls up by name,
// type and click as a user would, then read the data files back byte for byte. On-screen results
// are checked with texteBoite and the register's grid.
class IdentEntrees : public test::EssaiEntree {
 protected:
  QWidget* ouvrir() { return ui::afficher(kFiche); }
  // Finds a control by name and type. It returns a value, so it cannot use ASSERT; a missing
  // control is recorded with its name by EXPECT.
  template <class T = QWidget>
  T* c(QWidget* fiche, const QString& nom) {
    T* w = test::controle<T>(fiche, nom);
    EXPECT_TRUE(w) << nom.toStdString();
    return w;
  }
  // The least a save needs: a number, a birth date and a category.
  void remplirMinimum(QWidget* f, const QString& naissance) {
    test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
    test::saisir(c(f, "MaskEdBoxDate_3"), naissance);
    // ASSERT returns from this helper and not from the test that called it, so a category that
    // cannot be chosen shows up as this failure followed by those of the caller.
    ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  }
  // A farm with two lots (lot 1 deleted) and one supplier of each kind.
  void fermeAvecLotsEtFournisseurs() {
    // A label that starts with @@@ marks a deleted lot. Keeping one in slot 1 makes list positions
    // differ from lot numbers, so a mix-up of the two shows.
    test::ajouterLot(1, "@@@ ancien lot");
    test::ajouterLot(2, "Béliers", "Pré du bas", "Hangar", "01/01/2009", "");
    test::ajouterLot(3, "Agnelles 2009", "Parcelle Haute", "Bergerie 2", "01/03/2009", "Lot de printemps");
    test::ajouterFournisseur(true, "Dupont", "FR_123_456");
    test::ajouterFournisseur(false, "Transports Martin");
  }
};

// The labels in list order with their padding untouched, so that comparisons also see trailing
// blanks.
QStringList items(QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

// --- Loading ------------------------------------------------------------------------------------

TEST_F(IdentEntrees, LoadingFillsTheListsAndTheDefaults) {
  fermeAvecLotsEtFournisseurs();
  // Set before the sheet opens, because the title is checked right after loading and must already
  // carry the suffix.
  partage::SuffixeTitre = " - GAEC des Prés";
  QWidget* f = ouvrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - GAEC des Prés");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_0")), kAujourdhui);
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_4")), kAujourdhui);
  // An empty masked box reads as its mask and not as an empty string: the date keeps its slashes,
  // and the number box gives 16 underscores.
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_3")), "__/__/____");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxIdent")), "________________");
  EXPECT_TRUE(c<QRadioButton>(f, "OptionNumero_0")->isChecked());
  EXPECT_TRUE(c<QRadioButton>(f, "Option2_1")->isChecked());
  EXPECT_TRUE(c<QRadioButton>(f, "Option1_0")->isChecked());
  EXPECT_TRUE(c<QCheckBox>(f, "CheckSevré")->isChecked());
  EXPECT_EQ(test::texteBoite(c(f, "Text_0")), "FR");
  EXPECT_EQ(test::texteBoite(c(f, "TextNb_4")), "01");
  // The default breed (code 14) is shown; the breeds are trimmed at load.
  auto* races = c<QComboBox>(f, "Combo1_1");
  EXPECT_EQ(races->count(), 48);
  EXPECT_EQ(races->currentText(), "Berrichon du Cher");
  // At load an animal supplier is listed with its number before its name, a carrier by name alone.
  // The reload after a "+" button lists animal suppliers differently, by name alone.
  EXPECT_EQ(items(c<QComboBox>(f, "Combo1_4")), QStringList{"FR_123_456 Dupont"});
  EXPECT_EQ(c<QComboBox>(f, "Combo1_4")->currentText(), "");
  EXPECT_EQ(items(c<QComboBox>(f, "Combo1_5")), QStringList{"Transports Martin"});
  // Categories keep their 40 characters; none is chosen; deleted lots are left out.
  auto* categories = c<QComboBox>(f, "Combo1_6");
  ASSERT_EQ(categories->count(), 7);
  EXPECT_EQ(categories->itemText(5), QString("Brebis lait").leftJustified(40));
  EXPECT_EQ(categories->currentText(), "");
  EXPECT_EQ(items(c<QComboBox>(f, "Combo1_7")), (QStringList{"0002 Béliers", "0003 Agnelles 2009"}));
  EXPECT_EQ(c<QComboBox>(f, "Combo1_7")->currentText(), "");
  // The item data holds the lot's number, which its position does not give: with lot 1 deleted,
  // lot 3 sits at index 1.
  EXPECT_EQ(c<QComboBox>(f, "Combo1_7")->itemData(1).toInt(), 3);
}

TEST_F(IdentEntrees, DefaultBreedAndDestinationComeFromTheDisplaySettings) {
  // A breed list cut by a blank label; value 5 names the second breed, value 7 fattening.
  ASSERT_TRUE(ecrireListe("\\Propos\\Animaux\\Races.fic", {ligneListe("Lacaune Lait", "31", 1),
                                                            ligneListe("Texel", "20", 2), ligneListe(" x", "22", 3),
                                                            ligneListe("Suffolk", "40", 4)}));
  // The fifth value, 20, is Texel's code, and the seventh, 1, selects Option1_1. The file has to
  // be in place before the sheet opens, since the defaults are read at loading.
  test::poser("\\Propos\\Paramètres\\Affichages.fic", "0,10,0,0,20,0,1,0,0\r\n");
  QWidget* f = ouvrir();
  // The label " x" begins with a blank and ends the list there, so Suffolk, which comes after it,
  // is not offered.
  EXPECT_EQ(items(c<QComboBox>(f, "Combo1_1")), (QStringList{"Lacaune Lait", "Texel"}));
  EXPECT_EQ(c<QComboBox>(f, "Combo1_1")->currentText(), "Texel");
  EXPECT_TRUE(c<QRadioButton>(f, "Option1_1")->isChecked());
  // The sheet must be unloaded before the second half, so that the next opening loads afresh and
  // reads the new settings.
  ui::decharger(kFiche);
  test::traiterEvenements();
  // A default that matches no breed leaves the box empty.
  test::poser("\\Propos\\Paramètres\\Affichages.fic", "0,10,0,0,0,0,0,0,0\r\n");
  // The fifth value is now 0, which is the code of neither listed breed (31 and 20), and the
  // seventh is 0, which brings back Option1_0.
  f = ouvrir();
  EXPECT_EQ(c<QComboBox>(f, "Combo1_1")->currentText(), "");
  EXPECT_TRUE(c<QRadioButton>(f, "Option1_0")->isChecked());
}

// --- The main road ------------------------------------------------------------------------------

TEST_F(IdentEntrees, EnregistrementWritesEveryRecordAndTheRegisterRow) {
  fermeAvecLotsEtFournisseurs();
  // The register has to be open before the save for a row to be added; it starts with one empty
  // row, which this first animal takes over.
  ouvrirRegistre();
  // Zeroed so that the check after the save means something: "Enregistrement" leaves it at 0,
  // while "Suite (Généalogie)" sets it to the new animal's number.
  partage::NumAnimalCourant = 0;
  QWidget* f = ouvrir();
  ASSERT_TRUE(f);
  // Today is 15/06/2009 in these tests, so 45 days back is 01/05/2009. The age cell and the three
  // agenda dates further down depend on this distance.
  const std::string naissance = ajouterJours(kAujourdhui, -45);  // 01/05/2009
  test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxIdent")), QString::fromStdString(kNumero));
  c<QRadioButton>(f, "Option2_0")->click();
  test::saisir(c(f, "MaskEdBoxHeure_0"), "0830");
  test::saisir(c(f, "MaskEdBoxDate_3"), QString::fromStdString(naissance));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_1"), "Lacaune Lait"));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_4"), "FR_123_456 Dupont"));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_5"), "Transports Martin"));
  test::saisir(c(f, "Text_2"), "ab-123");
  test::saisir(c(f, "Text_3"), "F2009/12");
  // Leaving the box formats the amount with two decimals and copies it into the next one. Box 7
  // behaves alike as far as the record shows: 300 typed once is found there twice as "300.00".
  test::saisir(c(f, "TextNb_5"), "150");
  EXPECT_EQ(test::texteBoite(c(f, "TextNb_5")), "150.00");
  EXPECT_EQ(test::texteBoite(c(f, "TextNb_6")), "150.00");
  test::saisir(c(f, "TextNb_7"), "300");
  // The line break typed as \n must come out as \r\n, both in the record and in the register's
  // cell.
  c<QTextEdit>(f, "RichTextBox_1")->setPlainText("Achat\nbon état");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_7"), "0003 Agnelles 2009"));
  // The lot's current stay fills the boxes beside it.
  EXPECT_EQ(test::texteBoite(c(f, "Text_4")), "Parcelle Haute");
  EXPECT_EQ(test::texteBoite(c(f, "Text_5")), "Bergerie 2");
  // The lot's own start date replaces today's date, which the box held after loading, and it is
  // the date that goes into the identity and placement records.
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_4")), "01/03/2009");
  EXPECT_EQ(test::texteBoite(c(f, "RichTextBox_2")), "Lot de printemps");

  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  // The sheet's closing is checked after pending events have run, so the test does not depend on
  // it being gone as soon as the click returns.
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(kFiche));
  EXPECT_EQ(partage::NumAnimalCourant, 0);

  const std::string lot = "0003 Agnelles 2009";
  // The hand-off file names the animal just saved on one line: its number and identification in
  // quotes, two empty quoted fields and a closing comma.
  EXPECT_EQ(test::octets("\\Identite\\CourAnimal.fic"), "\"1\",\"" + kNumero + "\",\"\",\"\",\r\n");
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "1\r\n");

  // The expected record is built field by field: e() adds a 2-byte number, low byte first, t() a
  // text filled up to the given width, zeros() raw zero bytes. Field order and widths are the file
  // format, so a change to either here means that existing data files no longer match.
  const std::string identite = Octets()
                                   .e(1).t("FR", 2).t(kNumero, 20).e(0).t("", 40).t("Lacaune Lait", 40)
                                   .e(0).e(0).t("", 40).t(" ", 1).t(kAujourdhui, 10).t("08:30", 5).t("", 10)
                                   .e(0).t("__/__/____", 10).e(0).t("__/__/____", 10)
                                   .t(naissance, 10).t("__:__", 5).t("", 10).t("", 40).t("", 200)
                                   .e(0).t("", 40).t("M", 3).e(0).t("FR_123_456 Dupont", 40)
                                   .t("Transports Martin", 40).t("ab-123", 15).t("F2009/12", 15).t("01", 10)
                                   .t("150.00", 10).t("150.00", 10).t("300.00", 10).t("300.00", 10)
                                   .t("Achat\r\nbon état", 200).t("Brebis lait", 40).e(1).t(lot, 40)
                                   .t("Parcelle Haute", 40).t("Bergerie 2", 40).t("01/03/2009", 10).t("", 10)
                                   .t("Lot de printemps", 80).t("", 40).e(0).e(0).t("", 10).t("", 10)
                                   .t("", 40).t("", 40).zeros(10)
                                   .str();
  // Checks the expected value itself first: its fields make 1278 bytes and the 10 zero bytes bring
  // it to 1288. A slip in the list above is then reported as such and not as a fault of the save.
  ASSERT_EQ(identite.size(), 1288u);
  const std::string lu = test::octets("\\Identite\\Identites.fic");
  ASSERT_EQ(lu.size(), 1288u);
  // Compared byte by byte so that a failure names the first offset that differs, which leads
  // straight to the field, instead of printing two strings of 1288 bytes.
  for (std::size_t i = 0; i < lu.size(); ++i)
    ASSERT_EQ(lu[i], identite[i]) << "Identites.fic offset " << i;

  Octets etat;
  // The state record starts with the animal's number and identification; its other fields are
  // still empty. It adds up to 246 bytes.
  etat.e(1).t(kNumero, 20).e(0).t("", 40).e(0).e(0).e(0).e(0).t("", 10).t("", 40).t("", 10).t("", 10).e(0).e(0)
      .t("", 10).t("", 10).t("", 40).t("", 40);
  EXPECT_EQ(test::octets("\\Identite\\Etat.fic"), etat.str());

  Octets genea;
  genea.e(1).t(kNumero, 20).e(0).t("", 40).e(0);
  // Fourteen ancestors of 102 bytes each; the first one has 2 bytes more for its rank. With the 66
  // bytes before them and the 308 after, the record makes 1804 bytes.
  for (int k = 0; k < 14; ++k) {
    genea.t("", 40).e(0).t("", 20).t("", 40);
    if (k == 0) genea.e(0);  // the dam's lambing rank
  }
  genea.t("", 200).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40).zeros(4);
  EXPECT_EQ(test::octets("\\Identite\\Généa.fic"), genea.str());

  Octets sortie;
  // The exit record is written at entry too, with the breed already filled in and the exit fields
  // empty. Slot n therefore exists in all four animal files, which is what lets one count serve
  // them all.
  sortie.e(1).t(kNumero, 20).e(0).t("", 40).t("Lacaune Lait", 40).t("", 40).t("", 40).t("", 10).t("", 5)
      .t("", 40).t("", 15).t("", 10).t("", 10).t("", 10).t("", 10).t("", 15).t("", 10).t("", 10).e(0).t("", 10)
      .e(0).t("", 10).t("", 200).e(0).e(0).t("", 10).t("", 10).t("", 40).t("", 40);
  EXPECT_EQ(test::octets("\\Identite\\Sorties.fic"), sortie.str());

  EXPECT_EQ(test::octets("\\Identite\\CourAnimLots.fic"), "1\r\n");
  // The chosen lot produces a placement of type "E" that carries the lot's start date and its two
  // places, 215 bytes in all.
  EXPECT_EQ(test::octets("\\Identite\\AnimLots.fic"), Octets()
                                                          .e(1).t(kNumero, 30).t(lot, 40).t("E", 1)
                                                          .t("01/03/2009", 10).t("Parcelle Haute", 40)
                                                          .t("Bergerie 2", 40).e(0).t("", 10).t("", 40)
                                                          .str());

  // The weighing record is created with the animal; its date, at offset 386, is the birth date and
  // not the day of entry.
  EXPECT_EQ(test::octets("\\Production\\CourViande.fic"), "1\r\n");
  EXPECT_EQ(test::octets("\\Production\\Viande.fic"),
            Octets()
                .e(1).t(kNumero, 20).e(0).t("", 20).t("Brebis lait", 40).t(lot, 40).t("", 40).e(0).t("", 200)
                .t("", 20).t(naissance, 10).e(1).t("", 10).t("", 10).e(1).t("", 10).t("", 10).t("", 10).t("", 10)
                .t("", 10).t("", 200).t("", 10).t("", 10).t("", 10).t("", 10).t("", 10).e(0).e(0).t("", 10)
                .t("", 10).t("", 40).t("", 40)
                .str());

  // One "Viande" entry per row of the production plan.
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "3\r\n");
  Octets agenda;
  // Days added to the birth date for each plan row: from 01/05/2009 they give 16/05, 31/05 and
  // 30/06/2009. The label keeps its leading number in the entry's subject.
  const std::pair<const char*, int> plan[] = {{"15 Aliment 1", 15}, {"30 Aliment 2", 30}, {"60 Aliment 3", 60}};
  int a = 0;
  for (const auto& [objet, jours] : plan)
    agenda.e(++a).t(ajouterJours(naissance, jours), 10).t("Viande", 20).e(0).t(objet, 40).t(kNumero, 40)
        .t(lot, 40).t("", 120);
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), agenda.str());

  // The register's empty row became the animal's, shaded.
  ui::Grille* g = grilleRegistre();
  ASSERT_TRUE(g);
  // Two rows are the heading and the animal. A third would mean that the empty row had been kept
  // and a new one added beside it.
  ASSERT_EQ(g->lignes(), 2);
  // Pairs of column and expected text. Column 15 keeps the blanks that fill its 10-character
  // field, while the other texts are compared without padding.
  const std::pair<int, const char*> cellules[] = {
      {0, "1"},           {1, "FR_123_456_78901"},  {2, "0"},          {3, ""},
      {4, "M"},           {5, "Lacaune Lait"},      {6, "Brebis lait"}, {13, "Repro"},
      {15, "01        "}, {16, "0003 Agnelles 2009"}, {17, "Parcelle Haute"}, {18, "Bergerie 2"},
      {20, kAujourdhui},  {22, "Achat\r\nbon état"}, {24, ""},           {27, "45 jours"}};
  for (const auto& [colonne, texte] : cellules) EXPECT_EQ(g->texte(1, colonne), QString(texte)) << colonne;
  EXPECT_EQ(g->texte(1, 23), QString::fromStdString(naissance));
  // Two columns far apart are tested, to see that the shade covers the row and not just its first
  // cell.
  EXPECT_EQ(g->couleurFond(1, 0), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(1, 34), QColor(255, 255, 225));
  // The new row is left selected, with the cursor on the identification column.
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
}

TEST_F(IdentEntrees, ASecondAnimalTakesTheNextNumbersAndANewRow) {
  ouvrirRegistre();
  // The sheet closes after a save, so each animal gets a freshly opened one; the second must take
  // its numbers from the counts and files that the first left behind.
  for (const char* numero : {"fr11111111111", "fr22222222222"}) {
    QWidget* f = ouvrir();
    test::saisir(c(f, "MaskEdBoxIdent"), numero);
    test::saisir(c(f, "MaskEdBoxDate_3"), "01/05/2009");
    ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    test::traiterEvenements();
  }
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "2\r\n");
  EXPECT_EQ(test::octets("\\Identite\\CourAnimLots.fic"), "2\r\n");
  EXPECT_EQ(test::octets("\\Production\\CourViande.fic"), "2\r\n");
  // Three plan entries for each of the two animals.
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "6\r\n");
  // The hand-off file is replaced at each save: it names the second animal alone.
  EXPECT_EQ(test::octets("\\Identite\\CourAnimal.fic"), "\"2\",\"FR_222_222_22222\",\"\",\"\",\r\n");
  ui::Grille* g = grilleRegistre();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 0), "1");
  EXPECT_EQ(g->texte(2, 0), "2");
  EXPECT_EQ(g->texte(2, 1), "FR_222_222_22222");
  // Rows 1, 3, 5, ... are shaded; the others keep their colour.
  EXPECT_EQ(g->couleurFond(1, 5), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 5), QColor(Qt::white));
}

TEST_F(IdentEntrees, WithoutTheRegisterOpenTheSaveAddsNoRowAndLoadsNoRegister) {
  QWidget* f = ouvrir();
  remplirMinimum(f, "01/05/2009");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "1\r\n");
  // Looking for the register's grid must not load that window: a save made without it would
  // otherwise open a register the user had not asked for.
  EXPECT_FALSE(ui::estChargee("Identification"));
}

// The age cell of the new row, as days below 180 and months of 30.5 days from 180 on.
TEST_F(IdentEntrees, TheAgeCellCountsDaysThenMonths) {
  ouvrirRegistre();
  // Both sides of the limit: 179 is still shown in days, and 180 / 30.5 = 5.9 gives "5 mois"
  // because the fraction is dropped. In the same way 200 / 30.5 = 6.56 gives 6 and not 7.
  const std::pair<int, const char*> cas[] = {{45, "45 jours"}, {179, "179 jours"}, {180, "5 mois"}, {200, "6 mois"}};
  for (const auto& [jours, age] : cas) {
    QWidget* f = ouvrir();
    // Each turn saves the same identification again, so the test also relies on a repeated number
    // being accepted.
    remplirMinimum(f, QString::fromStdString(ajouterJours(kAujourdhui, -jours)));
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    test::traiterEvenements();
    ui::Grille* g = grilleRegistre();
    // The register stays open through the loop: the first animal fills the empty row and the next
    // ones are added below, so the last row is the animal just saved.
    EXPECT_EQ(g->texte(g->lignes() - 1, 27), age) << jours;
  }
}

// --- Refusals -----------------------------------------------------------------------------------

TEST_F(IdentEntrees, RefusalsWriteNothing) {
  // One refusal: an empty birth date or category means that the box is left untouched, reponses
  // are the answers given to the questions in order, and messages are the texts that must appear,
  // in the same order.
  struct Cas {
    const char* nom;
    const char* naissance;
    const char* categorie;
    std::deque<bool> reponses;
    QStringList messages;
  };
  const QString question =
      "Attention ! Sans Date de naissance certaines opérations seront impossibles\r"
      "Confirmer l'enregistrement sans Date de naissance ?";
  const Cas cas[] = {
      {"no birth date, answered No", "", "Brebis lait", {false}, {question}},
      {"no category", "01/05/2009", "", {}, {"Catégorie - Veuillez choisir la catégorie"}},
      {"no birth date, answered Yes, no category", "", "", {true},
       {question, "Catégorie - Veuillez choisir la catégorie"}},
  };
  for (const Cas& k : cas) {
    // Taken before the sheet opens, so the comparison at the end of the turn also covers anything
    // that loading might write.
    const auto avant = instantane();
    messages().journal.clear();
    messages().reponses = k.reponses;
    QWidget* f = ouvrir();
    test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
    if (*k.naissance) test::saisir(c(f, "MaskEdBoxDate_3"), k.naissance);
    if (*k.categorie) {
      ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), k.categorie));
    }
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    EXPECT_EQ(textesAffiches(), k.messages) << k.nom;
    // The first box is the birth-date question when the case has an answer ready, with a title and
    // an exclamation icon. Otherwise it is the category refusal, critical and without a title.
    if (!messages().journal.empty()) {
      EXPECT_EQ(messages().journal.front().titre, k.reponses.empty() ? "" : "Date de Naissance") << k.nom;
      EXPECT_EQ(messages().journal.front().icone, k.reponses.empty() ? ui::Icone::Critique : ui::Icone::Exclamation);
    }
    EXPECT_EQ(instantane(), avant) << k.nom;
    EXPECT_TRUE(ui::estChargee(kFiche)) << k.nom;
    // A refused save leaves the sheet open with its entries; it is unloaded so that the next case
    // starts from an empty one.
    ui::decharger(kFiche);
    test::traiterEvenements();
  }
}

TEST_F(IdentEntrees, AfterARefusalTheRefusedBoxHasTheFocusInTheSheet) {
  QWidget* registre = ouvrirRegistre();
  test::activer(registre);
  QWidget* f = ouvrir();
  test::activer(f);
  test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
  test::saisir(c(f, "MaskEdBoxDate_3"), "01/05/2009");
  // When the box closes, the desktop hands the keyboard to the register behind the sheet.
  messages().apresMessage = [registre] { test::activer(registre); };
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  test::traiterEvenements();
  // The hook holds the register's pointer; it is removed so that a message shown later does not
  // activate that window again.
  messages().apresMessage = nullptr;
  EXPECT_EQ(textesAffiches(), QStringList{"Catégorie - Veuillez choisir la catégorie"});
  // Giving the focus to the category box is not enough: the sheet must also become the active
  // window again, after the register was activated when the message closed.
  EXPECT_EQ(QApplication::activeWindow(), f);
  EXPECT_EQ(QApplication::focusWidget(), c(f, "Combo1_6"));
}

TEST_F(IdentEntrees, WithoutBirthDateAnsweredYesTheAnimalIsSavedWithoutPlan) {
  messages().reponses = {true};
  QWidget* f = ouvrir();
  test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "1\r\n");
  // The weighing record does not depend on the birth date and is still made. The agenda entries
  // do, since their dates are counted from it, so that count stays at 0.
  EXPECT_EQ(test::octets("\\Production\\CourViande.fic"), "1\r\n");
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "0\r\n");
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), "");
}

TEST_F(IdentEntrees, APlanWhoseFirstLabelBeginsWithABlankAddsNoEntry) {
  // As in the breed list, a label that begins with a blank ends the plan. Being the first row, it
  // leaves no plan at all, though its text and code are filled in.
  ASSERT_TRUE(ecrireListe("\\Propos\\Animaux\\Plan.fic", {ligneListe(" 15 Aliment", "15", 1)}));
  QWidget* f = ouvrir();
  remplirMinimum(f, "01/05/2009");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "1\r\n");
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "0\r\n");
}

TEST_F(IdentEntrees, AFullFileRefusesTheAnimalBeforeAnythingIsWritten) {
  // Three plan rows need numbers up to the count + 3: never a number wrapped round 16 bits.
  for (const char* compte : {"32765\r\n", "32767\r\n"}) {
    // Numbers are taken after the count even when the file is shorter than it. From 32765 the
    // third entry would need 32768, one too many; from 32767 the first already fails. 32764 is the
    // highest count that still leaves room for three.
    test::poser("\\Agendas\\CourAgenda.fic", compte);
    messages().journal.clear();
    QWidget* f = ouvrir();
    remplirMinimum(f, "01/05/2009");
    // Taken once the sheet is filled in, just before the click, so it shows that the room in the
    // agenda was checked before the identity, the first record of the save, was written.
    const auto avant = instantane();
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(textesAffiches().front(),
              "Le fichier \\Agendas\\Agenda.fic est plein : il ne peut tenir plus de 32767 enregistrements.\r"
              "Rien n'a été enregistré.");
    EXPECT_EQ(instantane(), avant);
    ui::decharger(kFiche);
    test::traiterEvenements();
  }
}

TEST_F(IdentEntrees, ASaveThatFailsHalfWayReportsItAndTheNextClickCompletesTheSameAnimal) {
  // A folder where the state file should be: the identity record is written, the state is not.
  ASSERT_TRUE(creerDossier("\\Identite\\Etat.fic"));
  // The sheet stays open from the failed save to the second click, because it is the sheet that
  // remembers which animal is half entered. Closing it in between would test something else.
  QWidget* f = ouvrir();
  remplirMinimum(f, "01/05/2009");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  ASSERT_EQ(messages().journal.size(), 1u);
  const QString m = textesAffiches().front();
  EXPECT_TRUE(m.contains("Etat.fic")) << m.toStdString();
  EXPECT_TRUE(m.contains("ce qui a été écrit avant lui reste enregistré")) << m.toStdString();
  EXPECT_TRUE(m.contains("L'animal N° 1 (" + QString::fromStdString(kNumero) + ") n'est entré qu'en partie"))
      << m.toStdString();
  // No count names a record that is not there: the animal is not listed yet.
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "0\r\n");
  EXPECT_EQ(test::octets("\\Identite\\CourAnimLots.fic"), "0\r\n");
  // The identity record is on disk although the count still says 0. The count is written after the
  // four animal records, so a reader that goes by it does not see this one.
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic").size(), 1288u);
  EXPECT_TRUE(ui::estChargee(kFiche));

  // The obstacle gone, "Enregistrement" again: the same animal, whole, under the same number.
  std::filesystem::remove("Identite/Etat.fic");
  messages().journal.clear();
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "1\r\n");
  for (const char* fichier : {"\\Identite\\Identites.fic", "\\Identite\\Etat.fic", "\\Identite\\Généa.fic",
                              "\\Identite\\Sorties.fic"})
    EXPECT_EQ(test::octets(fichier).substr(0, 2), std::string("\x01\x00", 2)) << fichier;
  // Still a single record: the second try wrote over slot 1 and did not add a second slot for the
  // same animal.
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic").size(), 1288u);
  EXPECT_EQ(test::octets("\\Identite\\CourAnimLots.fic"), "1\r\n");
  EXPECT_EQ(test::octets("\\Production\\CourViande.fic"), "1\r\n");
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "3\r\n");
}

// Every file of the current folder with its bytes.
std::map<std::string, std::string> contenuDuDossier() {
  // Keyed by path relative to the current folder, so that the contents of two different temporary
  // folders can be compared directly. Folders themselves are not listed.
  std::map<std::string, std::string> fichiers;
  for (const auto& f : std::filesystem::recursive_directory_iterator(std::filesystem::current_path()))
    if (f.is_regular_file())
      fichiers[std::filesystem::relative(f.path(), std::filesystem::current_path()).string()] =
          test::octets("\\" + std::filesystem::relative(f.path(), std::filesystem::current_path()).string());
  return fichiers;
}

// A power cut before any write of a new animal's save: at the next start the folder is as before the
// save or as after it, never an animal half made (an identity written but not counted, listed with no
// state, pedigree or exit records).
TEST_F(IdentEntrees, APowerCutBeforeAnyWriteOfTheSaveLeavesTheFolderAsBeforeItOrAfterIt) {
  fermeAvecLotsEtFournisseurs();
  // Shared by the steps below: the first opens the sheet and stores it here, the second clicks in
  // it. It must outlive both, hence its place outside them.
  QWidget* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        f = ouvrir();
        remplirMinimum(f, "01/05/2009");
        ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_7"), "0003 Agnelles 2009"));
      },
      [&] { test::cliquer(f, "Enregistrement"); },
      [] {
        // Lets the sheet finish closing, then unloads whatever is still open, so no window carries
        // its state into the next cut.
        test::traiterEvenements();
        ui::dechargerTout();
      });
  // The same 14 writes as in the failure test that follows. A save that gains or loses a write
  // must change both numbers, and the order in which the writes come then needs another look.
  EXPECT_EQ(bilan.ecritures, 14);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

// The disk fills up at each write of the save in turn, then there is room again and the user clicks
// "Enregistrement" once more: meanwhile the register lists no animal that is not whole and no count
// names a record not written; in the end the folder holds exactly what a sound save writes, one animal.
TEST_F(IdentEntrees, AFailureAtEachWriteOfTheSaveThenASecondClickMakesOneWholeAnimal) {
  // The sound run and the failing ones use this same input; the final comparison of whole folders
  // would be meaningless if they differed.
  const auto saisir = [&](QWidget* f) {
    remplirMinimum(f, "01/05/2009");
    ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_7"), "0003 Agnelles 2009"));
  };
  std::map<std::string, std::string> sain;
  int ecritures = 0;
  {
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    fermeAvecLotsEtFournisseurs();
    QWidget* f = ouvrir();
    saisir(f);
    // 0 makes no write fail; the run serves to count the writes. It is set after the sheet is
    // filled in, so that the count covers the click alone.
    essai::echouerALEcriture(0);
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    ecritures = essai::ecrituresComptees();
    // The picture of the folder is taken once the sheet has closed, so anything written at closing
    // is part of it; the failing runs are compared at the same point.
    test::traiterEvenements();
    ASSERT_FALSE(ui::estChargee(kFiche));
    sain = contenuDuDossier();
  }
  // Four animal records, their count, the hand-off file, the placement and its count, the weighing
  // and its count, three agenda entries and their count.
  EXPECT_EQ(ecritures, 14);

  for (int k = 1; k <= ecritures; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " fails");
    // A new folder at each turn, so that what one failed save leaves behind cannot help or hinder
    // the next.
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    fermeAvecLotsEtFournisseurs();
    QWidget* f = ouvrir();
    saisir(f);
    messages().journal.clear();
    // Set just before the click, so that k has the same meaning as in the sound run: 1 is the
    // identity record, 5 the animals' count, 14 the agenda's count.
    essai::echouerALEcriture(k);
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    // The failure is switched off at once, so that the checks below and the second click find a
    // disk that accepts writes.
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 1u);
    const QString m = textesAffiches().front();
    EXPECT_TRUE(m.startsWith("Écriture impossible dans le fichier ")) << m.toStdString();
    // When the very first write fails nothing of the animal is on file, and the message must not
    // speak of a partial entry. From the second write on there is a record to finish, and the
    // message names it.
    EXPECT_EQ(m.contains("L'animal N° 1 (FR_123_456_78901) n'est entré qu'en partie"), k > 1) << m.toStdString();
    EXPECT_TRUE(ui::estChargee(kFiche));

    // No phantom row: the register lists animal 1 only once its four records are all there.
    std::vector<int> listes;
    registre::parcourirRegistre(registre::Ensemble, true, kAujourdhui, [&](int n, const registre::Ligne&) { listes.push_back(n); });
    const std::string compteAnimaux = test::octets("\\Identite\\CourIdentites.fic");
    // The count is the fifth write: failures 1 to 5 leave it at 0 and the list empty, while from 6
    // on the animal is counted and listed, even if its placement or agenda entries are still to
    // come.
    EXPECT_EQ(listes, compteAnimaux == "1\r\n" ? std::vector<int>{1} : std::vector<int>{});
    // No count names a record not written.
    const std::pair<const char*, std::pair<const char*, std::size_t>> comptes[] = {
        {"\\Identite\\CourIdentites.fic", {"\\Identite\\Sorties.fic", 657}},
        {"\\Identite\\CourAnimLots.fic", {"\\Identite\\AnimLots.fic", 215}},
        {"\\Production\\CourViande.fic", {"\\Production\\Viande.fic", 824}},
        {"\\Agendas\\CourAgenda.fic", {"\\Agendas\\Agenda.fic", 274}}};
    for (const auto& [compteur, fichier] : comptes) {
      const long n = std::stol(test::octets(compteur));
      // A count of n needs at least n whole records. For the animals the exit file is measured and
      // not the identity file, whose record can be there before the others. A file may be longer
      // than its count, as after a failure between record and count.
      EXPECT_GE(test::octets(fichier.first).size(), static_cast<std::size_t>(n) * fichier.second) << compteur;
    }

    // Room again: the second click completes the same animal.
    messages().journal.clear();
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    EXPECT_TRUE(messages().journal.empty()) << textesAffiches().join(" | ").toStdString();
    test::traiterEvenements();
    EXPECT_FALSE(ui::estChargee(kFiche));
    // Whole folders are compared, so a leftover from the first try, such as a doubled agenda entry
    // or a stray file, fails here even if no other check looks at it.
    EXPECT_EQ(contenuDuDossier(), sain);
    // The check that the sheet has closed does not stop the turn, so a sheet still open is
    // unloaded here before the next folder is made.
    ui::decharger(kFiche);
    test::traiterEvenements();
  }
}

// --- "Suite (Généalogie)" -----------------------------------------------------------------------

TEST_F(IdentEntrees, SuiteOpensThePedigreeAndDisablesBothSaves) {
  ouvrirRegistre();
  QWidget* f = ouvrir();
  remplirMinimum(f, "01/05/2009");
  ASSERT_TRUE(test::cliquer(f, "Suite (Généalogie)"));
  EXPECT_TRUE(ui::estChargee("Ident_Généalogie"));
  // The animal's number must be in place when the pedigree window loads, not just by the time the
  // click returns.
  EXPECT_EQ(test::numeroAuChargement["Ident_Généalogie"], 1);
  EXPECT_EQ(partage::NumAnimalCourant, 1);
  EXPECT_TRUE(ui::estChargee(kFiche));
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxIdent")), QString::fromStdString(kNumero));
  EXPECT_FALSE(c<QPushButton>(f, "Command1_0")->isEnabled());
  EXPECT_FALSE(c<QPushButton>(f, "Command1_1")->isEnabled());
  // No second animal: the register is untouched and the count stays at 1.
  test::cliquer(f, "Command1_1");
  test::cliquer(f, "Command1_0");
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "1\r\n");
  // The empty row stays empty: this way of saving writes the records but does not fill in the
  // register, unlike "Enregistrement".
  EXPECT_EQ(grilleRegistre()->texte(1, 0), "");
}

// --- A second animal, unkeepable numbers, 29 February -----------------------------------------------

TEST_F(IdentEntrees, TwentyNinthFebruaryOfACommonYearIsPlannedFromTheFirstOfMarch) {
  QWidget* f = ouvrir();
  remplirMinimum(f, "29022009");
  // The box keeps the date as typed although 2009 has no 29 February; the correction is made when
  // the plan's dates are worked out.
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_3")), "29/02/2009");
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  EXPECT_TRUE(messages().journal.empty());
  const std::string b = test::octets("\\Agendas\\Agenda.fic");
  ASSERT_EQ(b.size(), 3u * 274);
  // Counted from 01/03/2009: 15 days give 16/03, 30 give 31/03 and 60 give 30/04. The date follows
  // the 2-byte number, hence offset 2 in each record of 274 bytes.
  EXPECT_EQ(b.substr(2, 10), "16/03/2009");
  EXPECT_EQ(b.substr(274 + 2, 10), "31/03/2009");
  EXPECT_EQ(b.substr(548 + 2, 10), "30/04/2009");
  // The weighing keeps the date as it was typed; the first of March is used for the calculation
  // and is not stored.
  EXPECT_EQ(test::octets("\\Production\\Viande.fic").substr(386, 10), "29/02/2009");
}

TEST_F(IdentEntrees, NumbersTheFilesCannotKeepAreRefusedWhereTheyAreTyped) {
  QWidget* f = ouvrir();
  auto* numero = c<BoiteMasquee>(f, "MaskEdBoxIdent");
  c<QRadioButton>(f, "OptionNumero_2")->click();
  test::saisir(numero, "@@@12");
  // Three @ at the start are the mark of a deleted record, so the third is dropped as it is typed
  // and the rest of the number goes in.
  EXPECT_EQ(numero->texte(), "@@12");
  test::saisir(numero, "ab\"c");
  // The quote is left out because the hand-off file puts the number between quotes, where one more
  // would end the field early.
  EXPECT_EQ(numero->texte(), "ABC");
  numero->clear();
  // Text inserted in one go is refused whole, unlike typing, where just the offending character is
  // lost: the box stays empty and does not keep "FR1".
  numero->insert("@@@FR1\r\n");
  EXPECT_EQ(numero->texte(), "");
  auto* ordre = c<QLineEdit>(f, "TextNb_2");
  ordre->insert("@@@1");
  EXPECT_EQ(ordre->text(), "");
  // Here too the whole text is refused, although "12" alone would do.
  ordre->insert("12\"");
  EXPECT_EQ(ordre->text(), "");
}

TEST_F(IdentEntrees, AHalfTypedBirthDateIsRefused) {
  QWidget* f = ouvrir();
  test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
  ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_6"), "Brebis lait"));
  // Typed without leaving the box, then saved at once.
  auto* date = c<BoiteMasquee>(f, "MaskEdBoxDate_3");
  // Set directly, without the focus leaving the box, so the save itself has to catch the half
  // date.
  ASSERT_TRUE(date->setTexte("07/0_/____"));
  const auto avant = instantane();
  ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
  // A half-typed date is not taken for a missing one: the question about saving without a birth
  // date does not appear, and there is no way to go on.
  EXPECT_EQ(textesAffiches(), QStringList{"Date de naissance incorrecte\rEnregistrement impossible"});
  EXPECT_EQ(instantane(), avant);
}

// --- Rams ---------------------------------------------------------------------------------------

TEST_F(IdentEntrees, CategoryVerratsOpensTheRamsListPreset) {
  auto lignes = lireListe("\\Propos\\Animaux\\Catégories.fic");
  lignes.push_back(ligneListe("Verrats", "0.30", 8));
  lignes.push_back(ligneListe("verrats", "0.30", 9));
  ASSERT_TRUE(ecrireListe("\\Propos\\Animaux\\Catégories.fic", lignes));
  // The small-letter category comes first on purpose: it must not open the rams' list, and once
  // "Verrats" had opened it that could no longer be seen.
  for (const char* categorie : {"verrats", "Verrats"}) {
    QWidget* f = ouvrir();
    test::saisir(c(f, "MaskEdBoxIdent"), "fr12345678901");
    test::saisir(c(f, "MaskEdBoxDate_3"), "01/05/2009");
    ASSERT_TRUE(test::choisir(c<QComboBox>(f, "Combo1_1"), "Lacaune Lait"));
    auto* cat = c<QComboBox>(f, "Combo1_6");
    // The items keep their 40 characters, so the search text is padded likewise. findText compares
    // whole texts with their case by default, which keeps the two spellings apart.
    cat->setCurrentIndex(cat->findText(QString(categorie).leftJustified(40)));
    ASSERT_EQ(cat->currentText().trimmed(), categorie);
    ASSERT_TRUE(test::cliquer(f, "Enregistrement"));
    test::traiterEvenements();
    EXPECT_EQ(ui::estChargee("PropAnimReproMâles"), QString(categorie) == "Verrats") << categorie;
  }
  QWidget* beliers = ui::fenetre("PropAnimReproMâles");
  ASSERT_TRUE(beliers);
  EXPECT_EQ(test::texteBoite(test::controle(beliers, "Text1_0")), QString::fromStdString(kNumero));
  EXPECT_EQ(test::texteBoite(test::controle(beliers, "Combo1")), "Lacaune Lait");
  EXPECT_EQ(test::texteBoite(test::controle(beliers, "Combo2")), "");
  // Both animals were saved; the category decides whether the list opens, not whether the record
  // is written.
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "2\r\n");
}

// --- "+" buttons and the reload on activation ---------------------------------------------------

TEST_F(IdentEntrees, PlusButtonsOpenTheirEditorAndTheActivationReloadsThatList) {
  QWidget* f = ouvrir();
  // The reload is called directly on the sheet's own class, so these steps do not depend on window
  // activation; the next test covers that link.
  auto* fiche = dynamic_cast<entree::FicheEntree*>(f);
  ASSERT_TRUE(fiche);

  // Breeds: the editor shown, then named; the reload keeps the labels' 40 characters.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_1"));
  EXPECT_TRUE(ui::estChargee("PropAnimRaces"));
  EXPECT_EQ(partage::FormAppelante, "PropAnimRaces");
  fiche->RechargerListesSaisie();
  // A reload that has done its work empties the caller name, so that the next activation does not
  // repeat it and wipe out the user's choice.
  EXPECT_EQ(partage::FormAppelante, "");
  EXPECT_EQ(c<QComboBox>(f, "Combo1_1")->currentText(), QString("Berrichon du Cher").leftJustified(40));

  // Suppliers: names alone, the first one shown.
  test::ajouterFournisseur(true, "Durand", "FR_999_999");
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_4"));
  EXPECT_EQ(partage::FormAppelante, "PropTiersFournAnim");
  fiche->RechargerListesSaisie();
  // The list is rebuilt from the file and the number is gone from the label, whereas loading would
  // have shown "FR_999_999 Durand".
  EXPECT_EQ(items(c<QComboBox>(f, "Combo1_4")), QStringList{"Durand"});
  EXPECT_EQ(c<QComboBox>(f, "Combo1_4")->currentText(), "Durand");
  // The origin's "+" opens the same editor.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_3"));
  EXPECT_EQ(partage::FormAppelante, "PropTiersFournAnim");
  fiche->RechargerListesSaisie();

  // Lots: the list refilled, lot 1's stay shown, the lot box empty.
  test::ajouterLot(1, "Agnelles", "Parc 1", "Bergerie", "02/02/2009", "Remarque");
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_7"));
  // The reload refills the lot list from the file, so the lot added just before appears without
  // the sheet being opened again.
  fiche->RechargerListesSaisie();
  EXPECT_EQ(items(c<QComboBox>(f, "Combo1_7")), QStringList{"0001 Agnelles"});
  EXPECT_EQ(c<QComboBox>(f, "Combo1_7")->currentText(), "");
  EXPECT_EQ(test::texteBoite(c(f, "Text_4")), "Parc 1");
  EXPECT_EQ(test::texteBoite(c(f, "MaskEdBoxDate_4")), "02/02/2009");
  EXPECT_EQ(test::texteBoite(c(f, "RichTextBox_2")), "Remarque");

  // The entry causes' editor: nothing reloaded, the name kept.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_0"));
  fiche->RechargerListesSaisie();
  // No list of this sheet belongs to that editor, so the reload neither does anything nor clears
  // the name.
  EXPECT_EQ(partage::FormAppelante, "PropAnimEntrées");

  // An editor that is not built: nothing happens.
  ASSERT_TRUE(test::cliquer(f, "CommandPlus_5"));
  EXPECT_FALSE(ui::estChargee("PropTiersFournDiv"));
  // The name is still the one left by the entry causes' button: a "+" whose editor does not open
  // must not put its own in place.
  EXPECT_EQ(partage::FormAppelante, "PropAnimEntrées");

  // Closing the sheet empties the caller name.
  ui::decharger(kFiche);
  EXPECT_EQ(partage::FormAppelante, "");
}

TEST_F(IdentEntrees, TheActivationOfTheWindowRunsTheReload) {
  QWidget* f = ouvrir();
  // The sheet is made active before the caller name is set; otherwise this first activation could
  // use the name up before the list had changed.
  test::activer(f);
  // Stands for what a "+" button leaves behind, without opening the editor.
  partage::FormAppelante = "PropAnimCateg";
  auto lignes = lireListe("\\Propos\\Animaux\\Catégories.fic");
  lignes.push_back(ligneListe("Verrats", "0.30", 8));
  ASSERT_TRUE(ecrireListe("\\Propos\\Animaux\\Catégories.fic", lignes));
  // Another window has to take the activation first: activating a sheet that is already active
  // would bring no change, and so no reload.
  QWidget autre;
  test::activer(&autre);
  test::activer(f);
  // The seven categories of the data folder plus the one just added.
  EXPECT_EQ(c<QComboBox>(f, "Combo1_6")->count(), 8);
  EXPECT_EQ(partage::FormAppelante, "");
}

TEST_F(IdentEntrees, TheLotListReloadedOpensAsWideAsItsLotsAndKeepsItsPlace) {
  // Both entry sheets: the lots reloaded after the lot editor, a longer lot among them.
  for (const char* nom : {"Ident_Entrées", "Ident_Entrées_Engr"}) {
    ui::dechargerTout();
    test::ajouterLot(1, "Agnelles");
    // Lot 2 begins as deleted so that the list opens with one short label. Writing it again below
    // under a long name brings it back and gives the list something wider to fit.
    test::ajouterLot(2, "@@@ lot effacé");
    QWidget* f = ui::afficher(QString::fromUtf8(nom));
    ASSERT_TRUE(f) << nom;
    test::activer(f);
    auto* lots = c<QComboBox>(f, "Combo1_7");
    const QRect place = lots->geometry();
    // Measured before the reload, as the base for the comparison at the end of the turn.
    const int largeurListe = test::largeurListeOuverte(lots);
    EXPECT_GT(largeurListe, lots->fontMetrics().horizontalAdvance("0001 Agnelles")) << nom;

    test::ajouterLot(2, "Brebis de réforme du lot de printemps");
    partage::FormAppelante = "PropAnimLots";
    QWidget autre;
    test::activer(&autre);
    test::activer(f);
    QTest::qWait(50);  // what the list does once its items changed
    EXPECT_EQ(items(lots), (QStringList{"0001 Agnelles", "0002 Brebis de réforme du lot de printemps"})) << nom;
    EXPECT_EQ(lots->itemData(1).toInt(), 2) << nom;
    // The reload must leave no lot chosen: index -1 as well as an empty text, since a first item
    // selected without being seen would place the animal in a lot nobody picked.
    EXPECT_EQ(lots->currentIndex(), -1) << nom;
    EXPECT_EQ(lots->currentText(), "") << nom;
    EXPECT_EQ(lots->findText("0002 Brebis de réforme du lot de printemps"), 1) << nom;
    // The drop-down list follows its widest lot; the box keeps the place and width it had.
    EXPECT_GT(test::largeurListeOuverte(lots),
              largeurListe + lots->fontMetrics().horizontalAdvance(" de réforme du lot de printemps") / 2)
        << nom;
    EXPECT_EQ(lots->geometry(), place) << nom;
  }
}

}  // namespace
}  // namespace korvel
